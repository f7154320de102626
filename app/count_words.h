#pragma once

#include <QString>

namespace tornavela {

// A package's count as the wizard shows it, in the wizard's language ("cuatro", "quatre",
// "four"). The draft, the state and the package keep the Spanish word the builder knows;
// a word that is not one of the counts is shown as it is.
QString shownCountWord(const QString &word);

} // namespace tornavela
