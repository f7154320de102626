#include "app/label_fitting.h"

#include <QFontMetrics>
#include <QLabel>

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
    return QStringLiteral("Conoce") + QString(21, QLatin1Char(' ')) + QStringLiteral("nombres");
}

void makeCountTitle(QWidget *page, const LabelSpec &caption, const LabelSpec &word)
{
    QLabel *title = makeLabel(page, caption);
    QLabel *wordLabel = makeLabel(page, word);
    title->setAlignment(Qt::AlignCenter);
    wordLabel->setAlignment(Qt::AlignCenter);
    placeInTitleGap(wordLabel, title);
}

} // namespace tornavela
