#include "pages/format_help_page.h"

#include "app/label_fitting.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QLabel>

namespace tornavela {
namespace {

// Set larger than body text, in bold.
const LabelSpec Headings[] = {
    {.name = "Label2",
     .at = {360, 840, 1335, 375},
     .text = QStringLiteral("Imágenes:"),
     .ground = Ground::White},
    {.name = "Label5",
     .at = {360, 3480, 3015, 375},
     .text = QStringLiteral("Sonidos:"),
     .ground = Ground::White},
};

const LabelSpec Labels[] = {
    {.name = "Label8",
     .at = {960, 1440, 6495, 375},
     .text = QStringLiteral("Valen las fotos tal como salen del móvil o de la cámara.")},
    {.name = "Label6",
     .at = {960, 1800, 6495, 1335},
     .text = QStringLiteral(
         "JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el "
         "reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 "
         "píxeles de alto como mucho."),
     .ground = Ground::White,
     .wrap = true},
    {.name = "Label4",
     .at = {960, 4080, 5655, 375},
     .text = QStringLiteral("Valen las grabaciones y los vídeos del móvil.")},
};

QFont headingFont()
{
    QFont font = pageFont(TextStyle::Body);
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

} // namespace

FormatHelpPage::FormatHelpPage(Wizard &wizard) : Page(wizard, PageId::FormatHelp, plainFrame())
{
    makePicture(this, "Image2", twips(5880, 3600, 1860, 1650), QStringLiteral("arrows"));
    for (const LabelSpec &layout : Headings) {
        QLabel *heading = makeLabel(this, layout);
        heading->setFont(headingFont());
        widenToText(heading);
    }
    for (const LabelSpec &layout : Labels)
        widenToText(makeLabel(this, layout));
    makeTopCountTitle(this, "Label3");
    // The arrows lie a little lower and further right than on the other pages.
    PressLabel *forward = makeForwardHotspot(this);
    forward->setGeometry(twips(6885, 3645, 855, 615));
    PressLabel *back = makeBackHotspot(this);
    back->setGeometry(twips(5925, 4485, 855, 735));
    connect(forward, &PressLabel::pressed, this, [this] { go(Trigger::Forward); });
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::Back); });
    bindKey(PageKey::Forward, forward);
    bindKey(PageKey::Back, back);
}

void FormatHelpPage::load()
{
    findChild<QLabel *>(QStringLiteral("Label3"))->setText(wizard().state().namesCountWord);
}

} // namespace tornavela
