#include "media_test_support.h"
#include "tornavela/media_intake.h"
#include "tornavela/player_formats.h"

#include <chrono>
#include <cmath>
#include <sndfile.h>

namespace tornavela::test {
namespace {

using Action = PreparedMedia::Action;

double rootMeanSquare(const std::vector<std::int16_t> &samples)
{
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768.0;
}

// Rises from well below zero to well above, per second between the first and the last: the
// pitch of a pure tone, which a wrong rate would shift. The margin keeps coding noise around
// zero from counting, and silence a coder adds at either end does not count.
double toneFrequency(const Wave &wave)
{
    constexpr int Margin = 3000;
    std::vector<std::size_t> rises;
    bool low = false;
    for (std::size_t k = 0; k < wave.samples.size(); ++k) {
        if (wave.samples[k] < -Margin) {
            low = true;
        } else if (wave.samples[k] > Margin && low) {
            low = false;
            rises.push_back(k);
        }
    }
    if (rises.size() < 2)
        return 0;
    return double(rises.size() - 1) * wave.rate / double(rises.back() - rises.front());
}

struct ConvertCase
{
    const char *file;
    const char *fileName;
    double seconds;
    const char *from; // how the note names the source format
};

class SoundConversion : public testing::TestWithParam<ConvertCase>
{
};

// Every fixture holds a 440 Hz tone of a known length.
TEST_P(SoundConversion, BecomesSixteenBitMonoPcmAt22050)
{
    const ConvertCase &test = GetParam();
    const PreparedMedia prepared = prepareSound(fixture(test.file));
    ASSERT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, test.fileName);
    EXPECT_NE(prepared.note.find(test.from), std::string::npos) << prepared.note;

    const Wave wave = readWave(prepared.bytes);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.bits, 16);
    // Lossy coders pad the end by up to a frame or two.
    EXPECT_NEAR(wave.seconds(), test.seconds, 0.08);
    EXPECT_GT(rootMeanSquare(wave.samples), 0.2);
    EXPECT_NEAR(toneFrequency(wave), 440, 10);
    EXPECT_TRUE(playerPlays(readSoundInfo(std::span(
        reinterpret_cast<const unsigned char *>(prepared.bytes.data()), prepared.bytes.size()))));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SoundConversion,
    testing::Values(ConvertCase{"tone.mp3", "tone.wav", 1.0, "MP3 (estéreo, 22050 Hz)"},
                    ConvertCase{"tone.ogg", "tone.wav", 1.0, "OGG Vorbis (mono, 44100 Hz)"},
                    ConvertCase{"tone.flac", "tone.wav", 1.0, "FLAC"},
                    ConvertCase{"float.wav", "float.wav", 0.5, "WAV de coma flotante"},
                    ConvertCase{"adpcm.wav", "adpcm.wav", 0.5, "WAV ADPCM"}),
    [](const auto &info) {
        std::string name = info.param.file;
        name[name.find('.')] = '_';
        return name;
    });

// Two MP3s one after the other, stereo then mono: resampled anew where the stream changes, not
// read through the planes of the first part (which crashed).
TEST(SoundIntake, AStreamThatChangesItsChannelsMidwayIsConvertedWhole)
{
    const Wave wave = readWave(prepareSound(fixture("changing.mp3")).bytes);
    EXPECT_EQ(wave.rate, 22050u);
    // Each part's coder adds its padding.
    EXPECT_NEAR(wave.seconds(), 2.1, 0.1);
    const std::size_t half = wave.samples.size() / 2;
    EXPECT_GT(rootMeanSquare({wave.samples.begin(), wave.samples.begin() + half}), 0.2);
    EXPECT_GT(rootMeanSquare({wave.samples.begin() + half, wave.samples.end()}), 0.2);
}

TEST(SoundIntake, PcmWaveAndMidiComeBackUnchanged)
{
    for (const char *file : {"pcm.wav", "melody.mid"}) {
        const PreparedMedia prepared = prepareSound(fixture(file));
        EXPECT_EQ(prepared.action, Action::CopyUnchanged) << file;
        EXPECT_EQ(prepared.fileName, file);
        EXPECT_TRUE(prepared.bytes.empty());
        EXPECT_TRUE(prepared.note.empty());
    }
}

TEST(SoundIntake, PcmContentUnderAnotherNameIsRewrittenAsWave)
{
    TempFolder folder;
    const fs::path renamed = folder.path() / "grabación.mp3";
    fs::copy_file(fixture("pcm.wav"), renamed);
    const PreparedMedia prepared = prepareSound(renamed);
    EXPECT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, "grabación.wav");
    EXPECT_NEAR(readWave(prepared.bytes).seconds(), 0.25, 0.01);
}

// A recorder that never went back to fix its RIFF size leaves a whole sound behind a header
// that lies: the player may stop early, so the sound is written again with true sizes.
TEST(SoundIntake, AWaveWhoseRiffSizeLiesIsWrittenAgain)
{
    TempFolder folder;
    std::string bytes = readBytes(fixture("pcm.wav"));
    bytes.replace(4, 4, littleEndianBytes(0xFFFFFFFF, 4));
    writeBytes(folder.path() / "grabadora.wav", bytes);
    const PreparedMedia prepared = prepareSound(folder.path() / "grabadora.wav");
    EXPECT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, "grabadora.wav");
    EXPECT_NEAR(readWave(prepared.bytes).seconds(), 0.25, 0.01);
}

class RefusedSound : public testing::TestWithParam<RefusedCase>
{
};

// What each refusal says is in phone_media_test.cpp's table.
TEST_P(RefusedSound, ThrowsNamingTheFile)
{
    const RefusedCase &test = GetParam();
    const std::string message = refusalOf(prepareSound, test);
    EXPECT_NE(message.find(test.name), std::string::npos) << message;
}

const std::string PcmWave = readBytes(fixture("pcm.wav"));

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSound,
    testing::Values(RefusedCase{"voice.m4a", readBytes(fixture("empty.m4a"))},
                    RefusedCase{"picture.mp3", readBytes(fixture("small.bmp"))},
                    RefusedCase{"empty.wav", ""},
                    // A PCM header whose data chunk was cut off with its header.
                    RefusedCase{"cut.wav", PcmWave.substr(0, 38)},
                    RefusedCase{"cutInItsSamples.wav", PcmWave.substr(0, 60)},
                    RefusedCase{"headerWithoutSamples.wav", waveBytes(1, 1, 16)},
                    RefusedCase{"garbage.mid",
                                readBytes(fixture("melody.mid")).substr(0, 14) + "basura"},
                    RefusedCase{"missing.ogg", "<none>"},
                    // An IMA ADPCM note whose header says 771,694,400 samples a second (found
                    // by the fuzzer): resampling from there took longer than anyone waits.
                    RefusedCase{"absurdRate.wav", readBytes(fixture("absurd-rate.wav"))}),
    [](const auto &info) {
        const std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

// Refused from the header's rate, before the resampler would spend minutes on it.
TEST(SoundIntake, AnAbsurdSampleRateIsRefusedAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(prepareSound(fixture("absurd-rate.wav")), BuildError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(SoundIntake, SoundsOverTenMinutesAreRefused)
{
    TempFolder folder;
    // Silence in FLAC at the output rate: a small file, and no resampling to wait for.
    const fs::path file = folder.path() / "album.flac";
    SF_INFO format{};
    format.samplerate = PreparedSoundRate;
    format.channels = 1;
    format.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *sound = sf_open(file.c_str(), SFM_WRITE, &format);
    ASSERT_NE(sound, nullptr);
    const std::vector<short> second(PreparedSoundRate, 0);
    for (int k = 0; k < 601; ++k)
        sf_writef_short(sound, second.data(), PreparedSoundRate);
    sf_close(sound);
    try {
        prepareSound(file);
        FAIL() << "accepted eleven minutes";
    } catch (const BuildError &error) {
        EXPECT_NE(std::string(error.what()).find("10 minutos"), std::string::npos) << error.what();
    }
}

// A PCM WAV the player would play as it is, under the same limit as a converted sound, told
// from its header: the files are sparse (only the header is written), as long as they say.
TEST(SoundIntake, PcmWaveLongerThanTenMinutesIsRefusedFromItsHeader)
{
    struct Case
    {
        const char *name;
        int channels, bits;
        std::uint32_t seconds;
        bool refused;
    };
    const Case cases[] = {
        {"diez minutos.wav", 1, 16, 600, false},
        {"once minutos.wav", 2, 8, 660, true},
        // 2 GB: thirteen hours of a recorder left running.
        {"trece horas.wav", 1, 16, 13 * 3600, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder folder;
        const fs::path file = folder.path() / test.name;
        const std::uint32_t size = test.seconds * PreparedSoundRate * test.channels * test.bits / 8;
        std::string header = waveBytes(1, test.channels, test.bits);
        header.replace(4, 4, littleEndianBytes(std::uint32_t(header.size()) - 8 + size, 4));
        header.replace(header.size() - 4, 4, littleEndianBytes(size, 4));
        writeBytes(file, header);
        fs::resize_file(file, header.size() + size);
        if (!test.refused) {
            EXPECT_EQ(prepareSound(file).action, Action::CopyUnchanged);
            continue;
        }
        try {
            prepareSound(file);
            ADD_FAILURE() << "accepted";
        } catch (const BuildError &error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("El sonido «")) << message;
            EXPECT_TRUE(message.ends_with(std::string(test.name) +
                                          "» dura más de 10 minutos; para una actividad basta "
                                          "con unos segundos."))
                << message;
        }
    }
}

TEST(SoundIntake, PickerListsTheSoundFormats)
{
    EXPECT_EQ(
        soundExtensions(),
        (std::vector<std::string>{"wav", "mp3", "ogg", "oga", "opus", "flac", "m4a", "aac", "amr",
                                  "3gp", "3ga", "wma", "mp4", "mov", "webm", "mid", "midi"}));
}

} // namespace
} // namespace tornavela::test
