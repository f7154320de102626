#pragma once

#include "app/page.h"

namespace tornavela {

// The credits box: logo, version, who made the program and when, and its licence. It opens
// beside the splash and stays, whatever page is in front, until "Aceptar".
class CreditsBox : public Page
{
    Q_OBJECT
public:
    explicit CreditsBox(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

private:
    void openLicence();
};

} // namespace tornavela
