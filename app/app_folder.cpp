#include "app/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tornavela {

QString executableFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

namespace {

// The installed folder at a path relative to the executables' folder.
QString installedFolder(const QString &appFolder, const char *fromBinDir)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(appFolder) +
                                                    QLatin1Char('/') + QLatin1String(fromBinDir)));
}

} // namespace

QStringList dataFolders(const QString &appFolder)
{
    return {appFolder, installedFolder(appFolder, TORNAVELA_DATA_FROM_BINDIR)};
}

QStringList moduleFolders(const QString &appFolder)
{
    return {appFolder, installedFolder(appFolder, TORNAVELA_MODULES_FROM_BINDIR)};
}

namespace {

// A data folder's entry, from the first data folder that has it; else from the installed one.
QString dataEntry(const QString &appFolder, const QString &name, bool folder)
{
    const QStringList folders = dataFolders(appFolder);
    for (const QString &data : folders) {
        const QFileInfo entry(QDir(data).filePath(name));
        if (folder ? entry.isDir() : entry.isFile())
            return QDir::toNativeSeparators(entry.filePath());
    }
    return QDir::toNativeSeparators(QDir(folders.constLast()).filePath(name));
}

} // namespace

QString samplesFolder(const QString &appFolder)
{
    return dataEntry(appFolder, QStringLiteral("ejemplos"), true);
}

QString licenceFile(const QString &appFolder)
{
    return dataEntry(appFolder, QStringLiteral("LICENSE"), false);
}

QString cuePath(const QString &appFolder, const QString &name)
{
    for (const QString &folder : dataFolders(appFolder)) {
        const QDir dir(folder);
        if (QFileInfo(dir.filePath(name)).isFile())
            return QDir::toNativeSeparators(dir.filePath(name));
        const QStringList entries = dir.entryList(QDir::Files);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return QDir::toNativeSeparators(dir.filePath(entry));
        }
    }
    return QDir::toNativeSeparators(QDir(appFolder).filePath(name));
}

} // namespace tornavela
