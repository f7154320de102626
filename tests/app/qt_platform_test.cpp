// The desktop side of the platform seam on Linux: whether a document is handed to a program,
// with a scripted xdg-mime standing in for the desktop's answer and a URL handler standing in
// for the launcher; and, for the package index, the real lookup in a desktop made of files
// (desktop entries and mimeapps.list) whose programs are scripts that note how they were started.

#include "app/package_type.h"
#include "app/qt_platform.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "app/desktop_programs.h"
#endif

#include <functional>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tornavela;

namespace {

// Takes the URLs that would go to the launcher.
class Launcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Runs a check on the modal dialog a call opens, as soon as it is on screen, then closes it.
void whileOpen(const std::function<void(QDialog &)> &check)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        // Once the dialog has settled its size and place.
        QTimer::singleShot(50, dialog, [dialog, check] {
            check(*dialog);
            dialog->reject();
        });
        poll->deleteLater();
    });
    poll->start(10);
}

bool insideScreen(const QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    return available.contains(window.frameGeometry());
}

} // namespace

class QtPlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void openDocumentAsksForAProgram_data();
    void openDocumentAsksForAProgram();
    void packageOpensOnlyInItsOwnProgram_data();
    void packageOpensOnlyInItsOwnProgram();
    void launchCommandFollowsTheExecLine_data();
    void launchCommandFollowsTheExecLine();
    void dialogsFitTheScreen_data();
    void dialogsFitTheScreen();
    void fileDialogPreviews_data();
    void fileDialogPreviews();
    void aMessageThatFitsStaysOverItsPage();
};

void QtPlatformTest::openDocumentAsksForAProgram_data()
{
    QTest::addColumn<bool>("xdgMime");   // whether the desktop can be asked at all
    QTest::addColumn<QString>("answer"); // its default program for the kind
    QTest::addColumn<bool>("launched");
    QTest::newRow("a program for packages") << true << "zuvo.desktop" << true;
    QTest::newRow("no program for packages") << true << "" << false;
    QTest::newRow("nobody to ask: the launcher decides") << false << "" << true;
}

void QtPlatformTest::openDocumentAsksForAProgram()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows' shell finds the program for the file's extension (ShellExecuteW)");
#endif
    QFETCH(bool, xdgMime);
    QFETCH(QString, answer);
    QFETCH(bool, launched);

    QTemporaryDir bin;
    const QString asked = bin.filePath(QStringLiteral("asked"));
    if (xdgMime) {
        QFile script(bin.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" > '" + asked.toLocal8Bit() + "'\n");
        if (!answer.isEmpty())
            script.write("echo " + answer.toLocal8Bit() + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    Launcher launcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &launcher, "open");

    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("Nombres.pac"));
    QFile file(index);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("120\r\n");
    file.close();
    QtPlatform platform;
    const bool opened = platform.openDocument(QDir::toNativeSeparators(index));

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qputenv("PATH", path);
    QCOMPARE(opened, launched);
    QCOMPARE(launcher.opened, launched ? QList<QUrl>{QUrl::fromLocalFile(index)} : QList<QUrl>{});
    if (xdgMime) {
        QFile question(asked);
        QVERIFY(question.open(QIODevice::ReadOnly));
        QVERIFY(question.readAll().startsWith("query default "));
    }
}

namespace {

// A file under the desktop's folders, "@BIN@" standing for the folder of the programs.
void writeDesktopFile(const QString &path, QByteArray content, const QString &bin)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.replace("@BIN@", QFile::encodeName(bin)));
}

// A program that writes its name and arguments, one a line, to the file "started".
void writeProgram(const QString &bin, const QString &name)
{
    QFile script(QDir(bin).filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" +
                 QFile::encodeName(QDir(bin).filePath(QStringLiteral("started.tmp"))) + "'\nmv '" +
                 QFile::encodeName(QDir(bin).filePath(QStringLiteral("started.tmp"))) + "' '" +
                 QFile::encodeName(QDir(bin).filePath(QStringLiteral("started"))) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
}

// Desktop files by their path under the temporary folder.
using Files = QMap<QString, QByteArray>;

const QByteArray Type = PackageMimeType.toUtf8();
// A player whose program name holds a blank, and one that declares no type: the teacher or
// the desktop's own list has to name it.
const QByteArray Player = "[Desktop Entry]\nType=Application\nName=Reproductor\n"
                          "Exec=\"@BIN@/re productor\" --paquete %f\nMimeType=" +
                          Type + ";\n";
const QByteArray Undeclared = "[Desktop Entry]\nType=Application\nName=Otro\n"
                              "Exec=\"@BIN@/re productor\" --paquete %f\n";

} // namespace

void QtPlatformTest::packageOpensOnlyInItsOwnProgram_data()
{
    // Files added to a school desktop whose one program is a text editor, the default for
    // plain text; each path is under the user's (home) or the system's (system) folders.
    QTest::addColumn<Files>("files");
    QTest::addColumn<bool>("playerStarts");
    QTest::newRow("only the text editor") << Files{} << false;
    QTest::newRow("a player for packages")
        << Files{{"system/data/applications/reproductor.desktop", Player}} << true;
    QTest::newRow("the teacher's default")
        << Files{{"home/data/applications/otro.desktop", Undeclared},
                 {"home/config/mimeapps.list",
                  "[Default Applications]\n" + Type + "=otro.desktop\n"}}
        << true;
    QTest::newRow("added by the system, in a subfolder")
        << Files{{"system/data/applications/kde/otro.desktop", Undeclared},
                 {"system/config/mimeapps.list",
                  "[Added Associations]\n" + Type + "=kde-otro.desktop;\n"}}
        << true;
    QTest::newRow("a default no longer installed")
        << Files{{"home/config/mimeapps.list",
                  "[Default Applications]\n" + Type + "=otro.desktop;\n"}}
        << false;
    QTest::newRow("removed for this desktop")
        << Files{{"system/data/applications/reproductor.desktop", Player},
                 {"home/config/escuela-mimeapps.list",
                  "[Removed Associations]\n" + Type + "=reproductor.desktop\n"}}
        << false;
    // A menu editor withdraws an entry with a whole copy of it that says Hidden.
    QTest::newRow("withdrawn by a hidden copy")
        << Files{{"system/data/applications/reproductor.desktop", Player},
                 {"home/data/applications/reproductor.desktop", Player + "Hidden=true\n"}}
        << false;
}

void QtPlatformTest::packageOpensOnlyInItsOwnProgram()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("desktop entries and mimeapps.list are the freedesktop desktops' own");
#endif
    QFETCH(Files, files);
    QFETCH(bool, playerStarts);

    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    writeProgram(bin, QStringLiteral("editor"));
    writeProgram(bin, QStringLiteral("re productor"));
    writeDesktopFile(root.filePath(QStringLiteral("system/data/applications/editor.desktop")),
                     "[Desktop Entry]\nType=Application\nName=Editor\nExec=@BIN@/editor %U\n"
                     "MimeType=text/plain;\n",
                     bin);
    writeDesktopFile(root.filePath(QStringLiteral("system/data/applications/mimeapps.list")),
                     "[Default Applications]\ntext/plain=editor.desktop\n", bin);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeDesktopFile(root.filePath(file.key()), file.value(), bin);
    if (QTest::currentTestFailed())
        return;

    const QMap<QByteArray, QString> desktop{
        {"XDG_DATA_HOME", root.filePath(QStringLiteral("home/data"))},
        {"XDG_CONFIG_HOME", root.filePath(QStringLiteral("home/config"))},
        {"XDG_DATA_DIRS", root.filePath(QStringLiteral("system/data"))},
        {"XDG_CONFIG_DIRS", root.filePath(QStringLiteral("system/config"))},
        {"XDG_CURRENT_DESKTOP", QStringLiteral("Escuela")}};
    QMap<QByteArray, QByteArray> saved;
    for (auto variable = desktop.cbegin(); variable != desktop.cend(); ++variable) {
        saved.insert(variable.key(), qgetenv(variable.key()));
        qputenv(variable.key(), QFile::encodeName(variable.value()));
    }
    const auto restore = qScopeGuard([&saved] {
        for (auto variable = saved.cbegin(); variable != saved.cend(); ++variable)
            qputenv(variable.key(), variable.value());
    });

    const QString index = root.filePath(QStringLiteral("paquete de señales/Año 1.pac"));
    QVERIFY(QDir().mkpath(QFileInfo(index).path()));
    QFile file(index);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("120\r\n");
    file.close();

    QtPlatform platform;
    QCOMPARE(platform.openDocumentOfType(index, PackageMimeType), playerStarts);
    QFile started(QDir(bin).filePath(QStringLiteral("started")));
    if (!playerStarts) {
        QVERIFY(!started.exists());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(started.exists(), 10000);
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(started.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QDir(bin).filePath(QStringLiteral("re productor")),
                          QStringLiteral("--paquete"), index}));
}

void QtPlatformTest::launchCommandFollowsTheExecLine_data()
{
    // The Exec line as written in the file; in the command, "DOC" stands for the document,
    // "URL" for its file URL and "ENTRY" for the desktop entry's path.
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("quoted program, file code")
        << QByteArray(R"("/opt/re productor" --paquete %f)")
        << QStringList{"/opt/re productor", "--paquete", "DOC"};
    QTest::newRow("URL code") << QByteArray("reproductor %U") << QStringList{"reproductor", "URL"};
    QTest::newRow("quotes and a backslash inside quotes")
        << QByteArray(R"("re \\"produc\\\\tor\\"" %F)") << QStringList{R"(re "produc\tor")", "DOC"};
    QTest::newRow("a blank escaped, a percent sign, a deprecated code")
        << QByteArray(R"(reproductor\s--ventana "100%%" %d %f)")
        << QStringList{"reproductor", "--ventana", "100%", "DOC"};
    QTest::newRow("name, icon and entry; no file code")
        << QByteArray("reproductor --titulo=%c %i %k")
        << QStringList{"reproductor", "--titulo=Reproductor",
                       "--icon",      "reproductor-icono",
                       "ENTRY",       "DOC"};
}

void QtPlatformTest::launchCommandFollowsTheExecLine()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(QByteArray, exec);
    QFETCH(QStringList, command);
    QTemporaryDir root;
    const QString entry = root.filePath(QStringLiteral("reproductor.desktop"));
    writeDesktopFile(entry,
                     "[Desktop Entry]\nType=Application\nName=Reproductor\nName[es]=Otro\n"
                     "Icon=reproductor-icono\nExec=" +
                         exec + "\n",
                     root.path());
    const QString document = root.filePath(QStringLiteral("año 1/Nombres.pac"));
    command.replaceInStrings(QStringLiteral("DOC"), document);
    command.replaceInStrings(QStringLiteral("URL"),
                             QUrl::fromLocalFile(document).toString(QUrl::FullyEncoded));
    command.replaceInStrings(QStringLiteral("ENTRY"), entry);
    QCOMPARE(launchCommand(entry, document), command);
#else
    QSKIP("desktop entries are the freedesktop desktops' own");
#endif
}

void QtPlatformTest::dialogsFitTheScreen_data()
{
    QTest::addColumn<bool>("message"); // a message box; else a dialog sized beyond the screen
    QTest::newRow("message with a long text") << true;
    QTest::newRow("dialog larger than the screen") << false;
}

// Every dialog, whoever made it, is no larger than the screen and lies on it, its buttons in
// sight.
void QtPlatformTest::dialogsFitTheScreen()
{
    QFETCH(bool, message);
    QtPlatform platform;
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    bool checked = false;
    bool fits = false;
    bool buttonsInside = false;
    whileOpen([&](QDialog &dialog) {
        checked = true;
        fits = insideScreen(dialog);
        buttonsInside = !dialog.findChildren<QPushButton *>().isEmpty();
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            buttonsInside =
                buttonsInside &&
                dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size()));
    });
    if (message) {
        QStringList lines;
        for (int line = 1; line <= screen.height() / 4; ++line)
            lines << QStringLiteral("No se ha podido leer el archivo foto%1.jpg").arg(line);
        platform.message(nullptr, lines.join(QLatin1Char('\n')), QStringLiteral("Prueba"),
                         Platform::Icon::Warning);
    } else {
        QDialog dialog;
        auto *button = new QPushButton(QStringLiteral("Aceptar"), &dialog);
        dialog.resize(screen * 2);
        button->move(dialog.width() - 200, dialog.height() - 60);
        dialog.exec();
    }
    QVERIFY(checked);
    QVERIFY(fits);
    QVERIFY(message ? buttonsInside : true);
}

// Fitting a dialog to the screen must not take it away from the page it speaks of: Qt places it
// over its parent as it shows it, and only a dialog the screen cannot hold is moved.
void QtPlatformTest::aMessageThatFitsStaysOverItsPage()
{
    QtPlatform platform;
    QWidget page;
    page.resize(500, 340);
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    page.move(available.center() - QPoint(250, 170));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QPoint boxCentre;
    whileOpen([&](QDialog &dialog) { boxCentre = dialog.geometry().center(); });
    platform.message(&page, QStringLiteral("Falta algo."), QStringLiteral("Prueba"),
                     Platform::Icon::Warning);
    QVERIFY((boxCentre - page.geometry().center()).manhattanLength() < 40);
}

void QtPlatformTest::fileDialogPreviews_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("thumbnail");
    QTest::addColumn<bool>("listen"); // "Escuchar" there, and enabled
    QTest::newRow("a photo") << "Imagen|*.png;*.gif"
                             << "foto.png" << true << false;
    QTest::newRow("not a picture after all") << "Imagen|*.png;*.gif"
                                             << "rota.png" << false << false;
    QTest::newRow("a recording") << "Sonidos|*.wav;*.mp3"
                                 << "voz.wav" << false << true;
}

// The photo under the cursor is shown beside the list; the recording can be heard.
void QtPlatformTest::fileDialogPreviews()
{
    QFETCH(QString, filter);
    QFETCH(QString, file);
    QFETCH(bool, thumbnail);
    QFETCH(bool, listen);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    if (file == QLatin1String("foto.png")) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(path));
    } else {
        QFile bytes(path);
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        bytes.write("RIFF nada");
    }
    QtPlatform platform;
    bool checked = false;
    whileOpen([&](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(files);
        files->setDirectory(folder.path());
        auto *picture = dialog.findChild<QLabel *>(QStringLiteral("previewPicture"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("listenButton"));
        QCOMPARE(picture != nullptr, filter.startsWith(QLatin1String("Imagen")));
        QCOMPARE(button != nullptr, listen);
        if (button)
            QVERIFY(!button->isEnabled());
        emit files->currentChanged(path);
        if (picture) {
            const QPixmap shown = picture->pixmap();
            QCOMPARE(!shown.isNull(), thumbnail);
            if (thumbnail)
                QVERIFY(QRect(QPoint(), picture->size())
                            .contains(QRect(QPoint(), shown.deviceIndependentSize().toSize())));
            else
                QCOMPARE(picture->text(), QStringLiteral("Sin vista previa"));
        }
        if (button)
            QVERIFY(button->isEnabled());
        // A folder is nothing to hear.
        emit files->currentChanged(folder.path());
        if (button)
            QVERIFY(!button->isEnabled());
        checked = true;
    });
    QCOMPARE(platform.openFiles(nullptr, filter), QStringList());
    QVERIFY(checked);
}

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
