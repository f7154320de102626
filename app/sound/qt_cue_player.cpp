#include "app/sound/cue_player.h"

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

} // namespace

extern "C" Q_DECL_EXPORT tornavela::CuePlayer *tornavela_make_cue_player()
{
    return new SoundEffectPlayer;
}
