// A picture's or sound's bytes, as a teacher's file or a package's copy: judged without reading
// past them, and nothing the player cannot show or play is accepted.

#include "tornavela/player_formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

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
    return 0;
}
