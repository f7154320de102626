#pragma once

#include <QString>
#include <QStringList>

namespace tornavela {

// How the file system compares names.
#if defined(Q_OS_WIN)
inline constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// Whether a listing of the entries matching `path`, folders admitted, yields a name.
// The last component of `path` is a pattern in which only `*` and `?` are wildcards; it
// is matched against the entries of the folder that the rest of the path names. Hidden
// entries (names starting with ".") are left out, but "." and ".." count in every folder
// other than a root. A path ending with a separator lists that folder's own entries, so
// it counts when the folder exists (and, for a root, when it holds an admitted entry).
// Consequently a plain file of the name counts, and a hidden folder does not.
bool folderExists(const QString &path);

// The folder proposed for every package: the home folder + "Tornavela" ("C:\Tornavela"
// on Windows), in native form. Numbered variants append "01" ... "99", "00".
QString defaultDestinationFolder();

// Removes a folder the wizard made: to the desktop's trash where there is one, else only when
// it is empty. False when it is still there.
bool removeFolderMade(const QString &folder);

// Removes the folders of the list that are empty; returns the others.
QStringList removeEmptyFolders(const QStringList &folders);

// Whether the folder holds a package index, sound or not.
bool holdsPackage(const QString &folder);

} // namespace tornavela
