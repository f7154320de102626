// A picture's or sound's bytes, as a teacher's file or a package's copy: judged without reading
// past them, and nothing the player cannot show or play is accepted.

#include "content_kind.h"
#include "tornavela/player_formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    const std::span<const unsigned char> bytes(data, size);
    const PictureInfo picture = readPictureInfo(bytes);
    if (playerShows(picture) &&
        (picture.width > PlayerPictureWidth || picture.height > PlayerPictureHeight ||
         !picture.whole || !pictureDamage(picture).empty()))
        std::abort();
    const SoundInfo sound = readSoundInfo(bytes);
    if (playerPlays(sound) && (!sound.whole || !soundDamage(sound).empty()))
        std::abort();
    if (damagedPicture("x.gif", picture) && playerShows(picture))
        std::abort();
    if (damagedSound("x.wav", sound) && playerPlays(sound))
        std::abort();
    // Whatever the bytes, the kind is told from the first ones alone, and a refusal names the
    // file.
    const media::ContentKind kind = media::sniffContent(bytes);
    if (size > media::SniffLength && kind != media::sniffContent(bytes.first(media::SniffLength)))
        std::abort();
    for (const media::WantedMedia wanted : {media::WantedMedia::Picture, media::WantedMedia::Sound})
        if (const auto refusal = media::wrongKindRefusal(kind, wanted, "x.bin"))
            if (refusal->find("«x.bin»") == std::string::npos)
                std::abort();
    return 0;
}
