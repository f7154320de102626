#include "app/folders.h"

#include "tornavela/build_error.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tornavela {

namespace {

bool sameChar(QChar a, QChar b)
{
    return FileNameCase == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
}

// `*` and `?` only: brackets and the other glob signs are ordinary characters in names.
bool matches(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || sameChar(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

QStringList admittedEntries(const QDir &folder)
{
    QStringList names = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    if (!folder.isRoot())
        names << QStringLiteral(".") << QStringLiteral("..");
    return names;
}

} // namespace

bool folderExists(const QString &path)
{
    const QString generic = QDir::fromNativeSeparators(path);
    if (generic.isEmpty())
        return false;
    const qsizetype slash = generic.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : generic.left(slash + 1);
    QString pattern = generic.mid(slash + 1);
    if (pattern.isEmpty())
        pattern = QStringLiteral("*");
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return false;
    const QStringList names = admittedEntries(dir);
    return std::any_of(names.cbegin(), names.cend(),
                       [&pattern](const QString &name) { return matches(pattern, name); });
}

QString defaultDestinationFolder()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("C:\\Tornavela");
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Tornavela"));
#endif
}

bool removeFolderMade(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return true;
    return QFile::moveToTrash(folder) || QDir().rmdir(folder);
}

QStringList removeEmptyFolders(const QStringList &folders)
{
    QStringList remaining;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (dir.exists() &&
            !(dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) &&
              QDir().rmdir(folder)))
            remaining << folder;
    }
    return remaining;
}

bool holdsPackage(const QString &folder)
{
    try {
        return !findPackageIndexes(pathFromUtf8(folder.toStdString())).empty();
    } catch (const BuildError &) {
        return false;
    }
}

} // namespace tornavela
