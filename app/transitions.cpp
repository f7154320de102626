#include "app/transitions.h"

namespace tornavela {

namespace {

using enum PageId;
using enum Trigger;
using enum Leave;

// clang-format off
const Transition Table[] = {
    {.from = Splash, .trigger = PagePress, .cue = Cue::Forward, .leave = Close, .next = Introduction, .order = CueOrder::PagesFirst},
    {.from = Splash, .trigger = LicenceLabel, .cue = Cue::Forward, .leave = Stay, .next = Credits},
    {.from = Introduction, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Destination},
    {.from = Introduction, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Splash},
    {.from = Introduction, .trigger = InfoLink, .cue = Cue::Forward, .leave = Close, .next = Information},
    {.from = Introduction, .trigger = Stop, .cue = Cue::Back, .leave = Close},
    {.from = Introduction, .trigger = Help, .cue = Cue::Forward, .leave = Close, .next = Information},
    {.from = Destination, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = NamesCount, .order = CueOrder::PagesFirst},
    {.from = Destination, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Introduction, .order = CueOrder::PagesFirst},
    {.from = Destination, .trigger = Stop, .cue = Cue::Back, .leave = Close},
    {.from = Destination, .trigger = FolderButton, .leave = Stay, .next = FolderPicker, .modal = true},
    {.from = FolderPicker, .trigger = Accept, .leave = Close, .next = Destination},
    {.from = FolderPicker, .trigger = Cancel, .leave = Close, .next = Destination},
    {.from = NamesCount, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Requirements},
    {.from = NamesCount, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Destination},
    {.from = NamesCount, .trigger = Stop, .cue = Cue::Back, .leave = Close, .next = QuitReminder},
    {.from = Requirements, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Resources},
    {.from = Requirements, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = NamesCount},
    {.from = Requirements, .trigger = InfoLink, .cue = Cue::Forward, .leave = Close, .next = FormatHelp},
    {.from = Requirements, .trigger = Stop, .cue = Cue::Back, .leave = Close, .next = QuitReminder},
    {.from = Requirements, .trigger = Help, .cue = Cue::Forward, .leave = Close, .next = FormatHelp},
    {.from = FormatHelp, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Resources},
    {.from = FormatHelp, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Requirements},
    {.from = Resources, .trigger = Forward, .cue = Cue::Forward, .leave = Hide, .next = Build},
    {.from = Resources, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Requirements},
    {.from = Resources, .trigger = Stop, .cue = Cue::Back, .leave = Close, .next = QuitReminder},
    // The rows stay as they are behind their help, as they do behind the build page.
    {.from = Resources, .trigger = Help, .cue = Cue::Forward, .leave = Hide, .next = ResourcesHelp},
    {.from = ResourcesHelp, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Resources},
    {.from = ResourcesHelp, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Resources},
    {.from = Build, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Completion, .closeResources = true},
    {.from = Build, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Resources},
    {.from = Build, .trigger = Stop, .cue = Cue::Back, .leave = Close, .next = QuitReminder, .closeResources = true},
    {.from = Completion, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .endProgram = true},
    {.from = Completion, .trigger = Back, .cue = Cue::Begin, .leave = Stay},
    {.from = Completion, .trigger = Stop, .cue = Cue::Back, .leave = Close},
    {.from = Information, .trigger = Forward, .cue = Cue::Forward, .leave = Close, .next = Destination},
    {.from = Information, .trigger = Back, .cue = Cue::Back, .leave = Close, .next = Introduction},
    {.from = Information, .trigger = PlayerLink, .cue = Cue::Forward, .leave = Close, .next = AboutPlayer},
    {.from = Information, .trigger = ProgramLink, .cue = Cue::Forward, .leave = Close, .next = AboutProgram},
    {.from = AboutPlayer, .trigger = ReturnPicture, .cue = Cue::Back, .leave = Close, .next = Information},
    {.from = AboutProgram, .trigger = ReturnPicture, .cue = Cue::Back, .leave = Close, .next = Information},
    {.from = Credits, .trigger = Accept, .cue = Cue::Back, .leave = Close},
    {.from = QuitReminder, .trigger = DeleteFolder, .cue = Cue::Back, .leave = Close},
    {.from = QuitReminder, .trigger = KeepFolder, .cue = Cue::Back, .leave = Close},
};
// clang-format on

} // namespace

std::span<const Transition> transitions()
{
    return Table;
}

const Transition *findTransition(PageId from, Trigger trigger)
{
    for (const Transition &row : Table) {
        if (row.from == from && row.trigger == trigger)
            return &row;
    }
    return nullptr;
}

} // namespace tornavela
