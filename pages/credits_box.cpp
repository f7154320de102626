/*
 * Builds the credits box from the fixed places in Layout: two pictures, the version and credit
 * labels, a licence link and one "Aceptar" button. The link opens the licence file that comes with
 * the program. If that fails, a message gives the file's path instead. The button and both the
 * forward and stop keys all send Trigger::Accept, and the wizard decides what comes next.
 */
#include "pages/credits_box.h"

#include "app/app_folder.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/version.h"
#include "app/wizard.h"

#include <QPushButton>

namespace tornavela {

namespace {

PageFrame creditsFrame()
{
    return {.caption = CreditsBox::tr("Software libre: GPL-3.0 o posterior"),
            .clientWidth = 4680,
            .clientHeight = 3195};
}

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "logo", .designedName = "Image2", .at = {480, 240, 3840, 1020}},
    {.name = "versionLabel", .designedName = "Label3", .at = {3840, 1200, 495, 255}},
    {.name = "creditLine", .designedName = "Label1", .at = {1320, 1680, 2895, 255}},
    {.name = "programIcon", .designedName = "Image1", .at = {720, 1800, 480, 480}},
    {.name = "licenceLink", .designedName = "Label2", .at = {1320, 2040, 2535, 255}},
    {.name = "acceptButton", .designedName = "Command1", .at = {1800, 2640, 1215, 375}},
};
// clang-format on

QPushButton *makeAcceptButton(QWidget *parent)
{
    auto *button = new QPushButton(CreditsBox::tr("Aceptar"), parent);
    // placeOf looks the control up by its object name in Layout, so that name must match an entry
    // there.
    const ControlPlace &place = placeOf(Layout, "acceptButton");
    button->setObjectName(QLatin1String(place.name));
    button->setGeometry(twips(place.at));
    button->setFont(pageFont(TextStyle::Small));
    // The box's single button is made the default one.
    button->setDefault(true);
    return button;
}

// The licence line, a link to the licence text that comes with the program.
PressLabel *makeLicenceLink(QWidget *parent)
{
    PressLabel *link = makeLink(parent, placeOf(Layout, "licenceLink"),
                                CreditsBox::tr("Licencia GPL-3.0 o posterior"));
    link->setFont(pageFont(TextStyle::Small));
    // The white Window colour only shows because automatic background filling is turned on below.
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, colours::White);
    link->setPalette(palette);
    link->setAutoFillBackground(true);
    link->setAccessibleDescription(CreditsBox::tr("Abre el texto de la licencia."));
    // Narrowed to its text, presumably so the link can only be pressed over its words and not over
    // empty space.
    narrowToFit(link);
    return link;
}

} // namespace

std::span<const ControlPlace> CreditsBox::layout()
{
    // The same table the controls are built from, so the sizes reported match those on screen.
    return Layout;
}

CreditsBox::CreditsBox(Wizard &wizard) : Page(wizard, PageId::Credits, creditsFrame())
{
    // The picture names are resource keys that makePicture resolves.
    makePicture(this, placeOf(Layout, "logo"), QStringLiteral("small_logo"));
    makePicture(this, placeOf(Layout, "programIcon"), QStringLiteral("icon"));
    // clang-format off
    const LabelSpec labels[] = {
        //: Short for "Versión" beside the logo.
        {.place = &placeOf(Layout, "versionLabel"), .text = tr("V %1").arg(QStringLiteral(TORNAVELA_SHORT_VERSION)), .style = TextStyle::Small, .ground = Ground::White},
        {.place = &placeOf(Layout, "creditLine"), .text = tr("Equipo Tornavela, 2026"), .style = TextStyle::Small, .ground = Ground::White},
    };
    // clang-format on
    for (const LabelSpec &layout : labels)
        narrowToFit(makeLabel(this, layout));
    // makeLicenceLink's result is used only for this connection. Pressing the link calls
    // openLicence.
    connect(makeLicenceLink(this), &PressLabel::pressed, this, &CreditsBox::openLicence);
    QPushButton *accept = makeAcceptButton(this);
    connect(accept, &QPushButton::clicked, this, [this] { go(Trigger::Accept); });
    // "Aceptar" is the box's only button: Return and Escape both close it.
    bindKey(PageKey::Forward, accept);
    bindKey(PageKey::Stop, accept);
}

void CreditsBox::openLicence()
{
    // The licence's full path is kept so the failure message can show the teacher where the file
    // is.
    const QString licence = licenceFile(wizard().appFolder());
    Platform &platform = wizard().platform();
    // openDocument reports failure as false. The teacher then gets an information message, not an
    // error.
    if (!platform.openDocument(licence))
        platform.message(
            this,
            tr("No se ha podido abrir el texto de la licencia. Está en:\r\n\r\n%1").arg(licence),
            tr("Licencia", "title of the message"), Platform::Icon::Information);
}

} // namespace tornavela
