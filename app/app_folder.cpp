#include "app/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tornavela {

QString AppFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QStringList dataFolders(const QString &appFolder)
{
    const QString installed = QDir::cleanPath(QDir::fromNativeSeparators(appFolder) +
                                              QStringLiteral("/../share/tornavela"));
    return {appFolder, QDir::toNativeSeparators(installed)};
}

QString cuePath(const QString &appFolder, const QString &literal)
{
    const QString name = literal.startsWith(QLatin1Char('\\')) ? literal.mid(1) : literal;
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

QString dataFolderHolding(const QString &appFolder, const QString &fileName)
{
    for (const QString &folder : dataFolders(appFolder)) {
        if (QFileInfo(QDir(folder).filePath(fileName)).isFile())
            return folder;
    }
    return appFolder;
}

} // namespace tornavela
