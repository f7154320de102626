#pragma once

// A sound for a name when the teacher has no recording of it.

#include "tornavela/build_error.h"

#include <string>
#include <string_view>

namespace tornavela {

// The bytes of a 16-bit mono PCM WAV file in which a Spanish voice says the name, made
// offline with eSpeak NG at the rate it speaks at (on Windows, by a Spanish SAPI voice at
// 22,050 Hz). Safe to call from several threads (eSpeak NG's calls take turns). Throws
// BuildError when the name is blank or the voice is missing.
std::string synthesizeName(std::string_view utf8Name);

// The name in plain ASCII letters, for a file name: accents and other marks dropped
// ("Ñandú" gives "Nandu"), runs of blanks made one "_", other characters left out; never
// empty ("nombre" when nothing is left) and at most 60 characters.
std::string plainFileStem(std::string_view utf8Name);

// The file a spoken or recorded name goes under: the name in plain letters, with ".wav".
std::string spokenFileName(std::string_view utf8Name);

// What the teacher is told of a name given the computer's voice.
inline constexpr std::string_view SpokenNote = "dicho con la voz del ordenador";

} // namespace tornavela
