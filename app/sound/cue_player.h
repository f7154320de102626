#pragma once

#include <QString>

namespace tornavela {

// Plays the wizard's cues. It lives in a module of its own, loaded on the first cue, so
// that the sound libraries are not loaded while the splash is being put on screen.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    // Starts playing a WAV file, cutting the cue that is playing, and returns at once.
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
};

// The module's exported functions: the cue player, and a player for the teacher's own
// sounds, heard before she picks them (on Windows WAV only, as the cues).
using MakeCuePlayer = CuePlayer *(*)();
inline constexpr const char *MakeCuePlayerSymbol = "tornavela_make_cue_player";
inline constexpr const char *MakeSoundPreviewSymbol = "tornavela_make_sound_preview";
inline constexpr const char *CuePlayerModule = "tornavela-sound";

} // namespace tornavela
