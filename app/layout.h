#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QFrame;
class QWidget;

namespace tornavela {

// Layouts are written in twips, as the page designs give them; 15 twips make a pixel.
constexpr int px(int twips)
{
    // Whole pixels, cut as the pictures are cut: the arrows picture at 5840, 3550 must lie
    // over the page picture's own arrows at pixel 389, 236.
    return twips / 15;
}
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A control's place as the layout tables give it.
struct TwipsRect
{
    int left, top, width, height;
};
constexpr QRect twips(const TwipsRect &at)
{
    return twips(at.left, at.top, at.width, at.height);
}

namespace colours {
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkBlue{0, 0, 192};
inline const QColor White{255, 255, 255};
} // namespace colours

// The system's highlighted-text colour, the ground of titles and of the first pages.
QColor highlightedTextColour();

enum class TextStyle
{
    Title,   // 15.75 pt bold
    Body,    // 12 pt
    Small,   // 9.75 pt
    Version, // 8.25 pt
    TextBox, // 11.25 pt
};

// The pages' typeface, with a humanist sans-serif standing in where it is not installed.
QFont pageFont(TextStyle style);

enum class Ground
{
    Transparent, // the page shows through
    White,
    Highlight, // highlightedTextColour()
};

struct LabelSpec
{
    const char *name;
    TwipsRect at;
    QString text;
    TextStyle style = TextStyle::Body;
    QColor colour = colours::Blue;
    Ground ground = Ground::Transparent;
    bool wrap = false;
};

QLabel *makeLabel(QWidget *parent, const LabelSpec &layout);

// A one-line text set for a narrow typeface overflows its label when a wider one stands in;
// this narrows the letters, at the same size, until the line fits the label again.
void narrowToFit(QLabel *label);

// A picture drawn unscaled from the control's top left corner.
QLabel *makePicture(QWidget *parent, const char *name, QRect place, const QString &picture);

struct PictureSpec
{
    const char *name;
    TwipsRect at;
    const char *picture; // picture name, see Pictures
};

QLabel *makePicture(QWidget *parent, const PictureSpec &layout);

// A straight line between two points given in twips.
QFrame *makeLine(QWidget *parent, const char *name, int x1, int y1, int x2, int y2,
                 const QColor &colour);

// A straight line between two points given in pixels of the parent.
QFrame *makeRule(QWidget *parent, const QString &name, QPoint from, QPoint to,
                 const QColor &colour);

struct LineSpec
{
    const char *name;
    int x1, y1, x2, y2; // twips
};

QFrame *makeLine(QWidget *parent, const LineSpec &layout, const QColor &colour);

} // namespace tornavela
