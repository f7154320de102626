#pragma once

#include "app/layout.h"

#include <QLabel>

namespace tornavela {

// A label that reports a press: the mouse button pressed and released over it, or Space or
// Return while it has the keyboard focus. Without text it is a hotspot: transparent,
// borderless, over a sign painted on the page.
class PressLabel : public QLabel
{
    Q_OBJECT
public:
    // What a screen reader calls it: a button (hotspots, choices) or a link (words that lead
    // to another page).
    enum class Role
    {
        Button,
        Link
    };

    explicit PressLabel(QWidget *parent);

    Role role() const { return role_; }
    void setRole(Role role) { role_ = role; }

    // Does what a press with the mouse does.
    void press();

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool down_ = false;
    Role role_ = Role::Button;
};

// A hotspot at its place, reached by Tab, named for screen readers.
PressLabel *makeHotspot(QWidget *parent, const ControlPlace &place);

// A link: words in the page's blue that lead somewhere.
PressLabel *makeLink(QWidget *parent, const ControlPlace &place, const QString &text);

// Sets what a screen reader says of a control: its name, and what pressing it does.
void describe(QWidget *control, const QString &name, const QString &description);

// The four standard hotspots of the pages, over the signs of the page picture, and the lizard
// that leads back from the about pages. The pages' tables list those they have.
inline constexpr ControlPlace ForwardHotspot{
    .name = "forwardHotspot", .designedName = "Labadelante", .at = {6840, 3600, 855, 615}};
inline constexpr ControlPlace BackHotspot{
    .name = "backHotspot", .designedName = "Labatras", .at = {5880, 4440, 855, 735}};
inline constexpr ControlPlace StopHotspot{
    .name = "stopHotspot", .designedName = "Labstop", .at = {0, 4440, 855, 735}};
inline constexpr ControlPlace HelpSign{
    .name = "helpSign", .designedName = "Labayuda", .at = {6840, 0, 855, 1215}};
inline constexpr ControlPlace ReturnPicture{
    .name = "returnPicture", .designedName = "Image2", .at = {6600, 4320, 1125, 855}};
// The lizard alone does not say where it leads: the word beside it does.
inline constexpr ControlPlace ReturnWords{
    .name = "returnWords", .designedName = "", .at = {5820, 4860, 780, 300}};

PressLabel *makeForwardHotspot(QWidget *parent, const ControlPlace &place = ForwardHotspot);
PressLabel *makeBackHotspot(QWidget *parent, const ControlPlace &place = BackHotspot);
PressLabel *makeStopHotspot(QWidget *parent);
// The help sign: words leading to the page's help where it has one, else a hotspot that reacts
// to nothing.
PressLabel *makeHelpHotspot(QWidget *parent, bool leadsToHelp);
PressLabel *makeReturnPicture(QWidget *parent);
// "Volver", beside the lizard, leading where it does; the lizard stays the one stop for Tab.
PressLabel *makeReturnWords(QWidget *parent);

// Whether a key is one that presses the focused control: Space, Return or Enter, alone.
bool isPressKey(const QKeyEvent *event);

} // namespace tornavela
