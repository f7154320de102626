#include "content_kind.h"

#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace tornavela::media {
namespace {

using Bytes = std::span<const unsigned char>;

bool startsWith(Bytes head, std::string_view sign, std::size_t at = 0)
{
    return head.size() >= at + sign.size() &&
           std::equal(sign.begin(), sign.end(), head.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

bool contains(Bytes head, std::string_view text, std::size_t within)
{
    const auto end = head.begin() + static_cast<std::ptrdiff_t>(std::min(within, head.size()));
    return std::search(head.begin(), end, text.begin(), text.end(), [](unsigned char a, char b) {
               return a == static_cast<unsigned char>(b);
           }) != end;
}

// ISO base media files (MP4, MOV, M4A, 3GP, HEIC, AVIF) say what they are in their first box's
// major brand.
ContentKind isoMediaKind(Bytes head)
{
    if (!startsWith(head, "ftyp", 4) || head.size() < 12)
        return ContentKind::Unknown;
    const std::string_view brand(reinterpret_cast<const char *>(head.data()) + 8, 4);
    constexpr std::array<std::string_view, 12> Still = {"heic", "heix", "hevc", "hevx",
                                                        "heim", "heis", "hevm", "hevs",
                                                        "mif1", "msf1", "avif", "avis"};
    if (std::find(Still.begin(), Still.end(), brand) != Still.end())
        return ContentKind::HeifPicture;
    if (brand == "M4A " || brand == "M4B " || brand == "M4P " || brand == "F4A ")
        return ContentKind::Sound;
    return ContentKind::Video;
}

ContentKind zipKind(Bytes head)
{
    for (const std::string_view sign : {"word/", "xl/", "ppt/", "[Content_Types].xml",
                                        "application/vnd.oasis.opendocument", "application/epub"})
        if (contains(head, sign, head.size()))
            return ContentKind::Document;
    return ContentKind::Archive;
}

bool isMpegAudioFrame(Bytes head)
{
    // Frame sync, a known MPEG version and layer, and a bit rate index that is not "bad".
    return head.size() >= 3 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 &&
           (head[1] & 0x18) != 0x08 && (head[1] & 0x06) != 0 && (head[2] & 0xF0) != 0xF0;
}

bool isWebPage(Bytes head)
{
    std::string start;
    for (std::size_t k = 0; k < std::min<std::size_t>(head.size(), 512); ++k)
        start +=
            static_cast<char>(head[k] >= 'A' && head[k] <= 'Z' ? head[k] - 'A' + 'a' : head[k]);
    const std::size_t text = start.find('<');
    return text != std::string::npos &&
           (start.compare(text, 14, "<!doctype html") == 0 ||
            start.compare(text, 5, "<html") == 0 || start.find("<html") != std::string::npos);
}

bool isText(Bytes head)
{
    if (head.empty())
        return false;
    return std::all_of(head.begin(), head.end(), [](unsigned char c) {
        return c >= 0x20 ? c != 0x7F : c == '\t' || c == '\n' || c == '\r' || c == '\f';
    });
}

} // namespace

ContentKind sniffContent(Bytes head)
{
    head = head.first(std::min(head.size(), SniffLength));
    struct Sign
    {
        std::string_view bytes;
        std::size_t at;
        ContentKind kind;
    };
    using enum ContentKind;
    static constexpr Sign Signs[] = {
        {"\xFF\xD8\xFF", 0, Picture},
        {"\x89PNG\r\n\x1A\n", 0, Picture},
        {"GIF8", 0, Picture},
        {"BM", 0, Picture},
        {std::string_view("II*\0", 4), 0, Picture},
        {std::string_view("MM\0*", 4), 0, Picture},
        {std::string_view("\0\0\1\0", 4), 0, Picture},
        {"8BPS", 0, Picture},
        {"WEBP", 8, Picture},
        {"WAVE", 8, Sound},
        {"AVI ", 8, Video},
        {"ID3", 0, Sound},
        {"OggS", 0, Sound},
        {"fLaC", 0, Sound},
        {"#!AMR", 0, Sound},
        {"MThd", 0, Sound},
        {"AIFF", 8, Sound},
        {"AIFC", 8, Sound},
        {"caff", 0, Sound},
        {".snd", 0, Sound},
        {"\x30\x26\xB2\x75\x8E\x66\xCF\x11", 0, Sound}, // ASF: WMA, and WMV too
        {"\x1A\x45\xDF\xA3", 0, Video},                 // Matroska and WebM
        {"FLV\x01", 0, Video},
        {std::string_view("\0\0\1\xBA", 4), 0, Video}, // MPEG program stream
        {"%PDF-", 0, Pdf},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 0, Document},
        {"{\\rtf", 0, Document},
        {"Rar!\x1A\x07", 0, Archive},
        {"7z\xBC\xAF\x27\x1C", 0, Archive},
        {"\x1F\x8B", 0, Archive},
        {"BZh", 0, Archive},
        {std::string_view("\xFD"
                          "7zXZ\0",
                          6),
         0, Archive},
        {"\x28\xB5\x2F\xFD", 0, Archive},
        {"ustar", 257, Archive},
        {"MZ", 0, Program},
        {"\x7F"
         "ELF",
         0, Program},
        {"\xCF\xFA\xED\xFE", 0, Program},
        {"\xCA\xFE\xBA\xBE", 0, Program},
    };
    if (startsWith(head, "PK\x03\x04"))
        return zipKind(head);
    if (const ContentKind iso = isoMediaKind(head); iso != Unknown)
        return iso;
    for (const Sign &sign : Signs)
        if (startsWith(head, sign.bytes, sign.at))
            return sign.kind;
    // A PDF may have a few bytes before its signature.
    if (contains(head, "%PDF-", 1024))
        return Pdf;
    if (isMpegAudioFrame(head))
        return Sound;
    if (head.size() >= 189 && head[0] == 0x47 && head[188] == 0x47)
        return Video; // MPEG transport stream
    // Vector drawings and the text formats of pictures are the picture reader's to judge.
    if (contains(head, "<svg", head.size()) || startsWith(head, "/* XPM */"))
        return Picture;
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
        (head[2] == '\n' || head[2] == ' ' || head[2] == '\r' || head[2] == '\t'))
        return Picture;
    if (isWebPage(head))
        return WebPage;
    if (isText(head))
        return Text;
    return Unknown;
}

std::optional<std::string> fileHead(const std::filesystem::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string head(SniffLength, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return head;
}

ContentKind sniffFile(const std::filesystem::path &file)
{
    const std::optional<std::string> head = fileHead(file);
    if (!head)
        return ContentKind::Unknown;
    return sniffContent(Bytes(reinterpret_cast<const unsigned char *>(head->data()), head->size()));
}

std::optional<std::string> wrongKindRefusal(ContentKind kind, WantedMedia wanted,
                                            const std::filesystem::path &file)
{
    const bool picture = wanted == WantedMedia::Picture;
    const std::string instead = " en lugar de " + quotedPath(file) + ".";
#ifdef _WIN32
    // No reader of iPhone photos on Windows: the hint names none.
    const char *const photos = "(JPEG, PNG...)";
#else
    const char *const photos = "(JPEG, PNG, HEIC...)";
#endif
    const std::string give = picture ? std::string("elige una foto o un dibujo ") + photos
                                     : "elige una grabación del nombre (M4A, MP3, WAV...)";
    switch (kind) {
    case ContentKind::Unknown:
        return std::nullopt;
    case ContentKind::Picture:
    case ContentKind::HeifPicture:
        if (picture)
            return std::nullopt;
        return "Es una imagen: ponla como imagen del nombre y elige aquí su grabación" + instead;
    case ContentKind::Sound:
        if (!picture)
            return std::nullopt;
        return "Es un sonido: ponlo como sonido del nombre y elige aquí una foto o un dibujo" +
               instead;
    case ContentKind::Video:
        if (!picture)
            return std::nullopt;
        return "Es un vídeo: haz una foto de la pantalla con lo que quieras mostrar y elígela" +
               instead;
    case ContentKind::Pdf:
        return picture ? "Es un documento PDF: guarda la foto como imagen y elígela" + instead
                       : "Es un documento PDF: " + give + instead;
    case ContentKind::Document:
        return picture
                   ? "Es un documento (Word, LibreOffice, una presentación...): guarda la "
                     "foto que lleva como imagen y elígela" +
                         instead
                   : "Es un documento (Word, LibreOffice, una presentación...): " + give + instead;
    case ContentKind::Archive:
        return std::string("Es un archivo comprimido (ZIP, RAR, 7z...): descomprímelo y elige ") +
               (picture ? "la foto" : "la grabación") + " que hay dentro" + instead;
    case ContentKind::WebPage:
        return picture ? "Es una página web: guarda la foto que hay en ella (con el botón derecho, "
                         "«Guardar imagen como») y elígela" +
                             instead
                       : "Es una página web: " + give + instead;
    case ContentKind::Text:
        return "Es un archivo de texto: " + give + instead;
    case ContentKind::Program:
        return "Es un programa: " + give + instead;
    }
    return std::nullopt;
}

std::string silentVideoRefusal(const std::filesystem::path &file)
{
    return "Es un vídeo sin sonido: graba el nombre o elige un vídeo en el que se oiga, en lugar "
           "de " +
           quotedPath(file) + ".";
}

} // namespace tornavela::media
