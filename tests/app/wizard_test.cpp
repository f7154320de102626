// The wizard's mechanics, on bare pages: the transition table drives opening, hiding,
// closing, cues and the end of the program, whatever the pages contain.

#include "app/app_folder.h"
#include "app/folders.h"
#include "app/page.h"
#include "app/picture_button.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "fake_platform.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tornavela;

namespace {

class BarePage : public Page
{
public:
    BarePage(Wizard &wizard, PageId id, int *loads)
        : Page(wizard, id, standardFrame()), loads_(loads)
    {}
    void load() override { ++*loads_; }

private:
    int *loads_;
};

struct Bench
{
    test::FakePlatform platform;
    WizardState state;
    Wizard wizard{platform, state};
    std::map<PageId, int> loads;

    Bench()
    {
        for (const PageName &page : AllPages)
            wizard.registerPage(page.id, [this, id = page.id](Wizard &w) {
                return new BarePage(w, id, &loads[id]);
            });
    }
    void go(PageId from, Trigger trigger) { wizard.move(*wizard.page(from), trigger); }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

class WizardTest : public QObject
{
    Q_OBJECT
private slots:
    void everyRowLeadsWhereItSays();
    void openingAnOpenPageRunsNoLoad();
    void hiddenResourcesPageKeepsTheProgramRunning();
    void completionForwardEndsWithEverythingOpen();
    void creditsBoxOutlivesTheLastPage();
    void modalPageWaitsUntilClosed();
    void cueIsFoundWhateverTheCase_data();
    void cueIsFoundWhateverTheCase();
    void pagesFirstMovesOpenBeforeTheCue();
    void hotspotNeedsPressAndReleaseInside();
    void pictureButtonOrder();
    void movesRecordThePageOfTheMainPath();
    void resumePageAsTheStateAllows_data();
    void resumePageAsTheStateAllows();
};

void WizardTest::everyRowLeadsWhereItSays()
{
    for (const Transition &row : transitions()) {
        if (row.modal)
            continue; // checked on its own below
        Bench bench;
        bench.wizard.showPage(row.from);
        if (row.closeResources || row.from == PageId::Build)
            bench.wizard.showPage(PageId::Resources)->hide();
        bench.go(row.from, row.trigger);
        Bench::settle();
        const QString where =
            pageName(row.from) + QLatin1Char('/') + QString::number(static_cast<int>(row.trigger));

        QCOMPARE_EQ(bench.platform.cues.size(), row.cue != Cue::None ? 1 : 0);
        if (row.cue != Cue::None)
            QVERIFY2(
                bench.platform.cues.first().endsWith(cueFileName(row.cue), Qt::CaseInsensitive),
                qPrintable(where));
        QCOMPARE_EQ(bench.wizard.isOpen(row.from), row.leave != Leave::Close);
        if (row.leave == Leave::Hide)
            QVERIFY(bench.wizard.page(row.from)->isHidden());
        if (row.next && !row.endProgram) {
            QVERIFY2(bench.wizard.isOpen(*row.next), qPrintable(where));
            QVERIFY(bench.wizard.page(*row.next)->isVisible());
        }
        if (row.closeResources)
            QVERIFY(!bench.wizard.isOpen(PageId::Resources));
        const bool nothingLeft = bench.wizard.openPages().isEmpty();
        QCOMPARE_EQ(bench.wizard.hasEnded(), nothingLeft);
        QCOMPARE_EQ(nothingLeft, row.endProgram || (!row.next && row.leave == Leave::Close));
    }
}

void WizardTest::openingAnOpenPageRunsNoLoad()
{
    Bench bench;
    bench.wizard.showPage(PageId::Splash);
    bench.go(PageId::Splash, Trigger::LicenceLabel);
    bench.go(PageId::Splash, Trigger::LicenceLabel);
    QCOMPARE(bench.loads[PageId::Credits], 1);
    QCOMPARE(bench.platform.cues.size(), 2);
    QVERIFY(bench.wizard.isOpen(PageId::Splash));
}

void WizardTest::hiddenResourcesPageKeepsTheProgramRunning()
{
    Bench bench;
    bench.wizard.showPage(PageId::Resources);
    bench.go(PageId::Resources, Trigger::Forward);
    bench.go(PageId::Build, Trigger::Back);
    // Shown again as it was left: still open, its load routine not run again.
    QCOMPARE(bench.loads[PageId::Resources], 1);
    QVERIFY(bench.wizard.page(PageId::Resources)->isVisible());
    bench.go(PageId::Resources, Trigger::Forward);
    bench.go(PageId::Build, Trigger::Stop);
    Bench::settle();
    QCOMPARE(bench.wizard.openPages(), QList<PageId>{PageId::QuitReminder});
    bench.go(PageId::QuitReminder, Trigger::KeepFolder);
    QVERIFY(bench.wizard.hasEnded());
}

void WizardTest::completionForwardEndsWithEverythingOpen()
{
    Bench bench;
    bench.wizard.showPage(PageId::Credits);
    bench.wizard.showPage(PageId::Completion);
    QSignalSpy ended(&bench.wizard, &Wizard::ended);
    bench.go(PageId::Completion, Trigger::Forward);
    QCOMPARE(ended.size(), 1);
    QVERIFY(bench.wizard.openPages().isEmpty());
}

void WizardTest::creditsBoxOutlivesTheLastPage()
{
    Bench bench;
    bench.wizard.showPage(PageId::Splash);
    bench.go(PageId::Splash, Trigger::LicenceLabel);
    bench.go(PageId::Splash, Trigger::PagePress);
    bench.go(PageId::Introduction, Trigger::Stop);
    QVERIFY(!bench.wizard.hasEnded());
    QCOMPARE(bench.wizard.openPages(), QList<PageId>{PageId::Credits});
    bench.go(PageId::Credits, Trigger::Accept);
    QVERIFY(bench.wizard.hasEnded());
}

void WizardTest::modalPageWaitsUntilClosed()
{
    Bench bench;
    bench.wizard.showPage(PageId::Destination);
    bool pickerWasModal = false;
    QTimer::singleShot(0, [&] {
        Page *picker = bench.wizard.page(PageId::FolderPicker);
        QVERIFY(picker);
        pickerWasModal = picker->isModal();
        bench.go(PageId::FolderPicker, Trigger::Cancel);
    });
    bench.go(PageId::Destination, Trigger::FolderButton);
    // Only returns once the picker is closed; no cue either way.
    QVERIFY(pickerWasModal);
    QVERIFY(!bench.wizard.isOpen(PageId::FolderPicker));
    QVERIFY(bench.wizard.page(PageId::Destination)->isVisible());
    QVERIFY(bench.platform.cues.isEmpty());
}

void WizardTest::cueIsFoundWhateverTheCase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact") << QStringList{"IR_NEW.WAV"} << "IR_NEW.WAV"
                           << "IR_NEW.WAV";
    QTest::newRow("other case") << QStringList{"IR_NEW.WAV"} << "IR_new.WAV"
                                << "IR_NEW.WAV";
    QTest::newRow("lower on disk") << QStringList{"ir_new.wav"} << "IR_NEW.WAV"
                                   << "ir_new.wav";
    QTest::newRow("missing") << QStringList{} << "IR_end.WAV"
                             << "IR_end.WAV";
}

void WizardTest::cueIsFoundWhateverTheCase()
{
    QFETCH(QStringList, files);
    QFETCH(QString, literal);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString &file : files)
        QVERIFY(test::writeFile(folder.filePath(file)));
    const QString path = cuePath(folder.path(), literal);
    // Where names ignore case (Windows), the name asked for is the file on disk.
    QVERIFY2(QFileInfo(path).fileName().compare(expected, FileNameCase) == 0,
             qPrintable(QFileInfo(path).fileName()));
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
}

void WizardTest::pagesFirstMovesOpenBeforeTheCue()
{
    struct Case
    {
        PageId from;
        Trigger trigger;
        PageId next;
        bool nextOpenAtCue;
    };
    const Case cases[] = {
        {PageId::Splash, Trigger::PagePress, PageId::Introduction, true},
        {PageId::Destination, Trigger::Forward, PageId::NamesCount, true},
        {PageId::Destination, Trigger::Back, PageId::Introduction, true},
        {PageId::Introduction, Trigger::Forward, PageId::Destination, false},
        {PageId::NamesCount, Trigger::Back, PageId::Destination, false},
    };
    for (const Case &c : cases) {
        Bench bench;
        bench.wizard.showPage(c.from);
        bool fromOpenAtCue = true;
        bool nextOpenAtCue = false;
        bench.platform.onCue = [&] {
            fromOpenAtCue = bench.wizard.isOpen(c.from);
            nextOpenAtCue = bench.wizard.isOpen(c.next);
        };
        bench.go(c.from, c.trigger);
        QCOMPARE(nextOpenAtCue, c.nextOpenAtCue);
        QCOMPARE(fromOpenAtCue, !c.nextOpenAtCue);
    }
}

void WizardTest::hotspotNeedsPressAndReleaseInside()
{
    QWidget page;
    page.resize(200, 200);
    constexpr ControlPlace Place{.name = "hotspot", .designedName = "", .at = {0, 0, 1500, 1500}};
    PressLabel *hotspot = makeHotspot(&page, Place);
    page.show();
    QSignalSpy pressed(hotspot, &PressLabel::pressed);
    QTest::mouseClick(hotspot, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QTest::mousePress(hotspot, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(hotspot, Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(pressed.size(), 1);
}

void WizardTest::pictureButtonOrder()
{
    for (auto order :
         {PictureButton::ShowAgain::AfterAction, PictureButton::ShowAgain::BeforeAction}) {
        QWidget page;
        page.resize(200, 100);
        auto *lower = new QLabel(&page);
        auto *upper = new QLabel(&page);
        lower->setGeometry(10, 10, 100, 20);
        upper->setGeometry(10, 10, 100, 20);
        bool upperVisibleDuringAction = false;
        int actions = 0;
        new PictureButton(upper, lower, order, [&] {
            ++actions;
            upperVisibleDuringAction = upper->isVisible();
        });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTest::mousePress(upper, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(upper->isHidden());
        QCOMPARE(actions, 0);
        // Released far away: the position does not matter.
        QTest::mouseRelease(lower, Qt::RightButton, {}, QPoint(190, 90));
        QCOMPARE(actions, 1);
        QCOMPARE(upperVisibleDuringAction, order == PictureButton::ShowAgain::BeforeAction);
        QVERIFY(upper->isVisible());
    }
}

// The draft keeps where the teacher went last on the main path; an aside (the folder picker, a
// help page, the reminder) leaves it where it was.
void WizardTest::movesRecordThePageOfTheMainPath()
{
    Bench bench;
    bench.wizard.showPage(PageId::Requirements);
    bench.go(PageId::Requirements, Trigger::Forward);
    QCOMPARE(bench.state.lastPage, PageId::Resources);
    bench.go(PageId::Resources, Trigger::Forward);
    QCOMPARE(bench.state.lastPage, PageId::Build);
    bench.go(PageId::Build, Trigger::Stop);
    QCOMPARE(bench.state.lastPage, PageId::Build);
    bench.state.rows = {{.picture = {}, .sound = {}, .name = QStringLiteral("PERA")}};
    bench.go(PageId::QuitReminder, Trigger::KeepFolder);
    QVERIFY(bench.wizard.hasEnded());
    // Saved with the draft on every move, the last one included.
    const std::optional<WizardState> saved = bench.wizard.draft().load();
    QVERIFY(saved);
    QCOMPARE(saved->lastPage, PageId::Build);
}

void WizardTest::resumePageAsTheStateAllows_data()
{
    QTest::addColumn<int>("left"); // a PageId, or -1 for a draft that recorded none
    QTest::addColumn<bool>("destination");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("complete"); // complete rows of three
    QTest::addColumn<PageId>("resumed");
    const auto page = [](PageId id) {
        return static_cast<int>(id);
    };
    QTest::newRow("filling rows") << page(PageId::Resources) << true << 4 << 1 << PageId::Resources;
    QTest::newRow("requirements") << page(PageId::Requirements) << true << 2 << 0
                                  << PageId::Requirements;
    QTest::newRow("names count") << page(PageId::NamesCount) << true << 2 << 0
                                 << PageId::NamesCount;
    QTest::newRow("build with rows enough")
        << page(PageId::Build) << true << 2 << 3 << PageId::Build;
    QTest::newRow("build with rows lacking")
        << page(PageId::Build) << true << 4 << 3 << PageId::Resources;
    QTest::newRow("destination") << page(PageId::Destination) << true << 2 << 3
                                 << PageId::Destination;
    QTest::newRow("its folder gone")
        << page(PageId::Resources) << false << 2 << 3 << PageId::Destination;
    QTest::newRow("no count yet") << page(PageId::Resources) << true << 0 << 3
                                  << PageId::NamesCount;
    QTest::newRow("the help on formats")
        << page(PageId::FormatHelp) << true << 2 << 0 << PageId::NamesCount;
    QTest::newRow("back at the introduction")
        << page(PageId::Introduction) << true << 2 << 0 << PageId::NamesCount;
    QTest::newRow("an older draft") << -1 << true << 2 << 3 << PageId::NamesCount;
}

void WizardTest::resumePageAsTheStateAllows()
{
    QFETCH(int, left);
    QFETCH(bool, destination);
    QFETCH(int, count);
    QFETCH(int, complete);
    QFETCH(PageId, resumed);
    QTemporaryDir folder;
    WizardState state;
    state.destinationFolder = destination ? QDir::toNativeSeparators(folder.path())
                                          : folder.filePath(QStringLiteral("borrada"));
    state.namesCount = count;
    for (int row = 0; row < 3; ++row) {
        const DraftMedia media{
            .file = QStringLiteral("f%1").arg(row), .name = QStringLiteral("f"), .note = {}};
        state.rows.append({.picture = media,
                           .sound = row < complete ? media : DraftMedia{},
                           .name = QStringLiteral("N")});
    }
    if (left >= 0)
        state.lastPage = static_cast<PageId>(left);
    QCOMPARE(Wizard::resumePage(state), resumed);
}

QTEST_MAIN(WizardTest)
#include "wizard_test.moc"
