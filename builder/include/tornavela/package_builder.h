#pragma once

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

// A refused or failed build. what() is the Spanish message for the user (UTF-8).
class BuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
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

} // namespace tornavela
