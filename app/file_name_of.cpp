#include "app/file_name_of.h"

#include <QDir>

namespace tornavela {

QString fileNameOf(const QString &path)
{
    // Qt hands out paths with "/" on every platform; split where the system would.
    const QString native = QDir::toNativeSeparators(path);
    const qsizetype separator = native.lastIndexOf(QDir::separator());
    if (separator < 0)
        return {};
    return native.mid(separator + 1);
}

} // namespace tornavela
