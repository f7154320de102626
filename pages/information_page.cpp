#include "pages/information_page.h"

#include "app/press_label.h"

namespace tornavela {

namespace {

// clang-format off
const LabelSpec Titles[] = {
    {"lblTitle", 1080, 240, 2685, 465, QStringLiteral("Información"),
     TextStyle::Title, colours::Blue, Ground::Highlight},
    {"Label2", 2040, 1560, 2325, 465, QStringLiteral("Qué es Zuvo 3.0"),
     TextStyle::Title, colours::Blue, Ground::Highlight},
    {"Label1", 2040, 3000, 2685, 465, QStringLiteral("Qué es Tornavela"),
     TextStyle::Title, colours::Blue, Ground::Highlight},
};

const PictureSpec Images[] = {
    {"Image1", 240, 240, 600, 525, "info_sign"},
    {"Image3", 1080, 1440, 705, 660, "pointing_hand"},
    {"Image4", 1200, 2880, 735, 690, "check_mark"},
    {"Image2", 5840, 3550, 1860, 1650, "arrows"},
};
// clang-format on

} // namespace

InformationPage::InformationPage(Wizard &wizard) : Page(wizard, PageId::Information, plainFrame())
{
    for (const PictureSpec &layout : Images)
        makePicture(this, layout);
    for (const LabelSpec &layout : Titles)
        narrowToFit(makeLabel(this, layout));

    // Each link covers its picture, its title and the white between them.
    auto *player = makeHotspot(this, "Labinfzuvo", 960, 1320, 3615, 975);
    auto *program = makeHotspot(this, "Labinftornavela", 960, 2760, 3615, 975);
    connect(player, &PressLabel::pressed, this, [this] { go(Trigger::PlayerLink); });
    connect(program, &PressLabel::pressed, this, [this] { go(Trigger::ProgramLink); });
    makeNavigation({.stop = false});
}

} // namespace tornavela
