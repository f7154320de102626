#pragma once

#include "app/page.h"

class QLabel;

namespace tornavela {

class PictureButton;

// The last page before the package is written: offers another package name and runs
// the builder on the hidden resources page's lists.
class BuildPage : public Page
{
    Q_OBJECT
public:
    explicit BuildPage(Wizard &wizard);

    void load() override;

private:
    QString packageName() const;
    void showPackageName();
    void askPackageName();
    void buildAndGoForward();

    QLabel *const ready_;
    PictureButton *const rename_;
};

} // namespace tornavela
