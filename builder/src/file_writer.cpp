#include "tornavela/file_writer.h"

#include "tornavela/build_error.h"
#include "tornavela/utf8_path.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#ifdef _WIN32
#include <share.h>
#endif

namespace tornavela {
namespace fs = std::filesystem;
namespace {

std::string quoted(const fs::path &path)
{
    return "«" + pathToUtf8(path) + "»";
}

[[noreturn]] void failWriting(const fs::path &target, const std::error_code &error)
{
    throw BuildError("No se ha podido escribir el archivo " + quoted(target) + ": " +
                     describeFileError(error) + ".");
}

[[noreturn]] void failCopying(const fs::path &source, const fs::path &target,
                              const std::string &reason)
{
    throw BuildError("No se ha podido copiar el archivo " + quoted(source) + " a " +
                     quoted(target) + ": " + reason + ".");
}

std::error_code lastError()
{
    const int number = errno;
    return {number != 0 ? number : EIO, std::generic_category()};
}

// The C library's files, unlike streams, can refuse to replace a file ("x") and say why they
// failed (errno). Windows needs the wide-character call for names beyond its ANSI code page.
std::FILE *openFile(const fs::path &path, bool forWriting)
{
#ifdef _WIN32
    return _wfsopen(path.c_str(), forWriting ? L"wbx" : L"rb", _SH_DENYNO);
#else
    return std::fopen(path.c_str(), forWriting ? "wbx" : "rb");
#endif
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A new sibling of the target that takes the content first and is then renamed over the target.
// Unless that happens it is removed again, so a failed run leaves no stray temporary file.
class TemporaryFile
{
public:
    explicit TemporaryFile(const fs::path &target)
    {
        // Seeded once: std::random_device may read the system's entropy source on each call.
        thread_local std::mt19937_64 generator{std::random_device{}()};
        const fs::path folder = target.parent_path();
        const std::u8string base = u8"." + target.filename().u8string() + u8".";
        for (;;) {
            std::u8string name = base;
            std::uint64_t value = generator();
            for (int digit = 0; digit < 12; ++digit, value >>= 4)
                name += static_cast<char8_t>(u8"0123456789abcdef"[value & 0xF]);
            path_ = folder / (name + u8".tmp");
            errno = 0;
            file_.reset(openFile(path_, true));
            if (file_ || errno != EEXIST)
                break;
        }
        if (!file_)
            error_ = lastError();
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    ~TemporaryFile()
    {
        if (file_ || closed_) {
            file_.reset();
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    // Each step is skipped once one has failed, and the first failure is kept.
    std::error_code write(std::string_view bytes)
    {
        if (error_)
            return error_;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
            error_ = lastError();
        return error_;
    }

    std::error_code moveOver(const fs::path &target)
    {
        if (error_)
            return error_;
        errno = 0;
        closed_ = true;
        if (std::fclose(file_.release()) != 0)
            return error_ = lastError();
        fs::rename(path_, target, error_);
        closed_ = static_cast<bool>(error_);
        return error_;
    }

private:
    fs::path path_;
    FileHandle file_;
    bool closed_ = false; // closed but not moved: still to be removed
    std::error_code error_;
};

} // namespace

void writeFileAtomically(const fs::path &target, std::string_view bytes)
{
    TemporaryFile temporary(target);
    temporary.write(bytes);
    if (const std::error_code error = temporary.moveOver(target))
        failWriting(target, error);
}

CopyOutcome copyFileAtomically(const fs::path &source, const fs::path &target)
{
    // A picture picked from the package folder itself is already in place: it keeps its date,
    // and nothing here ever removes a target first, which would destroy such a source.
    std::error_code error;
    if (fs::equivalent(source, target, error) && !error)
        return CopyOutcome::AlreadyInPlace;

    const fs::file_status status = fs::status(source, error);
    if (error)
        failCopying(source, target, describeFileError(error));
    if (!fs::is_regular_file(status))
        failCopying(source, target, "el origen no es un archivo");
    errno = 0;
    const FileHandle in(openFile(source, false));
    if (!in)
        failCopying(source, target, describeFileError(lastError()));

    TemporaryFile temporary(target);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        errno = 0;
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (read == 0 && std::ferror(in.get()))
            failCopying(source, target, describeFileError(lastError()));
        if (read == 0 || temporary.write({buffer.data(), read}))
            break;
    }
    if (const std::error_code moveError = temporary.moveOver(target))
        failCopying(source, target, describeFileError(moveError));
    return CopyOutcome::Copied;
}

std::string describeFileError(const std::error_code &error)
{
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
    return "error del sistema (código " + std::to_string(error.value()) + ")";
}

} // namespace tornavela
