#pragma once

#include <QLabel>

namespace tornavela {

// A label that reports a press: the mouse button pressed and released over it.
// Without text it is a hotspot: transparent, borderless, over a sign painted on the page.
class PressLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PressLabel(QWidget *parent);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool down_ = false;
};

// A hotspot at a place given in twips.
PressLabel *makeHotspot(QWidget *parent, const char *name, int left, int top, int width,
                        int height);

// The four standard hotspots of the pages.
PressLabel *makeForwardHotspot(QWidget *parent);
PressLabel *makeBackHotspot(QWidget *parent);
PressLabel *makeStopHotspot(QWidget *parent);
PressLabel *makeHelpHotspot(QWidget *parent);

} // namespace tornavela
