#include "app/wizard.h"
#include "pages/all_pages.h"
#include "pages/form6_build.h"
#include "pages/form7_completion.h"

namespace tornavela {

void registerBuildPages(Wizard &wizard)
{
    wizard.registerPage(PageId::Form6, [](Wizard &w) { return new Form6(w); });
    wizard.registerPage(PageId::Form7, [](Wizard &w) { return new Form7(w); });
}

} // namespace tornavela
