// Every page against its table: each row is one control of the page, found by its object name,
// lying where the row puts it once laid out in the typeface at hand; and every named control
// of the page has its row.

#include "app/layout.h"
#include "app/page.h"
#include "pages/all_pages.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QFrame>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tornavela;
using test::WizardFixture;

Q_DECLARE_METATYPE(tornavela::PageId)

namespace {

// The state the pages show something in: a count, a destination the wizard made, a package.
struct GeometryFixture : WizardFixture
{
    GeometryFixture()
    {
        state.destinationFolder =
            QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Tornavela"));
        state.foldersMade << state.destinationFolder;
        state.builtIndexPath =
            QDir(state.destinationFolder).filePath(QStringLiteral("Nombres.pac"));
        state.namesCountWord = QStringLiteral("cuatro");
        state.namesCount = 4;
    }
};

QRect pixels(const TwipsRect &at)
{
    return twips(at);
}

// The row whose place holds this one's: the title a word lies over.
const ControlPlace *holderOf(std::span<const ControlPlace> table, const ControlPlace &place)
{
    for (const ControlPlace &other : table) {
        if (&other != &place && pixels(other.at).contains(pixels(place.at)))
            return &other;
    }
    return nullptr;
}

} // namespace

class GeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsLieWhereTheirTableSays_data();
    void controlsLieWhereTheirTableSays();
    void everyNamedControlHasItsRow_data();
    void everyNamedControlHasItsRow();
    void tablesNameEachControlOnce_data();
    void tablesNameEachControlOnce();

private:
    QTemporaryDir home_;
};

void GeometryTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
}

void GeometryTest::controlsLieWhereTheirTableSays_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<int>("row");
    for (const PageName &entry : AllPages) {
        const std::span<const ControlPlace> table = pageLayout(entry.id);
        for (std::size_t row = 0; row < table.size(); ++row)
            QTest::addRow("%s/%s", entry.objectName, table[row].name)
                << entry.id << static_cast<int>(row);
    }
}

void GeometryTest::controlsLieWhereTheirTableSays()
{
    QFETCH(PageId, page);
    QFETCH(int, row);
    const std::span<const ControlPlace> table = pageLayout(page);
    const ControlPlace &place = table[static_cast<std::size_t>(row)];

    GeometryFixture f;
    Page *shown = f.openAt(page);
    QVERIFY(shown);
    const QList<QWidget *> found = shown->findChildren<QWidget *>(QLatin1String(place.name));
    QCOMPARE(found.size(), 1);
    const QRect actual = found.first()->geometry();
    const QRect designed = pixels(place.at);
    switch (place.placing) {
    case Placing::Exact:
        QCOMPARE(actual, designed);
        break;
    case Placing::GrowsToText:
        QCOMPARE(actual.topLeft(), designed.topLeft());
        QVERIFY2(actual.width() >= designed.width() && actual.height() >= designed.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(actual.width()).arg(actual.height())));
        break;
    case Placing::InTitleGap: {
        QCOMPARE(actual.top(), designed.top());
        QCOMPARE(actual.height(), designed.height());
        const ControlPlace *title = holderOf(table, place);
        QVERIFY(title);
        auto *titleLabel = shown->findChild<QWidget *>(QLatin1String(title->name));
        QVERIFY(titleLabel);
        QVERIFY(titleLabel->geometry().contains(actual));
        break;
    }
    case Placing::Line:
        QCOMPARE(actual, placeInPixels(place));
        break;
    case Placing::UnderWords:
        // Where the words fall depends on the typeface; the rule itself is one pixel high.
        QVERIFY(qobject_cast<QFrame *>(found.first()));
        QCOMPARE(actual.height(), 1);
        QVERIFY(actual.width() > 1);
        break;
    }
}

void GeometryTest::everyNamedControlHasItsRow_data()
{
    QTest::addColumn<PageId>("page");
    for (const PageName &entry : AllPages)
        QTest::newRow(entry.objectName) << entry.id;
}

// A control made outside the table would keep a place and a name nobody can look up.
void GeometryTest::everyNamedControlHasItsRow()
{
    QFETCH(PageId, page);
    QSet<QString> rows;
    QSet<QString> rules;
    for (const ControlPlace &place : pageLayout(page)) {
        rows << QLatin1String(place.name);
        if (place.placing == Placing::UnderWords)
            rules << QLatin1String(place.name);
    }
    GeometryFixture f;
    Page *shown = f.openAt(page);
    QVERIFY(shown);
    for (const QWidget *control : shown->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (name.isEmpty() || name == QStringLiteral("focusFrame") || rows.contains(name))
            continue;
        // A rule whose words run over a second line goes on under them there.
        if (rules.contains(name.chopped(1)))
            continue;
        QFAIL(qPrintable(name + QStringLiteral(" is not in the table of ") + pageName(page)));
    }
}

void GeometryTest::tablesNameEachControlOnce_data()
{
    everyNamedControlHasItsRow_data();
}

void GeometryTest::tablesNameEachControlOnce()
{
    QFETCH(PageId, page);
    QSet<QString> names;
    QSet<QString> designedNames;
    for (const ControlPlace &place : pageLayout(page)) {
        const QString name = QLatin1String(place.name);
        const QString designedName = QLatin1String(place.designedName);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        if (designedName.isEmpty())
            continue;
        QVERIFY2(!designedNames.contains(designedName), qPrintable(designedName));
        designedNames << designedName;
        // The program's names are its own, never the designs'.
        QVERIFY2(name != designedName, qPrintable(name));
    }
}

QTEST_MAIN(GeometryTest)
#include "geometry_test.moc"
