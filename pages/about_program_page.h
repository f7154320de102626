#pragma once

#include "app/page.h"

namespace tornavela {

// What this program makes: the four kinds of activity of a package. Only the return
// picture leads anywhere.
class AboutProgramPage : public Page
{
    Q_OBJECT
public:
    explicit AboutProgramPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();
};

} // namespace tornavela
