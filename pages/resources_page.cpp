#include "pages/resources_page.h"

#include "app/file_name_of.h"
#include "app/label_fitting.h"
#include "app/picture_button.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "pages/gathered_lists.h"
#include "pages/picked_media.h"
#include "tornavela/build_error.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>

namespace tornavela {
namespace {

const QColor ExampleBlue{0, 0, 64};

const LabelSpec Labels[] = {
    {.name = "Label1",
     .at = {360, 120, 6495, 735},
     .text =
         QStringLiteral("Especifica los archivos a cargar agregándolos a las listas siguientes. "
                        "Ejemplo:"),
     .ground = Ground::White,
     .wrap = true},
    // One example row, spaced to stand over the three lists (see exampleRow).
    {.name = "Label6",
     .at = {720, 840, 5535, 255},
     .text = {},
     .style = TextStyle::Small,
     .colour = ExampleBlue,
     .ground = Ground::White},
};

// An example entry of each list, each word over the middle of its list.
QString exampleRow(const QLabel *row)
{
    QList<int> centres;
    for (const int listLeft : {360, 2520, 4680})
        centres << twips(listLeft + 1815 / 2, 0, 0, 0).x() - row->x();
    return spacedToCentres(
        {QStringLiteral("naranja.gif"), QStringLiteral("naranja.wav"), QStringLiteral("NARANJA")},
        centres, row->fontMetrics());
}

const LabelSpec ListHeadings[] = {
    {.name = "Label2",
     .at = {360, 1200, 1815, 375},
     .text = QStringLiteral("IMÁGENES"),
     .ground = Ground::White},
    {.name = "Label3",
     .at = {2520, 1200, 1815, 375},
     .text = QStringLiteral("SONIDOS"),
     .ground = Ground::White},
    {.name = "Label4",
     .at = {4680, 1200, 1815, 375},
     .text = QStringLiteral("TEXTOS"),
     .ground = Ground::White},
};

// The title reads "Conoce <word> nombres": the word label lies over the gap of blanks.
const LabelSpec TitleLabels[] = {
    {.name = "lblTitle",
     .at = {1080, 4560, 4485, 480},
     .text = countTitleCaption(),
     .style = TextStyle::Title},
    {.name = "Label5", .at = {2400, 4560, 1605, 480}, .text = {}, .style = TextStyle::Title},
};

using ShowAgain = PictureButton::ShowAgain;

struct ButtonSpec
{
    const char *upper;   // takes the mouse
    const char *lower;   // the same button pressed, beneath it
    int left, top;       // twips; every button is 1815 × 255
    const char *picture; // its words are the button's name
    ShowAgain order;
    void (ResourcesPage::*action)();
    const char *description; // for screen readers
};

QListWidget *makeList(QWidget *parent, const char *name, int left, const QString &title)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(title);
    list->setGeometry(twips(left, 1560, 1815, 1815));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(pageFont(TextStyle::Small));
    return list;
}

// A bordered, centred heading over a list.
void makeHeading(QWidget *parent, const LabelSpec &layout)
{
    QLabel *heading = makeLabel(parent, layout);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Box);
}

void makeButton(ResourcesPage &page, const ButtonSpec &layout)
{
    const QRect place = twips(layout.left, layout.top, 1815, 255);
    const QString picture = QLatin1String(layout.picture);
    QLabel *lower = makePicture(&page, layout.lower, place, picture + QStringLiteral("_pressed"));
    QLabel *upper = makePicture(&page, layout.upper, place, picture);
    upper->setAccessibleDescription(QString::fromUtf8(layout.description));
    new PictureButton(upper, lower, layout.order,
                      [&page, action = layout.action] { (page.*action)(); });
}

// A picture entry's tooltip: the copy as the player will show it, and what was done to it.
QString pictureToolTip(const QString &copyPath, const QString &note)
{
    QString html = QStringLiteral("<img src=\"%1\">")
                       .arg(QUrl::fromLocalFile(copyPath).toString().toHtmlEscaped());
    if (!note.isEmpty())
        html += QStringLiteral("<br>") + note.toHtmlEscaped();
    return html;
}

} // namespace

ResourcesPage::ResourcesPage(Wizard &wizard)
    : Page(wizard, PageId::Resources, standardFrame()),
      pictureList_(makeList(this, "List1", 360, QStringLiteral("Imágenes"))),
      soundList_(makeList(this, "List2", 2520, QStringLiteral("Sonidos"))),
      nameList_(makeList(this, "List3", 4680, QStringLiteral("Textos"))),
      speakAction_(new QAction(soundList_)), recordAction_(new QAction(soundList_))
{
    for (const LabelSpec &layout : Labels)
        makeLabel(this, layout);
    auto *examples = findChild<QLabel *>(QStringLiteral("Label6"));
    examples->setText(exampleRow(examples));
    for (const LabelSpec &layout : ListHeadings)
        makeHeading(this, layout);
    makeCountTitle(this, TitleLabels[0], TitleLabels[1]);

    // The remove buttons come up again before they act; the add buttons stay down while
    // their dialog or prompt is open.
    const ButtonSpec buttons[] = {
        {.upper = "imaimag",
         .lower = "Image1",
         .left = 360,
         .top = 3480,
         .picture = "add_images",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addPicture,
         .description = "Elige imágenes y las copia en la carpeta del paquete, convertidas "
                        "para el reproductor si hace falta."},
        {.upper = "Imaeliima",
         .lower = "Image2",
         .left = 360,
         .top = 3840,
         .picture = "remove_images",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removePicture,
         .description = "Quita de la lista la imagen seleccionada."},
        {.upper = "Imasoni",
         .lower = "Image3",
         .left = 2520,
         .top = 3480,
         .picture = "add_sounds",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addSound,
         .description = "Elige sonidos y los copia en la carpeta del paquete, convertidos "
                        "para el reproductor si hace falta. El menú de la lista de sonidos "
                        "dice o graba el siguiente nombre."},
        {.upper = "Imaelisoni",
         .lower = "Image4",
         .left = 2520,
         .top = 3840,
         .picture = "remove_sounds",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removeSound,
         .description = "Quita de la lista el sonido seleccionado."},
        {.upper = "Imatxt",
         .lower = "Image5",
         .left = 4680,
         .top = 3480,
         .picture = "add_texts",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addName,
         .description = "Escribe un nombre tal y como se verá en las actividades."},
        {.upper = "Imaelitxt",
         .lower = "Image6",
         .left = 4680,
         .top = 3840,
         .picture = "remove_texts",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removeName,
         .description = "Quita de la lista el nombre seleccionado."},
    };
    for (const ButtonSpec &layout : buttons)
        makeButton(*this, layout);

    // See and hear before building: a picture shows as the player will show it, a sound plays.
    connect(pictureList_, &QListWidget::itemActivated, this, &ResourcesPage::showPicture);
    connect(soundList_, &QListWidget::itemActivated, this, &ResourcesPage::playSound);
    // A voice for a name without a recording, from the sounds list's context menu, which
    // leaves the page's look as it is.
    speakAction_->setObjectName(QStringLiteral("speakNextName"));
    recordAction_->setObjectName(QStringLiteral("recordNextName"));
    connect(speakAction_, &QAction::triggered, this, &ResourcesPage::speakNextName);
    connect(recordAction_, &QAction::triggered, this, &ResourcesPage::recordNextName);
    soundList_->addActions({speakAction_, recordAction_});
    soundList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    updateVoiceActions();

    makeNavigation({.onForward = [this] { forward(); },
                    .onBack = [this] { back(); },
                    .onStop =
                        [this] {
                            stop();
                        }});
}

void ResourcesPage::load()
{
    const WizardState &state = wizard().state();
    findChild<QLabel *>(QStringLiteral("Label5"))->setText(state.namesCountWord);
    for (const QString &picture : state.pictureFiles)
        showEntry(MediaKind::Picture, picture, {});
    soundList_->addItems(state.soundFiles);
    nameList_->addItems(state.names);
    updateVoiceActions();
}

void ResourcesPage::addPicture()
{
    addFiles(MediaKind::Picture);
}

void ResourcesPage::addSound()
{
    addFiles(MediaKind::Sound);
}

void ResourcesPage::addFiles(MediaKind kind)
{
    const QStringList paths = wizard().platform().openFiles(this, mediaDialogFilter(kind));
    QStringList picked;
    for (const QString &path : paths)
        if (!fileNameOf(path).isEmpty())
            picked << path;
    QStringList refusals;
    QStringList conversions;
    for (const PreparedPick &pick : preparePicks(this, picked, kind)) {
        if (!pick.refusal.isEmpty()) {
            refusals << pick.refusal;
            continue;
        }
        // Only a file that really lies in the package folder gets its entry, under the name
        // its copy got there.
        const QString copy = placeInDestination(pick.source, pick.fileName, pick.bytes);
        if (copy.isEmpty())
            continue;
        // The entry's tooltip says in full what was done; the message after the pick, briefly.
        const QString renamed = fileNameOf(pick.source) + QStringLiteral(" → ") + copy;
        const QString note = pick.note.isEmpty()
                                 ? QString()
                                 : renamed + QStringLiteral(": ") + pick.note + QLatin1Char('.');
        if (!note.isEmpty())
            conversions << renamed;
        (kind == MediaKind::Picture ? wizard().state().pictureFiles : wizard().state().soundFiles)
            << copy;
        showEntry(kind, copy, note);
    }
    updateVoiceActions();
    // One message for the whole pick, never a box per file.
    if (!refusals.isEmpty())
        wizard().platform().message(this, refusals.join(QLatin1Char('\n')),
                                    QStringLiteral("Tornavela"), Platform::Icon::Warning);
    // A single file says what was done to it in its entry's tooltip.
    if (picked.size() > 1 && !conversions.isEmpty())
        wizard().platform().message(
            this,
            (kind == MediaKind::Picture
                 ? QStringLiteral("Se han convertido para que el reproductor las muestre:\n")
                 : QStringLiteral("Se han convertido para que el reproductor los toque:\n")) +
                conversions.join(QLatin1Char('\n')),
            QStringLiteral("Tornavela"), Platform::Icon::Information);
}

void ResourcesPage::showEntry(MediaKind kind, const QString &copy, const QString &note)
{
    QListWidget *list = kind == MediaKind::Picture ? pictureList_ : soundList_;
    list->addItem(copy);
    list->item(list->count() - 1)
        ->setToolTip(
            kind == MediaKind::Picture
                ? pictureToolTip(QDir(wizard().state().destinationFolder).filePath(copy), note)
                : note);
}

void ResourcesPage::showPicture(QListWidgetItem *item)
{
    QToolTip::showText(
        pictureList_->viewport()->mapToGlobal(pictureList_->visualItemRect(item).center()),
        item->toolTip(), pictureList_);
}

void ResourcesPage::playSound(QListWidgetItem *item)
{
    const QString path = QDir(wizard().state().destinationFolder).filePath(item->text());
    // MIDI is left to the desktop's own player.
    if (item->text().endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive))
        wizard().platform().playCue(path);
    else if (!wizard().platform().openDocument(path))
        wizard().platform().message(
            this,
            QStringLiteral("No hay ningún programa en este equipo que toque «") + item->text() +
                QStringLiteral("»; el reproductor de actividades sí lo tocará."),
            QStringLiteral("Tornavela"), Platform::Icon::Information);
}

std::optional<QString> ResourcesPage::nameWithoutSound() const
{
    const WizardState &state = wizard().state();
    if (state.soundFiles.size() >= state.names.size())
        return std::nullopt;
    return state.names[state.soundFiles.size()];
}

void ResourcesPage::updateVoiceActions()
{
    const std::optional<QString> name = nameWithoutSound();
    speakAction_->setEnabled(name.has_value());
    recordAction_->setEnabled(name.has_value());
    if (name) {
        speakAction_->setText(QStringLiteral("Decir «%1» con la voz del ordenador").arg(*name));
        recordAction_->setText(QStringLiteral("Grabar «%1» con mi voz…").arg(*name));
    } else {
        // Each sound goes with the name in its row: the name comes first.
        speakAction_->setText(
            QStringLiteral("Decir el siguiente nombre con la voz del ordenador (escribe antes "
                           "el nombre en TEXTOS)"));
        recordAction_->setText(QStringLiteral(
            "Grabar el siguiente nombre con mi voz (escribe antes el nombre en TEXTOS)"));
    }
}

void ResourcesPage::speakNextName()
{
    const std::optional<QString> name = nameWithoutSound();
    if (!name)
        return;
    const PreparedPick spoken = speakName(this, *name);
    if (!spoken.refusal.isEmpty()) {
        wizard().platform().message(this, spoken.refusal, QStringLiteral("Tornavela"),
                                    Platform::Icon::Warning);
        return;
    }
    addMadeSound(spoken.fileName, spoken.fileName, spoken.bytes,
                 *name + QStringLiteral(": ") + spoken.note + QLatin1Char('.'));
}

void ResourcesPage::recordNextName()
{
    const std::optional<QString> name = nameWithoutSound();
    if (!name)
        return;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        wizard().platform().message(
            this,
            QStringLiteral("No se puede grabar: la carpeta temporal del sistema no admite "
                           "archivos nuevos (") +
                scratch.errorString() + QStringLiteral(")."),
            QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return;
    }
    const QString recording = scratch.filePath(recordingFileName(*name));
    if (!wizard().platform().recordVoice(this, recording))
        return;
    addMadeSound(recording, recordingFileName(*name), std::nullopt,
                 *name + QStringLiteral(": grabado con tu voz."));
}

void ResourcesPage::addMadeSound(const QString &source, const QString &name,
                                 const std::optional<std::string> &bytes, const QString &note)
{
    const QString copy = placeInDestination(source, name, bytes);
    if (copy.isEmpty())
        return;
    wizard().state().soundFiles << copy;
    showEntry(MediaKind::Sound, copy, note);
    updateVoiceActions();
}

QString ResourcesPage::placeInDestination(const QString &source, const QString &name,
                                          const std::optional<std::string> &bytes)
{
    const WizardState &state = wizard().state();
    const IncomingFile file{
        .source = pathFromUtf8(source.toStdString()),
        .wantedName = name.normalized(QString::NormalizationForm_C).toStdString(),
        .bytes = bytes,
    };
    try {
        // A different file of that name already in the folder is never replaced: the copy gets
        // a name of its own. The picked file may be the copy itself, which stays as it is.
        return QString::fromStdString(
            placeIncomingFile(pathFromUtf8(state.destinationFolder.toStdString()), file,
                              state.packageName.toStdString()));
    } catch (const BuildError &error) {
        wizard().platform().message(this, QString::fromStdString(error.what()),
                                    QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return {};
    }
}

void ResourcesPage::addName()
{
    const QString name = wizard().platform().prompt(
        this,
        QStringLiteral("Escribe el nombre de la persona o el objeto tal y como deseas que "
                       "aparezca en las actividades"),
        QStringLiteral("Nombre"), QString());
    if (name.isEmpty())
        return;
    // Composed, so that an accent typed or pasted apart from its letter is that letter.
    const QString composed = name.normalized(QString::NormalizationForm_C);
    wizard().state().names << composed;
    nameList_->addItem(composed);
    updateVoiceActions();
}

void ResourcesPage::removePicture()
{
    QStringList &pictures = wizard().state().pictureFiles;
    const std::optional<QString> removed = removeSelected(pictureList_, pictures);
    // Equal entries share one copy, which stays while any of them does.
    if (!removed || pictures.contains(*removed))
        return;
    std::error_code alreadyGone;
    std::filesystem::remove(pathFromUtf8(wizard().state().destinationFolder.toStdString()) /
                                pathFromUtf8(removed->toStdString()),
                            alreadyGone);
}

void ResourcesPage::removeSound()
{
    // The copy stays in the package folder.
    removeSelected(soundList_, wizard().state().soundFiles);
    updateVoiceActions();
}

void ResourcesPage::removeName()
{
    removeSelected(nameList_, wizard().state().names);
    updateVoiceActions();
}

std::optional<QString> ResourcesPage::removeSelected(QListWidget *list, QStringList &entries)
{
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isSelected())
            continue;
        delete list->takeItem(row);
        // As after any removal, nothing is selected: a second press removes nothing more.
        list->clearSelection();
        return entries.takeAt(row);
    }
    return std::nullopt;
}

void ResourcesPage::back()
{
    if (!mayDiscardGatheredLists(wizard(), this, DiscardingMove::Back))
        return;
    // Leaving backwards closes the page, and its lists go with it.
    WizardState &state = wizard().state();
    state.pictureFiles.clear();
    state.soundFiles.clear();
    state.names.clear();
    go(Trigger::Back);
}

void ResourcesPage::stop()
{
    if (mayDiscardGatheredLists(wizard(), this, DiscardingMove::Stop))
        go(Trigger::Stop);
}

void ResourcesPage::forward()
{
    // All three are checked every time, so the teacher learns of every short list at once.
    const bool pictures =
        holdsRequiredCount(pictureList_, " imágenes", "Imágenes", Platform::Icon::Information);
    const bool sounds =
        holdsRequiredCount(soundList_, " sonidos", "Sonidos", Platform::Icon::Question);
    const bool names = holdsRequiredCount(nameList_, " nombres", "Textos", Platform::Icon::Warning);
    if (pictures && sounds && names)
        go(Trigger::Forward);
}

bool ResourcesPage::holdsRequiredCount(const QListWidget *list, const char *things,
                                       const char *title, Platform::Icon icon)
{
    if (list->count() == wizard().state().namesCount)
        return true;
    wizard().platform().message(this,
                                QStringLiteral("Recuerda que necesitas ") +
                                    wizard().state().namesCountWord + QString::fromUtf8(things),
                                QString::fromUtf8(title), icon);
    return false;
}

} // namespace tornavela
