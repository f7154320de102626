#include "activity_texts.h"

#include <algorithm>

namespace tornavela {
namespace {

// The children read these in fixed places of the player's screen: each stays about as short as
// the Spanish. Words agree with the wizard's translations (the count title "Coneix ___ noms",
// "Coñece ___ nomes", "Ezagutu ___ izen", "Learn ___ names"). Galician, like the wizard, opens
// no exclamation with "¡".
constexpr std::array<ActivityTexts, ActivityLanguages.size()> Table{{
    {
        .language = ActivityLanguage::Spanish,
        .countWords = {"dos", "tres", "cuatro", "seis", "ocho", "nueve", "diez", "doce"},
        .pictureCountWords = {"dos", "tres", "cuatro", "seis", "ocho", "nueve", "diez", "doce"},
        .indexTitle = "Asociación de # imágenes con su nombre oral y escrito",
        .presentationTitle = "Presentación",
        .presentationText = "Conoce # nombres",
        .hearTitle = "Investiga el nombre de las cosas",
        .hearCaption = "PULSAMÉ Y SABRÁS MI NOMBRE",
        .pointAtHeardTitle = "Señala lo que oyes",
        .press = "PULSA",
        .matchPicturesTitle = "Relaciona nombres con imágenes",
        .match = "RELACIONA",
        .good = "¡BIEN!",
        .readTitle = "Investiga el nombre escrito de las cosas",
        .readCaption = "PÚLSAME Y LEERÁS MI NOMBRE",
        .pointAtWrittenTitle = "Señala los objetos que aparecen escritos",
        .matchDrawingTitle = "Relaciona el nombre escrito con el dibujo",
        .great = "ESTUPENDO",
        .farewellTitle = "Despedida",
    },
    {
        .language = ActivityLanguage::Catalan,
        .countWords = {"dos", "tres", "quatre", "sis", "vuit", "nou", "deu", "dotze"},
        .pictureCountWords = {"dues", "tres", "quatre", "sis", "vuit", "nou", "deu", "dotze"},
        .indexTitle = "Associació de # imatges amb el seu nom oral i escrit",
        .presentationTitle = "Presentació",
        .presentationText = "Coneix # noms",
        .hearTitle = "Investiga el nom de les coses",
        .hearCaption = "PREM-ME I SABRÀS EL MEU NOM",
        .pointAtHeardTitle = "Assenyala el que sents",
        .press = "PREM",
        .matchPicturesTitle = "Relaciona noms amb imatges",
        .match = "RELACIONA",
        .good = "MOLT BÉ!",
        .readTitle = "Investiga el nom escrit de les coses",
        .readCaption = "PREM-ME I LLEGIRÀS EL MEU NOM",
        .pointAtWrittenTitle = "Assenyala els objectes que apareixen escrits",
        .matchDrawingTitle = "Relaciona el nom escrit amb el dibuix",
        .great = "FANTÀSTIC",
        .farewellTitle = "Comiat",
    },
    {
        .language = ActivityLanguage::Galician,
        .countWords = {"dous", "tres", "catro", "seis", "oito", "nove", "dez", "doce"},
        .pictureCountWords = {"dúas", "tres", "catro", "seis", "oito", "nove", "dez", "doce"},
        .indexTitle = "Asociación de # imaxes co seu nome oral e escrito",
        .presentationTitle = "Presentación",
        .presentationText = "Coñece # nomes",
        .hearTitle = "Investiga o nome das cousas",
        .hearCaption = "PRÉMEME E SABERÁS O MEU NOME",
        .pointAtHeardTitle = "Sinala o que oes",
        .press = "PREME",
        .matchPicturesTitle = "Relaciona nomes con imaxes",
        .match = "RELACIONA",
        .good = "MOI BEN!",
        .readTitle = "Investiga o nome escrito das cousas",
        .readCaption = "PRÉMEME E LERÁS O MEU NOME",
        .pointAtWrittenTitle = "Sinala os obxectos que aparecen escritos",
        .matchDrawingTitle = "Relaciona o nome escrito co debuxo",
        .great = "ESTUPENDO",
        .farewellTitle = "Despedida",
    },
    {
        // A number other than "one" comes before its noun, which stays indefinite: "hamabi izen".
        .language = ActivityLanguage::Basque,
        .countWords = {"bi", "hiru", "lau", "sei", "zortzi", "bederatzi", "hamar", "hamabi"},
        .pictureCountWords = {"bi", "hiru", "lau", "sei", "zortzi", "bederatzi", "hamar", "hamabi"},
        .indexTitle = "Lotu # irudi beren ahozko eta idatzizko izenarekin",
        .presentationTitle = "Aurkezpena",
        .presentationText = "Ezagutu # izen",
        .hearTitle = "Ikertu gauzen izena",
        .hearCaption = "SAKATU ETA ENTZUN NIRE IZENA",
        .pointAtHeardTitle = "Seinalatu entzuten duzuna",
        .press = "SAKATU",
        .matchPicturesTitle = "Lotu izenak irudiekin",
        .match = "LOTU",
        .good = "OSO ONDO!",
        .readTitle = "Ikertu gauzen izen idatzia",
        .readCaption = "SAKATU ETA IRAKURRI NIRE IZENA",
        .pointAtWrittenTitle = "Seinalatu idatzita agertzen diren objektuak",
        .matchDrawingTitle = "Lotu izen idatzia marrazkiarekin",
        .great = "BIKAIN",
        .farewellTitle = "Agurra",
    },
    {
        .language = ActivityLanguage::English,
        .countWords = {"two", "three", "four", "six", "eight", "nine", "ten", "twelve"},
        .pictureCountWords = {"two", "three", "four", "six", "eight", "nine", "ten", "twelve"},
        .indexTitle = "Matching # pictures with their spoken and written names",
        .presentationTitle = "Introduction",
        .presentationText = "Learn # names",
        .hearTitle = "Find out the names of things",
        .hearCaption = "CLICK ME TO HEAR MY NAME",
        .pointAtHeardTitle = "Point to what you hear",
        .press = "CLICK",
        .matchPicturesTitle = "Match names with pictures",
        .match = "MATCH",
        .good = "WELL DONE!",
        .readTitle = "Find out the written names of things",
        .readCaption = "CLICK ME TO READ MY NAME",
        .pointAtWrittenTitle = "Point to what you read",
        .matchDrawingTitle = "Match the written name with the drawing",
        .great = "GREAT",
        .farewellTitle = "Goodbye",
    },
}};

constexpr bool tableFollowsLanguages()
{
    for (std::size_t k = 0; k < Table.size(); ++k)
        if (Table[k].language != ActivityLanguages[k])
            return false;
    return true;
}
static_assert(tableFollowsLanguages(), "one row per language, in the enumeration's order");

// Spanish packages name their count as the wizard and the command do.
constexpr bool spanishCountsAreTheTables()
{
    for (std::size_t k = 0; k < NamesCountTable.size(); ++k)
        if (Table[0].countWords[k] != NamesCountTable[k].word ||
            Table[0].pictureCountWords[k] != NamesCountTable[k].word)
            return false;
    return true;
}
static_assert(spanishCountsAreTheTables());

} // namespace

const ActivityTexts &activityTexts(ActivityLanguage language)
{
    return Table[static_cast<std::size_t>(language)];
}

namespace {

// Where the row stands in NamesCountTable; the table's size for a count it does not have.
std::size_t rowIndex(const NamesCountRow &row)
{
    const auto found =
        std::find_if(NamesCountTable.begin(), NamesCountTable.end(),
                     [&row](const NamesCountRow &known) { return known.count == row.count; });
    return static_cast<std::size_t>(found - NamesCountTable.begin());
}

} // namespace

std::string_view countWord(const ActivityTexts &texts, const NamesCountRow &row)
{
    const std::size_t k = rowIndex(row);
    return k < texts.countWords.size() ? texts.countWords[k] : row.word;
}

std::string indexTitle(const ActivityTexts &texts, const NamesCountRow &row)
{
    const std::size_t k = rowIndex(row);
    return withCount(texts.indexTitle,
                     k < texts.pictureCountWords.size() ? texts.pictureCountWords[k] : row.word);
}

std::string withCount(std::string_view text, std::string_view word)
{
    const std::size_t at = text.find('#');
    std::string out(text.substr(0, at));
    if (at == text.npos)
        return out;
    out += word;
    out += text.substr(at + 1);
    return out;
}

} // namespace tornavela
