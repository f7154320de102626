#pragma once

#include "app/page.h"

class QMouseEvent;

namespace tornavela {

class PressLabel;

// The splash: the logo on the page's ground, waiting for a press. A press anywhere but on
// the licence label starts the wizard; the licence label opens the credits box.
class SplashPage : public Page
{
    Q_OBJECT
public:
    explicit SplashPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PressLabel *const licence_;
    bool down_ = false;
};

} // namespace tornavela
