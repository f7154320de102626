#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tornavela {

// Both functions go through a temporary file in the target's folder that is then renamed over
// the target, so the target is either its old self or the complete new file, never a part.
// Failures throw BuildError with a Spanish message naming the file.

void writeFileAtomically(const std::filesystem::path &target, std::string_view bytes);

enum class CopyOutcome
{
    Copied,
    AlreadyInPlace, // source and target are one file, which is left untouched
};

CopyOutcome copyFileAtomically(const std::filesystem::path &source,
                               const std::filesystem::path &target);

// A whole file read into memory, or why not.
struct FileBytes
{
    std::string bytes;
    std::error_code error = {}; // it could not be opened or read
    bool tooLarge = false;      // it holds more than the limit; bytes is then empty
};
FileBytes readFileBytes(const std::filesystem::path &path, std::uintmax_t limit);

// Why a file operation failed, in Spanish, for the end of a message.
std::string describeFileError(const std::error_code &error);

} // namespace tornavela
