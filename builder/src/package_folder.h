#pragma once

// Writing a package folder as one step: a lock so that builds take turns, files staged under
// temporary names, a journal of the renames that put them in place, and the recovery of a
// build that was killed on the way.

#include "file_ops.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

// The files of ours that are never part of a package.
inline constexpr std::string_view LockFileName = ".tornavela-lock";
inline constexpr std::string_view JournalFileName = ".tornavela-journal";

// One writer at a time per folder, across processes. Waits up to the given time for another
// to finish, then throws BuildError. The lock file goes with the lock.
class FolderLock
{
public:
    FolderLock(const std::filesystem::path &folder, std::chrono::milliseconds wait);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

private:
    std::filesystem::path path_;
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
};

// What a journal records: the build's id, the files it stages (named ".<target>.<id>.tmp",
// with their size and checksum), the other indexes it removes, and the pictures and sounds of
// the package it replaces that the new one does not name (with the size and checksum they had
// when the build chose them: one that changed since is not the one chosen, and stays).
struct JournalRename
{
    std::string temporary;
    std::string target;
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};
struct JournalDrop
{
    std::string name;
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};
struct Journal
{
    std::string buildId;
    std::vector<JournalRename> renames;
    std::vector<std::string> removals;
    std::vector<JournalDrop> drops = {};
};

// The journal's text, ending in the checksum of everything before it.
std::string journalText(const Journal &journal);
// A journal read back: nothing unless it is whole, its checksum holds, and it names only what
// a build of ours would (its own temporary names, bare names of the folder, indexes to remove,
// pictures and sounds to drop that are no package file, from a build that writes the word
// lists).
std::optional<Journal> parseJournal(std::string_view text);

// A journal found in a folder, which may come from anywhere (a USB stick).
struct FoundJournal
{
    enum class Kind
    {
        None,    // no journal: no build was stopped half-way
        Ours,    // a build of ours stopped after its journal: its files are all there
        Foreign, // anything else, which is neither followed nor touched
    };
    Kind kind = Kind::None;
    Journal journal = {};
    std::string problem = {}; // Spanish, naming the journal, when Foreign
};
FoundJournal findJournal(const std::filesystem::path &folder);

// With the folder locked: completes the renames of a build killed after its journal was in
// place, or undoes one killed before, and removes every temporary file a build left. A journal
// that is not one of ours is left with everything else, and the folder refused (BuildError).
void recoverFolder(const std::filesystem::path &folder);

// What a folder's journal means for a package read from it, in Spanish, or nothing when there
// is none: a package half-written, or a journal that is not one of ours.
std::optional<std::string> unfinishedWriteProblem(const std::filesystem::path &folder);

// The files of one package, staged and then put in place together.
class PackageWrite
{
public:
    explicit PackageWrite(const std::filesystem::path &folder);
    PackageWrite(const PackageWrite &) = delete;
    PackageWrite &operator=(const PackageWrite &) = delete;
    ~PackageWrite(); // removes whatever was staged and not put in place

    // Each throws BuildError naming the target (or the source) and leaves nothing behind.
    void stageBytes(const std::string &name, std::string_view bytes);
    void stageCopy(const std::filesystem::path &source, const std::string &name);
    // A file the package does away with (another package's index).
    void removeOnCommit(const std::string &name);
    // A picture or sound of the replaced package that the new one does not name: removed after
    // the new package is in place, if it still holds what it holds now. False, and nothing to
    // remove, when it is not a regular file that can be read.
    bool dropOnCommit(const std::string &name);

    // Puts every staged file in place and removes the files to remove; returns the targets in
    // the order they were put in place. Once the journal is written the package is decided:
    // a failure after that leaves the journal for the next build to complete.
    std::vector<std::filesystem::path> commit();

private:
    struct Staged
    {
        std::unique_ptr<TemporaryFile> file;
        std::string target;
    };
    TemporaryFile &startStaging(const std::string &name);
    void finishStaging(TemporaryFile &file, const std::string &name);

    std::filesystem::path folder_;
    std::string buildId_ = newTemporaryId();
    std::vector<Staged> staged_;
    std::vector<std::string> removals_;
    std::vector<JournalDrop> drops_;
};

} // namespace tornavela
