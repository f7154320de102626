#include "app/picture_button.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace tornavela {

PictureButton::PictureButton(QLabel *upper, QLabel *lower, ShowAgain order,
                             std::function<void()> action)
    : QObject(upper), upper_(upper), lower_(lower), order_(order), action_(std::move(action))
{
    upper_->setCursor(Qt::PointingHandCursor);
    upper_->installEventFilter(this);
    lower_->installEventFilter(this);
    lower_->lower();
    upper_->raise();
}

bool PictureButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == upper_ && !down_) {
        down_ = true;
        upper_->hide();
        // Hiding the upper picture drops its mouse grab; the lower one takes the release.
        lower_->grabMouse();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && down_ &&
        (watched == upper_ || watched == lower_)) {
        release();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PictureButton::release()
{
    down_ = false;
    lower_->releaseMouse();
    // The action may open a modal dialog or move to another page; the page (and this
    // button with it) is only deleted later, from the event loop.
    QPointer<QLabel> upper(upper_);
    if (order_ == ShowAgain::BeforeAction)
        upper_->show();
    if (action_)
        action_();
    if (order_ == ShowAgain::AfterAction && upper)
        upper->show();
}

} // namespace tornavela
