#include "pages/about_program_page.h"

#include "app/pictures.h"
#include "app/press_label.h"

#include <QLabel>

namespace tornavela {

namespace {

LabelSpec body(const char *name, int left, int top, int width, const QString &text)
{
    return {name, left, top, width, 735, text, TextStyle::Body, colours::Blue, Ground::Transparent,
            true};
}

// The items' labels are transparent so that the rules under their words stay visible.
// clang-format off
const LabelSpec Labels[] = {
    {"lblTitle", 1080, 240, 2685, 465, QStringLiteral("Qué es Tornavela"),
     TextStyle::Title, colours::Blue, Ground::Highlight},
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
    {"Line1", 2880, 4800, 2415},
    {"Line2", 600, 1800, 2760},
    {"Line3", 2880, 6720, 3120},
    {"Line6", 2880, 4800, 3735},
    {"Line5", 600, 2160, 4080},
    {"Line4", 2880, 5880, 4440},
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
