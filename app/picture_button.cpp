#include "app/picture_button.h"

#include "app/pictures.h"
#include "app/press_label.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace tornavela {

PictureButton::PictureButton(QLabel *upper, QLabel *lower, ShowAgain order,
                             std::function<void()> action)
    : QObject(upper), upper_(upper), lower_(lower), order_(order), action_(std::move(action))
{
    upper_->setCursor(Qt::PointingHandCursor);
    upper_->setFocusPolicy(Qt::TabFocus);
    // The words painted on the button are its name, unless the page gives another.
    if (upper_->accessibleName().isEmpty())
        upper_->setAccessibleName(Pictures::words(upper_->property(PictureProperty).toString()));
    upper_->installEventFilter(this);
    lower_->installEventFilter(this);
    lower_->lower();
    upper_->raise();
    // Screen readers may have met the picture before it became a button (naming it tells
    // them): what they were told of it then is forgotten, so that they ask again.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(upper_);
        known && known->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

PictureButton *PictureButton::of(const QWidget *upper)
{
    return upper ? upper->findChild<PictureButton *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void PictureButton::press()
{
    if (down_)
        return;
    down_ = true;
    // Hiding the focused picture would send the focus on to the next control: the pressed
    // picture holds it while the button is down.
    keepFocus_ = upper_->hasFocus();
    if (keepFocus_)
        lower_->setFocus(Qt::OtherFocusReason);
    upper_->hide();
    release();
}

bool PictureButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == upper_ && !down_) {
        down_ = true;
        keepFocus_ = false;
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
    if (event->type() == QEvent::KeyPress && watched == upper_) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isPressKey(key)) {
            if (!key->isAutoRepeat())
                press();
            return true;
        }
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
    const bool keepFocus = keepFocus_;
    const auto showAgain = [&upper, keepFocus] {
        if (!upper)
            return;
        upper->show();
        if (keepFocus)
            upper->setFocus(Qt::OtherFocusReason);
    };
    if (order_ == ShowAgain::BeforeAction)
        showAgain();
    if (action_)
        action_();
    if (order_ == ShowAgain::AfterAction)
        showAgain();
}

} // namespace tornavela
