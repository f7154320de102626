#pragma once

namespace tornavela {

class Wizard;

// Tells the wizard how to build every page of AllPages.
void registerAllPages(Wizard &wizard);

} // namespace tornavela
