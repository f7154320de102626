#pragma once

// The file operations the package write is made of, one place for each platform's calls.

#include "tornavela/file_writer.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// A file found in a folder that may come from anywhere (a journal, a temporary file): opened
// without following a link and without waiting on a FIFO or a device, and only when it is a
// regular file; `notRegular` tells a link, FIFO, device or folder from a missing file.
struct FoundFile
{
    FileHandle file;
    std::error_code error = {};
    bool notRegular = false;
};
FoundFile openFoundFile(const std::filesystem::path &path);

// What is left to read of an open file, as readFileBytes reads a named one.
FileBytes readFileBytes(std::FILE *file, std::uintmax_t limit);

// Sixteen lower-case hex digits.
std::string checksumText(std::uint64_t value);

// A 64-bit FNV-1a sum, carried on over several pieces: it tells a journal or a staged file
// that changed since it was written, not one forged on purpose.
class Checksum
{
public:
    void add(std::string_view bytes);
    std::uint64_t value() const { return value_; }
    std::string text() const { return checksumText(value_); }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

// Lines of text sealed by a last line "end<TAB><checksum of the lines before>", as the journal
// and a web version's list of its files are kept: the text with its seal, and the lines back
// from a sealed text (empty when the seal is missing or does not match them).
std::string sealedText(std::string lines);
std::optional<std::string_view> unsealedText(std::string_view text);

// Twelve random hex digits: a temporary file's, or a whole build's, shared by its files.
std::string newTemporaryId();
// The temporary name of a target for an id: ".<target>.<id>.tmp".
std::string temporaryName(std::string_view targetName, std::string_view id);

// A new sibling of a target, named ".<target>.<12 hex digits>.tmp", that takes the content
// first. Unless released it is removed again, so a failed run leaves no stray temporary file.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target);
    // Under the given id, which a file of that name already there makes fail (EEXIST).
    TemporaryFile(const std::filesystem::path &target, std::string_view id);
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

    // What has been written so far.
    std::uintmax_t size() const { return size_; }
    const Checksum &checksum() const { return checksum_; }

private:
    bool create(const std::filesystem::path &target, std::string_view id);

    std::filesystem::path path_;
    FileHandle file_;
    bool released_ = false;
    std::error_code error_;
    std::uintmax_t size_ = 0;
    Checksum checksum_;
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
