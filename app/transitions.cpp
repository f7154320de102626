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
    {Form1,    PagePress,     CueForwardSplash, Close, frmAbout, PagesFirst},
    {Form1,    LicenceLabel,  CueForward,       Stay,  Form9},
    {frmAbout, Forward,       CueForward,       Close, Form2},
    {frmAbout, Back,          CueBack,          Close, Form1},
    {frmAbout, InfoLink,      CueForward,       Close, Form13},
    {frmAbout, Stop,          CueBack,          Close, None},
    {Form2,    Forward,       CueForward,       Close, Form3,    PagesFirst},
    {Form2,    Back,          CueBack,          Close, frmAbout, PagesFirst},
    {Form2,    Stop,          CueBack,          Close, None},
    {Form2,    FolderButton,  nullptr,       Stay,  Form8,    CueFirst,   true},
    {Form8,    Accept,        nullptr,       Close, Form2},
    {Form8,    Cancel,        nullptr,       Close, Form2},
    {Form3,    Forward,       CueForward,       Close, Form4},
    {Form3,    Back,          CueBack,          Close, Form2},
    {Form3,    Stop,          CueBack,          Close, Form16},
    {Form4,    Forward,       CueForward,       Close, Form5},
    {Form4,    Back,          CueBack,          Close, Form3},
    {Form4,    InfoLink,      CueForward,       Close, Form14},
    {Form4,    Stop,          CueBack,          Close, Form16},
    {Form14,   Forward,       CueForward,       Close, Form5},
    {Form14,   Back,          CueBack,          Close, Form4},
    {Form5,    Forward,       CueForward,       Hide,  Form6},
    {Form5,    Back,          CueBack,          Close, Form4},
    {Form5,    Stop,          CueBack,          Close, Form16},
    {Form6,    Forward,       CueForward,       Close, Form7,    CueFirst,   false, true},
    {Form6,    Back,          CueBack,          Close, Form5},
    {Form6,    Stop,          CueBack,          Close, Form16,   CueFirst,   false, true},
    {Form7,    Forward,       CueForward,       Close, None,     CueFirst,   false, false,    true},
    {Form7,    Back,          CueBegin,         Stay,  None},
    {Form7,    Stop,          CueBackUpper,     Close, None},
    {Form13,   Forward,       CueForward,       Close, Form2},
    {Form13,   Back,          CueBackUpper,     Close, frmAbout},
    {Form13,   PlayerLink,    CueForward,       Close, Form11},
    {Form13,   ProgramLink,   CueForward,       Close, Form12},
    {Form11,   ReturnPicture, CueBack,          Close, Form13},
    {Form12,   ReturnPicture, CueBack,          Close, Form13},
    {Form9,    Accept,        CueBack,          Close, None},
    {Form16,   DeleteFolder,  CueBack,          Close, None},
    {Form16,   KeepFolder,    CueBack,          Close, None},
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
