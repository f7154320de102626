#include "app/qt_platform.h"

#include "app/app_folder.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "app/desktop_programs.h"
#endif
#include "app/sound/cue_player.h"
#include "app/sound/voice_recorder.h"

#include <algorithm>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These rely on the types <windows.h> declares.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <string>
#elif defined(QT_DBUS_LIB)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

namespace tornavela {

namespace {

// A function of the sound module, from the first of the module folders that has it.
QFunctionPointer soundModuleFunction(const char *symbol)
{
    for (const QString &folder : moduleFolders(executableFolder()))
        if (const QFunctionPointer function =
                QLibrary::resolve(QDir(folder).filePath(QLatin1String(CuePlayerModule)), symbol))
            return function;
    return nullptr;
}

// The title bar and borders around a window: known once the window manager has framed it;
// before that, a title bar as the style draws one.
struct Decoration
{
    QMargins margins;
    bool known = false;
};

Decoration decorationOf(const QWidget &window)
{
    if (const QWindow *handle = window.windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return {.margins = margins, .known = true};
    }
    return {.margins = {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0},
            .known = false};
}

// Qt sizes its dialogs for a large screen: the file dialog, or a message box with a long
// text, would leave their buttons below the edge of a small one, or of one magnified
// (QT_SCALE_FACTOR=2 makes 1366 x 768 a screen of 683 x 384).
class DialogFitter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        // Only its size now: a dialog is placed over its parent after this event, unless it
        // was moved before, so moving it here would leave it in the screen's corner.
        QtPlatform::fitToScreen(*dialog, QtPlatform::Fit::SizeOnly);
        // A message box settles its size as it is shown, and the window manager frames a
        // window after that: fitted again then, and moved inside the screen if need be.
        QTimer::singleShot(0, dialog, [dialog] { QtPlatform::fitToScreen(*dialog); });
        return false;
    }
};

} // namespace

QtPlatform::QtPlatform()
{
    if (qApp) {
        dialogFitter_ = std::make_unique<DialogFitter>();
        qApp->installEventFilter(dialogFitter_.get());
    }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::fitToScreen(QWidget &window, Fit fit)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const auto [decoration, known] = decorationOf(window);
    const QSize room = available.size().shrunkBy(decoration);
    const QSize size = window.size().boundedTo(room);
    if (size != window.size()) {
        // A message box fixes its own size: its minimum gives way as well.
        window.setMinimumSize(window.minimumSize().boundedTo(size));
        window.setMaximumSize(window.maximumSize().boundedTo(room));
        window.resize(size);
    }
    if (fit == Fit::SizeOnly)
        return;
    // For a window, pos() is where its frame begins; where Qt does not know the frame yet, it
    // is where the window itself begins, and the title bar goes above it.
    const QPoint inside(known ? 0 : decoration.left(), known ? 0 : decoration.top());
    const QPoint origin = window.pos() - inside;
    const QSize frame = size.grownBy(decoration);
    const int left = std::clamp(origin.x(), available.left(),
                                std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(origin.y(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (QPoint(left, top) != origin)
        window.move(QPoint(left, top) + inside);
}

namespace {

// A message box grows with its text and fixes its own size: a long list of files would push
// its buttons off the screen. Such a text scrolls instead, in half the screen's height.
void keepButtonsInSight(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    const QScreen *screen = box.screen();
    if (!label || !grid || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const int room = available.height() / 2;
    const int width = std::min(label->sizeHint().width(), available.width() * 2 / 3);
    if (label->heightForWidth(width) <= room)
        return;
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(width + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedHeight(room);
    delete grid->replaceWidget(label, scroll);
    scroll->setWidget(label);
}

} // namespace

void QtPlatform::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case Icon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case Icon::Question:
        boxIcon = QMessageBox::Question;
        break;
    case Icon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    }
    QMessageBox box(boxIcon, title, text, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("tornavela::QtPlatform", "Aceptar", "button"),
                  QMessageBox::AcceptRole);
    keepButtonsInSight(box);
    box.exec();
}

bool QtPlatform::ask(QWidget *parent, const QString &text, const QString &title, SafeAnswer safe)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(
        QCoreApplication::translate("tornavela::QtPlatform", "Sí", "button"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(
        QCoreApplication::translate("tornavela::QtPlatform", "No", "button"), QMessageBox::NoRole);
    // The safe answer is the one Enter and Escape give, and closing the box.
    QPushButton *safeButton = safe == SafeAnswer::Yes ? yes : no;
    box.setDefaultButton(safeButton);
    box.setEscapeButton(safeButton);
    keepButtonsInSight(box);
    box.exec();
    return box.clickedButton() == yes;
}

QString QtPlatform::prompt(QWidget *parent, const QString &prompt, const QString &title,
                           const QString &defaultAnswer)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    dialog.setOkButtonText(
        QCoreApplication::translate("tornavela::QtPlatform", "Aceptar", "button"));
    dialog.setCancelButtonText(
        QCoreApplication::translate("tornavela::QtPlatform", "Cancelar", "button"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString QtPlatform::toQtFilter(const QString &filter)
{
    // "label|patterns|label|patterns...": one of Qt's name filters per pair.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype k = 0; k < parts.size(); k += 2) {
        const QString &label = parts[k];
        const QString patterns = k + 1 < parts.size() ? parts[k + 1] : QStringLiteral("*");
        QStringList anyCase;
        for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString glob;
            for (const QChar c : pattern) {
                if (c.isLetter() && c.toLower() != c.toUpper())
                    glob += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
                else
                    glob += c;
            }
            anyCase << glob;
        }
        filters << label + QStringLiteral(" (") + anyCase.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// What a file filter of the platform seam lets the teacher pick.
struct PickedKinds
{
    bool pictures = false;
    bool sounds = false;
};

bool isSoundFile(const QString &path)
{
    return QMimeDatabase()
        .mimeTypeForFile(path, QMimeDatabase::MatchExtension)
        .name()
        .startsWith(QLatin1String("audio/"));
}

PickedKinds kindsIn(const QString &filter)
{
    PickedKinds kinds;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype k = 1; k < parts.size(); k += 2) {
        for (const QString &pattern : parts[k].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString extension = pattern.section(QLatin1Char('.'), -1).toLower();
            kinds.pictures = kinds.pictures || readable.contains(extension.toLatin1());
            kinds.sounds = kinds.sounds || isSoundFile(QStringLiteral("x.") + extension);
        }
    }
    return kinds;
}

// A picture made small enough for the box (in the label's device pixels, so that it stays
// sharp on a magnified screen), turned as its EXIF orientation says; null when Qt cannot read
// it.
QPixmap thumbnailOf(const QString &path, const QSize &box, qreal pixelRatio)
{
    const QSize pixels = box * pixelRatio;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // JPEG readers decode straight at the smaller size: a phone's photo is read quickly.
    if (size.isValid() && (size.width() > pixels.width() || size.height() > pixels.height()))
        reader.setScaledSize(size.scaled(pixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > pixels.width() || image.height() > pixels.height())
        image = image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap thumbnail = QPixmap::fromImage(image);
    thumbnail.setDevicePixelRatio(pixelRatio);
    return thumbnail;
}

constexpr QSize ThumbnailBox{160, 120};

} // namespace

CuePlayer *QtPlatform::soundPreview()
{
    if (!previewLoaded_) {
        if (auto make =
                reinterpret_cast<MakeCuePlayer>(soundModuleFunction(MakeSoundPreviewSymbol)))
            preview_.reset(make());
        previewLoaded_ = true;
    }
    return preview_.get();
}

// Qt's own dialog on every system, with the photo under the cursor shown beside the list and a
// button to hear the sound under the cursor, so that the teacher sees and hears what she picks.
QStringList QtPlatform::openFiles(QWidget *parent, const QString &filter)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The case-insensitive patterns are for matching, not for reading.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(toQtFilter(filter));

    const PickedKinds kinds = kindsIn(filter);
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (grid && (kinds.pictures || kinds.sounds)) {
        auto *panel = new QWidget(&dialog);
        panel->setObjectName(QStringLiteral("filePreview"));
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        QLabel *picture = nullptr;
        if (kinds.pictures) {
            picture = new QLabel(panel);
            picture->setObjectName(QStringLiteral("previewPicture"));
            picture->setFixedSize(ThumbnailBox);
            picture->setAlignment(Qt::AlignCenter);
            picture->setWordWrap(true);
            picture->setFrameShape(QFrame::StyledPanel);
            picture->setAccessibleName(
                QCoreApplication::translate("tornavela::QtPlatform", "Vista previa"));
            column->addWidget(picture);
        }
        QPushButton *listen = nullptr;
        if (kinds.sounds) {
            //: The file dialog's button that plays the sound file under the cursor.
            listen = new QPushButton(
                QCoreApplication::translate("tornavela::QtPlatform", "Escuchar", "button"), panel);
            listen->setObjectName(QStringLiteral("listenButton"));
            listen->setAccessibleDescription(QCoreApplication::translate(
                "tornavela::QtPlatform", "Reproduce el sonido elegido."));
            listen->setAutoDefault(false);
            listen->setEnabled(false);
            column->addWidget(listen);
            QObject::connect(listen, &QPushButton::clicked, listen, [this, listen, &dialog] {
                if (CuePlayer *player = soundPreview()) {
                    player->play(listen->property("path").toString());
                    return;
                }
                message(&dialog,
                        QCoreApplication::translate(
                            "tornavela::QtPlatform",
                            "No se puede escuchar: falta el módulo de sonido del programa."),
                        QCoreApplication::translate("tornavela::QtPlatform", "Escuchar", "button"),
                        Icon::Warning);
            });
        }
        column->addStretch();
        grid->addWidget(panel, 1, grid->columnCount());
        QObject::connect(
            &dialog, &QFileDialog::currentChanged, panel,
            [this, picture, listen](const QString &path) {
                if (preview_)
                    preview_->stop();
                const bool file = QFileInfo(path).isFile();
                if (picture) {
                    const QPixmap thumbnail =
                        file ? thumbnailOf(path, picture->size(), picture->devicePixelRatioF())
                             : QPixmap();
                    if (thumbnail.isNull())
                        picture->setText(file ? QCoreApplication::translate("tornavela::QtPlatform",
                                                                            "Sin vista previa")
                                              : QString());
                    else
                        picture->setPixmap(thumbnail);
                }
                if (listen) {
                    listen->setProperty("path", path);
                    listen->setEnabled(file && isSoundFile(path));
                }
            });
    }
    const int result = dialog.exec();
    if (preview_)
        preview_->stop();
    if (result != QDialog::Accepted)
        return {};
    QStringList paths;
    for (const QString &path : dialog.selectedFiles())
        paths << QDir::toNativeSeparators(path);
    return paths;
}

QString QtPlatform::chooseFolder(QWidget *parent, const QString &title)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, QDir::homePath());
    return QDir::toNativeSeparators(folder);
}

QString QtPlatform::saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &suggestedPath)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(toQtFilter(filter));
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

namespace {

std::unique_ptr<CuePlayer> loadCuePlayer()
{
    if (auto make = reinterpret_cast<MakeCuePlayer>(soundModuleFunction(MakeCuePlayerSymbol)))
        return std::unique_ptr<CuePlayer>(make());
    return nullptr;
}

} // namespace

bool QtPlatform::recordVoice(QWidget *parent, const QString &path)
{
    if (auto record = reinterpret_cast<RecordVoice>(soundModuleFunction(RecordVoiceSymbol)))
        return record(parent, path);
    message(
        parent,
        QCoreApplication::translate("tornavela::QtPlatform",
                                    "No se puede grabar: falta el módulo de sonido del programa."),
        QCoreApplication::translate("tornavela::QtPlatform", "Grabar un nombre"), Icon::Warning);
    return false;
}

void QtPlatform::playCue(const QString &path)
{
    const bool playable = QFileInfo(path).isFile();
    if (playable && !cuesLoaded_) {
        cues_ = loadCuePlayer();
        cuesLoaded_ = true;
    }
    if (!cues_)
        return;
    if (playable)
        cues_->play(path);
    else
        cues_->stop();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

namespace {

enum class Handler
{
    Found,
    None,
    Unknown, // the desktop cannot be asked
};

// Whether the desktop has a program of its own for the document's kind. xdg-open would hand
// a document without one to a browser, and report success: the page would not say that the
// document could not be opened. (The package index asks for its own type instead:
// openDocumentOfType.)
Handler defaultHandlerOf(const QString &path)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return Handler::Unknown;
    const QString kind = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), kind});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) {
        query.kill();
        return Handler::Unknown;
    }
    return query.readAllStandardOutput().trimmed().isEmpty() ? Handler::None : Handler::Found;
}

} // namespace

#endif

bool QtPlatform::openDocument(const QString &path)
{
#if defined(Q_OS_WIN)
    // The shell says whether a program is associated with the file; QDesktopServices only
    // whether it asked.
    const std::wstring file =
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
#else
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (defaultHandlerOf(path) == Handler::None)
        return false;
#endif
    // False when no launcher could be started at all.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

bool QtPlatform::openDocumentOfType(const QString &path, const QString &mimeType)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The program found is started here, not through xdg-open: xdg-open sees the document's
    // type for itself, and where the type is not installed it sees plain text.
    const QString entry = desktopProgramFor(mimeType);
    if (entry.isEmpty())
        return false;
    QStringList command = launchCommand(entry, QFileInfo(path).absoluteFilePath());
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
#else
    // Windows associates programs with the extension, and the shell says whether one is.
    Q_UNUSED(mimeType);
    return openDocument(path);
#endif
}

bool QtPlatform::moveToTrash(const QString &path)
{
    return QFile::moveToTrash(path);
}

bool QtPlatform::showFolder(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
#if defined(Q_OS_WIN)
    // Passing "/select," to explorer through a command line gets quoted wrongly; the shell
    // call selects the item reliably. It needs COM on this thread, which Qt has normally set up
    // already; each successful initialisation is balanced.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring native = QDir::toNativeSeparators(absolute).toStdWString();
    bool shown = false;
    if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(native.c_str())) {
        shown = SUCCEEDED(SHOpenFolderAndSelectItems(item, 0, nullptr, 0));
        ILFree(item);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    if (shown)
        return true;
#elif defined(QT_DBUS_LIB)
    // The freedesktop file-manager interface selects the folder inside its parent.
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        const QStringList activatable = bus.interface()->activatableServiceNames();
        if (bus.interface()->isServiceRegistered(service).value() ||
            activatable.contains(service)) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                service, QStringLiteral("/org/freedesktop/FileManager1"), service,
                QStringLiteral("ShowItems"));
            call << QStringList{QUrl::fromLocalFile(absolute).toString()} << QString();
            if (bus.send(call))
                return true;
        }
    }
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(absolute).absolutePath()));
}

QStringList QtPlatform::volumes()
{
    // The system's root first; bind mounts of single files (common in containers) are no
    // drives.
    QStringList roots{QDir::toNativeSeparators(QDir::rootPath())};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        if (!roots.contains(root) && QFileInfo(volume.rootPath()).isDir())
            roots << root;
    }
    return roots;
}

} // namespace tornavela
