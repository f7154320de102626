#include "pages/form6_build.h"

#include "app/app_folder.h"
#include "app/picture_button.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "pages/form5_resources.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <QLabel>

namespace tornavela {

namespace {

const LabelSpec Labels[] = {
    {"Label1", 360, 600, 6615, 735,
     QStringLiteral("El asistente de Zuvo ya tiene todos los datos necesarios para crear su "
                    "nuevo paquete de actividades: Nombres.pac "),
     TextStyle::Body, colours::Blue, Ground::White, true},
    {"Label2", 1200, 3360, 4695, 735,
     QStringLiteral("Presione el botón \"Adelante\" para iniciar el proceso."), TextStyle::Body,
     colours::Blue, Ground::Transparent, true},
    {"Label3", 1200, 4080, 4815, 735,
     QStringLiteral("La creación del paquete de actividades puede tardar unos instantes."),
     TextStyle::Body, colours::Blue, Ground::Transparent, true},
};

} // namespace

Form6::Form6(Wizard &wizard)
    : Page(wizard, PageId::Form6, standardFrame()),
      rename_(new PictureButton(makePicture(this, "Imapon", twips(840, 1680, 4335, 495),
                                            QStringLiteral("rename_package")),
                                makePicture(this, "Image1", twips(840, 1680, 4335, 495),
                                            QStringLiteral("rename_package_pressed")),
                                PictureButton::ShowAgain::AfterAction,
                                [this] { askPackageName(); }))
{
    for (const LabelSpec &layout : Labels)
        makeLabel(this, layout);
    rename_->upper()->raise();
    connect(makeForwardHotspot(this), &PressLabel::pressed, this, &Form6::buildAndGoForward);
    connect(makeBackHotspot(this), &PressLabel::pressed, this, [this] { go(Trigger::Back); });
    connect(makeStopHotspot(this), &PressLabel::pressed, this, [this] { go(Trigger::Stop); });
    makeHelpHotspot(this);
}

void Form6::askPackageName()
{
    // Stored exactly as answered, Cancel included: the builder stands "Nombres" in for
    // the empty text, and refuses a name that cannot be a file name.
    const QString answer = wizard().platform().prompt(
        this, QStringLiteral("Utiliza solamente letras, ocho como máximo.No utilices acentos."),
        QStringLiteral("Nombre del paquete"), QStringLiteral("Nombres"));
    wizard().state().PackageName() = answer.toStdString();
}

void Form6::buildAndGoForward()
{
    PackageLists lists;
    if (const auto *resources = qobject_cast<const Form5 *>(wizard().page(PageId::Form5)))
        lists = resources->lists();
    const QString stock = dataFolderHolding(wizard().appFolder(), QLatin1String(StockFiles[0]));
    try {
        PackageBuilder(wizard().state(), lists, PathFromUtf8(stock.toStdString()));
    } catch (const BuildError &error) {
        // The page stays, with the resources page still hidden behind it, so the teacher
        // can give another name or go back.
        wizard().platform().message(this, QString::fromStdString(error.what()),
                                    QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return;
    }
    go(Trigger::Forward);
}

} // namespace tornavela
