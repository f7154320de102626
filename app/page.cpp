#include "app/page.h"

#include "app/pictures.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tornavela {

PageFrame standardFrame()
{
    return {.caption = QStringLiteral("Tornavela"), .background = QStringLiteral("background")};
}

PageFrame plainFrame()
{
    return {.caption = QStringLiteral("Tornavela")};
}

Page::Page(Wizard &wizard, PageId id, const PageFrame &frame)
    : QWidget(nullptr), wizard_(wizard), id_(id), frame_(frame)
{
    setObjectName(pageName(id));
    Qt::WindowFlags flags =
        (frame.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);
    setWindowTitle(frame.caption);
    if (frame.icon)
        setWindowIcon(Pictures::icon());
    setFixedSize(px(frame.clientWidth), px(frame.clientHeight));
    QPalette ground = palette();
    ground.setColor(QPalette::Window,
                    frame.ground == Ground::Highlight ? highlightedTextColour() : colours::White);
    setPalette(ground);
    setAutoFillBackground(true);
}

void Page::go(Trigger trigger)
{
    wizard_.move(*this, trigger);
}

void Page::makeNavigation(const Navigation &navigation)
{
    const auto wire = [this](PressLabel *hotspot, Trigger trigger,
                             const std::function<void()> &action) {
        if (action)
            connect(hotspot, &PressLabel::pressed, this, action);
        else
            connect(hotspot, &PressLabel::pressed, this, [this, trigger] { go(trigger); });
    };
    wire(makeForwardHotspot(this), Trigger::Forward, navigation.onForward);
    if (navigation.back)
        wire(makeBackHotspot(this), Trigger::Back, navigation.onBack);
    if (navigation.stop)
        wire(makeStopHotspot(this), Trigger::Stop, navigation.onStop);
    if (navigation.help)
        makeHelpHotspot(this);
}

void Page::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (frame_.background.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(frame_.backgroundAt, Pictures::pixmap(frame_.background));
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred each time it is shown, whatever the user did with it before.
    if (const QScreen *screen =
            this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const QRect outer = frameGeometry();
        const QPoint offset = pos() - outer.topLeft();
        QRect centred(QPoint(0, 0), outer.size());
        centred.moveCenter(available.center());
        QWidget::move(centred.topLeft() + offset);
    }
}

} // namespace tornavela

namespace tornavela {

// The window has no control box: a page is left through its own hotspots and buttons,
// and a close asked by the window manager (Alt+F4) would leave the wizard without a way on.
void Page::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace tornavela
