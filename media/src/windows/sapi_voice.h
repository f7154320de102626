#pragma once

// The computer's voice on Windows: SAPI, with one of the Spanish voices Windows has installed.

#include <string_view>

namespace tornavela::media {

// How well a voice speaks Spanish names, from its token's "Language" attribute (language ids in
// hexadecimal, separated by semicolons, as the voice's installer writes them: "C0A",
// "409;40A") or, for a token without one, its id ("..._ES-MX_SABINA_11.0"): 2 for Spanish of
// Spain, 1 for Spanish of anywhere else, 0 for a voice of another language.
int spanishVoiceRank(std::wstring_view languages, std::wstring_view tokenId);

} // namespace tornavela::media
