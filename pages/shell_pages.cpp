/*
 * Registers the six shell pages with the wizard, each under its PageId with a lambda that builds
 * the page from the wizard passed to it. Registering builds nothing; a page is made only when the
 * wizard calls its lambda.
 */
#include "app/wizard.h"
#include "pages/all_pages.h"
#include "pages/form11_about_player.h"
#include "pages/form12_about_program.h"
#include "pages/form13_information.h"
#include "pages/form1_splash.h"
#include "pages/form9_credits.h"
#include "pages/frm_about_introduction.h"

namespace tornavela {

void registerShellPages(Wizard &wizard)
{
    wizard.registerPage(PageId::Form1, [](Wizard &w) { return new Form1(w); });
    wizard.registerPage(PageId::frmAbout, [](Wizard &w) { return new frmAbout(w); });
    wizard.registerPage(PageId::Form9, [](Wizard &w) { return new Form9(w); });
    wizard.registerPage(PageId::Form13, [](Wizard &w) { return new Form13(w); });
    wizard.registerPage(PageId::Form11, [](Wizard &w) { return new Form11(w); });
    wizard.registerPage(PageId::Form12, [](Wizard &w) { return new Form12(w); });
}

} // namespace tornavela
