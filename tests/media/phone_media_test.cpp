// Photos, voice notes and clips as phones make them, and what teachers pick by mistake.

#include "media_test_support.h"
#include "tornavela/media_intake.h"
#include "tornavela/player_formats.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QImage>

namespace tornavela::test {
namespace {

using Action = PreparedMedia::Action;

// Which picker the teacher used: the picture picker routes to preparePicture, the sound picker to
// prepareSound.
enum class Picked
{
    Picture,
    Sound,
};

// A set refusal means the case must throw BuildError; otherwise the file must be converted, and
// fileName, note and size or seconds are checked.
struct PhoneCase
{
    const char *fixture;
    Picked as;
    // Taken: the file it becomes and what its note says of the source.
    const char *fileName = nullptr;
    const char *note = nullptr;
    QSize size = {};    // a picture's, in the package
    double seconds = 0; // a sound's, in the package
    // Refused: part of the one sentence that says what the file is.
    const char *refusal = nullptr;
};

// Lets gtest print a case as its fixture and picker in failure messages.
std::ostream &operator<<(std::ostream &out, const PhoneCase &test)
{
    return out << test.fixture << (test.as == Picked::Picture ? " as picture" : " as sound");
}

class PhoneMedia : public testing::TestWithParam<PhoneCase>
{
};

TEST_P(PhoneMedia, IsTakenAsThePlayerWantsOrRefusedSayingWhatItIs)
{
    const PhoneCase &test = GetParam();
    const fs::path source = fixture(test.fixture);
    // Both pickers go through one lambda, so the refusal branch catches from either.
    const auto prepare = [&] {
        return test.as == Picked::Picture ? preparePicture(source) : prepareSound(source);
    };
    if (test.refusal) {
        try {
            prepare();
            FAIL() << "taken";
        } catch (const BuildError &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(test.refusal), std::string::npos) << message;
            // The message must hold the fixture's name directly followed by a closing guillemet,
            // so the file is named as quoted.
            EXPECT_NE(message.find(test.fixture + std::string("»")), std::string::npos) << message;
            // One sentence: a single full stop, at the end.
            EXPECT_EQ(message.find(". "), std::string::npos) << message;
            EXPECT_EQ(message.back(), '.') << message;
        }
        return;
    }

    const PreparedMedia prepared = prepare();
    // A fatal check: everything after it reads the converted bytes, which only WriteConverted
    // carries.
    ASSERT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, test.fileName);
    EXPECT_NE(prepared.note.find(test.note), std::string::npos) << prepared.note;
    // A byte view of the prepared file for the player-format readers, which are the same checks
    // the player's limits are written in.
    const auto bytes = std::span(reinterpret_cast<const unsigned char *>(prepared.bytes.data()),
                                 prepared.bytes.size());
    if (test.as == Picked::Picture) {
        EXPECT_TRUE(playerShows(readPictureInfo(bytes)));
        const QImage image = QImage::fromData(QByteArray::fromStdString(prepared.bytes), "BMP");
        // The decoded BMP's size must be the one the case expects, e.g. 42 × 84 for photo.heic.
        EXPECT_EQ(image.size(), test.size);
    } else {
        EXPECT_TRUE(playerPlays(readSoundInfo(bytes)));
        const Wave wave = readWave(prepared.bytes);
        EXPECT_EQ(wave.channels, 1);
        // Every converted sound must come out mono at 22050 Hz whatever it came in as, with its
        // length within 0.1 s of the expected.
        EXPECT_EQ(wave.rate, 22050u);
        EXPECT_NEAR(wave.seconds(), test.seconds, 0.1);
    }
}

// Cases cover conversions of phone formats and refusals, including oversized or damaged photos,
// silent videos and files picked with the wrong picker, and the same fixture may appear under both
// pickers.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PhoneMedia,
    testing::Values(
        // The rotated JPEG's picture, stored 200 x 100 with EXIF orientation 6.
        PhoneCase{.fixture = "photo.heic",
                  .as = Picked::Picture,
                  .fileName = "photo.bmp",
                  .note = "HEIC 100 × 200 a BMP 42 × 84",
                  .size = {42, 84}},
        PhoneCase{.fixture = "transparent.avif",
                  .as = Picked::Picture,
                  .fileName = "transparent.bmp",
                  .note = "AVIF 60 × 40",
                  .size = {60, 40}},
        // Phones write their photos as grids of cells.
        PhoneCase{.fixture = "grid.heic",
                  .as = Picked::Picture,
                  .fileName = "grid.bmp",
                  .note = "HEIC 128 × 128 a BMP 84 × 84",
                  .size = {84, 84}},
        // Grids of a few kilobytes whose cells repeat one tile, refused before decoding.
        PhoneCase{.fixture = "bomb.heic",
                  .as = Picked::Picture,
                  .refusal = "es demasiado grande (16384 × 16384 píxeles); guárdala en un "
                             "tamaño menor y elige esa"},
        PhoneCase{.fixture = "bomb.avif",
                  .as = Picked::Picture,
                  .refusal = "es demasiado grande (8192 × 8192 píxeles)"},
        // Its size property says 2048 x 2048; the grid covers 8192 x 8192.
        PhoneCase{.fixture = "lying-grid.heic",
                  .as = Picked::Picture,
                  .refusal = "la foto está dañada o le falta una parte"},
        // Qt's readers under the same bound: a side too long, too many pixels.
        PhoneCase{.fixture = "wide.png",
                  .as = Picked::Picture,
                  .refusal = "es demasiado grande (20000 × 10 píxeles)"},
        PhoneCase{.fixture = "huge.png",
                  .as = Picked::Picture,
                  .refusal = "es demasiado grande (5900 × 5900 píxeles)"},
        PhoneCase{.fixture = "voice.m4a",
                  .as = Picked::Sound,
                  .fileName = "voice.wav",
                  .note = "AAC (estéreo, 44100 Hz)",
                  .seconds = 1.0},
        PhoneCase{.fixture = "voice.amr",
                  .as = Picked::Sound,
                  .fileName = "voice.wav",
                  .note = "AMR (mono, 8000 Hz)",
                  .seconds = 1.0},
        PhoneCase{.fixture = "voice.3gp",
                  .as = Picked::Sound,
                  .fileName = "voice.wav",
                  .note = "convertido de AMR (mono, 8000 Hz)",
                  .seconds = 1.0},
        // With silence compression (DTX), which FFmpeg's own AMR decoder refuses.
        PhoneCase{.fixture = "voice-dtx.amr",
                  .as = Picked::Sound,
                  .fileName = "voice-dtx.wav",
                  .note = "convertido de AMR (mono, 8000 Hz)",
                  .seconds = 2.0},
        PhoneCase{.fixture = "voice-dtx.3gp",
                  .as = Picked::Sound,
                  .fileName = "voice-dtx.wav",
                  .note = "convertido de AMR (mono, 8000 Hz)",
                  .seconds = 2.0},
        PhoneCase{.fixture = "voice.wma",
                  .as = Picked::Sound,
                  .fileName = "voice.wav",
                  .note = "WMA (mono, 44100 Hz)",
                  .seconds = 1.0},
        PhoneCase{.fixture = "clip.mp4",
                  .as = Picked::Sound,
                  .fileName = "clip.wav",
                  .note = "sonido del vídeo MP4 en AAC (mono",
                  .seconds = 1.0},
        PhoneCase{.fixture = "clip.webm",
                  .as = Picked::Sound,
                  .fileName = "clip.wav",
                  .note = "sonido del vídeo WEBM en Opus",
                  .seconds = 1.0},
        PhoneCase{.fixture = "long.mp4",
                  .as = Picked::Sound,
                  .fileName = "long.wav",
                  .note = "solo los primeros 30 s",
                  .seconds = 30.0},
        PhoneCase{.fixture = "silent.mp4",
                  .as = Picked::Sound,
                  .refusal = "Es un vídeo sin sonido: graba el nombre"},
        PhoneCase{.fixture = "document.pdf",
                  .as = Picked::Picture,
                  .refusal = "Es un documento PDF: guarda la foto como imagen"},
        PhoneCase{.fixture = "document.pdf",
                  .as = Picked::Sound,
                  .refusal = "Es un documento PDF: elige una grabación"},
        PhoneCase{.fixture = "clip.mp4", .as = Picked::Picture, .refusal = "Es un vídeo:"},
        PhoneCase{.fixture = "voice.m4a", .as = Picked::Picture, .refusal = "Es un sonido:"},
        PhoneCase{.fixture = "photo.heic", .as = Picked::Sound, .refusal = "Es una imagen:"},
        PhoneCase{.fixture = "rotated.jpg", .as = Picked::Sound, .refusal = "Es una imagen:"},
        PhoneCase{.fixture = "empty.m4a",
                  .as = Picked::Sound,
                  .refusal = "su formato no se conoce o está dañado; vuelve a grabarlo"}),
    [](const auto &info) {
        // gtest names allow only letters, digits and underscores: the first dot and every hyphen
        // become underscores, and the picker suffix keeps document.pdf's two cases apart, e.g.
        // voice-dtx.amr as sound gives voice_dtx_amr_asSound.
        std::string name = info.param.fixture;
        name[name.find('.')] = '_';
        std::replace(name.begin(), name.end(), '-', '_');
        return name + (info.param.as == Picked::Picture ? "_asPicture" : "_asSound");
    });

// The HEIC is shown turned a quarter clockwise: the stored top-left red quarter is at the top
// right, and the photo is not turned twice.
TEST(PhonePhoto, HeicIsTurnedByItsExifTagOnce)
{
    const PreparedMedia prepared = preparePicture(fixture("photo.heic"));
    const QImage image = QImage::fromData(QByteArray::fromStdString(prepared.bytes), "BMP");
    // 42 × 84 is upright, so a stored 200 × 100 photo was turned; left unturned it would stay wide
    // and fail here.
    ASSERT_EQ(image.size(), QSize(42, 84));
    // Samples the pixel at fractions of the width and height, so the checks do not depend on the
    // exact size.
    const auto isRed = [&](double x, double y) {
        const QColor seen = image.pixelColor(int(x * image.width()), int(y * image.height()));
        return seen.red() > 180 && seen.blue() < 90;
    };
    // Red at the top right and nowhere else checked: turned twice, the red quarter would be at the
    // bottom right instead.
    EXPECT_TRUE(isRed(0.8, 0.15));
    EXPECT_FALSE(isRed(0.2, 0.15));
    EXPECT_FALSE(isRed(0.8, 0.85));
}

TEST(PhonePhoto, AvifTransparencyIsLaidOnWhite)
{
    const PreparedMedia prepared = preparePicture(fixture("transparent.avif"));
    const QImage image = QImage::fromData(QByteArray::fromStdString(prepared.bytes), "BMP");
    ASSERT_FALSE(image.isNull());
    // At x 10 the pixel must be strongly blue with little red; at x 50 red and green both high, as
    // white gives where the picture had no colour.
    const QColor left = image.pixelColor(10, 20), right = image.pixelColor(50, 20);
    EXPECT_LT(left.red(), 80);
    EXPECT_GT(left.blue(), 180);
    EXPECT_GT(right.red(), 220);
    EXPECT_GT(right.green(), 220);
}

// The recorder sent the second of silence between the two half seconds of tone as silence
// descriptors: decoded, it is quiet (a comfort noise), and the tone after it is whole.
TEST(PhoneVoiceNote, SilenceCompressedAmrKeepsItsSilenceAndWhatFollows)
{
    // The same voice in both containers must decode alike; SCOPED_TRACE names the file in any
    // failure.
    for (const char *file : {"voice-dtx.amr", "voice-dtx.3gp"}) {
        SCOPED_TRACE(file);
        const Wave wave = readWave(prepareSound(fixture(file)).bytes);
        ASSERT_EQ(wave.rate, 22050u);
        // Root mean square of the samples between two times, scaled so full scale is 1: at 22050
        // Hz, 0.1 to 0.4 s covers samples 2205 to 8820. It divides by the window's whole length,
        // so audio ending early reads as quieter.
        const auto loudness = [&wave](double from, double to) {
            double sum = 0;
            const auto first = std::size_t(from * wave.rate), last = std::size_t(to * wave.rate);
            for (std::size_t k = first; k < last && k < wave.samples.size(); ++k)
                sum += double(wave.samples[k]) * wave.samples[k];
            return std::sqrt(sum / double(last - first)) / 32768.0;
        };
        // With tone from 0 to 0.5 s, silence to 1.5 s and tone to 2 s, each window stays at least
        // 0.1 s clear of a change.
        EXPECT_GT(loudness(0.1, 0.4), 0.1);
        EXPECT_LT(loudness(0.7, 1.3), 0.02);
        EXPECT_GT(loudness(1.6, 1.9), 0.1);
    }
}

// Files made here: what their first bytes say decides the sentence, not their names.
class MistakenPick : public testing::TestWithParam<std::tuple<RefusedCase, Picked, const char *>>
{
};

TEST_P(MistakenPick, IsToldWhatItIs)
{
    const auto &[file, as, expected] = GetParam();
    // refusalOf writes the bytes to a temporary file under the case's name, whose extension claims
    // a kind the bytes are not.
    const std::string message =
        as == Picked::Picture ? refusalOf(preparePicture, file) : refusalOf(prepareSound, file);
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    // The sentence must also name the file the teacher picked.
    EXPECT_NE(message.find(file.name), std::string::npos) << message;
}

// Builds the bytes from a ten-byte prefix, given with its length so its zero bytes are kept, then
// sixteen zero bytes, the entry name and 64 bytes of padding; "IMG_0001.JPG" gives 102 bytes.
std::string zipWith(const std::string &entry)
{
    return std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + std::string(16, '\0') + entry +
           std::string(64, 'x');
}

// The ELF string is split so its hex escape ends at 7F and does not swallow the E and F that
// follow; the last two cases cut real fixtures to 300 and 2000 bytes.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MistakenPick,
    testing::Values(
        std::tuple{RefusedCase{"fotos.jpg", zipWith("IMG_0001.JPG")}, Picked::Picture,
                   "Es un archivo comprimido (ZIP, RAR, 7z...): descomprímelo y elige la foto"},
        std::tuple{RefusedCase{"ficha.png", zipWith("word/document.xml")}, Picked::Picture,
                   "Es un documento (Word, LibreOffice"},
        std::tuple{RefusedCase{"lista.m4a", "perro\ngato\nsol\n"}, Picked::Sound,
                   "Es un archivo de texto: elige una grabación del nombre"},
        std::tuple{RefusedCase{"perro.jpg", "<!DOCTYPE html><html><body><img src=\"p.jpg\">"},
                   Picked::Picture, "Es una página web: guarda la foto que hay en ella"},
        std::tuple{RefusedCase{"voz.mp3", std::string("\x7F"
                                                      "ELF\x02\x01\x01",
                                                      7) +
                                              std::string(100, '\0')},
                   Picked::Sound, "Es un programa:"},
        // A HEIC cut short after its header boxes.
        std::tuple{RefusedCase{"cortada.heic", readBytes(fixture("photo.heic")).substr(0, 300)},
                   Picked::Picture, "la foto está dañada o le falta una parte"},
        std::tuple{RefusedCase{"cortado.m4a", readBytes(fixture("voice.m4a")).substr(0, 2000)},
                   Picked::Sound, "está dañado"}),
    [](const auto &info) {
        // Each file name appears once in these cases, so replacing its dot is enough for a unique
        // test name.
        std::string name = std::get<0>(info.param).name;
        name[name.find('.')] = '_';
        return name;
    });

TEST(PhoneMedia, PickersListThePhonesFormats)
{
    // Extensions are looked up lower-case and without a dot, each one named when missing.
    const std::vector<std::string> pictures = pictureExtensions();
    for (const char *expected : {"heic", "heif", "avif", "jpg", "png"})
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), expected), pictures.end())
            << expected;
    const std::vector<std::string> sounds = soundExtensions();
    for (const char *expected :
         {"m4a", "aac", "amr", "3gp", "wma", "mp4", "mov", "webm", "mp3", "wav", "mid"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), expected), sounds.end()) << expected;
}

} // namespace
} // namespace tornavela::test
