#pragma once

#include "app/page.h"

namespace tornavela {

// The information page: links to the two about pages, and forward or back to the wizard.
class InformationPage : public Page
{
    Q_OBJECT
public:
    explicit InformationPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();
};

} // namespace tornavela
