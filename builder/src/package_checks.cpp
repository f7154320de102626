#include "encoding.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

std::string codePointLabel(char32_t codePoint)
{
    char label[16];
    std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(codePoint));
    return label;
}

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Every line of a package file is one entry; a line break or other control character inside an
// entry would shift the lines the player reads, and the files can only hold Windows-1252.
void checkText(const std::string &subject, std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto decoded = decodeUtf8At(text, offset);
        if (!decoded)
            throw BuildError(subject + " contiene bytes que no forman texto UTF-8 válido.");
        const char32_t c = decoded->codePoint;
        if (isLineBreak(c))
            throw BuildError(subject + " contiene un salto de línea, que rompería las líneas " +
                             "del paquete.");
        if (isControl(c))
            throw BuildError(subject + " contiene un carácter de control (" + codePointLabel(c) +
                             "), que rompería las líneas del paquete.");
        if (!windows1252Byte(c))
            throw BuildError(subject + " (" + quoted(text) + ") contiene el carácter " +
                             quoted(text.substr(offset, decoded->length)) + " (" +
                             codePointLabel(c) + "), que no se puede guardar en el paquete.");
        offset += decoded->length;
    }
}

bool hasSeparator(std::string_view name)
{
    return name.find_first_of("/\\") != name.npos;
}

// The player joins these names to the package folder itself, so they must not carry a folder.
void checkBareFileName(const std::string &subject, std::string_view name)
{
    checkText(subject, name);
    if (name.empty())
        throw BuildError(subject + " no tiene nombre.");
    if (name == "." || name == "..")
        throw BuildError(subject + " (" + quoted(name) + ") no es un nombre de archivo.");
    if (hasSeparator(name))
        throw BuildError(subject + " (" + quoted(name) +
                         ") debe ser un nombre de archivo, sin carpeta.");
}

std::string asciiUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

// Windows opens a device instead of a file for these, whatever the extension.
bool isReservedDeviceName(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    static const std::array<std::string_view, 6> plain = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    static const std::array<std::string_view, 13> digits = {"0", "1", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "¹", "²", "³"};
    const std::string upper = asciiUpper(stem);
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    for (const std::string_view port : {"COM", "LPT"}) {
        if (upper.starts_with(port) && std::find(digits.begin(), digits.end(),
                                                 std::string_view(upper).substr(3)) != digits.end())
            return true;
    }
    return false;
}

void checkPackageName(std::string_view packageName)
{
    const std::string subject = "El nombre del paquete";
    checkText(subject, packageName);
    const std::string shown = subject + " (" + quoted(packageName) + ")";
    if (packageName == "." || packageName == "..")
        throw BuildError(shown + " no es un nombre de archivo válido.");
    if (const auto at = packageName.find_first_of("/\\"); at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + quoted(packageName.substr(at, 1)) +
                         ": ha de ser un nombre de archivo, sin carpeta.");
    if (const auto at = packageName.find_first_of("<>:\"|?*"); at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + quoted(packageName.substr(at, 1)) +
                         ", que Windows no admite en los nombres de archivo.");
    if (isReservedDeviceName(packageName))
        throw BuildError(shown + " está reservado por Windows y no sirve como nombre de archivo.");
    if (packageName.ends_with('.'))
        throw BuildError(shown + " no puede terminar en punto.");
    if (packageName.ends_with(' '))
        throw BuildError(shown + " no puede terminar en un espacio en blanco.");
}

struct ListNouns
{
    const char *none;
    const char *one;
    const char *many;
};

void checkListSize(std::size_t size, const NamesCountRow &row, const ListNouns &nouns)
{
    if (size == static_cast<std::size_t>(row.count))
        return;
    const std::string counted = size == 0   ? nouns.none
                                : size == 1 ? nouns.one
                                            : "Hay " + std::to_string(size) + " " + nouns.many;
    throw BuildError(counted + ", pero el paquete es de " + std::string(row.word) + " nombres.");
}

// The count must be one of the table's rows, whole: its grid shape goes into the files.
const NamesCountRow &checkNamesCount(const NamesCountRow &count)
{
    const NamesCountRow *row = findNamesCount(count.word);
    if (row == nullptr || row->count != count.count || row->grid.first != count.grid.first ||
        row->grid.second != count.grid.second)
        throw BuildError(quoted(count.word) +
                         " no es un número de nombres válido: ha de ser dos, tres, cuatro, "
                         "seis, ocho, nueve, diez o doce.");
    return *row;
}

void checkStockFiles(const fs::path &stockFolder)
{
    for (const char *name : StockFiles) {
        std::error_code error;
        if (!fs::is_regular_file(stockFolder / name, error))
            throw BuildError("Falta el archivo " + quoted(name) + " en la carpeta " +
                             pathToUtf8(stockFolder) + ".");
    }
}

// Windows opens the device, not a folder, under such a name: the folder could be neither made
// nor used there (nor on a stick taken to a Windows machine), and the system's own error says
// nothing of why.
void checkDestinationName(const fs::path &folder)
{
    const fs::path name =
        folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    const std::string text = pathToUtf8(name);
    const std::string_view shown = text;
    if (isReservedDeviceName(shown))
        throw BuildError("La carpeta de destino no puede llamarse " + quoted(shown) +
                         ": Windows reserva ese nombre para un dispositivo.");
}

} // namespace

void checkDestinationFolder(const fs::path &folder)
{
    const std::string shown = pathToUtf8(folder);
    if (folder.empty())
        throw BuildError("No se ha indicado la carpeta de destino.");
    checkDestinationName(folder);
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found)
        throw BuildError("La carpeta de destino no existe: " + shown);
    if (error)
        throw BuildError("No se puede acceder a la carpeta de destino " + shown + ".");
    if (!fs::is_directory(status))
        throw BuildError("El destino no es una carpeta: " + shown);
}

void checkPackageContents(const PackageRequest &request)
{
    const PackageLists &lists = request.lists;
    const NamesCountRow &row = checkNamesCount(request.count);
    checkListSize(lists.pictureFiles.size(), row,
                  {"No hay ninguna imagen", "Hay 1 imagen", "imágenes"});
    checkListSize(lists.soundFiles.size(), row,
                  {"No hay ningún sonido", "Hay 1 sonido", "sonidos"});
    checkListSize(lists.names.size(), row, {"No hay ningún nombre", "Hay 1 nombre", "nombres"});
    checkPackageName(request.packageName);
    // Also here, for callers that make the folder themselves after these checks.
    checkDestinationName(request.folder);
    for (std::size_t k = 0; k < lists.names.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        checkBareFileName("El archivo de imagen " + number, lists.pictureFiles[k]);
        checkBareFileName("El archivo de sonido " + number, lists.soundFiles[k]);
        checkText("El nombre " + number, lists.names[k]);
    }
    checkStockFiles(request.stockFolder);
}

} // namespace tornavela
