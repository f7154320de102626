#pragma once

#include "app/page.h"

namespace tornavela {

// The format help: which picture and sound formats the activities accept. Forward leads
// straight on to the resources page.
class FormatHelpPage : public Page
{
    Q_OBJECT
public:
    explicit FormatHelpPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;
};

} // namespace tornavela
