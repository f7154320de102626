#include "app/sound/cue_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundEffectPlayer final : public tornavela::CuePlayer
{
public:
    void play(const QString &path) override
    {
        effect_.stop();
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

// The teacher's recordings come as MP3, M4A, Ogg, AMR...: the media player decodes what the
// system's codecs do, where the sound effect takes WAV only.
class MediaPreviewPlayer final : public tornavela::CuePlayer
{
public:
    MediaPreviewPlayer() { player_.setAudioOutput(&output_); }
    void play(const QString &path) override
    {
        player_.stop();
        player_.setSource(QUrl::fromLocalFile(path));
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

extern "C" Q_DECL_EXPORT tornavela::CuePlayer *tornavela_make_cue_player()
{
    return new SoundEffectPlayer;
}

extern "C" Q_DECL_EXPORT tornavela::CuePlayer *tornavela_make_sound_preview()
{
    return new MediaPreviewPlayer;
}
