#pragma once

#include <chrono>
#include <functional>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace speed {

// Calls back once a window of the given object name has been painted and that paint has
// reached the display: the callback runs from the event loop after the paint pass, which
// flushes the window's backing store before it returns.
class FirstPaint : public QObject
{
public:
    void arm(const QString &windowName, std::function<void()> done)
    {
        name_ = windowName;
        done_ = std::move(done);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && done_ && watched->objectName() == name_) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow()) {
                QTimer::singleShot(0, this, std::exchange(done_, nullptr));
            }
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> done_;
};

// Wall-clock microseconds, comparable with `date +%s%N` in the script that started us.
inline long long wallMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace speed
