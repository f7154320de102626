#pragma once

#include "app/page.h"

namespace tornavela {

// What this program makes: the four kinds of activity of a package. Only the return
// picture leads anywhere.
class Form12 : public Page
{
    Q_OBJECT
public:
    explicit Form12(Wizard &wizard);
};

} // namespace tornavela
