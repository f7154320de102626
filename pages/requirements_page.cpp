#include "pages/requirements_page.h"

#include "app/app_folder.h"
#include "app/label_fitting.h"
#include "app/path_label.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QLabel>

namespace tornavela {
namespace {

const LabelSpec Labels[] = {
    {.name = "Label2",
     .at = {360, 720, 4335, 255},
     .text = QStringLiteral("Para esta actividad necesitas:"),
     .ground = Ground::White},
    {.name = "Label4", .at = {1080, 1200, 735, 255}, .text = {}, .ground = Ground::White},
    {.name = "Label8",
     .at = {1920, 1200, 4095, 375},
     .text = QStringLiteral("fotos o dibujos de esos objetos.")},
    {.name = "Label7", .at = {1080, 1680, 735, 255}, .text = {}, .ground = Ground::White},
    {.name = "Label6",
     .at = {1920, 1680, 3015, 375},
     .text = QStringLiteral("grabaciones de voz con los"),
     .ground = Ground::White},
    {.name = "Label5",
     .at = {1080, 2040, 3015, 375},
     .text = QStringLiteral("nombres de esos objetos."),
     .ground = Ground::White},
    // Stops short of the forward arrow, which a wider stand-in typeface would run into.
    {.name = "Label10",
     .at = {840, 3480, 5955, 1095},
     .text = QStringLiteral("Sirven las fotos y las grabaciones tal como las hace el móvil, o los "
                            "ejemplos que vienen con Tornavela, en la carpeta:"),
     .colour = colours::Red,
     .wrap = true},
};

// The samples' folder, in bold, under the hint: from the hint's left edge to the back arrow,
// since a folder's path is longer than the folder name the page was made for.
const LabelSpec FolderLabel = {
    .name = "Label3", .at = {840, 4560, 4920, 495}, .text = {}, .colour = colours::Red};

const PictureSpec Pictures[] = {
    {.name = "Image1", .at = {480, 1200, 360, 345}, .picture = "floppy"},
    {.name = "Image2", .at = {480, 1680, 360, 345}, .picture = "floppy"},
    // Only marks the link; pressing it does nothing.
    {.name = "Image3", .at = {360, 2400, 600, 525}, .picture = "info_sign"},
};

// The labels that show the chosen word.
constexpr const char *WordLabels[] = {"Label1", "Label4", "Label7"};

} // namespace

RequirementsPage::RequirementsPage(Wizard &wizard)
    : Page(wizard, PageId::Requirements, standardFrame())
{
    for (const PictureSpec &layout : Pictures)
        makePicture(this, layout);
    for (const LabelSpec &layout : Labels)
        widenToText(makeLabel(this, layout));
    makeSamplesFolder();
    makeTopCountTitle(this, "Label1");
    makeInfoLink();
    makeNavigation({.help = true});
}

void RequirementsPage::load()
{
    const QString word = wizard().state().namesCountWord;
    for (const char *name : WordLabels)
        findChild<QLabel *>(QLatin1String(name))->setText(word);
}

void RequirementsPage::makeInfoLink()
{
    PressLabel *link =
        makeLink(this, "Label9", 1080, 2460, 1815, 375, QStringLiteral("Más información"));
    link->setAccessibleDescription(QStringLiteral("Los formatos de imagen y sonido admitidos."));
    link->setFont(pageFont(TextStyle::Body));
    widenToText(link);
    connect(link, &PressLabel::pressed, this, [this] { go(Trigger::InfoLink); });
}

void RequirementsPage::makeSamplesFolder()
{
    auto *folder = new PathLabel(this);
    folder->setObjectName(QLatin1String(FolderLabel.name));
    folder->setGeometry(twips(FolderLabel.at));
    QFont bold = pageFont(TextStyle::Body);
    bold.setBold(true);
    folder->setFont(bold);
    folder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = folder->palette();
    palette.setColor(QPalette::WindowText, FolderLabel.colour);
    folder->setPalette(palette);
    folder->setAccessibleDescription(QStringLiteral("La carpeta de los ejemplos."));
    folder->setPath(samplesFolder(wizard().appFolder()));
}

} // namespace tornavela
