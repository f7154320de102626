// MIDI sounds rendered for the web version with the sound font Debian installs.

#include "test_files.h"
#include "tornavela/midi_render.h"
#include "tornavela/player_formats.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace tornavela {
namespace {

namespace fs = std::filesystem;

// The folder comes from a build-time macro, so the test finds its MIDI fixture wherever it runs.
const fs::path Melody = fs::path(TORNAVELA_MEDIA_FIXTURES) / "melody.mid";

TEST(MidiRender, MelodyBecomesAnAudiblePcmWave)
{
    // Checked first, so a missing sound font fails with an install hint rather than a bare render
    // failure.
    ASSERT_FALSE(defaultSoundFont().empty()) << "timgm6mb-soundfont is not installed";
    const std::optional<std::string> wave = renderMidiForWeb(Melody);
    ASSERT_TRUE(wave);
    const auto *bytes = reinterpret_cast<const unsigned char *>(wave->data());
    const SoundInfo info = readSoundInfo(std::span(bytes, wave->size()));
    EXPECT_EQ(info.format, SoundFormat::Wav);
    EXPECT_TRUE(playerPlays(info));
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_EQ(info.bitsPerSample, 16);

    // Past the 44-byte header: notes, not silence, and the tune's length plus its release, not
    // the five-minute cap.
    std::int64_t loudest = 0;
    // Reads little-endian 16-bit samples after the header; at + 1 < size skips a trailing odd
    // byte.
    for (std::size_t at = 44; at + 1 < wave->size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wave->data() + at, 2);
        // sample is promoted to int before negation, so -32768 becomes 32768 without overflow.
        loudest = std::max<std::int64_t>(loudest, sample < 0 ? -sample : sample);
    }
    EXPECT_GT(loudest, 1000);
    // Mono 16-bit audio uses two bytes per sample: 88200 data bytes at 22050 Hz is 2 seconds.
    const double seconds = static_cast<double>(wave->size() - 44) / 2 / 22050;
    EXPECT_GT(seconds, 1.0);
    // Sixty seconds sits well below the five-minute cap, so a render that runs to the cap fails
    // here.
    EXPECT_LT(seconds, 60.0);
}

TEST(MidiRender, NothingFromWhatCannotBeRendered)
{
    test::TempFolder temp;
    const fs::path notMidi = temp.path() / "ruido.mid";
    test::writeBytes(notMidi, "MThd esto no es un archivo MIDI");
    // The file starts with the MThd tag but is not valid MIDI, missing, or given a wrong sound
    // font; each case must yield nothing.
    EXPECT_FALSE(renderMidiForWeb(notMidi));
    EXPECT_FALSE(renderMidiForWeb(temp.path() / "falta.mid"));
    EXPECT_FALSE(renderMidi(Melody, temp.path() / "falta.sf2"));
    EXPECT_FALSE(renderMidi(Melody, notMidi));
}

} // namespace
} // namespace tornavela
