#pragma once

#include "app/page.h"

namespace tornavela {

// The introduction: what the program does, the warning that the player must be installed
// first, and the link to the information pages.
class IntroductionPage : public Page
{
    Q_OBJECT
public:
    explicit IntroductionPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();
};

} // namespace tornavela
