#include "pages/about_program_page.h"

#include "app/label_fitting.h"
#include "app/press_label.h"

#include <QLabel>

namespace tornavela {

namespace {

LabelSpec body(const char *name, int left, int top, int width, const QString &text)
{
    return {.name = name, .at = {left, top, width, 735}, .text = text, .wrap = true};
}

// The items' labels are transparent so that the rules under their words stay visible.
// clang-format off
const LabelSpec Labels[] = {
    {.name = "lblTitle", .at = {1080, 240, 2685, 465}, .text = QStringLiteral("Qué es Tornavela"), .style = TextStyle::Title, .ground = Ground::Highlight},
    body("Label1(1)", 240, 840, 7335,
         QStringLiteral("Tornavela automatiza la creación de un paquete de actividades que se "
                        "ejecutará con Zuvo 3.0.")),
    body("Label1(0)", 240, 1515, 7335,
         QStringLiteral("Este paquete de actividades está pensado para trabajar los nombres y "
                        "está formado por:")),
    body("Label1(2)", 600, 2160, 7095,
         QStringLiteral("1.- Actividades para mostrar el nombre de los objetos o personas a "
                        "nivel oral.")),
    body("Label1(6)", 600, 2805, 7095,
         QStringLiteral("2.- Actividades para relacionar el nombre que se escucha con el objeto "
                        "o persona.")),
    body("Label1(5)", 600, 3480, 7095,
         QStringLiteral("3.- Actividades para mostrar el nombre de los objetos o personas a "
                        "nivel escrito.")),
    body("Label1(4)", 600, 4155, 6135,
         QStringLiteral("4.- Actividades para relacionar el nombre escrito con el objeto o "
                        "persona.")),
};

// The words each rule underlines, in the label that holds them.
struct RuleSpec
{
    const char *name;
    const char *label;
    const char *words;
};

const RuleSpec Rules[] = {
    {.name = "Line1", .label = "Label1(2)", .words = "mostrar el nombre"},
    {.name = "Line2", .label = "Label1(2)", .words = "nivel oral."},
    {.name = "Line3", .label = "Label1(6)", .words = "relacionar el nombre que se escucha"},
    {.name = "Line6", .label = "Label1(5)", .words = "mostrar el nombre"},
    {.name = "Line5", .label = "Label1(5)", .words = "nivel escrito."},
    {.name = "Line4", .label = "Label1(4)", .words = "relacionar el nombre escrito"},
};
// clang-format on

} // namespace

AboutProgramPage::AboutProgramPage(Wizard &wizard)
    : Page(wizard, PageId::AboutProgram, plainFrame())
{
    makePicture(this, "Image1", twips(240, 240, 600, 525), QStringLiteral("info_sign"));
    for (const LabelSpec &layout : Labels) {
        QLabel *label = makeLabel(this, layout);
        if (!layout.wrap)
            narrowToFit(label);
    }
    for (const RuleSpec &rule : Rules)
        underlineWords(this, findChild<QLabel *>(QLatin1String(rule.label)),
                       QString::fromUtf8(rule.words), QLatin1String(rule.name), colours::DarkBlue);
    // The lizard is the only way out: Atrás and Escape lead back through it too.
    PressLabel *back = makeReturnPicture(this);
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::ReturnPicture); });
    bindKey(PageKey::Back, back);
    bindKey(PageKey::Stop, back);
}

} // namespace tornavela
