#include "sound_module.h"

#ifdef _WIN32
#define TORNAVELA_MODULE_EXPORT __declspec(dllexport)
#else
#define TORNAVELA_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// The module's one exported symbol; everything else in it is hidden.
extern "C" TORNAVELA_MODULE_EXPORT const tornavela::media::SoundModule *
tornavela_media_sound_module()
{
    static constexpr tornavela::media::SoundModule Module{
        .convertSound = tornavela::media::convertSound,
        .speakName = tornavela::media::speakName,
        .renderMidi = tornavela::media::renderMidiFile,
    };
    return &Module;
}
