// The web version as one HTML file a teacher can send to families by mail or messaging: the
// page's style sheet and scripts written into it where it names them, and every picture and
// sound a data: URI, so that it plays opened from a phone's downloads, with nothing beside it.

#include "file_ops.h"
#include "tornavela/build_error.h"
#include "tornavela/utf8_path.h"
#include "tornavela/web_version.h"
#include "web_writing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// The marks of a file of ours, which the page's head carries near its start.
constexpr std::string_view MarkComment = "<!-- Tornavela: versión web en un solo archivo -->";
constexpr std::string_view GeneratorMeta = "<meta name=\"generator\" content=\"Tornavela\">";
// Both marks lie in the page's own head, before its style sheet: far less than this.
constexpr std::size_t LargestHead = 64 * 1024;
// The mark comment follows the document type, or starts the file.
constexpr std::size_t LatestMarkComment = 256;

// The lines of index.html the files take the place of.
constexpr std::string_view StyleSheetLine = "<link rel=\"stylesheet\" href=\"tornavela.css\">";
constexpr std::string_view DataScriptLine = "<script src=\"paquete.js\"></script>";
constexpr std::string_view PageScriptLine = "<script src=\"tornavela.js\"></script>";

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

[[noreturn]] void failProgramFile(const fs::path &file)
{
    throw BuildError("El archivo " + quotedPath(file) +
                     ", que forma parte del programa, está dañado: vuelve a instalarlo.");
}

const std::string &bytesOf(const WebFiles &web, std::string_view name)
{
    const auto found = std::find_if(web.files.begin(), web.files.end(),
                                    [name](const WebFile &file) { return file.name == name; });
    // Every file the data names was gathered with it.
    if (found == web.files.end())
        throw BuildError("No se encuentra " + quotedPath(pathFromUtf8(name)) +
                         " en la versión web.");
    return found->bytes;
}

// A page file goes inside an element that only its end tag closes.
const std::string &inlinePageFile(const WebFiles &web, const fs::path &pageFolder, const char *name)
{
    const std::string &bytes = bytesOf(web, name);
    const std::string lower = lowerAscii(bytes);
    if (lower.find("</script") != std::string::npos || lower.find("</style") != std::string::npos)
        failProgramFile(pageFolder / name);
    return bytes;
}

// index.html names each of its files once, on a line of its own.
void replaceLine(std::string &page, std::string_view line, const std::string &replacement,
                 const fs::path &pageFile)
{
    const std::size_t at = page.find(line);
    if (at == std::string::npos || page.find(line, at + 1) != std::string::npos)
        failProgramFile(pageFile);
    page.replace(at, line.size(), replacement);
}

std::string base64(std::string_view bytes)
{
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < left ? static_cast<unsigned char>(bytes[at + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= left ? Digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

} // namespace

std::string mediaType(std::string_view bytes)
{
    struct Signature
    {
        std::size_t at;
        std::string_view bytes;
        const char *type;
    };
    static constexpr std::array<Signature, 9> Signatures = {{
        {.at = 0, .bytes = "GIF87a", .type = "image/gif"},
        {.at = 0, .bytes = "GIF89a", .type = "image/gif"},
        {.at = 0, .bytes = "BM", .type = "image/bmp"},
        {.at = 0, .bytes = "\xFF\xD8\xFF", .type = "image/jpeg"},
        {.at = 0, .bytes = "\x89PNG\r\n\x1A\n", .type = "image/png"},
        {.at = 8, .bytes = "WAVE", .type = "audio/wav"},
        {.at = 8, .bytes = "WEBP", .type = "image/webp"},
        {.at = 0, .bytes = "ID3", .type = "audio/mpeg"},
        {.at = 0, .bytes = "OggS", .type = "audio/ogg"},
    }};
    for (const Signature &signature : Signatures)
        if (bytes.substr(std::min(signature.at, bytes.size())).starts_with(signature.bytes) &&
            (signature.at != 8 || bytes.starts_with("RIFF")))
            return signature.type;
    // An MP3 file without a tag starts with a frame's sync bits.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0)
        return "audio/mpeg";
    return "application/octet-stream";
}

std::string dataUri(std::string_view bytes)
{
    return "data:" + mediaType(bytes) + ";base64," + base64(bytes);
}

std::string singleFilePage(const WebFiles &web, const fs::path &pageFolder)
{
    const std::string &style = inlinePageFile(web, pageFolder, "tornavela.css");
    const std::string &script = inlinePageFile(web, pageFolder, "tornavela.js");
    // The data escapes "<" in every string it holds, and a package's name, in its comment,
    // cannot hold one (Windows forbids it in file names).
    const std::string data = dataScript(
        web, [&web](const std::string &file) { return jsonString(dataUri(bytesOf(web, file))); });

    const fs::path pageFile = pageFolder / WebPageFiles[0];
    std::string page = bytesOf(web, WebPageFiles[0]);
    replaceLine(page, StyleSheetLine,
                std::string(GeneratorMeta) + "\n<style>\n" + style + "\n</style>", pageFile);
    replaceLine(page, DataScriptLine, "<script>\n" + data + "</script>", pageFile);
    replaceLine(page, PageScriptLine, "<script>\n" + script + "\n</script>", pageFile);
    // After the document type, which must come first for the browser to keep to standards.
    std::size_t markAt = 0;
    if (lowerAscii(page.substr(0, 9)) == "<!doctype") {
        const std::size_t lineEnd = page.find('\n');
        if (lineEnd == std::string::npos || lineEnd + 1 > LatestMarkComment)
            failProgramFile(pageFile);
        markAt = lineEnd + 1;
    }
    page.insert(markAt, std::string(MarkComment) + "\n");
    return page;
}

ExistingFile existingWebFile(const fs::path &htmlFile)
{
    std::error_code error;
    const fs::file_type type = fs::symlink_status(htmlFile, error).type();
    if (type == fs::file_type::not_found)
        return ExistingFile::None;
    const FoundFile found = openFoundFile(htmlFile);
    if (!found.file)
        return ExistingFile::Other;
    std::string head(LargestHead, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), found.file.get()));
    const std::size_t mark = head.find(MarkComment);
    const std::size_t generator = head.find(GeneratorMeta);
    return mark != std::string::npos && mark <= LatestMarkComment &&
                   generator != std::string::npos && generator > mark
               ? ExistingFile::Ours
               : ExistingFile::Other;
}

WebVersionResult writeWebFile(const fs::path &indexPath, const fs::path &htmlFile,
                              const WebVersionOptions &options)
{
    WebFiles web = collectWebFiles(indexPath, options);
    writeFileWhole(htmlFile, singleFilePage(web, options.pageFolder), options.replaceOtherFile,
                   existingWebFile);
    return {.entryPage = htmlFile, .missingSounds = std::move(web.missingSounds)};
}

} // namespace tornavela
