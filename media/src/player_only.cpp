// The media intake of a build without the conversions (TORNAVELA_BUILD_MEDIA=OFF, as with Qt's
// own installer on Windows): what the player takes as it is passes, anything else is refused
// saying what the player takes.

#include "content_kind.h"
#include "media_common.h"
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/player_formats.h"
#include "tornavela/spoken_name.h"
#include "tornavela/utf8_path.h"

namespace tornavela {

// Passes only a GIF or BMP the player shows as it is and named with its own extension, copied
// under its own name; anything else throws BuildError.
PreparedMedia preparePicture(const std::filesystem::path &source)
{
    const PictureInfo info = readPictureInfo(source);
    // Checked first, so a damaged GIF or BMP is refused as damaged and not as the wrong format.
    if (const auto damaged = damagedPicture(source, info))
        throw BuildError(*damaged);
    const bool namedAsIs =
        (info.format == PictureFormat::Gif && media::hasExtension(source, {"gif"})) ||
        (info.format == PictureFormat::Bmp && media::hasExtension(source, {"bmp"}));
    // Only for an unrecognised header: content sniffed as a sound, document or the like gets the
    // refusal for its kind; without one, the general refusal below follows.
    if (info.format == PictureFormat::Unknown)
        if (auto refusal = media::wrongKindRefusal(media::sniffFile(source),
                                                   media::WantedMedia::Picture, source))
            throw BuildError(*refusal);
    // A GIF saved as "foto.jpg" fails namedAsIs and is refused here, as is any picture larger than
    // 148 × 84.
    if (!playerShows(info) || !namedAsIs)
        throw BuildError("La imagen " + quotedPath(source) +
                         " no es GIF ni BMP de 148 × 84 píxeles como máximo, lo único que admite "
                         "el reproductor; esta versión de Tornavela no convierte imágenes.");
    return {.action = PreparedMedia::Action::CopyUnchanged,
            .fileName = pathToUtf8(source.filename())};
}

// Nothing is converted here, so the web version shows the package's own pictures.
std::optional<std::string> prepareWebPicture(const std::filesystem::path &)
{
    return std::nullopt;
}

std::optional<std::string> readWebPicture(const std::filesystem::path &)
{
    return std::nullopt;
}

PreparedMedia prepareSound(const std::filesystem::path &source)
{
    // soundAsIs itself refuses a WAV whose header says it lasts beyond MaxSoundSeconds.
    if (std::optional<PreparedMedia> asIs = media::soundAsIs(source))
        return *std::move(asIs);
    if (auto refusal =
            media::wrongKindRefusal(media::sniffFile(source), media::WantedMedia::Sound, source))
        throw BuildError(*refusal);
    throw BuildError("El sonido " + quotedPath(source) +
                     " no es WAV PCM ni MIDI, lo único que admite el reproductor; esta versión "
                     "de Tornavela no convierte sonidos.");
}

// Always throws, whatever the language, pointing the teacher to a recording or a ready sound.
SpokenName sayName(std::string_view utf8Name, ActivityLanguage)
{
    throw BuildError("Esta versión de Tornavela no puede decir " + inQuotes(utf8Name) +
                     " con la voz del ordenador: graba el nombre o da un sonido WAV PCM o MIDI.");
}

std::optional<std::string> renderMidi(const std::filesystem::path &, const std::filesystem::path &)
{
    return std::nullopt;
}

// The same formats preparePicture lets through, so intakeKindOf, judging by name alone, offers
// nothing this build would refuse for its format.
std::vector<std::string> pictureExtensions()
{
    return {"bmp", "gif"};
}

std::vector<std::string> soundExtensions()
{
    return {"mid", "midi", "wav"};
}

// No decoders are loaded here, so there is nothing to quiet.
void quietDecoderWarnings() {}

} // namespace tornavela
