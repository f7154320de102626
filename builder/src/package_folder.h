#pragma once

// Writing a package folder as one step: a lock so that builds take turns, files staged under
// temporary names, a journal of the renames that put them in place, and the recovery of a
// build that was killed on the way.

#include "file_ops.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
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

// With the folder locked: completes the renames of a build killed after its journal was in
// place, or undoes one killed before, and removes every temporary file a build left.
void recoverFolder(const std::filesystem::path &folder);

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
    std::vector<Staged> staged_;
    std::vector<std::string> removals_;
};

} // namespace tornavela
