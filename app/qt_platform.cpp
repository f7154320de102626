#include "app/qt_platform.h"

#include "app/app_folder.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "app/desktop_programs.h"
#endif
#include "app/sound/cue_player.h"
#include "app/sound/voice_recorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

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

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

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
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtPlatform::ask(QWidget *parent, const QString &text, const QString &title, SafeAnswer safe)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    // The safe answer is the one Enter and Escape give, and closing the box.
    QPushButton *safeButton = safe == SafeAnswer::Yes ? yes : no;
    box.setDefaultButton(safeButton);
    box.setEscapeButton(safeButton);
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
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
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

QStringList QtPlatform::openFiles(QWidget *parent, const QString &filter)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The case-insensitive patterns are for matching, not for reading.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(toQtFilter(filter));
    if (dialog.exec() != QDialog::Accepted)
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

// A function of the sound module, from the first of the module folders that has it.
QFunctionPointer soundModuleFunction(const char *symbol)
{
    for (const QString &folder : moduleFolders(executableFolder()))
        if (const QFunctionPointer function =
                QLibrary::resolve(QDir(folder).filePath(QLatin1String(CuePlayerModule)), symbol))
            return function;
    return nullptr;
}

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
    message(parent, QStringLiteral("No se puede grabar: falta el módulo de sonido del programa."),
            QStringLiteral("Grabar un nombre"), Icon::Warning);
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
