#include "app/draft_format.h"

#include "tornavela/names_count.h"

#include <algorithm>
#include <array>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tornavela {

namespace {

constexpr int DraftVersion = 1;

struct PageWord
{
    PageId id;
    const char *word;
};

// The pages a move records; the words keep the file readable and apart from the enum's order.
constexpr std::array<PageWord, 8> PageWords{{
    {PageId::Splash, "splash"},
    {PageId::Introduction, "introduction"},
    {PageId::Destination, "destination"},
    {PageId::NamesCount, "namesCount"},
    {PageId::Requirements, "requirements"},
    {PageId::FormatHelp, "formatHelp"},
    {PageId::Resources, "resources"},
    {PageId::Build, "build"},
}};

QString pageWord(std::optional<PageId> id)
{
    for (const PageWord &page : PageWords)
        if (id == page.id)
            return QLatin1String(page.word);
    return {};
}

std::optional<PageId> pageOfWord(const QString &word)
{
    for (const PageWord &page : PageWords)
        if (word == QLatin1String(page.word))
            return page.id;
    return std::nullopt;
}

QJsonObject mediaToJson(const DraftMedia &media)
{
    QJsonObject object{{QStringLiteral("file"), media.file},
                       {QStringLiteral("name"), media.name},
                       {QStringLiteral("note"), media.note}};
    if (!media.webPicture.isEmpty())
        object.insert(QStringLiteral("webPicture"), media.webPicture);
    return object;
}

// Only a bare name of the media folder is ever written: anything else was put there by
// someone else, and must not make the program read or remove anything outside the folder.
bool isDraftFileName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

DraftMedia mediaFromJson(const QJsonValue &value, bool &foreign)
{
    const QJsonObject object = value.toObject();
    DraftMedia result{.file = object.value(QStringLiteral("file")).toString(),
                      .name = object.value(QStringLiteral("name")).toString(),
                      .note = object.value(QStringLiteral("note")).toString(),
                      // An older draft has none: its web version shows the player's copy.
                      .webPicture = object.value(QStringLiteral("webPicture")).toString()};
    if (result.file.isEmpty())
        return {};
    if (!isDraftFileName(result.file) ||
        (!result.webPicture.isEmpty() && !isDraftFileName(result.webPicture))) {
        foreign = true;
        return {};
    }
    if (result.name.isEmpty())
        return {};
    return result;
}

// 64-bit numbers go as decimal text: a JSON number keeps only 53 bits.
QString numberText(std::uint64_t value)
{
    return QString::number(value);
}

std::optional<std::uint64_t> numberOfText(const QJsonValue &value)
{
    const QString text = value.toString();
    if (text.isEmpty() || text.size() > 20 || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c < QLatin1Char('0') || c > QLatin1Char('9');
        }))
        return std::nullopt;
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(number) : std::nullopt;
}

QJsonArray foldersToJson(const WizardState &state)
{
    QJsonArray folders;
    for (const QString &folder : state.foldersMade) {
        const auto identity = state.foldersMadeIdentity.constFind(folder);
        if (identity == state.foldersMadeIdentity.cend()) {
            folders.append(folder);
            continue;
        }
        folders.append(QJsonObject{
            {QStringLiteral("path"), folder},
            {QStringLiteral("device"), numberText(identity->device)},
            {QStringLiteral("node"), numberText(identity->node)},
            {QStringLiteral("madeAt"), numberText(static_cast<std::uint64_t>(identity->madeAt))}});
    }
    return folders;
}

bool isFullCleanPath(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    return !path.isEmpty() && !path.contains(QChar(0)) && QDir::isAbsolutePath(path) &&
           QDir::cleanPath(path) == path;
}

void foldersFromJson(const QJsonValue &value, WizardState &state, bool &foreign)
{
    for (const QJsonValue &item : value.toArray()) {
        // A bare path is an older draft's, which recorded no identity: not acted on.
        if (item.isString())
            continue;
        const QJsonObject object = item.toObject();
        const QString path = object.value(QStringLiteral("path")).toString();
        const auto device = numberOfText(object.value(QStringLiteral("device")));
        const auto node = numberOfText(object.value(QStringLiteral("node")));
        const auto madeAt = numberOfText(object.value(QStringLiteral("madeAt")));
        if (!item.isObject() || !isFullCleanPath(path) || !device || !node || !madeAt) {
            foreign = true;
            continue;
        }
        if (!state.foldersMade.contains(path))
            state.foldersMade << path;
        state.foldersMadeIdentity.insert(
            path, {.device = *device, .node = *node, .madeAt = static_cast<std::int64_t>(*madeAt)});
    }
}

} // namespace

QByteArray draftBytes(const WizardState &state)
{
    QJsonArray rows;
    for (const DraftRow &row : state.rows)
        rows.append(QJsonObject{{QStringLiteral("picture"), mediaToJson(row.picture)},
                                {QStringLiteral("sound"), mediaToJson(row.sound)},
                                {QStringLiteral("name"), row.name}});
    QJsonObject draft{
        {QStringLiteral("version"), DraftVersion},
        {QStringLiteral("destination"), state.destinationFolder},
        {QStringLiteral("namesCount"), state.namesCountWord},
        {QStringLiteral("packageName"), state.packageName},
        {QStringLiteral("openedIndex"), state.openedIndexPath},
        {QStringLiteral("foldersMade"), foldersToJson(state)},
        {QStringLiteral("rows"), rows},
    };
    if (const QString page = pageWord(state.lastPage); !page.isEmpty())
        draft.insert(QStringLiteral("page"), page);
    if (state.activityLanguage)
        draft.insert(QStringLiteral("activityLanguage"),
                     QString::fromLatin1(languageCode(*state.activityLanguage)));
    return QJsonDocument(draft).toJson();
}

std::optional<ParsedDraft> parseDraft(const QByteArray &bytes)
{
    if (bytes.size() > MaxDraftBytes)
        return std::nullopt;
    const QJsonObject draft = QJsonDocument::fromJson(bytes).object();
    if (draft.value(QStringLiteral("version")).toInt() != DraftVersion)
        return std::nullopt;
    ParsedDraft parsed;
    WizardState &state = parsed.state;
    state.destinationFolder = draft.value(QStringLiteral("destination")).toString();
    const QString word = draft.value(QStringLiteral("namesCount")).toString();
    if (const NamesCountRow *count = findNamesCount(word.toStdString())) {
        state.namesCountWord = word;
        state.namesCount = count->count;
    }
    state.packageName = draft.value(QStringLiteral("packageName")).toString();
    state.activityLanguage = activityLanguageFromCode(
        draft.value(QStringLiteral("activityLanguage")).toString().toStdString());
    state.openedIndexPath = draft.value(QStringLiteral("openedIndex")).toString();
    foldersFromJson(draft.value(QStringLiteral("foldersMade")), state, parsed.foreign);
    state.lastPage = pageOfWord(draft.value(QStringLiteral("page")).toString());
    for (const QJsonValue &value : draft.value(QStringLiteral("rows")).toArray()) {
        if (state.rows.size() == MaxDraftRows)
            break;
        const QJsonObject row = value.toObject();
        state.rows.append(
            {.picture = mediaFromJson(row.value(QStringLiteral("picture")), parsed.foreign),
             .sound = mediaFromJson(row.value(QStringLiteral("sound")), parsed.foreign),
             .name = row.value(QStringLiteral("name")).toString()});
    }
    return parsed;
}

} // namespace tornavela
