#include "app/draft_store.h"

#include "tornavela/names_count.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

namespace tornavela {

namespace {

const QString DraftFile = QStringLiteral("borrador.json");
const QString MediaFolder = QStringLiteral("archivos");
constexpr int DraftVersion = 1;
// Far beyond any real draft; a file larger than this is not one of ours.
constexpr qint64 MaxDraftBytes = 4 * 1024 * 1024;
constexpr int MaxRows = 1000;

QJsonObject mediaToJson(const DraftMedia &media)
{
    return {{QStringLiteral("file"), media.file},
            {QStringLiteral("name"), media.name},
            {QStringLiteral("note"), media.note}};
}

// Only a bare name of the media folder is taken: the draft file could have been edited or
// replaced, and must not make the program read or remove anything else.
bool isDraftFileName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

DraftMedia mediaFromJson(const QJsonValue &value, const QDir &media)
{
    const QJsonObject object = value.toObject();
    DraftMedia result{.file = object.value(QStringLiteral("file")).toString(),
                      .name = object.value(QStringLiteral("name")).toString(),
                      .note = object.value(QStringLiteral("note")).toString()};
    if (!isDraftFileName(result.file) || result.name.isEmpty() ||
        !QFileInfo(media.filePath(result.file)).isFile())
        return {};
    return result;
}

QStringList stringsFromJson(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &item : value.toArray())
        if (item.isString() && !item.toString().isEmpty())
            strings << item.toString();
    return strings;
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
    QJsonArray rows;
    for (const DraftRow &row : state.rows)
        rows.append(QJsonObject{{QStringLiteral("picture"), mediaToJson(row.picture)},
                                {QStringLiteral("sound"), mediaToJson(row.sound)},
                                {QStringLiteral("name"), row.name}});
    const QJsonObject draft{
        {QStringLiteral("version"), DraftVersion},
        {QStringLiteral("destination"), state.destinationFolder},
        {QStringLiteral("namesCount"), state.namesCountWord},
        {QStringLiteral("packageName"), state.packageName},
        {QStringLiteral("openedIndex"), state.openedIndexPath},
        {QStringLiteral("foldersMade"), QJsonArray::fromStringList(state.foldersMade)},
        {QStringLiteral("rows"), rows},
    };
    if (!QDir().mkpath(folder_))
        return false;
    QSaveFile file(QDir(folder_).filePath(DraftFile));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(draft).toJson());
    // Flushed to the disk and renamed over the earlier draft only when written whole.
    return file.commit();
}

std::optional<WizardState> DraftStore::load() const
{
    QFile file(QDir(folder_).filePath(DraftFile));
    if (file.size() > MaxDraftBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject draft = QJsonDocument::fromJson(file.readAll()).object();
    if (draft.value(QStringLiteral("version")).toInt() != DraftVersion)
        return std::nullopt;
    WizardState state;
    state.destinationFolder = draft.value(QStringLiteral("destination")).toString();
    const QString word = draft.value(QStringLiteral("namesCount")).toString();
    if (const NamesCountRow *count = findNamesCount(word.toStdString())) {
        state.namesCountWord = word;
        state.namesCount = count->count;
    }
    state.packageName = draft.value(QStringLiteral("packageName")).toString();
    state.openedIndexPath = draft.value(QStringLiteral("openedIndex")).toString();
    state.foldersMade = stringsFromJson(draft.value(QStringLiteral("foldersMade")));
    const QDir media(mediaFolder());
    for (const QJsonValue &value : draft.value(QStringLiteral("rows")).toArray()) {
        if (state.rows.size() == MaxRows)
            break;
        const QJsonObject row = value.toObject();
        state.rows.append({.picture = mediaFromJson(row.value(QStringLiteral("picture")), media),
                           .sound = mediaFromJson(row.value(QStringLiteral("sound")), media),
                           .name = row.value(QStringLiteral("name")).toString()});
    }
    return state;
}

void DraftStore::discard() const
{
    QFile::remove(QDir(folder_).filePath(DraftFile));
    QDir(mediaFolder()).removeRecursively();
}

QString DraftStore::addMedia(const QString &source, const std::optional<std::string> &bytes,
                             const QString &extension, QString *failure) const
{
    const auto fail = [failure](const QString &why) {
        if (failure)
            *failure = why;
        return QString();
    };
    if (!QDir().mkpath(mediaFolder()))
        return fail(QStringLiteral("no se puede crear la carpeta del borrador ") +
                    QDir::toNativeSeparators(mediaFolder()));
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
            return fail(QStringLiteral("no se puede leer el archivo"));
        content = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return fail(QStringLiteral("no se ha podido leer entero"));
    }
    QSaveFile out(mediaPath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return fail(QStringLiteral("no se puede escribir en ") +
                    QDir::toNativeSeparators(mediaFolder()) +
                    QStringLiteral(" (¿está llena la unidad?)"));
    return name;
}

void DraftStore::removeUnusedMedia(const WizardState &state) const
{
    QSet<QString> used;
    for (const DraftRow &row : state.rows) {
        used.insert(row.picture.file);
        used.insert(row.sound.file);
    }
    QDirIterator files(mediaFolder(), QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        files.next();
        if (!used.contains(files.fileName()))
            QFile::remove(files.filePath());
    }
}

} // namespace tornavela
