#include "pages/build_page.h"

#include "app/picture_button.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/text_lists.h"
#include "app/wizard.h"
#include "tornavela/package_builder.h"
#include "tornavela/stock_folder.h"
#include "tornavela/utf8_path.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace tornavela {

namespace {

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "readyText", .designedName = "Label1", .at = {360, 600, 6615, 735}, .placing = Placing::GrowsToText},
    // The picture button and its pressed look beneath it.
    {.name = "renameButton", .designedName = "Imapon", .at = {840, 1680, 4335, 495}},
    {.name = "renameButtonPressed", .designedName = "Image1", .at = {840, 1680, 4335, 495}},
    {.name = "startHint", .designedName = "Label2", .at = {1200, 3360, 4695, 735}, .placing = Placing::GrowsToText},
    {.name = "waitHint", .designedName = "Label3", .at = {1200, 4080, 4815, 735}, .placing = Placing::GrowsToText},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};
// clang-format on

// Ends in the name of the package that will be made.
const LabelSpec ReadyLabel = {
    .place = &placeOf(Layout, "readyText"), .text = {}, .ground = Ground::White, .wrap = true};

} // namespace

std::span<const ControlPlace> BuildPage::layout()
{
    return Layout;
}

BuildPage::BuildPage(Wizard &wizard)
    : Page(wizard, PageId::Build, standardFrame()), ready_(makeLabel(this, ReadyLabel)),
      rename_(new PictureButton(
          makePicture(this, placeOf(Layout, "renameButton"), QStringLiteral("rename_package")),
          makePicture(this, placeOf(Layout, "renameButtonPressed"),
                      QStringLiteral("rename_package_pressed")),
          PictureButton::ShowAgain::AfterAction, [this] { askPackageName(); }))
{
    const LabelSpec labels[] = {
        {.place = &placeOf(Layout, "startHint"),
         //: "Adelante" is the name of the page's forward arrow.
         .text = tr("Presione el botón \"Adelante\" para iniciar el proceso."),
         .wrap = true},
        {.place = &placeOf(Layout, "waitHint"),
         .text = tr("La creación del paquete de actividades puede tardar unos instantes."),
         .wrap = true},
    };
    for (const LabelSpec &layout : labels)
        makeLabel(this, layout);
    rename_->upper()->setAccessibleDescription(tr("Pide el nombre del paquete de actividades."));
    rename_->upper()->raise();
    makeNavigation({.help = true,
                    .onForward = [this] { buildAndGoForward(); },
                    .onStop =
                        [this] {
                            go(Trigger::Stop);
                        }});
}

void BuildPage::load()
{
    showPackageName();
}

// The name the builder will use: the one given, or "Nombres" in its place.
QString BuildPage::packageName() const
{
    const QString given = wizard().state().packageName;
    return given.isEmpty() ? QString::fromUtf8(DefaultPackageName.data(), DefaultPackageName.size())
                           : given;
}

void BuildPage::showPackageName()
{
    const QString index = packageName() + QStringLiteral(".pac");
    const QString opened = wizard().state().openedIndexPath;
    if (opened.isEmpty()) {
        ready_->setText(tr("El asistente de Zuvo ya tiene todos los datos necesarios para crear "
                           "su nuevo paquete de actividades: %1")
                            .arg(index));
    } else {
        // Modifying a package replaces it: the teacher is told so before she presses Adelante.
        const QString old = QFileInfo(opened).fileName();
        ready_->setText(old.compare(index, Qt::CaseInsensitive) == 0
                            ? tr("El asistente de Zuvo ya tiene todos los datos necesarios para "
                                 "modificar su paquete de actividades: %1. Se reemplazará el "
                                 "paquete anterior.")
                                  .arg(index)
                            : tr("El asistente de Zuvo ya tiene todos los datos necesarios para "
                                 "modificar su paquete de actividades: %1. Se reemplazará el "
                                 "paquete anterior, «%2».")
                                  .arg(index, old));
    }
    // A long name may need another line.
    const int needed = ready_->heightForWidth(ready_->width());
    if (needed > ready_->height())
        ready_->resize(ready_->width(), needed);
}

void BuildPage::askPackageName()
{
    // Stored exactly as answered, Cancel included: the builder stands "Nombres" in for
    // the empty text, and refuses a name that cannot be a file name.
    const QString answer = wizard().platform().prompt(
        this, tr("Utiliza solamente letras, ocho como máximo. No utilices acentos."),
        tr("Nombre del paquete"), packageName());
    wizard().state().packageName = answer.normalized(QString::NormalizationForm_C);
    wizard().saveDraft();
    showPackageName();
}

namespace {

// The rows of the package, as the builder takes them: the draft's files with the names their
// copies are to have, and the names as written. Rows kept aside are not part of it.
void addRows(PackageRequest &request, const WizardState &state, const DraftStore &draft)
{
    const qsizetype count = std::min<qsizetype>(state.namesCount, state.rows.size());
    for (qsizetype row = 0; row < count; ++row) {
        const DraftRow &content = state.rows[row];
        const auto incoming = [&draft](const DraftMedia &media) {
            return IncomingFile{.source = pathFromUtf8(draft.mediaPath(media.file).toStdString()),
                                .wantedName = media.name.toStdString()};
        };
        request.incomingPictures.push_back(incoming(content.picture));
        request.incomingSounds.push_back(incoming(content.sound));
        request.lists.names.push_back(content.name.toStdString());
    }
}

} // namespace

std::optional<PackageResult> BuildPage::buildOrAskToReplace(PackageRequest &request)
{
    try {
        return buildPackage(request);
    } catch (const OtherPackageError &error) {
        // Both packages would share the activity files and word lists: one has to go.
        QStringList names;
        for (const std::string &name : error.indexNames())
            names << QString::fromStdString(name);
        const QString question =
            tr("La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?",
               "%1 is one package's index file or a list of them", static_cast<int>(names.size()))
                .arg(quotedListOfNames(names));
        if (!wizard().platform().ask(this, question, QStringLiteral("Tornavela")))
            return std::nullopt;
    }
    request.replaceOtherPackages = true;
    return buildPackage(request);
}

void BuildPage::buildAndGoForward()
{
    WizardState &state = wizard().state();
    try {
        const NamesCountRow *count = findNamesCount(state.namesCountWord.toStdString());
        if (count == nullptr)
            throw BuildError(tr("No se ha elegido el número de nombres.").toStdString());
        PackageRequest request{
            .folder = pathFromUtf8(state.destinationFolder.toStdString()),
            .count = *count,
            .packageName = state.packageName.toStdString(),
            .lists = {},
            .stockFolder = defaultStockFolder(pathFromUtf8(wizard().appFolder().toStdString())),
        };
        request.language = activityLanguageOf(state);
        addRows(request, state, wizard().draft());
        const std::optional<PackageResult> result = buildOrAskToReplace(request);
        if (!result)
            return;
        state.builtIndexPath =
            QDir::toNativeSeparators(QString::fromStdString(pathToUtf8(result->indexPath)));
        // The package holds the pictures' small copies only; the web versions still need the
        // sharp ones, which would go with the draft.
        state.builtWebPictures.clear();
        for (std::size_t row = 0; row < result->lists.pictureFiles.size(); ++row) {
            const QString kept = wizard().draft().keepWebPictureForThisRun(
                state.rows[static_cast<qsizetype>(row)].picture.webPicture);
            if (!kept.isEmpty())
                state.builtWebPictures.insert(
                    QString::fromStdString(result->lists.pictureFiles[row]), kept);
        }
        // Everything is in the package now.
        wizard().finishDraft();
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
