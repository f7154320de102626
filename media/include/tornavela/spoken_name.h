#pragma once

// A sound for a name when the teacher has no recording of it.

#include "tornavela/activity_language.h"
#include "tornavela/build_error.h"

#include <string>
#include <string_view>

namespace tornavela {

// A name said by the computer's voice.
struct SpokenName
{
    std::string wave; // a 16-bit mono PCM WAV file
    // The ISO 639-1 code of the language the voice speaks: the activities' own, or the nearest
    // one there is a voice for ("pt" for Galician, whose spelling Portuguese reads best; on
    // Windows, "es" when not even a Portuguese voice is installed), for the teacher to be told.
    std::string voiceLanguage;
};

// The name said in the language by a voice of that language, made offline with eSpeak NG at
// the rate it speaks at (on Windows, by an installed SAPI voice at 22,050 Hz). Safe to call
// from several threads (eSpeak NG's calls take turns). Throws BuildError when the name is blank
// or no voice can say it.
SpokenName sayName(std::string_view utf8Name, ActivityLanguage language);

// sayName's sound alone.
inline std::string synthesizeName(std::string_view utf8Name,
                                  ActivityLanguage language = ActivityLanguage::Spanish)
{
    return sayName(utf8Name, language).wave;
}

// The name in plain ASCII letters, for a file name: accents and other marks dropped
// ("Ñandú" gives "Nandu"), runs of blanks made one "_", other characters left out; never
// empty ("nombre" when nothing is left) and at most 60 characters.
std::string plainFileStem(std::string_view utf8Name);

// The file a spoken or recorded name goes under: the name in plain letters, with ".wav".
std::string spokenFileName(std::string_view utf8Name);

// What the teacher is told of a name given the computer's voice.
inline constexpr std::string_view SpokenNote = "dicho con la voz del ordenador";

} // namespace tornavela
