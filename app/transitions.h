#pragma once

#include "app/cue.h"
#include "app/page_id.h"

#include <optional>
#include <span>

namespace tornavela {

// What the user did on a page to start a move.
enum class Trigger
{
    Forward,       // Labadelante
    Back,          // Labatras
    Stop,          // Labstop
    PagePress,     // a press on the splash page itself
    LicenceLabel,  // the splash's licence label
    InfoLink,      // "Más información"
    PlayerLink,    // Labinfzuvo
    ProgramLink,   // Labinftornavela
    ReturnPicture, // the lizard of the about pages
    FolderButton,  // the folder page's picture buttons
    Accept,        // "Aceptar" of the folder picker and of the credits box
    Cancel,        // "Cancelar" of the folder picker
    DeleteFolder,  // "Quiero borrarla"
    KeepFolder,    // "Quiero dejarla"
    Help,          // the help sign, "Ayuda", or F1: the page's help, where it has one
};

enum class Leave
{
    Close,
    Hide,
    Stay
};

// Most moves play the cue before the pages change; a few change the pages first.
enum class CueOrder
{
    CueFirst,
    PagesFirst
};

struct Transition
{
    PageId from;
    Trigger trigger;
    Cue cue = Cue::None;
    Leave leave = Leave::Close;
    std::optional<PageId> next = std::nullopt;
    CueOrder order = CueOrder::CueFirst;
    bool modal = false;          // the next page is shown modal and the move waits for it
    bool closeResources = false; // the hidden resources page is closed as well
    bool endProgram = false;     // the program ends at once after the move
};

// Every move of the wizard, in one table.
std::span<const Transition> transitions();

// The row for a trigger on a page, or nullptr when the page has no such move.
const Transition *findTransition(PageId from, Trigger trigger);

} // namespace tornavela
