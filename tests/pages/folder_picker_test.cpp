// The folder picker: its drive, folder and file lists, the new folder, and its two
// buttons; with a temporary home and current folder and the scripted platform, whose
// volume list stands in for the drives (a root that does not exist is a drive not ready).

#include "app/folders.h"
#include "app/path_label.h"
#include "default_folder_sandbox.h"
#include "pages/destination_page.h"
#include "pages/folder_picker.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"
#include "wizard_fixture.h"

#include <memory>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

using namespace tornavela;
using test::DefaultFolderSandbox;
using test::WizardFixture;
using test::writeFile;

namespace {

// Lines in the expected message texts are joined with CR LF, so every expected text built below
// must use this exact pair to compare equal.
const QString CrLf = QStringLiteral("\r\n");
// The whole text expected when a new folder's name is already used by a visible folder or file in
// the open folder; it is compared in full, not by prefix.
const QString TakenMessage = QStringLiteral("La carpeta elegida ya existe. Utiliza otro nombre.");
// Expected when "Aceptar" is pressed on a folder that holds visible files: two sentences joined by
// CrLf, compared in full.
const QString HasFilesMessage =
    QStringLiteral("La carpeta elegida contiene archivos que podrían modificarse al crear el "
                   "paquete de actividades.") +
    CrLf + QStringLiteral("Por favor, selecciona otra carpeta o crea una nueva.");

// A bare page with the standard frame, registered for the names-count step so that going forward
// from the destination page has a page to open.
class StandInPage : public Page
{
public:
    StandInPage(Wizard &wizard, PageId id) : Page(wizard, id, standardFrame()) {}
};

// Items in the folder list keep their folder in `Qt::UserRole` with native separators, and the
// wizard state holds native paths too, so every expected path goes through this before it is
// compared.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Every entry under a folder, hidden ones included.
QStringList treeOf(const QString &root)
{
    // Includes hidden and system entries, so that an entry made by mistake, even a hidden one,
    // changes the snapshot.
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // Sorted so that two snapshots of the same tree compare equal whatever order the iterator
    // walked them in.
    entries.sort();
    return entries;
}

QComboBox *drives(const WizardFixture &f)
{
    return f.control<QComboBox>(PageId::FolderPicker, "driveList");
}

FolderList *folders(const WizardFixture &f)
{
    return f.control<FolderList>(PageId::FolderPicker, "folderList");
}

FileList *files(const WizardFixture &f)
{
    return f.control<FileList>(PageId::FolderPicker, "fileList");
}

// Reads the rows in display order, so comparing against a list also checks the order, e.g. "a.txt"
// before "b.txt" even though "b.txt" was written first.
QStringList fileNames(const WizardFixture &f)
{
    QStringList names;
    for (int row = 0; row < files(f)->count(); ++row)
        names << files(f)->item(row)->text();
    return names;
}

// Settling after the press lets the button's handler and any page it opens or closes finish before
// the caller checks state.
void press(const WizardFixture &f, const char *button)
{
    WizardFixture::press(f.control<QPushButton>(PageId::FolderPicker, button));
    WizardFixture::settle();
}

// Highlights a folder of the folder list with a single click, as a user does.
bool highlightFolder(FolderList *list, const QString &path)
{
    // Walks every item at every depth, because the parents above the open folder and the folders
    // below it sit in the same tree.
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        // The wanted path is passed through native(), so callers may give it with forward slashes.
        if ((*it)->data(0, Qt::UserRole).toString() == native(path)) {
            // Scrolling first puts the item inside the viewport, so the centre of its visual rect
            // is a point the click really lands on.
            list->scrollToItem(*it);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(*it).center());
            return true;
        }
    }
    // No item holds that path; callers wrap this in QVERIFY, so the test fails instead of clicking
    // somewhere else.
    return false;
}

// Opens a folder of the folder list as a user does: a double click on it.
bool openFolder(FolderList *list, const QString &path)
{
    // Matches items the same way as highlightFolder, by the native path in `Qt::UserRole`.
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == native(path)) {
            list->scrollToItem(*it);
            const QPoint at = list->visualItemRect(*it).center();
            // The click before the double click, as a mouse gives them.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

// The path the destination page now shows: how the tests see which folder the picker handed back.
QString folderBox(const WizardFixture &f)
{
    return f.control<PathLabel>(PageId::Destination, "folderBox")->path();
}

} // namespace

// Each test runs with a fresh default-folder sandbox and a fresh temporary root whose "start"
// folder is the current folder, the folder the picker opens at.
class FolderPickerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtTheCurrentFolder();
    void destinationOnAnotherDrive();
    void folderListIsFollowed();
    void highlightedFolderIsActedOn_data();
    void highlightedFolderIsActedOn();
    void newFolder_data();
    void newFolder();
    void newFolderAtARoot();
    void accept_data();
    void accept();
    void acceptRightAfterOpening();
    void acceptTakesTheHighlightedFolder_data();
    void acceptTakesTheHighlightedFolder();
    void cancelAsksNothing_data();
    void cancelAsksNothing();
    void driveNotReady();
    void recoveryFailingToo();
    void pickedFolderReachesTheDestinationPage();
    void pickingAPackage_data();
    void pickingAPackage();
    void reopenedPackageIsFixedAndRebuilt();

private:
    // Only valid between init() and cleanup(), while root_ holds the temporary folder; the result
    // is native, e.g. ".../start" with the platform's separators.
    QString path(const QString &relative) const
    {
        return native(root_->path() + QLatin1Char('/') + relative);
    }
    QString start() const { return path(QStringLiteral("start")); }
    // The destination page, and over it the picker (not modal here, so that the test can
    // drive it directly); `folder` stands for what the destination page passed on.
    void openPicker(WizardFixture &f, const QString &folder = {});

    // The working folder before any test, restored in cleanup() so that nothing after the tests
    // keeps working inside a deleted temporary folder.
    QString originalCurrent_;
    // Owns the temporary folder; resetting it deletes the folder and everything the test made
    // there.
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<DefaultFolderSandbox> sandbox_;
};

void FolderPickerTest::initTestCase()
{
    // Captured once, before the first init() changes the current folder.
    originalCurrent_ = QDir::currentPath();
}

void FolderPickerTest::init()
{
    // A non-empty problem() fails the test and reports that text.
    sandbox_ = std::make_unique<DefaultFolderSandbox>();
    QVERIFY2(sandbox_->problem().isEmpty(), qPrintable(sandbox_->problem()));
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    // "start" is made and set as the current folder; startsAtTheCurrentFolder shows the picker
    // opens there.
    QVERIFY(QDir().mkpath(start()));
    QVERIFY(QDir::setCurrent(start()));
}

void FolderPickerTest::cleanup()
{
    // Restored before root_ is reset, so the temporary folder is no longer the current one when it
    // is deleted.
    QDir::setCurrent(originalCurrent_);
    root_.reset();
    sandbox_.reset();
}

void FolderPickerTest::openPicker(WizardFixture &f, const QString &folder)
{
    // The destination page is opened first so the picker sits over it as in the wizard, and the
    // given folder is set in between, so the picker starts from it.
    f.openAt(PageId::Destination);
    if (!folder.isEmpty())
        f.state.destinationFolder = folder;
    f.openAt(PageId::FolderPicker);
}

void FolderPickerTest::startsAtTheCurrentFolder()
{
    // One visible file, so the file-list check below has a row to compare.
    QVERIFY(writeFile(start() + "/a.txt"));
    WizardFixture f;
    openPicker(f);
    // Same drive as the destination: nothing moves, the destination stays as it was.
    QCOMPARE(drives(f)->currentText(), native(QDir::rootPath()));
    // The list opened at the current folder, not at the destination.
    QCOMPARE(folders(f)->path(), start());
    QCOMPARE(files(f)->folder(), start());
    QCOMPARE(fileNames(f), QStringList{"a.txt"});
    // Merely opening on the same drive leaves the destination as the default.
    QCOMPARE(f.state.destinationFolder, defaultDestinationFolder());
}

void FolderPickerTest::destinationOnAnotherDrive()
{
    QVERIFY(QDir().mkpath(path("volumen/Datos")));
    WizardFixture f;
    // The scripted volume list makes the system root and the temporary "volumen" folder two
    // drives; the destination lies on the second.
    f.platform.volumeRoots = {native(QDir::rootPath()), path("volumen")};
    openPicker(f, path("volumen/Datos"));
    // Selecting the destination's drive moves both lists to that drive's folder.
    QCOMPARE(drives(f)->currentText(), path("volumen"));
    // The lists open at that drive's root, not at "Datos" inside it, and the destination moves to
    // the root too.
    QCOMPARE(folders(f)->path(), path("volumen"));
    QCOMPARE(files(f)->folder(), path("volumen"));
    QCOMPARE(f.state.destinationFolder, path("volumen"));
}

void FolderPickerTest::folderListIsFollowed()
{
    QVERIFY(QDir().mkpath(start() + "/Datos/Sub"));
    // A hidden folder and a hidden file are made to prove both are left out; "b.txt" is written
    // before "a.txt" to prove the file list sorts.
    QVERIFY(QDir().mkpath(start() + "/.oculta"));
    QVERIFY(writeFile(start() + "/Datos/b.txt"));
    QVERIFY(writeFile(start() + "/Datos/a.txt"));
    QVERIFY(writeFile(start() + "/Datos/.oculto"));
    WizardFixture f;
    openPicker(f);

    QStringList listed;
    // Gathers the folder of every item the tree holds, parents and children alike.
    for (QTreeWidgetItemIterator it(folders(f)); *it; ++it)
        listed << (*it)->data(0, Qt::UserRole).toString();
    QVERIFY(listed.contains(start() + native("/Datos")));
    QVERIFY(!listed.contains(start() + native("/.oculta")));

    // A double click opens the folder: the lists move into it and the destination follows.
    QVERIFY(openFolder(folders(f), start() + "/Datos"));
    QCOMPARE(folders(f)->path(), start() + native("/Datos"));
    QCOMPARE(f.state.destinationFolder, start() + native("/Datos"));
    // Files only, hidden ones left out.
    QCOMPARE(fileNames(f), (QStringList{"a.txt", "b.txt"}));

    // Back up through the parents shown above it.
    QVERIFY(openFolder(folders(f), root_->path()));
    QCOMPARE(f.state.destinationFolder, native(root_->path()));
    QCOMPARE(files(f)->folder(), native(root_->path()));
    // None of this navigation raised a message.
    QVERIFY(f.platform.messages.isEmpty());
}

void FolderPickerTest::highlightedFolderIsActedOn_data()
{
    // Folders under the start folder, which the picker shows first; "" is the start folder.
    QTest::addColumn<QString>("opened");      // by a double click; "": none
    QTest::addColumn<QString>("highlighted"); // then by a single click; "": none
    QTest::addColumn<QStringList>("listed");  // the file list then
    QTest::addColumn<bool>("accept");         // "Aceptar" rather than "Nueva carpeta"
    QTest::addColumn<QString>("result");      // the folder chosen, or made
    // A fresh account: the default folder is not made yet, and the picker shows where it is.
    QTest::newRow("fresh account, new folder at once")
        << ""
        << "" << QStringList{} << false << "/Animales";
    QTest::newRow("fresh account, accepted at once") << ""
                                                     << "" << QStringList{} << true << "";
    // "Descargas" is opened and then the start folder is only highlighted: the lists stay in
    // "Descargas", yet the new folder is made under the start folder.
    QTest::newRow("parent highlighted after a subfolder, new folder")
        << "/Descargas"
        << "" << QStringList{} << false << "/Animales";
    QTest::newRow("parent highlighted after a subfolder, accepted")
        << "/Descargas"
        << "" << QStringList{} << true << "";
    // The highlighted "Descargas" shows its one file, and the new folder goes inside it.
    QTest::newRow("subfolder highlighted, new folder")
        << ""
        << "/Descargas" << QStringList{"foto.jpg"} << false << "/Descargas/Animales";
    // "Documentos" is empty, so "Aceptar" takes it without the files warning.
    QTest::newRow("empty subfolder highlighted, accepted")
        << ""
        << "/Documentos" << QStringList{} << true << "/Documentos";
}

// What the list highlights is what the file list shows, where "Nueva carpeta" creates and what
// "Aceptar" takes; the destination page's default, not made yet, plays no part.
void FolderPickerTest::highlightedFolderIsActedOn()
{
    QFETCH(QString, opened);
    QFETCH(QString, highlighted);
    QFETCH(QStringList, listed);
    QFETCH(bool, accept);
    QFETCH(QString, result);
    QVERIFY(QDir().mkpath(start() + "/Descargas"));
    QVERIFY(QDir().mkpath(start() + "/Documentos"));
    QVERIFY(writeFile(start() + "/Descargas/foto.jpg"));
    // The fresh-account rows only mean something when the default destination does not exist yet.
    QVERIFY(!QFileInfo::exists(defaultDestinationFolder()));

    WizardFixture f;
    openPicker(f);
    if (!opened.isEmpty()) {
        QVERIFY(openFolder(folders(f), start() + opened));
        // Back to the start folder with a single click: highlighted, not opened.
        QVERIFY(highlightFolder(folders(f), start()));
        // path() is the folder the lists opened, which a single click does not change; folder()
        // below follows the highlight.
        QCOMPARE(folders(f)->path(), start() + native(opened));
    }
    if (!highlighted.isEmpty())
        QVERIFY(highlightFolder(folders(f), start() + highlighted));
    // With no highlight native("") is empty, so shown is the start folder itself.
    const QString shown = start() + native(highlighted);
    QCOMPARE(folders(f)->folder(), shown);
    QCOMPARE(files(f)->folder(), shown);
    QCOMPARE(fileNames(f), listed);
    // The destination keeps its default only while nothing was clicked; any click moves it to the
    // highlighted folder.
    QCOMPARE(f.state.destinationFolder,
             opened.isEmpty() && highlighted.isEmpty() ? defaultDestinationFolder() : shown);

    // E.g. the "subfolder highlighted, new folder" row gives "start/Descargas/Animales" with
    // native separators.
    const QString expected = start() + native(result);
    if (accept) {
        press(f, "acceptButton");
        QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
        QCOMPARE(folderBox(f), expected);
    } else {
        // Queued before the press, since the name prompt is asked while the button is handled.
        f.platform.promptAnswers.enqueue(QStringLiteral("Animales"));
        press(f, "newFolderButton");
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(folders(f)->folder(), expected);
        QCOMPARE(files(f)->folder(), expected);
        // The new folder is empty, so the file list shows nothing.
        QCOMPARE(files(f)->count(), 0);
    }
    QCOMPARE(f.state.destinationFolder, expected);
    // value(0) gives an empty message when the list is empty, so the diagnostic text can be built
    // either way.
    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messages.value(0).text));
    QVERIFY(f.platform.questions.isEmpty());
}

void FolderPickerTest::newFolder_data()
{
    QTest::addColumn<QString>("at"); // the folder opened, under the start folder
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("created"); // under the start folder; empty: nothing
    // Empty: no message; "taken": the taken warning; else the reason a "Nueva carpeta"
    // warning ends with ("*": any reason the system gives).
    QTest::addColumn<QString>("warning");
    // The reason expected for any name holding "/", "../Fuera" included.
    const QString separator = QStringLiteral("El nombre no puede llevar el signo \"/\".");
    QTest::newRow("at a folder") << "/Datos"
                                 << "Fotos"
                                 << "/Datos/Fotos"
                                 << "";
    QTest::newRow("accents and length as typed") << "/Datos"
                                                 << "Fotografías de clase"
                                                 << "/Datos/Fotografías de clase"
                                                 << "";
    // An empty answer is treated as a cancelled prompt: nothing is made and no message appears.
    QTest::newRow("empty answer, as Cancel gives") << "/Datos"
                                                   << ""
                                                   << ""
                                                   << "";
    QTest::newRow("taken by a folder") << "/Datos"
                                       << "Sub"
                                       << ""
                                       << "taken";
    QTest::newRow("taken by a file") << "/Datos"
                                     << "a.txt"
                                     << ""
                                     << "taken";
    // A hidden entry is not in the file list, so its clash gets its own reason rather than the
    // taken warning.
    QTest::newRow("taken by a hidden entry") << "/Datos"
                                             << ".oculto"
                                             << ""
                                             << "Ya hay un elemento oculto con ese nombre.";
    QTest::newRow("name with a separator") << "/Datos"
                                           << "x/y"
                                           << "" << separator;
    QTest::newRow("name leading outside") << "/Datos"
                                          << "../Fuera"
                                          << "" << separator;
    // A 300-character name is longer than the 255-character name limit of common file systems; the
    // reason comes from the system, so only its presence is checked.
    QTest::newRow("name too long for the file system") << "/Datos" << QString(300, u'a') << ""
                                                       << "*";
    // "Sub" is opened and then deleted before the press; this is the only row whose warning starts
    // with "La carpeta", which is how the test decides to delete it.
    QTest::newRow("folder gone since it was opened")
        << "/Datos/Sub"
        << "Fotos"
        << "" << QStringLiteral("La carpeta en la que se crearía no existe: ");
}

void FolderPickerTest::newFolder()
{
    QFETCH(QString, at);
    QFETCH(QString, answer);
    QFETCH(QString, created);
    QFETCH(QString, warning);
    QVERIFY(QDir().mkpath(start() + "/Datos/Sub"));
    QVERIFY(writeFile(start() + "/Datos/a.txt"));
    QVERIFY(writeFile(start() + "/Datos/.oculto"));

    WizardFixture f;
    openPicker(f);
    // "Datos" is always opened first, because "Sub" is only listed once its parent is open.
    QVERIFY(openFolder(folders(f), start() + "/Datos"));
    if (at != QLatin1String("/Datos"))
        QVERIFY(openFolder(folders(f), start() + at));
    // Removed behind the picker's back.
    const bool gone = !warning.isEmpty() && warning.startsWith(QLatin1String("La carpeta"));
    if (gone)
        QVERIFY(QDir(start() + at).removeRecursively());
    // Both snapshots are taken just before the press, so a failed creation can be shown to change
    // neither the disk nor the list.
    const QStringList before = treeOf(root_->path());
    const QString listBefore = folders(f)->path();
    f.platform.promptAnswers.enqueue(answer);
    press(f, "newFolderButton");

    // Exactly one prompt, whatever the answer and whether creation then fails.
    QCOMPARE(f.platform.prompts.size(), 1);
    QCOMPARE(f.platform.prompts.first().prompt,
             "Para el nombre de esta nueva carpeta utiliza solamente letras, ocho como máximo." +
                 CrLf + "No utilices acentos.");
    QCOMPARE(f.platform.prompts.first().title, QStringLiteral("Nueva carpeta"));
    // No name is suggested in the prompt.
    QCOMPARE(f.platform.prompts.first().defaultAnswer, QString());
    if (warning == QLatin1String("taken")) {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages.first().text, TakenMessage);
        QCOMPARE(f.platform.messages.first().title, QStringLiteral("Carpeta elegida"));
        QCOMPARE(f.platform.messages.first().icon, Platform::Icon::Warning);
    } else if (!warning.isEmpty()) {
        // Says which folder could not be made, and why.
        QCOMPARE(f.platform.messages.size(), 1);
        const auto &message = f.platform.messages.first();
        QCOMPARE(message.title, QStringLiteral("Nueva carpeta"));
        QCOMPARE(message.icon, Platform::Icon::Warning);
        // The folder the new one would have gone into, e.g. "start/Datos", written as the message
        // writes it.
        const QString folder = QDir(start() + native(at)).path();
        QVERIFY2(message.text.startsWith("No se ha podido crear la carpeta:" + CrLf + CrLf +
                                         native(folder)),
                 qPrintable(message.text));
        // section(CrLf, -1) keeps the text after the last CR LF, the line that gives the reason.
        const QString reason = message.text.section(CrLf, -1);
        if (warning == QLatin1String("*"))
            QVERIFY2(!reason.isEmpty(), qPrintable(message.text));
        else
            QVERIFY2(reason.startsWith(warning), qPrintable(message.text));
    } else {
        QVERIFY(f.platform.messages.isEmpty());
    }
    // On failure or cancel nothing was made, the lists did not move and the destination is still
    // the opened folder.
    if (created.isEmpty()) {
        QCOMPARE(treeOf(root_->path()), before);
        QCOMPARE(folders(f)->path(), listBefore);
        QCOMPARE(f.state.destinationFolder, start() + native(at));
        return;
    }
    const QString made = start() + native(created);
    QVERIFY(QFileInfo(made).isDir());
    // Exactly one new entry under the root: the folder, and nothing inside it.
    QCOMPARE(treeOf(root_->path()).size(), before.size() + 1);
    // The lists moved into it and the destination followed; it is empty, so it is taken.
    QCOMPARE(folders(f)->path(), made);
    QCOMPARE(f.state.destinationFolder, made);
    QCOMPARE(files(f)->count(), 0);
    // A new folder is empty, so "Aceptar" takes it without the files warning.
    press(f, "acceptButton");
    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    QCOMPARE(folderBox(f), made);
}

void FolderPickerTest::newFolderAtARoot()
{
    const QString rootFolder = native(QDir::rootPath());
    // Writing at the system root often needs rights a test run lacks, so the test is skipped
    // there.
    if (!QFileInfo(rootFolder).isWritable())
        QSKIP("the root folder is not writable here");
    // The process id keeps the name apart from any other run of this test.
    const QString name =
        QStringLiteral("tornavela-prueba-%1").arg(QCoreApplication::applicationPid());
    const QString made = rootFolder + name;
    // The guard removes the folder on every way out of the test, failed checks included; rmdir
    // removes it only if it is still empty.
    auto removeMade = qScopeGuard([&made] { QDir().rmdir(made); });
    // The folder must not exist beforehand, so finding it afterwards proves the picker made it.
    QVERIFY(!QFileInfo::exists(made));

    WizardFixture f;
    openPicker(f);
    // The root is listed among the parents above the start folder.
    QVERIFY(openFolder(folders(f), rootFolder));
    f.platform.promptAnswers.enqueue(name);
    press(f, "newFolderButton");

    // The root ends in a separator already: no second one.
    QVERIFY(QFileInfo(made).isDir());
    QCOMPARE(f.state.destinationFolder, made);
    QCOMPARE(folders(f)->path(), made);
    QVERIFY(f.platform.messages.isEmpty());
}

void FolderPickerTest::accept_data()
{
    // In the rows below, "Otra/x.txt" puts a file only inside a subfolder, which does not count as
    // a file of the chosen folder.
    QTest::addColumn<QStringList>("entries"); // a trailing "/" makes a folder
    QTest::addColumn<bool>("fileArrivesLater");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QStringList{} << false << true;
    QTest::newRow("only subfolders") << QStringList{"Sub/", "Otra/x.txt"} << false << true;
    QTest::newRow("only hidden files") << QStringList{".oculto", ".config/"} << false << true;
    QTest::newRow("a file") << QStringList{"a.txt"} << false << false;
    QTest::newRow("a file among folders") << QStringList{"Sub/", "Acti1.ass"} << false << false;
    // The file is written after the folder is opened, so the check on "Aceptar" must look at the
    // disk then, not at the list as it was loaded.
    QTest::newRow("a file arriving after opening") << QStringList{} << true << false;
}

void FolderPickerTest::accept()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, fileArrivesLater);
    QFETCH(bool, accepted);
    const QString chosen = start() + native("/Elegida");
    QVERIFY(QDir().mkpath(chosen));
    for (const QString &entry : entries) {
        // Folder entries are made with mkpath; file entries get their parent folder made first,
        // then the file.
        const QString full = chosen + QLatin1Char('/') + entry;
        QVERIFY(entry.endsWith(QLatin1Char('/'))
                    ? QDir().mkpath(full)
                    : QDir().mkpath(QFileInfo(full).path()) && writeFile(full));
    }
    WizardFixture f;
    openPicker(f);
    QVERIFY(openFolder(folders(f), chosen));
    if (fileArrivesLater)
        QVERIFY(writeFile(chosen + "/Acti1.ass"));
    press(f, "acceptButton");

    // The destination follows the opened folder whether or not "Aceptar" is refused.
    QCOMPARE(f.state.destinationFolder, chosen);
    if (accepted) {
        QVERIFY(f.platform.messages.isEmpty());
        QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
        QCOMPARE(folderBox(f), chosen);
        return;
    }
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().text, HasFilesMessage);
    QCOMPARE(f.platform.messages.first().title, QStringLiteral("Carpeta elegida"));
    QCOMPARE(f.platform.messages.first().icon, Platform::Icon::Warning);
    // Refused: the picker stays up and the destination page still shows the default.
    QVERIFY(f.page(PageId::FolderPicker)->isVisible());
    QCOMPARE(folderBox(f), defaultDestinationFolder());
}

void FolderPickerTest::acceptRightAfterOpening()
{
    // The start folder is highlighted and has no files: it is the one taken.
    WizardFixture f;
    openPicker(f);
    press(f, "acceptButton");
    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    // start() is already native, so it compares directly with the state.
    QCOMPARE(f.state.destinationFolder, start());
    QCOMPARE(folderBox(f), start());
}

void FolderPickerTest::acceptTakesTheHighlightedFolder_data()
{
    // ".." stands for the temporary root, the start folder's parent, listed above it.
    QTest::addColumn<QString>("highlighted"); // under the start folder; "..": its parent
    QTest::addColumn<bool>("withFile");
    QTest::newRow("a subfolder") << "/Frutas" << false;
    QTest::newRow("a subfolder with a file") << "/Frutas" << true;
    QTest::newRow("the folder above") << ".." << false;
}

// A single click highlights a folder without opening it; "Aceptar" then takes that folder,
// not the one the lists were in.
void FolderPickerTest::acceptTakesTheHighlightedFolder()
{
    QFETCH(QString, highlighted);
    QFETCH(bool, withFile);
    QVERIFY(QDir().mkpath(start() + "/Frutas"));
    QVERIFY(QDir().mkpath(start() + "/Verduras"));
    // E.g. ".." gives the native temporary root, "/Frutas" gives "start/Frutas".
    const QString chosen =
        highlighted == QLatin1String("..") ? native(root_->path()) : start() + native(highlighted);
    if (withFile)
        QVERIFY(writeFile(chosen + "/manzana.gif"));

    WizardFixture f;
    openPicker(f);
    QVERIFY(highlightFolder(folders(f), chosen));
    // A single click leaves the lists in the start folder.
    QCOMPARE(folders(f)->path(), start());
    press(f, "acceptButton");

    // The destination follows the highlight even when "Aceptar" is then refused.
    QCOMPARE(f.state.destinationFolder, chosen);
    // A file in the chosen folder brings up the warning and keeps the picker open, and the lists
    // have then moved into that folder.
    QCOMPARE(f.wizard->isOpen(PageId::FolderPicker), withFile);
    if (withFile)
        QCOMPARE(folders(f)->path(), chosen);
    QCOMPARE(f.platform.messages.size(), withFile ? 1 : 0);
    QCOMPARE(folderBox(f), withFile ? defaultDestinationFolder() : chosen);
}

void FolderPickerTest::cancelAsksNothing_data()
{
    QTest::addColumn<bool>("escape"); // rather than "Cancelar"
    QTest::addColumn<bool>("packageInDefault");
    // In the last row no package is in the default folder, so an opened package is checked on its
    // own.
    QTest::addColumn<bool>("packageOpened"); // one picked before, its rows in the draft
    QTest::newRow("Cancelar") << false << false << false;
    QTest::newRow("Escape") << true << false << false;
    QTest::newRow("Cancelar, a package in the default folder") << false << true << false;
    QTest::newRow("Escape, a package in the default folder") << true << true << false;
    QTest::newRow("Cancelar, after opening a package") << false << true << true;
    QTest::newRow("Escape, after opening a package") << true << false << true;
}

// Cancelling closes the picker and nothing else: the destination is what it was, and neither a
// package in it nor one in the folder last looked at is offered, or let go.
void FolderPickerTest::cancelAsksNothing()
{
    QFETCH(bool, escape);
    QFETCH(bool, packageInDefault);
    QFETCH(bool, packageOpened);
    QVERIFY(QDir().mkpath(start() + "/Datos"));
    WizardFixture f;
    if (packageInDefault) {
        const QString defaultFolder = defaultDestinationFolder();
        // Builds a package named "Cosas" whose folder is the default destination itself, inside
        // that folder's parent.
        f.makePackage(QFileInfo(defaultFolder).absolutePath(), QFileInfo(defaultFolder).fileName(),
                      QStringLiteral("Cosas"));
        QVERIFY(holdsPackage(defaultFolder));
    }
    // What cancelling must bring back: the default, or the opened package's folder once one is
    // picked.
    QString before = defaultDestinationFolder();
    f.openAt(PageId::Destination);
    if (packageOpened) {
        // A package is picked through the picker with "yes" to modifying it, so the state holds
        // its rows and package name before the cancel.
        const QString index =
            f.makePackage(start(), QStringLiteral("Animales"), QStringLiteral("Zoo"));
        before = native(QFileInfo(index).absolutePath());
        f.openAt(PageId::FolderPicker);
        QVERIFY(openFolder(folders(f), before));
        f.platform.askAnswers.enqueue(true);
        press(f, "acceptButton");
        QCOMPARE(f.state.destinationFolder, before);
        QCOMPARE(f.rowNames(), (QStringList{"CASA", QStringLiteral("ÁRBOL")}));
        // The question that opening raised is cleared, so the checks below see only what
        // cancelling asks.
        f.platform.questions.clear();
    }
    // A copy of the state before the picker is opened again, to compare with after cancelling.
    const WizardState kept = f.state;

    f.openAt(PageId::FolderPicker);
    // Opening "Datos" has already moved the destination, so the checks below show that cancelling
    // puts it back.
    QVERIFY(openFolder(folders(f), start() + "/Datos"));
    QCOMPARE(f.state.destinationFolder, start() + native("/Datos"));
    if (escape) {
        Page *picker = f.page(PageId::FolderPicker);
        // The key only reaches the picker once it is the active window, so the test waits for that
        // before sending Escape.
        picker->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(picker));
        QTest::keyClick(picker, Qt::Key_Escape);
        WizardFixture::settle();
    } else {
        press(f, "cancelButton");
    }

    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    QVERIFY2(f.platform.questions.isEmpty(), qPrintable(f.platform.questions.value(0).text));
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.platform.unexpected.isEmpty());
    QCOMPARE(f.state.destinationFolder, before);
    QCOMPARE(folderBox(f), before);
    QCOMPARE(f.state.openedIndexPath, kept.openedIndexPath);
    QCOMPARE(f.state.packageName, kept.packageName);
    QCOMPARE(f.rowNames().size(), kept.rows.size());
    // Creating the default is the forward step's business.
    QCOMPARE(QFileInfo::exists(defaultDestinationFolder()), packageInDefault);
    // No cue was given either.
    QVERIFY(f.platform.cues.isEmpty());
}

void FolderPickerTest::driveNotReady()
{
    QVERIFY(QDir().mkpath(start() + "/Datos"));
    // This root is never created, so as a scripted drive it is one that is not ready.
    const QString missing = path("sin-medio");
    WizardFixture f;
    f.platform.volumeRoots = {native(QDir::rootPath()), missing};
    openPicker(f);
    QVERIFY(openFolder(folders(f), start() + "/Datos"));

    // Choosing the not-ready drive tries to open a root that does not exist.
    drives(f)->setCurrentIndex(drives(f)->findText(missing));

    // Back, silently, on the drive of the open folder, which stays open.
    QCOMPARE(drives(f)->currentText(), native(QDir::rootPath()));
    QCOMPARE(folders(f)->path(), start() + native("/Datos"));
    QCOMPARE(files(f)->folder(), start() + native("/Datos"));
    QCOMPARE(f.state.destinationFolder, start() + native("/Datos"));
    QVERIFY(f.platform.messages.isEmpty());
}

void FolderPickerTest::recoveryFailingToo()
{
    // Two drive roots, neither of them created.
    const QString gone = path("sin-medio-a");
    const QString alsoGone = path("sin-medio-b");
    WizardFixture f;
    f.platform.volumeRoots = {native(QDir::rootPath()), gone, alsoGone};
    // The destination lies on a drive that is not ready: opening already fails once.
    openPicker(f, gone + native("/Tornavela"));
    // The first failure falls back to the system root's drive, with the lists at the start folder.
    QCOMPARE(drives(f)->currentText(), native(QDir::rootPath()));
    QCOMPARE(folders(f)->path(), start());

    // The recovery goes back to that same drive, which fails again: it stops there.
    drives(f)->setCurrentIndex(drives(f)->findText(alsoGone));
    QCOMPARE(drives(f)->currentText(), native(QDir::rootPath()));
    QCOMPARE(folders(f)->path(), start());
    // Neither failure touched the destination: it still points at the drive that is not ready.
    QCOMPARE(f.state.destinationFolder, gone + native("/Tornavela"));
    QVERIFY(f.platform.messages.isEmpty());
}

void FolderPickerTest::pickedFolderReachesTheDestinationPage()
{
    const QString chosen = start() + native("/Vacia");
    QVERIFY(QDir().mkpath(chosen));
    WizardFixture f;
    f.wizard->registerPage(PageId::NamesCount,
                           [](Wizard &w) { return new StandInPage(w, PageId::NamesCount); });
    f.openAt(PageId::Destination);
    // The button is two labels: the press goes to the normal one and the release to the
    // pressed-looking one.
    auto *button = f.control<QLabel>(PageId::Destination, "selectFolderButton");
    auto *pressed = f.control<QLabel>(PageId::Destination, "selectFolderButtonPressed");

    bool opened = false;
    // Queued before the click, so it runs once events are handled again with the picker open; it
    // records whether the picker opened and cancels when the folder is not listed, so the picker
    // is closed either way.
    QTimer::singleShot(0, [&] {
        opened = f.wizard->isOpen(PageId::FolderPicker);
        if (!opened)
            return;
        if (!openFolder(folders(f), chosen)) {
            press(f, "cancelButton");
            return;
        }
        press(f, "acceptButton");
    });
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(pressed, Qt::LeftButton);
    WizardFixture::settle();

    // The queued callback found the picker open.
    QVERIFY(opened);
    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    QVERIFY(button->isVisible());
    QCOMPARE(f.state.destinationFolder, chosen);
    QCOMPARE(folderBox(f), chosen);

    // Forward uses it as it is: no message, nothing created.
    const QStringList before = treeOf(root_->path());
    // Going forward from the destination page with the picked folder.
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.destinationFolder, chosen);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(treeOf(root_->path()), before);
    QVERIFY(f.wizard->isOpen(PageId::NamesCount));
}

QTEST_MAIN(FolderPickerTest)
void FolderPickerTest::pickingAPackage_data()
{
    // The "names lost" row checks only that the message names the missing file.
    QTest::addColumn<QString>("removed"); // a file taken out of the package first
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("problem"); // the warning's line; empty for none
    QTest::newRow("opened") << "" << true << "";
    QTest::newRow("declined") << "" << false << "";
    QTest::newRow("damaged") << "Acti2b.ass" << true
                             << "Falta el archivo de actividad «Acti2b.ass».";
    QTest::newRow("names lost") << "Nombrtxt.txt" << true << "Nombrtxt.txt";
}

// The picker takes a package's folder, full of files as it is, and the destination page offers
// to open the package; only a sound one fills the wizard.
void FolderPickerTest::pickingAPackage()
{
    QFETCH(QString, removed);
    QFETCH(bool, answer);
    QFETCH(QString, problem);
    WizardFixture f;
    const QString index = f.makePackage(start(), QStringLiteral("Animales"), QStringLiteral("Zoo"));
    // absolutePath() gives forward slashes; native() is applied where it is compared with state.
    const QString chosen = QFileInfo(index).absolutePath();
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(chosen + QLatin1Char('/') + removed));
    openPicker(f);
    QVERIFY(openFolder(folders(f), chosen));
    // The answer to "modify this package?", asked once "Aceptar" takes the package's folder.
    f.platform.askAnswers.enqueue(answer);
    press(f, "acceptButton");

    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    // The wizard is filled only when the answer is yes and the package opened without a problem.
    const bool filled = answer && problem.isEmpty();
    // A package the teacher leaves alone is not where the next build goes.
    QCOMPARE(f.state.destinationFolder, filled ? native(chosen) : defaultDestinationFolder());
    QCOMPARE(f.control<PathLabel>(PageId::Destination, "folderBox")->path(),
             f.state.destinationFolder);
    // Exactly one question, whether the answer is yes or no and whether the package is then sound.
    QCOMPARE(f.platform.questions.size(), 1);
    QCOMPARE(f.platform.questions.first().text,
             QStringLiteral("La carpeta contiene el paquete «Zoo». ¿Quieres modificarlo?"));
    // "dos" and 2 match the two rows, "CASA" and "ÁRBOL", that the package holds.
    QCOMPARE(f.state.namesCountWord, filled ? QStringLiteral("dos") : QString());
    QCOMPARE(f.state.namesCount, filled ? 2 : 0);
    QCOMPARE(f.state.packageName, filled ? QStringLiteral("Zoo") : QString());
    QCOMPARE(f.rowNames(), (filled ? QStringList{"CASA", QStringLiteral("ÁRBOL")} : QStringList{}));
    // The package's files are copied into the draft; its folder is not touched.
    for (qsizetype row = 0; row < f.state.rows.size(); ++row) {
        const DraftRow &content = f.state.rows[row];
        for (const DraftMedia &media : {content.picture, content.sound})
            QCOMPARE(test::readFile(f.wizard->draft().mediaPath(media.file)),
                     test::readFile(chosen + QLatin1Char('/') + media.name));
    }
    if (filled)
        QCOMPARE(f.state.rows[1].picture.name, QStringLiteral("arbol.gif"));
    QCOMPARE(f.platform.messages.size(), problem.isEmpty() ? 0 : 1);
    if (!problem.isEmpty()) {
        const QString text = f.platform.messages.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("No se puede abrir el paquete «Zoo»:")),
                 qPrintable(text));
        QVERIFY2(text.contains(problem), qPrintable(text));
        QCOMPARE(f.platform.messages.first().icon, Platform::Icon::Warning);
    }
    QVERIFY(f.platform.unexpected.isEmpty());
}

// A teacher opens a package, fixes a name on the resources page and builds it again: the same
// package, whole, with the fixed name, its activities still in their language.
void FolderPickerTest::reopenedPackageIsFixedAndRebuilt()
{
    WizardFixture f;
    const QString index = f.makePackage(start(), QStringLiteral("Animales"), QStringLiteral("Zoo"),
                                        ActivityLanguage::Catalan);
    const QString chosen = QFileInfo(index).absolutePath();
    openPicker(f);
    QVERIFY(openFolder(folders(f), chosen));
    f.platform.askAnswers.enqueue(true);
    press(f, "acceptButton");

    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();
    // The names-count page shows the count and language read from the package.
    QCOMPARE(f.control<QComboBox>(PageId::NamesCount, "countList")->currentText(),
             QStringLiteral("dos"));
    QCOMPARE(f.control<QComboBox>(PageId::NamesCount, "activityLanguageList")->currentText(),
             QStringLiteral("Català"));
    // Forward through names count and requirements to the resources page.
    for (const PageId page : {PageId::NamesCount, PageId::Requirements}) {
        WizardFixture::press(f.control<QLabel>(page, "forwardHotspot"));
        WizardFixture::settle();
    }
    auto *rows = f.control<QTableWidget>(PageId::Resources, "rowTable");
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), 2);
    // Column 0 holds the picture file, column 2 the name edited below.
    QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("arbol.gif"));
    // The name is corrected where it stands.
    rows->setCurrentCell(1, 2);
    rows->editItem(rows->item(1, 2));
    auto *editor = rows->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("ÁRBOLES"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE waits until the edit has reached the draft rows.
    QTRY_COMPARE(f.rowNames(), (QStringList{"CASA", QStringLiteral("ÁRBOLES")}));
    QCOMPARE(f.rowNames(), (QStringList{"CASA", QStringLiteral("ÁRBOLES")}));
    WizardFixture::press(f.control<QLabel>(PageId::Resources, "forwardHotspot"));
    WizardFixture::settle();
    // The build page's forward step builds the package.
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    WizardFixture::settle();

    // The rebuild went to the index the package was opened from.
    QCOMPARE(f.state.builtIndexPath, native(index));
    QVERIFY(f.wizard->isOpen(PageId::Completion));
    // The names file is rewritten with the fixed name, each line ending in CR LF, compared byte
    // for byte.
    QCOMPARE(test::readFile(chosen + QStringLiteral("/Nombrtxt.txt")),
             QByteArray("CASA\r\n\xC1RBOLES\r\n"));
    // One .pac file with the same name: rebuilt in place, not beside the old one.
    QCOMPARE(QDir(chosen).entryList({"*.pac"}), QStringList{"Zoo.pac"});
    // Reading the rebuilt package back finds no problems and the same language.
    const PackageReport rebuilt = checkPackage(pathFromUtf8(index.toStdString()));
    QVERIFY(rebuilt.problems.empty());
    QVERIFY(rebuilt.request);
    QCOMPARE(rebuilt.request->language, ActivityLanguage::Catalan);
    // Its own pictures and sounds came back as the same copies, not as second ones.
    QVERIFY2(QDir(chosen).entryList({"*-2.*"}).isEmpty(),
             qPrintable(QDir(chosen).entryList().join(' ')));
    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messages.value(0).text));
    QVERIFY(f.platform.unexpected.isEmpty());
}

#include "folder_picker_test.moc"
