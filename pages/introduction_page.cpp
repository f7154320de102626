/*
 * Builds the introduction page from one constant table of control places. The labels, the picture,
 * the underline and the link hotspot are all placed through that table. placeOf looks each control
 * up by its object name, so every name used in the constructor must appear in Layout. The
 * constructor makes the labels first, then underlines words in the description it finds among its
 * children, adds the sign and the link hotspot, and sets up navigation last. Pressing the link
 * sends the InfoLink trigger.
 */
#include "pages/introduction_page.h"

#include "app/label_fitting.h"
#include "app/press_label.h"
#include "app/version.h"

#include <QLabel>

namespace tornavela {

namespace {

// The client area of 7785 by 5295 holds every place in Layout. The widest reach is cornerPatch's,
// 6840 + 855 = 7695, and the deepest is the disclaimer's, 3840 + 825 = 4665.
PageFrame introductionFrame()
{
    return {.caption = IntroductionPage::tr("Acerca de Tornavela"),
            .clientWidth = 7785,
            .clientHeight = 5295,
            .ground = Ground::Highlight,
            .background = QStringLiteral("background"),
            .dialog = true};
}

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "cornerPatch", .designedName = "Label2", .at = {6840, 120, 855, 1095}},
    {.name = "pageTitle", .designedName = "lblTitle", .at = {480, 120, 6915, 465}},
    {.name = "versionLabel", .designedName = "lblVersion", .at = {6120, 600, 1125, 225}},
    {.name = "description", .designedName = "lblDescription", .at = {240, 720, 5325, 1410}, .placing = Placing::GrowsToText},
    {.name = "namesRule", .designedName = "Line1", .at = {2520, 1680, 1200, 0}, .placing = Placing::UnderWords},
    {.name = "infoSign", .designedName = "Image1", .at = {240, 2160, 600, 525}},
    {.name = "infoWords", .designedName = "Label3", .at = {960, 2222, 1815, 375}},
    {.name = "infoLink", .designedName = "Labinfor", .at = {240, 2160, 2535, 495}},
    {.name = "warningHeading", .designedName = "Label1", .at = {840, 3600, 3525, 225}},
    {.name = "disclaimer", .designedName = "lblDisclaimer", .at = {840, 3840, 5655, 825}, .placing = Placing::GrowsToText},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};
// clang-format on

} // namespace

// Returns the namespace-scope constexpr table itself, so the span stays valid for the whole
// program.
std::span<const ControlPlace> IntroductionPage::layout()
{
    return Layout;
}

// Labels are made in the order of the array. Qt stacks later siblings above earlier ones, which is
// why cornerPatch comes first and the title and version are painted over it.
IntroductionPage::IntroductionPage(Wizard &wizard)
    : Page(wizard, PageId::Introduction, introductionFrame())
{
    // clang-format off
    const LabelSpec labels[] = {
        // The top right corner stays a plain patch that reacts to nothing. It lies under the
        // title and the version, whose ends reach into it.
        {.place = &placeOf(Layout, "cornerPatch"), .text = QString(), .ground = Ground::White},
        {.place = &placeOf(Layout, "pageTitle"), .text = tr("Programa que realiza actividades para Zuvo 3.0"), .style = TextStyle::Title, .ground = Ground::Highlight},
        {.place = &placeOf(Layout, "versionLabel"), .text = tr("Versión %1").arg(QStringLiteral(TORNAVELA_SHORT_VERSION)), .style = TextStyle::Version, .ground = Ground::Highlight},
        {.place = &placeOf(Layout, "description"), .text = tr("Este programa te permite generar un conjunto de actividades para el programa "
                        "Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción "
                        "oral o escrita con la imagen."), .wrap = true},
        {.place = &placeOf(Layout, "infoWords"), .text = tr("Más información")},
        {.place = &placeOf(Layout, "warningHeading"), .text = tr("Advertencia:"), .style = TextStyle::Small, .colour = colours::Red, .ground = Ground::Highlight},
        //: "Stop" names the stop sign painted on the page.
        {.place = &placeOf(Layout, "disclaimer"), .text = tr("El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes "
                        "instalado este programa, pulsa \"Stop\" e instálalo antes de continuar."), .style = TextStyle::Small, .colour = colours::Red, .wrap = true},
    };
    // clang-format on
    for (const LabelSpec &layout : labels) {
        // Only labels without wrap are narrowed to their text. The description and the disclaimer,
        // marked GrowsToText in Layout, are left as they are.
        QLabel *label = makeLabel(this, layout);
        if (!layout.wrap)
            narrowToFit(label);
    }
    //: Underlined in the description "Este programa te permite generar...": must be written
    //: there exactly as here.
    const QString underlined = tr("los nombres");
    // This runs after the loop because the description must already exist to be found by its
    // object name. Its rule then takes the object name namesRule, whose place in Layout has zero
    // height.
    underlineWords(this, findChild<QLabel *>(QStringLiteral("description")), underlined,
                   QStringLiteral("namesRule"), colours::DarkBlue);
    // The sign is made before the hotspot, so the hotspot lies above it and takes the presses.
    makePicture(this, placeOf(Layout, "infoSign"), QStringLiteral("info_sign"));

    // The link covers the sign, the words and the gap between them.
    auto *info = makeHotspot(this, placeOf(Layout, "infoLink"));
    // The link spans x from 240 to 2775, which is exactly where infoWords ends (960 + 1815).
    info->setRole(PressLabel::Role::Link);
    // The accessible name repeats the visible words of infoWords.
    describe(info, tr("Más información"), tr("Qué es Zuvo 3.0 y qué es Tornavela."));
    // The page is the connection's context, so the lambda's captured this cannot outlive it.
    connect(info, &PressLabel::pressed, this, [this] { go(Trigger::InfoLink); });
    // Default navigation options; other pages pass help or an onForward action here.
    makeNavigation({});
}

} // namespace tornavela
