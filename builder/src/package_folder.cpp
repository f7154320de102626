#include "package_folder.h"

#include "copy_names.h"
#include "package_checks.h"
#include "package_index.h"
#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"
#include "windows_names.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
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

constexpr std::string_view JournalHeading = "tornavela journal 2";
constexpr std::chrono::milliseconds LockPoll{50};
// A journal names a package's files: far less than this.
constexpr std::uintmax_t LargestJournal = 64 * 1024;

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

// A lock or journal that is a link, a FIFO or a device was put there by someone else: reading
// it could hang or reach outside the folder.
std::string notRegularProblem(const fs::path &path)
{
    return "El archivo " + quotedPath(path) +
           " no es un archivo normal, sino un enlace, una tubería o un dispositivo: no se ha "
           "abierto ni se ha tocado nada en la carpeta. Si no lo necesitas, bórralo y vuelve a "
           "intentarlo.";
}

std::string foreignJournalProblem(const fs::path &path, const std::string &reason)
{
    return "El diario de escritura " + quotedPath(path) +
           " no es de un paquete que este programa dejara a medio escribir en esta carpeta: " +
           reason +
           ". No se ha seguido ni se ha tocado ningún archivo; si no lo necesitas, bórralo y "
           "vuelve a intentarlo.";
}

// A name read back from a journal, which may come from anywhere (a USB stick): it has to be a
// file of the folder, and not one of the build's own.
bool isJournalledName(std::string_view name)
{
    return isBareFileName(name) && name != LockFileName && name != JournalFileName &&
           !isTemporaryName(name);
}

bool isHexDigits(std::string_view text, std::size_t count)
{
    return text.size() == count && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == text.npos ? text.npos : at - start));
        if (at == text.npos)
            return pieces;
        start = at + 1;
    }
}

template <typename Number> bool parseNumber(std::string_view text, Number &value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct Content
{
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};

// The size and checksum of what is left to read of a file, or nothing when reading fails or it
// holds more than `limit` bytes.
std::optional<Content> contentOf(std::FILE *file, std::uintmax_t limit)
{
    Checksum sum;
    std::uintmax_t total = 0;
    // Left unset: zeroing it cost more than reading a package's small files.
    std::array<char, 16 * 1024> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file)) {
        total += read;
        if (total > limit)
            return std::nullopt;
        sum.add({buffer.data(), read});
    }
    if (std::ferror(file))
        return std::nullopt;
    return Content{.size = total, .checksum = sum.value()};
}

// Whether what is left to read of a file is the content the journal recorded.
bool hasContent(std::FILE *file, std::uintmax_t size, std::uint64_t checksum)
{
    const std::optional<Content> content = contentOf(file, size);
    return content && content->size == size && content->checksum == checksum;
}

// Why a build's journal cannot be followed in this folder, or nothing: each staged file is
// there under its temporary name with the content recorded, or already in place under its
// target with that content.
std::optional<std::string> unfollowable(const fs::path &folder, const Journal &journal)
{
    for (const JournalRename &rename : journal.renames) {
        const FoundFile staged = openFoundFile(folder / pathFromUtf8(rename.temporary));
        if (staged.file) {
            if (!hasContent(staged.file.get(), rename.size, rename.checksum))
                return "el archivo temporal " + inQuotes(rename.temporary) +
                       " no tiene el tamaño ni el contenido que anota";
            // A build replaces only package files: a copy of the teacher's always gets a name
            // that no other file has.
            std::error_code error;
            if (fs::exists(fs::symlink_status(folder / pathFromUtf8(rename.target), error)) &&
                !isPackageFileName(rename.target, "") && !hasIndexEnding(rename.target))
                return "pondría otro archivo en lugar de " + inQuotes(rename.target) +
                       ", que no es de ningún paquete";
            continue;
        }
        if (staged.notRegular)
            return inQuotes(rename.temporary) + " no es un archivo normal";
        const FoundFile placed = openFoundFile(folder / pathFromUtf8(rename.target));
        if (!placed.file || !hasContent(placed.file.get(), rename.size, rename.checksum))
            return "falta el archivo temporal " + inQuotes(rename.temporary) + " y " +
                   inQuotes(rename.target) + " no es el que anota";
    }
    return std::nullopt;
}

// A file to remove that is one of the package's own files under another letter case, on a
// file system that ignores case, is the new file itself by now.
bool isPutInPlaceFile(const fs::path &folder, const std::string &name, const Journal &journal)
{
    for (const JournalRename &renamed : journal.renames) {
        std::error_code error;
        if (fs::equivalent(folder / pathFromUtf8(name), folder / pathFromUtf8(renamed.target),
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
    // The package is whole without these: one that cannot go (open in a viewer) stays rather
    // than hold up every later build in the folder.
    for (const JournalDrop &drop : journal.drops) {
        if (isPutInPlaceFile(folder, drop.name, journal))
            continue;
        const fs::path path = folder / pathFromUtf8(drop.name);
        {
            const FoundFile found = openFoundFile(path);
            if (!found.file || !hasContent(found.file.get(), drop.size, drop.checksum))
                continue;
        } // closed first: Windows removes no file that is open
        if (runWriteStepHook(WriteStep::Remove, drop.name))
            continue;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

// A journal may drop the teacher's pictures and sounds only as a build of ours does: beside
// writing the word lists that no longer name them, never one of the files it puts in place, and
// each of them once.
bool dropsAreABuilds(const Journal &journal)
{
    if (journal.drops.empty())
        return true;
    std::set<std::string> targets;
    for (const JournalRename &rename : journal.renames)
        targets.insert(caseFoldedKey(rename.target));
    for (const WordList &list : wordLists(PackageLists{}, 0))
        if (!targets.contains(caseFoldedKey(list.fileName)))
            return false;
    std::set<std::string> dropped;
    for (const JournalDrop &drop : journal.drops) {
        const std::string key = caseFoldedKey(drop.name);
        if (targets.contains(key) || !dropped.insert(key).second)
            return false;
    }
    return true;
}

void removeJournal(const fs::path &folder)
{
    syncFolder(folder);
    std::error_code ignored;
    fs::remove(folder / pathFromUtf8(JournalFileName), ignored);
    syncFolder(folder);
}

} // namespace

std::string journalText(const Journal &journal)
{
    std::string text = std::string(JournalHeading) + "\nbuild\t" + journal.buildId + "\n";
    for (const JournalRename &rename : journal.renames)
        text += "rename\t" + rename.temporary + "\t" + rename.target + "\t" +
                std::to_string(rename.size) + "\t" + checksumText(rename.checksum) + "\n";
    for (const std::string &name : journal.removals)
        text += "remove\t" + name + "\n";
    for (const JournalDrop &drop : journal.drops)
        text += "drop\t" + drop.name + "\t" + std::to_string(drop.size) + "\t" +
                checksumText(drop.checksum) + "\n";
    return sealedText(std::move(text));
}

std::optional<Journal> parseJournal(std::string_view text)
{
    const std::optional<std::string_view> body = unsealedText(text);
    if (!body)
        return std::nullopt;

    std::vector<std::string_view> lines = splitAt(*body, '\n');
    lines.pop_back(); // after the last line end
    if (lines.size() < 2 || lines[0] != JournalHeading || !lines[1].starts_with("build\t"))
        return std::nullopt;
    Journal journal;
    journal.buildId = lines[1].substr(6);
    if (!isHexDigits(journal.buildId, newTemporaryId().size()))
        return std::nullopt;
    std::set<std::string> targets;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const std::vector<std::string_view> fields = splitAt(lines[k], '\t');
        if (fields[0] == "rename" && fields.size() == 5) {
            JournalRename rename{.temporary = std::string(fields[1]),
                                 .target = std::string(fields[2])};
            if (!isJournalledName(rename.target) ||
                rename.temporary != temporaryName(rename.target, journal.buildId) ||
                !targets.insert(rename.target).second || !isHexDigits(fields[4], 16) ||
                !parseNumber(fields[3], rename.size, 10) ||
                !parseNumber(fields[4], rename.checksum, 16))
                return std::nullopt;
            journal.renames.push_back(std::move(rename));
        } else if (fields[0] == "remove" && fields.size() == 2 && isJournalledName(fields[1]) &&
                   hasIndexEnding(fields[1])) {
            // A build removes nothing but another package's index...
            journal.removals.emplace_back(fields[1]);
        } else if (fields[0] == "drop" && fields.size() == 4 && isJournalledName(fields[1]) &&
                   !hasIndexEnding(fields[1]) && !isPackageFileName(fields[1], "") &&
                   mediaFileKind(fields[1]) != MediaFileKind::None) {
            // ... and the pictures and sounds of the package it replaces.
            JournalDrop drop{.name = std::string(fields[1])};
            if (!isHexDigits(fields[3], 16) || !parseNumber(fields[2], drop.size, 10) ||
                !parseNumber(fields[3], drop.checksum, 16))
                return std::nullopt;
            journal.drops.push_back(std::move(drop));
        } else {
            return std::nullopt;
        }
    }
    if (!dropsAreABuilds(journal))
        return std::nullopt;
    return journal;
}

FoundJournal findJournal(const fs::path &folder)
{
    const fs::path path = folder / pathFromUtf8(JournalFileName);
    const FoundFile found = openFoundFile(path);
    if (!found.file) {
        if (found.notRegular)
            return {.kind = FoundJournal::Kind::Foreign, .problem = notRegularProblem(path)};
        if (found.error == std::errc::no_such_file_or_directory)
            return {};
        return {.kind = FoundJournal::Kind::Foreign,
                .problem = foreignJournalProblem(path, "no se puede leer (" +
                                                           describeFileError(found.error) + ")")};
    }
    const FileBytes bytes = readFileBytes(found.file.get(), LargestJournal);
    std::optional<Journal> journal;
    if (!bytes.error && !bytes.tooLarge)
        journal = parseJournal(bytes.bytes);
    if (!journal)
        return {.kind = FoundJournal::Kind::Foreign,
                .problem = foreignJournalProblem(
                    path, "no tiene la forma ni la suma de comprobación de los de este programa")};
    if (const std::optional<std::string> reason = unfollowable(folder, *journal))
        return {.kind = FoundJournal::Kind::Foreign,
                .problem = foreignJournalProblem(path, *reason)};
    return {.kind = FoundJournal::Kind::Ours, .journal = std::move(*journal)};
}

#ifdef _WIN32

FolderLock::FolderLock(const fs::path &folder, std::chrono::milliseconds wait)
    : path_(folder / pathFromUtf8(LockFileName))
{
    // The link itself, not what it points to, so that nothing is made outside the folder.
    HANDLE handle = CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // A folder that takes no lock file takes no package either: the first write says why.
    if (handle == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK ||
        (GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes &
          (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))) {
        CloseHandle(handle);
        throw BuildError(notRegularProblem(path_));
    }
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
        // Never through a link (which could make a file outside the folder), never waiting on
        // a FIFO.
        const int descriptor = ::open(
            path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == ELOOP)
            throw BuildError(notRegularProblem(path_));
        // A folder that takes no lock file takes no package either: the first write says why.
        if (descriptor < 0)
            return;
        struct stat held = {};
        if (::fstat(descriptor, &held) == 0 && !S_ISREG(held.st_mode)) {
            ::close(descriptor);
            throw BuildError(notRegularProblem(path_));
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            // The last holder removes the file as it lets go: a lock on a removed file
            // excludes no one, so take the one now in the folder.
            struct stat named = {};
            if (::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino) {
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
    // A whole journal of ours means every file was staged and flushed: finish putting them in
    // place. Without one nothing was renamed yet, and the leftovers just go.
    const FoundJournal found = findJournal(folder);
    if (found.kind == FoundJournal::Kind::Foreign)
        throw BuildError(found.problem);
    if (found.kind == FoundJournal::Kind::Ours) {
        for (const JournalRename &rename : found.journal.renames) {
            const fs::path from = folder / pathFromUtf8(rename.temporary);
            std::error_code error;
            if (!fs::exists(fs::symlink_status(from, error)))
                continue; // put in place before the run stopped
            if (const std::error_code failure =
                    replaceFile(from, folder / pathFromUtf8(rename.target)))
                failPuttingInPlace(folder / pathFromUtf8(rename.target), failure);
        }
        removeReplaced(folder, found.journal);
        removeJournal(folder);
    }

    // Only regular files: a link or a folder of that name is not one a build left.
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statusError;
        if (isTemporaryName(pathToUtf8(entry->path().filename())) &&
            entry->symlink_status(statusError).type() == fs::file_type::regular)
            leftovers.push_back(entry->path());
    }
    for (const fs::path &leftover : leftovers)
        fs::remove(leftover, error);
    if (!leftovers.empty())
        syncFolder(folder);
}

std::optional<std::string> unfinishedWriteProblem(const fs::path &folder)
{
    const FoundJournal found = findJournal(folder);
    switch (found.kind) {
    case FoundJournal::Kind::None:
        return std::nullopt;
    case FoundJournal::Kind::Foreign:
        return found.problem;
    case FoundJournal::Kind::Ours:
        break;
    }
    return "El paquete está a medio escribir: una creación del paquete se interrumpió y dejó el "
           "diario de escritura " +
           quotedPath(folder / pathFromUtf8(JournalFileName)) +
           ". Se completará la próxima vez que se cree o se vuelva a crear un paquete en esta "
           "carpeta.";
}

PackageWrite::PackageWrite(const fs::path &folder) : folder_(folder) {}

PackageWrite::~PackageWrite() = default;

TemporaryFile &PackageWrite::startStaging(const std::string &name)
{
    if (const std::error_code error = runWriteStepHook(WriteStep::Stage, name))
        failWriting(folder_ / pathFromUtf8(name), error);
    staged_.push_back(
        {std::make_unique<TemporaryFile>(folder_ / pathFromUtf8(name), buildId_), name});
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

bool PackageWrite::dropOnCommit(const std::string &name)
{
    const FoundFile found = openFoundFile(folder_ / pathFromUtf8(name));
    if (!found.file)
        return false;
    const std::optional<Content> content =
        contentOf(found.file.get(), std::numeric_limits<std::uintmax_t>::max());
    if (!content)
        return false;
    drops_.push_back({.name = name, .size = content->size, .checksum = content->checksum});
    return true;
}

std::vector<fs::path> PackageWrite::commit()
{
    Journal journal{.buildId = buildId_, .renames = {}, .removals = removals_, .drops = drops_};
    for (const Staged &staged : staged_)
        journal.renames.push_back({.temporary = pathToUtf8(staged.file->path().filename()),
                                   .target = staged.target,
                                   .size = staged.file->size(),
                                   .checksum = staged.file->checksum().value()});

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
