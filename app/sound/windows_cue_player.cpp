// The cues through the Windows sound call: the Qt for Windows the program is built with has no
// Qt Multimedia, and a cue is a short WAV file, which is what PlaySound plays.

#include "app/sound/cue_player.h"
#include "tornavela/windows_header.h"

#include <mmsystem.h>
#include <QtGlobal>

namespace {

class WindowsCuePlayer final : public tornavela::CuePlayer
{
public:
    ~WindowsCuePlayer() override { stop(); }

    void play(const QString &path) override
    {
        // Playing a sound cuts the one that is playing; no default beep for a missing file.
        PlaySoundW(reinterpret_cast<LPCWSTR>(path.utf16()), nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    }
    void stop() override { PlaySoundW(nullptr, nullptr, 0); }
};

} // namespace

extern "C" Q_DECL_EXPORT tornavela::CuePlayer *tornavela_make_cue_player()
{
    return new WindowsCuePlayer;
}

// The Windows sound call plays WAV only: other sounds give silence.
extern "C" Q_DECL_EXPORT tornavela::CuePlayer *tornavela_make_sound_preview()
{
    return new WindowsCuePlayer;
}
