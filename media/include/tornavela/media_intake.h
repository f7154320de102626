#pragma once

// Turning a teacher's picture or sound into one the activity player takes: GIF or BMP within
// 148 x 84 pixels, PCM WAV or MIDI. Nothing here writes a file or talks to the user, so the
// resources page and the command share it, and it may run on any thread (no QPixmap).

#include "tornavela/build_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tornavela {

struct PreparedMedia
{
    enum class Action
    {
        CopyUnchanged,  // the player takes the source as it is: copy it byte for byte
        WriteConverted, // write bytes under fileName
    };

    Action action = Action::CopyUnchanged;
    // A bare UTF-8 name for the package: the source's name when unchanged, otherwise the
    // source's stem with ".bmp" or ".wav". It may equal the source's own name (a float WAV
    // stays "x.wav"), so a caller that writes into the source's folder replaces the source.
    std::string fileName = {};
    std::string bytes = {}; // the converted file; empty when unchanged
    // One short Spanish line saying what was done, for the user; empty when unchanged.
    std::string note = {};
};

// A GIF or BMP the player shows, named .gif or .bmp, comes back unchanged. Any other picture
// Qt can read is turned as its EXIF orientation says, fitted within 148 x 84 keeping its
// proportions (never enlarged), laid on white where it is transparent, and made a 24-bit
// uncompressed BMP. Throws BuildError naming the file when it is no readable picture.
PreparedMedia preparePicture(const std::filesystem::path &source);

// The longest side of a picture in the web version: what a whiteboard or a tablet shows of a
// picture filling the page.
inline constexpr int WebPictureSide = 1024;

// The same picture for the web version, where the player's small copy would show blown up: turned
// as its EXIF orientation says, fitted within WebPictureSide × WebPictureSide (never enlarged),
// laid on white where it is transparent, as a JPEG. Nothing for a GIF or BMP the player shows as
// it is, which the web version shows as the package has it. Throws BuildError as preparePicture
// does.
std::optional<std::string> prepareWebPicture(const std::filesystem::path &source);

// A web picture made earlier and kept where others may write (the wizard's draft): its bytes when
// the file is there, a regular file and not a link, of a web picture's size, and a JPEG that
// decodes within WebPictureSide on either side; nothing otherwise, and then the package's own
// picture is to be used.
std::optional<std::string> readWebPicture(const std::filesystem::path &file);

// A PCM WAV named .wav or a MIDI file named .mid or .midi comes back unchanged. Anything
// libsndfile reads (MP3, Ogg Vorbis and Opus, FLAC, WAV in other encodings ...), on Windows
// anything Media Foundation decodes (MP3, AAC in M4A, WMA, FLAC ...), becomes a 16-bit mono
// PCM WAV at 22,050 Hz. Throws BuildError naming the file and the formats that
// work when it cannot be read.
PreparedMedia prepareSound(const std::filesystem::path &source);

// The sample rate of converted and spoken sounds.
inline constexpr int PreparedSoundRate = 22050;

// Lower-case extensions without the dot, for file pickers and the command's checks.
std::vector<std::string> pictureExtensions(); // every format Qt can read here
// wav, mp3, ogg, oga, opus, flac, mid, midi; on Windows wav, mp3, m4a, aac, wma, flac, mid, midi
std::vector<std::string> soundExtensions();

// Qt's image decoders print their own warnings on standard error; the BuildError thrown for a
// damaged picture already says what matters, in the user's words. For programs whose standard
// error the user reads.
void quietDecoderWarnings();

// Which of the two intakes a file is for, told from its first bytes as the intakes tell a
// wrong pick (a video is taken for its sound); from its extension only where the bytes say
// nothing. Nothing for a file that is neither (a document, an archive, a text...), so that a
// whole folder can be taken in without asking about each file.
enum class IntakeKind
{
    Picture,
    Sound,
};
std::optional<IntakeKind> intakeKindOf(const std::filesystem::path &file);

} // namespace tornavela
