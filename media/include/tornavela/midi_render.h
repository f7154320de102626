#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tornavela {

// The General MIDI sound font MIDI sounds are rendered with: the first of Debian's that is
// installed, or an empty path.
std::filesystem::path defaultSoundFont();

// A MIDI file rendered to a 16-bit mono 22,050 Hz PCM WAV with the sound font, for players that
// take no MIDI (browsers). Nothing when the file or the font cannot be read.
std::optional<std::string> renderMidi(const std::filesystem::path &midiFile,
                                      const std::filesystem::path &soundFont);
// The same with the default sound font: how the web version renders a package's MIDI sounds.
std::optional<std::string> renderMidiForWeb(const std::filesystem::path &midiFile);

} // namespace tornavela
