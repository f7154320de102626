#pragma once

#include "app/page.h"

namespace tornavela {

// What the activity player is. Only the return picture leads anywhere.
class AboutPlayerPage : public Page
{
    Q_OBJECT
public:
    explicit AboutPlayerPage(Wizard &wizard);
};

} // namespace tornavela
