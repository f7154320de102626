#pragma once

#include "app/page.h"

namespace tornavela {

// The information page: links to the two about pages, and forward or back to the wizard.
class Form13 : public Page
{
    Q_OBJECT
public:
    explicit Form13(Wizard &wizard);
};

} // namespace tornavela
