#pragma once

#include "app/page.h"

namespace tornavela {

// The introduction: what the program does, the warning that the player must be installed
// first, and the link to the information pages.
class frmAbout : public Page
{
    Q_OBJECT
public:
    explicit frmAbout(Wizard &wizard);
};

} // namespace tornavela
