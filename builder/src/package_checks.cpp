/*
 * Checks a package request before anything is written and throws a BuildError with a Spanish
 * message at the first problem found. checkPackageContents works in a fixed order: the names count
 * against the table, the sizes of the lists, the package name, the destination's name and the
 * lengths, each entry's picture, sound and name, and last the stock files. Text checks work on
 * composed UTF-8 and refuse anything that would split a package line or that Windows-1252 cannot
 * hold. File-name checks refuse what Windows would not accept or what the copies' naming would
 * change. Length checks measure the decorated temporary name, because it is the longest name ever
 * written.
 */
#include "package_checks.h"

#include "copy_names.h"
#include "encoding.h"
#include "file_ops.h"
#include "tornavela/file_writer.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"
#include "windows_names.h"

#include <algorithm>
#include <cstdio>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

std::string codePointLabel(char32_t codePoint)
{
    char label[16];
    // At least four uppercase hex digits: U+00E9, or U+1F600 for a code point above the basic
    // plane.
    std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(codePoint));
    return label;
}

bool isLineBreak(char32_t c)
{
    // Besides CR and LF, vertical tab, form feed, NEL and the Unicode line and paragraph
    // separators are refused too.
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool isControl(char32_t c)
{
    // The C0 controls, DEL and the C1 controls; a tab is included, so a tab is refused as well.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A character is shown as it is unless it shows nothing by itself; its code, for whoever
// helps the teacher, only in brackets.
std::string describeCharacter(std::string_view character, char32_t codePoint)
{
    const std::string code = " (" + codePointLabel(codePoint) + ")";
    switch (characterLook(codePoint)) {
    case CharacterLook::LoneAccent:
        return "un acento o signo suelto, que no se une a ninguna letra" + code;
    case CharacterLook::Invisible:
        return "un carácter invisible" + code;
    case CharacterLook::Space:
        return "un espacio especial" + code;
    case CharacterLook::Unknown:
        return "un carácter desconocido" + code;
    case CharacterLook::Visible:
        break;
    }
    // A character that shows by itself is quoted as the teacher typed it.
    return "el carácter " + inQuotes(character) + code;
}

// Every line of a package file is one entry; a line break or other control character inside an
// entry would shift the lines the player reads, and the files can only hold Windows-1252.
void checkText(const std::string &subject, std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto decoded = decodeUtf8At(text, offset);
        // Malformed UTF-8 is reported first, and the text is shown escaped because it cannot be
        // printed as it stands.
        if (!decoded)
            throw BuildError(subject + " (" + inQuotes(escapedUtf8(text)) +
                             ") contiene bytes que no forman texto UTF-8 válido.");
        const char32_t c = decoded->codePoint;
        if (isLineBreak(c))
            throw BuildError(subject + " contiene un salto de línea, que rompería las líneas " +
                             "del paquete.");
        if (isControl(c))
            throw BuildError(subject + " contiene un carácter de control (" + codePointLabel(c) +
                             "), que rompería las líneas del paquete.");
        if (!windows1252Byte(c))
            throw BuildError(subject + " (" + inQuotes(text) + ") contiene " +
                             describeCharacter(text.substr(offset, decoded->length), c) +
                             ", que no se puede guardar en el paquete.");
        // Advances by the decoded length, so every multi-byte character is checked once, as a
        // whole.
        offset += decoded->length;
    }
}

bool isBlankOnly(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const auto decoded = decodeUtf8At(text, offset);
        if (!decoded || !isBlank(decoded->codePoint))
            return false;
        offset += decoded->length;
    }
    // An empty text counts as blank, and malformed UTF-8 counts as not blank.
    return true;
}

std::string composedOrAsIs(std::string_view text)
{
    return composedUtf8(text).value_or(std::string(text));
}

void checkName(const std::string &subject, std::string_view typed)
{
    // The checks run on the composed form, the same form that buildPackage writes.
    const std::string name = composedOrAsIs(typed);
    if (name.empty())
        throw BuildError(subject + " está vacío.");
    // The empty case is tested first, because isBlankOnly also accepts an empty text.
    if (isBlankOnly(name))
        throw BuildError(subject + " solo tiene espacios en blanco.");
    checkText(subject, name);
    // The braces are checked after checkText, so a name that reaches this point is valid UTF-8.
    if (name.find_first_of(ListBraces) != name.npos)
        throw BuildError(
            subject + " (" + inQuotes(name) +
            ") no puede llevar «{» ni «}», que el paquete usa para separar sus datos.");
}

bool hasSeparator(std::string_view name)
{
    // Both kinds of slash are refused on every platform, because the player runs on Windows.
    return name.find_first_of("/\\") != name.npos;
}

// The player joins these names to the package folder itself, so they must not carry a folder.
void checkBareFileName(const std::string &subject, std::string_view name)
{
    checkText(subject, name);
    // checkText accepts an empty text, so emptiness needs a test of its own.
    if (name.empty())
        throw BuildError(subject + " no tiene nombre.");
    if (name == "." || name == "..")
        throw BuildError(subject + " (" + inQuotes(name) + ") no es un nombre de archivo.");
    if (hasSeparator(name))
        throw BuildError(subject + " (" + inQuotes(name) +
                         ") debe ser un nombre de archivo, sin carpeta.");
}

// The name of a copy already in the folder (the wizard names copies safely as they are made):
// anything the copies' naming would have changed is refused.
void checkCopyName(const std::string &subject, std::string_view name, std::string_view indexName)
{
    checkBareFileName(subject, name);
    const std::string shown = subject + " (" + inQuotes(name) + ")";
    if (const auto at = name.find_first_of(ListBraces); at != name.npos)
        throw BuildError(shown + " no puede llevar " + inQuotes(name.substr(at, 1)) +
                         ", que el paquete usa en sus listas.");
    // Each byte is tested alone; the forbidden characters are single bytes, so a multi-byte
    // character never matches.
    for (std::size_t at = 0; at < name.size(); ++at)
        if (WindowsForbiddenCharacters.find(name[at]) != std::string_view::npos)
            throw BuildError(shown + " no puede llevar " + inQuotes(name.substr(at, 1)) +
                             ", que Windows no admite en los nombres de archivo.");
    if (isReservedDeviceName(name))
        throw BuildError(shown + " está reservado por Windows y no sirve como nombre de archivo.");
    if (name.ends_with('.') || name.ends_with(' '))
        throw BuildError(shown + " no puede terminar en punto ni en espacio en blanco.");
    if (isPackageFileName(name, indexName))
        throw BuildError(shown + " se llama como un archivo del paquete, que lo reemplazaría.");
    // A catch-all: a name that passed every rule above but that safeFileName would still change is
    // refused as well.
    if (safeFileName(name) != name)
        throw BuildError(shown + " no sirve como nombre de un archivo del paquete.");
}

void checkPackageName(std::string_view requested, std::string_view packageName)
{
    const std::string subject = "El nombre del paquete";
    checkText(subject, packageName);
    const std::string shown = subject + " (" + inQuotes(packageName) + ")";
    // An empty request is allowed and gets the default name, but a request such as ".pac" leaves
    // nothing once the ending is removed.
    if (packageName.empty() && !requested.empty())
        throw BuildError(subject + " (" + inQuotes(requested) + ") no tiene nada antes de «.pac».");
    if (packageName == "." || packageName == "..")
        throw BuildError(shown + " no es un nombre de archivo válido.");
    if (const auto at = packageName.find_first_of("/\\"); at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + inQuotes(packageName.substr(at, 1)) +
                         ": ha de ser un nombre de archivo, sin carpeta.");
    if (const auto at = packageName.find_first_of(WindowsForbiddenCharacters);
        at != packageName.npos)
        throw BuildError(shown + " no puede llevar " + inQuotes(packageName.substr(at, 1)) +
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
    // Example: 0 pictures gives "No hay ninguna imagen", 1 gives "Hay 1 imagen" and 3 gives "Hay 3
    // imágenes", each followed by the expected count in words.
    const std::string counted = size == 0   ? nouns.none
                                : size == 1 ? nouns.one
                                            : "Hay " + std::to_string(size) + " " + nouns.many;
    throw BuildError(counted + ", pero el paquete es de " + std::string(row.word) + " nombres.");
}

// The count must be one of the table's rows, whole: its grid shape goes into the files.
const NamesCountRow &checkNamesCount(const NamesCountRow &count)
{
    // Looked up by word, then checked for the same count and grid, so a row with a matching word
    // but other numbers is refused. The table's own row is returned.
    const NamesCountRow *row = findNamesCount(count.word);
    if (row == nullptr || row->count != count.count || row->grid.first != count.grid.first ||
        row->grid.second != count.grid.second)
        throw BuildError(inQuotes(count.word) + " no es un número de nombres válido: ha de ser " +
                         namesCountWords() + ".");
    return *row;
}

void checkStockFiles(const PackageRequest &request)
{
    for (const char *name : StockFiles) {
        const fs::path stockFolder = stockFileFolder(request, name);
        const fs::path file = stockFolder / name;
        std::error_code error;
        // Both a missing file and a failed status check end here.
        if (!fs::is_regular_file(file, error))
            throw BuildError("Falta el archivo " + inQuotes(name) + " en la carpeta " +
                             shownPath(stockFolder) + ".");
        if (!openForReading(file, error))
            throw BuildError("No se puede leer el archivo " + inQuotes(name) + " de la carpeta " +
                             shownPath(stockFolder) + ": " + describeFileError(error) + ".");
        // Copied unchanged into every package, so a damaged one would break them all.
        const bool picture = std::string_view(name).ends_with(".gif");
        // A name ending in ".gif" is read as a picture and every other name as a sound.
        if (picture ? !playerShows(readPictureInfo(file)) : !playerPlays(readSoundInfo(file)))
            throw BuildError("El archivo " + inQuotes(name) + " de la carpeta " +
                             shownPath(stockFolder) + " está dañado: no es un " +
                             (picture ? "GIF" : "WAV") + " completo que el reproductor tome.");
    }
}

struct MediaKind
{
    const char *subject; // "El archivo de imagen"
    const char *noun;    // "la imagen"
};
constexpr MediaKind Picture{"El archivo de imagen", "la imagen"};
constexpr MediaKind Sound{"El archivo de sonido", "el sonido"};

void checkIncoming(const IncomingFile &file, const MediaKind &kind, std::size_t number,
                   const fs::path &folder)
{
    // Example: "El archivo de sonido 3".
    const std::string subject = kind.subject + std::string(" ") + std::to_string(number);
    const std::string wanted = CopyNamer::wantedName(file);
    // A path given with a separator at its end names a folder, whatever it holds.
    if (wanted.empty())
        throw BuildError(subject + " (" + quotedPath(file.source) +
                         ") no nombra ningún archivo: no tiene nombre tras la última barra.");
    if (!isValidUtf8(wanted))
        throw BuildError(subject + " (" + quotedPath(file.source) +
                         ") tiene un nombre con bytes que no forman texto UTF-8 válido.");
    const std::string safe = safeFileName(wanted);
    checkText(subject, safe);
    checkNameFits(folder, safe, subject + " (" + inQuotes(safe) + ")");
    // A file supplied with its bytes needs no source on disk, so only its name is checked.
    if (file.bytes)
        return;
    std::error_code error;
    if (!fs::is_regular_file(file.source, error))
        throw BuildError("No se encuentra " + std::string(kind.noun) + " " +
                         quotedPath(file.source) + ".");
    if (!openForReading(file.source, error))
        throw BuildError("No se puede leer " + std::string(kind.noun) + " " +
                         quotedPath(file.source) + ": " + describeFileError(error) + ".");
}

} // namespace

bool hasIndexEnding(std::string_view name)
{
    constexpr std::string_view Ending = ".pac";
    if (name.size() < Ending.size())
        return false;
    // The ending is compared case-insensitively for ASCII letters only, so "A.PAC" and "a.Pac"
    // match. The name ".pac" alone also matches.
    return std::equal(Ending.begin(), Ending.end(), name.end() - Ending.size(),
                      [](char wanted, char c) {
                          return wanted == (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
                      });
}

std::string packageBaseName(std::string_view requested)
{
    std::string name = composedOrAsIs(requested);
    // Removes the four bytes of ".pac"; for example "Animales.PAC" gives "Animales" and ".pac"
    // gives "".
    if (hasIndexEnding(name))
        name.resize(name.size() - 4);
    return name;
}

void checkNameFits(const fs::path &folder, std::string_view name, const std::string &shown)
{
    // The length counts the temporary's decoration, so a 240-byte name under a 255 limit is
    // refused (240 + 18 = 258) even though the name alone would fit.
    if (temporaryNameLength(name) > nameLengthLimit(folder))
        throw BuildError(shown + " es demasiado largo para un nombre de archivo en la carpeta de "
                                 "destino.");
    const std::size_t pathLimit = pathLengthLimit();
    std::string temporary(1, '.');
    temporary += name;
    // Twelve placeholder digits give the temporary's exact length, so this path is as long as the
    // longest one ever written.
    temporary += ".0123456789ab.tmp";
    const fs::path longest = folder / pathFromUtf8(temporary);
    if (pathLimit != 0 && nativePathLength(longest) > pathLimit)
        throw BuildError(shown + " no cabe en la carpeta de destino: la ruta completa sería "
                                 "demasiado larga.");
}

// Windows opens the device, not a folder, under such a name: the folder could be neither made
// nor used there (nor on a stick taken to a Windows machine), and the system's own error says
// nothing of why.
static void checkDestinationName(const fs::path &folder)
{
    const fs::path name =
        folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    const std::string text = pathToUtf8(name);
    if (isReservedDeviceName(text))
        throw BuildError("La carpeta de destino no puede llamarse " + inQuotes(text) +
                         ": Windows reserva ese nombre para un dispositivo.");
}

void checkDestinationFolder(const fs::path &folder)
{
    const std::string shown = shownPath(folder);
    if (folder.empty())
        throw BuildError("No se ha indicado la carpeta de destino.");
    checkDestinationName(folder);
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // Checked before error, because status also sets error for a path that does not exist, and
    // that case gets its own message.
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
    const bool incoming = hasIncomingFiles(request);
    // Each list must hold exactly row.count entries. The loop below indexes all of them by the
    // names' positions, which stays in range only because of these checks.
    checkListSize(incoming ? request.incomingPictures.size() : lists.pictureFiles.size(), row,
                  {"No hay ninguna imagen", "Hay 1 imagen", "imágenes"});
    checkListSize(incoming ? request.incomingSounds.size() : lists.soundFiles.size(), row,
                  {"No hay ningún sonido", "Hay 1 sonido", "sonidos"});
    checkListSize(lists.names.size(), row, {"No hay ningún nombre", "Hay 1 nombre", "nombres"});

    const std::string packageName = packageBaseName(request.packageName);
    checkPackageName(request.packageName, packageName);
    // Also here, for callers that make the folder themselves after these checks.
    checkDestinationName(request.folder);
    const std::string indexName = effectivePackageName(request) + ".pac";
    // The index's name is checked like any other file, including its temporary's length.
    checkNameFits(request.folder, indexName,
                  "El nombre del paquete (" + inQuotes(effectivePackageName(request)) + ")");

    for (std::size_t k = 0; k < lists.names.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        if (incoming) {
            checkIncoming(request.incomingPictures[k], Picture, k + 1, request.folder);
            checkIncoming(request.incomingSounds[k], Sound, k + 1, request.folder);
        } else {
            checkCopyName(Picture.subject + (" " + number), lists.pictureFiles[k], indexName);
            checkCopyName(Sound.subject + (" " + number), lists.soundFiles[k], indexName);
        }
        checkName("El nombre " + number, lists.names[k]);
    }
    // Runs last, after every check on the teacher's own entries.
    checkStockFiles(request);
}

void checkCopiesInFolder(const fs::path &folder, const PackageLists &lists)
{
    // Pictures and sounds share this list, so a picture and a sound that differ only in case are
    // refused as well.
    std::vector<std::pair<std::string, std::string>> seen; // folded key, name
    const auto check = [&](const MediaKind &kind, std::size_t number, const std::string &name) {
        const fs::path copy = folder / pathFromUtf8(name);
        const std::string shown = std::string(kind.noun) + " " + inQuotes(name);
        std::error_code error;
        if (!fs::is_regular_file(copy, error))
            throw BuildError("Falta " + shown + " en la carpeta del paquete.");
        if (!openForReading(copy, error))
            throw BuildError("No se puede leer " + shown +
                             " de la carpeta del paquete: " + describeFileError(error) + ".");
        // Two names that Windows takes for one file, for two different files here.
        const std::string key = caseFoldedKey(name);
        for (const auto &[otherKey, other] : seen) {
            // The same name twice is allowed. So are two names that are already one file, as on a
            // disk that ignores case.
            if (otherKey == key && other != name &&
                !(fs::equivalent(copy, folder / pathFromUtf8(other), error) && !error))
                throw BuildError(kind.subject + std::string(" ") + std::to_string(number) + " (" +
                                 inQuotes(name) + ") y " + inQuotes(other) +
                                 " solo se distinguen por las mayúsculas: en Windows serían el "
                                 "mismo archivo.");
        }
        seen.emplace_back(key, name);
    };
    for (std::size_t k = 0; k < lists.pictureFiles.size(); ++k)
        check(Picture, k + 1, lists.pictureFiles[k]);
    for (std::size_t k = 0; k < lists.soundFiles.size(); ++k)
        check(Sound, k + 1, lists.soundFiles[k]);
}

bool hasIncomingFiles(const PackageRequest &request)
{
    // Either list being non-empty switches the whole request to incoming files.
    return !request.incomingPictures.empty() || !request.incomingSounds.empty();
}

} // namespace tornavela
