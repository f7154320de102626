#pragma once

#include "tornavela/activity_language.h"
#include "tornavela/names_count.h"

#include <array>
#include <string>
#include <string_view>

namespace tornavela {

// What a package's activities say to the children, in one language: every line the player
// shows of the index and the activity files. UTF-8, each of it Windows-1252 text. A "#" stands
// for the count word.
struct ActivityTexts
{
    ActivityLanguage language;
    // In the order of NamesCountTable, agreeing with the word for "names": "Conoce doce nombres".
    std::array<std::string_view, NamesCountTable.size()> countWords;
    // The same agreeing with the word for "pictures", which the index title counts: Catalan and
    // Galician "two" is feminine there ("dues imatges", "dúas imaxes").
    std::array<std::string_view, NamesCountTable.size()> pictureCountWords;
    std::string_view indexTitle;        // "Asociación de # imágenes con su nombre oral y escrito"
    std::string_view presentationTitle; // "Presentación"
    std::string_view presentationText;  // "Conoce # nombres"
    std::string_view hearTitle;         // "Investiga el nombre de las cosas"
    std::string_view hearCaption;       // "PULSAMÉ Y SABRÁS MI NOMBRE"
    std::string_view pointAtHeardTitle; // "Señala lo que oyes"
    std::string_view press;             // "PULSA", before a sound in braces or a written name
    std::string_view matchPicturesTitle;  // "Relaciona nombres con imágenes"
    std::string_view match;               // "RELACIONA"
    std::string_view good;                // "¡BIEN!", as Bien3.wav says it
    std::string_view readTitle;           // "Investiga el nombre escrito de las cosas"
    std::string_view readCaption;         // "PÚLSAME Y LEERÁS MI NOMBRE"
    std::string_view pointAtWrittenTitle; // "Señala los objetos que aparecen escritos"
    std::string_view matchDrawingTitle;   // "Relaciona el nombre escrito con el dibujo"
    std::string_view great;               // "ESTUPENDO", as Estupend.wav says it
    std::string_view farewellTitle;       // "Despedida"
};

const ActivityTexts &activityTexts(ActivityLanguage language);

// The count word of the row in that language, agreeing with "names".
std::string_view countWord(const ActivityTexts &texts, const NamesCountRow &row);

// The index's title for the row's count in that language.
std::string indexTitle(const ActivityTexts &texts, const NamesCountRow &row);

// The text with its "#" replaced by the word.
std::string withCount(std::string_view text, std::string_view word);

} // namespace tornavela
