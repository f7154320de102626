#pragma once

#include "app/page.h"

namespace tornavela {

// What the activity player is. Only the return picture leads anywhere.
class AboutPlayerPage : public Page
{
    Q_OBJECT
public:
    explicit AboutPlayerPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();
};

} // namespace tornavela
