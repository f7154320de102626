#pragma once

// What the activity player can show and play, told from a file's first bytes. The player
// shows GIF and BMP pictures of at most 148 x 84 pixels and plays PCM WAV and MIDI sounds;
// everything else has to be converted before it goes into a package. Nothing here decodes a
// picture or a sound, so it builds everywhere the builder does (the Windows command has no
// media conversion and checks with these alone).

#include <cstdint>
#include <filesystem>
#include <span>

namespace tornavela {

inline constexpr int PlayerPictureWidth = 148;
inline constexpr int PlayerPictureHeight = 84;

enum class PictureFormat
{
    Unknown,
    Gif,
    Bmp,
};

struct PictureInfo
{
    PictureFormat format = PictureFormat::Unknown;
    std::int64_t width = 0;  // pixels
    std::int64_t height = 0; // pixels, always positive; see topDown
    bool topDown = false;    // BMP: rows stored from the top (a negative height in the header)
    int bitCount = 0;        // BMP: bits per pixel
    std::uint32_t compression = 0; // BMP: 0 BI_RGB, 1 BI_RLE8, 2 BI_RLE4, 3 BI_BITFIELDS ...
};

enum class SoundFormat
{
    Unknown,
    Wav,
    Midi,
};

struct SoundInfo
{
    SoundFormat format = SoundFormat::Unknown;
    // WAV: the format tag of the "fmt " chunk; for WAVE_FORMAT_EXTENSIBLE (0xFFFE), the tag
    // its subformat stands for (1 for PCM), or 0 when the subformat is not a standard one.
    std::uint16_t formatTag = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    bool hasData = false; // WAV: a "data" chunk follows the "fmt " chunk
};

// Both readers take a file's bytes from its start and read nothing beyond the span or the file.
// A head too short to tell, or of another kind, gives Unknown rather than a guess; a WAV whose
// chunks are damaged is a Wav that playerPlays refuses.
PictureInfo readPictureInfo(std::span<const unsigned char> bytes);
SoundInfo readSoundInfo(std::span<const unsigned char> bytes);

// The same from a file; a file that cannot be opened gives Unknown. WAV chunks are walked in
// the file itself, so a long chunk before "fmt " or "data" is skipped, not read.
PictureInfo readPictureInfo(const std::filesystem::path &file);
SoundInfo readSoundInfo(const std::filesystem::path &file);

// A GIF or an uncompressed or run-length BMP that fits within 148 x 84.
bool playerShows(const PictureInfo &info);
// A PCM WAV with a sound in it, or a MIDI file.
bool playerPlays(const SoundInfo &info);

} // namespace tornavela
