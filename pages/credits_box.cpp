#include "pages/credits_box.h"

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
    {.name = "Label3", .at = {3840, 1200, 495, 255}, .text = QStringLiteral("V 1.0"), .style = TextStyle::Small, .ground = Ground::White},
    {.name = "Label1", .at = {1320, 1680, 2895, 255}, .text = QStringLiteral("Equipo Tornavela 2026"), .style = TextStyle::Small, .ground = Ground::White},
    {.name = "Label2", .at = {1320, 2040, 2535, 255}, .text = QStringLiteral("equipo@tornavela.invalid"), .style = TextStyle::Small, .ground = Ground::White},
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

} // namespace

CreditsBox::CreditsBox(Wizard &wizard) : Page(wizard, PageId::Credits, creditsFrame())
{
    makePicture(this, "Image2", twips(480, 240, 3840, 1020), QStringLiteral("small_logo"));
    makePicture(this, "Image1", twips(720, 1800, 480, 480), QStringLiteral("icon"));
    for (const LabelSpec &layout : Labels)
        narrowToFit(makeLabel(this, layout));
    connect(makeAcceptButton(this), &QPushButton::clicked, this, [this] { go(Trigger::Accept); });
}

} // namespace tornavela
