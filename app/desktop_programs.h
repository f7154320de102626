#pragma once

#include <QString>
#include <QStringList>

namespace tornavela {

// The desktop entry (the path of its file) of the program that a freedesktop desktop opens
// documents of exactly this type with: the first installed default that the mimeapps.list files
// name for it, else the first installed program associated with it (added in those files or
// declared by the program's own entry, and not removed). Programs associated only with a type
// that this one inherits from are not looked at. Empty when there is none. Follows
// XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS and XDG_CURRENT_DESKTOP.
QString desktopProgramFor(const QString &mimeType);

// The command line, program first, that a desktop entry's Exec key gives for opening one
// document (a local file's path). Empty when the entry has no Exec key.
QStringList launchCommand(const QString &desktopFile, const QString &document);

} // namespace tornavela
