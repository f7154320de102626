/*
 * Reduces a UTF-8 name to plain ASCII letters, digits, hyphens and underscores, at most 60 of
 * them; spokenFileName adds ".wav" to that stem.
 */
#include "tornavela/spoken_name.h"

#include <QString>

namespace tornavela {

std::string plainFileStem(std::string_view utf8Name)
{
    constexpr std::size_t MaxLength = 60;
    // The compatibility decomposition also splits ligatures and superscripts into letters.
    const QString decomposed =
        QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()))
            .normalized(QString::NormalizationForm_KD);
    std::string stem;
    bool blankPending = false;
    for (const QChar c : decomposed) {
        if (c.isSpace()) {
            // Leading blanks are ignored, and a run of blanks becomes one underscore only when a
            // kept character follows it; "Canción  Ñandú" gives "Cancion_Nandu".
            blankPending = !stem.empty();
            continue;
        }
        const char16_t code = c.unicode();
        const bool plain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                           (code >= '0' && code <= '9') || code == '-' || code == '_';
        if (!plain)
            continue; // combining marks and everything without a plain-letter form
        if (blankPending)
            stem += '_';
        blankPending = false;
        stem += static_cast<char>(code);
    }
    if (stem.size() > MaxLength)
        stem.resize(MaxLength);
    // Cut to length first, so an underscore left at the cut is removed too.
    while (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    // A name with nothing plain left, such as one of only blanks, becomes "nombre".
    return stem.empty() ? "nombre" : stem;
}

std::string spokenFileName(std::string_view utf8Name)
{
    return plainFileStem(utf8Name) + ".wav";
}

} // namespace tornavela
