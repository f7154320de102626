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
    return {.caption = QStringLiteral("Software libre: GPL-3.0 o posterior"),
            .clientWidth = 4680,
            .clientHeight = 3195};
}

// clang-format off
const LabelSpec Labels[] = {
    {.name = "Label3", .at = {3840, 1200, 495, 255}, .text = QStringLiteral("V " TORNAVELA_SHORT_VERSION), .style = TextStyle::Small, .ground = Ground::White},
    {.name = "Label1", .at = {1320, 1680, 2895, 255}, .text = QStringLiteral("Equipo Tornavela, 2026"), .style = TextStyle::Small, .ground = Ground::White},
};
// clang-format on

QPushButton *makeAcceptButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Aceptar"), parent);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(twips(1800, 2640, 1215, 375));
    button->setFont(pageFont(TextStyle::Small));
    button->setDefault(true);
    return button;
}

// The licence line, a link to the licence text that comes with the program.
PressLabel *makeLicenceLink(QWidget *parent)
{
    PressLabel *link = makeLink(parent, "Label2", 1320, 2040, 2535, 255,
                                QStringLiteral("Licencia GPL-3.0 o posterior"));
    link->setFont(pageFont(TextStyle::Small));
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, colours::White);
    link->setPalette(palette);
    link->setAutoFillBackground(true);
    link->setAccessibleDescription(QStringLiteral("Abre el texto de la licencia."));
    narrowToFit(link);
    return link;
}

} // namespace

CreditsBox::CreditsBox(Wizard &wizard) : Page(wizard, PageId::Credits, creditsFrame())
{
    makePicture(this, "Image2", twips(480, 240, 3840, 1020), QStringLiteral("small_logo"));
    makePicture(this, "Image1", twips(720, 1800, 480, 480), QStringLiteral("icon"));
    for (const LabelSpec &layout : Labels)
        narrowToFit(makeLabel(this, layout));
    connect(makeLicenceLink(this), &PressLabel::pressed, this, &CreditsBox::openLicence);
    QPushButton *accept = makeAcceptButton(this);
    connect(accept, &QPushButton::clicked, this, [this] { go(Trigger::Accept); });
    // "Aceptar" is the box's only button: Return and Escape both close it.
    bindKey(PageKey::Forward, accept);
    bindKey(PageKey::Stop, accept);
}

void CreditsBox::openLicence()
{
    const QString licence = licenceFile(wizard().appFolder());
    Platform &platform = wizard().platform();
    if (!platform.openDocument(licence))
        platform.message(this,
                         QStringLiteral("No se ha podido abrir el texto de la licencia. Está en:") +
                             QStringLiteral("\r\n\r\n") + licence,
                         QStringLiteral("Licencia"), Platform::Icon::Information);
}

} // namespace tornavela
