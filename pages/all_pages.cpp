#include "pages/all_pages.h"

namespace tornavela {

void registerAllPages(Wizard &wizard)
{
    registerShellPages(wizard);
    registerFolderPages(wizard);
    registerContentPages(wizard);
    registerBuildPages(wizard);
}

} // namespace tornavela
