#pragma once

#include <QPointer>
#include <QWidget>

namespace tornavela {

// A frame drawn around the control that has the keyboard focus on a page. Hotspots are
// invisible and picture buttons are bare pictures: neither shows the focus by itself, so
// the page shows it for all its controls alike. It takes no mouse and no focus.
class FocusFrame : public QWidget
{
    Q_OBJECT
public:
    explicit FocusFrame(QWidget *page);

    // The control to frame; null, or the page itself, hides the frame.
    void follow(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> control_;
};

} // namespace tornavela
