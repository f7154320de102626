// The wizard without a mouse: the keys of every kind of page, Tab through the controls with
// the focus frame, Space and Return on the focused control, and what a screen reader is
// told of each active element; then the main path from the splash to the package on disk,
// keys only.

#include "app/focus_frame.h"
#include "app/folders.h"
#include "app/page.h"
#include "app/picture_button.h"
#include "app/press_label.h"
#include "default_folder_sandbox.h"
#include "pages/folder_picker.h"
#include "test_files.h"
#include "tornavela/web_version.h"
#include "wizard_fixture.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tornavela;
using test::WizardFixture;

Q_DECLARE_METATYPE(tornavela::PageId)

namespace {

using PageList = QList<PageId>;

struct Keys
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A wizard whose state lets every page open as it would on the way, in an empty current
// folder, where the folder picker starts.
struct KeyFixture : WizardFixture
{
    QTemporaryDir folder;
    QTemporaryDir work;
    // Member initialisers run in declaration order before the constructor body, so this records
    // the current folder before the body switches it to the work folder.
    const QString previousCurrent = QDir::currentPath();

    // Runs before the members are destroyed, so the current folder has left the work folder before
    // its QTemporaryDir removes it; without this, the next test would start inside a deleted
    // folder.
    ~KeyFixture() { QDir::setCurrent(previousCurrent); }

    KeyFixture()
    {
        // The folder picker opens on the current folder, so each fixture's picker starts in an
        // empty folder of its own.
        QDir::setCurrent(work.path());
        // Stored with native separators because the tests compare it with
        // QDir::toNativeSeparators(folder.path()) after Cancel.
        state.destinationFolder = QDir::toNativeSeparators(folder.path());
        // The word and the number are set together and kept consistent, "dos" with 2, as the
        // names-count page would leave them.
        state.namesCountWord = QStringLiteral("dos");
        state.namesCount = 2;
        // As the destination page leaves it on the way: a folder the wizard made.
        state.foldersMade << state.destinationFolder;
        // The built index is placed inside the destination, under the name the build page expects.
        state.builtIndexPath =
            QDir(state.destinationFolder).filePath(QStringLiteral("Nombres.pac"));
    }

    // Opens the pages in order, each in front and active as when it is reached; the resources
    // page stays hidden under the build page, as the move between them leaves it.
    Page *openAll(const PageList &pages)
    {
        // Stays null for an empty list, so callers fail at their QVERIFY(page) instead of typing
        // into nothing.
        Page *last = nullptr;
        for (PageId id : pages) {
            last = openAt(id);
            // Resources is hidden right after it opens, so the page opened after it is the only
            // one visible; the pageKeys check on visible pages relies on this.
            if (id == PageId::Resources &&
                (pages.contains(PageId::Build) || pages.contains(PageId::ResourcesHelp)))
                last->hide();
        }
        // Keys go to the active window, so a page that never becomes active gives null rather than
        // a test that types elsewhere.
        if (last && !QTest::qWaitForWindowActive(last))
            return nullptr;
        return last;
    }

    // A key as the keyboard gives it: to the control with the focus in the active window.
    static void type(Keys keys)
    {
        // With no focused widget, the active window takes the key; with neither, the key is
        // dropped.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        QTest::keyClick(target, keys.key, keys.modifiers);
        // settle() follows every key, so the next key or check comes after the wizard has handled
        // this one.
        settle();
    }

    // Tab until the named control has the focus; false when a whole round misses it.
    static bool tabTo(Page *page, const QString &name)
    {
        // Bounded at 30 presses; the longest Tab order in the data has 12 controls, so 30 covers
        // more than two full rounds before giving up.
        for (int step = 0; step < 30; ++step) {
            // Checked before the first Tab, so a control that already has the focus is reached
            // without a key; the window test keeps a same-named control on another page from
            // counting.
            if (QApplication::focusWidget() && QApplication::focusWidget()->window() == page &&
                QApplication::focusWidget()->objectName() == name)
                return true;
            type({Qt::Key_Tab});
        }
        return false;
    }
};

// A page opens holding the focus itself, so that Return means Adelante; the names-count page
// gives it to its one choice, whose arrows then work at once.
QWidget *openingFocus(Page *page)
{
    // The one page whose opening focus is not the page itself; every other page returns itself.
    if (page->id() == PageId::NamesCount)
        return page->findChild<QWidget *>(QStringLiteral("countList"));
    return page;
}

QString nameOf(const QWidget *widget)
{
    // Null gives an empty name, so failure messages can be built even when nothing has the focus.
    return widget ? widget->objectName() : QString();
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row, so each row gets a fresh default-folder sandbox; a non-empty
    // problem() fails the row with its text.
    void init();
    // Drops the sandbox after each row, so nothing made in one row's default folder is seen by the
    // next.
    void cleanup();

    void pageKeys_data();
    void pageKeys();
    void tabGoesThroughTheControlsWithAFrame_data();
    void tabGoesThroughTheControlsWithAFrame();
    void focusedControlIsPressed_data();
    void focusedControlIsPressed();
    void folderPickerByKeys();
    void countListTakesArrowsAtOnce();

    void activeElementsAreNamed();
    void accessibleRolesAndActions_data();
    void accessibleRolesAndActions();

    void mainPathWithKeysOnly();

private:
    // Held by pointer so init and cleanup can make and drop a new one for every row;
    // mainPathWithKeysOnly reads its folder as the destination.
    std::unique_ptr<test::DefaultFolderSandbox> sandbox_;
};

void KeyboardTest::init()
{
    sandbox_ = std::make_unique<test::DefaultFolderSandbox>();
    QVERIFY2(sandbox_->problem().isEmpty(), qPrintable(sandbox_->problem()));
}

void KeyboardTest::cleanup()
{
    sandbox_.reset();
}

// ---------------------------------------------------------------------------------------
// The page keys, with the page itself holding the focus as it does when it opens.

void KeyboardTest::pageKeys_data()
{
    QTest::addColumn<PageList>("before"); // opened in order; the last one gets the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<PageList>("after"); // empty: the program has ended
    QTest::addColumn<QString>("cue");    // the cue asked for; empty: none
    QTest::addColumn<QString>("focus");  // the control that has the focus; empty: the page

    using enum PageId;
    // Modifiers are kept as int in the data column and turned back with Qt::KeyboardModifiers when
    // the key is typed.
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    // focus defaults to an empty string, meaning the page keeps the focus it opened with; a name
    // makes the test Tab there first.
    auto row = [&](const char *name, PageList before, Qt::Key key, int modifiers, PageList after,
                   const char *cue, const char *focus = "") {
        QTest::newRow(name) << before << int(key) << modifiers << after << QString::fromLatin1(cue)
                            << QString::fromLatin1(focus);
    };
    row("splash: Return goes on", {Splash}, Qt::Key_Return, none, {Introduction}, "IR_NEW.WAV");
    // The keypad's Enter comes with KeypadModifier, as from a real keyboard, and must act like
    // Return.
    row("splash: keypad Enter goes on", {Splash}, Qt::Key_Enter, keypad, {Introduction},
        "IR_NEW.WAV");
    row("splash: Escape does nothing", {Splash}, Qt::Key_Escape, none, {Splash}, "");
    row("introduction: Return is Adelante", {Introduction}, Qt::Key_Return, none, {Destination},
        "IR_NEW.WAV");
    row("introduction: Alt+Left is Atrás", {Introduction}, Qt::Key_Left, alt, {Splash},
        "IR_END.WAV");
    row("introduction: Backspace is Atrás", {Introduction}, Qt::Key_Backspace, none, {Splash},
        "IR_END.WAV");
    row("introduction: Escape is STOP", {Introduction}, Qt::Key_Escape, none, {}, "IR_END.WAV");
    row("introduction: F1 is Más información", {Introduction}, Qt::Key_F1, none, {Information},
        "IR_NEW.WAV");
    row("requirements: F1 is the format help", {Requirements}, Qt::Key_F1, none, {FormatHelp},
        "IR_NEW.WAV");
    // F1 with the row table focused: the help opens over the rows, not the page's general help.
    row("resources: F1 on the rows is their help", {Resources}, Qt::Key_F1, none, {ResourcesHelp},
        "IR_NEW.WAV", "rowTable");
    // Resources is opened first and hidden by openAll, so after the help closes the rows page is
    // the only visible one.
    row("rows' help: Return goes back to the rows", {Resources, ResourcesHelp}, Qt::Key_Return,
        none, {Resources}, "IR_NEW.WAV");
    row("rows' help: Escape goes back to the rows", {Resources, ResourcesHelp}, Qt::Key_Escape,
        none, {Resources}, "IR_END.WAV");
    row("destination: Alt+Right is Adelante", {Destination}, Qt::Key_Right, alt, {NamesCount},
        "IR_NEW.WAV");
    row("names count: Alt+Right on the drop-down", {NamesCount}, Qt::Key_Right, alt, {Requirements},
        "IR_NEW.WAV", "countList");
    // An empty cue and an unchanged page: on this page the help sign leads nowhere, unlike on
    // requirements.
    row("destination: F1 on the help sign does nothing", {Destination}, Qt::Key_F1, none,
        {Destination}, "");
    // An empty list means the wizard has ended; compare the names-count row below, where Escape
    // leads to the reminder instead.
    row("destination: Escape ends without the reminder", {Destination}, Qt::Key_Escape, none, {},
        "IR_END.WAV");
    row("names count: Return", {NamesCount}, Qt::Key_Return, none, {Requirements}, "IR_NEW.WAV");
    row("names count: Escape reminds of the folder", {NamesCount}, Qt::Key_Escape, none,
        {QuitReminder}, "IR_END.WAV");
    row("names count: Backspace on the drop-down", {NamesCount}, Qt::Key_Backspace, none,
        {Destination}, "IR_END.WAV", "countList");
    row("names count: Return on the drop-down", {NamesCount}, Qt::Key_Return, none, {Requirements},
        "IR_NEW.WAV", "countList");
    row("resources: Backspace on the rows", {Resources}, Qt::Key_Backspace, none, {Requirements},
        "IR_END.WAV", "rowTable");
    row("resources: Escape on a picture button", {Resources}, Qt::Key_Escape, none, {QuitReminder},
        "IR_END.WAV", "addSoundsButton");
    // Escape in the folder list closes the picker without a cue; the final check confirms the
    // destination was put back.
    row("folder picker: Escape in the folder list", {Destination, FolderPicker}, Qt::Key_Escape,
        none, {Destination}, "", "folderList");
    row("requirements: Backspace", {Requirements}, Qt::Key_Backspace, none, {NamesCount},
        "IR_END.WAV");
    row("format help: Return leads to the resources", {FormatHelp}, Qt::Key_Return, none,
        {Resources}, "IR_NEW.WAV");
    row("format help: Alt+Left", {FormatHelp}, Qt::Key_Left, alt, {Requirements}, "IR_END.WAV");
    // Pages without a STOP sign ignore Escape: same page, no cue.
    row("format help: Escape without a STOP sign", {FormatHelp}, Qt::Key_Escape, none, {FormatHelp},
        "");
    row("resources: Escape", {Resources}, Qt::Key_Escape, none, {QuitReminder}, "IR_END.WAV");
    row("resources: Backspace", {Resources}, Qt::Key_Backspace, none, {Requirements}, "IR_END.WAV");
    row("build: Backspace shows the resources again", {Resources, Build}, Qt::Key_Backspace, none,
        {Resources}, "IR_END.WAV");
    row("build: Escape", {Resources, Build}, Qt::Key_Escape, none, {QuitReminder}, "IR_END.WAV");
    // Alt+Left on completion does not go back; it only asks for the begin cue.
    row("completion: Alt+Left stays", {Completion}, Qt::Key_Left, alt, {Completion},
        "IR_begin.WAV");
    row("completion: Escape ends", {Completion}, Qt::Key_Escape, none, {}, "IR_END.WAV");
    row("completion: Return opens and ends", {Completion}, Qt::Key_Return, none, {}, "IR_NEW.WAV");
    row("information: Return skips the introduction", {Information}, Qt::Key_Return, none,
        {Destination}, "IR_NEW.WAV");
    row("information: Backspace", {Information}, Qt::Key_Backspace, none, {Introduction},
        "IR_END.WAV");
    row("information: Escape without a STOP sign", {Information}, Qt::Key_Escape, none,
        {Information}, "");
    row("about the player: Backspace is the lizard", {AboutPlayer}, Qt::Key_Backspace, none,
        {Information}, "IR_END.WAV");
    row("about this program: Escape is the lizard", {AboutProgram}, Qt::Key_Escape, none,
        {Information}, "IR_END.WAV");
    // Return with no forward control: nothing changes and no cue is asked for.
    row("about this program: Return leads nowhere", {AboutProgram}, Qt::Key_Return, none,
        {AboutProgram}, "");
    // Credits opens over the splash, so closing it leaves the splash as the only visible page.
    row("credits: Return is Aceptar", {Splash, Credits}, Qt::Key_Return, none, {Splash},
        "IR_END.WAV");
    row("credits: Escape is Aceptar", {Splash, Credits}, Qt::Key_Escape, none, {Splash},
        "IR_END.WAV");
    // Both reminder keys end the wizard with the folder kept; the shownFolders check then confirms
    // no file manager opened.
    row("reminder: Return keeps the folder", {QuitReminder}, Qt::Key_Return, none, {},
        "IR_END.WAV");
    row("reminder: Escape keeps the folder", {QuitReminder}, Qt::Key_Escape, none, {},
        "IR_END.WAV");
    row("folder picker: Return is Aceptar", {Destination, FolderPicker}, Qt::Key_Return, none,
        {Destination}, "");
    row("folder picker: Escape is Cancelar", {Destination, FolderPicker}, Qt::Key_Escape, none,
        {Destination}, "");
}

void KeyboardTest::pageKeys()
{
    QFETCH(PageList, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(PageList, after);
    QFETCH(QString, cue);
    QFETCH(QString, focus);

    KeyFixture f;
    Page *page = f.openAll(before);
    QVERIFY(page);
    // Every row first checks the opening focus, so a page that opens with the focus elsewhere
    // fails before any key is typed.
    QCOMPARE(QApplication::focusWidget(), openingFocus(page));
    if (!focus.isEmpty())
        QVERIFY(KeyFixture::tabTo(page, focus));
    // In the picker, a folder other than the default, so that Aceptar and Cancelar differ.
    const QString chosen = QDir::toNativeSeparators(f.work.filePath(QStringLiteral("Elegida")));
    if (before.contains(PageId::FolderPicker)) {
        QVERIFY(QDir().mkpath(chosen));
        // setPath already changes the state's destination, as the next comparison shows, so Cancel
        // has to put back the earlier value.
        QVERIFY(page->findChild<FolderList *>()->setPath(chosen));
        QCOMPARE(f.state.destinationFolder, chosen);
    }
    f.type({Qt::Key(key), Qt::KeyboardModifiers(modifiers)});

    // Only visible pages count, in openPages order, so a Resources page hidden under Build or the
    // help is left out of the comparison.
    QList<PageId> visible;
    for (PageId id : f.wizard->openPages()) {
        if (f.page(id)->isVisible())
            visible << id;
    }
    QCOMPARE(visible, after);
    // Ended exactly when the row expects no page at all.
    QCOMPARE(f.wizard->hasEnded(), after.isEmpty());
    QCOMPARE(f.lastCueName(), cue);
    // The reminder's Return and Escape leave the folder: no file manager.
    QVERIFY(f.platform.shownFolders.isEmpty());
    if (before.contains(PageId::FolderPicker)) {
        // Cancelling leaves the destination as it was before the picker opened.
        const bool accepted = key == Qt::Key_Return;
        QCOMPARE(f.state.destinationFolder,
                 accepted ? chosen : QDir::toNativeSeparators(f.folder.path()));
    }
}

// ---------------------------------------------------------------------------------------
// Tab and the focus frame

void KeyboardTest::tabGoesThroughTheControlsWithAFrame_data()
{
    QTest::addColumn<PageList>("before");
    QTest::addColumn<QStringList>("order"); // from the page itself, Tab after Tab

    using enum PageId;
    // One control only: the first Tab reaches it and the second comes round to it again.
    QTest::newRow("splash") << PageList{Splash} << QStringList{"licenceLink"};
    QTest::newRow("introduction") << PageList{Introduction}
                                  << QStringList{"infoLink", "forwardHotspot", "backHotspot",
                                                 "stopHotspot", "helpSign"};
    QTest::newRow("destination") << PageList{Destination}
                                 << QStringList{"folderButton", "selectFolderButton",
                                                "forwardHotspot", "backHotspot", "stopHotspot"};
    // The count's list opens with the focus, so Tab starts after it.
    QTest::newRow("names count") << PageList{NamesCount}
                                 << QStringList{"activityLanguageList", "forwardHotspot",
                                                "backHotspot", "stopHotspot", "countList"};
    QTest::newRow("requirements") << PageList{Requirements}
                                  << QStringList{"infoLink", "forwardHotspot", "backHotspot",
                                                 "stopHotspot", "helpSign"};
    QTest::newRow("format help") << PageList{FormatHelp}
                                 << QStringList{"forwardHotspot", "backHotspot"};
    // Resources lies hidden under the help, so only the help's two controls are in the order.
    QTest::newRow("rows' help") << PageList{Resources, ResourcesHelp}
                                << QStringList{"forwardHotspot", "backHotspot"};
    QTest::newRow("resources")
        << PageList{Resources}
        << QStringList{"rowTable",          "addPicturesButton",  "removePicturesButton",
                       "addSoundsButton",   "removeSoundsButton", "addNamesButton",
                       "removeNamesButton", "addFolderButton",    "forwardHotspot",
                       "backHotspot",       "stopHotspot",        "helpSign"};
    QTest::newRow("build") << PageList{Resources, Build}
                           << QStringList{"renameButton", "forwardHotspot", "backHotspot",
                                          "stopHotspot"};
    QTest::newRow("completion") << PageList{Completion}
                                << QStringList{"tryWebVersion", "saveWebFolder",  "saveScorm",
                                               "saveWebFile",   "forwardHotspot", "backHotspot",
                                               "stopHotspot"};
    QTest::newRow("information") << PageList{Information}
                                 << QStringList{"playerLink", "programLink", "forwardHotspot",
                                                "backHotspot"};
    QTest::newRow("about the player") << PageList{AboutPlayer} << QStringList{"returnPicture"};
    QTest::newRow("credits") << PageList{Credits} << QStringList{"licenceLink", "acceptButton"};
    QTest::newRow("reminder") << PageList{QuitReminder}
                              << QStringList{"deleteChoice", "keepChoice"};
    // Opened over the destination page, as the wizard does; Tab stays inside the picker's window.
    QTest::newRow("folder picker")
        << PageList{Destination, FolderPicker}
        << QStringList{"driveList",       "folderList",   "fileList",
                       "newFolderButton", "acceptButton", "cancelButton"};
}

void KeyboardTest::tabGoesThroughTheControlsWithAFrame()
{
    QFETCH(PageList, before);
    QFETCH(QStringList, order);

    KeyFixture f;
    Page *page = f.openAll(before);
    QVERIFY(page);
    auto *frame = page->findChild<FocusFrame *>();
    QVERIFY(frame);
    // The page opens with the focus on itself: no frame, so pages look as designed; a page
    // whose choice takes the keys at once shows where they go.
    QCOMPARE(frame->isHidden(), openingFocus(page) == page);
    QStringList reached;
    // Runs order.size() + 1 times, so the last Tab must come back round to the first control.
    for (qsizetype step = 0; step <= order.size(); ++step) {
        f.type({Qt::Key_Tab});
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->window(), page);
        reached << nameOf(focused);
        // A frame around the control, outside it, above everything else of the page.
        QVERIFY2(frame->isVisible(), qPrintable(nameOf(focused)));
        // The control's rectangle in page coordinates, since the frame is a child of the page and
        // its geometry is in those coordinates.
        const QRect control(focused->mapTo(page, QPoint(0, 0)), focused->size());
        // Contains without being equal: the frame lies at least partly outside the control, never
        // exactly on it.
        QVERIFY2(frame->geometry().contains(control) && frame->geometry() != control,
                 qPrintable(nameOf(focused)));
        // The last direct child is painted last, so this proves the frame is drawn above every
        // other control of the page.
        QCOMPARE(page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).constLast(), frame);
    }
    // Round the page and back to the first control.
    QCOMPARE(reached, order + QStringList{order.first()});
    // From the first control after the round, Backtab must go back to the last one in the order.
    f.type({Qt::Key_Backtab});
    QCOMPARE(nameOf(QApplication::focusWidget()), order.last());
}

// ---------------------------------------------------------------------------------------
// Space and Return on the focused control press it, whatever the page key would do.

void KeyboardTest::focusedControlIsPressed_data()
{
    QTest::addColumn<PageList>("before");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");

    using enum PageId;
    // Space on the picture button opens the file dialog; the effect string picks the checks the
    // test makes.
    QTest::newRow("picture button, Space")
        << PageList{Resources} << "addPicturesButton" << int(Qt::Key_Space) << "file dialog";
    QTest::newRow("picture button, Return")
        << PageList{Resources, Build} << "renameButton" << int(Qt::Key_Return) << "prompt";
    QTest::newRow("link, Return") << PageList{Introduction} << "infoLink" << int(Qt::Key_Return)
                                  << "information";
    QTest::newRow("link, Space") << PageList{Credits} << "licenceLink" << int(Qt::Key_Space)
                                 << "licence";
    QTest::newRow("hotspot that stays, Space")
        << PageList{Completion} << "backHotspot" << int(Qt::Key_Space) << "begin cue";
    QTest::newRow("choice, Return")
        << PageList{QuitReminder} << "deleteChoice" << int(Qt::Key_Return) << "deleted";
    QTest::newRow("push button, Return") << PageList{Destination, FolderPicker} << "cancelButton"
                                         << int(Qt::Key_Return) << "cancelled";
}

void KeyboardTest::focusedControlIsPressed()
{
    QFETCH(PageList, before);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, effect);

    KeyFixture f;
    Page *page = f.openAll(before);
    QVERIFY(page);
    QVERIFY(KeyFixture::tabTo(page, control));
    // Kept before the key, so the test can check the focus comes back to the same control after
    // the dialog or prompt.
    QWidget *focused = QApplication::focusWidget();
    // One cancelling answer is queued for each kind of question, so whichever the press asks is
    // answered at once; an answer left unused is dropped with the fixture.
    f.platform.fileAnswers.enqueue({});          // Cancel
    f.platform.promptAnswers.enqueue(QString()); // Cancel
    f.type({Qt::Key(key)});

    if (effect == QLatin1String("file dialog")) {
        // Exactly one file dialog was asked for; one filter list is recorded per dialog.
        QCOMPARE(f.platform.fileFilters.size(), 1);
        // The button came up again and kept the focus.
        QVERIFY(focused->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
    } else if (effect == QLatin1String("prompt")) {
        QCOMPARE(f.platform.prompts.size(), 1);
        QCOMPARE(f.platform.prompts.first().title, QStringLiteral("Nombre del paquete"));
        QCOMPARE(QApplication::focusWidget(), focused);
        // Build is still open: the prompt's Cancel did not move the wizard on, even though Return
        // on the page would mean Adelante.
        QVERIFY(f.wizard->isOpen(PageId::Build));
    } else if (effect == QLatin1String("information")) {
        // Only Information is open, so the introduction was closed rather than kept under it.
        QCOMPARE(f.wizard->openPages(), PageList{PageId::Information});
    } else if (effect == QLatin1String("licence")) {
        // The licence document was opened while the credits stayed open.
        QCOMPARE(f.platform.openedDocuments.size(), 1);
        QVERIFY(f.wizard->isOpen(PageId::Credits));
    } else if (effect == QLatin1String("begin cue")) {
        QVERIFY(f.lastCueIs(Cue::Begin));
        QVERIFY(page->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
    } else if (effect == QLatin1String("deleted")) {
        // Pressing the delete choice removed the destination folder and ended the wizard.
        QVERIFY(!QFileInfo::exists(f.state.destinationFolder));
        QVERIFY(f.wizard->hasEnded());
    } else if (effect == QLatin1String("cancelled")) {
        QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
        // Cancel put back the fixture's own folder as the destination.
        QCOMPARE(f.state.destinationFolder, QDir::toNativeSeparators(f.folder.path()));
    } else {
        // An effect name with no branch fails, showing the name.
        QFAIL(qPrintable(effect));
    }
}

// The folder list takes Return itself: it opens the highlighted folder and the picker stays,
// so that Return on the page then accepts the folder opened.
// The names-count page's arrows change the count as soon as it opens, and Return goes on with
// the count chosen.
void KeyboardTest::countListTakesArrowsAtOnce()
{
    KeyFixture f;
    // The list starts at "cuatro"; Down gives "seis" and two Ups give "tres", so no entry lies
    // between "cuatro" and "seis", and Return then stores 3.
    f.state.namesCountWord = QStringLiteral("cuatro");
    Page *page = f.openAll({PageId::NamesCount});
    QVERIFY(page);
    f.type({Qt::Key_Down});
    auto *list = page->findChild<QComboBox *>(QStringLiteral("countList"));
    QCOMPARE(list->currentText(), QStringLiteral("seis"));
    f.type({Qt::Key_Up});
    f.type({Qt::Key_Up});
    QCOMPARE(list->currentText(), QStringLiteral("tres"));
    f.type({Qt::Key_Return});
    // Return went on from the list itself; only Requirements is open.
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::Requirements});
    QCOMPARE(f.state.namesCount, 3);
}

void KeyboardTest::folderPickerByKeys()
{
    KeyFixture f;
    // The only subfolder of the current folder, where the picker opens.
    QVERIFY(QDir().mkpath(f.work.filePath(QStringLiteral("Frutas"))));
    Page *picker = f.openAll({PageId::Destination, PageId::FolderPicker});
    QVERIFY(picker);
    auto *folders = picker->findChild<FolderList *>(QStringLiteral("folderList"));
    QVERIFY(KeyFixture::tabTo(picker, QStringLiteral("folderList")));
    // The current folder is highlighted; its only subfolder is the next row.
    f.type({Qt::Key_Down});
    // Column 0 holds the folder name in the list's rows.
    QCOMPARE(folders->currentItem()->text(0), QStringLiteral("Frutas"));
    // Return in the folder list opens the folder: the path and the destination both follow it at
    // once while the picker stays open.
    f.type({Qt::Key_Return});
    const QString fruits = QDir::toNativeSeparators(f.work.filePath(QStringLiteral("Frutas")));
    QCOMPARE(folders->path(), fruits);
    QVERIFY(f.wizard->isOpen(PageId::FolderPicker));
    QCOMPARE(f.state.destinationFolder, fruits);

    // Return away from the folder list is the page's Aceptar: the picker closes and keeps the
    // folder opened.
    QVERIFY(KeyFixture::tabTo(picker, QStringLiteral("fileList")));
    f.type({Qt::Key_Return});
    QVERIFY(!f.wizard->isOpen(PageId::FolderPicker));
    QCOMPARE(f.state.destinationFolder, fruits);
}

// ---------------------------------------------------------------------------------------
// Screen readers

// Every page has a title of its own, and every control that can be pressed or reached has
// a name and says what it does.
void KeyboardTest::activeElementsAreNamed()
{
    // Collected across all pages; its size at the end shows that no two pages share a title.
    QSet<QString> titles;
    for (const PageName &entry : AllPages) {
        KeyFixture f;
        // Build is opened over Resources and FolderPicker over Destination, as the wizard shows
        // them; every other page opens alone.
        const PageList before = entry.id == PageId::Build ? PageList{PageId::Resources, entry.id}
                                : entry.id == PageId::FolderPicker
                                    ? PageList{PageId::Destination, entry.id}
                                    : PageList{entry.id};
        Page *page = f.openAll(before);
        QVERIFY(page);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(page);
        QVERIFY(window);
        const QString title = window->text(QAccessible::Name);
        QVERIFY2(!title.isEmpty(), qPrintable(pageName(entry.id)));
        titles << title;

        // Recursive, so controls inside containers of the page are checked too.
        for (QWidget *control : page->findChildren<QWidget *>()) {
            // The drop-down's list is a window of its own, named by the drop-down.
            if (control->window() != page)
                continue;
            // Pressable controls are checked even when Tab does not reach them, and only they must
            // also have a description.
            const bool pressable =
                qobject_cast<PressLabel *>(control) || PictureButton::of(control);
            // The TabFocus bit alone marks the control as reachable, whether or not it also takes
            // the focus by click.
            const bool reachable = control->focusPolicy() & Qt::TabFocus;
            if (!pressable && !reachable)
                continue;
            const QString where = pageName(entry.id) + QLatin1Char('/') + control->objectName();
            QAccessibleInterface *element = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(element, qPrintable(where));
            // Trimmed, so a name of only spaces counts as missing.
            QVERIFY2(!element->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
            if (pressable)
                QVERIFY2(!element->text(QAccessible::Description).isEmpty(), qPrintable(where));
        }
    }
    // Equal sizes mean every page added a different title.
    QCOMPARE(titles.size(), qsizetype(AllPages.size()));
}

void KeyboardTest::accessibleRolesAndActions_data()
{
    QTest::addColumn<PageList>("before");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PageList>("afterPress"); // what the screen reader's press leads to

    using enum PageId;
    const int button = QAccessible::Button;
    const int link = QAccessible::Link;
    // Names are read as UTF-8 because some carry accents, such as "Atrás".
    auto row = [](const char *tag, PageList before, const char *control, int role, const char *name,
                  PageList after) {
        QTest::newRow(tag) << before << QString::fromLatin1(control) << role
                           << QString::fromUtf8(name) << after;
    };
    row("Adelante", {Introduction}, "forwardHotspot", button, "Adelante", {Destination});
    row("Atrás", {Introduction}, "backHotspot", button, "Atrás", {Splash});
    row("Salir", {Requirements}, "stopHotspot", button, "Salir", {QuitReminder});
    // The same control takes two roles: a button that stays where the page has no help, a link
    // where it leads to the format help.
    row("Ayuda", {Destination}, "helpSign", button, "Ayuda", {Destination});
    row("Ayuda where there is help", {Requirements}, "helpSign", link, "Ayuda", {FormatHelp});
    row("picture button's words", {Resources}, "removePicturesButton", button, "Eliminar imágenes",
        {Resources});
    row("picture without words", {Destination}, "folderButton", button, "Carpeta", {Destination});
    row("Más información", {Requirements}, "infoLink", link, "Más información", {FormatHelp});
    // The licence opens Credits over the splash; the open pages are sorted before comparing, so
    // their order does not matter.
    row("licence link", {Splash}, "licenceLink", link, "Licencia GPL-3.0+", {Splash, Credits});
    row("lizard", {AboutPlayer}, "returnPicture", button, "Volver", {Information});
    // An empty list after the press means the wizard has ended.
    row("reminder choice", {QuitReminder}, "keepChoice", button, "Quiero dejarla", {});
}

void KeyboardTest::accessibleRolesAndActions()
{
    QFETCH(PageList, before);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(PageList, afterPress);

    KeyFixture f;
    Page *page = f.openAll(before);
    QVERIFY(page);
    auto *widget = page->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(element);
    // The role is compared as an int because the data column holds it that way.
    QCOMPARE(int(element->role()), role);
    QCOMPARE(element->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = element->actionInterface();
    QVERIFY(actions);
    // The press action must be offered, because that is what a screen reader calls.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The picker would wait for an answer: it is cancelled as soon as it shows.
    QTimer::singleShot(0, [&f] {
        if (Page *picker = f.page(PageId::FolderPicker))
            WizardFixture::press(picker->findChild<QAbstractButton *>("cancelButton"));
    });
    // The "picture without words" row opens a file dialog on press; the empty answer cancels it.
    f.platform.fileAnswers.enqueue({});
    actions->doAction(QAccessibleActionInterface::pressAction());
    WizardFixture::settle();
    QList<PageId> open = f.wizard->openPages();
    // Both lists are sorted, so only which pages are open is compared, not the order openPages
    // gives.
    std::sort(open.begin(), open.end());
    std::sort(afterPress.begin(), afterPress.end());
    QCOMPARE(open, afterPress);
}

// ---------------------------------------------------------------------------------------
// From the splash to a package on disk, keys only.

void KeyboardTest::mainPathWithKeysOnly()
{
    QTemporaryDir media;
    const QStringList names{"sol", "luna"};
    for (const QString &name : names) {
        // Each name gets a picture and a sound made by the player-media helper, so the rows filled
        // later point at real files.
        for (const char *extension : {".gif", ".wav"})
            QVERIFY(test::writeFile(
                media.filePath(name + extension),
                QByteArray::fromStdString(test::playerMediaBytes(extension, name.toStdString()))));
    }

    // A plain fixture with no preset state: the wizard starts from the splash as it would for a
    // user.
    WizardFixture f;
    f.wizard->start();
    WizardFixture::settle();
    // A page counts as in front only if it exists, is visible and becomes the active window;
    // otherwise the lambda returns null and the QVERIFY fails.
    auto inFront = [&f](PageId id) {
        Page *page = f.page(id);
        return page && page->isVisible() && QTest::qWaitForWindowActive(page) ? page : nullptr;
    };
    QVERIFY(inFront(PageId::Splash));
    KeyFixture::type({Qt::Key_Return});
    QVERIFY(inFront(PageId::Introduction));
    KeyFixture::type({Qt::Key_Return});
    QVERIFY(inFront(PageId::Destination));
    // Return on the destination page makes the default folder, which the sandbox supplies; the
    // next check confirms it now exists.
    KeyFixture::type({Qt::Key_Return});
    const QString destination = sandbox_->folder();
    QVERIFY(QFileInfo(destination).isDir());

    Page *count = inFront(PageId::NamesCount);
    QVERIFY(count);
    QVERIFY(KeyFixture::tabTo(count, QStringLiteral("countList")));
    KeyFixture::type({Qt::Key_Up}); // "cuatro" to "tres"
    KeyFixture::type({Qt::Key_Up}); // to "dos"
    QCOMPARE(count->findChild<QComboBox *>()->currentText(), QStringLiteral("dos"));
    // Return on the list goes on with "dos" chosen, to match the two rows added below.
    KeyFixture::type({Qt::Key_Return});
    QVERIFY(inFront(PageId::Requirements));
    KeyFixture::type({Qt::Key_Return});

    Page *resources = inFront(PageId::Resources);
    QVERIFY(resources);
    // Each answer is queued before its button is pressed, so every dialog or prompt gets exactly
    // the file or name for that row.
    for (const QString &name : names) {
        f.platform.fileAnswers.enqueue({QDir::toNativeSeparators(media.filePath(name + ".gif"))});
        QVERIFY(KeyFixture::tabTo(resources, QStringLiteral("addPicturesButton")));
        KeyFixture::type({Qt::Key_Space});
        f.platform.fileAnswers.enqueue({QDir::toNativeSeparators(media.filePath(name + ".wav"))});
        QVERIFY(KeyFixture::tabTo(resources, QStringLiteral("addSoundsButton")));
        KeyFixture::type({Qt::Key_Space});
        f.platform.promptAnswers.enqueue(name.toUpper());
        QVERIFY(KeyFixture::tabTo(resources, QStringLiteral("addNamesButton")));
        // Return on the names button presses it, as Space does on the two picture buttons before
        // it.
        KeyFixture::type({Qt::Key_Return});
    }
    // A name is corrected in its row: to the second row's name, F2, the name, Return.
    QVERIFY(KeyFixture::tabTo(resources, QStringLiteral("rowTable")));
    // Down one row and right two cells, then F2 opens the cell's editor.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_F2})
        KeyFixture::type({key});
    // Ctrl+A selects the old name, so the typed letters replace it rather than add to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Typed straight into the editor, with no settle between letters.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("LUNA LLENA"));
    KeyFixture::type({Qt::Key_Return});
    // Retried until the rows show the corrected second name.
    QTRY_COMPARE(f.rowNames(), (QStringList{"SOL", "LUNA LLENA"}));
    QVERIFY(KeyFixture::tabTo(resources, QStringLiteral("forwardHotspot")));
    KeyFixture::type({Qt::Key_Return});

    Page *build = inFront(PageId::Build);
    QVERIFY(build);
    // The rename prompt's answer becomes the package name, which gives the Teclado.pac checked
    // below.
    f.platform.promptAnswers.enqueue(QStringLiteral("Teclado"));
    QVERIFY(KeyFixture::tabTo(build, QStringLiteral("renameButton")));
    KeyFixture::type({Qt::Key_Space});
    QVERIFY(KeyFixture::tabTo(build, QStringLiteral("forwardHotspot")));
    KeyFixture::type({Qt::Key_Return});
    QVERIFY(inFront(PageId::Completion));
    // Return on completion opens the index and ends the wizard.
    KeyFixture::type({Qt::Key_Return});

    // Lists anything the fake platform was asked that no answer was queued for.
    QVERIFY2(f.platform.unexpected.isEmpty(), qPrintable(f.platform.unexpected.join("; ")));
    QVERIFY(f.wizard->hasEnded());
    const QString index = QDir(destination).filePath(QStringLiteral("Teclado.pac"));
    QVERIFY(QFileInfo(index).isFile());
    QCOMPARE(f.platform.openedDocuments, QStringList{QDir::toNativeSeparators(index)});
    // The names file holds one name per line with CRLF endings, the corrected second name
    // included.
    QCOMPARE(test::readFile(QDir(destination).filePath(QStringLiteral("Nombrtxt.txt"))),
             QByteArray("SOL\r\nLUNA LLENA\r\n"));
}

// Builds the QApplication and runs every slot of KeyboardTest with its data rows.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
