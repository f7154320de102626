/*
 * Makes teacher-chosen or dropped files ready for the package folder. preparePicks and speakName
 * both hand their work to runOffInterface, which runs the steps on a QThread. A nested event loop
 * keeps painting while it holds back input, and a progress dialog is added when there are several
 * steps. prepareOne turns each BuildError into a refusal instead of letting it escape. sortDropped
 * tells pictures from sounds through the intake and pairs a folder's files by the name
 * nameFromFileName derives. It also reports skipped files, empty folders and subfolders.
 */
#include "pages/picked_media.h"

#include "app/file_name_of.h"
#include "tornavela/build_error.h"
#include "tornavela/media_intake.h"
#include "tornavela/spoken_name.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace tornavela {
namespace {

// Below this the work goes unnoticed; above it the progress dialog shows.
constexpr int ProgressDelayMs = 400;
// The dialog is a widget and must be touched only on the interface thread. A timer therefore
// copies the worker's count into it every 50 ms, and the worker never calls it.
constexpr int ProgressPollMs = 50;

QString dialogFilter(const QString &label, const std::vector<std::string> &extensions)
{
    QStringList patterns;
    for (const std::string &extension : extensions)
        patterns << QStringLiteral("*.") + QString::fromStdString(extension);
    return label + QLatin1Char('|') + patterns.join(QLatin1Char(';')) + QLatin1Char('|') +
           QCoreApplication::translate("tornavela::PickedMedia", "Todos los archivos",
                                       "file dialog filter") +
           QStringLiteral("|*");
}

// The pick starts as a plain copy under the file's own name with no bytes. Only a conversion
// replaces the name and fills bytes and note.
PreparedPick prepareOne(const QString &path, MediaKind kind)
{
    PreparedPick pick{
        .source = path, .fileName = fileNameOf(path), .bytes = {}, .note = {}, .refusal = {}};
    try {
        const std::filesystem::path source = pathFromUtf8(path.toStdString());
        PreparedMedia media =
            kind == MediaKind::Picture ? preparePicture(source) : prepareSound(source);
        // Any other action leaves bytes empty, which marks the file to be copied as it is.
        if (media.action == PreparedMedia::Action::WriteConverted) {
            pick.fileName = QString::fromStdString(media.fileName);
            pick.bytes = std::move(media.bytes);
            pick.note = QString::fromStdString(media.note);
        }
        // The draft keeps the small copy only: the teacher's file may be gone by the time a
        // web version is made.
        if (kind == MediaKind::Picture && pick.bytes)
            pick.webPicture = prepareWebPicture(source);
    } catch (const BuildError &error) {
        if (pick.bytes && kind == MediaKind::Picture)
            return pick; // the player's copy was made: the web version shows that one
        // Any other failure keeps the pick, naming the problem in refusal. This covers failures of
        // path conversion, of preparation, or of a sound.
        pick.refusal = QString::fromStdString(error.what());
    }
    return pick;
}

// Returns nullopt when the intake recognizes the content as neither kind; sortDropped lists such
// files as skipped. Any intake kind other than Picture is taken as Sound.
std::optional<MediaKind> mediaKindOf(const QString &path)
{
    const std::optional<IntakeKind> kind = intakeKindOf(pathFromUtf8(path.toStdString()));
    if (!kind)
        return std::nullopt;
    return *kind == IntakeKind::Picture ? MediaKind::Picture : MediaKind::Sound;
}

} // namespace

QString mediaDialogFilter(MediaKind kind)
{
    return kind == MediaKind::Picture
               ? dialogFilter(QCoreApplication::translate("tornavela::PickedMedia", "Imagen",
                                                          "file dialog filter"),
                              pictureExtensions())
               : dialogFilter(QCoreApplication::translate("tornavela::PickedMedia", "Sonidos",
                                                          "file dialog filter"),
                              soundExtensions());
}

// The step runs on the worker thread, so it must not touch widgets. Its captured references stay
// valid because the function waits for the thread before returning.
void runOffInterface(QWidget *parent, int count, const std::function<void(int)> &step)
{
    // Zero or fewer steps start no thread and leave the cursor alone; preparePicks on an empty
    // list returns an empty vector.
    if (count <= 0)
        return;
    std::atomic<int> done = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int k = 0; k < count; ++k) {
            step(k);
            ++done;
        }
    }));

    std::unique_ptr<QProgressDialog> progress;
    // poll is declared after progress, so it is destroyed first. The timer therefore never fires
    // into a deleted dialog.
    QTimer poll;
    // A single step, as in speakName, gets the busy pointer only.
    if (count > 1) {
        progress = std::make_unique<QProgressDialog>(
            QCoreApplication::translate("tornavela::PickedMedia", "Preparando los archivos…"),
            QString(), 0, count, parent);
        progress->setWindowTitle(QStringLiteral("Tornavela"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(ProgressDelayMs);
        // The dialog is never closed by reaching the maximum; its unique_ptr removes it when the
        // function returns.
        progress->setAutoClose(false);
        progress->setValue(0);
        QObject::connect(&poll, &QTimer::timeout, progress.get(),
                         [&] { progress->setValue(done.load()); });
        poll.start(ProgressPollMs);
    }

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop loop;
    // This is connected before start. The finished signal, emitted on the worker, is queued to the
    // loop, so even a worker that ends at once stops it.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Painting goes on; clicks and keys wait until the files are placed.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // wait makes sure the thread has fully stopped before its QThread is destroyed.
    worker->wait();
    QGuiApplication::restoreOverrideCursor();
}

std::vector<PreparedPick> preparePicks(QWidget *parent, const QList<PickedFile> &files)
{
    // Each step writes only its own slot, so the results keep the order of files.
    std::vector<PreparedPick> picks(static_cast<std::size_t>(files.size()));
    runOffInterface(parent, static_cast<int>(files.size()), [&](int k) {
        picks[static_cast<std::size_t>(k)] = prepareOne(files[k].path, files[k].kind);
    });
    return picks;
}

// completeBaseName drops only the last suffix. "gato__negro-2.final.jpg" gives
// "gato__negro-2.final", then "gato  negro 2.final", and simplified and toUpper give "GATO NEGRO
// 2.FINAL".
QString nameFromFileName(const QString &fileName)
{
    // Composed, as a name typed on the page is: a name copied from a Mac comes decomposed.
    QString name = QFileInfo(fileName).completeBaseName().normalized(QString::NormalizationForm_C);
    name.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    return name.simplified().toUpper();
}

DroppedFiles sortDropped(const QStringList &paths)
{
    DroppedFiles dropped;
    struct Folder
    {
        QStringList pictures;
        QStringList sounds;
    };
    // With numeric mode and no case, "foto 2" sorts before "foto 10" and "árbol" sorts with
    // "Árbol".
    QCollator byName{QLocale(QLocale::Spanish, QLocale::Spain)};
    byName.setNumericMode(true); // "foto 2" before "foto 10"
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QString &droppedPath : paths) {
        // Without a trailing separator, so that a folder has its name.
        const QString path = QDir::cleanPath(QDir::fromNativeSeparators(droppedPath));
        const QFileInfo info(path);
        if (!info.isDir()) {
            if (const std::optional<MediaKind> kind = mediaKindOf(path))
                dropped.files << PickedFile{.path = QDir::toNativeSeparators(path), .kind = *kind};
            else
                dropped.skipped << info.fileName();
            continue;
        }
        // Pictures and sounds whose file names say the same name belong to one row.
        QMap<QString, Folder> byRowName;
        // Entries come by file name with case ignored. A row's pictures and its sounds keep that
        // order, which the pairing below follows.
        const QFileInfoList entries = QDir(path).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir()) {
                dropped.subfoldersLeft = true;
                continue;
            }
            const QString file = QDir::toNativeSeparators(entry.filePath());
            const std::optional<MediaKind> kind = mediaKindOf(file);
            if (!kind) {
                dropped.skipped << entry.fileName();
                continue;
            }
            Folder &row = byRowName[nameFromFileName(entry.fileName())];
            (*kind == MediaKind::Picture ? row.pictures : row.sounds) << file;
        }
        QStringList names = byRowName.keys();
        std::sort(names.begin(), names.end(), byName);
        // A second picture or sound of the same name makes a row of its own.
        for (const QString &name : std::as_const(names)) {
            const Folder &row = byRowName[name];
            // value(k) gives an empty path past the end. Pictures gato.jpg and gato.png with one
            // sound gato.wav give (GATO, gato.jpg, gato.wav), then (GATO, gato.png, empty).
            for (qsizetype k = 0; k < std::max(row.pictures.size(), row.sounds.size()); ++k)
                dropped.rows << FolderRow{
                    .name = name, .picture = row.pictures.value(k), .sound = row.sounds.value(k)};
        }
        // A folder holding only subfolders or unrecognized files gives no row and is listed here
        // as well.
        if (names.isEmpty())
            dropped.emptyFolders << info.fileName();
    }
    return dropped;
}

QString recordingFileName(const QString &name)
{
    return QString::fromStdString(spokenFileName(name.toStdString()));
}

namespace {

// A language's name inside a sentence: "en gallego".
QString languageInSentence(std::string_view code)
{
    if (code == "es")
        return QCoreApplication::translate("tornavela::PickedMedia", "castellano");
    if (code == "ca")
        return QCoreApplication::translate("tornavela::PickedMedia", "catalán");
    if (code == "gl")
        return QCoreApplication::translate("tornavela::PickedMedia", "gallego");
    if (code == "eu")
        return QCoreApplication::translate("tornavela::PickedMedia", "euskera");
    if (code == "en")
        return QCoreApplication::translate("tornavela::PickedMedia", "inglés");
    if (code == "pt")
        return QCoreApplication::translate("tornavela::PickedMedia", "portugués");
    // An unlisted code is shown as the code itself.
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

} // namespace

// The one step shows no progress dialog, only the busy pointer. A BuildError leaves no bytes and a
// refusal.
PreparedPick speakName(QWidget *parent, const QString &name, ActivityLanguage language)
{
    PreparedPick pick{
        .source = {}, .fileName = recordingFileName(name), .bytes = {}, .note = {}, .refusal = {}};
    const std::string utf8Name = name.toStdString();
    std::string voiceLanguage;
    runOffInterface(parent, 1, [&](int) {
        try {
            SpokenName spoken = sayName(utf8Name, language);
            pick.bytes = std::move(spoken.wave);
            voiceLanguage = std::move(spoken.voiceLanguage);
        } catch (const BuildError &error) {
            pick.refusal = QString::fromStdString(error.what());
        }
    });
    //: How a row's sound was made, after the name: "ÁRBOL: dicho con la voz del ordenador."
    pick.note =
        QCoreApplication::translate("tornavela::PickedMedia", "dicho con la voz del ordenador");
    // The note names both languages only when a recording was made and the voice's language
    // differs from languageCode(language). A refused pick keeps the plain note.
    if (pick.refusal.isEmpty() && voiceLanguage != languageCode(language)) {
        //: %1 is the language of the voice that spoke, %2 the activities' language, which
        //: this computer has no voice for: "…en portugués, a falta de una voz en gallego".
        pick.note =
            QCoreApplication::translate("tornavela::PickedMedia",
                                        "dicho con la voz del ordenador en %1, a falta "
                                        "de una voz en %2")
                .arg(languageInSentence(voiceLanguage), languageInSentence(languageCode(language)));
    }
    return pick;
}

} // namespace tornavela
