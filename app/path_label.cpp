#include "app/path_label.h"

#include <algorithm>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>

namespace tornavela {

namespace {

const QChar Ellipsis(0x2026);
const QChar BreakOpportunity(0x200B); // zero-width space

QString breakable(QString text)
{
    return text.replace(QDir::separator(), QString(QDir::separator()) + BreakOpportunity);
}

bool fits(const QString &text, const QFontMetrics &metrics, int width, int lines)
{
    if (lines <= 1)
        return metrics.horizontalAdvance(text) <= width;
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, width, metrics.lineSpacing() * (lines + 1)), Qt::TextWordWrap, breakable(text));
    return needed.width() <= width && needed.height() <= metrics.lineSpacing() * lines;
}

} // namespace

QString fittedPath(const QString &path, const QFontMetrics &metrics, int width, int lines)
{
    if (fits(path, metrics, width, lines))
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
        if (fits(candidate, metrics, width, lines))
            return candidate;
    }
    const QString nameOnly = QString(Ellipsis) + separator + last;
    if (fits(nameOnly, metrics, width, lines))
        return nameOnly;
    return metrics.elidedText(last, Qt::ElideMiddle, width);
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
    return std::max(1, contentsRect().height() / fontMetrics().lineSpacing());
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
    const QString shown =
        fittedPath(path_, fontMetrics(), contentsRect().width() - 2 * margin(), lines());
    setText(wordWrap() ? breakable(shown) : shown);
}

} // namespace tornavela
