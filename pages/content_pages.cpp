/*
 * Registers a factory with the wizard for each of four content pages. Each factory builds its page
 * with new, from the wizard it is given.
 */
#include "app/wizard.h"
#include "pages/all_pages.h"
#include "pages/form14_format_help.h"
#include "pages/form3_names_count.h"
#include "pages/form4_requirements.h"
#include "pages/form5_resources.h"

namespace tornavela {

void registerContentPages(Wizard &wizard)
{
    wizard.registerPage(PageId::Form3, [](Wizard &w) { return new Form3(w); });
    wizard.registerPage(PageId::Form4, [](Wizard &w) { return new Form4(w); });
    wizard.registerPage(PageId::Form14, [](Wizard &w) { return new Form14(w); });
    wizard.registerPage(PageId::Form5, [](Wizard &w) { return new Form5(w); });
}

} // namespace tornavela
