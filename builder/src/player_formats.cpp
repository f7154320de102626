#include "tornavela/player_formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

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

PictureInfo readGif(const unsigned char *head)
{
    // The logical screen descriptor follows the six-byte signature.
    PictureInfo info;
    info.width = littleEndian16(head + 6);
    info.height = littleEndian16(head + 8);
    if (info.width > 0 && info.height > 0)
        info.format = PictureFormat::Gif;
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
    return info;
}

PictureInfo readPicture(ByteSource &source)
{
    std::array<unsigned char, 54> head{};
    const std::size_t count = source.read(0, head);
    if (count >= 10 && (startsWith(head.data(), "GIF87a") || startsWith(head.data(), "GIF89a")))
        return readGif(head.data());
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

SoundInfo readWave(ByteSource &source)
{
    SoundInfo info;
    info.format = SoundFormat::Wav;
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
            break;
        }
        // Chunks are padded to an even length.
        offset += 8 + static_cast<std::uint64_t>(size) + (size & 1);
    }
    return info;
}

SoundInfo readSound(ByteSource &source)
{
    std::array<unsigned char, 14> head{};
    const std::size_t count = source.read(0, head);
    if (count >= 12 && startsWith(head.data(), "RIFF") && startsWith(head.data() + 8, "WAVE"))
        return readWave(source);
    if (count >= 14 && startsWith(head.data(), "MThd") && bigEndian32(head.data() + 4) >= 6) {
        const unsigned midiFormat = static_cast<unsigned>(head[8] << 8 | head[9]);
        const unsigned tracks = static_cast<unsigned>(head[10] << 8 | head[11]);
        if (midiFormat <= 2 && tracks > 0)
            return {.format = SoundFormat::Midi};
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

bool playerShows(const PictureInfo &info)
{
    const bool fits = info.width > 0 && info.width <= PlayerPictureWidth && info.height > 0 &&
                      info.height <= PlayerPictureHeight;
    if (!fits)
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

bool playerPlays(const SoundInfo &info)
{
    if (info.format == SoundFormat::Midi)
        return true;
    // Plain PCM is defined for 8 and 16 bits, mono or stereo; anything wider needs a newer
    // Windows than the player was written for.
    return info.format == SoundFormat::Wav && info.formatTag == 1 && info.hasData &&
           (info.channels == 1 || info.channels == 2) && info.sampleRate > 0 &&
           (info.bitsPerSample == 8 || info.bitsPerSample == 16);
}

} // namespace tornavela
