#include "pages/about_program_page.h"

#include "app/pictures.h"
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
                        "esta formado por:")),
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

struct RuleSpec
{
    const char *name;
    int from, to, height;
};

const RuleSpec Rules[] = {
    {.name = "Line1", .from = 2880, .to = 4800, .height = 2415},
    {.name = "Line2", .from = 600, .to = 1800, .height = 2760},
    {.name = "Line3", .from = 2880, .to = 6720, .height = 3120},
    {.name = "Line6", .from = 2880, .to = 4800, .height = 3735},
    {.name = "Line5", .from = 600, .to = 2160, .height = 4080},
    {.name = "Line4", .from = 2880, .to = 5880, .height = 4440},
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
        makeLine(this, rule.name, rule.from, rule.height, rule.to, rule.height, colours::DarkBlue);

    auto *back = makeHotspot(this, "Image2", 6600, 4320, 1125, 855);
    back->setPixmap(Pictures::pixmap(QStringLiteral("lizard")));
    back->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(back, &PressLabel::pressed, this, [this] { go(Trigger::ReturnPicture); });
}

} // namespace tornavela
