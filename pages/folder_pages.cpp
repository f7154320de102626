/*
 * Registers a factory with the wizard for each of three folder pages, Form2, Form8 and Form16.
 * Each factory builds its page with new.
 */
#include "app/wizard.h"
#include "pages/all_pages.h"
#include "pages/form16_quit_reminder.h"
#include "pages/form2_destination.h"
#include "pages/form8_folder_picker.h"

namespace tornavela {

void registerFolderPages(Wizard &wizard)
{
    wizard.registerPage(PageId::Form2, [](Wizard &w) { return new Form2(w); });
    wizard.registerPage(PageId::Form8, [](Wizard &w) { return new Form8(w); });
    wizard.registerPage(PageId::Form16, [](Wizard &w) { return new Form16(w); });
}

} // namespace tornavela
