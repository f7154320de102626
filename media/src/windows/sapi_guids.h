#pragma once

// What MinGW-w64's SAPI headers declare without any library defining it.

#include "tornavela/windows_header.h"

#include <guiddef.h>

namespace tornavela::media {

// SPDFID_WaveFormatEx: a SAPI stream whose format a WAVEFORMATEX gives.
inline constexpr GUID WaveFormatExStream = {
    0xc31adbae, 0x527f, 0x4ff5, {0xa2, 0x30, 0xf6, 0x2b, 0xb6, 0x1f, 0xf7, 0x0c}};

} // namespace tornavela::media
