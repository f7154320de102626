#include "tornavela/player_formats.h"

#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace tornavela {
namespace {

// Where the bytes come from: memory, or a file read piece by piece so that a WAV file's
// chunks can be skipped without reading them.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Copies what lies at offset into out, up to out.size() bytes; returns how many there were.
    virtual std::size_t read(std::uint64_t offset, std::span<unsigned char> out) = 0;
    virtual std::uint64_t size() = 0;

    // The byte at offset, or nothing past the end.
    std::optional<unsigned char> byteAt(std::uint64_t offset)
    {
        unsigned char byte = 0;
        return read(offset, {&byte, 1}) == 1 ? std::optional(byte) : std::nullopt;
    }
};

class SpanSource : public ByteSource
{
public:
    explicit SpanSource(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t read(std::uint64_t offset, std::span<unsigned char> out) override
    {
        if (offset >= bytes_.size())
            return 0;
        const std::size_t count =
            std::min<std::uint64_t>(out.size(), bytes_.size() - static_cast<std::size_t>(offset));
        std::memcpy(out.data(), bytes_.data() + offset, count);
        return count;
    }

    std::uint64_t size() override { return bytes_.size(); }

private:
    std::span<const unsigned char> bytes_;
};

class FileSource : public ByteSource
{
public:
    explicit FileSource(const std::filesystem::path &file) : stream_(file, std::ios::binary) {}

    bool isOpen() const { return stream_.is_open(); }

    std::size_t read(std::uint64_t offset, std::span<unsigned char> out) override
    {
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(offset));
        if (!stream_)
            return 0;
        stream_.read(reinterpret_cast<char *>(out.data()),
                     static_cast<std::streamsize>(out.size()));
        return static_cast<std::size_t>(stream_.gcount());
    }

    std::uint64_t size() override
    {
        stream_.clear();
        stream_.seekg(0, std::ios::end);
        const std::streamoff end = stream_.tellg();
        return end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }

private:
    std::ifstream stream_;
};

std::uint16_t littleEndian16(const unsigned char *bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t littleEndian32(const unsigned char *bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t bigEndian32(const unsigned char *bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

bool startsWith(const unsigned char *bytes, const char *tag)
{
    return std::memcmp(bytes, tag, std::strlen(tag)) == 0;
}

// Size bytes and data up to the empty sub-block that ends them; the offset of the byte after it.
std::optional<std::uint64_t> skipSubBlocks(ByteSource &source, std::uint64_t offset)
{
    for (;;) {
        const auto size = source.byteAt(offset);
        if (!size)
            return std::nullopt;
        offset += 1 + *size;
        if (*size == 0)
            return offset;
    }
}

// The size of a colour table that the flags announce, or none.
std::uint64_t colourTableSize(unsigned char flags)
{
    return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0;
}

// Every frame and extension up to the trailer, each whole: a GIF cut anywhere fails here.
bool gifIsWhole(ByteSource &source, unsigned char screenFlags)
{
    std::uint64_t offset = 13 + colourTableSize(screenFlags);
    int frames = 0;
    for (;;) {
        const auto introducer = source.byteAt(offset);
        if (!introducer)
            return false;
        if (*introducer == 0x3B) // the trailer
            return frames > 0;
        std::optional<std::uint64_t> next;
        if (*introducer == 0x21) { // an extension: its label, then sub-blocks
            next = skipSubBlocks(source, offset + 2);
        } else if (*introducer == 0x2C) { // a frame: its descriptor, colours, LZW code size
            std::array<unsigned char, 10> descriptor{};
            if (source.read(offset, descriptor) < descriptor.size())
                return false;
            const std::uint64_t codeSizeAt = offset + 10 + colourTableSize(descriptor[9]);
            const auto codeSize = source.byteAt(codeSizeAt);
            if (!codeSize || *codeSize < 2 || *codeSize > 8)
                return false;
            next = skipSubBlocks(source, codeSizeAt + 1);
            ++frames;
        }
        if (!next)
            return false;
        offset = *next;
    }
}

PictureInfo readGif(ByteSource &source, const unsigned char *head)
{
    // The logical screen descriptor follows the six-byte signature.
    PictureInfo info;
    info.width = littleEndian16(head + 6);
    info.height = littleEndian16(head + 8);
    if (info.width > 0 && info.height > 0) {
        info.format = PictureFormat::Gif;
        info.whole = gifIsWhole(source, head[10]);
    }
    return info;
}

PictureInfo readBmp(const unsigned char *head)
{
    constexpr std::uint32_t FileHeaderSize = 14;
    const std::uint32_t pixelOffset = littleEndian32(head + 10);
    const std::uint32_t headerSize = littleEndian32(head + 14);
    // BITMAPINFOHEADER and its later extensions (V2, V3, V4, V5); the 12-byte OS/2 header is
    // left to the converter.
    constexpr std::array KnownHeaderSizes{40u, 52u, 56u, 108u, 124u};
    if (std::find(KnownHeaderSizes.begin(), KnownHeaderSizes.end(), headerSize) ==
            KnownHeaderSizes.end() ||
        pixelOffset < FileHeaderSize + headerSize)
        return {};

    const auto width = static_cast<std::int32_t>(littleEndian32(head + 18));
    const auto height = static_cast<std::int32_t>(littleEndian32(head + 22));
    const std::uint16_t planes = littleEndian16(head + 26);
    if (width <= 0 || height == 0 || planes != 1)
        return {};

    PictureInfo info;
    info.format = PictureFormat::Bmp;
    info.width = width;
    // In 64 bits, so that the most negative height has a magnitude.
    info.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    info.topDown = height < 0;
    info.bitCount = littleEndian16(head + 28);
    info.compression = littleEndian32(head + 30);
    info.whole = true;
    return info;
}

PictureInfo readPicture(ByteSource &source)
{
    std::array<unsigned char, 54> head{};
    const std::size_t count = source.read(0, head);
    if (count >= 10 && (startsWith(head.data(), "GIF87a") || startsWith(head.data(), "GIF89a")))
        return readGif(source, head.data());
    if (count >= head.size() && startsWith(head.data(), "BM"))
        return readBmp(head.data());
    return {};
}

// The GUID tail that every standard WAVE_FORMAT_EXTENSIBLE subformat shares; its first two
// bytes are the plain format tag it stands for.
constexpr std::array<unsigned char, 14> StandardSubformatTail{
    0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

void readWaveFormat(const unsigned char *body, std::uint32_t size, SoundInfo &info)
{
    constexpr std::uint16_t Extensible = 0xFFFE;
    info.formatTag = littleEndian16(body);
    info.channels = littleEndian16(body + 2);
    info.sampleRate = littleEndian32(body + 4);
    info.bitsPerSample = littleEndian16(body + 14);
    if (info.formatTag != Extensible)
        return;
    // cbSize (at 16) must cover the valid bits, channel mask and subformat GUID (22 bytes).
    const unsigned char *subformat = body + 24;
    if (size >= 40 && littleEndian16(body + 16) >= 22 &&
        std::equal(StandardSubformatTail.begin(), StandardSubformatTail.end(), subformat + 2))
        info.formatTag = littleEndian16(subformat);
    else
        info.formatTag = 0;
}

SoundInfo readWave(ByteSource &source, std::uint32_t riffSize)
{
    SoundInfo info;
    info.format = SoundFormat::Wav;
    const std::uint64_t fileSize = source.size();
    // What the RIFF header says is there, which a file cut short no longer holds.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(riffSize);
    // A hostile file could hold millions of empty chunks; real ones have a handful.
    constexpr int MaxChunks = 4096;
    std::uint64_t offset = 12;
    bool formatSeen = false;
    for (int chunk = 0; chunk < MaxChunks; ++chunk) {
        std::array<unsigned char, 8> header{};
        if (source.read(offset, header) < header.size())
            break;
        const std::uint32_t size = littleEndian32(header.data() + 4);
        if (startsWith(header.data(), "fmt ")) {
            std::array<unsigned char, 40> body{};
            const std::uint32_t wanted = std::min<std::uint32_t>(size, body.size());
            if (size < 16 || source.read(offset + 8, body) < wanted)
                break;
            readWaveFormat(body.data(), size, info);
            formatSeen = true;
        } else if (startsWith(header.data(), "data")) {
            info.hasData = formatSeen;
            info.dataSize = size;
            const std::uint64_t dataEnd = offset + 8 + size;
            const auto frameSize = static_cast<std::uint64_t>(
                std::max(1, info.channels * ((info.bitsPerSample + 7) / 8)));
            info.samplesInFile = dataEnd <= fileSize && size >= frameSize;
            info.whole = info.samplesInFile && riffEnd <= fileSize && dataEnd <= riffEnd;
            break;
        }
        // Chunks are padded to an even length.
        offset += 8 + static_cast<std::uint64_t>(size) + (size & 1);
    }
    return info;
}

// The header chunk, then as many track chunks as it announces; chunks of other kinds may come
// between them and are skipped.
bool midiIsWhole(ByteSource &source, std::uint32_t headerLength, unsigned tracks)
{
    const std::uint64_t fileSize = source.size();
    std::uint64_t offset = 8 + static_cast<std::uint64_t>(headerLength);
    unsigned found = 0;
    while (found < tracks) {
        std::array<unsigned char, 8> header{};
        if (source.read(offset, header) < header.size())
            return false;
        // A chunk type is four letters; anything else is not a chunk.
        for (std::size_t k = 0; k < 4; ++k)
            if (header[k] < 0x20 || header[k] > 0x7E)
                return false;
        offset += 8 + static_cast<std::uint64_t>(bigEndian32(header.data() + 4));
        if (offset > fileSize)
            return false;
        if (startsWith(header.data(), "MTrk"))
            ++found;
    }
    return true;
}

SoundInfo readSound(ByteSource &source)
{
    std::array<unsigned char, 14> head{};
    const std::size_t count = source.read(0, head);
    if (count >= 12 && startsWith(head.data(), "RIFF") && startsWith(head.data() + 8, "WAVE"))
        return readWave(source, littleEndian32(head.data() + 4));
    if (count >= 14 && startsWith(head.data(), "MThd") && bigEndian32(head.data() + 4) >= 6) {
        const unsigned midiFormat = static_cast<unsigned>(head[8] << 8 | head[9]);
        const unsigned tracks = static_cast<unsigned>(head[10] << 8 | head[11]);
        if (midiFormat <= 2 && tracks > 0)
            return {.format = SoundFormat::Midi,
                    .whole = midiIsWhole(source, bigEndian32(head.data() + 4), tracks)};
    }
    return {};
}

} // namespace

PictureInfo readPictureInfo(std::span<const unsigned char> bytes)
{
    SpanSource source(bytes);
    return readPicture(source);
}

SoundInfo readSoundInfo(std::span<const unsigned char> bytes)
{
    SpanSource source(bytes);
    return readSound(source);
}

PictureInfo readPictureInfo(const std::filesystem::path &file)
{
    FileSource source(file);
    return source.isOpen() ? readPicture(source) : PictureInfo{};
}

SoundInfo readSoundInfo(const std::filesystem::path &file)
{
    FileSource source(file);
    return source.isOpen() ? readSound(source) : SoundInfo{};
}

std::string pictureDamage(const PictureInfo &info)
{
    if (info.format == PictureFormat::Gif && !info.whole)
        return "el GIF se corta o le faltan bloques";
    return {};
}

std::string soundDamage(const SoundInfo &info)
{
    if (info.whole)
        return {};
    switch (info.format) {
    case SoundFormat::Wav:
        return "el WAV no tiene sonido, se corta antes de terminar o sus tamaños no cuadran con "
               "el archivo";
    case SoundFormat::Midi:
        return "el MIDI se corta o le faltan pistas";
    case SoundFormat::Unknown:
        break;
    }
    return {};
}

std::optional<std::string> damagedPicture(const std::filesystem::path &file,
                                          const PictureInfo &info)
{
    const std::string damage = pictureDamage(info);
    if (damage.empty())
        return std::nullopt;
    return "No se puede usar la imagen " + quotedPath(file) + ": está dañada (" + damage + ").";
}

std::optional<std::string> damagedSound(const std::filesystem::path &file, const SoundInfo &info)
{
    const bool damaged = (info.format == SoundFormat::Wav && !info.samplesInFile) ||
                         (info.format == SoundFormat::Midi && !info.whole);
    if (!damaged)
        return std::nullopt;
    return "No se puede usar el sonido " + quotedPath(file) + ": está dañado (" +
           soundDamage(info) + ").";
}

bool playerShows(const PictureInfo &info)
{
    const bool fits = info.width > 0 && info.width <= PlayerPictureWidth && info.height > 0 &&
                      info.height <= PlayerPictureHeight;
    if (!fits || !info.whole)
        return false;
    if (info.format == PictureFormat::Gif)
        return true;
    if (info.format != PictureFormat::Bmp)
        return false;
    // Only the combinations Windows has always drawn: run-length rows cannot run top-down, and
    // BMPs that wrap a JPEG or PNG (compression 4 and 5) are for printers.
    switch (info.compression) {
    case 0: // BI_RGB
        return info.bitCount == 1 || info.bitCount == 4 || info.bitCount == 8 ||
               info.bitCount == 16 || info.bitCount == 24 || info.bitCount == 32;
    case 1: // BI_RLE8
        return info.bitCount == 8 && !info.topDown;
    case 2: // BI_RLE4
        return info.bitCount == 4 && !info.topDown;
    case 3: // BI_BITFIELDS
        return info.bitCount == 16 || info.bitCount == 32;
    default:
        return false;
    }
}

MediaFileKind mediaFileKind(std::string_view fileName)
{
    // What the media intake reads on every platform, beside what the player takes. Listed here
    // rather than asked of the intake: the builder and the Windows command go without it.
    struct Extension
    {
        std::string_view text;
        MediaFileKind kind;
    };
    static constexpr Extension Extensions[] = {
        {"gif", MediaFileKind::Picture},  {"bmp", MediaFileKind::Picture},
        {"dib", MediaFileKind::Picture},  {"jpg", MediaFileKind::Picture},
        {"jpeg", MediaFileKind::Picture}, {"jpe", MediaFileKind::Picture},
        {"jfif", MediaFileKind::Picture}, {"png", MediaFileKind::Picture},
        {"webp", MediaFileKind::Picture}, {"tif", MediaFileKind::Picture},
        {"tiff", MediaFileKind::Picture}, {"heic", MediaFileKind::Picture},
        {"heif", MediaFileKind::Picture}, {"avif", MediaFileKind::Picture},
        {"wav", MediaFileKind::Sound},    {"mid", MediaFileKind::Sound},
        {"midi", MediaFileKind::Sound},   {"mp3", MediaFileKind::Sound},
        {"ogg", MediaFileKind::Sound},    {"oga", MediaFileKind::Sound},
        {"opus", MediaFileKind::Sound},   {"flac", MediaFileKind::Sound},
        {"m4a", MediaFileKind::Sound},    {"aac", MediaFileKind::Sound},
        {"amr", MediaFileKind::Sound},    {"3gp", MediaFileKind::Sound},
        {"3ga", MediaFileKind::Sound},    {"wma", MediaFileKind::Sound},
        {"mp4", MediaFileKind::Video},    {"mov", MediaFileKind::Video},
        {"webm", MediaFileKind::Video},
    };
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return MediaFileKind::None;
    std::string extension(fileName.substr(dot + 1));
    for (char &c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const Extension &known : Extensions)
        if (known.text == extension)
            return known.kind;
    return MediaFileKind::None;
}

bool playerPlays(const SoundInfo &info)
{
    if (!info.whole)
        return false;
    if (info.format == SoundFormat::Midi)
        return true;
    // Plain PCM is defined for 8 and 16 bits, mono or stereo; anything wider needs a newer
    // Windows than the player was written for.
    return info.format == SoundFormat::Wav && info.formatTag == 1 && info.hasData &&
           (info.channels == 1 || info.channels == 2) && info.sampleRate > 0 &&
           (info.bitsPerSample == 8 || info.bitsPerSample == 16);
}

} // namespace tornavela
