#pragma once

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

// A hotspot at a place given in twips, reached by Tab, named for screen readers.
PressLabel *makeHotspot(QWidget *parent, const char *name, int left, int top, int width,
                        int height);

// A link: words in the page's blue that lead somewhere.
PressLabel *makeLink(QWidget *parent, const char *name, int left, int top, int width, int height,
                     const QString &text);

// Sets what a screen reader says of a control: its name, and what pressing it does.
void describe(QWidget *control, const QString &name, const QString &description);

// The four standard hotspots of the pages.
PressLabel *makeForwardHotspot(QWidget *parent);
PressLabel *makeBackHotspot(QWidget *parent);
PressLabel *makeStopHotspot(QWidget *parent);
PressLabel *makeHelpHotspot(QWidget *parent);
// The lizard that leads back from the about pages.
PressLabel *makeReturnPicture(QWidget *parent);

// Whether a key is one that presses the focused control: Space, Return or Enter, alone.
bool isPressKey(const QKeyEvent *event);

} // namespace tornavela
