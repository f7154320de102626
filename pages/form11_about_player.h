#pragma once

#include "app/page.h"

namespace tornavela {

// What the activity player is. Only the return picture leads anywhere.
class Form11 : public Page
{
    Q_OBJECT
public:
    explicit Form11(Wizard &wizard);
};

} // namespace tornavela
