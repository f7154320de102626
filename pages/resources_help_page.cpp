/*
 * Builds the help page that explains how the resource rows fill, move and change. The constructor
 * places two pictures, a highlighted title and seven wrapped item labels, each taking its place by
 * name from the Layout table. It then wires two hotspots that call go with Forward and Back. Both
 * hotspots carry the same spoken description, and the Stop key goes to the back hotspot. The page
 * keeps no state of its own beyond the widgets it makes.
 */
#include "pages/resources_help_page.h"

#include "app/press_label.h"

#include <QLabel>

namespace tornavela {
namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "infoSign", .designedName = "", .at = {240, 240, 600, 525}},
    {.name = "pageTitle", .designedName = "", .at = {1080, 240, 4245, 465}},
    {.name = "rowsItem", .designedName = "", .at = {360, 960, 7035, 255}, .placing = Placing::GrowsToText},
    {.name = "addingItem", .designedName = "", .at = {360, 1320, 7035, 495}, .placing = Placing::GrowsToText},
    {.name = "draggingItem", .designedName = "", .at = {360, 1920, 7035, 255}, .placing = Placing::GrowsToText},
    {.name = "correctingItem", .designedName = "", .at = {360, 2280, 7035, 255}, .placing = Placing::GrowsToText},
    {.name = "movingItem", .designedName = "", .at = {360, 2640, 7035, 255}, .placing = Placing::GrowsToText},
    {.name = "rowMenuItem", .designedName = "", .at = {360, 3000, 7035, 495}, .placing = Placing::GrowsToText},
    {.name = "asideItem", .designedName = "", .at = {360, 3600, 5295, 495}, .placing = Placing::GrowsToText},
    {.name = "arrowsPicture", .designedName = "", .at = {5880, 3600, 1860, 1650}},
    {.name = "forwardHotspot", .designedName = "Labadelante", .at = {6885, 3645, 855, 615}},
    {.name = "backHotspot", .designedName = "Labatras", .at = {5925, 4485, 855, 735}},
};
// clang-format on

LabelSpec item(const ControlPlace &place, const QString &text)
{
    // Every item shares the small typeface, the white ground and wrapping, so the seven entries
    // below differ only in place and text.
    return {.place = &place,
            .text = text,
            .style = TextStyle::Small,
            .ground = Ground::White,
            .wrap = true};
}

} // namespace

// The span views the namespace-scope constexpr array, so it stays valid for the whole run of the
// program.
std::span<const ControlPlace> ResourcesHelpPage::layout()
{
    return Layout;
}

ResourcesHelpPage::ResourcesHelpPage(Wizard &wizard)
    : Page(wizard, PageId::ResourcesHelp, plainFrame())
{
    makePicture(this, placeOf(Layout, "infoSign"), QStringLiteral("info_sign"));
    makePicture(this, placeOf(Layout, "arrowsPicture"), QStringLiteral("arrows"));
    makeLabel(this, {.place = &placeOf(Layout, "pageTitle"),
                     .text = tr("Cómo se llenan las filas"),
                     .style = TextStyle::Title,
                     .ground = Ground::Highlight});
    // Each entry's place is sized for its text: items declared 495 twips high hold two lines and
    // those declared 255 hold one. A longer translation wraps within the given height.
    const LabelSpec items[] = {
        item(placeOf(Layout, "rowsItem"),
             tr("Cada fila es un nombre: su imagen, su sonido y el nombre escrito.")),
        item(placeOf(Layout, "addingItem"),
             tr("Lo que agregas llena las primeras filas a las que les falta eso. Lo que "
                "eliminas deja un hueco en su fila; las demás filas no se mueven.")),
        item(placeOf(Layout, "draggingItem"),
             tr("También puedes arrastrar fotos, grabaciones o una carpeta entera sobre "
                "las filas.")),
        item(placeOf(Layout, "correctingItem"),
             tr("Para corregir un nombre, haz doble clic sobre él o pulsa F2 o Intro.")),
        item(placeOf(Layout, "movingItem"),
             tr("Para mover filas, arrástralas o pulsa Alt+Arriba y Alt+Abajo. Supr las "
                "quita.")),
        item(placeOf(Layout, "rowMenuItem"),
             //: «Voz» and «Grabar» are the buttons a row without a sound shows
             //: (tornavela::RowTable): write them as they are translated there.
             tr("El menú de la fila (botón derecho o tecla de menú) cambia su imagen o su "
                "sonido. «Voz» pone el nombre dicho por el ordenador; «Grabar», dicho "
                "con tu voz.")),
        item(placeOf(Layout, "asideItem"),
             tr("Si hay más filas que nombres, las que sobran se guardan aparte, "
                "marcadas: no se borran ni entran en el paquete.")),
    };
    for (const LabelSpec &layout : items)
        makeLabel(this, layout);
    PressLabel *forward = makeForwardHotspot(this, placeOf(Layout, "forwardHotspot"));
    PressLabel *back = makeBackHotspot(this, placeOf(Layout, "backHotspot"));
    // Both hotspots are told to read the same sentence, so a screen reader gives no different
    // meaning to either arrow.
    const QString toRows = tr("Vuelve a las filas.");
    forward->setAccessibleDescription(toRows);
    back->setAccessibleDescription(toRows);
    connect(forward, &PressLabel::pressed, this, [this] { go(Trigger::Forward); });
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::Back); });
    bindKey(PageKey::Forward, forward);
    bindKey(PageKey::Back, back);
    // The layout has no stop control, so the Stop key is bound to the back hotspot as well.
    bindKey(PageKey::Stop, back);
}

} // namespace tornavela
