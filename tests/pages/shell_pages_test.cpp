// The opening and information pages, driven through their real controls: presses go to
// the page's window at a point, so whatever lies on top at that point is what gets them.

#include "app/folders.h"
#include "app/layout.h"
#include "app/page.h"
#include "app/pictures.h"
#include "app/version.h"
#include "wizard_fixture.h"

#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tornavela;
using test::WizardFixture;

// Registers PageId with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH. Every _data function below that has a page column depends on this.
Q_DECLARE_METATYPE(tornavela::PageId)

namespace {

using PageList = QList<PageId>;

// Takes its argument by value and returns it sorted, so two lists of open pages compare equal
// whatever order the wizard reports them in. It also accepts temporaries such as
// sorted({PageId::Splash, PageId::Credits}).
PageList sorted(PageList pages)
{
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Cues are looked for in a folder of the test's choosing, empty unless the test puts files
// there: every move must work without its cue file, and the cue's path then shows the
// literal the move asked for.
struct ShellFixture : WizardFixture
{
    // Each fixture makes a new scratch folder, which is removed when the fixture is destroyed, so
    // cue files written by one test never reach another.
    QTemporaryDir cueFolder;

    // The folder is set before any page opens, so every cue path the platform stub records lies in
    // cueFolder; everyMoveLeadsWhereTheTableSays checks exactly that.
    ShellFixture() { wizard->setAppFolder(cueFolder.path()); }

    // Opens the pages in order; the last one is in front.
    Page *openAll(const PageList &pages)
    {
        // An empty list opens nothing and returns nullptr; callers check the result with QVERIFY.
        Page *last = nullptr;
        for (PageId id : pages)
            last = openAt(id);
        return last;
    }
};

// A press as the user makes it: on the page's window, at a point of the page.
void pressAt(Page *page, QPoint at)
{
    // The click goes to the window handle rather than to a widget, so Qt gives it to the topmost
    // widget under the point. A hotspot lying over a label therefore takes the press, as a real
    // user's press would.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // Every press is followed by WizardFixture::settle, so each caller asserts only after the
    // press has been handled through this helper.
    WizardFixture::settle();
}

// The middle of a named control, in the page's coordinates, or an invalid point.
QPoint middleOf(Page *page, const QString &name)
{
    // findChild searches recursively, while geometry() is relative to the control's parent. The
    // centre is therefore in page coordinates only for direct children of the page. A missing name
    // gives (-1, -1); callers reject it with where.x() >= 0 rather than pressing at that point.
    auto *control = page->findChild<QWidget *>(name);
    return control ? control->geometry().center() : QPoint(-1, -1);
}

QPoint pointInTwips(int left, int top)
{
    // Passes each layout coordinate through px, so table rows can name a press point in the same
    // units as the layout, for example pointInTwips(1950, 4900).
    return QPoint(px(left), px(top));
}

} // namespace

// Each private slot is a QTest test function; a slot ending in _data supplies the rows of the slot
// with the same name, and QTest runs that slot once per row.
class ShellPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void controlsLieWhereTheLayoutSays_data();
    void controlsLieWhereTheLayoutSays();
    void labelsLookAsDesigned_data();
    void labelsLookAsDesigned();
    void pagesHaveTheirFrame_data();
    void pagesHaveTheirFrame();
    void textsFitTheirLabels();
    void noOpaqueControlCoversAText();
    void rulesLieUnderTheirWords_data();
    void rulesLieUnderTheirWords();
    void backgroundLeavesTheLinksClear_data();
    void backgroundLeavesTheLinksClear();
    void pagesHaveOnlyTheirHotspots();

    void everyMoveLeadsWhereTheTableSays_data();
    void everyMoveLeadsWhereTheTableSays();
    void pressAnywhereOnALinkFollowsIt_data();
    void pressAnywhereOnALinkFollowsIt();
    void pressesOffTheLinksDoNothing_data();
    void pressesOffTheLinksDoNothing();

    void licenceLabelTwiceLeavesOneCreditsBox();
    void creditsBoxStaysOpenAcrossMoves();
    void stopWithCreditsBoxOpenWaitsForAceptar();
    void licenceLineOpensTheLicence_data();
    void licenceLineOpensTheLicence();
    void backAndForwardGiveFreshPages();

    void cuesAreFoundWhateverTheCase_data();
    void cuesAreFoundWhateverTheCase();
    void cuesBesideTheProgramExist();

private:
    // Kept as a member so the scratch HOME folder outlives every test function, not just
    // initTestCase.
    QTemporaryDir home_;
};

void ShellPagesTest::initTestCase()
{
    // The destination page proposes a folder in the home folder; keep it in a scratch one.
    QVERIFY(home_.isValid());
    // QTest runs initTestCase before any test function, so every page built later sees the scratch
    // HOME.
    qputenv("HOME", home_.path().toLocal8Bit());
}

// ---------------------------------------------------------------------------------------
// Layout

void ShellPagesTest::controlsLieWhereTheLayoutSays_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // twips: left, top, width, height
    QTest::addColumn<QString>("kind"); // class name
    QTest::addColumn<QString>("text"); // checked when not empty

    // Lets the table be written one line per control; text defaults to empty, and an empty text
    // skips the text check in the test.
    struct Row
    {
        PageId page;
        const char *name;
        int left, top, width, height;
        const char *kind;
        QString text = {};
    };
    // The expected disclaimer is kept apart from the table because of its length; its quotes must
    // match the label's text character for character.
    const QString disclaimer =
        QStringLiteral("El programa creará un paquete de actividades para Zuvo 3.0. Si aún no "
                       "tienes instalado este programa, pulsa \"Stop\" e instálalo antes de "
                       "continuar.");
    // clang-format off
    const Row rows[] = {
        {PageId::Splash, "licenceLink", 120, 4800, 1815, 255, "tornavela::PressLabel"},

        {PageId::Introduction, "pageTitle", 480, 120, 6915, 465, "QLabel",
         QStringLiteral("Programa que realiza actividades para Zuvo 3.0")},
        {PageId::Introduction, "versionLabel", 6120, 600, 1125, 225, "QLabel", QStringLiteral("Versión " TORNAVELA_SHORT_VERSION)},
        {PageId::Introduction, "description", 240, 720, 5325, 1410, "QLabel",
         QStringLiteral("Este programa te permite generar un conjunto de actividades para el "
                        "programa Zuvo 3.0. Estas actividades trabajan los nombres relacionando "
                        "la producción oral o escrita con la imagen.")},
        {PageId::Introduction, "infoSign", 240, 2160, 600, 525, "QLabel"},
        {PageId::Introduction, "infoWords", 960, 2222, 1815, 375, "QLabel", QStringLiteral("Más información")},
        {PageId::Introduction, "infoLink", 240, 2160, 2535, 495, "tornavela::PressLabel"},
        {PageId::Introduction, "warningHeading", 840, 3600, 3525, 225, "QLabel", QStringLiteral("Advertencia:")},
        {PageId::Introduction, "disclaimer", 840, 3840, 5655, 825, "QLabel", disclaimer},
        {PageId::Introduction, "cornerPatch", 6840, 120, 855, 1095, "QLabel"},
        {PageId::Introduction, "forwardHotspot", 6840, 3600, 855, 615, "tornavela::PressLabel"},
        {PageId::Introduction, "backHotspot", 5880, 4440, 855, 735, "tornavela::PressLabel"},
        {PageId::Introduction, "stopHotspot", 0, 4440, 855, 735, "tornavela::PressLabel"},

        {PageId::Credits, "logo", 480, 240, 3840, 1020, "QLabel"},
        {PageId::Credits, "versionLabel", 3840, 1200, 495, 255, "QLabel", QStringLiteral("V " TORNAVELA_SHORT_VERSION)},
        {PageId::Credits, "creditLine", 1320, 1680, 2895, 255, "QLabel"},
        {PageId::Credits, "programIcon", 720, 1800, 480, 480, "QLabel"},
        {PageId::Credits, "licenceLink", 1320, 2040, 2535, 255, "tornavela::PressLabel",
         QStringLiteral("Licencia GPL-3.0 o posterior")},
        {PageId::Credits, "acceptButton", 1800, 2640, 1215, 375, "QPushButton", QStringLiteral("Aceptar")},

        {PageId::Information, "infoSign", 240, 240, 600, 525, "QLabel"},
        {PageId::Information, "pageTitle", 1080, 240, 2685, 465, "QLabel", QStringLiteral("Información")},
        {PageId::Information, "playerLink", 960, 1320, 3615, 975, "tornavela::PressLabel"},
        {PageId::Information, "pointingHand", 1080, 1440, 705, 660, "QLabel"},
        {PageId::Information, "playerHeading", 2040, 1560, 2325, 465, "QLabel", QStringLiteral("Qué es Zuvo 3.0")},
        {PageId::Information, "programLink", 960, 2760, 3615, 975, "tornavela::PressLabel"},
        {PageId::Information, "checkMark", 1200, 2880, 735, 690, "QLabel"},
        {PageId::Information, "programHeading", 2040, 3000, 2685, 465, "QLabel", QStringLiteral("Qué es Tornavela")},
        {PageId::Information, "arrowsPicture", 5840, 3550, 1860, 1650, "QLabel"},
        {PageId::Information, "forwardHotspot", 6840, 3600, 855, 615, "tornavela::PressLabel"},
        {PageId::Information, "backHotspot", 5880, 4440, 855, 735, "tornavela::PressLabel"},

        {PageId::AboutPlayer, "infoSign", 240, 240, 600, 525, "QLabel"},
        {PageId::AboutPlayer, "pageTitle", 1080, 240, 2325, 465, "QLabel", QStringLiteral("Qué es Zuvo 3.0")},
        {PageId::AboutPlayer, "summary", 240, 1080, 7575, 735, "QLabel",
         QStringLiteral("Zuvo 3.0 es un programa que permite ejecutar actividades multimedia "
                        "creadas con unas características particulares.")},
        {PageId::AboutPlayer, "authorsDescription", 240, 1740, 7335, 2775, "QLabel"},
        {PageId::AboutPlayer, "returnPicture", 6600, 4320, 1125, 855, "tornavela::PressLabel"},

        {PageId::AboutProgram, "infoSign", 240, 240, 600, 525, "QLabel"},
        {PageId::AboutProgram, "pageTitle", 1080, 240, 2685, 465, "QLabel", QStringLiteral("Qué es Tornavela")},
        {PageId::AboutProgram, "summary", 240, 840, 7335, 735, "QLabel",
         QStringLiteral("Tornavela automatiza la creación de un paquete de actividades que se "
                        "ejecutará con Zuvo 3.0.")},
        {PageId::AboutProgram, "contentsIntro", 240, 1515, 7335, 735, "QLabel",
         QStringLiteral("Este paquete de actividades está pensado para trabajar los nombres y "
                        "está formado por:")},
        {PageId::AboutProgram, "oralNamesItem", 600, 2160, 7095, 735, "QLabel",
         QStringLiteral("1.- Actividades para mostrar el nombre de los objetos o personas a "
                        "nivel oral.")},
        {PageId::AboutProgram, "oralMatchingItem", 600, 2805, 7095, 735, "QLabel",
         QStringLiteral("2.- Actividades para relacionar el nombre que se escucha con el "
                        "objeto o persona.")},
        {PageId::AboutProgram, "writtenNamesItem", 600, 3480, 7095, 735, "QLabel",
         QStringLiteral("3.- Actividades para mostrar el nombre de los objetos o personas a "
                        "nivel escrito.")},
        {PageId::AboutProgram, "writtenMatchingItem", 600, 4155, 6135, 735, "QLabel",
         QStringLiteral("4.- Actividades para relacionar el nombre escrito con el objeto o "
                        "persona.")},
        {PageId::AboutProgram, "returnPicture", 6600, 4320, 1125, 855, "tornavela::PressLabel"},
    };
    // clang-format on
    for (const Row &row : rows) {
        // Row tags read like "Introduction/pageTitle", so a failure names the page and the
        // control. The place is stored in the table's own units and converted only in the test.
        QTest::addRow("%s/%s", qPrintable(pageName(row.page)), row.name)
            << row.page << QString::fromLatin1(row.name)
            << QRect(row.left, row.top, row.width, row.height) << QString::fromLatin1(row.kind)
            << row.text;
    }
}

void ShellPagesTest::controlsLieWhereTheLayoutSays()
{
    QFETCH(PageId, page);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, kind);
    QFETCH(QString, text);

    ShellFixture f;
    Page *shown = f.openAt(page);
    QVERIFY(shown);
    // Requires exactly one widget with the name. A duplicate would make findChild in middleOf and
    // the other tests pick one of them unpredictably.
    const QList<QWidget *> found = shown->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *control = found.first();
    // metaObject() gives the most derived class declared with Q_OBJECT, with its namespace, which
    // is why rows say "tornavela::PressLabel".
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // The expected rectangle is built by twips from the row's four numbers and compared with
    // geometry(), which is relative to the control's parent.
    QCOMPARE(control->geometry(), twips(place.left(), place.top(), place.width(), place.height()));
    // Text is read only through QLabel or QPushButton; a control that is neither has its text
    // column ignored.
    if (!text.isEmpty()) {
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), text);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
    }
}

void ShellPagesTest::labelsLookAsDesigned_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("ground"); // invalid: transparent, the page shows through

    using enum PageId;
    // A default-constructed QColor is invalid; the test reads that as "no fill, the page shows
    // through".
    const QColor clear;
    // The highlight ground comes from highlightedTextColour, so these rows follow whatever that
    // function returns.
    const QColor highlight = highlightedTextColour();
    const QColor white = colours::White;
    const QColor blue = colours::Blue;
    const QColor red = colours::Red;
    struct Row
    {
        PageId page;
        const char *name;
        qreal points;
        QColor colour;
        QColor ground;
    };
    const Row rows[] = {
        {Splash, "licenceLink", 9.75, blue, highlight},
        {Introduction, "pageTitle", 15.75, blue, highlight},
        {Introduction, "versionLabel", 8.25, blue, highlight},
        {Introduction, "description", 12, blue, clear},
        {Introduction, "infoWords", 12, blue, clear},
        {Introduction, "warningHeading", 9.75, red, highlight},
        {Introduction, "disclaimer", 9.75, red, clear},
        {Introduction, "cornerPatch", 12, blue, white},
        {Credits, "versionLabel", 9.75, blue, white},
        {Credits, "creditLine", 9.75, blue, white},
        {Credits, "licenceLink", 9.75, blue, white},
        {Information, "pageTitle", 15.75, blue, highlight},
        {Information, "playerHeading", 15.75, blue, highlight},
        {Information, "programHeading", 15.75, blue, highlight},
        {AboutPlayer, "pageTitle", 15.75, blue, highlight},
        {AboutPlayer, "summary", 12, blue, clear},
        {AboutPlayer, "authorsDescription", 12, blue, clear},
        {AboutProgram, "pageTitle", 15.75, blue, highlight},
        {AboutProgram, "summary", 12, blue, clear},
        {AboutProgram, "writtenMatchingItem", 12, blue, clear},
    };
    for (const Row &row : rows) {
        // Boldness is derived from the size: every 15.75-point row is expected bold and every
        // other size not bold. A bold label of another size would need its own column instead of
        // this rule.
        QTest::addRow("%s/%s", qPrintable(pageName(row.page)), row.name)
            << row.page << QString::fromLatin1(row.name) << row.points << (row.points == 15.75)
            << row.colour << row.ground;
    }
}

void ShellPagesTest::labelsLookAsDesigned()
{
    QFETCH(PageId, page);
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QColor, ground);

    ShellFixture f;
    auto *label = f.openAt(page)->findChild<QLabel *>(name);
    QVERIFY(label);
    // QCOMPARE on floating-point values is fuzzy, so 9.75 matches a size stored with rounding
    // noise.
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Background filling must be on exactly when a ground colour is given. A transparent label
    // must not fill, or it would hide the page picture behind it.
    QCOMPARE(label->autoFillBackground(), ground.isValid());
    if (ground.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), ground);
}

void ShellPagesTest::pagesHaveTheirFrame_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client"); // twips
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("dialog");

    const QColor highlight = highlightedTextColour();
    const QColor white = colours::White;
    // Client sizes are stored in the layout's units and converted with px at comparison time.
    QTest::newRow("Form1") << PageId::Splash << "Tornavela" << QSize(7755, 5265) << highlight
                           << false;
    QTest::newRow("frmAbout") << PageId::Introduction << "Acerca de Tornavela" << QSize(7785, 5295)
                              << highlight << true;
    QTest::newRow("Form9") << PageId::Credits << "Software libre: GPL-3.0 o posterior"
                           << QSize(4680, 3195) << white << false;
    QTest::newRow("Form13") << PageId::Information << "Tornavela" << QSize(7755, 5265) << white
                            << false;
    QTest::newRow("Form11") << PageId::AboutPlayer << "Tornavela" << QSize(7755, 5265) << white
                            << false;
    QTest::newRow("Form12") << PageId::AboutProgram << "Tornavela" << QSize(7755, 5265) << white
                            << false;
}

void ShellPagesTest::pagesHaveTheirFrame()
{
    QFETCH(PageId, page);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QColor, ground);
    QFETCH(bool, dialog);

    ShellFixture f;
    Page *shown = f.openAt(page);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), pageName(page));
    QCOMPARE(shown->windowTitle(), caption);
    // Requires an exact pixel size. Together with the next check, equal minimum and maximum sizes
    // mean the window cannot be resized.
    QCOMPARE(shown->size(), QSize(px(client.width()), px(client.height())));
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    QCOMPARE(shown->palette().color(QPalette::Window), ground);
    const Qt::WindowFlags flags = shown->windowFlags();
    // Only the introduction row expects a dialog window; every other page is a plain window.
    QCOMPARE(shown->windowType(), dialog ? Qt::Dialog : Qt::Window);
    // None of the title-bar buttons may be present, so these pages can be left only through their
    // own controls.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
}

// A label too small for its text shows it cut off; the texts are fixed, so they must fit.
// The line box of the stand-in typefaces is taller than the designed one's, so what must
// fit in height is the ink: every line down to its baseline, and a single line's glyphs.
void ShellPagesTest::textsFitTheirLabels()
{
    const PageId pages[] = {PageId::Splash,      PageId::Introduction, PageId::Credits,
                            PageId::Information, PageId::AboutPlayer,  PageId::AboutProgram};
    for (PageId id : pages) {
        ShellFixture f;
        Page *shown = f.openAt(id);
        QVERIFY(shown);
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QString where = pageName(id) + QLatin1Char('/') + label->objectName();
            const QFontMetrics metrics(label->font());
            // For a wrapped label, heightForWidth gives the full laid-out height; taking away the
            // descent leaves the last line's baseline. For one line, the tight box's bottom is
            // measured from the baseline, so with an ascent of 12 and a "g" reaching 3 below, 15
            // pixels are needed.
            const int needed =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) - metrics.descent()
                    : metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
            QVERIFY2(
                needed <= label->height(),
                qPrintable(where + QStringLiteral(": %1 > %2").arg(needed).arg(label->height())));
            // Width is checked only for single-line labels; a wrapped label breaks its lines
            // within its own width.
            if (!label->wordWrap())
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(where));
        }
    }
}

// Opaque controls are stacked in the order they are made; one made after a label would
// paint over the label's words where the two meet. (The rules are meant to lie on words.)
void ShellPagesTest::noOpaqueControlCoversAText()
{
    const PageId pages[] = {PageId::Splash,      PageId::Introduction, PageId::Credits,
                            PageId::Information, PageId::AboutPlayer,  PageId::AboutProgram};
    for (PageId id : pages) {
        ShellFixture f;
        const QList<QWidget *> controls =
            f.openAt(id)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            auto *label = qobject_cast<QLabel *>(controls[i]);
            if (!label || label->text().isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            // The area the words take: a wrapped label fills its width down to its laid-out
            // height; a single line is as wide as its advance and one line high.
            const QSize words =
                label->wordWrap()
                    ? QSize(label->width(), label->heightForWidth(label->width()))
                    : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
            // Clipping to the label's geometry drops text that falls outside the label, since that
            // text is not painted anyway.
            const QRect ink = QRect(label->pos(), words) & label->geometry();
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QWidget *above = controls[j];
                // Only QLabels that fill their background, and QPushButtons, count as opaque here.
                // Anything else above a label is not checked.
                if ((qobject_cast<QLabel *>(above) && above->autoFillBackground()) ||
                    qobject_cast<QPushButton *>(above))
                    QVERIFY2(!above->geometry().intersects(ink),
                             qPrintable(pageName(id) + QLatin1Char('/') + above->objectName() +
                                        QStringLiteral(" over ") + label->objectName()));
            }
        }
    }
}

void ShellPagesTest::rulesLieUnderTheirWords_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("words");

    using enum PageId;
    // Row tags read "page/rule". The words are taken as UTF-8 so a phrase with accents could be
    // searched for in the label's text.
    auto row = [](PageId page, const char *rule, const char *label, const char *words) {
        QTest::addRow("%s/%s", qPrintable(pageName(page)), rule)
            << page << QString::fromLatin1(rule) << QString::fromLatin1(label)
            << QString::fromUtf8(words);
    };
    row(Introduction, "namesRule", "description", "los nombres");
    row(AboutProgram, "oralNamesRule", "oralNamesItem", "mostrar el nombre");
    row(AboutProgram, "oralLevelRule", "oralNamesItem", "nivel oral.");
    row(AboutProgram, "oralMatchingRule", "oralMatchingItem",
        "relacionar el nombre que se escucha");
    row(AboutProgram, "writtenNamesRule", "writtenNamesItem", "mostrar el nombre");
    row(AboutProgram, "writtenLevelRule", "writtenNamesItem", "nivel escrito.");
    row(AboutProgram, "writtenMatchingRule", "writtenMatchingItem", "relacionar el nombre escrito");
}

// Read from the label's own ink: the rule starts and ends under letters, with blank (a word's
// end) just beyond both ends, a little below the letters' foot.
void ShellPagesTest::rulesLieUnderTheirWords()
{
    QFETCH(PageId, page);
    QFETCH(QString, rule);
    QFETCH(QString, label);
    QFETCH(QString, words);

    ShellFixture f;
    Page *shown = f.openAt(page);
    auto *text = shown->findChild<QLabel *>(label);
    QVERIFY(text);
    // Fails early if the label's text no longer contains the phrase, before any pixel checks run.
    QVERIFY(text->text().contains(words));
    // The anchored pattern matches the rule's name alone or followed by one lowercase letter. Each
    // frame it finds must pass every check below.
    const QList<QFrame *> rules = shown->findChildren<QFrame *>(
        QRegularExpression(QStringLiteral("^%1[a-z]?$").arg(rule)), Qt::FindDirectChildrenOnly);
    QVERIFY(!rules.isEmpty());

    // Renders only the label into a transparent image, so opaque alpha marks its letters. The
    // threshold of 96 out of 255 in inked ignores faint antialiasing.
    QImage ink(text->size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    text->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    // Reports whether column x has ink anywhere from top to bottom, with both clipped to the
    // image. A column outside the label counts as blank.
    const auto inked = [&ink](int x, int top, int bottom) {
        if (x < 0 || x >= ink.width())
            return false;
        for (int y = std::max(0, top); y <= bottom && y < ink.height(); ++y) {
            if (qAlpha(ink.pixel(x, y)) > 96)
                return true;
        }
        return false;
    };
    const int ascent = text->fontMetrics().ascent();
    for (QFrame *line : rules) {
        // Each rule must be a single-pixel line in DarkBlue.
        QCOMPARE(line->height(), 1);
        QCOMPARE(line->palette().color(QPalette::Window), colours::DarkBlue);
        // Moves the rule into the label's coordinates by subtracting the label's position. This
        // holds because the rule and the label share the page as their parent.
        const QRect at = line->geometry().translated(-text->pos());
        // The band of letters standing on the rule.
        const int top = at.top() - ascent;
        const int bottom = at.top() - 1;
        const auto inkBetween = [&](int from, int to) {
            for (int x = from; x <= to; ++x) {
                if (inked(x, top, bottom))
                    return true;
            }
            return false;
        };
        const QString where = line->objectName();
        // The rule's first and last four columns must have letters above them, and the three
        // columns just beyond each end must be blank. For a rule spanning x = 100 to 180, ink is
        // needed in 100–103 and in 177–180, and none in 97–99 or in 181–183.
        QVERIFY2(inkBetween(at.left(), at.left() + 3), qPrintable(where + " starts under blank"));
        QVERIFY2(inkBetween(at.right() - 3, at.right()), qPrintable(where + " ends under blank"));
        QVERIFY2(!inkBetween(at.left() - 3, at.left() - 1),
                 qPrintable(where + " starts inside a word"));
        QVERIFY2(!inkBetween(at.right() + 1, at.right() + 3),
                 qPrintable(where + " stops inside a word"));
        // Under the foot of the letters, not through them: on its own row only a descender
        // (the q of "que") may have ink.
        int crossed = 0;
        // Counts the columns where the rule's own row already has ink. More than three means the
        // rule cuts through letters rather than lying under them.
        for (int x = at.left(); x <= at.right(); ++x)
            crossed += inked(x, at.top(), at.top()) ? 1 : 0;
        QVERIFY2(crossed <= 3, qPrintable(where + QStringLiteral(" crosses %1").arg(crossed)));
    }
}

void ShellPagesTest::backgroundLeavesTheLinksClear_data()
{
    QTest::addColumn<PageId>("page");
    // Names the label whose one-line text is measured for the check.
    QTest::addColumn<QString>("link"); // its words
    QTest::newRow("introduction") << PageId::Introduction << "infoWords";
    QTest::newRow("requirements") << PageId::Requirements << "infoLink";
}

// The page picture's cable runs through nothing that is to be read: under the words of
// "Más información" it is plain white.
void ShellPagesTest::backgroundLeavesTheLinksClear()
{
    QFETCH(PageId, page);
    QFETCH(QString, link);

    ShellFixture f;
    auto *words = f.openAt(page)->findChild<QLabel *>(link);
    QVERIFY(words);
    const QFontMetrics metrics(words->font());
    // The rectangle the words take on the page: the label's position, its text's advance as width
    // and one line's height.
    const QRect ink(words->pos(),
                    QSize(metrics.horizontalAdvance(words->text()), metrics.height()));
    // The background picture is looked up by name, not taken from the page, and is sampled at page
    // coordinates times its device pixel ratio. At a ratio of 2, page point (10, 5) reads picture
    // pixel (20, 10).
    const QImage background = Pictures::pixmap(QStringLiteral("background")).toImage();
    const qreal ratio = background.devicePixelRatio();
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QRgb pixel = background.pixel(int(x * ratio), int(y * ratio));
            // Pure white or fully transparent both count as clear; any other pixel fails, and the
            // message gives its page coordinates.
            QVERIFY2(pixel == qRgb(255, 255, 255) || qAlpha(pixel) == 0,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void ShellPagesTest::pagesHaveOnlyTheirHotspots()
{
    // The information page has neither stop nor help; the about pages and the splash none at
    // all.
    const struct
    {
        PageId page;
        QStringList absent;
    } cases[] = {
        {PageId::Splash, {"forwardHotspot", "backHotspot", "stopHotspot", "helpSign"}},
        {PageId::Information, {"stopHotspot", "helpSign"}},
        {PageId::AboutPlayer, {"forwardHotspot", "backHotspot", "stopHotspot", "helpSign"}},
        {PageId::AboutProgram, {"forwardHotspot", "backHotspot", "stopHotspot", "helpSign"}},
    };
    // Each case gets its own fixture. findChild searches recursively, so a hotspot nested inside
    // another widget would still be found and fail the case.
    for (const auto &c : cases) {
        ShellFixture f;
        Page *shown = f.openAt(c.page);
        for (const QString &name : c.absent)
            QVERIFY2(!shown->findChild<QWidget *>(name),
                     qPrintable(pageName(c.page) + QLatin1Char('/') + name));
    }
}

// ---------------------------------------------------------------------------------------
// Moves

void ShellPagesTest::everyMoveLeadsWhereTheTableSays_data()
{
    QTest::addColumn<PageList>("before"); // opened in order; the last is pressed on
    QTest::addColumn<QString>("control"); // empty: the page itself
    QTest::addColumn<QPoint>("at");       // for a press on the page itself
    QTest::addColumn<QString>("cue");     // file name as the move asks for it
    QTest::addColumn<PageList>("openAtCue");
    QTest::addColumn<PageList>("after");
    QTest::addColumn<PageId>("front"); // visible afterwards (ignored when nothing's open)

    using enum PageId;
    // Marks rows that press a named control; the test then takes the point from that control's
    // middle instead.
    const QPoint none(-1, -1);
    // The splash changes pages before its cue; everything else plays first.
    QTest::newRow("splash press on the logo")
        << PageList{Splash} << QString() << QPoint(240, 120) << "IR_NEW.WAV"
        << PageList{Introduction} << PageList{Introduction} << Introduction;
    // The licence label opens the credits box over the splash. When the cue starts only the splash
    // is open; afterwards both are.
    QTest::newRow("splash licence label")
        << PageList{Splash} << "licenceLink" << none << "IR_NEW.WAV" << PageList{Splash}
        << PageList{Splash, Credits} << Credits;
    QTest::newRow("introduction forward")
        << PageList{Introduction} << "forwardHotspot" << none << "IR_NEW.WAV"
        << PageList{Introduction} << PageList{Destination} << Destination;
    QTest::newRow("introduction back")
        << PageList{Introduction} << "backHotspot" << none << "IR_END.WAV" << PageList{Introduction}
        << PageList{Splash} << Splash;
    QTest::newRow("introduction more information")
        << PageList{Introduction} << "infoLink" << none << "IR_NEW.WAV" << PageList{Introduction}
        << PageList{Information} << Information;
    QTest::newRow("introduction help")
        << PageList{Introduction} << "helpSign" << none << "IR_NEW.WAV" << PageList{Introduction}
        << PageList{Information} << Information;
    // An empty after-list means the wizard has ended. The front column is then not checked, since
    // nothing is open.
    QTest::newRow("introduction stop ends")
        << PageList{Introduction} << "stopHotspot" << none << "IR_END.WAV" << PageList{Introduction}
        << PageList{} << Introduction;
    QTest::newRow("information forward skips the introduction")
        << PageList{Information} << "forwardHotspot" << none << "IR_NEW.WAV"
        << PageList{Information} << PageList{Destination} << Destination;
    QTest::newRow("information back")
        << PageList{Information} << "backHotspot" << none << "IR_END.WAV" << PageList{Information}
        << PageList{Introduction} << Introduction;
    QTest::newRow("information to the player")
        << PageList{Information} << "playerLink" << none << "IR_NEW.WAV" << PageList{Information}
        << PageList{AboutPlayer} << AboutPlayer;
    QTest::newRow("information to this program")
        << PageList{Information} << "programLink" << none << "IR_NEW.WAV" << PageList{Information}
        << PageList{AboutProgram} << AboutProgram;
    QTest::newRow("player return picture")
        << PageList{AboutPlayer} << "returnPicture" << none << "IR_END.WAV" << PageList{AboutPlayer}
        << PageList{Information} << Information;
    QTest::newRow("program return picture")
        << PageList{AboutProgram} << "returnPicture" << none << "IR_END.WAV"
        << PageList{AboutProgram} << PageList{Information} << Information;
    QTest::newRow("program return words")
        << PageList{AboutProgram} << "returnWords" << none << "IR_END.WAV" << PageList{AboutProgram}
        << PageList{Information} << Information;
    // Closing the credits box shows the splash again when the splash is open behind it. When the
    // box is the last page open, the program ends.
    QTest::newRow("credits Aceptar, splash behind")
        << PageList{Splash, Credits} << "acceptButton" << none << "IR_END.WAV"
        << PageList{Splash, Credits} << PageList{Splash} << Splash;
    QTest::newRow("credits Aceptar, last page ends")
        << PageList{Credits} << "acceptButton" << none << "IR_END.WAV" << PageList{Credits}
        << PageList{} << Credits;
}

void ShellPagesTest::everyMoveLeadsWhereTheTableSays()
{
    QFETCH(PageList, before);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, cue);
    QFETCH(PageList, openAtCue);
    QFETCH(PageList, after);
    QFETCH(PageId, front);

    ShellFixture f;
    Page *pressed = f.openAll(before);
    QVERIFY(pressed);
    // The id is read before the press because the press may destroy the page.
    const PageId from = pressed->id();
    // A QPointer becomes null when its page is deleted; the last check uses this to show the page
    // was destroyed.
    QPointer<Page> leaving = pressed;

    PageList atCue;
    bool frontVisibleAtCue = false;
    // The stub calls onCue when a cue starts. The hook records the open pages and whether the
    // front page is visible at that moment, for comparison after the press.
    f.platform.onCue = [&] {
        atCue = f.wizard->openPages();
        frontVisibleAtCue = f.wizard->page(front) && f.wizard->page(front)->isVisible();
    };
    // With no control named, the row's pixel point is pressed; otherwise the control's middle is
    // pressed.
    const QPoint where = control.isEmpty() ? at : middleOf(pressed, control);
    QVERIFY2(where.x() >= 0, qPrintable(control));
    pressAt(pressed, where);

    // Each move must play exactly one cue.
    QCOMPARE(f.platform.cues.size(), 1);
    QCOMPARE(f.lastCueName(), cue);
    // Both sides are made absolute, so the cue must come from the scratch folder even though no
    // file of that name exists there.
    QCOMPARE(QFileInfo(f.platform.cues.first()).absolutePath(),
             QFileInfo(f.cueFolder.path()).absoluteFilePath());
    QCOMPARE(sorted(atCue), sorted(openAtCue));
    // A page opened by the move is shown only after its cue has started.
    if (!before.contains(front))
        QVERIFY(!frontVisibleAtCue);

    QCOMPARE(sorted(f.wizard->openPages()), sorted(after));
    // The wizard has ended exactly when no page is left open.
    QCOMPARE(f.wizard->hasEnded(), after.isEmpty());
    if (!after.isEmpty())
        QVERIFY(f.page(front)->isVisible());
    // Closing destroys the page.
    if (!after.contains(from))
        QVERIFY(leaving.isNull());
}

void ShellPagesTest::pressAnywhereOnALinkFollowsIt_data()
{
    QTest::addColumn<PageId>("page");
    // Splash rows give pixels directly; the other rows use pointInTwips.
    QTest::addColumn<QPoint>("at"); // pixels on the page
    QTest::addColumn<PageId>("next");

    using enum PageId;
    auto row = [](const char *name, PageId page, QPoint at, PageId next) {
        QTest::newRow(name) << page << at << next;
    };
    // The splash: anywhere but the licence label.
    row("splash logo lettering", Splash, QPoint(150, 60), Introduction);
    row("splash mouse drawing", Splash, QPoint(420, 50), Introduction);
    row("splash top left corner", Splash, QPoint(0, 0), Introduction);
    row("splash bottom right corner", Splash, QPoint(516, 350), Introduction);
    row("splash just right of the licence label", Splash, pointInTwips(1950, 4900), Introduction);
    row("splash just above the licence label", Splash, pointInTwips(500, 4780), Introduction);
    // "Más información": the sign, the words and the gap between them.
    row("information sign", Introduction, pointInTwips(540, 2420), Information);
    row("words Más información", Introduction, pointInTwips(1800, 2400), Information);
    row("gap between sign and words", Introduction, pointInTwips(900, 2400), Information);
    row("link's far corner", Introduction, pointInTwips(2760, 2645), Information);
    // The two links of the information page.
    row("pointing hand", Information, pointInTwips(1430, 1770), AboutPlayer);
    row("title Qué es Zuvo 3.0", Information, pointInTwips(3000, 1790), AboutPlayer);
    row("gap hand to title", Information, pointInTwips(1900, 1800), AboutPlayer);
    row("white under the title", Information, pointInTwips(4400, 2250), AboutPlayer);
    row("check mark", Information, pointInTwips(1560, 3220), AboutProgram);
    row("title Qué es Tornavela", Information, pointInTwips(3300, 3230), AboutProgram);
    row("gap mark to title", Information, pointInTwips(1990, 3200), AboutProgram);
    row("white left of the mark", Information, pointInTwips(980, 2780), AboutProgram);
    // The return pictures, at their corners.
    row("lizard top left", AboutPlayer, pointInTwips(6610, 4330), Information);
    row("lizard bottom right", AboutProgram, pointInTwips(7715, 5165), Information);
}

void ShellPagesTest::pressAnywhereOnALinkFollowsIt()
{
    QFETCH(PageId, page);
    QFETCH(QPoint, at);
    QFETCH(PageId, next);

    ShellFixture f;
    pressAt(f.openAt(page), at);
    // Compared unsorted because exactly one page must remain, the link's target, and one cue must
    // have played.
    QCOMPARE(f.wizard->openPages(), PageList{next});
    QCOMPARE(f.platform.cues.size(), 1);
}

void ShellPagesTest::pressesOffTheLinksDoNothing_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("control"); // pressed in its middle, or empty
    QTest::addColumn<QPoint>("at");       // pixels, when no control is named

    using enum PageId;
    const QPoint none(-1, -1);
    // Captures none by reference; none lives until the end of this data function, after every
    // call.
    auto onControl = [&](PageId page, const char *name) {
        QTest::addRow("%s/%s", qPrintable(pageName(page)), name)
            << page << QString::fromLatin1(name) << none;
    };
    auto atPoint = [](const char *name, PageId page, QPoint at) {
        QTest::newRow(name) << page << QString() << at;
    };
    // The about pages can be left only by their return picture.
    for (const char *name : {"infoSign", "pageTitle", "summary", "authorsDescription"})
        onControl(AboutPlayer, name);
    for (const char *name : {"infoSign", "pageTitle", "summary", "contentsIntro", "oralNamesItem",
                             "oralMatchingItem", "writtenNamesItem", "writtenMatchingItem"})
        onControl(AboutProgram, name);
    // Points on no control, where a press reaches only the page itself.
    atPoint("about page empty corner", AboutPlayer, pointInTwips(7700, 100));
    atPoint("about page just left of the lizard", AboutProgram, pointInTwips(6560, 4700));
    // Beside the help sign, the top right corner reacts to nothing.
    atPoint("introduction top right corner", Introduction, pointInTwips(7740, 60));
    for (const char *name :
         {"pageTitle", "versionLabel", "description", "warningHeading", "disclaimer"})
        onControl(Introduction, name);
    atPoint("introduction just right of the link", Introduction, pointInTwips(2800, 2400));
    onControl(Information, "pageTitle");
    onControl(Information, "infoSign");
    atPoint("information between the links", Information, pointInTwips(2000, 2500));
    atPoint("information where a stop sign would be", Information, pointInTwips(400, 4800));
    atPoint("information top right corner", Information, pointInTwips(7300, 500));
    for (const char *name : {"programIcon", "logo", "creditLine", "versionLabel"})
        onControl(Credits, name);
}

void ShellPagesTest::pressesOffTheLinksDoNothing()
{
    QFETCH(PageId, page);
    QFETCH(QString, control);
    QFETCH(QPoint, at);

    ShellFixture f;
    Page *shown = f.openAt(page);
    QPointer<Page> same = shown;
    // Same lookup as in everyMoveLeadsWhereTheTableSays, so a renamed control fails the check
    // below instead of pressing at (-1, -1).
    const QPoint where = control.isEmpty() ? at : middleOf(shown, control);
    QVERIFY2(where.x() >= 0, qPrintable(control));
    pressAt(shown, where);
    // A press that does nothing must also play nothing.
    QVERIFY(f.platform.cues.isEmpty());
    QCOMPARE(f.wizard->openPages(), PageList{page});
    // The page must be the very same object, not a new page of the same kind.
    QCOMPARE(f.page(page), same.data());
    QVERIFY(shown->isVisible());
}

// ---------------------------------------------------------------------------------------
// The credits box

void ShellPagesTest::licenceLabelTwiceLeavesOneCreditsBox()
{
    ShellFixture f;
    Page *splash = f.openAt(PageId::Splash);
    const QPoint licence = middleOf(splash, QStringLiteral("licenceLink"));
    pressAt(splash, licence);
    QPointer<Page> box = f.page(PageId::Credits);
    QVERIFY(box);
    // The second press again goes to the splash's own window. The box is a separate window, so it
    // does not stand in the way.
    pressAt(splash, licence);

    QCOMPARE(f.page(PageId::Credits), box.data());
    QVERIFY(box->isVisible());
    QVERIFY(splash->isVisible());
    QCOMPARE(sorted(f.wizard->openPages()), sorted({PageId::Splash, PageId::Credits}));
    // Counts top-level windows by object name. This would also catch a second box that the wizard
    // does not track among its open pages.
    int boxes = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        boxes += window->objectName() == pageName(PageId::Credits) ? 1 : 0;
    QCOMPARE(boxes, 1);
    // Both presses play the opening cue, even though only one box exists.
    QCOMPARE(f.platform.cues.size(), 2);
    for (const QString &cue : std::as_const(f.platform.cues))
        QCOMPARE(QFileInfo(cue).fileName(), QStringLiteral("IR_NEW.WAV"));
}

void ShellPagesTest::creditsBoxStaysOpenAcrossMoves()
{
    ShellFixture f;
    Page *splash = f.openAt(PageId::Splash);
    pressAt(splash, middleOf(splash, QStringLiteral("licenceLink")));
    QPointer<Page> box = f.page(PageId::Credits);
    QVERIFY(box);
    // A press on the splash away from the licence label moves on to the introduction, while the
    // box stays open.
    pressAt(splash, QPoint(200, 100));

    // Through the side path and back to a new splash.
    const struct
    {
        PageId page;
        const char *control;
        PageId next;
    } walk[] = {
        {PageId::Introduction, "infoLink", PageId::Information},
        {PageId::Information, "playerLink", PageId::AboutPlayer},
        {PageId::AboutPlayer, "returnPicture", PageId::Information},
        {PageId::Information, "programLink", PageId::AboutProgram},
        {PageId::AboutProgram, "returnPicture", PageId::Information},
        {PageId::Information, "backHotspot", PageId::Introduction},
        {PageId::Introduction, "backHotspot", PageId::Splash},
    };
    // After every step exactly two pages are open, the step's target and the same credits box, and
    // the box is still visible.
    for (const auto &step : walk) {
        Page *current = f.page(step.page);
        QVERIFY2(current, qPrintable(pageName(step.page)));
        pressAt(current, middleOf(current, QLatin1String(step.control)));
        QCOMPARE(sorted(f.wizard->openPages()), sorted({step.next, PageId::Credits}));
        QCOMPARE(f.page(PageId::Credits), box.data());
        QVERIFY(box->isVisible());
    }
}

void ShellPagesTest::stopWithCreditsBoxOpenWaitsForAceptar()
{
    ShellFixture f;
    Page *splash = f.openAt(PageId::Splash);
    pressAt(splash, middleOf(splash, QStringLiteral("licenceLink")));
    pressAt(splash, QPoint(300, 200));
    Page *introduction = f.page(PageId::Introduction);
    QVERIFY(introduction);
    // Stop does not end the program while the box is open. The introduction closes, and the box
    // alone remains.
    pressAt(introduction, middleOf(introduction, QStringLiteral("stopHotspot")));

    QVERIFY(!f.wizard->hasEnded());
    QCOMPARE(f.wizard->openPages(), PageList{PageId::Credits});
    Page *box = f.page(PageId::Credits);
    // Aceptar on the last open page ends the program, and its closing cue is the last one played.
    pressAt(box, middleOf(box, QStringLiteral("acceptButton")));
    QVERIFY(f.wizard->hasEnded());
    QVERIFY(f.wizard->openPages().isEmpty());
    QCOMPARE(f.lastCueName(), QStringLiteral("IR_END.WAV"));
}

void ShellPagesTest::licenceLineOpensTheLicence_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("a program opens it") << true;
    QTest::newRow("nothing opens it") << false;
}

// The credits name the team and the years, with no address; the licence line opens the
// licence text that comes with the program, or says where it is.
void ShellPagesTest::licenceLineOpensTheLicence()
{
    QFETCH(bool, opens);
    // Uses the plain fixture: only the licence press happens here, and it must play no cue at all.
    WizardFixture f;
    Page *box = f.openAt(PageId::Credits);
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("creditLine"))->text(),
             QStringLiteral("Equipo Tornavela, 2026"));
    // No label on the credits box may contain an '@'.
    for (const QLabel *label : box->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QLatin1Char('@')), qPrintable(label->text()));
    // Decides what the stub reports when asked to open a document, so both outcomes can be tested.
    f.platform.openDocumentResult = opens;
    pressAt(box, middleOf(box, QStringLiteral("licenceLink")));

    QCOMPARE(f.platform.openedDocuments.size(), 1);
    const QString licence = f.platform.openedDocuments.first();
    // The opened path must be a real licence file; its first line starts with the heading text and
    // the spaces before it.
    QVERIFY2(test::readFile(licence).startsWith("                    GNU GENERAL PUBLIC LICENSE"),
             qPrintable(licence));
    // When nothing can open the licence, exactly one message is shown, and it ends with a CRLF
    // followed by the licence's path.
    QCOMPARE(f.platform.messages.size(), opens ? 0 : 1);
    if (!opens)
        QVERIFY(f.platform.messages.first().text.endsWith(QStringLiteral("\r\n") + licence));
    QVERIFY(box->isVisible());
    QVERIFY(f.platform.cues.isEmpty());
}

void ShellPagesTest::backAndForwardGiveFreshPages()
{
    ShellFixture f;
    Page *first = f.openAt(PageId::Introduction);
    QPointer<Page> firstIntroduction = first;
    // Going back from the introduction closes it, and the press on the splash then opens an
    // introduction again.
    pressAt(first, middleOf(first, QStringLiteral("backHotspot")));
    Page *splash = f.page(PageId::Splash);
    QVERIFY(splash);
    pressAt(splash, QPoint(100, 100));
    // The first introduction must have been destroyed, so the one now showing is a newly built
    // page.
    QVERIFY(firstIntroduction.isNull());
    Page *second = f.page(PageId::Introduction);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(f.wizard->openPages(), PageList{PageId::Introduction});
}

// ---------------------------------------------------------------------------------------
// Cues

void ShellPagesTest::cuesAreFoundWhateverTheCase_data()
{
    QTest::addColumn<PageList>("before");
    QTest::addColumn<QString>("control");
    // Names which of the two files written below the played cue must resolve to.
    QTest::addColumn<QString>("file"); // as it lies in the folder

    using enum PageId;
    QTest::newRow("splash press, literal IR_new.WAV")
        << PageList{Splash} << QString() << "ir_new.wav";
    QTest::newRow("licence label, literal IR_NEW.WAV") << PageList{Splash} << "licenceLink"
                                                       << "ir_new.wav";
    QTest::newRow("information back, literal IR_END.WAV") << PageList{Information} << "backHotspot"
                                                          << "Ir_End.Wav";
    QTest::newRow("introduction back, literal IR_end.WAV")
        << PageList{Introduction} << "backHotspot"
        << "Ir_End.Wav";
}

void ShellPagesTest::cuesAreFoundWhateverTheCase()
{
    QFETCH(PageList, before);
    QFETCH(QString, control);
    QFETCH(QString, file);

    ShellFixture f;
    // Both files exist in the folder before any page opens. The played name must reach one of them
    // without matching its case exactly.
    QVERIFY(test::writeFile(f.cueFolder.filePath(QStringLiteral("ir_new.wav"))));
    QVERIFY(test::writeFile(f.cueFolder.filePath(QStringLiteral("Ir_End.Wav"))));
    Page *pressed = f.openAll(before);
    // With no control named, the press lands at (200, 100) on the page itself.
    pressAt(pressed, control.isEmpty() ? QPoint(200, 100) : middleOf(pressed, control));
    QCOMPARE(f.platform.cues.size(), 1);
    // Where names ignore case (Windows), the name asked for is the file on disk.
    const QString played = QFileInfo(f.platform.cues.first()).canonicalFilePath();
    const QString onDisk = QFileInfo(f.cueFolder.filePath(file)).canonicalFilePath();
    // FileNameCase decides whether case counts in the comparison.
    QVERIFY2(played.compare(onDisk, FileNameCase) == 0, qPrintable(played + " ≠ " + onDisk));
}

// The build puts the three cue files beside the executables; every move here finds one.
void ShellPagesTest::cuesBesideTheProgramExist()
{
    // Uses the plain fixture, so cues are looked for in the program's own folder rather than in a
    // scratch one.
    WizardFixture f;
    Page *splash = f.openAt(PageId::Splash);
    pressAt(splash, middleOf(splash, QStringLiteral("licenceLink")));
    pressAt(splash, QPoint(200, 100));
    const struct
    {
        PageId page;
        const char *control;
    } walk[] = {
        {PageId::Introduction, "infoLink"},     {PageId::Information, "playerLink"},
        {PageId::AboutPlayer, "returnPicture"}, {PageId::Information, "backHotspot"},
        {PageId::Introduction, "stopHotspot"},  {PageId::Credits, "acceptButton"},
    };
    // Each step presses a control in its page's middle. The last step, Aceptar with the box alone
    // open, ends the program.
    for (const auto &step : walk) {
        Page *current = f.page(step.page);
        QVERIFY2(current, qPrintable(pageName(step.page)));
        pressAt(current, middleOf(current, QLatin1String(step.control)));
    }
    QVERIFY(f.wizard->hasEnded());
    // Two presses on the splash plus six steps make eight moves, and each move plays one cue.
    QCOMPARE(f.platform.cues.size(), 8);
    for (const QString &cue : std::as_const(f.platform.cues))
        QVERIFY2(QFileInfo(cue).isFile(), qPrintable(cue));
}

// QTEST_MAIN provides main, which creates the QApplication and runs every test slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ShellPagesTest)
#include "shell_pages_test.moc"
