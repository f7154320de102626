#include "pages/format_help_page.h"

#include "app/count_words.h"
#include "app/label_fitting.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QLabel>

namespace tornavela {
namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "namesCountTitle", .designedName = "lblTitle", .at = {600, 240, 6405, 480}},
    {.name = "namesCountWord", .designedName = "Label3", .at = {2880, 240, 1725, 480}, .placing = Placing::InTitleGap},
    {.name = "pictureHeading", .designedName = "Label2", .at = {360, 840, 1335, 375}, .placing = Placing::GrowsToText},
    {.name = "pictureFormat", .designedName = "Label8", .at = {960, 1440, 6495, 375}, .placing = Placing::GrowsToText},
    {.name = "pictureSize", .designedName = "Label6", .at = {960, 1800, 6495, 1335}, .placing = Placing::GrowsToText},
    {.name = "soundHeading", .designedName = "Label5", .at = {360, 3480, 3015, 375}, .placing = Placing::GrowsToText},
    {.name = "soundFormat", .designedName = "Label4", .at = {960, 4080, 5655, 375}, .placing = Placing::GrowsToText},
    {.name = "arrowsPicture", .designedName = "Image2", .at = {5880, 3600, 1860, 1650}},
    // The arrows lie a little lower and further right than on the other pages.
    {.name = "forwardHotspot", .designedName = "Labadelante", .at = {6885, 3645, 855, 615}},
    {.name = "backHotspot", .designedName = "Labatras", .at = {5925, 4485, 855, 735}},
};
// clang-format on

QFont headingFont()
{
    QFont font = pageFont(TextStyle::Body);
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

} // namespace

std::span<const ControlPlace> FormatHelpPage::layout()
{
    return Layout;
}

FormatHelpPage::FormatHelpPage(Wizard &wizard) : Page(wizard, PageId::FormatHelp, plainFrame())
{
    makePicture(this, placeOf(Layout, "arrowsPicture"), QStringLiteral("arrows"));
    // Set larger than body text, in bold.
    const LabelSpec headings[] = {
        {.place = &placeOf(Layout, "pictureHeading"),
         .text = tr("Imágenes:"),
         .ground = Ground::White},
        {.place = &placeOf(Layout, "soundHeading"),
         .text = tr("Sonidos:"),
         .ground = Ground::White},
    };
    for (const LabelSpec &layout : headings) {
        QLabel *heading = makeLabel(this, layout);
        heading->setFont(headingFont());
        widenToText(heading);
    }
    const LabelSpec labels[] = {
        {.place = &placeOf(Layout, "pictureFormat"),
         .text = tr("Valen las fotos tal como salen del móvil o de la cámara.")},
        {.place = &placeOf(Layout, "pictureSize"),
         .text = tr("JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el "
                    "reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 "
                    "píxeles de alto como mucho."),
         .ground = Ground::White,
         .wrap = true},
        {.place = &placeOf(Layout, "soundFormat"),
         .text = tr("Valen las grabaciones y los vídeos del móvil.")},
    };
    for (const LabelSpec &layout : labels)
        widenToText(makeLabel(this, layout));
    makeTopCountTitle(this, placeOf(Layout, "namesCountTitle"), placeOf(Layout, "namesCountWord"));
    PressLabel *forward = makeForwardHotspot(this, placeOf(Layout, "forwardHotspot"));
    PressLabel *back = makeBackHotspot(this, placeOf(Layout, "backHotspot"));
    connect(forward, &PressLabel::pressed, this, [this] { go(Trigger::Forward); });
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::Back); });
    bindKey(PageKey::Forward, forward);
    bindKey(PageKey::Back, back);
}

void FormatHelpPage::load()
{
    findChild<QLabel *>(QStringLiteral("namesCountWord"))
        ->setText(shownCountWord(wizard().state().namesCountWord));
}

} // namespace tornavela
