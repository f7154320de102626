#pragma once

#include <array>
#include <QString>

namespace tornavela {

enum class PageId
{
    Splash,
    Introduction,
    Destination,
    NamesCount,
    Requirements,
    Resources,
    Build,
    Completion,
    FolderPicker,
    Credits,
    AboutPlayer,
    AboutProgram,
    Information,
    FormatHelp,
    QuitReminder,
};

struct PageName
{
    PageId id;
    const char *objectName; // as tests, the gallery and the page designs know the page
};

// Every page, the main path first: the one list that the registry, the tests and the gallery
// go through.
inline constexpr std::array<PageName, 15> AllPages{{
    {PageId::Splash, "Form1"},
    {PageId::Introduction, "frmAbout"},
    {PageId::Destination, "Form2"},
    {PageId::NamesCount, "Form3"},
    {PageId::Requirements, "Form4"},
    {PageId::FormatHelp, "Form14"},
    {PageId::Resources, "Form5"},
    {PageId::Build, "Form6"},
    {PageId::Completion, "Form7"},
    {PageId::FolderPicker, "Form8"},
    {PageId::Credits, "Form9"},
    {PageId::Information, "Form13"},
    {PageId::AboutPlayer, "Form11"},
    {PageId::AboutProgram, "Form12"},
    {PageId::QuitReminder, "Form16"},
}};

// The page's object name.
QString pageName(PageId id);

} // namespace tornavela
