/*
 * Gathers in memory everything a web version of a package needs, then writes it. collectWebFiles
 * reads the package through readPackage and takes the page's program files. It then turns the
 * index, activity files and word lists from Windows-1252 into one JSON object of texts, and copies
 * or converts each picture and sound under a name no other file has in any letter case. dataScript
 * builds the data script from the result, and writeWebVersion hands the whole file set to
 * writeFolderWhole. uriReference and jsonString encode names and text for the page.
 */
#include "tornavela/web_version.h"

#include "encoding.h"
#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/package_builder.h"
#include "tornavela/package_reader.h"
#include "tornavela/player_formats.h"
#include "tornavela/stock_folder.h"
#include "tornavela/utf8_path.h"
#include "web_writing.h"

#include <algorithm>
#include <set>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// The package's texts are a few kilobytes each; the reader has already refused larger ones.
constexpr std::uintmax_t LargestTextFile = 64 * 1024;
// Pictures and sounds are copied whole; nothing a teacher records for one name comes close.
constexpr std::uintmax_t LargestMediaFile = 256 * 1024 * 1024;

constexpr const char *WordLists[] = {"Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt"};

std::string lowerAscii(std::string text)
{
    // Only ASCII A–Z are lowered; bytes of UTF-8 sequences are all 0x80 or above and pass
    // unchanged, so "Árbol.JPG" becomes "Árbol.jpg".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return text;
}

std::string readWhole(const fs::path &file, std::uintmax_t limit)
{
    FileBytes read = readFileBytes(file, limit);
    // A read error and a file over the limit both end the build with the same message naming the
    // file.
    if (read.error || read.tooLarge)
        throw BuildError("No se ha podido leer " + quotedPath(file) + ".");
    return std::move(read.bytes);
}

// The activity files in the package's order, as the index lists them after its heading.
std::vector<std::string> activityFiles(std::string_view indexText)
{
    // The index's first 13 lines are its heading; each later line that is not empty names one
    // activity file.
    constexpr std::size_t HeadingLines = 13;
    std::vector<std::string> names;
    std::size_t line = 0;
    for (std::size_t start = 0; start < indexText.size();) {
        // Lines end only at CRLF, so a lone '\n' stays inside a name. On the last line end is the
        // text's size, and start = end + 2 passes it, ending the loop.
        std::size_t end = indexText.find("\r\n", start);
        if (end == indexText.npos)
            end = indexText.size();
        if (++line > HeadingLines && end > start)
            names.emplace_back(indexText.substr(start, end - start));
        start = end + 2;
    }
    return names;
}

// A file the web version makes from one of the package's (a MIDI rendered to WAV, a picture
// made sharp), under a name no other file of the folder has in any letter case: the package
// file's stem with the new extension, else with the marker too.
std::string madeName(const std::string &from, const std::string &marker,
                     const std::string &extension, std::set<std::string> &taken)
{
    // Without a dot, rfind gives npos and the stem is the whole name. For "Gato.mid" with
    // "gato.wav" taken, the loop tries "Gato-midi.wav", then "Gato-midi2.wav".
    const std::string stem = from.substr(0, from.rfind('.'));
    std::string name = stem + extension;
    for (int n = 1; taken.contains(lowerAscii(name)); ++n)
        name = stem + marker + (n > 1 ? std::to_string(n) : "") + extension;
    // Recording the name lowered keeps later calls from choosing it in any letter case.
    taken.insert(lowerAscii(name));
    return name;
}

bool isJpeg(const std::string &bytes)
{
    // JPEG data begins with these three bytes.
    return bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace

std::string uriReference(std::string_view utf8Name)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so "ñ" (UTF-8 C3 B1) becomes "%C3%B1" and a space becomes "%20".
    for (const char c : utf8Name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out;
}

std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            constexpr char Hex[] = "0123456789abcdef";
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        } else if (utf8.substr(at, 3) == "\u2028" || utf8.substr(at, 3) == "\u2029") {
            // Line separators end a line in older script engines, even inside a string.
            out += utf8[at + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            // Skips the two remaining bytes of the separator; the loop's increment steps past the
            // first.
            at += 2;
        } else if (c == '<') {
            // Keeps "</script>" and "<!--" from meaning anything should the data ever be
            // placed inside a page.
            out += "\\u003c";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string readProgramFile(const fs::path &file)
{
    std::error_code error;
    // With an error code, is_regular_file reports false instead of throwing, so an unreadable path
    // gets the same message as a missing one.
    if (!fs::is_regular_file(file, error))
        throw BuildError("Falta " + quotedPath(file) +
                         ", que forma parte del programa: vuelve a instalarlo.");
    return readWhole(file, LargestMediaFile);
}

fs::path defaultWebPageFolder(const fs::path &executableFolder)
{
    const fs::path beside = executableFolder / "web";
    const fs::path installed = installedDataFolder(executableFolder) / "web";
    std::error_code error;
    // The folder beside the executable wins unless it lacks the first page file and the installed
    // one has it. When neither has it, beside is returned and the later read names the file there.
    if (!fs::is_regular_file(beside / WebPageFiles[0], error) &&
        fs::is_regular_file(installed / WebPageFiles[0], error))
        return installed;
    return beside;
}

WebFiles collectWebFiles(const fs::path &indexPath, const WebVersionOptions &options)
{
    // The reader's verdict comes first: a damaged package gives its messages and nothing else.
    const PackageRequest package = readPackage(indexPath);
    const fs::path packageFolder = indexPath.parent_path();

    WebFiles web;
    web.title = package.packageName;
    web.language = languageCode(package.language);
    for (const char *name : WebPageFiles)
        web.files.push_back({name, readProgramFile(options.pageFolder / name)});

    const std::string indexText = readWhole(indexPath, LargestTextFile);
    std::string texts;
    // The first member gets no leading comma, so textMembers joins into an object with no trailing
    // comma. Keys are lowered to match the page's lookups.
    const auto addText = [&](const std::string &name, const std::string &bytes) {
        texts += (texts.empty() ? "\n  " : ",\n  ") + jsonString(lowerAscii(name)) + ": " +
                 jsonString(fromWindows1252(bytes));
    };
    for (const std::string &activity : activityFiles(indexText))
        addText(activity, readWhole(packageFolder / pathFromUtf8(activity), LargestTextFile));
    // Every package is expected to hold all four word lists; a missing one throws through
    // readWhole.
    for (const char *list : WordLists)
        addText(list, readWhole(packageFolder / list, LargestTextFile));

    // Pictures and sounds keep their names; the page finds them by the lower-case names the
    // activity files and lists use, which may differ in letter case from the files.
    std::vector<std::string> media(package.lists.pictureFiles);
    media.insert(media.end(), package.lists.soundFiles.begin(), package.lists.soundFiles.end());
    media.insert(media.end(), std::begin(StockFiles), std::end(StockFiles));
    // Seeded with every original media name, the page files and the data file before any
    // conversion, so a made name cannot take a name that a file later in the loop still needs.
    std::set<std::string> taken;
    for (const std::string &name : media)
        taken.insert(lowerAscii(name));
    for (const auto &[name, bytes] : web.files)
        taken.insert(lowerAscii(name));
    taken.insert(WebDataFile);

    const std::set<std::string> pictures(package.lists.pictureFiles.begin(),
                                         package.lists.pictureFiles.end());
    std::set<std::string> done;
    for (const std::string &name : media) {
        // Names that differ only in letter case are handled once; the first in media order wins.
        if (!done.insert(lowerAscii(name)).second)
            continue;
        const fs::path source = packageFolder / pathFromUtf8(name);
        std::string target = name;
        std::optional<std::string> bytes;
        std::optional<std::string> sharp;
        if (pictures.contains(name) && options.webPicture)
            sharp = options.webPicture(name);
        // A sharpened picture is used only when it is JPEG data. Otherwise the picture goes on
        // through the MIDI check and is copied as it is.
        if (sharp && isJpeg(*sharp)) {
            bytes = std::move(sharp);
            target = madeName(name, "-web", ".jpg", taken);
        } else if (readSoundInfo(source).format == SoundFormat::Midi) {
            if (options.renderMidi)
                bytes = options.renderMidi(source);
            if (bytes)
                target = madeName(name, "-midi", ".wav", taken);
            else
                web.missingSounds.push_back(name);
        } else {
            bytes = readWhole(source, LargestMediaFile);
        }
        // A null file tells the page this picture or sound has no file in the version.
        web.media.push_back({lowerAscii(name), bytes ? std::optional(target) : std::nullopt});
        if (bytes)
            web.files.push_back({target, std::move(*bytes)});
    }

    web.indexText = fromWindows1252(indexText);
    web.textMembers = std::move(texts);
    // The data script comes last because it needs the texts and media gathered above; jsonString
    // as the reference makes each media value the file's bare name as a JSON string.
    web.files.push_back({WebDataFile, dataScript(web, jsonString)});
    return web;
}

std::string dataScript(const WebFiles &web,
                       const std::function<std::string(const std::string &file)> &reference)
{
    std::string media;
    for (const WebMedia &entry : web.media)
        media += (media.empty() ? "\n  " : ",\n  ") + jsonString(entry.key) + ": " +
                 (entry.file ? reference(*entry.file) : std::string("null"));
    return "// Escrito por Tornavela a partir del paquete «" + web.title +
           "»: sus actividades, listas e índice.\n"
           "window.tornavelaPackage = {\n\"name\": " +
           jsonString(web.title) + ",\n\"language\": " + jsonString(web.language) +
           ",\n\"index\": " + jsonString(web.indexText) + ",\n\"texts\": {" + web.textMembers +
           "\n},\n\"media\": {" + media + "\n}\n};\n";
}

WebVersionResult writeWebVersion(const fs::path &indexPath, const fs::path &folder,
                                 const WebVersionOptions &options)
{
    WebFiles web = collectWebFiles(indexPath, options);
    writeFolderWhole(folder, web.files);
    return {.entryPage = folder / "index.html", .missingSounds = std::move(web.missingSounds)};
}

} // namespace tornavela
