#include "app/count_words.h"

#include <QCoreApplication>

namespace tornavela {

namespace {

// The builder's words, for the translators: "Conoce cuatro nombres", "un paquete de cuatro
// nombres". A test checks that every word of the builder's table is here.
constexpr const char *CountWords[] = {
    QT_TRANSLATE_NOOP("tornavela::CountWords", "dos"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "tres"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "cuatro"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "seis"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "ocho"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "nueve"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "diez"),
    QT_TRANSLATE_NOOP("tornavela::CountWords", "doce"),
};

} // namespace

QString shownCountWord(const QString &word)
{
    for (const char *known : CountWords) {
        if (word == QLatin1String(known))
            return QCoreApplication::translate("tornavela::CountWords", known);
    }
    return word;
}

} // namespace tornavela
