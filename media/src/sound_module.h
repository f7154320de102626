#pragma once

// The sound half of the media intake lives in a module of its own, loaded on the first sound to
// convert, name to speak or MIDI file to render: libsndfile, libsamplerate, eSpeak NG and
// FluidSynth, and the audio libraries they bring, are then not loaded by a build of ready PCM WAV
// and MIDI files, nor while the wizard's splash is put on screen. The loader (sound_loader.cpp)
// keeps the functions of tornavela/media_intake.h and tornavela/spoken_name.h as they were.

#include "tornavela/media_intake.h"
#include "tornavela/spoken_name.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tornavela::media {

// Any sound libsndfile reads, made a 16-bit mono PCM WAV at 22,050 Hz (prepareSound without its
// check for a sound the player plays as it is).
PreparedMedia convertSound(const std::filesystem::path &source);
// sayName's work.
SpokenName speakName(std::string_view utf8Name, ActivityLanguage language);
// renderMidi's work.
std::optional<std::string> renderMidiFile(const std::filesystem::path &midiFile,
                                          const std::filesystem::path &soundFont);

// What the module hands over; the same compiler builds both sides.
struct SoundModule
{
    PreparedMedia (*convertSound)(const std::filesystem::path &source);
    SpokenName (*speakName)(std::string_view utf8Name, ActivityLanguage language);
    std::optional<std::string> (*renderMidi)(const std::filesystem::path &midiFile,
                                             const std::filesystem::path &soundFont);
};

using SoundModuleEntry = const SoundModule *(*)();
inline constexpr const char *SoundModuleName = "tornavela-media-sound";
inline constexpr const char *SoundModuleEntrySymbol = "tornavela_media_sound_module";

} // namespace tornavela::media
