#pragma once

#include "app/layout.h"
#include "app/page_id.h"

#include <span>

namespace tornavela {

class Wizard;

// Tells the wizard how to build every page of AllPages.
void registerAllPages(Wizard &wizard);

// The table of a page's controls, as the page builds them.
std::span<const ControlPlace> pageLayout(PageId id);

} // namespace tornavela
