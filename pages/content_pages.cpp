#include "app/wizard.h"
#include "pages/all_pages.h"

namespace tornavela {

void registerContentPages(Wizard &wizard)
{
    (void)wizard;
}

} // namespace tornavela
