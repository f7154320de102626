#pragma once

namespace tornavela {

class Wizard;

// Tells the wizard how to build every page. Each group of pages registers its own.
void registerAllPages(Wizard &wizard);

void registerShellPages(Wizard &wizard);   // splash, introduction, credits, information
void registerFolderPages(Wizard &wizard);  // destination folder, folder picker, quit reminder
void registerContentPages(Wizard &wizard); // names count, requirements, format help, resources
void registerBuildPages(Wizard &wizard);   // build, completion

} // namespace tornavela
