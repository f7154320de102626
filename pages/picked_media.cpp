#include "pages/picked_media.h"

#include "app/file_name_of.h"
#include "tornavela/build_error.h"
#include "tornavela/media_intake.h"
#include "tornavela/spoken_name.h"
#include "tornavela/utf8_path.h"

#include <atomic>
#include <memory>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace tornavela {
namespace {

// Below this the work goes unnoticed; above it the progress dialog shows.
constexpr int ProgressDelayMs = 400;
constexpr int ProgressPollMs = 50;

QString dialogFilter(const QString &label, const std::vector<std::string> &extensions)
{
    QStringList patterns;
    for (const std::string &extension : extensions)
        patterns << QStringLiteral("*.") + QString::fromStdString(extension);
    return label + QLatin1Char('|') + patterns.join(QLatin1Char(';')) +
           QStringLiteral("|Todos los archivos|*");
}

PreparedPick prepareOne(const QString &path, MediaKind kind)
{
    PreparedPick pick{
        .source = path, .fileName = fileNameOf(path), .bytes = {}, .note = {}, .refusal = {}};
    try {
        const std::filesystem::path source = pathFromUtf8(path.toStdString());
        PreparedMedia media =
            kind == MediaKind::Picture ? preparePicture(source) : prepareSound(source);
        if (media.action == PreparedMedia::Action::WriteConverted) {
            pick.fileName = QString::fromStdString(media.fileName);
            pick.bytes = std::move(media.bytes);
            pick.note = QString::fromStdString(media.note);
        }
    } catch (const BuildError &error) {
        pick.refusal = QString::fromStdString(error.what());
    }
    return pick;
}

} // namespace

QString mediaDialogFilter(MediaKind kind)
{
    return kind == MediaKind::Picture ? dialogFilter(QStringLiteral("Imagen"), pictureExtensions())
                                      : dialogFilter(QStringLiteral("Sonidos"), soundExtensions());
}

void runOffInterface(QWidget *parent, int count, const std::function<void(int)> &step)
{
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
    QTimer poll;
    if (count > 1) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Preparando los archivos…"),
                                                     QString(), 0, count, parent);
        progress->setWindowTitle(QStringLiteral("Tornavela"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(ProgressDelayMs);
        progress->setAutoClose(false);
        progress->setValue(0);
        QObject::connect(&poll, &QTimer::timeout, progress.get(),
                         [&] { progress->setValue(done.load()); });
        poll.start(ProgressPollMs);
    }

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Painting goes on; clicks and keys wait until the files are placed.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    QGuiApplication::restoreOverrideCursor();
}

std::vector<PreparedPick> preparePicks(QWidget *parent, const QStringList &paths, MediaKind kind)
{
    std::vector<PreparedPick> picks(static_cast<std::size_t>(paths.size()));
    runOffInterface(parent, static_cast<int>(paths.size()), [&](int k) {
        picks[static_cast<std::size_t>(k)] = prepareOne(paths[k], kind);
    });
    return picks;
}

QString recordingFileName(const QString &name)
{
    return QString::fromStdString(spokenFileName(name.toStdString()));
}

PreparedPick speakName(QWidget *parent, const QString &name)
{
    PreparedPick pick{.source = {},
                      .fileName = recordingFileName(name),
                      .bytes = {},
                      .note = QString::fromUtf8(SpokenNote.data(), SpokenNote.size()),
                      .refusal = {}};
    const std::string utf8Name = name.toStdString();
    runOffInterface(parent, 1, [&](int) {
        try {
            pick.bytes = synthesizeName(utf8Name);
        } catch (const BuildError &error) {
            pick.refusal = QString::fromStdString(error.what());
        }
    });
    return pick;
}

} // namespace tornavela
