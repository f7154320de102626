#pragma once

#include "app/page.h"
#include "tornavela/package_builder.h"

#include <optional>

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

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    QString packageName() const;
    void showPackageName();
    void askPackageName();
    void buildAndGoForward();
    // Nothing when the folder holds another package and the teacher would keep it.
    std::optional<PackageResult> buildOrAskToReplace(PackageRequest &request);

    QLabel *const ready_;
    PictureButton *const rename_;
};

} // namespace tornavela
