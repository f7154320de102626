/*
 * Writes package files so that a target is either left as it was or fully replaced. Bytes go into
 * a uniquely named hidden temporary file beside the target, which is flushed, synced to disk and
 * renamed over the target, and then the folder itself is synced. TemporaryFile keeps the first
 * error of any step, so callers may write without checking and read that error from moveOver. Its
 * destructor removes the temporary unless the rename succeeded. The file also seals text with a
 * checksum line, reads files up to a size limit, opens found files only when they are regular, and
 * turns error codes into Spanish messages.
 */
#include "tornavela/file_writer.h"

#include "file_ops.h"
#include "tornavela/build_error.h"
#include "tornavela/utf8_path.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tornavela {
namespace fs = std::filesystem;
// Throws a BuildError that names the target and the reason from describeFileError, so it never
// returns.
void failWriting(const fs::path &target, const std::error_code &error)
{
    throw BuildError("No se ha podido escribir el archivo " + quotedPath(target) + ": " +
                     describeFileError(error) + ".");
}

// Like failWriting, but names both files and takes the reason as text, such as the message for a
// source that is not a file.
void failCopying(const fs::path &source, const fs::path &target, const std::string &reason)
{
    throw BuildError("No se ha podido copiar el archivo " + quotedPath(source) + " a " +
                     quotedPath(target) + ": " + reason + ".");
}

namespace {

std::error_code lastError()
{
    const int number = errno;
    // A failing call that left errno at zero still gives a nonempty code (EIO), because every
    // caller treats an empty error_code as success.
    return {number != 0 ? number : EIO, std::generic_category()};
}

// Never replaces a file: a name that is taken fails with EEXIST. msvcrt ignores fopen's "x",
// so Windows asks for it in the open flags.
std::FILE *createFile(const fs::path &path)
{
#ifdef _WIN32
    int descriptor = -1;
    const errno_t failure =
        _wsopen_s(&descriptor, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
                  _S_IREAD | _S_IWRITE);
    // _wsopen_s reports failure by its return value, not through errno, so the value is copied
    // into errno for lastError and for the EEXIST retry in the TemporaryFile constructor.
    if (failure != 0) {
        errno = failure;
        return nullptr;
    }
    std::FILE *file = _fdopen(descriptor, "wb");
    // When _fdopen fails the descriptor is still open and is closed here; on success the FILE owns
    // it.
    if (file == nullptr)
        _close(descriptor);
    return file;
#else
    // O_EXCL makes the existence check and the creation a single step; the process umask narrows
    // mode 0666.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    std::FILE *file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        // close may overwrite errno, so fdopen's error is saved and restored for the caller.
        const int saved = errno;
        ::close(descriptor);
        errno = saved;
    }
    return file;
#endif
}

// Returns zero on success. It runs only after fflush, because bytes still held in the FILE buffer
// would not be synced.
int syncFile(std::FILE *file)
{
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return ::fsync(fileno(file));
#endif
}

constexpr std::string_view TemporarySuffix = ".tmp";
// A temporary name is the target's name plus 18 bytes: two dots, these digits and the suffix.
// temporaryName, isTemporaryName and temporaryNameLength must all agree on this.
constexpr std::size_t TemporaryDigits = 12;

// A function-local static exists on first use whatever the static initialisation order;
// setWriteStepHook and runWriteStepHook share it.
WriteStepHook &writeStepHook()
{
    static WriteStepHook hook;
    return hook;
}

} // namespace

void Checksum::add(std::string_view bytes)
{
    // Bytes are folded in one at a time, so adding "ab" and then "c" gives the same value as
    // adding "abc". TemporaryFile::write relies on this to checksum a file written in chunks.
    for (const char c : bytes) {
        value_ ^= static_cast<unsigned char>(c);
        value_ *= 0x100000001b3u;
    }
}

std::string sealedText(std::string lines)
{
    Checksum sum;
    sum.add(lines);
    // The seal is one more line: "end", a tab, the checksum's text of every line before it, and a
    // newline.
    return lines + "end\t" + sum.text() + "\n";
}

std::optional<std::string_view> unsealedText(std::string_view text)
{
    if (text.size() < 2 || !text.ends_with('\n'))
        return std::nullopt;
    // The search starts before the final newline, so it finds the newline that ends the last
    // content line; everything after it is taken as the seal line.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2);
    if (lastLine == text.npos)
        return std::nullopt;
    const std::string_view lines = text.substr(0, lastLine + 1);
    Checksum sum;
    sum.add(lines);
    // Any change to the content or to the seal makes the rebuilt seal line differ, and the text is
    // refused.
    if (text.substr(lastLine + 1) != "end\t" + sum.text() + "\n")
        return std::nullopt;
    return lines;
}

std::string checksumText(std::uint64_t value)
{
    // Always 16 lowercase hex digits, filled from the right, most significant first; for example
    // 0x2a gives "000000000000002a".
    std::string digits(16, '0');
    for (auto at = digits.rbegin(); at != digits.rend(); ++at, value >>= 4)
        *at = "0123456789abcdef"[value & 0xF];
    return digits;
}

FoundFile openFoundFile(const fs::path &path)
{
    // A FoundFile with only error set means the file is missing or unreadable. With notRegular
    // also set, something is there but it is not a regular file.
    FoundFile found;
#ifdef _WIN32
    // Windows has no FIFOs among a folder's files; links and junctions are reparse points.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        found.error = std::make_error_code(std::errc::no_such_file_or_directory);
        return found;
    }
    // Links, junctions and folders are refused without being opened.
    if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
        found.notRegular = true;
        found.error = std::make_error_code(std::errc::invalid_argument);
        return found;
    }
    found.file = openForReading(path, found.error);
#else
    errno = 0;
    const int descriptor =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        found.error = lastError();
        found.notRegular = errno == ELOOP;
        return found;
    }
    struct stat status = {};
    // The check runs on the open descriptor, so the file that was tested is the one that is read
    // even if the name is changed meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        found.notRegular = true;
        found.error = std::make_error_code(std::errc::invalid_argument);
        return found;
    }
    found.file.reset(::fdopen(descriptor, "rb"));
    if (!found.file) {
        found.error = lastError();
        ::close(descriptor);
    }
#endif
    return found;
}

FileHandle openForReading(const fs::path &path, std::error_code &error)
{
    errno = 0;
#ifdef _WIN32
    FileHandle file(_wfsopen(path.c_str(), L"rb", _SH_DENYNO));
#else
    FileHandle file(std::fopen(path.c_str(), "rb"));
#endif
    // error is always assigned, and it is empty on success, so an error_code passed in again never
    // keeps an older failure.
    error = file ? std::error_code() : lastError();
    return file;
}

std::string newTemporaryId()
{
    // Seeded once: std::random_device may read the system's entropy source on each call.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string id;
    std::uint64_t value = generator();
    // Nibbles are taken lowest first and only the low 48 bits are used; for example, a value
    // ending in 0xa1 gives an id that starts with "1a".
    for (std::size_t digit = 0; digit < TemporaryDigits; ++digit, value >>= 4)
        id += "0123456789abcdef"[value & 0xF];
    return id;
}

std::string temporaryName(std::string_view targetName, std::string_view id)
{
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap (-Wrestrict) for a
    // literal + string.
    std::string name(1, '.');
    // Example: target "a.pac" with id "0123456789ab" gives ".a.pac.0123456789ab.tmp".
    name += targetName;
    name += '.';
    name += id;
    name += TemporarySuffix;
    return name;
}

TemporaryFile::TemporaryFile(const fs::path &target)
{
    // A new random id is drawn for as long as the name is taken. Any other failure ends the loop,
    // and the error stays in error_ for write and moveOver to return.
    while (!create(target, newTemporaryId()) && errno == EEXIST) {
    }
}

TemporaryFile::TemporaryFile(const fs::path &target, std::string_view id)
{
    // A fixed id gets no retry, so a name that is already taken leaves the object failed.
    create(target, id);
}

bool TemporaryFile::create(const fs::path &target, std::string_view id)
{
    // The temporary lives in the target's own folder, so the later rename never crosses file
    // systems.
    path_ = target.parent_path() / pathFromUtf8(temporaryName(pathToUtf8(target.filename()), id));
    errno = 0;
    file_.reset(createFile(path_));
    if (file_) {
        error_.clear();
        released_ = false;
        return true;
    }
    error_ = lastError();
    // Nothing was created under path_, so the destructor must not remove whatever file holds that
    // name.
    released_ = true; // nothing was made
    return false;
}

TemporaryFile::~TemporaryFile()
{
    // The stream is closed before the removal, so no open handle is left on the file.
    file_.reset();
    if (!released_) {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
}

std::error_code TemporaryFile::write(std::string_view bytes)
{
    // After the first failure nothing more is written and the same error comes back, so chunked
    // writers can check once at the end.
    if (error_)
        return error_;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        error_ = lastError();
    size_ += bytes.size();
    checksum_.add(bytes);
    return error_;
}

std::error_code TemporaryFile::flushAndClose()
{
    // Without a file, either creation failed (error_ is set) or the file was already closed, and
    // nothing more is done.
    if (error_ || !file_)
        return error_;
    errno = 0;
    if (std::fflush(file_.get()) != 0 || syncFile(file_.get()) != 0)
        error_ = lastError();
    errno = 0;
    // fclose runs even after a flush or sync error, so the stream is always released. Its own
    // error is kept only when no earlier error exists.
    if (std::fclose(file_.release()) != 0 && !error_)
        error_ = lastError();
    return error_;
}

std::error_code TemporaryFile::moveOver(const fs::path &target)
{
    // A failed write, flush, sync or close stops here and leaves the target untouched.
    if (flushAndClose())
        return error_;
    error_ = replaceFile(path_, target);
    // After the rename the temporary's name no longer exists, so the destructor must not remove
    // anything at that path.
    released_ = !error_;
    return error_;
}

bool isTemporaryName(std::string_view name)
{
    // "." + at least one character + "." + the digits + ".tmp"
    const std::size_t tail = 1 + TemporaryDigits + TemporarySuffix.size();
    // Example: ".a.0123456789ab.tmp" is 19 bytes long, the shortest name that passes.
    if (name.size() < 2 + tail || name.front() != '.' || !name.ends_with(TemporarySuffix))
        return false;
    const std::string_view digits = name.substr(name.size() - tail + 1, TemporaryDigits);
    return name[name.size() - tail] == '.' &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::size_t temporaryNameLength(std::string_view targetName)
{
    // Counted in the system's own units, the same as temporaryName's output for this name.
    return nativeNameLength(targetName) + 2 + TemporaryDigits + TemporarySuffix.size();
}

std::error_code replaceFile(const fs::path &from, const fs::path &to)
{
#ifdef _WIN32
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk, which is why syncFolder does
    // nothing on Windows.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    // Common Windows codes are turned into the generic conditions that describeFileError explains;
    // any other code keeps its system value.
    const DWORD failure = GetLastError();
    switch (failure) {
    case ERROR_ACCESS_DENIED: {
        // Windows gives the same answer for a folder in the way as for a read-only file.
        const DWORD attributes = GetFileAttributesW(to.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return std::make_error_code(std::errc::is_a_directory);
        return std::make_error_code(std::errc::permission_denied);
    }
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    default:
        return {static_cast<int>(failure), std::system_category()};
    }
#else
    errno = 0;
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
#endif
}

std::error_code replaceBlocker([[maybe_unused]] const fs::path &target)
{
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return std::make_error_code(std::errc::permission_denied);
#endif
    // A POSIX rename needs only the folder's permission, which the first temporary file tries.
    return {};
}

// Syncs the folder's entry list so that the rename itself is durable. Failures are ignored,
// because the file is already in place by then.
void syncFolder([[maybe_unused]] const fs::path &folder)
{
    // Windows has no handle on a folder's entries to flush: its renames are written through.
#ifndef _WIN32
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#endif
}

std::size_t nativeNameLength(std::string_view utf8Name)
{
#ifdef _WIN32
    std::size_t units = 0;
    for (const char c : utf8Name) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) are skipped, so each character is counted once, at its
        // lead byte. For example "é" counts 1 and a four-byte emoji counts 2.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1; // four-byte characters take a surrogate pair
    }
    return units;
#else
    return utf8Name.size();
#endif
}

std::size_t nameLengthLimit([[maybe_unused]] const fs::path &folder)
{
#ifdef _WIN32
    return 255;
#else
    // A folder still to be made lives on the file system of its nearest existing ancestor.
    fs::path probe = folder;
    std::error_code error;
    // The walk stops at the root, whose parent is itself. Example: "/home/u/new/sub", where only
    // "/home/u" exists, probes "/home/u".
    while (!probe.empty() && !fs::is_directory(probe, error) && probe != probe.parent_path())
        probe = probe.parent_path();
    const long limit = ::pathconf(probe.empty() ? "." : probe.c_str(), _PC_NAME_MAX);
    // When pathconf gives no positive limit, the code falls back to 255.
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
#endif
}

std::size_t pathLengthLimit()
{
#ifdef _WIN32
    return MAX_PATH - 1; // without the long-path opt-in, the file calls stop there
#else
    // Zero means no limit, and checkNameFits then skips the path check.
    return 0;
#endif
}

std::size_t nativePathLength(const fs::path &path)
{
    return path.native().size();
}

void setWriteStepHook(WriteStepHook hook)
{
    // Replaces any earlier hook; an empty hook turns the steps off.
    writeStepHook() = std::move(hook);
}

std::error_code runWriteStepHook(WriteStep step, const std::string &name)
{
    // With no hook set, every step reports success.
    return writeStepHook() ? writeStepHook()(step, name) : std::error_code();
}

void writeFileAtomically(const fs::path &target, std::string_view bytes)
{
    // No check follows the construction or the write, because a failure in either is kept in the
    // temporary and returned by moveOver.
    TemporaryFile temporary(target);
    temporary.write(bytes);
    if (const std::error_code error = temporary.moveOver(target))
        failWriting(target, error);
    // Runs after the rename, so that the new folder entry itself reaches the disk.
    syncFolder(target.parent_path());
}

CopyOutcome copyFileAtomically(const fs::path &source, const fs::path &target)
{
    // A picture picked from the package folder itself is already in place: it keeps its date,
    // and nothing here ever removes a target first, which would destroy such a source.
    std::error_code error;
    // equivalent reports an error when the target does not exist yet, and in that case the copy
    // goes ahead.
    if (fs::equivalent(source, target, error) && !error)
        return CopyOutcome::AlreadyInPlace;

    // status follows links, so a link to a regular file is copied as that file.
    const fs::file_status status = fs::status(source, error);
    if (error)
        failCopying(source, target, describeFileError(error));
    if (!fs::is_regular_file(status))
        failCopying(source, target, "el origen no es un archivo");
    const FileHandle in = openForReading(source, error);
    if (!in)
        failCopying(source, target, describeFileError(error));

    TemporaryFile temporary(target);
    // A failed write into the temporary is not returned by copyContent; it stays inside the
    // temporary and moveOver reports it on the next line.
    if (const std::error_code readError = copyContent(in.get(), temporary))
        failCopying(source, target, describeFileError(readError));
    if (const std::error_code moveError = temporary.moveOver(target))
        failCopying(source, target, describeFileError(moveError));
    syncFolder(target.parent_path());
    return CopyOutcome::Copied;
}

FileBytes readFileBytes(const fs::path &path, std::uintmax_t limit)
{
    FileBytes result;
    const FileHandle file = openForReading(path, result.error);
    // When the open fails, the result holds only the open error.
    return file ? readFileBytes(file.get(), limit) : result;
}

FileBytes readFileBytes(std::FILE *file, std::uintmax_t limit)
{
    FileBytes result;
    // Left unset: zeroing it cost more than reading a package's small files.
    std::array<char, 16 * 1024> buffer;
    for (;;) {
        errno = 0;
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        if (read == 0) {
            // A zero read means either the end of the file or an error, and ferror tells which.
            if (std::ferror(file))
                result.error = lastError();
            return result;
        }
        // The total is checked block by block, so even a stream of unknown size stays bounded.
        // With a limit of 20000, the second 16 KiB block brings the total to 32768, so all bytes
        // are dropped and tooLarge is set. A file of exactly the limit is accepted.
        if (result.bytes.size() + read > limit) {
            result.bytes.clear();
            result.tooLarge = true;
            return result;
        }
        result.bytes.append(buffer.data(), read);
    }
}

std::error_code copyContent(std::FILE *in, TemporaryFile &out)
{
    // Left unset: zeroing it cost more than reading a package's small files.
    std::array<char, 16 * 1024> buffer;
    for (;;) {
        errno = 0;
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in);
        if (read == 0 && std::ferror(in))
            return lastError();
        // A write failure also ends the loop with an empty code, because out keeps that error
        // itself.
        if (read == 0 || out.write({buffer.data(), read}))
            return {};
    }
}

std::string describeFileError(const std::error_code &error)
{
    // Compared as a condition, so a system code that the platform maps to a generic meaning gets
    // the same text as the matching errno code.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        switch (static_cast<std::errc>(condition.value())) {
        case std::errc::no_space_on_device:
            return "no queda espacio en el disco";
        case std::errc::file_too_large:
            return "el archivo es demasiado grande";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "no hay permiso";
        case std::errc::read_only_file_system:
            return "el disco es de solo lectura";
        case std::errc::no_such_file_or_directory:
            return "el archivo o la carpeta no existe";
        case std::errc::not_a_directory:
            return "una parte de la ruta no es una carpeta";
        case std::errc::is_a_directory:
        case std::errc::directory_not_empty:
            return "en su lugar hay una carpeta";
        case std::errc::filename_too_long:
            return "el nombre es demasiado largo";
        case std::errc::invalid_argument:
            return "el nombre no es válido";
        case std::errc::device_or_resource_busy:
        case std::errc::text_file_busy:
            return "el archivo está en uso";
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return "hay demasiados archivos abiertos";
        case std::errc::io_error:
            return "error de lectura o escritura en el disco";
        default:
            break;
        }
    }
    // The fallback shows the code's own value, not the value of the condition.
    return "error del sistema (código " + std::to_string(error.value()) + ")";
}

} // namespace tornavela
