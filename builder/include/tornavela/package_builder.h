#pragma once

#include "tornavela/build_error.h"
#include "tornavela/wizard_state.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tornavela {

// The resources page's three lists: entry i - 1 of each belongs to name i.
struct PackageLists
{
    std::vector<std::string> ImageFiles; // bare file names, UTF-8
    std::vector<std::string> SoundFiles; // bare file names, UTF-8
    std::vector<std::string> NameTexts;  // names as typed, UTF-8
};

// The four files every package receives, copied from the stock folder in this order.
inline constexpr const char *StockFiles[] = {"Bien3.wav", "Estupend.wav", "Clipbrd.gif",
                                             "Blkbrd.gif"};

// Writes a complete package into state.DestinationFolder(). Checks every input first and
// throws BuildError without writing anything when one is refused; an I/O failure while
// writing throws BuildError naming the file (files already written stay, none is left
// half-written). An empty PackageName becomes "Nombres" and stays so in state.
// Returns the full path of the package index.
std::filesystem::path PackageBuilder(WizardState &state, const PackageLists &lists,
                                     const std::filesystem::path &stockFolder);

// The checks PackageBuilder makes before writing anything; each throws BuildError naming the
// first culprit. Callers that write files of their own before the build (the command line
// copies the pictures and sounds) run them first so that a refused build leaves no trace.
// CheckPackageInputs = CheckDestinationFolder + CheckPackageContents.
void CheckDestinationFolder(const std::string &destinationFolder);
void CheckPackageContents(const WizardState &state, const PackageLists &lists,
                          const std::filesystem::path &stockFolder);
void CheckPackageInputs(const WizardState &state, const PackageLists &lists,
                        const std::filesystem::path &stockFolder);

} // namespace tornavela
