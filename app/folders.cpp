#include "app/folders.h"

#include "app/platform.h"
#include "tornavela/build_error.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#if defined(Q_OS_WIN)
#include "tornavela/windows_header.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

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

bool removeFolderMade(Platform &platform, const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return true;
    return platform.moveToTrash(folder) || QDir().rmdir(folder);
}

#if defined(Q_OS_WIN)

namespace {

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

} // namespace

std::optional<FolderIdentity> folderIdentity(const QString &folder)
{
    // The reparse point itself is opened, never what a link or junction leads to.
    const QString native = QDir::toNativeSeparators(folder);
    const HANDLE handle = CreateFileW(
        wide(native), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool read = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!read || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return std::nullopt;
    const auto joined = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return FolderIdentity{
        .device = information.dwVolumeSerialNumber,
        .node = joined(information.nFileIndexHigh, information.nFileIndexLow),
        .madeAt = static_cast<std::int64_t>(joined(information.ftCreationTime.dwHighDateTime,
                                                   information.ftCreationTime.dwLowDateTime))};
}

EntryKind entryKind(const QString &path)
{
    // Windows has no FIFOs among a folder's files; links and junctions are reparse points.
    const DWORD attributes = GetFileAttributesW(wide(QDir::toNativeSeparators(path)));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryKind::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EntryKind::Other;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

#else

std::optional<FolderIdentity> folderIdentity(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
#if defined(STATX_BTIME)
    struct statx extended = {};
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_INO | STATX_BTIME | STATX_CTIME, &extended) == 0) {
        if (!S_ISDIR(extended.stx_mode))
            return std::nullopt;
        const statx_timestamp made =
            (extended.stx_mask & STATX_BTIME) ? extended.stx_btime : extended.stx_ctime;
        return FolderIdentity{.device = (static_cast<std::uint64_t>(extended.stx_dev_major) << 32) |
                                        extended.stx_dev_minor,
                              .node = extended.stx_ino,
                              .madeAt = static_cast<std::int64_t>(made.tv_sec) * 1000000000 +
                                        made.tv_nsec};
    }
#endif
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderIdentity{.device = static_cast<std::uint64_t>(status.st_dev),
                          .node = static_cast<std::uint64_t>(status.st_ino),
                          .madeAt = static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1000000000 +
                                    status.st_ctim.tv_nsec};
}

EntryKind entryKind(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EntryKind::Missing;
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

#endif

bool liesWhereFoldersAreMade(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path ||
        QDir(path).isRoot())
        return false;
    const auto within = [](const QString &inner, const QString &outer) {
        return inner.compare(outer, FileNameCase) == 0 ||
               inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'),
                                FileNameCase);
    };
    const QString home = QDir::cleanPath(QDir::homePath());
    if (within(home, path))
        return false;
    for (const auto location :
         {QStandardPaths::GenericDataLocation, QStandardPaths::AppDataLocation}) {
        const QString data = QStandardPaths::writableLocation(location);
        if (!data.isEmpty() && within(path, QDir::cleanPath(data)))
            return false;
    }
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (std::any_of(parts.cbegin(), parts.cend(),
                    [](const QString &part) { return part.startsWith(QLatin1Char('.')); }))
        return false;
    return entryKind(QFileInfo(path).path()) == EntryKind::Folder;
}

QStringList removeEmptyFoldersMade(const QStringList &folders, const FolderIdentities &made)
{
    QStringList remaining;
    for (const QString &folder : folders) {
        const auto recorded = made.constFind(folder);
        if (recorded == made.cend() || folderIdentity(folder) != *recorded)
            continue;
        const QDir dir(folder);
        if (!(dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) &&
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
