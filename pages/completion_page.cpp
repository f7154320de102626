#include "pages/completion_page.h"

#include "app/app_folder.h"
#include "app/label_fitting.h"
#include "app/package_type.h"
#include "app/path_label.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace tornavela {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString MessageTitle = QStringLiteral("Tornavela");

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "doneText", .designedName = "Label1", .at = {480, 480, 6495, 375}},
    {.name = "createdIn", .designedName = "Label3", .at = {480, 840, 6375, 735}, .placing = Placing::GrowsToText},
    {.name = "packageName", .designedName = "Label4", .at = {3460, 840, 1935, 375}},
    {.name = "packageExtension", .designedName = "Label2", .at = {5400, 840, 495, 375}},
    // The frame about the folder picture and the path box.
    {.name = "frameTop", .designedName = "Line1", .at = {840, 1800, 4200, 0}, .placing = Placing::Line},
    {.name = "frameRight", .designedName = "Line2", .at = {5040, 1800, 0, 480}, .placing = Placing::Line},
    {.name = "frameBottom", .designedName = "Line3", .at = {840, 2280, 4200, 0}, .placing = Placing::Line},
    {.name = "frameLeft", .designedName = "Line4", .at = {840, 1800, 0, 480}, .placing = Placing::Line},
    {.name = "folderPicture", .designedName = "Carpeta", .at = {960, 1850, 540, 405}},
    {.name = "packagePath", .designedName = "Text3", .at = {1560, 1920, 3375, 300}},
    // The web version, offered between the path box and the closing words, above the mouse's
    // cable; the single file below it where it rises to the mouse, from the frame's right edge.
    {.name = "tryWebVersion", .designedName = "", .at = {840, 2370, 4200, 300}},
    {.name = "saveWebFolder", .designedName = "", .at = {840, 2640, 2280, 300}},
    {.name = "saveScorm", .designedName = "", .at = {3240, 2640, 2640, 300}},
    {.name = "saveWebFile", .designedName = "", .at = {5040, 2955, 2550, 300}},
    {.name = "openHint", .designedName = "Label5", .at = {1200, 3360, 5175, 735}, .placing = Placing::GrowsToText},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};
// clang-format on

const ControlPlace *const Frame[] = {
    &placeOf(Layout, "frameTop"),
    &placeOf(Layout, "frameRight"),
    &placeOf(Layout, "frameBottom"),
    &placeOf(Layout, "frameLeft"),
};

struct WebOffer
{
    const ControlPlace *place;
    QString text;
    QString description;
    void (CompletionPage::*action)();
};

QLabel *makeBoldLabel(QWidget *parent, const LabelSpec &layout, Qt::Alignment alignment)
{
    QLabel *label = makeLabel(parent, layout);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

std::span<const ControlPlace> CompletionPage::layout()
{
    return Layout;
}

CompletionPage::CompletionPage(Wizard &wizard)
    : Page(wizard, PageId::Completion, standardFrame()),
      name_(makeBoldLabel(
          this, {.place = &placeOf(Layout, "packageName"), .text = QStringLiteral("--------")},
          Qt::AlignRight)),
      path_(new PathLabel(this))
{
    makeLabel(this, {.place = &placeOf(Layout, "doneText"),
                     .text = tr("La creación del paquete de actividades se ha completado.")});
    // The blanks leave room for the package name and ".pac", which stand over them.
    //: %1 is a run of blanks over which the package's name and ".pac" are shown, at a fixed
    //: place: the words before it must stay short.
    QLabel *createdIn = makeLabel(
        this,
        {.place = &placeOf(Layout, "createdIn"),
         .text =
             tr("El paquete de actividades%1ha sido creado en:").arg(QString(45, QLatin1Char(' '))),
         .wrap = true});
    makeLabel(this,
              {.place = &placeOf(Layout, "openHint"),
               //: "Adelante" and "Stop" name the page's forward arrow and its stop sign.
               .text = tr("Si quieres ver las actividades que has creado pulsa \"Adelante\", en "
                          "caso contrario pulsa \"Stop\"."),
               .wrap = true});
    QLabel *extension = makeBoldLabel(
        this, {.place = &placeOf(Layout, "packageExtension"), .text = QStringLiteral(".pac")},
        Qt::AlignLeft);
    // "ha sido creado en:" follows the package name and ".pac", a blank after them.
    lengthenGap(createdIn, extension->x() + extension->fontMetrics().horizontalAdvance(
                                                extension->text() + QLatin1Char(' ')));
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const ControlPlace *line : Frame)
        makeLine(this, *line, windowText);
    makePicture(this, placeOf(Layout, "folderPicture"), QStringLiteral("folder_closed"));

    const ControlPlace &pathPlace = placeOf(Layout, "packagePath");
    path_->setObjectName(QLatin1String(pathPlace.name));
    path_->setGeometry(twips(pathPlace.at));
    path_->setFont(pageFont(TextStyle::TextBox));
    path_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette boxPalette = path_->palette();
    boxPalette.setColor(QPalette::WindowText, colours::DarkBlue);
    path_->setPalette(boxPalette);
    path_->setAccessibleDescription(tr("El paquete de actividades creado."));

    // Before the navigation, so that Tab reaches them first, in reading order.
    const WebOffer offers[] = {
        {.place = &placeOf(Layout, "tryWebVersion"),
         //: The message shown when no program opens packages quotes these words.
         .text = tr("Probar el paquete en el navegador"),
         .description = tr("Abre las actividades en el navegador, para verlas como las jugarán "
                           "los niños."),
         .action = &CompletionPage::tryInBrowser},
        {.place = &placeOf(Layout, "saveWebFolder"),
         .text = tr("Guardar para tabletas"),
         .description = tr("Guarda las actividades como página web en una carpeta, por ejemplo "
                           "en una memoria USB."),
         .action = &CompletionPage::saveForTablets},
        {.place = &placeOf(Layout, "saveScorm"),
         .text = tr("Guardar para Moodle"),
         .description = tr("Guarda las actividades como paquete SCORM, para subirlas a Moodle o "
                           "a otra plataforma escolar."),
         .action = &CompletionPage::saveForSchoolPlatform},
        {.place = &placeOf(Layout, "saveWebFile"),
         .text = tr("Guardar en un solo archivo"),
         .description = tr("Guarda las actividades en un único archivo que puedes enviar a las "
                           "familias por correo o mensajería; se abre sin conexión, también en "
                           "el móvil."),
         .action = &CompletionPage::saveAsOneFile},
    };
    for (const WebOffer &offer : offers) {
        PressLabel *link = makeLink(this, *offer.place, offer.text);
        describe(link, offer.text, offer.description);
        connect(link, &PressLabel::pressed, this, offer.action);
    }

    makeNavigation({.help = true, .onForward = [this] {
                        openAndEnd();
                    }});
    auto *forward = findChild<QWidget *>(QLatin1String(ForwardHotspot.name));
    forward->setAccessibleDescription(tr("Abre el paquete de actividades y termina el asistente."));
}

void CompletionPage::load()
{
    const QString indexPath = wizard().state().builtIndexPath;
    name_->setText(QFileInfo(indexPath).completeBaseName());
    path_->setPath(indexPath);
    checkBuiltPackage(indexPath);
}

// A package on a USB stick, or a folder another program also writes into, can lose a file
// between the build and this page; a teacher who hears nothing takes the package as good.
// The check's notes are left unsaid: right after a build, the pictures and sounds the package
// does not use are the teacher's own other files, and no cause for alarm.
void CompletionPage::checkBuiltPackage(const QString &indexPath)
{
    if (indexPath.isEmpty())
        return; // nothing was built: the page is shown on its own
    std::vector<std::string> problems;
    try {
        problems = checkPackage(pathFromUtf8(indexPath.toStdString())).problems;
    } catch (const BuildError &error) {
        problems = {error.what()};
    }
    if (problems.empty())
        return;
    //: The reasons follow, one a line.
    QString text = tr("El paquete creado tiene problemas:");
    for (const std::string &problem : problems)
        text += LineBreak + QString::fromStdString(problem);
    wizard().platform().message(this, text, MessageTitle, Platform::Icon::Warning);
}

void CompletionPage::openAndEnd()
{
    // The path the build returned, as the box shows it. Only a program for packages counts:
    // the index is also plain text, and a text editor would show the teacher its lines.
    const QString indexPath = wizard().state().builtIndexPath;
    if (wizard().platform().openDocumentOfType(indexPath, PackageMimeType)) {
        go(Trigger::Forward);
        return;
    }
    offerToShow(indexPath);
}

// Without a program for the package the wizard would end as if the activities had opened:
// it says where the package is, offers to show it, and stays, so that the teacher can still
// try the package in the browser or save it for tablets.
void CompletionPage::offerToShow(const QString &indexPath)
{
    Platform &platform = wizard().platform();
    //: %1 is the package's path. The words in «» must be the link "Probar el paquete en el
    //: navegador" of the same page.
    const QString question =
        tr("En este equipo no hay ningún programa que abra los paquetes \".pac\": las "
           "actividades no se pueden ver desde aquí. Puedes verlas con «Probar el paquete en el "
           "navegador».\r\n\r\nEl paquete está en:\r\n%1\r\n\r\n¿Quieres verlo en el "
           "administrador de archivos?")
            .arg(indexPath);
    if (!platform.ask(this, question, MessageTitle))
        return;
    if (!platform.showFolder(indexPath))
        platform.message(this,
                         tr("No se ha podido abrir el administrador de archivos. El paquete está "
                            "en:\r\n\r\n%1")
                             .arg(indexPath),
                         MessageTitle, Platform::Icon::Information);
}

std::optional<WebVersionResult> CompletionPage::writeWeb(const QString &target, WebWriter write,
                                                         bool replaceOtherFile)
{
    // Checked as they are read: the copies lie in a folder others may write in.
    const QMap<QString, QString> pictures = wizard().state().builtWebPictures;
    const WebVersionOptions options{
        .pageFolder = defaultWebPageFolder(pathFromUtf8(executableFolder().toStdString())),
        .renderMidi = renderMidiForWeb,
        .webPicture = [pictures](const std::string &picture) -> std::optional<std::string> {
            const QString file = pictures.value(QString::fromStdString(picture));
            if (file.isEmpty())
                return std::nullopt;
            return readWebPicture(pathFromUtf8(file.toStdString()));
        },
        .replaceOtherFile = replaceOtherFile};
    const auto index = pathFromUtf8(wizard().state().builtIndexPath.toStdString());
    const auto to = pathFromUtf8(target.toStdString());
    try {
        return write(index, to, options);
    } catch (const BuildError &error) {
        wizard().platform().message(
            this,
            tr("No se ha podido preparar la versión web del paquete:\r\n\r\n%1")
                .arg(QString::fromStdString(error.what())),
            MessageTitle, Platform::Icon::Warning);
        return std::nullopt;
    }
}

namespace {

QString missingSoundsNote(const WebVersionResult &result)
{
    QString note;
    for (const std::string &sound : result.missingSounds)
        note += LineBreak + QCoreApplication::translate(
                                "tornavela::CompletionPage",
                                "Falta el sonido «%1»: no se ha podido convertir de MIDI.")
                                .arg(QString::fromStdString(sound));
    return note;
}

} // namespace

// Made afresh in a scratch folder of the program's each time, so that the teacher sees the
// package as it is now.
void CompletionPage::tryInBrowser()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                           QStringLiteral("/prueba-web");
    // The whole folder is the program's own, whatever an earlier release left in it; a link
    // there is removed, not followed.
    std::error_code ignored;
    std::filesystem::remove_all(pathFromUtf8(folder.toStdString()), ignored);
    const std::optional<WebVersionResult> result = writeWeb(folder, writeWebVersion);
    if (!result)
        return;
    const QString page = QString::fromStdString(pathToUtf8(result->entryPage));
    // A text editor registered for HTML would show the page's source, not the activities.
    if (!wizard().platform().openDocumentOfType(page, QStringLiteral("text/html")))
        wizard().platform().message(
            this,
            tr("En este equipo no hay ningún navegador para probar el paquete.\r\n\r\nLa "
               "versión web está en:\r\n%1")
                .arg(page),
            MessageTitle, Platform::Icon::Information);
}

// Into a folder of its own inside the chosen one, so that a USB stick's root can be chosen.
void CompletionPage::saveForTablets()
{
    Platform &platform = wizard().platform();
    const QString chosen =
        platform.chooseFolder(this, tr("Elige dónde guardar las actividades para tabletas"));
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(wizard().state().builtIndexPath).completeBaseName();
    const QString folder = QDir(chosen).filePath(name + QStringLiteral(" (web)"));
    const std::optional<WebVersionResult> result = writeWeb(folder, writeWebVersion);
    if (!result)
        return;
    //: A note for each sound the web version lacks may follow, one a line.
    platform.message(this,
                     tr("Las actividades están en la carpeta:\r\n%1\r\n\r\nEn la tableta, "
                        "abre «index.html» con el navegador; no hace falta conexión.")
                             .arg(QDir::toNativeSeparators(folder)) +
                         missingSoundsNote(*result),
                     MessageTitle, Platform::Icon::Information);
}

// What differs between the web version's forms that are one file: the save dialog's words, the
// file's ending, how an earlier file of ours is told from hers, the writer, what she is told.
struct CompletionPage::OneFileForm
{
    QString title;
    QString filter;
    QStringList endings; // the first is added when the name has none of them
    ExistingFile (*existing)(const std::filesystem::path &file);
    WebWriter write;
    QString written; // where the file is (%1) and what to do with it
};

void CompletionPage::saveAsFile(const OneFileForm &form)
{
    Platform &platform = wizard().platform();
    const QFileInfo index(wizard().state().builtIndexPath);
    QString file = platform.saveFileName(
        this, form.title, form.filter,
        QDir(QDir::homePath()).filePath(index.completeBaseName() + form.endings.first()));
    if (file.isEmpty())
        return;
    if (std::none_of(form.endings.begin(), form.endings.end(), [&file](const QString &ending) {
            return file.endsWith(ending, Qt::CaseInsensitive);
        }))
        file += form.endings.first();
    // The save dialog's own question does not tell her file from an earlier one of ours.
    const bool other = form.existing(pathFromUtf8(file.toStdString())) == ExistingFile::Other;
    if (other && !platform.ask(this,
                               tr("Ya hay un archivo «%1» en esa carpeta que no ha hecho "
                                  "Tornavela. ¿Quieres reemplazarlo?")
                                   .arg(QFileInfo(file).fileName()),
                               MessageTitle))
        return;
    const std::optional<WebVersionResult> result = writeWeb(file, form.write, other);
    if (!result)
        return;
    platform.message(this,
                     form.written.arg(QDir::toNativeSeparators(file)) + missingSoundsNote(*result),
                     MessageTitle, Platform::Icon::Information);
}

void CompletionPage::saveForSchoolPlatform()
{
    saveAsFile({.title = tr("Guardar para Moodle u otra plataforma escolar"),
                .filter = QStringLiteral("%1 (*.zip)|*.zip").arg(tr("Paquete SCORM")),
                .endings = {QStringLiteral(".zip")},
                .existing = existingScormFile,
                .write = writeScormPackage,
                //: A note for each sound the web version lacks may follow, one a line.
                .written = tr("El paquete SCORM está en:\r\n%1\r\n\r\nSúbelo a Moodle o a tu "
                              "plataforma como paquete SCORM: anota quién lo termina y sus "
                              "aciertos a la primera.")});
}

// One file to send to the families: where she says, with her name for it.
void CompletionPage::saveAsOneFile()
{
    saveAsFile(
        {.title = tr("Guardar las actividades en un solo archivo"),
         .filter = QStringLiteral("%1 (*.html)|*.html").arg(tr("Página web")),
         .endings = {QStringLiteral(".html"), QStringLiteral(".htm")},
         .existing = existingWebFile,
         .write = writeWebFile,
         //: A note for each sound the web version lacks may follow, one a line.
         .written = tr("Las actividades están en el archivo:\r\n%1\r\n\r\nEnvíalo a las "
                       "familias por correo o mensajería: se abre con el navegador, sin conexión, "
                       "también en el móvil.")});
}

} // namespace tornavela
