#include "app/label_fitting.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTextLayout>

namespace tornavela {

void widenToText(QLabel *label)
{
    if (label->wordWrap())
        return;
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

void placeInTitleGap(QLabel *word, const QLabel *title)
{
    const QString caption = title->text();
    const qsizetype gapStart = caption.indexOf(QLatin1Char(' '));
    if (gapStart < 0)
        return;
    const qsizetype gapEnd = caption.lastIndexOf(QLatin1Char(' ')) + 1;
    const QFontMetrics metrics(title->font());
    // The caption is centred in its label; the gap starts after the first word.
    const int captionLeft = title->x() + (title->width() - metrics.horizontalAdvance(caption)) / 2;
    const int gapLeft = captionLeft + metrics.horizontalAdvance(caption.left(gapStart));
    const int gapWidth = metrics.horizontalAdvance(caption.mid(gapStart, gapEnd - gapStart));
    word->setGeometry(gapLeft, word->y(), gapWidth, word->height());
}

QString countTitleCaption()
{
    //: Title of the pages after the names count is chosen. The run of blanks is the gap the
    //: chosen count ("cuatro", "doce"...) is laid over, so the title reads "Conoce doce nombres".
    //: Keep one word before the run and one after it, with no other blanks, and about as many
    //: blanks: the word is as wide as the run.
    return QCoreApplication::translate("tornavela::Page", "Conoce                     nombres");
}

void makeCountTitle(QWidget *page, const LabelSpec &caption, const LabelSpec &word)
{
    QLabel *title = makeLabel(page, caption);
    QLabel *wordLabel = makeLabel(page, word);
    title->setAlignment(Qt::AlignCenter);
    wordLabel->setAlignment(Qt::AlignCenter);
    placeInTitleGap(wordLabel, title);
}

void makeTopCountTitle(QWidget *page, const ControlPlace &title, const ControlPlace &word)
{
    makeCountTitle(
        page,
        {.place = &title,
         .text = countTitleCaption(),
         .style = TextStyle::Title,
         .ground = Ground::Highlight},
        {.place = &word, .text = {}, .style = TextStyle::Title, .ground = Ground::Highlight});
}

void lengthenGap(QLabel *label, int x)
{
    QString text = label->text();
    const qsizetype gapStart = text.indexOf(QStringLiteral("  "));
    if (gapStart < 0)
        return;
    qsizetype gapEnd = gapStart;
    while (gapEnd < text.size() && text.at(gapEnd) == QLatin1Char(' '))
        ++gapEnd;
    const QFontMetrics metrics(label->font());
    const int textLeft = label->x() + label->contentsRect().left() + label->margin();
    while (textLeft + metrics.horizontalAdvance(text.left(gapEnd)) < x) {
        text.insert(gapEnd, QLatin1Char(' '));
        ++gapEnd;
    }
    label->setText(text);
}

QString spacedToCentres(const QStringList &words, const QList<int> &centres,
                        const QFontMetrics &metrics)
{
    // Measured as the label draws them, fractions of a pixel included: a blank is not a whole
    // number of pixels, and a run of them would drift.
    const QFontMetricsF exact(metrics);
    QString row;
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (index > 0) {
            const qreal half = exact.horizontalAdvance(words[index]) / 2;
            const auto missBy = [&](const QString &before) {
                return std::abs(exact.horizontalAdvance(before) + half - centres.value(index));
            };
            row += QLatin1Char(' ');
            while (missBy(row + QLatin1Char(' ')) < missBy(row))
                row += QLatin1Char(' ');
        }
        row += words[index];
    }
    return row;
}

QList<QFrame *> underlineWords(QWidget *page, const QLabel *label, const QString &words,
                               const QString &name, const QColor &colour)
{
    const QString text = label->text();
    const qsizetype start = text.indexOf(words);
    if (start < 0 || words.isEmpty())
        return {};
    const qsizetype end = start + words.size();

    // Laid out as QLabel has QPainter draw its plain text: lines as wide as the label, each
    // started on a whole pixel, the font's leading between them.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const qreal leading = QFontMetricsF(label->font()).leading();
    const qreal underline = QFontMetricsF(label->font()).underlinePos();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->wordWrap() ? area.width() : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    QList<QFrame *> rules;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        qsizetype from = std::max<qsizetype>(start, line.textStart());
        qsizetype to = std::min<qsizetype>(end, line.textStart() + line.textLength());
        // A line that ends inside the words ends with the blank it broke at.
        while (to > from && text.at(to - 1).isSpace())
            --to;
        if (to <= from)
            continue;
        const QPointF origin = label->mapTo(page, area.topLeft());
        const int y = qRound(origin.y() + line.y() + line.ascent() + underline);
        const int left = qRound(origin.x() + line.cursorToX(int(from)));
        const int right = qRound(origin.x() + line.cursorToX(int(to))) - 1;
        const QString ruleName =
            rules.isEmpty() ? name : name + QChar(char16_t(u'a' + rules.size()));
        rules << makeRule(page, ruleName, QPoint(left, y), QPoint(right, y), colour);
    }
    return rules;
}

} // namespace tornavela
