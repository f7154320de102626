#include "pages/information_page.h"

#include "app/press_label.h"

namespace tornavela {

namespace {

// clang-format off
const LabelSpec Titles[] = {
    {.name = "lblTitle", .at = {1080, 240, 2685, 465}, .text = QStringLiteral("Información"), .style = TextStyle::Title, .ground = Ground::Highlight},
    {.name = "Label2", .at = {2040, 1560, 2325, 465}, .text = QStringLiteral("Qué es Zuvo 3.0"), .style = TextStyle::Title, .ground = Ground::Highlight},
    {.name = "Label1", .at = {2040, 3000, 2685, 465}, .text = QStringLiteral("Qué es Tornavela"), .style = TextStyle::Title, .ground = Ground::Highlight},
};

const PictureSpec Images[] = {
    {.name = "Image1", .at = {240, 240, 600, 525}, .picture = "info_sign"},
    {.name = "Image3", .at = {1080, 1440, 705, 660}, .picture = "pointing_hand"},
    {.name = "Image4", .at = {1200, 2880, 735, 690}, .picture = "check_mark"},
    {.name = "Image2", .at = {5840, 3550, 1860, 1650}, .picture = "arrows"},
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
    for (PressLabel *link : {player, program})
        link->setRole(PressLabel::Role::Link);
    describe(player, QStringLiteral("Qué es Zuvo 3.0"),
             QStringLiteral("El programa que ejecuta las actividades."));
    describe(program, QStringLiteral("Qué es Tornavela"),
             QStringLiteral("Las actividades que crea este programa."));
    connect(player, &PressLabel::pressed, this, [this] { go(Trigger::PlayerLink); });
    connect(program, &PressLabel::pressed, this, [this] { go(Trigger::ProgramLink); });
    makeNavigation({.stop = false});
}

} // namespace tornavela
