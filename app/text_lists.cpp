#include "app/text_lists.h"

#include <QCoreApplication>

namespace tornavela {

QString listOfNames(const QStringList &items)
{
    if (items.isEmpty())
        return {};
    QString joined = items.first();
    for (qsizetype i = 1; i < items.size(); ++i) {
        joined = i + 1 < items.size()
                     ? QCoreApplication::translate("tornavela::TextLists", "%1, %2",
                                                   "all but the last two items of a list")
                           .arg(joined, items[i])
                     : QCoreApplication::translate("tornavela::TextLists", "%1 y %2",
                                                   "the last two items of a list")
                           .arg(joined, items[i]);
    }
    return joined;
}

QString quotedListOfNames(const QStringList &items)
{
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString &item : items)
        quoted << QCoreApplication::translate("tornavela::TextLists", "«%1»",
                                              "a name or a file quoted in a sentence")
                      .arg(item);
    return listOfNames(quoted);
}

} // namespace tornavela
