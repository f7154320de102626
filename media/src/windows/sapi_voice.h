#pragma once

// The computer's voice on Windows: SAPI, with one of the voices Windows has installed for the
// activities' language.

#include "tornavela/activity_language.h"

#include <string_view>

namespace tornavela::media {

// How well an installed voice says names of a language.
struct VoiceFit
{
    int rank = 0;              // 0: it does not speak it; the higher, the better
    std::string_view language; // the ISO 639-1 code of what it speaks, when it ranks
};

// How well a voice says names of the language, from its token's "Language" attribute (language
// ids in hexadecimal, separated by semicolons, as the voice's installer writes them: "C0A",
// "409;40A") or, for a token without one, its id ("..._ES-MX_SABINA_11.0"). A voice of the
// language ranks first, Spain's (Britain's for English) above those of other countries.
// Galician, which few Windows have a voice for, is said next by a Portuguese voice (Portugal's
// first), as eSpeak NG's Portuguese says it on Linux, then by a Spanish one.
VoiceFit voiceFit(ActivityLanguage language, std::wstring_view languages,
                  std::wstring_view tokenId);

} // namespace tornavela::media
