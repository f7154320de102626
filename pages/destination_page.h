#pragma once

#include "app/page.h"
#include "tornavela/package_builder.h"

#include <filesystem>

namespace tornavela {

class PathLabel;

// The destination folder page: proposes the default folder, opens the folder picker, and
// on forward numbers and creates the default folder when it is the one chosen.
class DestinationPage : public Page
{
    Q_OBJECT
public:
    explicit DestinationPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;
    void showAgain() override;
    // The picker's "Aceptar": the folder in the state is one the teacher chose. Only such a
    // folder is offered for its package when the picker has closed.
    void folderPicked() { folderPicked_ = true; }

private:
    void openPicker();
    enum class PackageOffer
    {
        NoPackage, // nothing to offer: no package, or several
        Taken,     // the package fills the draft
        LeftAlone, // the teacher said no, or it cannot be opened
    };
    PackageOffer offerToOpenPackage();
    void openPackage(const std::filesystem::path &index, const PackageRequest &package);
    void forward();
    bool settleDefaultFolder();
    QString destination() const;
    void setDestination(const QString &folder);

    PathLabel *const folderBox_;
    // The destination before the picker opened: what stays when the teacher leaves the folder
    // she picked alone.
    QString destinationBeforePicker_;
    bool folderPicked_ = false;
};

} // namespace tornavela
