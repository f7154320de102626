#pragma once

#include "app/page.h"

namespace tornavela {

// The information page: links to the two about pages, and forward or back to the wizard.
class InformationPage : public Page
{
    Q_OBJECT
public:
    explicit InformationPage(Wizard &wizard);
};

} // namespace tornavela
