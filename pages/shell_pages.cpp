#include "app/wizard.h"
#include "pages/all_pages.h"

namespace tornavela {

void registerShellPages(Wizard &wizard)
{
    (void)wizard;
}

} // namespace tornavela
