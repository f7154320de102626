#pragma once

// The file operations the package write is made of, one place for each platform's calls.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace tornavela {

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens an existing file for reading; sets error and gives null when it cannot.
FileHandle openForReading(const std::filesystem::path &path, std::error_code &error);

// A new sibling of a target, named ".<target>.<12 hex digits>.tmp", that takes the content
// first. Unless released it is removed again, so a failed run leaves no stray temporary file.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target);
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile();

    const std::filesystem::path &path() const { return path_; }

    // Each step is skipped once one has failed, and the first failure is kept.
    std::error_code write(std::string_view bytes);
    // Everything written reaches the disk, and the file is closed.
    std::error_code flushAndClose();
    std::error_code moveOver(const std::filesystem::path &target);
    // From now on the file is someone else's to rename or remove.
    void release() { released_ = true; }

private:
    std::filesystem::path path_;
    FileHandle file_;
    bool released_ = false;
    std::error_code error_;
};

// Whether a file name is one TemporaryFile makes: what a killed run may leave behind.
bool isTemporaryName(std::string_view name);
// Length of the temporary name TemporaryFile makes for a target name, in the file system's units.
std::size_t temporaryNameLength(std::string_view targetName);

// The refusal for a file that could not be written, naming it and why.
[[noreturn]] void failWriting(const std::filesystem::path &target, const std::error_code &error);
// The same for a copy, naming both files.
[[noreturn]] void failCopying(const std::filesystem::path &source,
                              const std::filesystem::path &target, const std::string &reason);

// Copies what is left to read of `in` into the temporary file, which keeps any write error;
// gives the read error, if reading failed.
std::error_code copyContent(std::FILE *in, TemporaryFile &out);

// Renames over an existing target, in one step.
std::error_code replaceFile(const std::filesystem::path &from, const std::filesystem::path &to);
// Why a file in the way could not be renamed over (read-only on Windows), or nothing.
std::error_code replaceBlocker(const std::filesystem::path &target);
// Makes the folder's entries (files created, renamed, removed) last through a power cut.
void syncFolder(const std::filesystem::path &folder);

// A file name's length as the file system counts it: bytes on POSIX, UTF-16 units on Windows.
std::size_t nativeNameLength(std::string_view utf8Name);
// The longest file name the folder's file system takes, in the same units.
std::size_t nameLengthLimit(const std::filesystem::path &folder);
// The longest path the file calls take (Windows without long-path support), or none.
std::size_t pathLengthLimit();
std::size_t nativePathLength(const std::filesystem::path &path);

// Where a staged package write stands, for tests to fail or stop it at a chosen moment.
enum class WriteStep
{
    Stage,   // a package file is about to be written under its temporary name
    Journal, // the journal is about to be put in place
    Rename,  // a temporary file is about to be renamed over its target
    Remove,  // a file the package replaces is about to be removed
};
// A hook that returns an error makes that step fail with it. Tests only; null in the program.
using WriteStepHook = std::function<std::error_code(WriteStep step, const std::string &name)>;
void setWriteStepHook(WriteStepHook hook);
std::error_code runWriteStepHook(WriteStep step, const std::string &name);

} // namespace tornavela
