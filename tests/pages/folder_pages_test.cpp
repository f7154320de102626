// The destination folder page, the existence test of folders it shares with the picker,
// and the quit reminder; with a temporary home folder and the scripted platform. The
// pages around them are stand-ins, so only the moves of the table connect them.

#include "app/folders.h"
#include "app/path_label.h"
#include "app/press_label.h"
#include "default_folder_sandbox.h"
#include "pages/destination_page.h"
#include "wizard_fixture.h"

#include <initializer_list>
#include <memory>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tornavela;
using test::DefaultFolderSandbox;
using test::WizardFixture;
using test::writeFile;

// PageId is used as a QTest column type, which Qt's metatype system must know about.
Q_DECLARE_METATYPE(tornavela::PageId)

namespace {

// Message lines are joined with CR LF pairs; two pairs leave an empty line before the chosen path.
const QString CrLf = QStringLiteral("\r\n");

// A bare page with the standard frame and no content of its own, so a test can check that a move
// reached it and nothing more.
class StandInPage : public Page
{
public:
    StandInPage(Wizard &wizard, PageId id) : Page(wizard, id, standardFrame()) {}
};

// Each factory captures its id by value, so every registered page reports its own id.
void standIn(WizardFixture &f, std::initializer_list<PageId> ids)
{
    for (PageId id : ids)
        f.wizard->registerPage(id, [id](Wizard &w) { return new StandInPage(w, id); });
}

// Hidden and system entries are counted and . and .. are left out. Comparing counts before and
// after then catches any entry the wizard adds, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

// init gives every test a fresh DefaultFolderSandbox and cleanup drops it. home, at and base read
// from it, so they are only valid between the two calls.
class FolderPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void folderExists_data();
    void folderExists();

    void forwardNumbersTheDefault_data();
    void forwardNumbersTheDefault();
    void forwardBackForwardUsesTheFolderItMade();
    void emptyFolderMadeGoesWhenTheWizardEnds();
    void pickedFolder_data();
    void pickedFolder();
    void forwardRefused_data();
    void forwardRefused();
    void folderBoxShowsTheWholePath();
    void pictureButtonsOpenThePicker_data();
    void pictureButtonsOpenThePicker();
    void backAndStop_data();
    void backAndStop();

    void reminderFromEveryStop_data();
    void reminderFromEveryStop();
    void reminderChoices_data();
    void reminderChoices();
    void reminderForTheTeachersOwnFolder();
    void reminderSaysTheRowsAreKept_data();
    void reminderSaysTheRowsAreKept();

private:
    // Where the default folder is made.
    QString home() const { return sandbox_->parent(); }
    // A path under home(), generic form.
    QString at(const QString &relative) const { return QDir(home()).filePath(relative); }
    // The unnumbered default destination folder. The wizard's numbered choices are this path with
    // a two-digit suffix appended.
    QString base() const { return sandbox_->folder(); }

    std::unique_ptr<DefaultFolderSandbox> sandbox_;
};

void FolderPagesTest::init()
{
    sandbox_ = std::make_unique<DefaultFolderSandbox>();
    // A sandbox that could not be prepared fails the test with its own explanation.
    QVERIFY2(sandbox_->problem().isEmpty(), qPrintable(sandbox_->problem()));
}

void FolderPagesTest::cleanup()
{
    sandbox_.reset();
}

// Paths are relative to the temporary tree built in folderExists. The rows fix the wildcard rules:
// * and ? match, ? needs exactly one character, brackets are literal, hidden names are not found,
// and a trailing separator needs a folder.
void FolderPagesTest::folderExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << "Nada" << false;
    QTest::newRow("folder") << "Datos" << true;
    QTest::newRow("plain file") << "notas.txt" << true;
    QTest::newRow("hidden folder") << ".oculta" << false;
    // Expected to be found only where file names are case-insensitive.
    QTest::newRow("other letter case") << "datos" << (FileNameCase == Qt::CaseInsensitive);
    QTest::newRow("star") << "Dat*" << true;
    QTest::newRow("question mark") << "Dat?s" << true;
    QTest::newRow("question mark needs a character") << "Datos?" << false;
    QTest::newRow("wildcard without match") << "X*" << false;
    QTest::newRow("wildcard reaching only hidden entries") << ".ocu*" << false;
    // The pattern .* matches the . and .. entries of a folder that is not a drive root, so it
    // counts as found even though .oculta alone is not.
    QTest::newRow("dot entries count") << ".*" << true;
    // a1 exists but a[1] is not found, so brackets are never read as a set of characters.
    QTest::newRow("brackets are no wildcard") << "a[1]" << false;
    QTest::newRow("brackets in a name") << "b[2]" << true;
    QTest::newRow("inside a missing folder") << "Nada/Datos" << false;
    // An empty folder with a trailing separator counts, so the check does not depend on the folder
    // having entries.
    QTest::newRow("trailing separator, empty folder") << "Vacia/" << true;
    QTest::newRow("trailing separator, non-empty folder") << "Datos/" << true;
    QTest::newRow("trailing separator, missing folder") << "Nada/" << false;
    QTest::newRow("trailing separator, plain file") << "notas.txt/" << false;
}

void FolderPagesTest::folderExists()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    // Not at the root of a drive, where there are no dot entries.
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    // Datos/Sub makes Datos non-empty, Vacia is left empty, and b[2] is a real name with brackets.
    for (const char *folder : {"Datos/Sub", "Vacia", ".oculta", "a1", "b[2]"})
        QVERIFY(QDir().mkpath(root.filePath(folder)));
    QVERIFY(writeFile(root.filePath("Datos/a.txt")));
    QVERIFY(writeFile(root.filePath("notas.txt")));
    // The path goes in with native separators, the form the destination page's paths take in these
    // tests.
    QCOMPARE(tornavela::folderExists(QDir::toNativeSeparators(root.filePath(path))), exists);
}

void FolderPagesTest::forwardNumbersTheDefault_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("suffix");
    // upTo(last) gives Tornavela plus Tornavela01 up to the two-digit number last. For example,
    // upTo(5) yields Tornavela and Tornavela01 to Tornavela05, and the expected suffix is 06;
    // upTo(0) gives only Tornavela.
    auto upTo = [](int last) {
        QStringList names{QStringLiteral("Tornavela")};
        for (int n = 1; n <= last; ++n)
            names << QStringLiteral("Tornavela%1").arg(n, 2, 10, QLatin1Char('0'));
        return names;
    };
    QTest::newRow("no folder") << QStringList{} << QStringList{} << "";
    QTest::newRow("default taken") << upTo(0) << QStringList{} << "01";
    QTest::newRow("01 to 05 taken") << upTo(5) << QStringList{} << "06";
    // 02 is chosen even though 03 is taken, so the lowest free number wins rather than one past
    // the highest.
    QTest::newRow("a gap is filled")
        << QStringList{"Tornavela", "Tornavela01", "Tornavela03"} << QStringList{} << "02";
    // With Tornavela and 01 to 99 taken, the expected suffix is 00. forwardRefused covers 00 being
    // taken as well.
    QTest::newRow("01 to 99 taken") << upTo(99) << QStringList{} << "00";
    // A plain file with the default's name blocks it just as a folder does.
    QTest::newRow("plain file named like the default")
        << QStringList{} << QStringList{"Tornavela"} << "01";
    // The folder .Tornavela does not block the plain name, so the default is used without a
    // number.
    QTest::newRow("hidden look-alike does not count")
        << QStringList{".Tornavela"} << QStringList{} << "";
}

void FolderPagesTest::forwardNumbersTheDefault()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, suffix);
    for (const QString &name : folders)
        QVERIFY(QDir().mkpath(at(name)));
    for (const QString &name : files)
        QVERIFY(writeFile(at(name)));
    // Counted before the wizard runs so the test can require exactly one new entry afterwards.
    const int entriesBefore = entriesOf(home()).size();

    WizardFixture f;
    standIn(f, {PageId::NamesCount});
    f.openAt(PageId::Destination);
    // Before forward, both the state and the box hold the unnumbered default even when it is
    // taken; a number is chosen only on forward.
    QCOMPARE(f.state.destinationFolder, base());
    QCOMPARE(f.control<PathLabel>(PageId::Destination, "folderBox")->path(), base());
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();

    // An empty suffix means the default itself. Otherwise, for example, 06 gives the default path
    // followed by 06.
    const QString chosen = base() + suffix;
    QCOMPARE(f.state.destinationFolder, chosen);
    QVERIFY(QFileInfo(chosen).isDir());
    QCOMPARE(entriesOf(home()).size(), entriesBefore + 1);
    // A message appears only when the default was taken and a numbered name was used instead.
    if (suffix.isEmpty()) {
        QVERIFY(f.platform.messages.isEmpty());
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        const auto &message = f.platform.messages.first();
        QCOMPARE(message.text, base() + " ya existe, por ello la carpeta por defecto se llamará:" +
                                   CrLf + CrLf + chosen);
        QCOMPARE(message.title, QStringLiteral("Carpeta elegida"));
        QCOMPARE(message.icon, Platform::Icon::Information);
    }
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::NamesCount});
    QVERIFY(f.lastCueIs(Cue::Forward));
}

// Coming back to the page and going on again leaves no second, empty folder behind.
void FolderPagesTest::forwardBackForwardUsesTheFolderItMade()
{
    WizardFixture f;
    standIn(f, {PageId::NamesCount});
    f.openAt(PageId::Destination);
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.destinationFolder, base());
    QVERIFY(f.platform.messages.isEmpty());

    // The test moves back through the wizard directly from the bare names-count page instead of
    // pressing a control on it.
    f.wizard->move(*f.page(PageId::NamesCount), Trigger::Back);
    WizardFixture::settle();
    QCOMPARE(f.control<PathLabel>(PageId::Destination, "folderBox")->path(), base());
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.destinationFolder, base());
    // No Tornavela01 appears, so the folder made on the first forward counts as the wizard's own
    // rather than as taken.
    QVERIFY(!QFileInfo::exists(base() + "01"));
    QVERIFY(f.platform.messages.isEmpty());
    // The folder is recorded once, not once per forward.
    QCOMPARE(f.state.foldersMade, QStringList{base()});
}

// A run that ends before anything went into its folder takes the folder away with it; a folder
// with something in it stays.
void FolderPagesTest::emptyFolderMadeGoesWhenTheWizardEnds()
{
    // Each pass uses a fresh fixture with no bare pages, so the real pages run all the way back to
    // Introduction.
    for (const bool filled : {false, true}) {
        WizardFixture f;
        f.openAt(PageId::Destination);
        WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
        WizardFixture::settle();
        QVERIFY(QFileInfo(base()).isDir());
        if (filled)
            QVERIFY(writeFile(base() + "/notas.txt"));
        // Back from NamesCount and then from Destination reaches Introduction, whose stop ends the
        // wizard.
        for (const PageId page : {PageId::NamesCount, PageId::Destination}) {
            WizardFixture::press(f.control<QLabel>(page, "backHotspot"));
            WizardFixture::settle();
        }
        WizardFixture::press(f.control<QLabel>(PageId::Introduction, "stopHotspot"));
        WizardFixture::settle();
        QVERIFY(f.wizard->hasEnded());
        QCOMPARE(QFileInfo::exists(base()), filled);
        // Removed so the second pass finds the default free again. Otherwise the second pass would
        // make a numbered folder and base would be the wrong path.
        QDir(base()).removeRecursively();
    }
}

void FolderPagesTest::pickedFolder_data()
{
    QTest::addColumn<QString>("picked"); // under the home folder
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("informed");
    // Only the exact default name, when taken, is replaced by a numbered folder and reported.
    // Other letter case, another existing folder and a missing folder are all kept as picked.
    QTest::newRow("exactly the default, taken") << "Tornavela"
                                                << "Tornavela01" << true;
    QTest::newRow("the default in other letters") << "TORNAVELA"
                                                  << "TORNAVELA" << false;
    QTest::newRow("another folder") << "Otra"
                                    << "Otra" << false;
    QTest::newRow("a missing folder is not created") << "Falta"
                                                     << "Falta" << false;
}

void FolderPagesTest::pickedFolder()
{
    QFETCH(QString, picked);
    QFETCH(QString, expected);
    QFETCH(bool, informed);
    // The default is made in advance so that it is taken, and Otra exists for its row.
    QVERIFY(QDir().mkpath(base()));
    QVERIFY(QDir().mkpath(at("Otra")));
    const QStringList entriesBefore = entriesOf(home());

    WizardFixture f;
    standIn(f, {PageId::NamesCount});
    auto *page = qobject_cast<DestinationPage *>(f.openAt(PageId::Destination));
    QVERIFY(page);
    // What the picker leaves behind when it is accepted.
    const QString pickedPath = QDir::toNativeSeparators(at(picked));
    // The state is set directly to what the picker would leave, so no picker window is opened.
    f.state.destinationFolder = pickedPath;
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();

    const QString expectedPath = QDir::toNativeSeparators(at(expected));
    QCOMPARE(f.state.destinationFolder, expectedPath);
    QCOMPARE(f.platform.messages.size(), informed ? 1 : 0);
    // Only the numbered row adds an entry; a missing picked folder is not created on forward.
    QCOMPARE(entriesOf(home()).size(), entriesBefore.size() + (informed ? 1 : 0));
    QVERIFY(f.wizard->isOpen(PageId::NamesCount));
}

void FolderPagesTest::forwardRefused_data()
{
    QTest::addColumn<bool>("allTaken");
    QTest::newRow("default and all 100 numbered names taken") << true;
    QTest::newRow("folder cannot be created") << false;
}

void FolderPagesTest::forwardRefused()
{
    QFETCH(bool, allTaken);
    if (allTaken) {
        QVERIFY(QDir().mkpath(base()));
        // The default and all hundred numbered names, 00 to 99, are made, so no name is left to
        // choose.
        for (int n = 0; n <= 99; ++n)
            QVERIFY(QDir().mkpath(base() + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))));
    } else {
#if defined(Q_OS_WIN)
        QSKIP("the default folder's parent is C:\\, which is always there");
#endif
        // Its parent is missing, so the one level cannot be made.
        qputenv("HOME", QFile::encodeName(home() + "/falta/casa"));
    }
    // Read after the environment change, so the expected path reflects the new home.
    const QString defaultFolder = defaultDestinationFolder();
    const QStringList entriesBefore = entriesOf(home());

    WizardFixture f;
    standIn(f, {PageId::NamesCount});
    f.openAt(PageId::Destination);
    WizardFixture::press(f.control<QLabel>(PageId::Destination, "forwardHotspot"));
    WizardFixture::settle();

    QCOMPARE(f.platform.messages.size(), 1);
    const auto &message = f.platform.messages.first();
    QCOMPARE(message.icon, Platform::Icon::Warning);
    QCOMPARE(message.title, QStringLiteral("Carpeta elegida"));
    // The warning must name the default folder that could not be used.
    QVERIFY2(message.text.contains(defaultFolder), qPrintable(message.text));
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::Destination});
    QVERIFY(f.page(PageId::Destination)->isVisible());
    QVERIFY(f.platform.cues.isEmpty());
    // A refused forward leaves the state on the default, keeps Destination open with no cue, and
    // adds or removes nothing in home.
    QCOMPARE(f.state.destinationFolder, defaultFolder);
    QCOMPARE(entriesOf(home()), entriesBefore);
}

// The box only shows the destination: no text cursor, nothing typed reaches it, and a long
// folder keeps its own name in sight, the whole path a pointer's rest away.
void FolderPagesTest::folderBoxShowsTheWholePath()
{
    WizardFixture f;
    f.openAt(PageId::Destination);
    auto *box = f.control<PathLabel>(PageId::Destination, "folderBox");
    QVERIFY(box);
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(box->text().endsWith(QStringLiteral("Tornavela")));

    const QString deep = QDir::toNativeSeparators(
        at(QStringLiteral("Colegio/Curso 2026/Primaria/Tercero B/Lengua/Carpeta de nombres")));
    f.state.destinationFolder = deep;
    // showAgain makes the page read the new state, and the box must follow it.
    f.page(PageId::Destination)->showAgain();
    QCOMPARE(box->path(), deep);
    // The tooltip carries the whole path, while the visible text may be shortened.
    QCOMPARE(box->toolTip(), deep);
    // The shortened text must fit, keep the last folder name at its end, and mark the cut with the
    // ellipsis character.
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) <= box->contentsRect().width());
    QVERIFY2(box->text().endsWith(QDir::separator() + QStringLiteral("Carpeta de nombres")),
             qPrintable(box->text()));
    QVERIFY2(box->text().contains(QChar(0x2026)), qPrintable(box->text()));
}

void FolderPagesTest::pictureButtonsOpenThePicker_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // Each row names the picture shown at rest and the picture shown while the right button is
    // held.
    QTest::newRow("folder") << "folderButton"
                            << "folderButtonPressed";
    QTest::newRow("select button") << "selectFolderButton"
                                   << "selectFolderButtonPressed";
}

void FolderPagesTest::pictureButtonsOpenThePicker()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    // The picker's lists start at the current folder; one on another drive than the default
    // folder's (the build tree under Wine) would send them, and the destination, to that
    // drive's root.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home()));
    const auto restoreCurrent = qScopeGuard([&current] { QDir::setCurrent(current); });
    WizardFixture f;
    f.openAt(PageId::Destination);
    auto *upperPicture = f.control<QLabel>(PageId::Destination, qPrintable(upper));
    auto *lowerPicture = f.control<QLabel>(PageId::Destination, qPrintable(lower));
    QVERIFY(upperPicture && lowerPicture);
    // Something the box must not keep: the picker starts from what the box shows.
    f.state.destinationFolder = QStringLiteral("/otra");

    // Pressing swaps the rest picture for the pressed one before anything opens.
    QTest::mousePress(upperPicture, Qt::RightButton);
    QVERIFY(upperPicture->isHidden());
    QVERIFY(lowerPicture->isVisible());

    bool pickerWasModal = false;
    bool pickerRefusedClose = false;
    bool upperHiddenMeanwhile = false;
    QString destinationMeanwhile;
    // Queued before the release, this runs from the event loop while the picker waits, the only
    // point at which the open picker can be inspected and cancelled. If no picker is open, the
    // flags stay false and the checks below fail.
    QTimer::singleShot(0, [&] {
        Page *picker = f.page(PageId::FolderPicker);
        if (!picker)
            return;
        pickerWasModal = picker->isModal();
        // No control box: the window manager's close is no way out of the waiting move.
        pickerRefusedClose = !picker->close() && picker->isVisible();
        upperHiddenMeanwhile = upperPicture->isHidden();
        destinationMeanwhile = f.state.destinationFolder;
        // Cancelling must return to the destination page with nothing changed.
        WizardFixture::press(picker->findChild<QPushButton *>("cancelButton"));
    });
    QTest::mouseRelease(lowerPicture, Qt::RightButton);
    WizardFixture::settle();

    QVERIFY(pickerWasModal);
    QVERIFY(pickerRefusedClose);
    QVERIFY(upperHiddenMeanwhile);
    // The picker was given the box's path, base, and not the /otra written into the state just
    // before.
    QCOMPARE(destinationMeanwhile, base());
    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    QVERIFY(upperPicture->isVisible());
    QVERIFY(f.page(PageId::Destination)->isVisible());
    QVERIFY(f.platform.cues.isEmpty());
}

void FolderPagesTest::backAndStop_data()
{
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<bool>("ends");
    // Back leads to Introduction. Stop ends the wizard at once, since no folder was made that a
    // reminder would mention.
    QTest::newRow("back") << "backHotspot" << false;
    QTest::newRow("stop") << "stopHotspot" << true;
}

void FolderPagesTest::backAndStop()
{
    QFETCH(QString, hotspot);
    QFETCH(bool, ends);
    WizardFixture f;
    standIn(f, {PageId::Introduction});
    f.openAt(PageId::Destination);
    WizardFixture::press(f.control<QLabel>(PageId::Destination, qPrintable(hotspot)));
    WizardFixture::settle();

    QVERIFY(f.lastCueIs(Cue::Back));
    QCOMPARE(f.wizard->hasEnded(), ends);
    // No reminder from this page, and nothing created.
    QCOMPARE(f.wizard->openPages(), ends ? QList<PageId>{} : QList<PageId>{PageId::Introduction});
    // The default folder must not be created by back or stop.
    QVERIFY(!QFileInfo::exists(base()));
    QVERIFY(f.platform.messages.isEmpty());
}

void FolderPagesTest::reminderFromEveryStop_data()
{
    QTest::addColumn<PageId>("from");
    QTest::newRow("names count") << PageId::NamesCount;
    QTest::newRow("requirements") << PageId::Requirements;
    QTest::newRow("resources") << PageId::Resources;
    QTest::newRow("build") << PageId::Build;
}

void FolderPagesTest::reminderFromEveryStop()
{
    QFETCH(PageId, from);
    WizardFixture f;
    standIn(f, {PageId::NamesCount, PageId::Requirements, PageId::Resources, PageId::Build});
    // A numbered folder listed in foldersMade counts as made by the wizard, so the reminder shows
    // it.
    const QString folder = base() + "01";
    QVERIFY(QDir().mkpath(folder));
    f.state.destinationFolder = folder;
    f.state.foldersMade << folder;
    if (from == PageId::Build)
        f.wizard->showPage(PageId::Resources)->hide();
    f.openAt(from);
    // Stop is triggered through the wizard directly, since the pages here are bare.
    f.wizard->move(*f.page(from), Trigger::Stop);
    WizardFixture::settle();

    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::QuitReminder});
    QVERIFY(f.lastCueIs(Cue::Back));
    Page *reminder = f.page(PageId::QuitReminder);
    QVERIFY(reminder->isVisible());
    QVERIFY(reminder->windowIcon().isNull());
    auto *shown = f.control<PathLabel>(PageId::QuitReminder, "folderPath");
    QVERIFY(shown);
    QCOMPARE(shown->path(), folder);
    QVERIFY(shown->text().endsWith(QStringLiteral("Tornavela01")));
    // The path is centred and ends with the folder's own name.
    QVERIFY(shown->alignment() & Qt::AlignHCenter);
    // The choices lie over their pictures and words: a press anywhere inside makes one.
    for (auto [hotspot, covered] :
         {std::pair{"deleteChoice", "deletePicture"}, std::pair{"deleteChoice", "deleteWords"},
          std::pair{"keepChoice", "keepPicture"}, std::pair{"keepChoice", "keepWords"}}) {
        // Each pair names a choice and a picture or words it must cover. The topmost widget at the
        // centre of the covered widget must be the choice itself.
        QWidget *under = f.control<QWidget>(PageId::QuitReminder, covered);
        QVERIFY(under);
        QWidget *top = reminder->childAt(under->geometry().center());
        QVERIFY(top);
        QCOMPARE(top->objectName(), QString::fromLatin1(hotspot));
    }
}

void FolderPagesTest::reminderChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("filled");  // something went into the folder meanwhile
    QTest::addColumn<bool>("trash");   // the desktop has a trash that takes the folder
    QTest::addColumn<bool>("remains"); // the folder after the wizard ended
    // With a working trash, delete removes the folder whether it is empty or filled. Without one,
    // only an empty folder goes; a filled one stays and a message names it.
    QTest::newRow("keep, empty") << "keepChoice" << false << true << true;
    QTest::newRow("keep, filled") << "keepChoice" << true << true << true;
    QTest::newRow("delete, empty") << "deleteChoice" << false << true << false;
    QTest::newRow("delete, filled") << "deleteChoice" << true << true << false;
    QTest::newRow("delete, empty, no trash") << "deleteChoice" << false << false << false;
    QTest::newRow("delete, filled, no trash: left, and she is told")
        << "deleteChoice" << true << false << true;
}

// A folder the wizard made: kept as it is, or deleted after the choice, to the trash where
// there is one; without one only an empty folder goes, and she is told where the other is.
void FolderPagesTest::reminderChoices()
{
    QFETCH(QString, choice);
    QFETCH(bool, filled);
    QFETCH(bool, trash);
    QFETCH(bool, remains);
    const QString folder = base() + "03";
    QVERIFY(QDir().mkpath(folder));
    if (filled)
        QVERIFY(writeFile(folder + "/notas.txt", "mis notas"));
    WizardFixture f;
    // Each row decides whether the platform's trash works.
    f.platform.trashWorks = trash;
    f.state.destinationFolder = folder;
    f.state.foldersMade << folder;
    f.openAt(PageId::QuitReminder);
    QCOMPARE(f.control<QLabel>(PageId::QuitReminder, "reminderText")->text(),
             QStringLiteral("Te recuerdo que en el proceso de ejecución del programa Tornavela se "
                            "ha creado la carpeta:"));
    WizardFixture::press(f.control<QLabel>(PageId::QuitReminder, qPrintable(choice)));
    WizardFixture::settle();

    const bool deleting = choice == QLatin1String("deleteChoice");
    // The folder is recorded as trashed on every delete row, with or without a working trash, and
    // never on keep.
    QCOMPARE(f.platform.trashed, deleting ? QStringList{folder} : QStringList{});
    // A message appears only when delete was chosen but the folder remained.
    QCOMPARE(f.platform.messages.size(), deleting && remains ? 1 : 0);
    if (!f.platform.messages.isEmpty())
        QVERIFY(f.platform.messages.first().text.contains(folder));
    QVERIFY(f.lastCueIs(Cue::Back));
    QVERIFY(f.wizard->hasEnded());
    QVERIFY(f.wizard->openPages().isEmpty());
    QCOMPARE(QFileInfo::exists(folder), remains);
    if (filled && remains)
        QCOMPARE(test::readFile(folder + "/notas.txt"), QByteArray("mis notas"));
    QDir(folder).removeRecursively();
}

// A folder that was there before is hers: named as such, never offered for deleting, and left
// exactly as it was, empty or not.
void FolderPagesTest::reminderForTheTeachersOwnFolder()
{
    // This folder is not added to foldersMade, so the reminder treats it as the teacher's own.
    const QString folder = at("Mis paquetes");
    QVERIFY(QDir().mkpath(folder));
    WizardFixture f;
    f.state.destinationFolder = folder;
    f.openAt(PageId::QuitReminder);
    QVERIFY(f.control<QLabel>(PageId::QuitReminder, "reminderText")
                ->text()
                .startsWith(QStringLiteral("La carpeta elegida ya existía y Tornavela no ha "
                                           "cambiado nada en ella.")));
    // All three parts of the delete choice are hidden, so keep is the only way out.
    for (const char *deleteChoice : {"deleteChoice", "deleteWords", "deletePicture"})
        QVERIFY(f.control<QWidget>(PageId::QuitReminder, deleteChoice)->isHidden());
    WizardFixture::press(f.control<QLabel>(PageId::QuitReminder, "keepChoice"));
    WizardFixture::settle();
    QVERIFY(f.wizard->hasEnded());
    // After keep, the folder is still there.
    QVERIFY(QFileInfo(folder).isDir());
}

void FolderPagesTest::reminderSaysTheRowsAreKept_data()
{
    QTest::addColumn<bool>("madeByTheWizard");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("saysKept"); // under the folder; the teacher's own folder's words say it
    // The kept-rows line shows only for a folder made by the wizard with at least one row. For the
    // teacher's own folder, the main reminder text covers this instead.
    QTest::newRow("made, no rows") << true << false << false;
    QTest::newRow("made, rows") << true << true << true;
    QTest::newRow("hers, rows") << false << true << false;
}

// Stopping with rows filled loses none of them, and the reminder says so.
void FolderPagesTest::reminderSaysTheRowsAreKept()
{
    QFETCH(bool, madeByTheWizard);
    QFETCH(bool, rows);
    QFETCH(bool, saysKept);
    const QString folder = base() + "04";
    QVERIFY(QDir().mkpath(folder));
    WizardFixture f;
    f.state.destinationFolder = folder;
    if (madeByTheWizard)
        f.state.foldersMade << folder;
    // A single draft row with only a name is enough to count as rows.
    if (rows)
        f.state.rows << DraftRow{.picture = {}, .sound = {}, .name = QStringLiteral("GATO")};
    f.openAt(PageId::QuitReminder);
    auto *kept = f.control<QLabel>(PageId::QuitReminder, "draftKept");
    QCOMPARE(kept->isVisible(), saysKept);
    // The text is checked even when the label is hidden, so it stays right for the rows where it
    // does show.
    QCOMPARE(kept->text(),
             QStringLiteral("Lo que has preparado queda guardado para la próxima vez."));
    // Removed so the next row starts with no 04 folder left behind.
    QDir(folder).removeRecursively();
}

QTEST_MAIN(FolderPagesTest)
#include "folder_pages_test.moc"
