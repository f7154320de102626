#include "content_kind.h"
#include "media_common.h"
#include "module_loader.h"
#include "sound_module.h"
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/spoken_name.h"

namespace tornavela {
namespace {

// Loaded once, by the first caller, whatever the thread.
const media::SoundModule &soundModule()
{
    static const media::SoundModule *const module = [] {
        void *entry = media::moduleSymbol(media::SoundModuleName, media::SoundModuleEntrySymbol);
        return entry ? reinterpret_cast<media::SoundModuleEntry>(entry)() : nullptr;
    }();
    if (!module)
        throw BuildError(media::missingModuleMessage(
            "No se pueden convertir sonidos ni decir nombres", media::SoundModuleName));
    return *module;
}

} // namespace

PreparedMedia prepareSound(const std::filesystem::path &source)
{
    if (std::optional<PreparedMedia> asIs = media::soundAsIs(source))
        return *std::move(asIs);
    // A picture or a document is told as such before the decoders try it: FFmpeg would take a
    // JPEG for a one-frame video without sound.
    if (std::optional<std::string> refusal =
            media::wrongKindRefusal(media::sniffFile(source), media::WantedMedia::Sound, source))
        throw BuildError(*refusal);
    return soundModule().convertSound(source);
}

SpokenName sayName(std::string_view utf8Name, ActivityLanguage language)
{
    return soundModule().speakName(utf8Name, language);
}

std::optional<std::string> renderMidi(const std::filesystem::path &midiFile,
                                      const std::filesystem::path &soundFont)
{
    return soundModule().renderMidi(midiFile, soundFont);
}

std::vector<std::string> soundExtensions()
{
#ifdef _WIN32
    // What Media Foundation decodes on every Windows 10 and 11.
    return {"wav", "mp3", "m4a", "aac", "wma", "flac", "mid", "midi"};
#else
    return {"wav", "mp3", "ogg", "oga", "opus", "flac", "m4a", "aac", "amr",
            "3gp", "3ga", "wma", "mp4", "mov",  "webm", "mid", "midi"};
#endif
}

} // namespace tornavela
