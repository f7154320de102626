#include "media_common.h"
#include "tornavela/build_error.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"

#include <algorithm>

namespace tornavela::media {

bool hasExtension(const std::filesystem::path &path,
                  std::initializer_list<std::string_view> extensions)
{
    std::string extension = pathToUtf8(path.extension());
    if (extension.empty())
        return false;
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return std::find(extensions.begin(), extensions.end(), std::string_view(extension).substr(1)) !=
           extensions.end();
}

std::string renamed(const std::filesystem::path &source, std::string_view extension)
{
    return pathToUtf8(source.stem()) + std::string(extension);
}

std::string tooLongSound(const std::filesystem::path &source)
{
    return "El sonido " + quotedPath(source) + " dura más de " +
           std::to_string(MaxSoundSeconds / 60) +
           " minutos; para una actividad basta con unos segundos.";
}

std::optional<PreparedMedia> soundAsIs(const std::filesystem::path &source)
{
    const SoundInfo info = readSoundInfo(source);
    // A WAV whose RIFF size alone is wrong still holds its sound, which the conversion writes
    // again; one cut short or without samples is refused here.
    if (const auto damaged = damagedSound(source, info))
        throw BuildError(*damaged);
    const bool namedAsIs =
        (info.format == SoundFormat::Wav && hasExtension(source, {"wav"})) ||
        (info.format == SoundFormat::Midi && hasExtension(source, {"mid", "midi"}));
    if (!playerPlays(info) || !namedAsIs)
        return std::nullopt;
    // Told from the header's sizes: a 13-hour recording is 2 GB, not to be read to find out.
    if (info.format == SoundFormat::Wav &&
        info.dataSize / (std::uint64_t(info.channels) * std::uint64_t(info.bitsPerSample / 8)) >
            std::uint64_t(MaxSoundSeconds) * info.sampleRate)
        throw BuildError(tooLongSound(source));
    return PreparedMedia{.action = PreparedMedia::Action::CopyUnchanged,
                         .fileName = pathToUtf8(source.filename())};
}

} // namespace tornavela::media
