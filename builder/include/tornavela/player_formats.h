#pragma once

// What the activity player can show and play, told from a file's first bytes. The player
// shows GIF and BMP pictures of at most 148 x 84 pixels and plays PCM WAV and MIDI sounds;
// everything else has to be converted before it goes into a package. Nothing here decodes a
// picture or a sound, so it builds everywhere the builder does (the Windows command has no
// media conversion and checks with these alone).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    // GIF: every block is there, from the first frame to the trailer; a file cut short or
    // holding something else after its header is damaged. BMP: not looked at.
    bool whole = false;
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
    bool hasData = false;       // WAV: a "data" chunk follows the "fmt " chunk
    std::uint64_t dataSize = 0; // WAV: the bytes of samples the data chunk's header announces
    // WAV: the data chunk holds a sample at least and ends within the file. Without it the
    // sound is cut short or empty; with it, a WAV that is not whole only has a RIFF size that
    // lies, and its sound can be read and written again.
    bool samplesInFile = false;
    // WAV: the RIFF size and every chunk up to the data's end lie within the file, and the data
    // holds a sample at least. MIDI: as many tracks as the header says, each within the file.
    bool whole = false;
};

// Both readers take a whole file's bytes and read nothing beyond the span or the file. A head
// too short to tell, or of another kind, gives Unknown rather than a guess; a file that starts
// well but is cut short or damaged further on is of its format, not whole, and refused by
// playerShows and playerPlays.
PictureInfo readPictureInfo(std::span<const unsigned char> bytes);
SoundInfo readSoundInfo(std::span<const unsigned char> bytes);

// The same from a file; a file that cannot be opened gives Unknown. Chunks and blocks are walked
// in the file itself, so a long chunk before "fmt " or "data" is skipped, not read.
PictureInfo readPictureInfo(const std::filesystem::path &file);
SoundInfo readSoundInfo(const std::filesystem::path &file);

// Why a picture or sound of a known format is not whole, in Spanish, to follow "está dañada: "
// or "está dañado: " in a message; empty when it is whole or of no known format.
std::string pictureDamage(const PictureInfo &info);
std::string soundDamage(const SoundInfo &info);

// The refusal of a damaged picture or sound, naming the file as given; nothing when it is not
// damaged. A WAV whose RIFF size alone is wrong still holds its whole sound and is not.
std::optional<std::string> damagedPicture(const std::filesystem::path &file,
                                          const PictureInfo &info);
std::optional<std::string> damagedSound(const std::filesystem::path &file, const SoundInfo &info);

// A whole GIF or an uncompressed or run-length BMP that fits within 148 x 84.
bool playerShows(const PictureInfo &info);
// A whole PCM WAV with a sound in it, or a whole MIDI file.
bool playerPlays(const SoundInfo &info);

// What a file is by its name's extension, in any letter case: a picture or a sound the player
// takes or the wizard converts (phone photos, voice notes), or a video whose sound the wizard
// takes. These are the files a package folder holds for its entries, and the only ones a
// rebuild removes or a check names as unused.
enum class MediaFileKind
{
    None,
    Picture,
    Sound,
    Video,
};
MediaFileKind mediaFileKind(std::string_view fileName);

} // namespace tornavela
