#pragma once

#include "app/page.h"

namespace tornavela {

class PictureButton;

// The last page before the package is written: offers another package name and runs
// the builder on the hidden resources page's lists.
class BuildPage : public Page
{
    Q_OBJECT
public:
    explicit BuildPage(Wizard &wizard);

private:
    void askPackageName();
    void buildAndGoForward();

    PictureButton *const rename_;
};

} // namespace tornavela
