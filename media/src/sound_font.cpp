#include "tornavela/midi_render.h"

namespace tornavela {
namespace fs = std::filesystem;

fs::path defaultSoundFont()
{
    // timgm6mb-soundfont is Debian's small General MIDI font; the others are larger
    // alternatives a machine may have instead.
    for (const char *candidate :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
          "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::optional<std::string> renderMidiForWeb(const fs::path &midiFile)
{
    return renderMidi(midiFile, defaultSoundFont());
}

} // namespace tornavela
