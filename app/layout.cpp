#include "app/layout.h"

#include "app/pictures.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace tornavela {

QColor highlightedTextColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}

QFont pageFont(TextStyle style)
{
    QFont font;
    // Matched when text is first laid out, so start-up does not scan every installed font.
    // Cantarell's widths and line height come closest to the designed typeface's of the
    // free fonts Debian has, so the fewest texts outgrow the places made for them.
    font.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("Cantarell"),
                      QStringLiteral("DejaVu Sans")});
    switch (style) {
    case TextStyle::Title:
        font.setPointSizeF(15.75);
        font.setBold(true);
        break;
    case TextStyle::Body:
        font.setPointSizeF(12);
        break;
    case TextStyle::Small:
        font.setPointSizeF(9.75);
        break;
    case TextStyle::Version:
        font.setPointSizeF(8.25);
        break;
    case TextStyle::TextBox:
        font.setPointSizeF(11.25);
        break;
    }
    return font;
}

QRect placeInPixels(const ControlPlace &place)
{
    const TwipsRect &at = place.at;
    if (place.placing != Placing::Line)
        return twips(at);
    // Both end points are part of the line, which is one pixel thick.
    return QRect(twips(at.left, at.top, 0, 0).topLeft(),
                 twips(at.left + at.width, at.top + at.height, 0, 0).topLeft());
}

QLabel *makeLabel(QWidget *parent, const LabelSpec &layout)
{
    auto *label = new QLabel(layout.text, parent);
    label->setObjectName(QLatin1String(layout.place->name));
    label->setGeometry(twips(layout.place->at));
    label->setFont(pageFont(layout.style));
    label->setWordWrap(layout.wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, layout.colour);
    if (layout.ground != Ground::Transparent) {
        palette.setColor(QPalette::Window,
                         layout.ground == Ground::White ? colours::White : highlightedTextColour());
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    if (layout.wrap) {
        // A stand-in typeface wider than the designed one needs more lines: let the label
        // grow downwards rather than cut its last line off.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    }
    return label;
}

void narrowToFit(QLabel *label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed <= label->width())
        return;
    QFont narrower = label->font();
    narrower.setStretch(label->width() * 100 / needed);
    label->setFont(narrower);
}

QLabel *makePicture(QWidget *parent, const ControlPlace &place, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(place.name));
    label->setGeometry(twips(place.at));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(Pictures::pixmap(picture));
    label->setProperty(PictureProperty, picture);
    return label;
}

QLabel *makePicture(QWidget *parent, const PictureSpec &layout)
{
    return makePicture(parent, *layout.place, QString::fromLatin1(layout.picture));
}

QFrame *makeLine(QWidget *parent, const ControlPlace &place, const QColor &colour)
{
    const QRect ends = placeInPixels(place);
    return makeRule(parent, QLatin1String(place.name), ends.topLeft(), ends.bottomRight(), colour);
}

QFrame *makeRule(QWidget *parent, const QString &name, QPoint from, QPoint to, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    // Both end points are part of the line, which is one pixel thick.
    line->setGeometry(QRect(from, to).normalized());
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

} // namespace tornavela
