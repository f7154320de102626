#include "pages/destination_page.h"

#include "app/folders.h"
#include "app/layout.h"
#include "app/path_label.h"
#include "app/picture_button.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <utility>

namespace tornavela {

namespace {

constexpr ControlPlace Layout[] = {
    {.name = "explanation",
     .designedName = "Label1",
     .at = {480, 480, 6135, 735},
     .placing = Placing::GrowsToText},
    // The frame around the folder picture and the box.
    {.name = "frameTop",
     .designedName = "Line1",
     .at = {840, 1800, 3960, 0},
     .placing = Placing::Line},
    {.name = "frameBottom",
     .designedName = "Line2",
     .at = {840, 2280, 3960, 0},
     .placing = Placing::Line},
    {.name = "frameLeft",
     .designedName = "Line3",
     .at = {840, 1800, 0, 480},
     .placing = Placing::Line},
    {.name = "frameRight",
     .designedName = "Line4",
     .at = {4800, 1800, 0, 480},
     .placing = Placing::Line},
    // Each picture button: the pressed look, and the button that lies over it.
    {.name = "folderButtonPressed", .designedName = "Carpeta", .at = {885, 1845, 600, 375}},
    {.name = "folderButton", .designedName = "Carpe", .at = {925, 1835, 540, 405}},
    {.name = "folderBox", .designedName = "Text3", .at = {1635, 1875, 3015, 300}},
    {.name = "selectFolderButtonPressed", .designedName = "Image1", .at = {1680, 3480, 3975, 495}},
    {.name = "selectFolderButton", .designedName = "Imaselec", .at = {1680, 3480, 3975, 495}},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};

const ControlPlace *const Lines[] = {
    &placeOf(Layout, "frameTop"),
    &placeOf(Layout, "frameBottom"),
    &placeOf(Layout, "frameLeft"),
    &placeOf(Layout, "frameRight"),
};

const PictureSpec FolderOpenPicture{.place = &placeOf(Layout, "folderButtonPressed"),
                                    .picture = "folder_open"};
const PictureSpec FolderButton{.place = &placeOf(Layout, "folderButton"),
                               .picture = "folder_closed"};
const PictureSpec SelectButtonPressed{.place = &placeOf(Layout, "selectFolderButtonPressed"),
                                      .picture = "select_folder_pressed"};
const PictureSpec SelectButton{.place = &placeOf(Layout, "selectFolderButton"),
                               .picture = "select_folder"};

// The title of every message of the page.
QString messageTitle()
{
    return QCoreApplication::translate("tornavela::DestinationPage", "Carpeta elegida");
}

const QString LineBreak = QStringLiteral("\r\n");

// 100 numbered names at most: counters 1 to 99 give "01" to "99", counter 100 gives "00".
constexpr int NumberedNames = 100;

// The box only shows the destination: nothing typed could reach it.
PathLabel *makeFolderBox(QWidget *parent)
{
    auto *box = new PathLabel(parent);
    const ControlPlace &place = placeOf(Layout, "folderBox");
    box->setObjectName(QLatin1String(place.name));
    box->setGeometry(twips(place.at));
    box->setFont(pageFont(TextStyle::TextBox));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, colours::DarkBlue);
    palette.setColor(QPalette::Window, colours::White);
    box->setPalette(palette);
    box->setAccessibleDescription(
        QCoreApplication::translate("tornavela::DestinationPage", "La carpeta de destino."));
    return box;
}

QString numbered(const QString &base, int counter)
{
    return base + QStringLiteral("%1").arg(counter % 100, 2, 10, QLatin1Char('0'));
}

// The base itself when free, else the first free numbered name; empty when all are taken.
QString firstFreeName(const QString &base)
{
    if (!folderExists(base))
        return base;
    for (int counter = 1; counter <= NumberedNames; ++counter) {
        const QString candidate = numbered(base, counter);
        if (!folderExists(candidate))
            return candidate;
    }
    return {};
}

QString takenMessage(const QString &base, const QString &candidate)
{
    //: %1 is the default folder, taken; %2 the numbered folder made instead.
    return QCoreApplication::translate("tornavela::DestinationPage",
                                       "%1 ya existe, por ello la carpeta por defecto se "
                                       "llamará:\r\n\r\n%2")
        .arg(base, candidate);
}

QString exhaustedMessage(const QString &base)
{
    //: %1 is the default folder; %2, %3 and %4 its first, 99th and 100th numbered names.
    return QCoreApplication::translate("tornavela::DestinationPage",
                                       "No se puede crear la carpeta por defecto: ya existen %1 "
                                       "y todas sus variantes numeradas, de %2 a %3 y %4.\r\n"
                                       "Por favor, selecciona otra carpeta o crea una nueva.")
        .arg(base, numbered(base, 1), numbered(base, 99), numbered(base, NumberedNames));
}

QString creationFailedMessage(const QString &folder)
{
    return QCoreApplication::translate("tornavela::DestinationPage",
                                       "No se ha podido crear la carpeta:\r\n\r\n%1\r\n\r\n"
                                       "Por favor, selecciona otra carpeta o crea una nueva.")
        .arg(folder);
}

} // namespace

std::span<const ControlPlace> DestinationPage::layout()
{
    return Layout;
}

DestinationPage::DestinationPage(Wizard &wizard)
    : Page(wizard, PageId::Destination, standardFrame()), folderBox_(makeFolderBox(this))
{
    makeLabel(this, {.place = &placeOf(Layout, "explanation"),
                     .text = tr("Las actividades que vas a crear se situarán de forma automática "
                                "en la siguiente carpeta:"),
                     .wrap = true});
    for (const ControlPlace *line : Lines)
        makeLine(this, *line, Qt::black);
    // Both buttons open the picker, and come back up only once it has closed.
    const auto action = [this] {
        openPicker();
    };
    const QString pickerHint = tr("Abre el selector de carpetas.");
    QLabel *folder = makePicture(this, FolderButton);
    describe(folder, tr("Carpeta", "the picture of a folder that opens the folder picker"),
             pickerHint);
    new PictureButton(folder, makePicture(this, FolderOpenPicture),
                      PictureButton::ShowAgain::AfterAction, action);
    QLabel *select = makePicture(this, SelectButton);
    select->setAccessibleDescription(pickerHint);
    new PictureButton(select, makePicture(this, SelectButtonPressed),
                      PictureButton::ShowAgain::AfterAction, action);
    makeNavigation({.help = true, .onForward = [this] {
                        forward();
                    }});
}

void DestinationPage::load()
{
    // The draft's folder, when it has one that is still there (back from a later page, or a
    // draft taken up again); else the default.
    const QString drafted = destination();
    if (drafted.isEmpty() || !QFileInfo(drafted).isDir())
        setDestination(defaultDestinationFolder());
    folderBox_->setPath(destination());
    destinationBeforePicker_ = destination();
}

void DestinationPage::openPicker()
{
    // The picker starts from the folder the box shows.
    setDestination(folderBox_->path());
    destinationBeforePicker_ = destination();
    go(Trigger::FolderButton);
}

void DestinationPage::showAgain()
{
    // Back from the folder picker. A folder she did not choose ("Cancelar", Escape) asks
    // nothing, whatever it holds. A package's folder that she does not take up is left alone:
    // the destination stays what it was.
    if (std::exchange(folderPicked_, false) && offerToOpenPackage() == PackageOffer::LeftAlone)
        setDestination(destinationBeforePicker_);
    folderBox_->setPath(destination());
}

// A teacher who picks the folder of a package most likely wants to fix it: its rows fill the
// draft, and the build replaces it whole. A package that cannot be rebuilt as it is fills
// nothing: the teacher hears why.
DestinationPage::PackageOffer DestinationPage::offerToOpenPackage()
{
    WizardState &state = wizard().state();
    const bool opened = !state.openedIndexPath.isEmpty();
    const bool sameFolder = opened && QFileInfo(state.openedIndexPath).absolutePath() ==
                                          QFileInfo(destination()).absoluteFilePath();
    // Its rows are in the draft already, with whatever the teacher changed since.
    if (sameFolder)
        return PackageOffer::Taken;
    if (opened) {
        // Another folder: what the earlier package filled in is not this one's.
        state.openedIndexPath.clear();
        state.namesCountWord.clear();
        state.namesCount = 0;
        state.packageName.clear();
        state.rows.clear();
        wizard().saveDraft();
    }
    std::vector<std::filesystem::path> indexes;
    try {
        indexes = findPackageIndexes(pathFromUtf8(destination().toStdString()));
    } catch (const BuildError &) {
        return PackageOffer::NoPackage;
    }
    // With several, which one is meant is not for the wizard to guess; the build page asks
    // before replacing them.
    if (indexes.size() != 1)
        return PackageOffer::NoPackage;
    const QString name = QString::fromStdString(pathToUtf8(indexes.front().stem()));
    Platform &platform = wizard().platform();
    const QString question =
        !state.rows.isEmpty() && state.openedIndexPath.isEmpty()
            ? tr("La carpeta contiene el paquete «%1». ¿Quieres modificarlo? Las filas que tienes "
                 "preparadas se cambiarán por las suyas.")
                  .arg(name)
            : tr("La carpeta contiene el paquete «%1». ¿Quieres modificarlo?").arg(name);
    if (!platform.ask(this, question, messageTitle()))
        return PackageOffer::LeftAlone;
    const PackageReport report = checkPackage(indexes.front());
    if (!report.problems.empty() || !report.request) {
        //: The reasons follow, one a line.
        QString text = tr("No se puede abrir el paquete «%1»:").arg(name);
        for (const std::string &problem : report.problems)
            text += LineBreak + QString::fromStdString(problem);
        platform.message(this, text, messageTitle(), Platform::Icon::Warning);
        return PackageOffer::LeftAlone;
    }
    openPackage(indexes.front(), *report.request);
    return PackageOffer::Taken;
}

// The package's pictures and sounds are copied into the draft, so that nothing in its folder
// changes before the build.
void DestinationPage::openPackage(const std::filesystem::path &index, const PackageRequest &package)
{
    WizardState &state = wizard().state();
    const auto text = [](const std::string &utf8) {
        return QString::fromStdString(utf8);
    };
    const QDir folder(text(pathToUtf8(index.parent_path())));
    QStringList unreadable;
    const auto keep = [&](const std::string &file) -> DraftMedia {
        const QString name = text(file);
        QString failure;
        const QString kept = wizard().draft().addMedia(
            folder.filePath(name), std::nullopt, QFileInfo(name).suffix().toLower(), &failure);
        if (kept.isEmpty()) {
            unreadable << tr("%1: %2", "a file of the package and why it cannot be read")
                              .arg(name, failure);
            return {};
        }
        return {.file = kept, .name = name, .note = {}};
    };
    state.rows.clear();
    for (std::size_t k = 0; k < package.lists.names.size(); ++k)
        state.rows.append({.picture = keep(package.lists.pictureFiles[k]),
                           .sound = keep(package.lists.soundFiles[k]),
                           .name = text(package.lists.names[k])});
    state.openedIndexPath = QDir::toNativeSeparators(text(pathToUtf8(index)));
    state.namesCountWord = QString::fromUtf8(package.count.word.data(),
                                             static_cast<qsizetype>(package.count.word.size()));
    state.namesCount = package.count.count;
    state.activityLanguage = package.language;
    state.packageName = text(package.packageName);
    wizard().saveDraft();
    if (!unreadable.isEmpty())
        wizard().platform().message(
            this,
            tr("No se han podido leer estos archivos del paquete; sus filas los tendrán "
               "vacíos:") +
                LineBreak + unreadable.join(LineBreak),
            messageTitle(), Platform::Icon::Warning);
}

void DestinationPage::forward()
{
    if (!settleDefaultFolder())
        return;
    folderBox_->setPath(destination());
    go(Trigger::Forward);
}

// A folder picked by the user is used as it is; the default is never reused: the first
// free name among it and its numbered variants is created. False, with a message, when
// no folder could be had, and the page stays.
bool DestinationPage::settleDefaultFolder()
{
    const QString base = defaultDestinationFolder();
    if (destination() != base)
        return true;
    // Made on an earlier pass of this draft: still the wizard's, and used again.
    WizardState &state = wizard().state();
    if (state.foldersMade.contains(base) && QFileInfo(base).isDir())
        return true;
    Platform &platform = wizard().platform();
    const QString candidate = firstFreeName(base);
    if (candidate.isEmpty()) {
        platform.message(this, exhaustedMessage(base), messageTitle(), Platform::Icon::Warning);
        return false;
    }
    if (candidate != base)
        platform.message(this, takenMessage(base, candidate), messageTitle(),
                         Platform::Icon::Information);
    if (!QDir().mkdir(candidate)) {
        platform.message(this, creationFailedMessage(candidate), messageTitle(),
                         Platform::Icon::Warning);
        return false;
    }
    state.foldersMade << candidate;
    setDestination(candidate);
    return true;
}

QString DestinationPage::destination() const
{
    return wizard().state().destinationFolder;
}

void DestinationPage::setDestination(const QString &folder)
{
    wizard().state().destinationFolder = folder;
}

} // namespace tornavela
