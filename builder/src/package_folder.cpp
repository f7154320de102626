#include "package_folder.h"

#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/utf8_path.h"
#include "windows_names.h"

#include <cerrno>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tornavela {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view JournalHeading = "tornavela journal 1";
constexpr std::chrono::milliseconds LockPoll{50};

[[noreturn]] void failBusy(const fs::path &folder)
{
    throw BuildError("Se está creando otro paquete en la carpeta " + quotedPath(folder) +
                     ". Espera a que termine y vuelve a intentarlo.");
}

[[noreturn]] void failPuttingInPlace(const fs::path &target, const std::error_code &error)
{
    throw BuildError("No se ha podido poner en su sitio el archivo " + quotedPath(target) + ": " +
                     describeFileError(error) +
                     ". El paquete se completará la próxima vez que se cree uno en esta carpeta.");
}

// A name read back from a journal, which may come from anywhere (a USB stick): it has to be a
// file of the folder, and not one of the build's own.
bool isJournalledName(std::string_view name)
{
    return isBareFileName(name) && name != LockFileName && name != JournalFileName;
}

struct Journal
{
    std::vector<std::pair<std::string, std::string>> renames; // temporary, target
    std::vector<std::string> removals;
};

std::string journalText(const Journal &journal)
{
    std::string text = std::string(JournalHeading) + "\n";
    for (const auto &[temporary, target] : journal.renames)
        text += "rename\t" + temporary + "\t" + target + "\n";
    for (const std::string &name : journal.removals)
        text += "remove\t" + name + "\n";
    return text + "end\n";
}

// Nothing unless the journal is whole and names only what a build of ours would.
std::optional<Journal> readJournal(const fs::path &path)
{
    // A journal names a package's files: far less than this.
    constexpr std::uintmax_t LargestJournal = 1024 * 1024;
    const FileBytes journalFile = readFileBytes(path, LargestJournal);
    if (journalFile.error || journalFile.tooLarge)
        return std::nullopt;

    std::istringstream lines(journalFile.bytes);
    std::string line;
    if (!std::getline(lines, line) || line != JournalHeading)
        return std::nullopt;
    Journal journal;
    while (std::getline(lines, line)) {
        if (line == "end")
            return journal;
        std::istringstream fields(line);
        std::string kind, first, second;
        std::getline(fields, kind, '\t');
        std::getline(fields, first, '\t');
        std::getline(fields, second, '\t');
        if (kind == "rename" && isTemporaryName(first) && isJournalledName(first) &&
            isJournalledName(second) && !isTemporaryName(second))
            journal.renames.emplace_back(first, second);
        else if (kind == "remove" && isJournalledName(first) && second.empty() &&
                 !isTemporaryName(first))
            journal.removals.push_back(first);
        else
            return std::nullopt;
    }
    return std::nullopt; // cut short
}

// A file to remove that is one of the package's own files under another letter case, on a
// file system that ignores case, is the new file itself by now.
bool isPutInPlaceFile(const fs::path &folder, const std::string &name, const Journal &journal)
{
    for (const auto &renamed : journal.renames) {
        std::error_code error;
        if (fs::equivalent(folder / pathFromUtf8(name), folder / pathFromUtf8(renamed.second),
                           error) &&
            !error)
            return true;
    }
    return false;
}

void removeReplaced(const fs::path &folder, const Journal &journal)
{
    for (const std::string &name : journal.removals) {
        if (isPutInPlaceFile(folder, name, journal))
            continue;
        if (const std::error_code error = runWriteStepHook(WriteStep::Remove, name))
            failPuttingInPlace(folder / pathFromUtf8(name), error);
        std::error_code error;
        fs::remove(folder / pathFromUtf8(name), error);
        if (error)
            failPuttingInPlace(folder / pathFromUtf8(name), error);
    }
}

void removeJournal(const fs::path &folder)
{
    syncFolder(folder);
    std::error_code ignored;
    fs::remove(folder / pathFromUtf8(JournalFileName), ignored);
    syncFolder(folder);
}

} // namespace

#ifdef _WIN32

FolderLock::FolderLock(const fs::path &folder, std::chrono::milliseconds wait)
    : path_(folder / pathFromUtf8(LockFileName))
{
    HANDLE handle =
        CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    // A folder that takes no lock file takes no package either: the first write says why.
    if (handle == INVALID_HANDLE_VALUE)
        return;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole)) {
            handle_ = handle;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            CloseHandle(handle); // a file system without locks: go on without
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseHandle(handle);
            failBusy(folder);
        }
        std::this_thread::sleep_for(LockPoll);
    }
}

FolderLock::~FolderLock()
{
    if (handle_ == nullptr)
        return;
    OVERLAPPED whole{};
    UnlockFileEx(handle_, 0, 1, 0, &whole);
    CloseHandle(handle_);
    // Fails while another build holds the file open, which then removes it itself.
    DeleteFileW(path_.c_str());
}

#else

FolderLock::FolderLock(const fs::path &folder, std::chrono::milliseconds wait)
    : path_(folder / pathFromUtf8(LockFileName))
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // A folder that takes no lock file takes no package either: the first write says why.
        if (descriptor < 0)
            return;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            // The last holder removes the file as it lets go: a lock on a removed file
            // excludes no one, so take the one now in the folder.
            struct stat held = {};
            struct stat named = {};
            if (::fstat(descriptor, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                descriptor_ = descriptor;
                return;
            }
            ::close(descriptor);
            continue;
        }
        const int failure = errno;
        if (failure != EWOULDBLOCK && failure != EINTR) {
            descriptor_ = descriptor; // a file system without locks: go on without
            return;
        }
        ::close(descriptor);
        if (std::chrono::steady_clock::now() >= deadline)
            failBusy(folder);
        std::this_thread::sleep_for(LockPoll);
    }
}

FolderLock::~FolderLock()
{
    if (descriptor_ < 0)
        return;
    ::unlink(path_.c_str());
    ::close(descriptor_);
}

#endif

void recoverFolder(const fs::path &folder)
{
    const fs::path journalPath = folder / pathFromUtf8(JournalFileName);
    std::error_code error;
    if (fs::exists(fs::symlink_status(journalPath, error))) {
        // A whole journal means every file was staged and flushed: finish putting them in
        // place. Anything less means nothing was renamed yet, and the leftovers just go.
        if (const std::optional<Journal> journal = readJournal(journalPath)) {
            for (const auto &[temporary, target] : journal->renames) {
                const fs::path from = folder / pathFromUtf8(temporary);
                if (!fs::exists(fs::symlink_status(from, error)))
                    continue; // put in place before the run stopped
                if (const std::error_code failure =
                        replaceFile(from, folder / pathFromUtf8(target)))
                    failPuttingInPlace(folder / pathFromUtf8(target), failure);
            }
            removeReplaced(folder, *journal);
        }
        removeJournal(folder);
    }

    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryName(pathToUtf8(entry->path().filename())) && !entry->is_directory(error))
            leftovers.push_back(entry->path());
    }
    for (const fs::path &leftover : leftovers)
        fs::remove(leftover, error);
    if (!leftovers.empty())
        syncFolder(folder);
}

PackageWrite::PackageWrite(const fs::path &folder) : folder_(folder) {}

PackageWrite::~PackageWrite() = default;

TemporaryFile &PackageWrite::startStaging(const std::string &name)
{
    if (const std::error_code error = runWriteStepHook(WriteStep::Stage, name))
        failWriting(folder_ / pathFromUtf8(name), error);
    staged_.push_back({std::make_unique<TemporaryFile>(folder_ / pathFromUtf8(name)), name});
    return *staged_.back().file;
}

void PackageWrite::finishStaging(TemporaryFile &file, const std::string &name)
{
    if (const std::error_code error = file.flushAndClose())
        failWriting(folder_ / pathFromUtf8(name), error);
}

void PackageWrite::stageBytes(const std::string &name, std::string_view bytes)
{
    TemporaryFile &file = startStaging(name);
    file.write(bytes);
    finishStaging(file, name);
}

void PackageWrite::stageCopy(const fs::path &source, const std::string &name)
{
    const fs::path target = folder_ / pathFromUtf8(name);
    std::error_code error;
    const FileHandle in = openForReading(source, error);
    if (!in)
        failCopying(source, target, describeFileError(error));
    TemporaryFile &file = startStaging(name);
    if (const std::error_code readError = copyContent(in.get(), file))
        failCopying(source, target, describeFileError(readError));
    if (const std::error_code failure = file.flushAndClose())
        failCopying(source, target, describeFileError(failure));
}

void PackageWrite::removeOnCommit(const std::string &name)
{
    removals_.push_back(name);
}

std::vector<fs::path> PackageWrite::commit()
{
    Journal journal;
    for (const Staged &staged : staged_)
        journal.renames.emplace_back(pathToUtf8(staged.file->path().filename()), staged.target);
    journal.removals = removals_;

    // Written aside and renamed into place, so that a journal under its own name is whole.
    const fs::path journalPath = folder_ / pathFromUtf8(JournalFileName);
    if (const std::error_code error =
            runWriteStepHook(WriteStep::Journal, std::string(JournalFileName)))
        failWriting(journalPath, error);
    {
        TemporaryFile journalFile(journalPath);
        journalFile.write(journalText(journal));
        if (const std::error_code error = journalFile.moveOver(journalPath))
            failWriting(journalPath, error);
    }
    syncFolder(folder_);
    // From here on the staged files belong to the journal: a failure leaves them for the
    // next build to put in place.
    for (Staged &staged : staged_)
        staged.file->release();

    std::vector<fs::path> placed;
    for (const Staged &staged : staged_) {
        const fs::path target = folder_ / pathFromUtf8(staged.target);
        std::error_code error = runWriteStepHook(WriteStep::Rename, staged.target);
        if (!error)
            error = replaceFile(staged.file->path(), target);
        if (error)
            failPuttingInPlace(target, error);
        placed.push_back(target);
    }
    removeReplaced(folder_, journal);
    removeJournal(folder_);
    return placed;
}

} // namespace tornavela
