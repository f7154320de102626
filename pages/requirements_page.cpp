#include "pages/requirements_page.h"

#include "app/app_folder.h"
#include "app/count_words.h"
#include "app/label_fitting.h"
#include "app/path_label.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QLabel>

namespace tornavela {
namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "namesCountTitle", .designedName = "lblTitle", .at = {600, 240, 6405, 480}},
    {.name = "namesCountWord", .designedName = "Label1", .at = {2880, 240, 1725, 480}, .placing = Placing::InTitleGap},
    {.name = "needsHeading", .designedName = "Label2", .at = {360, 720, 4335, 255}, .placing = Placing::GrowsToText},
    {.name = "pictureDisk", .designedName = "Image1", .at = {480, 1200, 360, 345}},
    {.name = "pictureCountWord", .designedName = "Label4", .at = {1080, 1200, 735, 255}, .placing = Placing::GrowsToText},
    {.name = "pictureNeed", .designedName = "Label8", .at = {1920, 1200, 4095, 375}, .placing = Placing::GrowsToText},
    {.name = "soundDisk", .designedName = "Image2", .at = {480, 1680, 360, 345}},
    {.name = "soundCountWord", .designedName = "Label7", .at = {1080, 1680, 735, 255}, .placing = Placing::GrowsToText},
    {.name = "soundNeed", .designedName = "Label6", .at = {1920, 1680, 3015, 375}, .placing = Placing::GrowsToText},
    {.name = "soundNeedEnd", .designedName = "Label5", .at = {1080, 2040, 3015, 375}, .placing = Placing::GrowsToText},
    {.name = "infoSign", .designedName = "Image3", .at = {360, 2400, 600, 525}},
    {.name = "infoLink", .designedName = "Label9", .at = {1080, 2460, 1815, 375}, .placing = Placing::GrowsToText},
    {.name = "samplesHint", .designedName = "Label10", .at = {840, 3480, 5955, 1095}, .placing = Placing::GrowsToText},
    {.name = "samplesFolder", .designedName = "Label3", .at = {840, 4560, 4920, 495}},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};
// clang-format on

// The samples' folder, in bold, under the hint: from the hint's left edge to the back arrow,
// since a folder's path is longer than the folder name the page was made for.
const LabelSpec FolderLabel = {
    .place = &placeOf(Layout, "samplesFolder"), .text = {}, .colour = colours::Red};

const PictureSpec Pictures[] = {
    {.place = &placeOf(Layout, "pictureDisk"), .picture = "floppy"},
    {.place = &placeOf(Layout, "soundDisk"), .picture = "floppy"},
    // Only marks the link; pressing it does nothing.
    {.place = &placeOf(Layout, "infoSign"), .picture = "info_sign"},
};

// The labels that show the chosen word.
constexpr const char *WordLabels[] = {"namesCountWord", "pictureCountWord", "soundCountWord"};

} // namespace

std::span<const ControlPlace> RequirementsPage::layout()
{
    return Layout;
}

RequirementsPage::RequirementsPage(Wizard &wizard)
    : Page(wizard, PageId::Requirements, standardFrame())
{
    for (const PictureSpec &layout : Pictures)
        makePicture(this, layout);
    const LabelSpec labels[] = {
        {.place = &placeOf(Layout, "needsHeading"),
         .text = tr("Para esta actividad necesitas:"),
         .ground = Ground::White},
        {.place = &placeOf(Layout, "pictureCountWord"), .text = {}, .ground = Ground::White},
        //: Follows the chosen count, shown before it: "cuatro fotos o dibujos...".
        {.place = &placeOf(Layout, "pictureNeed"), .text = tr("fotos o dibujos de esos objetos.")},
        {.place = &placeOf(Layout, "soundCountWord"), .text = {}, .ground = Ground::White},
        //: Follows the chosen count, shown before it, and goes on in the next line's
        //: "nombres de esos objetos.": "cuatro grabaciones de voz con los / nombres...".
        {.place = &placeOf(Layout, "soundNeed"),
         .text = tr("grabaciones de voz con los"),
         .ground = Ground::White},
        //: Ends the line "grabaciones de voz con los" above it.
        {.place = &placeOf(Layout, "soundNeedEnd"),
         .text = tr("nombres de esos objetos."),
         .ground = Ground::White},
        // Stops short of the forward arrow, which a wider stand-in typeface would run into.
        {.place = &placeOf(Layout, "samplesHint"),
         .text = tr("Sirven las fotos y las grabaciones tal como las hace el móvil, o los "
                    "ejemplos que vienen con Tornavela, en la carpeta:"),
         .colour = colours::Red,
         .wrap = true},
    };
    for (const LabelSpec &layout : labels)
        widenToText(makeLabel(this, layout));
    makeSamplesFolder();
    makeTopCountTitle(this, placeOf(Layout, "namesCountTitle"), placeOf(Layout, "namesCountWord"));
    makeInfoLink();
    makeNavigation({.help = true});
}

void RequirementsPage::load()
{
    const QString word = shownCountWord(wizard().state().namesCountWord);
    for (const char *name : WordLabels)
        findChild<QLabel *>(QLatin1String(name))->setText(word);
}

void RequirementsPage::makeInfoLink()
{
    PressLabel *link = makeLink(this, placeOf(Layout, "infoLink"), tr("Más información"));
    link->setAccessibleDescription(tr("Los formatos de imagen y sonido admitidos."));
    link->setFont(pageFont(TextStyle::Body));
    widenToText(link);
    connect(link, &PressLabel::pressed, this, [this] { go(Trigger::InfoLink); });
}

void RequirementsPage::makeSamplesFolder()
{
    auto *folder = new PathLabel(this);
    folder->setObjectName(QLatin1String(FolderLabel.place->name));
    folder->setGeometry(twips(FolderLabel.place->at));
    QFont bold = pageFont(TextStyle::Body);
    bold.setBold(true);
    folder->setFont(bold);
    folder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = folder->palette();
    palette.setColor(QPalette::WindowText, FolderLabel.colour);
    folder->setPalette(palette);
    folder->setAccessibleDescription(tr("La carpeta de los ejemplos."));
    folder->setPath(samplesFolder(wizard().appFolder()));
}

} // namespace tornavela
