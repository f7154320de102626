// The wizard's mechanics, on bare pages: the transition table drives opening, hiding,
// closing, cues and the end of the program, whatever the pages contain.

#include "app/app_folder.h"
#include "app/page.h"
#include "app/picture_button.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "fake_platform.h"
#include "wizard_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tornavela;

namespace {

const PageId AllPages[] = {PageId::Form1,  PageId::frmAbout, PageId::Form2,  PageId::Form3,
                           PageId::Form4,  PageId::Form5,    PageId::Form6,  PageId::Form7,
                           PageId::Form8,  PageId::Form9,    PageId::Form11, PageId::Form12,
                           PageId::Form13, PageId::Form14,   PageId::Form16};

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
        for (PageId id : AllPages)
            wizard.registerPage(id,
                                [this, id](Wizard &w) { return new BarePage(w, id, &loads[id]); });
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
};

void WizardTest::everyRowLeadsWhereItSays()
{
    for (const Transition &row : transitions()) {
        if (row.modal)
            continue; // checked on its own below
        Bench bench;
        bench.wizard.showPage(row.from);
        if (row.closeResources || row.from == PageId::Form6)
            bench.wizard.showPage(PageId::Form5)->hide();
        bench.go(row.from, row.trigger);
        Bench::settle();
        const QString where =
            pageName(row.from) + QLatin1Char('/') + QString::number(static_cast<int>(row.trigger));

        QCOMPARE_EQ(bench.platform.cues.size(), row.cue ? 1 : 0);
        if (row.cue)
            QVERIFY2(bench.platform.cues.first().endsWith(QString::fromLatin1(row.cue + 1),
                                                          Qt::CaseInsensitive),
                     qPrintable(where));
        QCOMPARE_EQ(bench.wizard.isOpen(row.from), row.leave != Leave::Close);
        if (row.leave == Leave::Hide)
            QVERIFY(bench.wizard.page(row.from)->isHidden());
        if (row.next && !row.endProgram) {
            QVERIFY2(bench.wizard.isOpen(*row.next), qPrintable(where));
            QVERIFY(bench.wizard.page(*row.next)->isVisible());
        }
        if (row.closeResources)
            QVERIFY(!bench.wizard.isOpen(PageId::Form5));
        const bool nothingLeft = bench.wizard.openPages().isEmpty();
        QCOMPARE_EQ(bench.wizard.hasEnded(), nothingLeft);
        QCOMPARE_EQ(nothingLeft, row.endProgram || (!row.next && row.leave == Leave::Close));
    }
}

void WizardTest::openingAnOpenPageRunsNoLoad()
{
    Bench bench;
    bench.wizard.showPage(PageId::Form1);
    bench.go(PageId::Form1, Trigger::LicenceLabel);
    bench.go(PageId::Form1, Trigger::LicenceLabel);
    QCOMPARE(bench.loads[PageId::Form9], 1);
    QCOMPARE(bench.platform.cues.size(), 2);
    QVERIFY(bench.wizard.isOpen(PageId::Form1));
}

void WizardTest::hiddenResourcesPageKeepsTheProgramRunning()
{
    Bench bench;
    bench.wizard.showPage(PageId::Form5);
    bench.go(PageId::Form5, Trigger::Forward);
    bench.go(PageId::Form6, Trigger::Back);
    // Shown again as it was left: still open, its load routine not run again.
    QCOMPARE(bench.loads[PageId::Form5], 1);
    QVERIFY(bench.wizard.page(PageId::Form5)->isVisible());
    bench.go(PageId::Form5, Trigger::Forward);
    bench.go(PageId::Form6, Trigger::Stop);
    Bench::settle();
    QCOMPARE(bench.wizard.openPages(), QList<PageId>{PageId::Form16});
    bench.go(PageId::Form16, Trigger::KeepFolder);
    QVERIFY(bench.wizard.hasEnded());
}

void WizardTest::completionForwardEndsWithEverythingOpen()
{
    Bench bench;
    bench.wizard.showPage(PageId::Form9);
    bench.wizard.showPage(PageId::Form7);
    QSignalSpy ended(&bench.wizard, &Wizard::ended);
    bench.go(PageId::Form7, Trigger::Forward);
    QCOMPARE(ended.size(), 1);
    QVERIFY(bench.wizard.openPages().isEmpty());
}

void WizardTest::creditsBoxOutlivesTheLastPage()
{
    Bench bench;
    bench.wizard.showPage(PageId::Form1);
    bench.go(PageId::Form1, Trigger::LicenceLabel);
    bench.go(PageId::Form1, Trigger::PagePress);
    bench.go(PageId::frmAbout, Trigger::Stop);
    QVERIFY(!bench.wizard.hasEnded());
    QCOMPARE(bench.wizard.openPages(), QList<PageId>{PageId::Form9});
    bench.go(PageId::Form9, Trigger::Accept);
    QVERIFY(bench.wizard.hasEnded());
}

void WizardTest::modalPageWaitsUntilClosed()
{
    Bench bench;
    bench.wizard.showPage(PageId::Form2);
    bool pickerWasModal = false;
    QTimer::singleShot(0, [&] {
        Page *picker = bench.wizard.page(PageId::Form8);
        QVERIFY(picker);
        pickerWasModal = picker->isModal();
        bench.go(PageId::Form8, Trigger::Cancel);
    });
    bench.go(PageId::Form2, Trigger::FolderButton);
    // Only returns once the picker is closed; no cue either way.
    QVERIFY(pickerWasModal);
    QVERIFY(!bench.wizard.isOpen(PageId::Form8));
    QVERIFY(bench.wizard.page(PageId::Form2)->isVisible());
    QVERIFY(bench.platform.cues.isEmpty());
}

void WizardTest::cueIsFoundWhateverTheCase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact") << QStringList{"IR_NEW.WAV"} << "\\IR_NEW.WAV"
                           << "IR_NEW.WAV";
    QTest::newRow("other case") << QStringList{"IR_NEW.WAV"} << "\\IR_new.WAV"
                                << "IR_NEW.WAV";
    QTest::newRow("lower on disk") << QStringList{"ir_new.wav"} << "\\IR_NEW.WAV"
                                   << "ir_new.wav";
    QTest::newRow("missing") << QStringList{} << "\\IR_end.WAV"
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
    QCOMPARE(QFileInfo(path).fileName(), expected);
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
        {PageId::Form1, Trigger::PagePress, PageId::frmAbout, true},
        {PageId::Form2, Trigger::Forward, PageId::Form3, true},
        {PageId::Form2, Trigger::Back, PageId::frmAbout, true},
        {PageId::frmAbout, Trigger::Forward, PageId::Form2, false},
        {PageId::Form3, Trigger::Back, PageId::Form2, false},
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
    PressLabel *hotspot = makeHotspot(&page, "Labadelante", 0, 0, 1500, 1500);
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

QTEST_MAIN(WizardTest)
#include "test_wizard.moc"
