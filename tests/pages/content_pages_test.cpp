// The names-count, requirements and format-help pages: the choice of the number of names,
// the word shown on the pages that follow, and where their hotspots and link lead.

#include "app/app_folder.h"
#include "app/page.h"
#include "app/path_label.h"
#include "wizard_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using namespace tornavela;
using test::WizardFixture;

namespace {

// Pages of other parts of the wizard stand in as bare pages, so these tests only depend
// on where the moves lead.
void standInForOtherPages(WizardFixture &f)
{
    // Each factory captures its id by value, so every bare page reports its own id. Requirements
    // and FormatHelp get no factory here, so moves into them open the real pages.
    for (PageId id : {PageId::Destination, PageId::Resources, PageId::QuitReminder})
        f.wizard->registerPage(id, [id](Wizard &w) { return new Page(w, id, standardFrame()); });
}

// Compared exactly with the title label's text, so the run of spaces must match the page's caption
// character for character; the word label is placed over that gap.
const QString TitleCaption = QStringLiteral("Conoce                     nombres");

} // namespace

// Each slot builds its own WizardFixture, so no choice or open page carries over from one test or
// data row to the next.
class ContentPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void forwardAtOnceGivesCuatro();
    void eachWordGivesItsNumber_data();
    void eachWordGivesItsNumber();
    void emptyChoiceIsRefused();
    void backFromRequirementsShowsTheChosenCount();
    void backAndStopLeaveTheChoiceAsItWas_data();
    void backAndStopLeaveTheChoiceAsItWas();
    void wordInEveryLabel_data();
    void wordInEveryLabel();
    void moves_data();
    void moves();
    void inertControls_data();
    void inertControls();
    void samplesFolderIsNamed();
};

// Pressing forward without touching the list must store the preselected word and its number, play
// the Forward cue, leave Requirements as the only open page and show no message.
void ContentPagesTest::forwardAtOnceGivesCuatro()
{
    WizardFixture f;
    standInForOtherPages(f);
    f.openAt(PageId::NamesCount);
    QCOMPARE(f.control<QComboBox>(PageId::NamesCount, "countList")->currentText(), "cuatro");
    WizardFixture::press(f.control(PageId::NamesCount, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.namesCountWord, "cuatro");
    QCOMPARE(f.state.namesCount, 4);
    QVERIFY(f.lastCueIs(Cue::Forward));
    // Requirements being the only open page shows that the names-count page closed as the next one
    // opened.
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::Requirements});
    QVERIFY(f.platform.messages.isEmpty());
}

// Each row pairs a list position with the word expected there and the number the state must hold
// after forward. For example, the row seis has index 3 and number 6.
void ContentPagesTest::eachWordGivesItsNumber_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("number");
    // The numbers skip 5, 7 and 11, so the count cannot be worked out from the position. This
    // order must match the combo's item order exactly.
    const std::pair<const char *, int> words[] = {{"dos", 2},   {"tres", 3}, {"cuatro", 4},
                                                  {"seis", 6},  {"ocho", 8}, {"nueve", 9},
                                                  {"diez", 10}, {"doce", 12}};
    int index = 0;
    for (const auto &[word, number] : words) {
        QTest::newRow(word) << index << QString::fromLatin1(word) << number;
        ++index;
    }
}

void ContentPagesTest::eachWordGivesItsNumber()
{
    QFETCH(int, index);
    QFETCH(QString, word);
    QFETCH(int, number);
    WizardFixture f;
    standInForOtherPages(f);
    f.openAt(PageId::NamesCount);
    auto *combo = f.control<QComboBox>(PageId::NamesCount, "countList");
    // Only the eight words, in this order, with no typing of others.
    QCOMPARE(combo->count(), 8);
    QVERIFY(!combo->isEditable());
    // The word is checked at its position before it is selected, so a reordered list fails here
    // instead of storing a wrong number.
    QCOMPARE(combo->itemText(index), word);
    combo->setCurrentIndex(index);
    WizardFixture::press(f.control(PageId::NamesCount, "forwardHotspot"));
    QCOMPARE(f.state.namesCountWord, word);
    QCOMPARE(f.state.namesCount, number);
    // isOpen only checks that Requirements opened, not that it is the only open page.
    QVERIFY(f.wizard->isOpen(PageId::Requirements));
}

void ContentPagesTest::emptyChoiceIsRefused()
{
    WizardFixture f;
    standInForOtherPages(f);
    // Preset to 6 so the test can see that a refused forward leaves the earlier count in place
    // rather than clearing it.
    f.state.namesCount = 6;
    f.openAt(PageId::NamesCount);
    // Index -1 leaves the combo with no current item. This is the only way to reach the refusal,
    // since the list cannot be edited.
    f.control<QComboBox>(PageId::NamesCount, "countList")->setCurrentIndex(-1);
    WizardFixture::press(f.control(PageId::NamesCount, "forwardHotspot"));
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text,
             "Tienes que elegir el número de nombres que quieres que se trabajen en este paquete");
    QCOMPARE(f.platform.messages[0].title, "Tornavela");
    QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Warning);
    QCOMPARE(f.state.namesCount, 6);
    // A refused forward plays no cue at all and keeps the names-count page as the only open one.
    QVERIFY(f.platform.cues.isEmpty());
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::NamesCount});
}

// The test goes forward with ocho, back from the real requirements page, then forward again with
// seis, so the second forward must overwrite both the word and the number.
void ContentPagesTest::backFromRequirementsShowsTheChosenCount()
{
    WizardFixture f;
    standInForOtherPages(f);
    f.openAt(PageId::NamesCount);
    auto *combo = f.control<QComboBox>(PageId::NamesCount, "countList");
    combo->setCurrentIndex(combo->findText(QStringLiteral("ocho")));
    WizardFixture::press(f.control(PageId::NamesCount, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.namesCount, 8);
    WizardFixture::press(f.control(PageId::Requirements, "backHotspot"));
    WizardFixture::settle();
    // The draft's count, to be changed or kept.
    QCOMPARE(f.control<QComboBox>(PageId::NamesCount, "countList")->currentText(), "ocho");
    // The combo is looked up again after the return, so the test holds no widget pointer from
    // before the back move.
    combo = f.control<QComboBox>(PageId::NamesCount, "countList");
    combo->setCurrentIndex(combo->findText(QStringLiteral("seis")));
    WizardFixture::press(f.control(PageId::NamesCount, "forwardHotspot"));
    QCOMPARE(f.state.namesCountWord, "seis");
    QCOMPARE(f.state.namesCount, 6);
}

void ContentPagesTest::backAndStopLeaveTheChoiceAsItWas_data()
{
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<PageId>("next");
    // Back leads to Destination and stop to QuitReminder; both rows expect the Back cue.
    QTest::newRow("back") << "backHotspot" << PageId::Destination;
    QTest::newRow("stop") << "stopHotspot" << PageId::QuitReminder;
}

void ContentPagesTest::backAndStopLeaveTheChoiceAsItWas()
{
    QFETCH(QString, hotspot);
    QFETCH(PageId, next);
    WizardFixture f;
    standInForOtherPages(f);
    // The state holds seis while the list is changed to doce. Back and stop must both discard the
    // unconfirmed doce.
    f.state.namesCountWord = QStringLiteral("seis");
    f.state.namesCount = 6;
    f.openAt(PageId::NamesCount);
    auto *combo = f.control<QComboBox>(PageId::NamesCount, "countList");
    combo->setCurrentIndex(combo->findText(QStringLiteral("doce")));
    WizardFixture::press(f.control(PageId::NamesCount, qPrintable(hotspot)));
    WizardFixture::settle();
    QCOMPARE(f.state.namesCountWord, "seis");
    QCOMPARE(f.state.namesCount, 6);
    QVERIFY(f.lastCueIs(Cue::Back));
    QCOMPARE(f.wizard->openPages(), QList<PageId>{next});
}

void ContentPagesTest::wordInEveryLabel_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("wordLabels");
    QTest::addColumn<QString>("word");
    // Requirements shows the word in three labels and format help in one. The first name in each
    // list is the label that sits over the title's gap.
    const QStringList requirements{"namesCountWord", "pictureCountWord", "soundCountWord"};
    // The three words differ in length, so the centred label is checked with short and long text.
    for (const char *word : {"dos", "doce", "nueve"}) {
        QTest::addRow("requirements %s", word) << PageId::Requirements << requirements << word;
        QTest::addRow("format help %s", word)
            << PageId::FormatHelp << QStringList{"namesCountWord"} << word;
    }
}

void ContentPagesTest::wordInEveryLabel()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, wordLabels);
    QFETCH(QString, word);
    WizardFixture f;
    // No moves happen here, so no bare pages are registered; the page is opened directly with the
    // word already in the state.
    f.state.namesCountWord = word;
    f.openAt(page);
    for (const QString &name : wordLabels)
        QCOMPARE(f.control<QLabel>(page, qPrintable(name))->text(), word);

    // The title word lies in front of the gap of the caption, so the title reads
    // "Conoce <word> nombres".
    auto *title = f.control<QLabel>(page, "namesCountTitle");
    QCOMPARE(title->text(), TitleCaption);
    auto *titleWord = f.control<QLabel>(page, qPrintable(wordLabels.first()));
    // The word label must lie wholly within the title and be the topmost widget at its own centre.
    // This way it is drawn over the gap and not hidden under the title.
    QVERIFY(title->geometry().contains(titleWord->geometry()));
    QCOMPARE(f.page(page)->childAt(titleWord->geometry().center()), titleWord);
    // Centring keeps words of any length inside the gap.
    QCOMPARE(titleWord->alignment(), Qt::AlignCenter);
}

// Each row gives a control, the cue file name expected in upper case, and the page that must then
// be the only open one. Forward, link and help-sign moves play IR_NEW; back and stop play IR_END.
void ContentPagesTest::moves_data()
{
    QTest::addColumn<PageId>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<PageId>("next");
    QTest::newRow("requirements forward") << PageId::Requirements << "forwardHotspot"
                                          << "IR_NEW.WAV" << PageId::Resources;
    QTest::newRow("requirements back") << PageId::Requirements << "backHotspot"
                                       << "IR_END.WAV" << PageId::NamesCount;
    QTest::newRow("requirements link") << PageId::Requirements << "infoLink"
                                       << "IR_NEW.WAV" << PageId::FormatHelp;
    QTest::newRow("requirements stop") << PageId::Requirements << "stopHotspot"
                                       << "IR_END.WAV" << PageId::QuitReminder;
    // The help sign on Requirements leads to FormatHelp, just as the link does; the help sign on
    // the names-count page does nothing.
    QTest::newRow("requirements help sign") << PageId::Requirements << "helpSign"
                                            << "IR_NEW.WAV" << PageId::FormatHelp;
    QTest::newRow("format help forward") << PageId::FormatHelp << "forwardHotspot"
                                         << "IR_NEW.WAV" << PageId::Resources;
    QTest::newRow("format help back") << PageId::FormatHelp << "backHotspot"
                                      << "IR_END.WAV" << PageId::Requirements;
}

void ContentPagesTest::moves()
{
    QFETCH(PageId, from);
    QFETCH(QString, control);
    QFETCH(QString, cue);
    QFETCH(PageId, next);
    WizardFixture f;
    standInForOtherPages(f);
    // A word and count are preset so the requirements and format-help pages have something to show
    // when they open.
    f.state.namesCountWord = QStringLiteral("tres");
    f.state.namesCount = 3;
    f.openAt(from);
    WizardFixture::press(f.control(from, qPrintable(control)));
    WizardFixture::settle();
    QCOMPARE(f.platform.cues.size(), 1);
    // The cue name is upper-cased before comparing, so the letter case of the played file does not
    // matter.
    QCOMPARE(f.lastCueName().toUpper(), cue);
    QCOMPARE(f.wizard->openPages(), QList<PageId>{next});
    // The next page must also be visible, not just listed as open.
    QVERIFY(f.page(next)->isVisible());
}

// These controls accept a press but must do nothing: no cue, no message, and the same page stays
// open.
void ContentPagesTest::inertControls_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("names count help") << PageId::NamesCount << "helpSign";
    QTest::newRow("information sign") << PageId::Requirements << "infoSign";
}

void ContentPagesTest::inertControls()
{
    QFETCH(PageId, page);
    QFETCH(QString, control);
    WizardFixture f;
    standInForOtherPages(f);
    f.openAt(page);
    QWidget *pressed = f.control(page, qPrintable(control));
    // Checked before pressing, so a missing control fails here instead of the test going on with a
    // null widget.
    QVERIFY(pressed);
    WizardFixture::press(pressed);
    WizardFixture::settle();
    QVERIFY(f.platform.cues.isEmpty());
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.wizard->openPages(), QList<PageId>{page});
}

// The requirements page points to the samples that come with the program, by their folder.
void ContentPagesTest::samplesFolderIsNamed()
{
    WizardFixture f;
    f.state.namesCountWord = QStringLiteral("cuatro");
    f.openAt(PageId::Requirements);
    auto *hint = f.control<QLabel>(PageId::Requirements, "samplesHint");
    QVERIFY(hint->text().contains(QStringLiteral("ejemplos que vienen con Tornavela")));
    QVERIFY(!hint->text().contains(QStringLiteral("Cdrom")));
    auto *folder = f.control<PathLabel>(PageId::Requirements, "samplesFolder");
    QVERIFY(folder);
    // The label's path must be exactly the samples folder derived from the wizard's app folder,
    // not a fixed path.
    QCOMPARE(folder->path(), samplesFolder(f.wizard->appFolder()));
    // The build puts them beside the program, as the install puts them in its data folder.
    for (const char *sample : {"sol.gif", "sol.wav", "estrella.gif", "estrella.wav"})
        QVERIFY2(QFileInfo(QDir(folder->path()).filePath(QLatin1String(sample))).isFile(), sample);
    // The label's text must fit within its width, so nothing is cut off on screen.
    QVERIFY(folder->fontMetrics().horizontalAdvance(folder->text()) <= folder->width());
    QVERIFY(folder->font().bold());
}

QTEST_MAIN(ContentPagesTest)
#include "content_pages_test.moc"
