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

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

std::string CodePointLabel(char32_t codePoint)
{
    char label[16];
    std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(codePoint));
    return label;
}

bool IsLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Every line of a package file is one entry; a line break or other control character inside an
// entry would shift the lines the player reads, and the files can only hold Windows-1252.
void CheckText(const std::string &subject, std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto decoded = DecodeUtf8At(text, offset);
        if (!decoded)
            throw BuildError(subject + " contiene bytes que no forman texto UTF-8 válido.");
        const char32_t c = decoded->codePoint;
        if (IsLineBreak(c))
            throw BuildError(subject + " contiene un salto de línea, que rompería las líneas " +
                             "del paquete.");
        if (IsControl(c))
            throw BuildError(subject + " contiene un carácter de control (" + CodePointLabel(c) +
                             "), que rompería las líneas del paquete.");
        if (!Windows1252Byte(c))
            throw BuildError(subject + " (" + Quoted(text) + ") contiene el carácter " +
                             Quoted(text.substr(offset, decoded->length)) + " (" +
                             CodePointLabel(c) + "), que no se puede guardar en el paquete.");
        offset += decoded->length;
    }
}

bool HasSeparator(std::string_view name)
{
    return name.find_first_of("/\\") != name.npos;
}

// The player joins these names to the package folder itself, so they must not carry a folder.
void CheckBareFileName(const std::string &subject, std::string_view name)
{
    CheckText(subject, name);
    if (name.empty())
        throw BuildError(subject + " no tiene nombre.");
    if (name == "." || name == "..")
        throw BuildError(subject + " (" + Quoted(name) + ") no es un nombre de archivo.");
    if (HasSeparator(name))
        throw BuildError(subject + " (" + Quoted(name) +
                         ") debe ser un nombre de archivo, sin carpeta.");
}

std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

// Windows opens a device instead of a file for these, whatever the extension.
bool IsReservedDeviceName(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    static const std::array<std::string_view, 6> plain = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    static const std::array<std::string_view, 13> digits = {"0", "1", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "¹", "²", "³"};
    const std::string upper = AsciiUpper(stem);
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    for (const std::string_view port : {"COM", "LPT"}) {
        if (upper.starts_with(port) && std::find(digits.begin(), digits.end(),
                                                 std::string_view(upper).substr(3)) != digits.end())
            return true;
    }
    return false;
}

void CheckPackageName(std::string_view packageName)
{
    const std::string subject = "El nombre del paquete";
    CheckText(subject, packageName);
    const std::string shown = subject + " (" + Quoted(packageName) + ")";
    if (packageName == "." || packageName == "..")
        throw BuildError(shown + " no es un nombre de archivo válido.");
    if (const auto at = packageName.find_first_of("/\\"); at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + Quoted(packageName.substr(at, 1)) +
                         ": ha de ser un nombre de archivo, sin carpeta.");
    if (const auto at = packageName.find_first_of("<>:\"|?*"); at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + Quoted(packageName.substr(at, 1)) +
                         ", que Windows no admite en los nombres de archivo.");
    if (IsReservedDeviceName(packageName))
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

void CheckListSize(std::size_t size, const NamesCountRow &row, const ListNouns &nouns)
{
    if (size == static_cast<std::size_t>(row.count))
        return;
    const std::string counted = size == 0   ? nouns.none
                                : size == 1 ? nouns.one
                                            : "Hay " + std::to_string(size) + " " + nouns.many;
    throw BuildError(counted + ", pero el paquete es de " + std::string(row.word) + " nombres.");
}

const NamesCountRow &CheckNamesCount(const WizardState &state)
{
    const NamesCountRow *row = FindNamesCount(state.NamesCountWord());
    if (row == nullptr)
        throw BuildError(Quoted(state.NamesCountWord()) +
                         " no es un número de nombres válido: ha de ser dos, tres, cuatro, "
                         "seis, ocho, nueve, diez o doce.");
    if (state.NamesCount != row->count)
        throw BuildError("El número de nombres (" + std::to_string(state.NamesCount) +
                         ") no coincide con " + Quoted(row->word) + ".");
    return *row;
}

void CheckStockFiles(const fs::path &stockFolder)
{
    for (const char *name : StockFiles) {
        std::error_code error;
        if (!fs::is_regular_file(stockFolder / name, error))
            throw BuildError("Falta el archivo " + Quoted(name) + " en la carpeta " +
                             PathToUtf8(stockFolder) + ".");
    }
}

} // namespace

void CheckDestinationFolder(const std::string &destinationFolder)
{
    if (destinationFolder.empty())
        throw BuildError("No se ha indicado la carpeta de destino.");
    std::error_code error;
    const fs::file_status status = fs::status(PathFromUtf8(destinationFolder), error);
    if (status.type() == fs::file_type::not_found)
        throw BuildError("La carpeta de destino no existe: " + destinationFolder);
    if (error)
        throw BuildError("No se puede acceder a la carpeta de destino " + destinationFolder + ".");
    if (!fs::is_directory(status))
        throw BuildError("El destino no es una carpeta: " + destinationFolder);
}

void CheckPackageContents(const WizardState &state, const PackageLists &lists,
                          const fs::path &stockFolder)
{
    const NamesCountRow &row = CheckNamesCount(state);
    CheckListSize(lists.ImageFiles.size(), row,
                  {"No hay ninguna imagen", "Hay 1 imagen", "imágenes"});
    CheckListSize(lists.SoundFiles.size(), row,
                  {"No hay ningún sonido", "Hay 1 sonido", "sonidos"});
    CheckListSize(lists.NameTexts.size(), row, {"No hay ningún nombre", "Hay 1 nombre", "nombres"});
    CheckPackageName(state.PackageName());
    for (std::size_t k = 0; k < lists.NameTexts.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        CheckBareFileName("El archivo de imagen " + number, lists.ImageFiles[k]);
        CheckBareFileName("El archivo de sonido " + number, lists.SoundFiles[k]);
        CheckText("El nombre " + number, lists.NameTexts[k]);
    }
    CheckStockFiles(stockFolder);
}

void CheckPackageInputs(const WizardState &state, const PackageLists &lists,
                        const fs::path &stockFolder)
{
    CheckDestinationFolder(state.DestinationFolder());
    CheckPackageContents(state, lists, stockFolder);
}

} // namespace tornavela
