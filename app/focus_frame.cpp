#include "app/focus_frame.h"

#include <QEvent>
#include <QPainter>

namespace tornavela {

namespace {

// The frame lies just outside the control, so it covers none of its words.
constexpr int Margin = 3;
constexpr int Thickness = 2;

} // namespace

FocusFrame::FocusFrame(QWidget *page) : QWidget(page)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::follow(QWidget *control)
{
    if (control_)
        control_->removeEventFilter(this);
    control_ = control == parentWidget() ? nullptr : control;
    if (!control_) {
        hide();
        return;
    }
    // A control that moves, grows or hides takes its frame along.
    control_->installEventFilter(this);
    place();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::place()
{
    if (!control_ || !control_->isVisible()) {
        hide();
        return;
    }
    const QRect around(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
    setGeometry(around.adjusted(-Margin, -Margin, Margin, Margin));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    // Black dashes on white: seen on the white pages, on the highlighted grounds and on the
    // folder picker's blue alike.
    QPainter painter(this);
    const QRectF line = QRectF(rect()).adjusted(Thickness / 2.0, Thickness / 2.0, -Thickness / 2.0,
                                                -Thickness / 2.0);
    painter.setPen(QPen(Qt::white, Thickness));
    painter.drawRect(line);
    painter.setPen(QPen(Qt::black, Thickness, Qt::DashLine));
    painter.drawRect(line);
}

} // namespace tornavela
