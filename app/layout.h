#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <span>
#include <string_view>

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

// How a control, once laid out in the typeface at hand, may lie off its place in the table.
enum class Placing
{
    Exact,       // where the table says
    GrowsToText, // from the same top left corner, wider or taller when its text needs it
    InTitleGap,  // over the run of blanks of its title; the table gives its top and height
    Line,        // a line from the place's top left corner to its bottom right one
    UnderWords,  // a rule under its words, wherever the typeface puts them
};

// One control of a page: the name the program finds it by (its object name), the name the
// page designs give it, and its place there. Each page keeps all of its controls in one table.
struct ControlPlace
{
    const char *name;
    const char *designedName; // empty for a control the designs do not have
    TwipsRect at;
    Placing placing = Placing::Exact;
};

// Never defined: a name missing from a table stops the build at the call below.
void controlMissingFromTable();

// The row of a page's table for the control of that object name, found while compiling.
consteval const ControlPlace &placeOf(std::span<const ControlPlace> table, std::string_view name)
{
    for (const ControlPlace &place : table) {
        if (std::string_view(place.name) == name)
            return place;
    }
    controlMissingFromTable();
    return table.front();
}

// Where a control lies in its parent, in pixels; a line's rectangle holds both its ends.
QRect placeInPixels(const ControlPlace &place);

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

// The specs point at their row of the page's table rather than refer to it: GCC 12 leaves a
// reference member bound to placeOf unset in a table of specs initialised at start-up.
struct LabelSpec
{
    const ControlPlace *place;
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
QLabel *makePicture(QWidget *parent, const ControlPlace &place, const QString &picture);

struct PictureSpec
{
    const ControlPlace *place;
    const char *picture; // picture name, see Pictures
};

QLabel *makePicture(QWidget *parent, const PictureSpec &layout);

// A straight line from the place's top left corner to its bottom right one, both drawn.
QFrame *makeLine(QWidget *parent, const ControlPlace &place, const QColor &colour);

// A straight line between two points given in pixels of the parent.
QFrame *makeRule(QWidget *parent, const QString &name, QPoint from, QPoint to,
                 const QColor &colour);

} // namespace tornavela
