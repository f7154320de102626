#include "app/draft_store.h"

#include "app/draft_format.h"
#include "app/folders.h"
#include "builder/src/file_ops.h"
#include "tornavela/utf8_path.h"

#include <functional>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <system_error>

#if !defined(Q_OS_WIN)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tornavela {

namespace {

const QString DraftFile = QStringLiteral("borrador.json");
const QString MediaFolder = QStringLiteral("archivos");

std::filesystem::path fileSystemPath(const QString &path)
{
    return pathFromUtf8(path.toStdString());
}

// Removes the regular files of the media folder that `unwanted` picks, each by its bare name
// inside the folder itself: a media folder that is a link, or an entry that is a link, a
// folder or anything but a regular file, is left as it is.
void removeMediaFiles(const QString &folder, const std::function<bool(const QString &)> &unwanted)
{
#if defined(Q_OS_WIN)
    // A link or junction to another folder is a reparse point, and is not entered.
    if (entryKind(folder) != EntryKind::Folder)
        return;
    const QDir media(folder);
    for (const QString &name : media.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = media.filePath(name);
        if (unwanted(name) && entryKind(path) == EntryKind::File)
            QFile::remove(path);
    }
#else
    // Opened once, without following a link; every name is then taken inside that very
    // folder, whatever its path comes to name meanwhile.
    const int descriptor = ::open(QFile::encodeName(folder).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    DIR *entries = ::fdopendir(descriptor);
    if (!entries) {
        ::close(descriptor);
        return;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && unwanted(QFile::decodeName(name)))
            names << name;
    }
    for (const QByteArray &name : names) {
        struct stat status = {};
        if (::fstatat(::dirfd(entries), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(::dirfd(entries), name.constData(), 0);
    }
    ::closedir(entries);
#endif
}

// The first free name "<stem>-apartado-<time><extension>" beside the path, so that nothing
// is renamed over.
QString asideName(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    QString stem = info.fileName();
    if (!extension.isEmpty() && stem.endsWith(extension))
        stem.chop(extension.size());
    const QString base = info.dir().filePath(
        stem + QStringLiteral("-apartado-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int number = 1; number < 100; ++number) {
        const QString candidate =
            (number == 1 ? base : base + QStringLiteral("-%1").arg(number)) + extension;
        if (entryKind(candidate) == EntryKind::Missing)
            return candidate;
    }
    return {};
}

// Renames the entry itself, a link included, never what it leads to.
bool moveAside(const QString &path, const QString &extension)
{
    if (entryKind(path) == EntryKind::Missing)
        return true;
    const QString target = asideName(path, extension);
    std::error_code failure;
    if (!target.isEmpty())
        std::filesystem::rename(fileSystemPath(path), fileSystemPath(target), failure);
    return !target.isEmpty() && !failure;
}

} // namespace

DraftStore::DraftStore(const QString &folder)
{
    if (folder.isEmpty()) {
        scratch_ = std::make_unique<QTemporaryDir>();
        folder_ = scratch_->path();
    } else {
        folder_ = folder;
    }
}

DraftStore::~DraftStore() = default;

QString DraftStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/borrador");
}

QString DraftStore::mediaFolder() const
{
    return QDir(folder_).filePath(MediaFolder);
}

QString DraftStore::mediaPath(const QString &file) const
{
    return QDir(mediaFolder()).filePath(file);
}

bool DraftStore::save(const WizardState &state) const
{
    if (!QDir().mkpath(folder_) || entryKind(folder_) != EntryKind::Folder)
        return false;
    // The file is replaced by a rename; still, a link there would have the new draft written
    // wherever it leads.
    const QString path = QDir(folder_).filePath(DraftFile);
    if (const EntryKind kind = entryKind(path);
        kind != EntryKind::Missing && kind != EntryKind::File)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(draftBytes(state));
    // Flushed to the disk and renamed over the earlier draft only when written whole.
    return file.commit();
}

DraftStore::Saved DraftStore::inspect() const
{
    const Saved foreign{.state = std::nullopt, .foreign = true};
    switch (entryKind(folder_)) {
    case EntryKind::Missing:
        return {};
    case EntryKind::Folder:
        break;
    case EntryKind::File:
    case EntryKind::Other:
        return foreign;
    }
    if (const EntryKind media = entryKind(mediaFolder());
        media != EntryKind::Missing && media != EntryKind::Folder)
        return foreign;
    const FoundFile found = openFoundFile(fileSystemPath(QDir(folder_).filePath(DraftFile)));
    if (found.notRegular)
        return foreign;
    if (!found.file)
        return {};
    const FileBytes read = readFileBytes(found.file.get(), MaxDraftBytes);
    if (read.error || read.tooLarge)
        return {};
    std::optional<ParsedDraft> parsed = parseDraft(QByteArray::fromStdString(read.bytes));
    if (!parsed)
        return {};
    if (parsed->foreign)
        return foreign;
    WizardState &state = parsed->state;
    for (DraftRow &row : state.rows) {
        for (DraftMedia *media : {&row.picture, &row.sound}) {
            if (media->isEmpty())
                continue;
            switch (entryKind(mediaPath(media->file))) {
            case EntryKind::File:
                break;
            case EntryKind::Missing:
                *media = {};
                break;
            case EntryKind::Folder:
            case EntryKind::Other:
                return foreign;
            }
        }
        // Only ever a better copy: whatever is amiss with it, the player's copy stands in.
        if (!row.picture.webPicture.isEmpty() &&
            entryKind(mediaPath(row.picture.webPicture)) != EntryKind::File)
            row.picture.webPicture.clear();
    }
    QStringList stillMade;
    for (const QString &folder : std::as_const(state.foldersMade)) {
        if (!liesWhereFoldersAreMade(folder))
            return foreign;
        if (folderIdentity(folder) == state.foldersMadeIdentity.value(folder))
            stillMade << folder;
        else
            state.foldersMadeIdentity.remove(folder);
    }
    state.foldersMade = stillMade;
    return {.state = std::move(state), .foreign = false};
}

QString DraftStore::setAside() const
{
    if (entryKind(folder_) != EntryKind::Folder) {
        const QString path = QDir::cleanPath(folder_);
        return moveAside(path, {}) ? QDir::toNativeSeparators(QFileInfo(path).path()) : QString();
    }
    const bool file = moveAside(QDir(folder_).filePath(DraftFile), QStringLiteral(".json"));
    const bool media = moveAside(mediaFolder(), {});
    return file && media ? QDir::toNativeSeparators(folder_) : QString();
}

void DraftStore::discard() const
{
    const QString path = QDir(folder_).filePath(DraftFile);
    if (entryKind(path) == EntryKind::File)
        QFile::remove(path);
    removeMediaFiles(mediaFolder(), [](const QString &) { return true; });
    if (entryKind(mediaFolder()) == EntryKind::Folder)
        QDir().rmdir(mediaFolder());
}

QString DraftStore::addMedia(const QString &source, const std::optional<std::string> &bytes,
                             const QString &extension, QString *failure) const
{
    const auto fail = [failure](const QString &why) {
        if (failure)
            *failure = why;
        return QString();
    };
    if (!QDir().mkpath(mediaFolder()) || entryKind(mediaFolder()) != EntryKind::Folder)
        //: Why a picture or sound could not be kept in the draft; it follows a colon.
        return fail(QCoreApplication::translate("tornavela::DraftStore",
                                                "no se puede crear la carpeta del borrador %1")
                        .arg(QDir::toNativeSeparators(mediaFolder())));
    // A name of its own: two pictures called "foto.jpg" from two folders are two files.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) +
                         (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
    QByteArray content;
    if (bytes) {
        content = QByteArray::fromStdString(*bytes);
    } else {
        QFile in(source);
        // Qt's own reasons are English: the teacher is told in her words.
        if (!in.open(QIODevice::ReadOnly))
            //: Why a picture or sound could not be kept in the draft; it follows a colon.
            return fail(QCoreApplication::translate("tornavela::DraftStore",
                                                    "no se puede leer el archivo"));
        content = in.readAll();
        if (in.error() != QFileDevice::NoError)
            //: Why a picture or sound could not be kept in the draft; it follows a colon.
            return fail(QCoreApplication::translate("tornavela::DraftStore",
                                                    "no se ha podido leer entero"));
    }
    QSaveFile out(mediaPath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        //: Why a picture or sound could not be kept in the draft; it follows a colon.
        return fail(
            QCoreApplication::translate("tornavela::DraftStore",
                                        "no se puede escribir en %1 (¿está llena la unidad?)")
                .arg(QDir::toNativeSeparators(mediaFolder())));
    return name;
}

QString DraftStore::keepWebPictureForThisRun(const QString &file) const
{
    // Far beyond a web picture's size; the web writer's own check follows anyway.
    constexpr std::uintmax_t MaxKeptBytes = 4u << 20;
    if (file.isEmpty() || entryKind(mediaFolder()) != EntryKind::Folder)
        return {};
    const FoundFile found = openFoundFile(fileSystemPath(mediaPath(file)));
    if (!found.file)
        return {};
    const FileBytes read = readFileBytes(found.file.get(), MaxKeptBytes);
    if (read.error || read.tooLarge)
        return {};
    if (!kept_)
        kept_ = std::make_unique<QTemporaryDir>();
    if (!kept_->isValid())
        return {};
    const QString copy = kept_->filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                         QStringLiteral(".jpg"));
    QSaveFile out(copy);
    const auto size = static_cast<qint64>(read.bytes.size());
    if (!out.open(QIODevice::WriteOnly) || out.write(read.bytes.data(), size) != size ||
        !out.commit())
        return {};
    return copy;
}

void DraftStore::removeUnusedMedia(const WizardState &state) const
{
    QSet<QString> used;
    for (const DraftRow &row : state.rows) {
        used.insert(row.picture.file);
        used.insert(row.picture.webPicture);
        used.insert(row.sound.file);
    }
    removeMediaFiles(mediaFolder(), [&used](const QString &name) { return !used.contains(name); });
}

} // namespace tornavela
