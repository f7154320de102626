#include "app/transitions.h"

namespace tornavela {

namespace {

constexpr const char *CueForward = "\\IR_NEW.WAV";
constexpr const char *CueForwardSplash = "\\IR_new.WAV";
constexpr const char *CueBack = "\\IR_end.WAV";
constexpr const char *CueBackUpper = "\\IR_END.WAV";
constexpr const char *CueBegin = "\\IR_begin.WAV";

using enum PageId;
using enum Trigger;
using enum Leave;
constexpr auto PagesFirst = CueOrder::PagesFirst;
constexpr auto CueFirst = CueOrder::CueFirst;
constexpr std::optional<PageId> None = std::nullopt;

// clang-format off
const Transition Table[] = {
    // from     trigger        cue            leave  next      order       modal  closeRes  end
    {Splash,    PagePress,     CueForwardSplash, Close, Introduction, PagesFirst},
    {Splash,    LicenceLabel,  CueForward,       Stay,  Credits},
    {Introduction, Forward,       CueForward,       Close, Destination},
    {Introduction, Back,          CueBack,          Close, Splash},
    {Introduction, InfoLink,      CueForward,       Close, Information},
    {Introduction, Stop,          CueBack,          Close, None},
    {Destination,    Forward,       CueForward,       Close, NamesCount,    PagesFirst},
    {Destination,    Back,          CueBack,          Close, Introduction, PagesFirst},
    {Destination,    Stop,          CueBack,          Close, None},
    {Destination,    FolderButton,  nullptr,       Stay,  FolderPicker,    CueFirst,   true},
    {FolderPicker,    Accept,        nullptr,       Close, Destination},
    {FolderPicker,    Cancel,        nullptr,       Close, Destination},
    {NamesCount,    Forward,       CueForward,       Close, Requirements},
    {NamesCount,    Back,          CueBack,          Close, Destination},
    {NamesCount,    Stop,          CueBack,          Close, QuitReminder},
    {Requirements,    Forward,       CueForward,       Close, Resources},
    {Requirements,    Back,          CueBack,          Close, NamesCount},
    {Requirements,    InfoLink,      CueForward,       Close, FormatHelp},
    {Requirements,    Stop,          CueBack,          Close, QuitReminder},
    {FormatHelp,   Forward,       CueForward,       Close, Resources},
    {FormatHelp,   Back,          CueBack,          Close, Requirements},
    {Resources,    Forward,       CueForward,       Hide,  Build},
    {Resources,    Back,          CueBack,          Close, Requirements},
    {Resources,    Stop,          CueBack,          Close, QuitReminder},
    {Build,    Forward,       CueForward,       Close, Completion,    CueFirst,   false, true},
    {Build,    Back,          CueBack,          Close, Resources},
    {Build,    Stop,          CueBack,          Close, QuitReminder,   CueFirst,   false, true},
    {Completion,    Forward,       CueForward,       Close, None,     CueFirst,   false, false,    true},
    {Completion,    Back,          CueBegin,         Stay,  None},
    {Completion,    Stop,          CueBackUpper,     Close, None},
    {Information,   Forward,       CueForward,       Close, Destination},
    {Information,   Back,          CueBackUpper,     Close, Introduction},
    {Information,   PlayerLink,    CueForward,       Close, AboutPlayer},
    {Information,   ProgramLink,   CueForward,       Close, AboutProgram},
    {AboutPlayer,   ReturnPicture, CueBack,          Close, Information},
    {AboutProgram,   ReturnPicture, CueBack,          Close, Information},
    {Credits,    Accept,        CueBack,          Close, None},
    {QuitReminder,   DeleteFolder,  CueBack,          Close, None},
    {QuitReminder,   KeepFolder,    CueBack,          Close, None},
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
