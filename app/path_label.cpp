#include "app/path_label.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

namespace tornavela {

namespace {

const QChar Ellipsis(0x2026);
const QChar BreakOpportunity(0x200B); // zero-width space

QString breakable(QString text)
{
    return text.replace(QDir::separator(), QString(QDir::separator()) + BreakOpportunity);
}

bool fits(const QString &text, const QFont &font, int width, int lines)
{
    if (lines <= 1)
        return QFontMetrics(font).horizontalAdvance(text) <= width;
    // Laid out as a wrapping label lays it out: no more lines than there are, none wider.
    QTextLayout layout(breakable(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int count = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return count <= lines && widest <= width;
}

} // namespace

QString fittedPath(const QString &path, const QFont &font, int width, int lines)
{
    if (fits(path, font, width, lines))
        return path;
    const QChar separator = QDir::separator();
    const QStringList parts = path.split(separator);
    const QString last = parts.constLast();
    // The folders between the first part (the root, or a drive) and the last name, dropped
    // from the middle outwards, more at each try.
    const qsizetype between = parts.size() - 2;
    for (qsizetype dropped = 1; dropped <= between; ++dropped) {
        const qsizetype from = 1 + (between - dropped) / 2;
        QStringList shown = parts.mid(0, from);
        shown << QString(Ellipsis);
        shown << parts.mid(from + dropped);
        const QString candidate = shown.join(separator);
        if (fits(candidate, font, width, lines))
            return candidate;
    }
    const QString nameOnly = QString(Ellipsis) + separator + last;
    if (fits(nameOnly, font, width, lines))
        return nameOnly;
    return QFontMetrics(font).elidedText(last, Qt::ElideMiddle, width);
}

PathLabel::PathLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void PathLabel::setPath(const QString &path)
{
    path_ = path;
    setToolTip(path);
    setAccessibleName(path);
    refresh();
}

int PathLabel::lines() const
{
    if (!wordWrap())
        return 1;
    // Each line starts on a whole pixel, so it takes its height rounded up.
    const QFontMetricsF metrics(font());
    const qreal line = std::ceil(metrics.height());
    const int count =
        int((contentsRect().height() + metrics.leading()) / (line + metrics.leading()));
    return std::max(1, count);
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void PathLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refresh();
}

void PathLabel::refresh()
{
    const QString shown = fittedPath(path_, font(), contentsRect().width() - 2 * margin(), lines());
    setText(wordWrap() ? breakable(shown) : shown);
}

} // namespace tornavela
