#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tornavela {

// The choices of one run of the wizard, shared by every page and by the builder.
// Texts are UTF-8. The three named texts live in a table of 21 slots; no other slot
// is read or written, but the table keeps its shape so slot numbers stay meaningful.
struct WizardState
{
    static constexpr std::size_t DestinationFolderSlot = 1;
    static constexpr std::size_t NamesCountWordSlot = 2;
    static constexpr std::size_t PackageNameSlot = 6;

    std::array<std::string, 21> Slots{};
    std::int16_t NamesCount = 0;

    std::string &DestinationFolder() { return Slots[DestinationFolderSlot]; }
    const std::string &DestinationFolder() const { return Slots[DestinationFolderSlot]; }
    std::string &NamesCountWord() { return Slots[NamesCountWordSlot]; }
    const std::string &NamesCountWord() const { return Slots[NamesCountWordSlot]; }
    std::string &PackageName() { return Slots[PackageNameSlot]; }
    const std::string &PackageName() const { return Slots[PackageNameSlot]; }
};

} // namespace tornavela
