#include "media_common.h"
#include "sound_module.h"
#include "tornavela/file_writer.h"
#include "tornavela/player_formats.h"

#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <memory>
#include <vector>

namespace tornavela {
namespace fs = std::filesystem;

namespace {

constexpr int RenderRate = 22050;
// A MIDI sound in a package is a tune of seconds; a file that plays longer than this is cut.
constexpr int LongestSeconds = 300;
// Notes ring on after the file's last event.
constexpr int ReleaseSeconds = 1;
constexpr std::uintmax_t LargestMidiFile = 4 * 1024 * 1024;
// The synthesizer plays a single note far below full scale; the rendering is raised to this
// peak, as loud as the recorded names.
constexpr float Peak = 0.8F;

} // namespace

std::optional<std::string> media::renderMidiFile(const fs::path &midiFile,
                                                 const fs::path &soundFont)
{
    const FileBytes midi = readFileBytes(midiFile, LargestMidiFile);
    const auto *head = reinterpret_cast<const unsigned char *>(midi.bytes.data());
    if (midi.error || midi.tooLarge ||
        readSoundInfo(std::span(head, midi.bytes.size())).format != SoundFormat::Midi ||
        soundFont.empty() || !fluid_is_soundfont(soundFont.string().c_str()))
        return std::nullopt;
    // The synthesizer's own messages would reach the teacher's terminal.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);

    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        new_fluid_settings(), &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", RenderRate);
    // Driven by the samples asked for, not by the clock: rendering runs as fast as it can.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
        new_fluid_synth(settings.get()), &delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.string().c_str(), 1) == FLUID_FAILED)
        return std::nullopt;
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
        new_fluid_player(synth.get()), &delete_fluid_player);
    if (!player ||
        fluid_player_add_mem(player.get(), midi.bytes.data(), midi.bytes.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        return std::nullopt;

    constexpr int Block = 512;
    std::vector<float> left(Block);
    std::vector<float> right(Block);
    std::vector<float> mono;
    const auto render = [&] {
        fluid_synth_write_float(synth.get(), Block, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < Block; ++i)
            mono.push_back((left[i] + right[i]) / 2);
    };
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           mono.size() < static_cast<std::size_t>(LongestSeconds) * RenderRate)
        render();
    for (int i = 0; !mono.empty() && i < ReleaseSeconds * RenderRate / Block; ++i)
        render();
    float loudest = 0;
    for (const float sample : mono)
        loudest = std::max(loudest, std::abs(sample));
    // A file the synthesizer could not read plays nothing.
    if (loudest == 0)
        return std::nullopt;
    for (float &sample : mono)
        sample *= Peak / loudest;
    return pcmWave(mono, RenderRate);
}

} // namespace tornavela
