#include "pages/introduction_page.h"

#include "app/label_fitting.h"
#include "app/press_label.h"
#include "app/version.h"

#include <QLabel>

namespace tornavela {

namespace {

PageFrame introductionFrame()
{
    return {.caption = QStringLiteral("Acerca de Tornavela"),
            .clientWidth = 7785,
            .clientHeight = 5295,
            .ground = Ground::Highlight,
            .background = QStringLiteral("background"),
            .dialog = true};
}

const QString Disclaimer =
    QStringLiteral("El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes "
                   "instalado este programa, pulsa ") +
    QLatin1Char('"') + QStringLiteral("Stop") + QLatin1Char('"') +
    QStringLiteral(" e instálalo antes de continuar.");

// clang-format off
const LabelSpec Labels[] = {
    // The top right corner stays a plain patch that reacts to nothing. It lies under the
    // title and the version, whose ends reach into it.
    {.name = "Label2", .at = {6840, 120, 855, 1095}, .text = QString(), .ground = Ground::White},
    {.name = "lblTitle", .at = {480, 120, 6915, 465}, .text = QStringLiteral("Programa que realiza actividades para Zuvo 3.0"), .style = TextStyle::Title, .ground = Ground::Highlight},
    {.name = "lblVersion", .at = {6120, 600, 1125, 225}, .text = QStringLiteral("Versión " TORNAVELA_SHORT_VERSION), .style = TextStyle::Version, .ground = Ground::Highlight},
    {.name = "lblDescription", .at = {240, 720, 5325, 1410}, .text = QStringLiteral("Este programa te permite generar un conjunto de actividades para el programa "
                    "Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción "
                    "oral o escrita con la imagen."), .wrap = true},
    {.name = "Label3", .at = {960, 2222, 1815, 375}, .text = QStringLiteral("Más información")},
    {.name = "Label1", .at = {840, 3600, 3525, 225}, .text = QStringLiteral("Advertencia:"), .style = TextStyle::Small, .colour = colours::Red, .ground = Ground::Highlight},
    {.name = "lblDisclaimer", .at = {840, 3840, 5655, 825}, .text = Disclaimer, .style = TextStyle::Small, .colour = colours::Red, .wrap = true},
};
// clang-format on

} // namespace

IntroductionPage::IntroductionPage(Wizard &wizard)
    : Page(wizard, PageId::Introduction, introductionFrame())
{
    for (const LabelSpec &layout : Labels) {
        QLabel *label = makeLabel(this, layout);
        if (!layout.wrap)
            narrowToFit(label);
    }
    underlineWords(this, findChild<QLabel *>(QStringLiteral("lblDescription")),
                   QStringLiteral("los nombres"), QStringLiteral("Line1"), colours::DarkBlue);
    makePicture(this, "Image1", twips(240, 2160, 600, 525), QStringLiteral("info_sign"));

    // The link covers the sign, the words and the gap between them.
    auto *info = makeHotspot(this, "Labinfor", 240, 2160, 2535, 495);
    info->setRole(PressLabel::Role::Link);
    describe(info, QStringLiteral("Más información"),
             QStringLiteral("Qué es Zuvo 3.0 y qué es Tornavela."));
    connect(info, &PressLabel::pressed, this, [this] { go(Trigger::InfoLink); });
    makeNavigation({});
}

} // namespace tornavela
