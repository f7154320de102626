#include "pages/information_page.h"

#include "app/press_label.h"

namespace tornavela {

namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "infoSign", .designedName = "Image1", .at = {240, 240, 600, 525}},
    {.name = "pageTitle", .designedName = "lblTitle", .at = {1080, 240, 2685, 465}},
    {.name = "playerLink", .designedName = "Labinfzuvo", .at = {960, 1320, 3615, 975}},
    {.name = "pointingHand", .designedName = "Image3", .at = {1080, 1440, 705, 660}},
    {.name = "playerHeading", .designedName = "Label2", .at = {2040, 1560, 2325, 465}},
    {.name = "programLink", .designedName = "Labinftornavela", .at = {960, 2760, 3615, 975}},
    {.name = "checkMark", .designedName = "Image4", .at = {1200, 2880, 735, 690}},
    {.name = "programHeading", .designedName = "Label1", .at = {2040, 3000, 2685, 465}},
    {.name = "arrowsPicture", .designedName = "Image2", .at = {5840, 3550, 1860, 1650}},
    ForwardHotspot,
    BackHotspot,
};

const PictureSpec Images[] = {
    {.place = &placeOf(Layout, "infoSign"), .picture = "info_sign"},
    {.place = &placeOf(Layout, "pointingHand"), .picture = "pointing_hand"},
    {.place = &placeOf(Layout, "checkMark"), .picture = "check_mark"},
    {.place = &placeOf(Layout, "arrowsPicture"), .picture = "arrows"},
};
// clang-format on

} // namespace

std::span<const ControlPlace> InformationPage::layout()
{
    return Layout;
}

InformationPage::InformationPage(Wizard &wizard) : Page(wizard, PageId::Information, plainFrame())
{
    for (const PictureSpec &layout : Images)
        makePicture(this, layout);
    // clang-format off
    const LabelSpec titles[] = {
        {.place = &placeOf(Layout, "pageTitle"), .text = tr("Información"), .style = TextStyle::Title, .ground = Ground::Highlight},
        {.place = &placeOf(Layout, "playerHeading"), .text = tr("Qué es Zuvo 3.0"), .style = TextStyle::Title, .ground = Ground::Highlight},
        {.place = &placeOf(Layout, "programHeading"), .text = tr("Qué es Tornavela"), .style = TextStyle::Title, .ground = Ground::Highlight},
    };
    // clang-format on
    for (const LabelSpec &layout : titles)
        narrowToFit(makeLabel(this, layout));

    // Each link covers its picture, its title and the white between them.
    auto *player = makeHotspot(this, placeOf(Layout, "playerLink"));
    auto *program = makeHotspot(this, placeOf(Layout, "programLink"));
    for (PressLabel *link : {player, program})
        link->setRole(PressLabel::Role::Link);
    describe(player, tr("Qué es Zuvo 3.0"), tr("El programa que ejecuta las actividades."));
    describe(program, tr("Qué es Tornavela"), tr("Las actividades que crea este programa."));
    connect(player, &PressLabel::pressed, this, [this] { go(Trigger::PlayerLink); });
    connect(program, &PressLabel::pressed, this, [this] { go(Trigger::ProgramLink); });
    makeNavigation({.stop = false});
}

} // namespace tornavela
