#pragma once

#include <functional>
#include <QObject>

class QLabel;
class QWidget;

namespace tornavela {

// A button made of two pictures: the upper one takes the mouse, the lower one (at the
// same place) shows the button pressed. Mouse down hides the upper picture; mouse up,
// wherever the pointer is then, runs the action and shows the upper picture again, in
// the order the button asks for. The upper picture is reached by Tab, and Space or Return
// press the button as a click does.
class PictureButton : public QObject
{
    Q_OBJECT
public:
    enum class ShowAgain
    {
        AfterAction,
        BeforeAction
    };

    PictureButton(QLabel *upper, QLabel *lower, ShowAgain order, std::function<void()> action);

    QLabel *upper() const { return upper_; }
    QLabel *lower() const { return lower_; }

    // The button whose upper picture this is, or null.
    static PictureButton *of(const QWidget *upper);

    // A whole press, down and up, as the keyboard and screen readers make it.
    void press();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QLabel *const upper_;
    QLabel *const lower_;
    const ShowAgain order_;
    const std::function<void()> action_;
    bool down_ = false;
    bool keepFocus_ = false;
};

} // namespace tornavela
