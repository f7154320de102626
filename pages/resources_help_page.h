#pragma once

#include "app/page.h"

namespace tornavela {

// How the rows of the resources page fill, move and change. Both arrows lead back to the rows,
// which wait hidden behind it as they were left.
class ResourcesHelpPage : public Page
{
    Q_OBJECT
public:
    explicit ResourcesHelpPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();
};

} // namespace tornavela
