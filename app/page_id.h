#pragma once

#include <QString>

namespace tornavela {

enum class PageId
{
    Form1,    // splash
    frmAbout, // introduction
    Form2,    // destination folder
    Form3,    // names count
    Form4,    // requirements
    Form5,    // resources
    Form6,    // build
    Form7,    // completion
    Form8,    // folder picker
    Form9,    // credits box
    Form11,   // about the player
    Form12,   // about this program
    Form13,   // information
    Form14,   // format help
    Form16,   // quit reminder
};

// The page's object name, as tests and the gallery find it.
QString pageName(PageId id);

} // namespace tornavela
