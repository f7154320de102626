#include "app/press_label.h"

#include "app/layout.h"

#include <QMouseEvent>

namespace tornavela {

PressLabel::PressLabel(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
}

void PressLabel::mousePressEvent(QMouseEvent *event)
{
    down_ = true;
    event->accept();
}

void PressLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasDown = down_;
    down_ = false;
    if (wasDown && rect().contains(event->position().toPoint()))
        emit pressed();
}

PressLabel *makeHotspot(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *hotspot = new PressLabel(parent);
    hotspot->setObjectName(QLatin1String(name));
    hotspot->setGeometry(twips(left, top, width, height));
    hotspot->setCursor(Qt::PointingHandCursor);
    return hotspot;
}

PressLabel *makeForwardHotspot(QWidget *parent)
{
    return makeHotspot(parent, "Labadelante", 6840, 3600, 855, 615);
}

PressLabel *makeBackHotspot(QWidget *parent)
{
    return makeHotspot(parent, "Labatras", 5880, 4440, 855, 735);
}

PressLabel *makeStopHotspot(QWidget *parent)
{
    return makeHotspot(parent, "Labstop", 0, 4440, 855, 735);
}

PressLabel *makeHelpHotspot(QWidget *parent)
{
    // No help text exists; the hotspot is there but reacts to nothing.
    auto *help = makeHotspot(parent, "Labayuda", 6840, 0, 855, 1215);
    help->unsetCursor();
    return help;
}

} // namespace tornavela
