#pragma once

#include "tornavela/media_intake.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tornavela::media {

// Whether the file's extension is one of the given lower-case ones (without the dot),
// ignoring letter case.
bool hasExtension(const std::filesystem::path &path,
                  std::initializer_list<std::string_view> extensions);

// The source's stem with a new extension, as a bare UTF-8 file name.
std::string renamed(const std::filesystem::path &source, std::string_view extension);

// A name's sound lasts seconds; the limit keeps a whole album picked by mistake from filling
// the memory or the package (ten minutes come to 26 MB of WAV).
inline constexpr int MaxSoundSeconds = 600;

// The refusal of a sound longer than MaxSoundSeconds, naming the file as given.
std::string tooLongSound(const std::filesystem::path &source);

// A sound the player plays as it is (a PCM WAV named .wav, a MIDI file named .mid or .midi),
// told from its first bytes alone; nothing when it has to be converted. A WAV whose header says
// it plays longer than MaxSoundSeconds is refused, as a longer converted sound is.
std::optional<PreparedMedia> soundAsIs(const std::filesystem::path &source);

// Seconds as the conversion notes say them: one decimal, with a decimal comma ("2,5").
inline std::string secondsText(double seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

// A 16-bit mono PCM WAV file holding the samples; floats lie within -1 to 1 (beyond is
// clipped).
std::string pcmWave(std::span<const float> samples, int sampleRate);
std::string pcmWave(std::span<const short> samples, int sampleRate);

} // namespace tornavela::media
