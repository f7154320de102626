#include "pages/about_program_page.h"

#include "app/label_fitting.h"
#include "app/press_label.h"

#include <QLabel>

namespace tornavela {

namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "infoSign", .designedName = "Image1", .at = {240, 240, 600, 525}},
    {.name = "pageTitle", .designedName = "lblTitle", .at = {1080, 240, 2685, 465}},
    {.name = "summary", .designedName = "Label1(1)", .at = {240, 840, 7335, 735}, .placing = Placing::GrowsToText},
    {.name = "contentsIntro", .designedName = "Label1(0)", .at = {240, 1515, 7335, 735}, .placing = Placing::GrowsToText},
    {.name = "oralNamesItem", .designedName = "Label1(2)", .at = {600, 2160, 7095, 735}, .placing = Placing::GrowsToText},
    {.name = "oralMatchingItem", .designedName = "Label1(6)", .at = {600, 2805, 7095, 735}, .placing = Placing::GrowsToText},
    {.name = "writtenNamesItem", .designedName = "Label1(5)", .at = {600, 3480, 7095, 735}, .placing = Placing::GrowsToText},
    {.name = "writtenMatchingItem", .designedName = "Label1(4)", .at = {600, 4155, 6135, 735}, .placing = Placing::GrowsToText},
    {.name = "oralNamesRule", .designedName = "Line1", .at = {2880, 2415, 1920, 0}, .placing = Placing::UnderWords},
    {.name = "oralLevelRule", .designedName = "Line2", .at = {600, 2760, 1200, 0}, .placing = Placing::UnderWords},
    {.name = "oralMatchingRule", .designedName = "Line3", .at = {2880, 3120, 3840, 0}, .placing = Placing::UnderWords},
    {.name = "writtenNamesRule", .designedName = "Line6", .at = {2880, 3735, 1920, 0}, .placing = Placing::UnderWords},
    {.name = "writtenLevelRule", .designedName = "Line5", .at = {600, 4080, 1560, 0}, .placing = Placing::UnderWords},
    {.name = "writtenMatchingRule", .designedName = "Line4", .at = {2880, 4440, 3000, 0}, .placing = Placing::UnderWords},
    ReturnPicture,
    ReturnWords,
};
// clang-format on

LabelSpec body(const ControlPlace &place, const QString &text)
{
    return {.place = &place, .text = text, .wrap = true};
}

} // namespace

std::span<const ControlPlace> AboutProgramPage::layout()
{
    return Layout;
}

AboutProgramPage::AboutProgramPage(Wizard &wizard)
    : Page(wizard, PageId::AboutProgram, plainFrame())
{
    makePicture(this, placeOf(Layout, "infoSign"), QStringLiteral("info_sign"));
    // The items' labels are transparent so that the rules under their words stay visible.
    // clang-format off
    const LabelSpec labels[] = {
        {.place = &placeOf(Layout, "pageTitle"), .text = tr("Qué es Tornavela"), .style = TextStyle::Title, .ground = Ground::Highlight},
        body(placeOf(Layout, "summary"),
             tr("Tornavela automatiza la creación de un paquete de actividades que se "
                "ejecutará con Zuvo 3.0.")),
        body(placeOf(Layout, "contentsIntro"),
             tr("Este paquete de actividades está pensado para trabajar los nombres y "
                "está formado por:")),
        body(placeOf(Layout, "oralNamesItem"),
             tr("1.- Actividades para mostrar el nombre de los objetos o personas a "
                "nivel oral.")),
        body(placeOf(Layout, "oralMatchingItem"),
             tr("2.- Actividades para relacionar el nombre que se escucha con el objeto "
                "o persona.")),
        body(placeOf(Layout, "writtenNamesItem"),
             tr("3.- Actividades para mostrar el nombre de los objetos o personas a "
                "nivel escrito.")),
        body(placeOf(Layout, "writtenMatchingItem"),
             tr("4.- Actividades para relacionar el nombre escrito con el objeto o "
                "persona.")),
    };
    // clang-format on
    for (const LabelSpec &layout : labels) {
        QLabel *label = makeLabel(this, layout);
        if (!layout.wrap)
            narrowToFit(label);
    }

    // The words each rule underlines, in the label that holds them.
    struct RuleSpec
    {
        const char *name;
        const char *label;
        QString words;
    };
    // clang-format off
    const RuleSpec rules[] = {
        //: Underlined in item "1.- Actividades para mostrar el nombre...": must be written
        //: there exactly as here.
        {.name = "oralNamesRule", .label = "oralNamesItem", .words = tr("mostrar el nombre", "words of item 1")},
        //: Underlined at the end of item "1.- Actividades para mostrar el nombre...": must be
        //: written there exactly as here.
        {.name = "oralLevelRule", .label = "oralNamesItem", .words = tr("nivel oral.")},
        //: Underlined in item "2.- Actividades para relacionar el nombre que se escucha...": must
        //: be written there exactly as here.
        {.name = "oralMatchingRule", .label = "oralMatchingItem", .words = tr("relacionar el nombre que se escucha")},
        //: Underlined in item "3.- Actividades para mostrar el nombre...": must be written
        //: there exactly as here.
        {.name = "writtenNamesRule", .label = "writtenNamesItem", .words = tr("mostrar el nombre", "words of item 3")},
        //: Underlined at the end of item "3.- Actividades para mostrar el nombre...": must be
        //: written there exactly as here.
        {.name = "writtenLevelRule", .label = "writtenNamesItem", .words = tr("nivel escrito.")},
        //: Underlined in item "4.- Actividades para relacionar el nombre escrito...": must be
        //: written there exactly as here.
        {.name = "writtenMatchingRule", .label = "writtenMatchingItem", .words = tr("relacionar el nombre escrito")},
    };
    // clang-format on
    for (const RuleSpec &rule : rules)
        underlineWords(this, findChild<QLabel *>(QLatin1String(rule.label)), rule.words,
                       QLatin1String(rule.name), colours::DarkBlue);
    // The lizard and its word are the only way out: Atrás and Escape lead back through them too.
    PressLabel *back = makeReturnPicture(this);
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::ReturnPicture); });
    connect(makeReturnWords(this), &PressLabel::pressed, this,
            [this] { go(Trigger::ReturnPicture); });
    bindKey(PageKey::Back, back);
    bindKey(PageKey::Stop, back);
}

} // namespace tornavela
