#include "pages/all_pages.h"

#include "app/wizard.h"
#include "pages/about_player_page.h"
#include "pages/about_program_page.h"
#include "pages/build_page.h"
#include "pages/completion_page.h"
#include "pages/credits_box.h"
#include "pages/destination_page.h"
#include "pages/folder_picker.h"
#include "pages/format_help_page.h"
#include "pages/information_page.h"
#include "pages/introduction_page.h"
#include "pages/names_count_page.h"
#include "pages/quit_reminder.h"
#include "pages/requirements_page.h"
#include "pages/resources_help_page.h"
#include "pages/resources_page.h"
#include "pages/splash_page.h"

namespace tornavela {
namespace {

template <typename P> Page *make(Wizard &wizard)
{
    return new P(wizard);
}

Wizard::Factory factoryFor(PageId id)
{
    switch (id) {
    case PageId::Splash:
        return make<SplashPage>;
    case PageId::Introduction:
        return make<IntroductionPage>;
    case PageId::Destination:
        return make<DestinationPage>;
    case PageId::NamesCount:
        return make<NamesCountPage>;
    case PageId::Requirements:
        return make<RequirementsPage>;
    case PageId::Resources:
        return make<ResourcesPage>;
    case PageId::Build:
        return make<BuildPage>;
    case PageId::Completion:
        return make<CompletionPage>;
    case PageId::FolderPicker:
        return make<FolderPicker>;
    case PageId::Credits:
        return make<CreditsBox>;
    case PageId::AboutPlayer:
        return make<AboutPlayerPage>;
    case PageId::AboutProgram:
        return make<AboutProgramPage>;
    case PageId::Information:
        return make<InformationPage>;
    case PageId::FormatHelp:
        return make<FormatHelpPage>;
    case PageId::QuitReminder:
        return make<QuitReminder>;
    case PageId::ResourcesHelp:
        return make<ResourcesHelpPage>;
    }
    return nullptr;
}

} // namespace

std::span<const ControlPlace> pageLayout(PageId id)
{
    switch (id) {
    case PageId::Splash:
        return SplashPage::layout();
    case PageId::Introduction:
        return IntroductionPage::layout();
    case PageId::Destination:
        return DestinationPage::layout();
    case PageId::NamesCount:
        return NamesCountPage::layout();
    case PageId::Requirements:
        return RequirementsPage::layout();
    case PageId::Resources:
        return ResourcesPage::layout();
    case PageId::Build:
        return BuildPage::layout();
    case PageId::Completion:
        return CompletionPage::layout();
    case PageId::FolderPicker:
        return FolderPicker::layout();
    case PageId::Credits:
        return CreditsBox::layout();
    case PageId::AboutPlayer:
        return AboutPlayerPage::layout();
    case PageId::AboutProgram:
        return AboutProgramPage::layout();
    case PageId::Information:
        return InformationPage::layout();
    case PageId::FormatHelp:
        return FormatHelpPage::layout();
    case PageId::QuitReminder:
        return QuitReminder::layout();
    case PageId::ResourcesHelp:
        return ResourcesHelpPage::layout();
    }
    return {};
}

void registerAllPages(Wizard &wizard)
{
    for (const PageName &page : AllPages)
        wizard.registerPage(page.id, factoryFor(page.id));
}

} // namespace tornavela
