/*
 * Builds small GIF, BMP, WAV and MIDI files byte by byte and checks what readPictureInfo and
 * readSoundInfo report about them, and whether playerShows or playerPlays then accepts them.
 * Writer lays out fields in either byte order. The gif, bmp, wave and midi helpers use it to
 * compose whole files from a few parameters. Table-driven suites pair each file with its expected
 * format, size or format tag and verdict. Further tests run every truncated prefix and randomly
 * altered copies through both readers, and a fixture writes files to a temporary folder to
 * exercise the path overloads.
 */
#include "tornavela/player_formats.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tornavela {
namespace {

using namespace std::string_literals;
using Bytes = std::vector<unsigned char>;

// Little helpers to lay out headers field by field, as the format documents list them.
struct Writer
{
    // Output grows only at its end; every helper below appends in call order and returns the
    // Writer, so calls chain.
    Bytes bytes;

    Writer &text(const std::string &value)
    {
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    // Writes the low 16 bits least significant first; anything above bit 15 is dropped, so
    // le16(0x12345) yields 0x45, 0x23.
    Writer &le16(std::uint32_t value)
    {
        bytes.push_back(static_cast<unsigned char>(value));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
        return *this;
    }
    // Two le16 calls, low half first: 0x12345678 becomes 78 56 34 12.
    Writer &le32(std::uint32_t value) { return le16(value & 0xFFFF).le16(value >> 16); }
    // Most significant byte first, as the MIDI header fields are written; again only the low 16
    // bits survive.
    Writer &be16(std::uint32_t value)
    {
        bytes.push_back(static_cast<unsigned char>(value >> 8));
        bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // High half first: 0x12345678 becomes 12 34 56 78.
    Writer &be32(std::uint32_t value) { return be16(value >> 16).be16(value & 0xFFFF); }
    Writer &raw(const Bytes &value)
    {
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    // Appends count zero bytes, used for reserved fields, padding, and pixels or samples whose
    // values no case looks at.
    Writer &zeros(std::size_t count)
    {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
};

// A frame of one pixel, from its descriptor (a two-colour table of its own) to the end of its
// LZW data.
const Bytes PixelFrame = Writer{}
                             .text(",")
                             .le16(0)
                             .le16(0)
                             .le16(1)
                             .le16(1)
                             .raw({0x80, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x02, 0x02, 0x44, 0x01, 0})
                             .bytes;

// The header is the 6-byte signature, two 16-bit sizes and 3 zero bytes, 13 in all. With the
// default PixelFrame (21 bytes) and the trailer the file is 35 bytes, so cutting it to 34 loses
// only the trailer, and cutting it to 24 stops 11 bytes into the frame.
Bytes gif(const std::string &signature, std::uint32_t width, std::uint32_t height,
          const Bytes &blocks = PixelFrame)
{
    // Screen descriptor flags, background colour and aspect ratio, the blocks, the trailer.
    return Writer{}.text(signature).le16(width).le16(height).zeros(3).raw(blocks).text(";").bytes;
}

// Takes the vector by value, so the caller's copy is untouched; resize would pad with zeros if
// length exceeded the size, but the cases only shorten.
Bytes cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

// The info-header fields the cases vary; the defaults describe an uncompressed 24-bit 100 by 50
// picture with a 40-byte header.
struct BmpHeader
{
    std::int32_t width = 100;
    // Signed as in the file; a negative value is a top-down picture, and the cases expect its
    // magnitude back as the height.
    std::int32_t height = 50;
    std::uint32_t headerSize = 40;
    std::uint32_t bitCount = 24;
    std::uint32_t compression = 0;
    // A nonzero value lets a case point the pixels into the middle of the headers.
    std::uint32_t pixelOffset = 0; // 0: just after the headers
};

// Writes the 14-byte file header, then the info header, then 16 zero bytes standing for pixels.
Bytes bmp(const BmpHeader &header)
{
    // With the defaults the offset is 14 + 40 = 54 and the file-size field is 54 + 16 = 70.
    const std::uint32_t offset =
        header.pixelOffset != 0 ? header.pixelOffset : 14 + header.headerSize;
    Writer out;
    // File header: signature, total size, four reserved bytes, then the offset of the pixels.
    out.text("BM").le32(offset + 16).le32(0).le32(offset);
    // These six fields fill 20 bytes; the cast keeps a negative width or height as its
    // two's-complement pattern, so -50 is written as 0xFFFFFFCE.
    out.le32(header.headerSize)
        .le32(static_cast<std::uint32_t>(header.width))
        .le32(static_cast<std::uint32_t>(header.height))
        .le16(1)
        .le16(header.bitCount)
        .le32(header.compression);
    // Pads the info header to its declared size, e.g. 104 zero bytes for a 124-byte header. A
    // declared size of 12 or 20 adds nothing, so the 12-byte case still carries 20 bytes of
    // fields.
    if (header.headerSize > 20)
        out.zeros(header.headerSize - 20);
    return out.zeros(16).bytes;
}

// One row of the picture table: the input bytes, the format readPictureInfo should report, the
// size it should read and whether playerShows should accept it.
struct PictureCase
{
    const char *name;
    Bytes bytes;
    PictureFormat format;
    std::int64_t width;
    std::int64_t height;
    bool shows;
};

class PictureInfoTest : public testing::TestWithParam<PictureCase>
{
};

// The size is compared only for recognised formats, so rows expected as Unknown can list 0 by 0
// whatever their headers say.
TEST_P(PictureInfoTest, ReadsTheHeaderAndJudgesIt)
{
    const PictureCase &test = GetParam();
    const PictureInfo info = readPictureInfo(test.bytes);
    EXPECT_EQ(info.format, test.format);
    if (test.format != PictureFormat::Unknown) {
        EXPECT_EQ(info.width, test.width);
        EXPECT_EQ(info.height, test.height);
    }
    EXPECT_EQ(playerShows(info), test.shows);
}

// A bottom-up header turned top-down; bmpTopDown expects the same 100 by 50 as bmp24.
const BmpHeader TopDown{.height = -50};

// The rows place the display limit at 148 by 84, one more in either direction being refused. A GIF
// can be recognised yet refused when it lacks a frame or trailer, has stray bytes or has a bad
// code size. A zero size, an unknown GIF version, a negative BMP width, a 12-byte header or pixels
// inside the headers make the format Unknown. The lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureInfoTest,
    testing::Values(
        PictureCase{"gif89a", gif("GIF89a", 100, 60), PictureFormat::Gif, 100, 60, true},
        PictureCase{"gif87aAtLimit", gif("GIF87a", 148, 84), PictureFormat::Gif, 148, 84, true},
        PictureCase{"gifOneTooWide", gif("GIF89a", 149, 84), PictureFormat::Gif, 149, 84, false},
        PictureCase{"gifOneTooHigh", gif("GIF89a", 148, 85), PictureFormat::Gif, 148, 85, false},
        PictureCase{"gifLarge", gif("GIF89a", 65535, 65535), PictureFormat::Gif, 65535, 65535,
                    false},
        PictureCase{"gifZeroWidth", gif("GIF89a", 0, 10), PictureFormat::Unknown, 0, 0, false},
        PictureCase{"gifUnknownVersion", gif("GIF88a", 10, 10), PictureFormat::Unknown, 0, 0,
                    false},
        PictureCase{"gifWithoutFrames", gif("GIF89a", 10, 10, {}), PictureFormat::Gif, 10, 10,
                    false},
        PictureCase{"gifWithoutTrailer", cut(gif("GIF89a", 10, 10), 34), PictureFormat::Gif, 10, 10,
                    false},
        PictureCase{"gifCutInItsFrame", cut(gif("GIF89a", 10, 10), 24), PictureFormat::Gif, 10, 10,
                    false},
        PictureCase{"gifWithGarbageAfterItsHeader",
                    gif("GIF89a", 10, 10, Writer{}.text("garbage").bytes), PictureFormat::Gif, 10,
                    10, false},
        PictureCase{"gifWithAnExtension",
                    gif("GIF89a", 10, 10,
                        Writer{}.raw({0x21, 0xFE, 3, 'a', 'b', 'c', 0}).raw(PixelFrame).bytes),
                    PictureFormat::Gif, 10, 10, true},
        PictureCase{"gifWithAnImpossibleCodeSize",
                    gif("GIF89a", 10, 10,
                        Writer{}
                            .raw(Bytes(PixelFrame.begin(), PixelFrame.begin() + 16))
                            .raw({12, 1, 0, 0})
                            .bytes),
                    PictureFormat::Gif, 10, 10, false},
        PictureCase{"bmp24", bmp({}), PictureFormat::Bmp, 100, 50, true},
        PictureCase{"bmpTopDown", bmp(TopDown), PictureFormat::Bmp, 100, 50, true},
        PictureCase{"bmpAtLimit", bmp({.width = 148, .height = 84}), PictureFormat::Bmp, 148, 84,
                    true},
        PictureCase{"bmpTooLarge", bmp({.width = 200, .height = 100}), PictureFormat::Bmp, 200, 100,
                    false},
        PictureCase{"bmpRle8", bmp({.bitCount = 8, .compression = 1}), PictureFormat::Bmp, 100, 50,
                    true},
        PictureCase{"bmpRle4TopDown", bmp({.height = -50, .bitCount = 4, .compression = 2}),
                    PictureFormat::Bmp, 100, 50, false},
        PictureCase{"bmpRleWithWrongDepth", bmp({.bitCount = 24, .compression = 1}),
                    PictureFormat::Bmp, 100, 50, false},
        PictureCase{"bmpWrappingJpeg", bmp({.compression = 4}), PictureFormat::Bmp, 100, 50, false},
        PictureCase{"bmpV5Bitfields", bmp({.headerSize = 124, .bitCount = 32, .compression = 3}),
                    PictureFormat::Bmp, 100, 50, true},
        PictureCase{"bmpOddBitCount", bmp({.bitCount = 7}), PictureFormat::Bmp, 100, 50, false},
        PictureCase{"bmpMostNegativeHeight", bmp({.height = INT32_MIN}), PictureFormat::Bmp, 100,
                    2147483648LL, false},
        PictureCase{"bmpNegativeWidth", bmp({.width = -5}), PictureFormat::Unknown, 0, 0, false},
        PictureCase{"bmpZeroHeight", bmp({.height = 0}), PictureFormat::Unknown, 0, 0, false},
        PictureCase{"bmpOs2Header", bmp({.headerSize = 12}), PictureFormat::Unknown, 0, 0, false},
        PictureCase{"bmpPixelsInsideHeader", bmp({.pixelOffset = 20}), PictureFormat::Unknown, 0, 0,
                    false},
        PictureCase{"png",
                    Writer{}.raw({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}).zeros(60).bytes,
                    PictureFormat::Unknown, 0, 0, false},
        PictureCase{"empty", Bytes{}, PictureFormat::Unknown, 0, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Shape of a generated WAV file; the defaults give 16-bit mono PCM at 22050 Hz with a 4-byte data
// chunk right after the format chunk.
struct WaveLayout
{
    std::uint32_t formatTag = 1;
    std::uint32_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint32_t bitsPerSample = 16;
    Bytes extension = {};    // bytes after the 16 plain fmt bytes
    Bytes chunksBefore = {}; // whole chunks between "WAVE" and "fmt "
    // Puts the data chunk before the format chunk whatever withData says.
    bool dataFirst = false;
    bool withData = true;
    std::uint32_t dataSize = 4;  // as the data chunk's header says
    std::size_t dataBytes = 4;   // as the file holds
    // Unsigned addition wraps, so 0xFFFFFFFC makes the RIFF size 4 less than the body.
    std::uint32_t riffExtra = 0; // added to the RIFF size the file has
};

// Builds the 8-byte chunk header, the 16 plain fields and any extension. For the defaults
// blockAlign is 1 * 16 / 8 = 2 and the byte rate 22050 * 2 = 44100.
Bytes fmtChunk(const WaveLayout &layout)
{
    // Integer division: 4-bit mono gives 1 * 4 / 8 = 0.
    const std::uint32_t blockAlign = layout.channels * layout.bitsPerSample / 8;
    return Writer{}
        .text("fmt ")
        .le32(static_cast<std::uint32_t>(16 + layout.extension.size()))
        .le16(layout.formatTag)
        .le16(layout.channels)
        .le32(layout.sampleRate)
        .le32(layout.sampleRate * blockAlign)
        .le16(blockAlign)
        .le16(layout.bitsPerSample)
        .raw(layout.extension)
        .bytes;
}

// The order is "RIFF", size, "WAVE", chunksBefore, then data and fmt in the order dataFirst picks;
// with the defaults the body is 4 + 24 + 12 = 40 bytes and the file 48.
Bytes wave(const WaveLayout &layout)
{
    // The declared dataSize and the dataBytes actually written are independent, so a header can
    // promise more samples than follow.
    const Bytes data = Writer{}.text("data").le32(layout.dataSize).zeros(layout.dataBytes).bytes;
    Writer body;
    body.text("WAVE").raw(layout.chunksBefore);
    if (layout.dataFirst)
        body.raw(data);
    body.raw(fmtChunk(layout));
    if (layout.withData && !layout.dataFirst)
        body.raw(data);
    return Writer{}
        .text("RIFF")
        .le32(static_cast<std::uint32_t>(body.bytes.size()) + layout.riffExtra)
        .raw(body.bytes)
        .bytes;
}

// cbSize, valid bits, channel mask, then the subformat GUID.
Bytes extensible(std::uint32_t subformatTag, const Bytes &guidTail)
{
    // cbSize 22 counts the bytes after it: 2 valid-bits, 4 mask, then a 16-byte GUID made of the
    // 2-byte tag and the 14-byte tail. The extension is 24 bytes, making the fmt chunk 40.
    return Writer{}.le16(22).le16(16).le32(4).le16(subformatTag).raw(guidTail).bytes;
}

const Bytes StandardTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// Differs from StandardTail only in its last byte; extensibleForeignGuid expects such a GUID to
// give formatTag 0 and no playback.
const Bytes OtherTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x72};
// An odd-sized chunk is followed by a pad byte that is not counted in its size.
const Bytes OddListChunk = Writer{}.text("LIST").le32(3).text("abc").zeros(1).bytes;
// Claims 0xFFFFFFFF bytes but holds only 8, far more than the file has; the case expects formatTag
// 0 and no playback.
const Bytes EndlessChunk = Writer{}.text("JUNK").le32(0xFFFFFFFF).zeros(8).bytes;

// A track that ends at once.
const Bytes EmptyTrack = Writer{}.text("MTrk").be32(4).raw({0, 0xFF, 0x2F, 0}).bytes;

// Always writes 6 bytes of header fields whatever headerLength says, and zero-pads when it says
// more. Then chunks is repeated chunkCopies times, or once per declared track when chunkCopies is
// 0. midi(6, 0, 1) is 14 + 12 = 26 bytes.
Bytes midi(std::uint32_t headerLength, std::uint32_t format, std::uint32_t tracks,
           const Bytes &chunks = EmptyTrack, std::uint32_t chunkCopies = 0)
{
    Writer out;
    out.text("MThd").be32(headerLength).be16(format).be16(tracks).be16(96);
    if (headerLength > 6)
        out.zeros(headerLength - 6);
    // A declared 0 tracks with chunkCopies 0 writes no chunk at all.
    for (std::uint32_t k = 0; k < (chunkCopies != 0 ? chunkCopies : tracks); ++k)
        out.raw(chunks);
    return out.bytes;
}

// One row of the sound table; formatTag is checked only for WAV rows.
struct SoundCase
{
    const char *name;
    Bytes bytes;
    SoundFormat format;
    std::uint16_t formatTag;
    bool plays;
};

class SoundInfoTest : public testing::TestWithParam<SoundCase>
{
};

TEST_P(SoundInfoTest, ReadsTheHeaderAndJudgesIt)
{
    const SoundCase &test = GetParam();
    const SoundInfo info = readSoundInfo(test.bytes);
    EXPECT_EQ(info.format, test.format);
    if (test.format == SoundFormat::Wav) {
        EXPECT_EQ(info.formatTag, test.formatTag);
    }
    EXPECT_EQ(playerPlays(info), test.plays);
}

// WAV rows accept 8- or 16-bit PCM in one or two channels, plain or extensible. They refuse 24
// bits, six channels, a zero rate, float, ADPCM, data before format, missing or short data and a
// RIFF size that disagrees with the file. formatTag 0 is expected where data comes first, a chunk
// claims more than the file holds, or the subformat is absent or foreign. MIDI rows accept formats
// 0 and 1 with all declared tracks present, skipping an unknown chunk.
INSTANTIATE_TEST_SUITE_P(
    Headers, SoundInfoTest,
    testing::Values(
        SoundCase{"pcm16Mono", wave({}), SoundFormat::Wav, 1, true},
        SoundCase{"pcm8Stereo", wave({.channels = 2, .bitsPerSample = 8}), SoundFormat::Wav, 1,
                  true},
        SoundCase{"pcmAfterOddChunk", wave({.chunksBefore = OddListChunk}), SoundFormat::Wav, 1,
                  true},
        SoundCase{"pcm24", wave({.bitsPerSample = 24}), SoundFormat::Wav, 1, false},
        SoundCase{"pcmSixChannels", wave({.channels = 6}), SoundFormat::Wav, 1, false},
        SoundCase{"pcmZeroRate", wave({.sampleRate = 0}), SoundFormat::Wav, 1, false},
        SoundCase{"float", wave({.formatTag = 3, .bitsPerSample = 32}), SoundFormat::Wav, 3, false},
        SoundCase{"imaAdpcm", wave({.formatTag = 0x11, .bitsPerSample = 4}), SoundFormat::Wav, 0x11,
                  false},
        SoundCase{"extensiblePcm",
                  wave({.formatTag = 0xFFFE, .extension = extensible(1, StandardTail)}),
                  SoundFormat::Wav, 1, true},
        SoundCase{"extensibleFloat",
                  wave({.formatTag = 0xFFFE,
                        .bitsPerSample = 32,
                        .extension = extensible(3, StandardTail)}),
                  SoundFormat::Wav, 3, false},
        SoundCase{"extensibleForeignGuid",
                  wave({.formatTag = 0xFFFE, .extension = extensible(1, OtherTail)}),
                  SoundFormat::Wav, 0, false},
        SoundCase{"extensibleWithoutSubformat",
                  wave({.formatTag = 0xFFFE, .extension = Writer{}.le16(0).bytes}),
                  SoundFormat::Wav, 0, false},
        SoundCase{"dataBeforeFormat", wave({.dataFirst = true}), SoundFormat::Wav, 0, false},
        SoundCase{"noData", wave({.withData = false}), SoundFormat::Wav, 1, false},
        SoundCase{"headerWithoutSamples", wave({.dataSize = 0, .dataBytes = 0}), SoundFormat::Wav,
                  1, false},
        SoundCase{"dataCutShort", wave({.dataSize = 4000}), SoundFormat::Wav, 1, false},
        SoundCase{"riffLongerThanTheFile", wave({.riffExtra = 100}), SoundFormat::Wav, 1, false},
        SoundCase{"riffShorterThanItsData", wave({.riffExtra = 0xFFFFFFFC}), SoundFormat::Wav, 1,
                  false},
        SoundCase{"endlessChunkFirst", wave({.chunksBefore = EndlessChunk}), SoundFormat::Wav, 0,
                  false},
        SoundCase{"riffOfAnotherKind", Writer{}.text("RIFF").le32(4).text("AVI ").bytes,
                  SoundFormat::Unknown, 0, false},
        SoundCase{"bigEndianRifx", Writer{}.text("RIFX").le32(4).text("WAVE").bytes,
                  SoundFormat::Unknown, 0, false},
        SoundCase{"midiFormat0", midi(6, 0, 1), SoundFormat::Midi, 0, true},
        SoundCase{"midiFormat1", midi(6, 1, 3), SoundFormat::Midi, 0, true},
        SoundCase{"midiFormat3", midi(6, 3, 1), SoundFormat::Unknown, 0, false},
        SoundCase{"midiNoTracks", midi(6, 0, 0), SoundFormat::Unknown, 0, false},
        SoundCase{"midiShortHeader", midi(5, 0, 1), SoundFormat::Unknown, 0, false},
        SoundCase{"midiLongerHeader", midi(8, 0, 1), SoundFormat::Midi, 0, true},
        SoundCase{"midiHeaderAlone", midi(6, 0, 1, {}, 1), SoundFormat::Midi, 0, false},
        SoundCase{"midiHeaderThenGarbage",
                  midi(6, 0, 1, Writer{}.text("\x01garbage garbage").bytes), SoundFormat::Midi, 0,
                  false},
        SoundCase{"midiTrackCutShort", cut(midi(6, 0, 1), 14 + 8 + 2), SoundFormat::Midi, 0, false},
        SoundCase{"midiOneTrackOfTwo", midi(6, 1, 2, EmptyTrack, 1), SoundFormat::Midi, 0, false},
        SoundCase{"midiWithAChunkOfItsOwn",
                  midi(6, 0, 1, Writer{}.text("XFIH").be32(2).zeros(2).raw(EmptyTrack).bytes),
                  SoundFormat::Midi, 0, true},
        SoundCase{"empty", Bytes{}, SoundFormat::Unknown, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Beyond the verdict, the PCM fields and hasData are exposed as read.
TEST(PlayerFormats, ReadsThePcmFieldsOfTheFormatChunk)
{
    const SoundInfo info =
        readSoundInfo(wave({.channels = 2, .sampleRate = 44100, .bitsPerSample = 8}));
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 44100u);
    EXPECT_EQ(info.bitsPerSample, 8);
    EXPECT_TRUE(info.hasData);
}

// Every prefix is handed over in a buffer of exactly its size, so that the sanitizer build
// catches a read past its end; a prefix must never be judged better than the whole file.
TEST(PlayerFormats, TruncatedHeadsAreNeverAccepted)
{
    // Each file is accepted whole; the WAV adds an odd-sized chunk and an extensible header, so
    // cuts also fall on the pad byte and inside the GUID.
    const Bytes files[] = {gif("GIF89a", 20, 20), bmp({}),
                           wave({.formatTag = 0xFFFE,
                                 .extension = extensible(1, StandardTail),
                                 .chunksBefore = OddListChunk}),
                           midi(6, 0, 1)};
    for (const Bytes &file : files) {
        // A BMP's headers end at byte 54; a GIF, a WAV or a MIDI file must be whole.
        const std::size_t needed = file[0] == 'B' ? 54 : file.size();
        // Lengths run up to one byte short of the file, so every GIF, WAV or MIDI prefix must be
        // refused, while BMP prefixes of 54 to 69 bytes must be accepted.
        for (std::size_t length = 0; length < file.size(); ++length) {
            // A fresh vector per length, so the buffer ends exactly where the prefix does.
            const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
            // Both readers see every prefix, so a prefix of one kind must not pass as the other
            // kind either.
            const bool accepted =
                playerShows(readPictureInfo(prefix)) || playerPlays(readSoundInfo(prefix));
            EXPECT_EQ(accepted, length >= needed) << "prefix of " << length << " bytes";
        }
    }
}

// Whole files of each kind with random bytes changed after their signatures, each round handed
// over in a buffer of exactly its size; now and then a change leaves the file acceptable.
TEST(PlayerFormats, RandomBytesAfterKnownSignaturesAreJudgedSafely)
{
    // A fixed seed makes every run alter the same bytes.
    std::mt19937 random(20240517);
    const Bytes files[] = {gif("GIF89a", 100, 60), bmp({}), wave({}), midi(6, 1, 2)};
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        // Round k alters file k % 4, cycling through the four kinds.
        Bytes bytes = files[round % 4];
        // Zero to three changes, each at index 4 or later, so the leading signature bytes stay
        // intact.
        for (int change = random() % 4; change > 0; --change)
            bytes[4 + random() % (bytes.size() - 4)] =
                random() % 2 ? 0 : static_cast<unsigned char>(random()); // small fields
        // Then drops up to two trailing bytes.
        bytes.resize(bytes.size() - random() % 3);
        const PictureInfo picture = readPictureInfo(bytes);
        const SoundInfo sound = readSoundInfo(bytes);
        // Whatever was changed, an accepted picture must still fit within the player's limits.
        if (playerShows(picture)) {
            ++accepted;
            EXPECT_LE(picture.width, PlayerPictureWidth);
            EXPECT_LE(picture.height, PlayerPictureHeight);
        }
        // An accepted WAV must have data and be plain PCM; an accepted MIDI file is not checked
        // further.
        if (playerPlays(sound) && sound.format == SoundFormat::Wav) {
            ++accepted;
            EXPECT_TRUE(sound.hasData);
            EXPECT_EQ(sound.formatTag, 1);
        }
    }
    // Fails if the readers refused every round, which would let the checks above pass without
    // running.
    EXPECT_GT(accepted, 0);
}

class PlayerFormatsFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // A random number in the folder name keeps runs apart; TearDown removes the folder with
        // everything in it.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tornavela-formats-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const char *name, const Bytes &bytes)
    {
        const std::filesystem::path file = folder_ / name;
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // Set in SetUp; every file a test writes lives here.
    std::filesystem::path folder_;
};

// A recorder may put a long chunk of its own before the format; the file reader skips it by
// seeking, where the whole-buffer reader would need the whole file in memory.
TEST_F(PlayerFormatsFile, WalksPastLongChunksInTheFile)
{
    // A JUNK chunk of 1 << 20 = 1048576 bytes precedes the format chunk.
    const Bytes padding = Writer{}.text("JUNK").le32(1 << 20).zeros(1 << 20).bytes;
    // The file names carry non-ASCII letters, so the path overloads run on such names as well.
    const std::filesystem::path file = write("grabación.wav", wave({.chunksBefore = padding}));
    const SoundInfo info = readSoundInfo(file);
    EXPECT_EQ(info.format, SoundFormat::Wav);
    EXPECT_TRUE(playerPlays(info));
}

TEST_F(PlayerFormatsFile, ReadsPicturesFromFiles)
{
    // A 40 by 30 GIF is within the limit; a 400-wide BMP is not.
    EXPECT_TRUE(playerShows(readPictureInfo(write("ñandú.gif", gif("GIF89a", 40, 30)))));
    EXPECT_FALSE(playerShows(readPictureInfo(write("grande.bmp", bmp({.width = 400})))));
}

TEST_F(PlayerFormatsFile, MissingFileIsUnknown)
{
    EXPECT_EQ(readPictureInfo(folder_ / "no-existe.gif").format, PictureFormat::Unknown);
    EXPECT_EQ(readSoundInfo(folder_ / "no-existe.wav").format, SoundFormat::Unknown);
    // A folder passed as the path must also read as Unknown.
    EXPECT_EQ(readSoundInfo(folder_).format, SoundFormat::Unknown);
}

} // namespace
} // namespace tornavela
