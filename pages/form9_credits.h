#pragma once

#include "app/page.h"

namespace tornavela {

// The credits box: logo, version, who made the program and how to reach them. It opens
// beside the splash and stays, whatever page is in front, until "Aceptar".
class Form9 : public Page
{
    Q_OBJECT
public:
    explicit Form9(Wizard &wizard);
};

} // namespace tornavela
