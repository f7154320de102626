// Every text a page shows fits where it stands, in whatever language the test runs in
// (TORNAVELA_TEST_LANGUAGE) and at whatever scale (QT_SCALE_FACTOR): a one-line label holds
// its longest line, a wrapped one all its lines, a button its words, and nothing reaches past
// the page's edge. CMake runs it once per language, at 1× and at 2×.

#include "app/page.h"
#include "pages/all_pages.h"
#include "wizard_fixture.h"

#include <algorithm>
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

using namespace tornavela;
using test::WizardFixture;

Q_DECLARE_METATYPE(tornavela::PageId)

namespace {

// What a page shows when the teacher reaches it on the main path.
struct ShownFixture : WizardFixture
{
    ShownFixture()
    {
        state.destinationFolder =
            QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Tornavela"));
        state.foldersMade << state.destinationFolder;
        state.builtIndexPath =
            QDir(state.destinationFolder).filePath(QStringLiteral("Nombres.pac"));
        // The longest of the counts' words in Spanish, kept as the draft keeps it.
        state.namesCount = 12;
        state.namesCountWord = QStringLiteral("doce");
        state.packageName = QStringLiteral("Nombres");
    }
};

QString plainText(const QLabel &label)
{
    if (label.textFormat() == Qt::PlainText ||
        (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// Why the label's text does not fit, or empty when it does.
QString overflowOf(const QLabel &label)
{
    const QString text = plainText(label);
    if (text.trimmed().isEmpty())
        return {};
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            return QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label.height());
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (metrics.horizontalAdvance(word) > room.width())
                return QStringLiteral("the word «%1» is wider than %2 px")
                    .arg(word)
                    .arg(room.width());
        }
        return {};
    }
    for (const QString &line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width > room.width())
            return QStringLiteral("«%1» needs %2 px, has %3")
                .arg(line)
                .arg(width)
                .arg(room.width());
    }
    const int height = static_cast<int>(lines.size()) * metrics.height();
    if (lines.size() > 1 && height > room.height())
        return QStringLiteral("%1 lines need %2 px of height, have %3")
            .arg(lines.size())
            .arg(height)
            .arg(room.height());
    if (lines.size() == 1) {
        // The letters themselves, tails below the line included, stay inside the label.
        const QRect line = metrics.boundingRect(room, int(label.alignment()), text);
        const QRect ink =
            metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
        if (ink.top() < 0 || ink.bottom() >= label.height())
            return QStringLiteral("the letters of «%1» reach past the label's top or bottom")
                .arg(text);
    }
    return {};
}

// Where the label's words fall on the page, as it lays them out in its box.
QRect wordsOnPage(const QLabel &label, const QWidget &page)
{
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect words =
        label.fontMetrics().boundingRect(label.contentsRect(), flags, plainText(label));
    return words.translated(label.mapTo(&page, QPoint(0, 0)));
}

// The runs of three blanks or more in a label's text, where it lays them out on the page: room
// left for a word laid over them (a package's name in "El paquete de actividades … ha sido
// creado").
QList<QRect> blankRunsOnPage(const QLabel &label, const QWidget &page)
{
    const QString text = plainText(label);
    static const QRegularExpression blanks(QStringLiteral(" {3,}"));
    QList<QRect> runs;
    if (!text.contains(blanks))
        return runs;
    QTextLayout layout(text, label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect room = label.contentsRect();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room.width());
    layout.endLayout();
    const QPoint origin = label.mapTo(&page, room.topLeft());
    for (const QRegularExpressionMatch &run : blanks.globalMatch(text)) {
        const QTextLine line = layout.lineForTextPosition(int(run.capturedStart()));
        const int end = std::min(int(run.capturedEnd()), line.textStart() + line.textLength());
        const qreal left = line.cursorToX(int(run.capturedStart()));
        const qreal right = line.cursorToX(end);
        runs << QRectF(left, line.y(), right - left, line.height())
                    .toAlignedRect()
                    .translated(origin);
    }
    return runs;
}

QString overflowOf(const QAbstractButton &button)
{
    const QString text = button.text().remove(QLatin1Char('&'));
    if (text.isEmpty())
        return {};
    const int width = button.fontMetrics().horizontalAdvance(text);
    return width > button.contentsRect().width() ? QStringLiteral("«%1» needs %2 px, has %3")
                                                       .arg(text)
                                                       .arg(width)
                                                       .arg(button.contentsRect().width())
                                                 : QString();
}

QString nameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

} // namespace

class TextsFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();

private:
    QTemporaryDir home_;
};

void TextsFitTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
}

void TextsFitTest::everyTextFits_data()
{
    QTest::addColumn<PageId>("page");
    for (const PageName &entry : AllPages)
        QTest::newRow(entry.objectName) << entry.id;
}

void TextsFitTest::everyTextFits()
{
    QFETCH(PageId, page);
    ShownFixture f;
    Page *shown = f.openAt(page);
    QVERIFY(shown);
    QStringList faults;
    const QRect pageRect = shown->rect();
    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(shown))
            continue;
        if (const QString fault = overflowOf(*label); !fault.isEmpty())
            faults << nameOf(*label) + QStringLiteral(": ") + fault;
        if (!plainText(*label).trimmed().isEmpty() &&
            !pageRect.contains(wordsOnPage(*label, *shown)))
            faults << nameOf(*label) + QStringLiteral(": reaches past the page's edge");
    }
    for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(shown))
            continue;
        if (const QString fault = overflowOf(*button); !fault.isEmpty())
            faults << nameOf(*button) + QStringLiteral(": ") + fault;
    }
    // Words of one label never fall on another's: a label that grows to its text must not run
    // into the next one. A word laid over a title's gap or a run of blanks is meant to lie
    // there; the help sign stands in the corner above a title's end.
    QList<const QLabel *> texts;
    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        if (label->isVisibleTo(shown) && !plainText(*label).trimmed().isEmpty())
            texts << label;
    }
    QSet<QString> overTitles;
    for (const ControlPlace &place : pageLayout(page)) {
        if (place.placing == Placing::InTitleGap)
            overTitles << QLatin1String(place.name);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QLabel &one = *texts[i];
            const QLabel &other = *texts[j];
            if (overTitles.contains(one.objectName()) || overTitles.contains(other.objectName()) ||
                one.objectName() == QLatin1String("helpSign") ||
                other.objectName() == QLatin1String("helpSign"))
                continue;
            const QRect both = wordsOnPage(one, *shown).intersected(wordsOnPage(other, *shown));
            if (both.isEmpty())
                continue;
            const QList<QRect> room = blankRunsOnPage(one, *shown) + blankRunsOnPage(other, *shown);
            if (std::none_of(room.begin(), room.end(),
                             [&](const QRect &run) { return run.contains(both); }))
                faults << nameOf(one) + QStringLiteral(" and ") + nameOf(other) +
                              QStringLiteral(": their words overlap");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
