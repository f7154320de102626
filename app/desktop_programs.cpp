#include "app/desktop_programs.h"

#include <functional>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace tornavela {

namespace {

using Group = QHash<QString, QString>;

const QString DesktopEntry = QStringLiteral("Desktop Entry");

// The groups of a desktop entry or a mimeapps.list file, each key with its raw value. Localised
// keys ("Name[es]") are left out: nothing here is shown to anyone.
QHash<QString, Group> readKeyFile(const QString &path)
{
    QHash<QString, Group> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (group.isEmpty() || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // A repeated key is an error in the file; the first one is what other readers take.
        if (!key.contains(QLatin1Char('[')) && !groups[group].contains(key))
            groups[group].insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList splitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

// The text with each escape, the escape character and the one after it, replaced by what
// replacement gives for the one after it. The same rule serves the backslash escapes of every
// value and the percent codes of the Exec line.
QString expandEscapes(const QString &text, QChar escape,
                      const std::function<QString(QChar)> &replacement)
{
    QString expanded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != escape || i + 1 == text.size())
            expanded += text[i];
        else
            expanded += replacement(text[++i]);
    }
    return expanded;
}

// The escapes every string value of a desktop entry may hold.
QString unescape(const QString &value)
{
    return expandEscapes(value, QLatin1Char('\\'), [](QChar c) -> QString {
        switch (c.unicode()) {
        case 's':
            return QStringLiteral(" ");
        case 'n':
            return QStringLiteral("\n");
        case 't':
            return QStringLiteral("\t");
        case 'r':
            return QStringLiteral("\r");
        default:
            return c;
        }
    });
}

// Whether the desktop would start this entry at all: an application, not hidden (the way a
// user's own copy withdraws a system entry), with its TryExec program present.
bool canLaunch(const Group &entry)
{
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        entry.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        entry.value(QStringLiteral("Exec")).isEmpty())
        return false;
    const QString tryExec = unescape(entry.value(QStringLiteral("TryExec")));
    if (tryExec.isEmpty())
        return true;
    if (QFileInfo(tryExec).isAbsolute())
        return QFileInfo(tryExec).isExecutable();
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

// The installed desktop entries by id, in order of precedence: an id ("kde-player.desktop" for
// "kde/player.desktop") found in an earlier applications folder hides the same id further down.
struct Entries
{
    QStringList ids;
    QHash<QString, QString> files;
};

Entries installedEntries(const QStringList &applicationFolders)
{
    Entries entries;
    for (const QString &folder : applicationFolders) {
        QStringList found;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        found.sort();
        for (const QString &relative : found) {
            QString id = relative;
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (entries.files.contains(id))
                continue;
            entries.ids << id;
            entries.files.insert(id, QDir(folder).filePath(relative));
        }
    }
    return entries;
}

// The mimeapps.list files in order of precedence, a desktop's own list before the common one
// in each folder.
QStringList mimeappsLists(const QStringList &applicationFolders)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                                     .toLower()
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders += applicationFolders;
    QStringList lists;
    for (const QString &folder : folders) {
        for (const QString &desktop : desktops)
            lists << QDir(folder).filePath(desktop + QStringLiteral("-mimeapps.list"));
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    }
    return lists;
}

} // namespace

QString desktopProgramFor(const QString &mimeType)
{
    QStringList applicationFolders;
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        applicationFolders << QDir(folder).filePath(QStringLiteral("applications"));
    const Entries entries = installedEntries(applicationFolders);
    const auto launchable = [&entries](const QString &id) {
        const QString file = entries.files.value(id);
        return !file.isEmpty() && canLaunch(readKeyFile(file).value(DesktopEntry));
    };

    QList<QHash<QString, Group>> lists;
    for (const QString &path : mimeappsLists(applicationFolders))
        lists << readKeyFile(path);
    const auto listed = [&mimeType](const QHash<QString, Group> &list, const QString &group) {
        return splitList(list.value(group).value(mimeType));
    };

    for (const auto &list : lists)
        for (const QString &id : listed(list, QStringLiteral("Default Applications")))
            if (launchable(id))
                return entries.files.value(id);
    // A list's removals hold for the associations of the lists below it and of the entries.
    QSet<QString> removed;
    for (const auto &list : lists) {
        for (const QString &id : listed(list, QStringLiteral("Added Associations")))
            if (!removed.contains(id) && launchable(id))
                return entries.files.value(id);
        for (const QString &id : listed(list, QStringLiteral("Removed Associations")))
            removed.insert(id);
    }
    for (const QString &id : entries.ids) {
        if (removed.contains(id))
            continue;
        const Group entry = readKeyFile(entries.files.value(id)).value(DesktopEntry);
        if (splitList(entry.value(QStringLiteral("MimeType"))).contains(mimeType) &&
            canLaunch(entry))
            return entries.files.value(id);
    }
    return {};
}

namespace {

// The Exec value split into arguments: blanks separate them, a double-quoted argument keeps
// its blanks, and inside quotes a backslash takes the next character as it is.
QStringList splitExec(const QString &exec)
{
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                argument += exec[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                argument += c;
        } else if (c == QLatin1Char('"')) {
            quoted = started = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (started)
                arguments << argument;
            argument.clear();
            started = false;
        } else {
            argument += c;
            started = true;
        }
    }
    if (started)
        arguments << argument;
    return arguments;
}

} // namespace

QStringList launchCommand(const QString &desktopFile, const QString &document)
{
    const Group entry = readKeyFile(desktopFile).value(DesktopEntry);
    const QString url = QUrl::fromLocalFile(document).toString(QUrl::FullyEncoded);
    QStringList command;
    bool documentGiven = false;
    for (const QString &argument : splitExec(unescape(entry.value(QStringLiteral("Exec"))))) {
        if (argument == QLatin1String("%i")) {
            const QString icon = unescape(entry.value(QStringLiteral("Icon")));
            if (!icon.isEmpty())
                command << QStringLiteral("--icon") << icon;
            continue;
        }
        const QString expanded =
            expandEscapes(argument, QLatin1Char('%'), [&](QChar code) -> QString {
                switch (code.unicode()) {
                case 'f':
                case 'F':
                    documentGiven = true;
                    return document;
                case 'u':
                case 'U':
                    documentGiven = true;
                    return url;
                case 'c':
                    return unescape(entry.value(QStringLiteral("Name")));
                case 'k':
                    return desktopFile;
                case '%':
                    return QStringLiteral("%");
                default: // the deprecated codes stand for nothing
                    return {};
                }
            });
        // An argument that was only a code standing for nothing goes.
        if (!expanded.isEmpty() || argument.isEmpty())
            command << expanded;
    }
    // An Exec line without a place for a file still gets the document: a player started
    // without its package would look to the teacher like a package that does not open.
    if (!command.isEmpty() && !documentGiven)
        command << document;
    return command;
}

} // namespace tornavela
