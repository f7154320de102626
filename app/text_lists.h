#pragma once

#include <QString>
#include <QStringList>

namespace tornavela {

// "a, b y c" in the wizard's language: the items as given, the last two joined by the
// language's "and". One item is itself; none is empty.
QString listOfNames(const QStringList &items);

// The same with each item in the wizard's quotation marks: "«a», «b» y «c»".
QString quotedListOfNames(const QStringList &items);

} // namespace tornavela
