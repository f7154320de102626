#include "entries_file.h"

#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/utf8_path.h"

#include <algorithm>

namespace tornavela::cli {
namespace fs = std::filesystem;
namespace {

// A list of entries is a few lines a name; anything much larger is some other file.
constexpr std::uintmax_t LargestEntriesFile = 1024 * 1024;

std::vector<std::string> splitAtTabs(std::string_view line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab == line.npos ? line.npos : tab - start));
        if (tab == line.npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

// A file written by hand or by a script: LF or CR LF line ends, a byte-order mark from some
// editors. A name keeps its blanks, as with --entry; only a line that is blank all through
// is skipped.
std::vector<Entry> parseEntries(std::string_view text, const fs::path &base,
                                const std::string &shown)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Paths are taken from the file's own folder, so a file and its pictures can move together
    // and a script gives the same package from any working folder. "-" is no file but the
    // computer's voice, as with --entry.
    const auto resolved = [&base](const std::string &field) {
        if (field == SpokenSound)
            return field;
        const fs::path path = pathFromUtf8(field);
        return path.is_relative() ? pathToUtf8(base / path) : field;
    };
    std::vector<Entry> entries;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string where = "La línea " + std::to_string(number) + " de " + shown;
        if (!isValidUtf8(line))
            throw BuildError(where + " no es texto UTF-8.");
        // A path would end at it, silently naming another file.
        if (line.find('\0') != line.npos)
            throw BuildError(where + " contiene un carácter nulo.");
        if (line.starts_with('#') || line.find_first_not_of(" \t") == line.npos)
            continue;
        const std::vector<std::string> fields = splitAtTabs(line);
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty())
            throw BuildError(where + " ha de dar la imagen, el sonido y el nombre, separados por "
                                     "tabuladores.");
        entries.push_back({resolved(fields[0]), resolved(fields[1]), fields[2]});
    }
    if (entries.empty())
        throw BuildError("El archivo de entradas " + shown + " no da ningún nombre.");
    return entries;
}

std::vector<Entry> readEntriesFile(const std::string &fileName)
{
    const fs::path file = pathFromUtf8(fileName);
    const std::string shown = inQuotes(escapedUtf8(fileName));
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw BuildError("No se encuentra el archivo de entradas " + shown + ".");
    const FileBytes entriesFile = readFileBytes(file, LargestEntriesFile);
    if (entriesFile.tooLarge)
        throw BuildError("El archivo de entradas " + shown +
                         " es demasiado grande para ser una lista de nombres.");
    if (entriesFile.error)
        throw BuildError("No se puede leer el archivo de entradas " + shown + ".");
    return parseEntries(entriesFile.bytes, file.parent_path(), shown);
}

} // namespace tornavela::cli
