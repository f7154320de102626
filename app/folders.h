#pragma once

#include <cstdint>
#include <optional>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tornavela {

class Platform;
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
bool removeFolderMade(Platform &platform, const QString &folder);

// What tells a folder from one made later at the same path: its volume, its number there, and
// when it was made (where the file system keeps that; else the last change of its entry, which
// an untouched empty folder keeps, so that a doubt leaves the folder alone).
struct FolderIdentity
{
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::int64_t madeAt = 0;
    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;
};
using FolderIdentities = QMap<QString, FolderIdentity>; // by the folder's path, native form

// The identity of the folder itself, a link not followed: nothing when the path is no folder,
// or is a link or junction to one.
std::optional<FolderIdentity> folderIdentity(const QString &folder);

enum class EntryKind
{
    Missing,
    File,   // a regular file
    Folder, // a folder itself
    Other   // a link, a junction, a FIFO, a device
};
// What the path itself is; a link is never followed.
EntryKind entryKind(const QString &path);

// Whether the wizard could have made a folder there: the destination page makes the default
// folder or a numbered variant, and the folder picker makes new folders inside the folder it
// shows. Neither makes a root, the home folder or one above it, a hidden folder, one in a
// hidden folder or the program's own data, and both make it inside a folder that is there.
bool liesWhereFoldersAreMade(const QString &folder);

// Removes the folders of the list that are empty and still the very folders the wizard made
// (the identity recorded when it made them matches); returns those that are still there and
// still its own. A folder without a recorded identity, or another one at its path now, is left
// alone and dropped from the list.
QStringList removeEmptyFoldersMade(const QStringList &folders, const FolderIdentities &made);

// Whether the folder holds a package index, sound or not.
bool holdsPackage(const QString &folder);

} // namespace tornavela
