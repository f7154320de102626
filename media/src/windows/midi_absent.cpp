// Windows has no FluidSynth: MIDI sounds are not rendered there, and the web version says that
// the sound is missing.

#include "sound_module.h"

namespace tornavela::media {

std::optional<std::string> renderMidiFile(const std::filesystem::path &,
                                          const std::filesystem::path &)
{
    return std::nullopt;
}

} // namespace tornavela::media
