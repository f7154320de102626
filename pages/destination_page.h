#pragma once

#include "app/page.h"

namespace tornavela {

class PathLabel;

// The destination folder page: proposes the default folder, opens the folder picker, and
// on forward numbers and creates the default folder when it is the one chosen.
class DestinationPage : public Page
{
    Q_OBJECT
public:
    explicit DestinationPage(Wizard &wizard);

    void load() override;
    void showAgain() override;

private:
    void openPicker();
    void offerToOpenPackage();
    void forward();
    bool settleDefaultFolder();
    QString destination() const;
    void setDestination(const QString &folder);

    PathLabel *const folderBox_;
};

} // namespace tornavela
