/*
 * Builds the player's About page from one table of control places: an info picture, a title, two
 * wrapping text labels and the shared return picture and words. layout exposes the same table that
 * the constructor looks places up in by name, so a place renamed in the table must also be renamed
 * at each placeOf call. The constructor makes each control at its place and connects both return
 * controls to the same trigger.
 */
#include "pages/about_player_page.h"

#include "app/press_label.h"

#include <QLabel>

namespace tornavela {

namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "infoSign", .designedName = "Image1", .at = {240, 240, 600, 525}},
    {.name = "pageTitle", .designedName = "lblTitle", .at = {1080, 240, 2325, 465}},
    {.name = "summary", .designedName = "Label1(1)", .at = {240, 1080, 7575, 735}, .placing = Placing::GrowsToText},
    {.name = "authorsDescription", .designedName = "Label1(0)", .at = {240, 1740, 7335, 2775}, .placing = Placing::GrowsToText},
    ReturnPicture,
    ReturnWords,
};
// clang-format on

} // namespace

std::span<const ControlPlace> AboutPlayerPage::layout()
{
    return Layout;
}

AboutPlayerPage::AboutPlayerPage(Wizard &wizard) : Page(wizard, PageId::AboutPlayer, plainFrame())
{
    makePicture(this, placeOf(Layout, "infoSign"), QStringLiteral("info_sign"));
    // clang-format off
    const LabelSpec labels[] = {
        {.place = &placeOf(Layout, "pageTitle"), .text = tr("Qué es Zuvo 3.0"), .style = TextStyle::Title, .ground = Ground::Highlight},
        {.place = &placeOf(Layout, "summary"), .text = tr("Zuvo 3.0 es un programa que permite ejecutar actividades multimedia creadas "
                        "con unas características particulares."), .wrap = true},
        {.place = &placeOf(Layout, "authorsDescription"), .text = tr(
            "Según sus autores, Zuvo 3.0 es \"una plataforma para desarrollar y realizar actividades "
            "educativas que aprovecha las posibilidades del entorno Windows, y cuyo objetivo principal "
            "es ofrecer a los profesionales de la educación una herramienta con la que preparar "
            "distintos tipos de actividades para sus alumnos, facilitando la integración de recursos "
            "gráficos, textuales, sonoros y musicales\"."), .wrap = true},
    };
    // clang-format on
    for (const LabelSpec &layout : labels) {
        // Each label is made from its spec's place, text, style and ground.
        QLabel *label = makeLabel(this, layout);
        // Only one-line labels are narrowed to their text; wrapping ones take their size from the
        // GrowsToText placing in the layout.
        if (!layout.wrap)
            narrowToFit(label);
    }

    // The lizard and its word are the only way out: Atrás and Escape lead back through them too.
    PressLabel *back = makeReturnPicture(this);
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::ReturnPicture); });
    // The words trigger ReturnPicture too, so both controls take the same way back.
    connect(makeReturnWords(this), &PressLabel::pressed, this,
            [this] { go(Trigger::ReturnPicture); });
    // Both keys are bound to the picture, so they lead back the way a press on it does.
    bindKey(PageKey::Back, back);
    bindKey(PageKey::Stop, back);
}

} // namespace tornavela
