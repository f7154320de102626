#include "tornavela/package_reader.h"

#include "activity_format.h"
#include "activity_texts.h"
#include "catalogue.h"
#include "encoding.h"
#include "package_checks.h"
#include "package_folder.h"
#include "package_index.h"
#include "tornavela/file_writer.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"
#include "windows_names.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// Every text file of a package is a few kilobytes; a larger one is not the package's, and
// reading it whole could take all the memory.
constexpr std::size_t LargestTextFile = 64 * 1024;

// How much of a line read from a file a message quotes.
constexpr std::size_t LongestQuote = 60;

// Text read from a package may hold anything: control characters would reach the terminal,
// and a long line would drown the message.
std::string shown(std::string_view utf8)
{
    std::string text;
    std::size_t offset = 0;
    std::size_t characters = 0;
    while (offset < utf8.size()) {
        if (++characters > LongestQuote) {
            text += "…";
            break;
        }
        const auto decoded = decodeUtf8At(utf8, offset);
        const bool control = decoded && (decoded->codePoint < 0x20 || (decoded->codePoint >= 0x7F &&
                                                                       decoded->codePoint <= 0x9F));
        if (!decoded || control)
            text += "\uFFFD";
        else
            text += utf8.substr(offset, decoded->length);
        offset += decoded ? decoded->length : 1;
    }
    return inQuotes(text);
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

// "de" joined to the subject as Spanish joins them: "del índice", "de la lista".
std::string of(std::string_view subject)
{
    return subject.starts_with("el ") ? "del " + std::string(subject.substr(3))
                                      : "de " + std::string(subject);
}

std::string linesText(std::size_t count)
{
    return count == 1 ? "1 línea" : std::to_string(count) + " líneas";
}

// The lines of a text, without their line ends. A bare CR or LF ends a line too, so that a list
// saved by another editor still reads back; its line ends are reported on their own.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.emplace_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::optional<std::string> braced(std::string_view line)
{
    if (line.size() < 2 || line.front() != '{' || line.back() != '}')
        return std::nullopt;
    return std::string(line.substr(1, line.size() - 2));
}

struct PictureAndSound
{
    std::string picture;
    std::string sound;
};

std::optional<PictureAndSound> bracedPair(std::string_view line)
{
    const auto inner = braced(line);
    if (!inner)
        return std::nullopt;
    const auto split = inner->find("}{");
    if (split == inner->npos)
        return std::nullopt;
    return PictureAndSound{inner->substr(0, split), inner->substr(split + 2)};
}

struct TitleMeaning
{
    const NamesCountRow *row;
    ActivityLanguage language;
};

// The index title says the count in words, in the package's language.
std::optional<TitleMeaning> meaningOfTitle(std::string_view title)
{
    for (const ActivityLanguage language : ActivityLanguages)
        for (const NamesCountRow &row : NamesCountTable)
            if (indexTitle(activityTexts(language), row) == title)
                return TitleMeaning{&row, language};
    return std::nullopt;
}

// The names in the package's folder, read once. Every file the package names is looked up
// here and opened under the name the folder gives it, so nothing outside the folder is ever
// opened, and a name that differs only in letter case is found as the player, on a file system
// that ignores case, would find it.
class FolderListing
{
public:
    struct Entry
    {
        std::string name;
        std::string folded;
        bool regular; // a file, not a folder, a link or a device
    };

    explicit FolderListing(const fs::path &folder)
    {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = pathToUtf8(it->path().filename());
            std::error_code statusError;
            const bool regular = fs::is_regular_file(it->symlink_status(statusError));
            entries_.push_back({name, caseFoldedKey(name), regular && !statusError});
        }
        error_ = error;
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry &a, const Entry &b) { return a.name < b.name; });
        // The first in name order answers for a letter case shared by several.
        for (std::size_t k = 0; k < entries_.size(); ++k)
            byFolded_.emplace(entries_[k].folded, k);
    }

    const std::error_code &error() const { return error_; }
    const std::vector<Entry> &entries() const { return entries_; }

    const Entry *find(std::string_view name) const
    {
        const auto exact = std::lower_bound(
            entries_.begin(), entries_.end(), name,
            [](const Entry &entry, std::string_view wanted) { return entry.name < wanted; });
        if (exact != entries_.end() && exact->name == name)
            return &*exact;
        const auto other = byFolded_.find(caseFoldedKey(name));
        return other == byFolded_.end() ? nullptr : &entries_[other->second];
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byFolded_;
    std::error_code error_;
};

// What every package in one folder shares, read once however many indexes the folder holds.
struct FolderFacts
{
    explicit FolderFacts(const fs::path &folder)
        : listing(folder), unfinishedWrite(unfinishedWriteProblem(folder))
    {}

    FolderListing listing;
    std::optional<std::string> unfinishedWrite;
};

struct TextFile
{
    std::vector<std::string> lines; // UTF-8
    bool windows1252 = true;        // false: the bytes are not Windows-1252 text
};

// The four word lists, in the order wordLists gives them.
enum ListIndex : std::size_t
{
    PictureList,
    PictureAndSoundList,
    SoundList,
    NameList,
};

// A picture or sound named by a word list, with the number of its entry (from 0).
struct MediaName
{
    std::string name;
    std::size_t entry;
};

std::optional<std::size_t> firstDifference(const std::vector<std::string> &actual,
                                           const std::vector<std::string> &expected)
{
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
        return std::nullopt;
    return static_cast<std::size_t>(a - actual.begin());
}

// What differs at a line found by firstDifference, for the end of a message.
std::string differenceText(const std::vector<std::string> &actual,
                           const std::vector<std::string> &expected, std::size_t line)
{
    if (line < actual.size() && line < expected.size())
        return "la línea " + std::to_string(line + 1) + " dice " + shown(actual[line]) +
               " y este programa escribe " + shown(expected[line]);
    return "tiene " + linesText(actual.size()) + " y este programa escribe " +
           std::to_string(expected.size());
}

std::string pictureFault(const PictureInfo &info)
{
    if (info.format == PictureFormat::Unknown)
        return "no es GIF ni BMP, las imágenes que muestra el reproductor";
    if (const std::string damage = pictureDamage(info); !damage.empty())
        return "está dañada: " + damage;
    if (info.width <= 0 || info.height <= 0)
        return "está dañada: no dice su tamaño";
    if (info.width > PlayerPictureWidth || info.height > PlayerPictureHeight)
        return "mide " + std::to_string(info.width) + " × " + std::to_string(info.height) +
               " píxeles; el reproductor muestra hasta " + std::to_string(PlayerPictureWidth) +
               " × " + std::to_string(PlayerPictureHeight);
    return "es un BMP de un tipo que el reproductor no muestra (" + std::to_string(info.bitCount) +
           " bits, compresión " + std::to_string(info.compression) + ")";
}

std::string soundFault(const SoundInfo &info)
{
    if (info.format == SoundFormat::Unknown)
        return "no es WAV PCM ni MIDI, los sonidos que reproduce el reproductor";
    if (info.formatTag != 1 && info.formatTag != 0)
        return "es un WAV que no es PCM (formato " + std::to_string(info.formatTag) +
               "): el reproductor no lo reproduce";
    if (const std::string damage = soundDamage(info); !damage.empty())
        return "está dañado: " + damage;
    if (info.formatTag == 0 || !info.hasData || info.sampleRate == 0)
        return "es un WAV dañado o sin sonido";
    return "es un WAV PCM de " + std::to_string(info.bitsPerSample) + " bits y " +
           std::to_string(info.channels) + (info.channels == 1 ? " canal" : " canales") +
           ": el reproductor solo reproduce 8 o 16 bits, mono o estéreo";
}

class PackageInspector
{
public:
    PackageInspector(const fs::path &indexPath, const FolderFacts &facts)
        : indexPath_(indexPath), folder_(folderOf(indexPath)), listing_(facts.listing),
          unfinishedWrite_(facts.unfinishedWrite)
    {}

    static fs::path folderOf(const fs::path &indexPath)
    {
        return indexPath.has_parent_path() ? indexPath.parent_path() : fs::path(".");
    }

    PackageReport run()
    {
        inspect();
        return {.indexPath = indexPath_,
                .request = std::move(request_),
                .problems = std::move(problems_),
                .mediaNames = std::move(mediaNames_),
                .notes = std::move(notes_)};
    }

private:
    static constexpr std::size_t HeaderLines = 13;

    void problem(std::string text) { problems_.push_back(std::move(text)); }

    void inspect()
    {
        // Its files may be half old, half new: everything else said would mislead.
        if (unfinishedWrite_)
            problem(*unfinishedWrite_);
        if (listing_.error()) {
            problem("No se puede leer la carpeta " + shownPath(folder_) + ": " +
                    describeFileError(listing_.error()) + ".");
            return;
        }
        const std::string indexName = pathToUtf8(indexPath_.filename());
        const std::string indexSubject = "el índice " + inQuotes(indexName);
        const auto index = read(indexName, indexSubject);
        if (!index)
            return;
        if (index->lines.size() <= HeaderLines) {
            problem(capitalised(indexSubject) + " no es el de un paquete: tiene " +
                    linesText(index->lines.size()) + ".");
            return;
        }
        if (!readActivityNames(*index, indexName))
            return;
        findCount(*index, indexName);
        if (row_ != nullptr && !languageFromTitle_)
            language_ = languageOfActivities();
        if (row_ != nullptr && index->windows1252)
            compareIndex(*index);

        // An index longer than the largest package's has been reported; the names past that
        // length are not looked for, so a hostile index cannot have one file read thousands of
        // times.
        const std::size_t largest = 2 * static_cast<std::size_t>(NamesCountTable.back().count) + 6;
        std::vector<std::optional<TextFile>> activities;
        for (std::size_t k = 0; k < activityNames_.size() && k < largest; ++k) {
            const std::string &name = activityNames_[k];
            activities.push_back(name.empty()
                                     ? std::nullopt
                                     : read(name, "el archivo de actividad " + inQuotes(name)));
        }
        const bool entriesRead = readWordLists();
        if (row_ != nullptr)
            compareActivities(activities, entriesRead);
        checkMedia();
        checkStockFiles();
        gatherMediaNames(activities);
        if (entriesRead)
            noteUnusedMedia();

        if (!entriesRead)
            return;
        request_ = PackageRequest{.folder = folder_,
                                  .count = *row_,
                                  .packageName = pathToUtf8(indexPath_.stem()),
                                  .lists = entries_,
                                  .stockFolder = folder_,
                                  .language = language_,
                                  .praiseFolder = folder_};
        // What the builder itself refuses, for a package that passed everything else.
        if (problems_.empty()) {
            try {
                checkPackageContents(*request_);
            } catch (const BuildError &error) {
                problem(error.what());
            }
        }
    }

    // Nothing the index names is looked for until every name is known to be a file of the
    // folder: a package that names anything else is refused whole.
    bool readActivityNames(const TextFile &index, const std::string &indexName)
    {
        activityNames_.assign(index.lines.begin() + HeaderLines, index.lines.end());
        bool bare = true;
        for (const std::string &name : activityNames_) {
            if (!name.empty() && !isBareFileName(name)) {
                problem("El índice " + inQuotes(indexName) + " nombra " + shown(name) +
                        ", que no es un archivo de la carpeta del paquete.");
                bare = false;
            }
        }
        return bare;
    }

    // The title says the count in words; an index whose title is damaged still tells it by the
    // number of activities it names.
    void findCount(const TextFile &index, const std::string &indexName)
    {
        if (const auto meaning = meaningOfTitle(index.lines[1])) {
            row_ = meaning->row;
            language_ = meaning->language;
            languageFromTitle_ = true;
        }
        if (row_ == nullptr && activityNames_.size() % 2 == 0 && activityNames_.size() > 6)
            row_ = findNamesCount(static_cast<int>((activityNames_.size() - 6) / 2));
        if (row_ == nullptr)
            problem("El índice " + inQuotes(indexName) +
                    " no dice de cuántos nombres es el paquete: la línea 2 dice " +
                    shown(index.lines[1]) + ".");
    }

    // For an index whose title is damaged: the language whose titles the activity files that
    // hold no entry show most, Spanish when none does. Read quietly, as they are read again
    // and reported on later.
    ActivityLanguage languageOfActivities() const
    {
        std::vector<std::pair<std::size_t, std::string>> titles; // activity, its title line
        const std::vector<PackageActivity> spanish =
            activityCatalogue(*row_, placeholderLists(), ActivityLanguage::Spanish);
        for (std::size_t k = 0; k < spanish.size(); ++k) {
            const FolderListing::Entry *entry = listing_.find(spanish[k].fileName);
            if (spanish[k].values.kind == ActivityKind::PerName || entry == nullptr ||
                !entry->regular)
                continue;
            const FileBytes file =
                readFileBytes(folder_ / pathFromUtf8(entry->name), LargestTextFile);
            const std::vector<std::string> lines = splitLines(fromWindows1252(file.bytes));
            if (!file.error && !file.tooLarge && lines.size() > 1)
                titles.emplace_back(k, lines[1]);
        }
        ActivityLanguage best = ActivityLanguage::Spanish;
        std::size_t bestMatches = 0;
        for (const ActivityLanguage language : ActivityLanguages) {
            const std::vector<PackageActivity> catalogue =
                activityCatalogue(*row_, placeholderLists(), language);
            const auto matches = static_cast<std::size_t>(
                std::count_if(titles.begin(), titles.end(), [&catalogue](const auto &title) {
                    return catalogue[title.first].values.title == title.second;
                }));
            if (matches > bestMatches) {
                best = language;
                bestMatches = matches;
            }
        }
        return best;
    }

    void compareIndex(const TextFile &index)
    {
        std::vector<std::string> expected = splitLines(packageHeader(*row_, language_));
        for (const PackageActivity &activity :
             activityCatalogue(*row_, placeholderLists(), language_))
            expected.push_back(activity.fileName);
        const auto line = firstDifference(index.lines, expected);
        if (!line)
            return;
        const std::string difference = differenceText(index.lines, expected, *line);
        if (*line < HeaderLines)
            problem("El paquete " + quotedPath(indexPath_.stem()) +
                    " no lo ha hecho este programa: en el índice, " + difference + ".");
        else
            problem("El índice " + quotedPath(indexPath_.filename()) +
                    " no es como lo escribe este programa: " + difference + ".");
    }

    // Empty entries, for the activities whose text does not depend on them.
    PackageLists placeholderLists() const
    {
        const auto count = static_cast<std::size_t>(row_->count);
        return {.pictureFiles = std::vector<std::string>(count),
                .soundFiles = std::vector<std::string>(count),
                .names = std::vector<std::string>(count)};
    }

    // Each activity file the index names where this program puts it is compared with what
    // this program writes there; one the index names elsewhere has been reported with the
    // index. The per-name files hold the entries, so they are compared only when the word
    // lists gave them.
    void compareActivities(const std::vector<std::optional<TextFile>> &activities, bool entriesRead)
    {
        const ActivityFormat format;
        const std::vector<PackageActivity> catalogue =
            activityCatalogue(*row_, entriesRead ? entries_ : placeholderLists(), language_);
        for (std::size_t k = 0; k < catalogue.size() && k < activities.size(); ++k) {
            const PackageActivity &activity = catalogue[k];
            if (activityNames_[k] != activity.fileName || !activities[k] ||
                !activities[k]->windows1252)
                continue;
            if (activity.values.kind == ActivityKind::PerName && !entriesRead)
                continue;
            const std::vector<std::string> expected =
                splitLines(fromWindows1252(format.assemble(activity.values)));
            if (const auto line = firstDifference(activities[k]->lines, expected))
                problem("El archivo de actividad " + inQuotes(activity.fileName) +
                        " no es como lo escribe este programa: " +
                        differenceText(activities[k]->lines, expected, *line) + ".");
        }
    }

    // The file of that name in the folder, or nothing after saying why there is none. A file
    // that differs only in letter case is reported and returned: the player finds it.
    std::optional<fs::path> locate(std::string_view name, const std::string &subject)
    {
        const FolderListing::Entry *entry = listing_.find(name);
        if (entry == nullptr) {
            problem("Falta " + subject + ".");
            return std::nullopt;
        }
        if (!entry->regular) {
            problem(capitalised(subject) + " no es un archivo: es una carpeta o un enlace.");
            return std::nullopt;
        }
        if (entry->name != name)
            problem(capitalised(subject) + " está en la carpeta, pero se llama " +
                    shown(entry->name) + ".");
        return folder_ / pathFromUtf8(entry->name);
    }

    std::optional<TextFile> read(std::string_view name, const std::string &subject)
    {
        const auto path = locate(name, subject);
        if (!path)
            return std::nullopt;
        FileBytes file = readFileBytes(*path, LargestTextFile);
        if (file.error) {
            problem("No se puede leer " + subject + ".");
            return std::nullopt;
        }
        if (file.tooLarge) {
            problem(capitalised(subject) + " es demasiado grande para ser de un paquete.");
            return std::nullopt;
        }
        const std::string bytes = std::move(file.bytes);
        TextFile text;
        text.windows1252 = checkWindows1252(bytes, subject);
        checkLineEnds(bytes, subject);
        text.lines = splitLines(fromWindows1252(bytes));
        return text;
    }

    // The player reads every byte as a Windows-1252 character. A byte the code page leaves
    // undefined is none, and a character saved as UTF-8 is read as two or three others ("Ñ" as
    // "Ã‘"). Those pairs, an accented letter followed by a symbol of 0x80 to 0xBF, do not occur
    // in Spanish names, so any valid UTF-8 sequence of two or more bytes is taken for UTF-8.
    bool checkWindows1252(std::string_view bytes, const std::string &subject)
    {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            if (byte < 0x80)
                continue;
            const std::string start = capitalised(subject) +
                                      " no es texto de Windows-1252: la línea " +
                                      std::to_string(lineAt(bytes, at));
            if (!windows1252Character(byte)) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(byte));
                problem(start + " tiene el byte " + hex + ", que esa codificación no usa.");
                return false;
            }
            const auto decoded = decodeUtf8At(bytes, at);
            if (decoded && decoded->length > 1) {
                problem(start + " está escrita en UTF-8 (" + shown(lineOf(bytes, at)) + ").");
                return false;
            }
        }
        return true;
    }

    void checkLineEnds(std::string_view bytes, const std::string &subject)
    {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const bool bareLineFeed = bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r');
            const bool bareReturn =
                bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n');
            if (bareLineFeed || bareReturn) {
                problem("La línea " + std::to_string(lineAt(bytes, at)) + " " + of(subject) +
                        " no termina en CR LF.");
                return;
            }
        }
        if (!bytes.empty() && !bytes.ends_with("\r\n"))
            problem("La última línea " + of(subject) + " no termina en CR LF.");
    }

    // The number, from 1, of the line that holds the byte at `at`, counting lines as
    // splitLines does.
    static std::size_t lineAt(std::string_view bytes, std::size_t at)
    {
        return splitLines(bytes.substr(0, at)).size() +
               (at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r' ? 1 : 0);
    }

    static std::string_view lineOf(std::string_view bytes, std::size_t at)
    {
        const std::size_t before = bytes.find_last_of("\r\n", at);
        const std::size_t begin = before == bytes.npos ? 0 : before + 1;
        const std::size_t end = bytes.find_first_of("\r\n", at);
        return bytes.substr(begin, end == bytes.npos ? bytes.npos : end - begin);
    }

    // Reads the four lists; true when they give the entries: each has one line per name, every
    // line is its list's entry, and the lists agree.
    bool readWordLists()
    {
        const std::array<WordList, 4> lists = wordLists(PackageLists{}, 0);
        for (std::size_t list = 0; list < lists.size(); ++list) {
            const std::string name(lists[list].fileName);
            listFiles_[list] = read(name, "la lista de palabras " + inQuotes(name));
        }
        bool usable = true;
        for (std::size_t list = 0; list < lists.size(); ++list)
            usable = parseList(static_cast<ListIndex>(list), lists[list].fileName) && usable;
        if (!usable || row_ == nullptr)
            return false;
        // Made again from the entries, each list must come out as it is.
        const std::array<WordList, 4> expected = wordLists(entries_, row_->count);
        for (std::size_t list = 0; list < lists.size(); ++list) {
            const std::vector<std::string> expectedLines = splitLines(expected[list].text);
            if (const auto line = firstDifference(listFiles_[list]->lines, expectedLines)) {
                problem("La lista de palabras " + inQuotes(lists[list].fileName) +
                        " no es como la escribe este programa: " +
                        differenceText(listFiles_[list]->lines, expectedLines, *line) + ".");
                usable = false;
            }
        }
        return usable;
    }

    bool parseList(ListIndex list, std::string_view fileName)
    {
        const std::optional<TextFile> &file = listFiles_[list];
        if (!file)
            return false;
        bool usable = file->windows1252;
        if (row_ != nullptr && file->lines.size() != static_cast<std::size_t>(row_->count)) {
            problem("La lista de palabras " + inQuotes(fileName) + " tiene " +
                    linesText(file->lines.size()) + ", pero el paquete es de " +
                    std::string(row_->word) + " nombres.");
            usable = false;
        }
        // No package has more names than the largest count: lines past it are not read.
        const std::size_t last =
            row_ != nullptr ? static_cast<std::size_t>(row_->count) : NamesCountTable.back().count;
        for (std::size_t k = 0; k < file->lines.size() && k < last; ++k)
            usable = parseLine(list, fileName, k, file->lines[k]) && usable;
        return usable;
    }

    bool parseLine(ListIndex list, std::string_view fileName, std::size_t k,
                   const std::string &line)
    {
        const std::string where = "La línea " + std::to_string(k + 1) + " de " + inQuotes(fileName);
        const auto malformed = [&](const char *form) {
            problem(where + " no es " + form + ": dice " + shown(line) + ".");
            return false;
        };
        const auto fileNamed = [&](const std::string &name) {
            if (isBareFileName(name))
                return true;
            problem(where + " nombra " + shown(name) +
                    ", que no es un archivo de la carpeta del paquete.");
            return false;
        };
        switch (list) {
        case PictureList:
        case SoundList: {
            const auto name = braced(line);
            if (!name)
                return malformed(list == PictureList ? "«{imagen}»" : "«{sonido}»");
            if (!fileNamed(*name))
                return false;
            (list == PictureList ? pictures_ : sounds_).push_back({*name, k});
            return true;
        }
        case PictureAndSoundList: {
            const auto pair = bracedPair(line);
            if (!pair)
                return malformed("«{imagen}{sonido}»");
            const bool pictureNamed = fileNamed(pair->picture);
            const bool soundNamed = fileNamed(pair->sound);
            if (pictureNamed)
                pictures_.push_back({pair->picture, k});
            if (soundNamed)
                sounds_.push_back({pair->sound, k});
            entries_.pictureFiles.push_back(pair->picture);
            entries_.soundFiles.push_back(pair->sound);
            return pictureNamed && soundNamed;
        }
        case NameList:
            entries_.names.push_back(line);
            return true;
        }
        return false;
    }

    // The message lines of an activity file (12 and 13): the per-name activities name the sound
    // they ask for in braces, "PULSA{perro.wav}".
    static constexpr std::size_t MessageLines[] = {11, 12};

    // Activities are read only where this program puts them: a file the index names elsewhere
    // could be any of the folder's.
    void gatherMediaNames(const std::vector<std::optional<TextFile>> &activities)
    {
        std::vector<std::string> named;
        for (const std::vector<MediaName> *media : {&pictures_, &sounds_})
            for (const MediaName &medium : *media)
                named.push_back(medium.name);
        const std::vector<PackageActivity> catalogue =
            row_ != nullptr ? activityCatalogue(*row_, placeholderLists(), language_)
                            : std::vector<PackageActivity>{};
        for (std::size_t k = 0; k < catalogue.size() && k < activities.size(); ++k) {
            const std::optional<TextFile> &activity = activities[k];
            if (!activity || activityNames_[k] != catalogue[k].fileName)
                continue;
            for (const std::size_t line : MessageLines) {
                if (line >= activity->lines.size())
                    continue;
                const std::string &text = activity->lines[line];
                for (std::size_t open = text.find('{'); open != text.npos;
                     open = text.find('{', open + 1)) {
                    const std::size_t close = text.find('}', open);
                    if (close == text.npos)
                        break;
                    const std::string name = text.substr(open + 1, close - open - 1);
                    if (isBareFileName(name))
                        named.push_back(name);
                }
            }
        }
        for (std::string &name : named) {
            if (!isStockFile(name) &&
                std::find(mediaNames_.begin(), mediaNames_.end(), name) == mediaNames_.end())
                mediaNames_.push_back(std::move(name));
        }
    }

    static bool isStockFile(std::string_view name)
    {
        const std::string key = caseFoldedKey(name);
        return std::any_of(std::begin(StockFiles), std::end(StockFiles),
                           [&key](const char *stock) { return caseFoldedKey(stock) == key; });
    }

    // Compared as the player on Windows finds files: a name in another letter case is used.
    void noteUnusedMedia()
    {
        std::set<std::string> used;
        for (const std::string &name : mediaNames_)
            used.insert(caseFoldedKey(name));
        for (const FolderListing::Entry &entry : listing_.entries()) {
            const MediaFileKind kind = mediaFileKind(entry.name);
            if (!entry.regular || kind == MediaFileKind::None || isTemporaryName(entry.name) ||
                isStockFile(entry.name) || used.contains(entry.folded))
                continue;
            const std::string file = shown(entry.name);
            switch (kind) {
            case MediaFileKind::Picture:
                notes_.push_back("Nota: la imagen " + file +
                                 " está en la carpeta, pero el paquete no la usa.");
                break;
            case MediaFileKind::Sound:
                notes_.push_back("Nota: el sonido " + file +
                                 " está en la carpeta, pero el paquete no lo usa.");
                break;
            case MediaFileKind::Video:
                notes_.push_back("Nota: el vídeo " + file +
                                 " está en la carpeta, pero el paquete no lo usa.");
                break;
            case MediaFileKind::None:
                break;
            }
        }
    }

    // Each picture and sound once, whichever lists name it.
    void checkMedia()
    {
        const auto each = [this](const std::vector<MediaName> &media, const char *noun,
                                 auto check) {
            std::vector<std::string> seen;
            for (const MediaName &medium : media) {
                if (std::find(seen.begin(), seen.end(), medium.name) != seen.end())
                    continue;
                seen.push_back(medium.name);
                const std::string subject = std::string(noun) + " " + shown(medium.name) +
                                            " del nombre " + std::to_string(medium.entry + 1);
                if (const auto path = locate(medium.name, subject))
                    check(*path, subject);
            }
        };
        each(pictures_, "la imagen", [this](const fs::path &path, const std::string &subject) {
            checkPicture(path, subject);
        });
        each(sounds_, "el sonido", [this](const fs::path &path, const std::string &subject) {
            checkSound(path, subject);
        });
    }

    void checkStockFiles()
    {
        for (const std::string_view name : StockFiles) {
            const std::string subject = "el archivo de serie " + inQuotes(name);
            const auto path = locate(name, subject);
            if (!path)
                continue;
            if (name.ends_with(".gif"))
                checkPicture(*path, subject);
            else
                checkSound(*path, subject);
        }
    }

    void checkPicture(const fs::path &path, const std::string &subject)
    {
        const PictureInfo info = readPictureInfo(path);
        if (!playerShows(info))
            problem(capitalised(subject) + " " + pictureFault(info) + ".");
    }

    void checkSound(const fs::path &path, const std::string &subject)
    {
        const SoundInfo info = readSoundInfo(path);
        if (!playerPlays(info))
            problem(capitalised(subject) + " " + soundFault(info) + ".");
    }

    const fs::path indexPath_;
    const fs::path folder_;
    const FolderListing &listing_;
    const std::optional<std::string> &unfinishedWrite_;
    const NamesCountRow *row_ = nullptr;
    ActivityLanguage language_ = ActivityLanguage::Spanish;
    bool languageFromTitle_ = false;
    std::vector<std::string> activityNames_; // the index's lines after its header
    std::array<std::optional<TextFile>, 4> listFiles_;
    PackageLists entries_;
    std::vector<MediaName> pictures_;
    std::vector<MediaName> sounds_;
    std::vector<std::string> problems_;
    std::vector<std::string> mediaNames_;
    std::vector<std::string> notes_;
    std::optional<PackageRequest> request_;
};

bool hasIndexExtension(const fs::path &file)
{
    return hasIndexEnding(pathToUtf8(file.filename()));
}

} // namespace

std::vector<fs::path> findPackageIndexes(const fs::path &folder)
{
    std::vector<fs::path> indexes;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (hasIndexExtension(it->path()) && fs::is_regular_file(it->symlink_status(statusError)))
            indexes.push_back(it->path());
    }
    if (error)
        throw BuildError("No se puede leer la carpeta " + shownPath(folder) + ": " +
                         describeFileError(error) + ".");
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

PackageReport checkPackage(const fs::path &indexPath)
{
    const FolderFacts facts(PackageInspector::folderOf(indexPath));
    return PackageInspector(indexPath, facts).run();
}

std::vector<PackageReport> checkPackageFolder(const fs::path &folder)
{
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found)
        throw BuildError("No existe la carpeta " + shownPath(folder) + ".");
    if (!error && !fs::is_directory(status))
        throw BuildError("No es una carpeta: " + shownPath(folder));
    const std::vector<fs::path> indexes = findPackageIndexes(folder);
    if (indexes.empty())
        throw BuildError("La carpeta " + shownPath(folder) +
                         " no tiene ningún paquete: no hay ningún archivo «.pac».");
    const FolderFacts facts(folder);
    std::vector<PackageReport> reports;
    for (const fs::path &index : indexes)
        reports.push_back(PackageInspector(index, facts).run());
    return reports;
}

PackageRequest readPackage(const fs::path &indexPath)
{
    PackageReport report = checkPackage(indexPath);
    if (report.problems.empty() && report.request)
        return std::move(*report.request);
    std::string message;
    for (const std::string &problem : report.problems)
        message += (message.empty() ? "" : "\n") + problem;
    throw BuildError(message.empty() ? "No se ha podido leer el paquete." : message);
}

} // namespace tornavela
