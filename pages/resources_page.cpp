/*
 * Builds the page where the teacher fills one row per name with a picture, a sound and a written
 * name, and turns each of her actions into a change to the wizard state's rows. Files come from
 * dialogs, drops, a chosen folder, the computer's voice or a recording. They pass through takeIn,
 * which prepares them and copies each accepted one into the draft with keepInDraft, and tellIntake
 * then reports refusals and conversions in one message. Every change to the rows ends in
 * rowsChanged, which saves the draft, shows the table again, reselects the touched rows and
 * refreshes the row menu. Most handlers first call finishEditing so a half-typed name lands before
 * the rows move. forward checks the rows against the chosen count and may offer to change that
 * count.
 */
#include "pages/resources_page.h"

#include "app/count_words.h"
#include "app/file_name_of.h"
#include "app/label_fitting.h"
#include "app/picture_button.h"
#include "app/press_label.h"
#include "app/text_lists.h"
#include "app/wizard.h"
#include "pages/picked_media.h"
#include "pages/row_table.h"
#include "tornavela/names_count.h"

#include <algorithm>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolTip>
#include <utility>

namespace tornavela {
namespace {

// The dark blue of the example row, set apart from the black of the instructions above it.
const QColor ExampleBlue{0, 0, 64};

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "instructions", .designedName = "Label1", .at = {360, 120, 6495, 735}, .placing = Placing::GrowsToText},
    {.name = "exampleRow", .designedName = "Label6", .at = {720, 840, 5535, 255}},
    {.name = "pictureHeading", .designedName = "Label2", .at = {360, 1200, 1815, 375}},
    {.name = "soundHeading", .designedName = "Label3", .at = {2520, 1200, 1815, 375}},
    {.name = "nameHeading", .designedName = "Label4", .at = {4680, 1200, 1815, 375}},
    // One table where the designs have three lists side by side.
    {.name = "rowTable", .designedName = "List1, List2, List3", .at = {360, 1560, 6135, 1815}},
    // Each picture button: the button, and its pressed look beneath it.
    {.name = "addPicturesButton", .designedName = "imaimag", .at = {360, 3480, 1815, 255}},
    {.name = "addPicturesButtonPressed", .designedName = "Image1", .at = {360, 3480, 1815, 255}},
    {.name = "removePicturesButton", .designedName = "Imaeliima", .at = {360, 3840, 1815, 255}},
    {.name = "removePicturesButtonPressed", .designedName = "Image2", .at = {360, 3840, 1815, 255}},
    {.name = "addSoundsButton", .designedName = "Imasoni", .at = {2520, 3480, 1815, 255}},
    {.name = "addSoundsButtonPressed", .designedName = "Image3", .at = {2520, 3480, 1815, 255}},
    {.name = "removeSoundsButton", .designedName = "Imaelisoni", .at = {2520, 3840, 1815, 255}},
    {.name = "removeSoundsButtonPressed", .designedName = "Image4", .at = {2520, 3840, 1815, 255}},
    {.name = "addNamesButton", .designedName = "Imatxt", .at = {4680, 3480, 1815, 255}},
    {.name = "addNamesButtonPressed", .designedName = "Image5", .at = {4680, 3480, 1815, 255}},
    {.name = "removeNamesButton", .designedName = "Imaelitxt", .at = {4680, 3840, 1815, 255}},
    {.name = "removeNamesButtonPressed", .designedName = "Image6", .at = {4680, 3840, 1815, 255}},
    // A whole folder fills all three columns: under them, clear of the title and the signs.
    {.name = "addFolderButton", .designedName = "", .at = {1080, 4200, 4485, 255}},
    {.name = "addFolderButtonPressed", .designedName = "", .at = {1080, 4200, 4485, 255}},
    {.name = "namesCountTitle", .designedName = "lblTitle", .at = {1080, 4560, 4485, 480}},
    {.name = "namesCountWord", .designedName = "Label5", .at = {2400, 4560, 1605, 480}, .placing = Placing::InTitleGap},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};
// clang-format on

// An example entry of each list, each word over the middle of its list.
QString exampleRow(const QLabel *row)
{
    // Each list is 1815 twips wide, so its middle lies 907 twips past its left edge; the first is
    // at 360 + 907 = 1267 twips. Converted to pixels and taken relative to the row label's own x,
    // these are the points the three words centre on.
    QList<int> centres;
    for (const int listLeft : {360, 2520, 4680})
        centres << twips(listLeft + 1815 / 2, 0, 0, 0).x() - row->x();
    // The spacing is measured with the label's own font metrics, so the label must already have
    // its font and position when this is called.
    return spacedToCentres(
        {QCoreApplication::translate("tornavela::ResourcesPage", "naranja.gif",
                                     "example of a picture's file name, named as the example name"),
         QCoreApplication::translate("tornavela::ResourcesPage", "naranja.wav",
                                     "example of a sound's file name, named as the example name"),
         QCoreApplication::translate("tornavela::ResourcesPage", "NARANJA",
                                     "example of a name, as the teacher writes names")},
        centres, row->fontMetrics());
}

using ShowAgain = PictureButton::ShowAgain;

// One picture button: two labels at the same place, the picture whose name also reads as the
// button's caption, whether it comes up before or after acting, and the page method it runs.
struct ButtonSpec
{
    const ControlPlace *upper; // takes the mouse
    const ControlPlace *lower; // the same button pressed, beneath it
    const char *picture;       // its words are the button's name
    ShowAgain order;
    // A pointer to a parameterless page method, invoked on the page when the button is pressed.
    void (ResourcesPage::*action)();
    QString description; // for screen readers
};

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

// The pressed picture is made first: Qt paints later siblings on top, so the upper picture covers
// it and receives the mouse.
void makeButton(ResourcesPage &page, const ButtonSpec &layout)
{
    const QString picture = QLatin1String(layout.picture);
    // The pressed look's picture is the button's picture name with "_pressed" added, for example
    // add_images_pressed.
    QLabel *lower = makePicture(&page, *layout.lower, picture + QStringLiteral("_pressed"));
    QLabel *upper = makePicture(&page, *layout.upper, picture);
    upper->setAccessibleDescription(layout.description);
    // The member pointer is copied into the lambda rather than the spec being captured, because
    // the spec array lives only on the constructor's stack.
    new PictureButton(upper, lower, layout.order,
                      [&page, action = layout.action] { (page.*action)(); });
}

} // namespace

std::span<const ControlPlace> ResourcesPage::layout()
{
    return Layout;
}

// The row actions are parented to the page. The speak and record actions get no text here;
// updateRowActions gives them text that names the current row.
ResourcesPage::ResourcesPage(Wizard &wizard)
    : Page(wizard, PageId::Resources, standardFrame()), table_(new RowTable(this)),
      replacePictureAction_(new QAction(tr("Cambiar la imagen de la fila…"), this)),
      replaceSoundAction_(new QAction(tr("Cambiar el sonido de la fila…"), this)),
      moveUpAction_(new QAction(tr("Subir las filas (Alt+Arriba)"), this)),
      moveDownAction_(new QAction(tr("Bajar las filas (Alt+Abajo)"), this)),
      removeRowsAction_(new QAction(tr("Quitar las filas (Supr)"), this)),
      speakAction_(new QAction(this)), recordAction_(new QAction(this))
{
    makeLabel(this, {.place = &placeOf(Layout, "instructions"),
                     .text = tr("Especifica los archivos a cargar agregándolos a las listas "
                                "siguientes. Ejemplo:"),
                     .ground = Ground::White,
                     .wrap = true});
    // One example row, spaced to stand over the three lists.
    QLabel *examples = makeLabel(this, {.place = &placeOf(Layout, "exampleRow"),
                                        .text = {},
                                        .style = TextStyle::Small,
                                        .colour = ExampleBlue,
                                        .ground = Ground::White});
    // The example text is set after the label exists, because exampleRow needs the label's
    // position and font to space the three words.
    examples->setText(exampleRow(examples));
    const LabelSpec listHeadings[] = {
        {.place = &placeOf(Layout, "pictureHeading"),
         .text = tr("IMÁGENES"),
         .ground = Ground::White},
        {.place = &placeOf(Layout, "soundHeading"), .text = tr("SONIDOS"), .ground = Ground::White},
        {.place = &placeOf(Layout, "nameHeading"), .text = tr("TEXTOS"), .ground = Ground::White},
    };
    for (const LabelSpec &layout : listHeadings)
        makeHeading(this, layout);
    // The title reads "Conoce <word> nombres": the word label lies over the gap of blanks.
    makeCountTitle(
        this,
        {.place = &placeOf(Layout, "namesCountTitle"),
         .text = countTitleCaption(),
         .style = TextStyle::Title},
        {.place = &placeOf(Layout, "namesCountWord"), .text = {}, .style = TextStyle::Title});

    // The three lists' area, one row per name across it.
    const ControlPlace &tablePlace = placeOf(Layout, "rowTable");
    // The table takes the place of the three side-by-side lists in the designed layout, converted
    // from twips to pixels.
    table_->setObjectName(QLatin1String(tablePlace.name));
    table_->setGeometry(twips(tablePlace.at));
    table_->setFont(pageFont(TextStyle::Small));
    table_->setAccessibleName(tr("Imágenes, sonidos y nombres"));
    table_->setAccessibleDescription(
        tr("Una fila por nombre. F2 corrige el nombre, Intro muestra la imagen o toca el sonido, "
           "Alt+Arriba y Alt+Abajo mueven las filas, Supr las quita; el menú de la fila cambia "
           "su imagen o su sonido. Se pueden arrastrar aquí fotos, grabaciones o una carpeta "
           "entera."));

    // The remove buttons come up again before they act; the add buttons stay down while
    // their dialog or prompt is open.
    const ButtonSpec buttons[] = {
        {.upper = &placeOf(Layout, "addPicturesButton"),
         .lower = &placeOf(Layout, "addPicturesButtonPressed"),
         .picture = "add_images",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addPicture,
         .description = tr("Elige imágenes para las filas que no tienen, convertidas para el "
                           "reproductor si hace falta.")},
        {.upper = &placeOf(Layout, "removePicturesButton"),
         .lower = &placeOf(Layout, "removePicturesButtonPressed"),
         .picture = "remove_images",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removePicture,
         .description = tr("Quita la imagen de las filas seleccionadas; las filas se quedan.")},
        {.upper = &placeOf(Layout, "addSoundsButton"),
         .lower = &placeOf(Layout, "addSoundsButtonPressed"),
         .picture = "add_sounds",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addSound,
         .description = tr("Elige sonidos para las filas que no tienen, convertidos para el "
                           "reproductor si hace falta. Una fila sin sonido ofrece la voz del "
                           "ordenador y grabar.")},
        {.upper = &placeOf(Layout, "removeSoundsButton"),
         .lower = &placeOf(Layout, "removeSoundsButtonPressed"),
         .picture = "remove_sounds",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removeSound,
         .description = tr("Quita el sonido de las filas seleccionadas; las filas se quedan.")},
        {.upper = &placeOf(Layout, "addNamesButton"),
         .lower = &placeOf(Layout, "addNamesButtonPressed"),
         .picture = "add_texts",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addName,
         .description = tr("Escribe un nombre para la primera fila que no tiene, tal y como se "
                           "verá en las actividades.")},
        {.upper = &placeOf(Layout, "removeNamesButton"),
         .lower = &placeOf(Layout, "removeNamesButtonPressed"),
         .picture = "remove_texts",
         .order = ShowAgain::BeforeAction,
         .action = &ResourcesPage::removeName,
         .description = tr("Quita el nombre de las filas seleccionadas; las filas se quedan.")},
        {.upper = &placeOf(Layout, "addFolderButton"),
         .lower = &placeOf(Layout, "addFolderButtonPressed"),
         .picture = "add_folder",
         .order = ShowAgain::AfterAction,
         .action = &ResourcesPage::addFolder,
         .description = tr("Elige una carpeta: sus imágenes y sus sonidos se emparejan por el "
                           "nombre del archivo (gato.jpg con gato.m4a) y cada pareja llena una "
                           "fila con ese nombre.")},
    };
    // Buttons are made in array order, each pressed look under its button.
    for (const ButtonSpec &layout : buttons)
        makeButton(*this, layout);

    // Object names let each action be found by name among the page's children.
    replacePictureAction_->setObjectName(QStringLiteral("replacePicture"));
    replaceSoundAction_->setObjectName(QStringLiteral("replaceSound"));
    moveUpAction_->setObjectName(QStringLiteral("moveRowsUp"));
    moveDownAction_->setObjectName(QStringLiteral("moveRowsDown"));
    removeRowsAction_->setObjectName(QStringLiteral("removeRows"));
    speakAction_->setObjectName(QStringLiteral("speakName"));
    recordAction_->setObjectName(QStringLiteral("recordName"));
    // From the menu, speaking and recording act on the current row; the table's own speak and
    // record signals below bring their row with them.
    connect(speakAction_, &QAction::triggered, this, [this] { speakName(table_->currentRow()); });
    connect(recordAction_, &QAction::triggered, this, [this] { recordName(table_->currentRow()); });
    connect(replacePictureAction_, &QAction::triggered, this, &ResourcesPage::replacePicture);
    connect(replaceSoundAction_, &QAction::triggered, this, &ResourcesPage::replaceSound);
    // Up moves the selected rows one place towards the top (-1) and down one place towards the
    // bottom (+1).
    connect(moveUpAction_, &QAction::triggered, this, [this] { moveRows(-1); });
    connect(moveDownAction_, &QAction::triggered, this, [this] { moveRows(1); });
    connect(removeRowsAction_, &QAction::triggered, this, &ResourcesPage::removeRows);
    // With ActionsContextMenu, the right-click menu lists exactly these actions, in this order.
    table_->addActions({speakAction_, recordAction_, replacePictureAction_, replaceSoundAction_,
                        moveUpAction_, moveDownAction_, removeRowsAction_});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Activating a picture cell shows its tooltip; activating a sound cell plays the sound.
    connect(table_, &RowTable::pictureActivated, this, &ResourcesPage::showPicture);
    connect(table_, &RowTable::soundActivated, this, &ResourcesPage::playSound);
    connect(table_, &RowTable::speakRequested, this, &ResourcesPage::speakName);
    connect(table_, &RowTable::recordRequested, this, &ResourcesPage::recordName);
    connect(table_, &RowTable::moveRequested, this, &ResourcesPage::moveRows);
    connect(table_, &RowTable::rowsDropped, this, &ResourcesPage::dropRows);
    // After the drop has returned to the file manager: the files may take a while.
    connect(table_, &RowTable::filesDropped, this, &ResourcesPage::addDropped,
            Qt::QueuedConnection);
    // Pressing Delete in the table goes through the same confirmation as the menu's remove action.
    connect(table_, &RowTable::removeRowsRequested, this, &ResourcesPage::removeRows);
    connect(table_, &RowTable::nameEdited, this, &ResourcesPage::editName);
    // Both signals are needed: the replace actions depend on the current cell, and the move and
    // remove actions depend on the selection. Either can change without the other.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ResourcesPage::updateRowActions);
    connect(table_, &QTableWidget::currentCellChanged, this, &ResourcesPage::updateRowActions);

    // Back and Stop finish the edit before leaving so a name being typed is kept. Forward does the
    // same inside forward().
    makeNavigation({.onForward = [this] { forward(); },
                    .onBack =
                        [this] {
                            table_->finishEditing();
                            go(Trigger::Back);
                        },
                    .onStop =
                        [this] {
                            table_->finishEditing();
                            go(Trigger::Stop);
                        }});
}

// The rows live in the wizard state, so the page only shows them again when it is loaded.
void ResourcesPage::load()
{
    showRows();
}

// Coming back from the help page also redraws the rows from the state, in case they changed in
// between.
void ResourcesPage::showAgain()
{
    showRows();
}

// A reference into the wizard state: every change made through it is the one saveDraft writes and
// forward checks.
DraftRows &ResourcesPage::rows() const
{
    return wizard().state().rows;
}

// The table is given the count as well as the rows, along with the draft that holds the media
// files.
void ResourcesPage::showRows()
{
    const WizardState &state = wizard().state();
    findChild<QLabel *>(QStringLiteral("namesCountWord"))
        ->setText(shownCountWord(state.namesCountWord));
    table_->showRows(state.rows, state.namesCount, wizard().draft());
    updateRowActions();
}

// Clearing rowShownLater_ cancels a reshow editName has queued: this call shows and selects the
// rows itself, and the queued one would otherwise select the edited row instead.
void ResourcesPage::rowsChanged(const QList<int> &select)
{
    rowShownLater_ = -1;
    wizard().saveDraft();
    showRows();
    // The rows are selected after the table is shown again, because showing them anew may reset
    // the selection. An empty list selects nothing.
    table_->selectRowNumbers(select);
    updateRowActions();
}

// Replace needs a current row; move and remove need at least one selected row. Speak and record
// need a current row that also has a name in the draft.
void ResourcesPage::updateRowActions()
{
    const bool selected = !table_->selectedRowNumbers().isEmpty();
    const bool oneRow = table_->currentRow() >= 0;
    replacePictureAction_->setEnabled(oneRow);
    replaceSoundAction_->setEnabled(oneRow);
    moveUpAction_->setEnabled(selected);
    moveDownAction_->setEnabled(selected);
    removeRowsAction_->setEnabled(selected);
    // The voice for the current row's name; a sound the row has already is replaced, as
    // "Cambiar el sonido" does.
    const int row = table_->currentRow();
    // The bounds check stops a table row with no draft row behind it from indexing past rows().
    const bool named = row >= 0 && row < rows().size() && !rows()[row].name.isEmpty();
    const QString name = named ? rows()[row].name : QString();
    speakAction_->setEnabled(named);
    recordAction_->setEnabled(named);
    speakAction_->setText(
        named ? tr("Decir «%1» con la voz del ordenador").arg(name)
              : tr("Decir el nombre con la voz del ordenador (en una fila con nombre)"));
    recordAction_->setText(named ? tr("Grabar «%1» con mi voz…").arg(name)
                                 : tr("Grabar el nombre con mi voz (en una fila con nombre)"));
}

// Files whose name comes out empty are left out before intake. When several is false, only the
// first chosen file is kept; for example, three picked for a replace leave one. Refusals and
// conversions are told here, and only files kept in the draft are returned, so the list may be
// empty.
QList<DraftMedia> ResourcesPage::pickMedia(RowColumn column, bool several)
{
    const MediaKind kind = column == RowColumn::Picture ? MediaKind::Picture : MediaKind::Sound;
    QList<PickedFile> picked;
    for (const QString &path : wizard().platform().openFiles(this, mediaDialogFilter(kind)))
        if (!fileNameOf(path).isEmpty())
            picked << PickedFile{.path = path, .kind = kind};
    if (!several && picked.size() > 1)
        picked = picked.mid(0, 1);
    const Intake intake = takeIn(picked);
    tellIntake(intake, {});
    QList<DraftMedia> kept;
    for (const std::optional<DraftMedia> &media : intake.media)
        if (media)
            kept << *media;
    return kept;
}

// intake.media gets exactly one entry per file, in the same order, holding nullopt for a refused
// file or one the draft failed to keep. addDropped depends on this order to split the media back
// into rows.
ResourcesPage::Intake ResourcesPage::takeIn(const QList<PickedFile> &files)
{
    Intake intake;
    const std::vector<PreparedPick> picks = preparePicks(this, files);
    for (qsizetype k = 0; k < files.size(); ++k) {
        const PreparedPick &pick = picks[static_cast<std::size_t>(k)];
        std::optional<DraftMedia> media;
        if (!pick.refusal.isEmpty())
            intake.refusals << pick.refusal;
        else
            media = keepInDraft(pick);
        // A conversion is noted only for a file actually kept, as "source → stored name", in the
        // list for its kind.
        if (media && !pick.note.isEmpty())
            (files[k].kind == MediaKind::Picture ? intake.pictureConversions
                                                 : intake.soundConversions)
                << fileNameOf(pick.source) + QStringLiteral(" → ") + media->name;
        intake.media << media;
    }
    return intake;
}

// Nothing is said when there are no refusals, no summary and at most one file. The report's icon
// is a warning when nothing at all was kept.
void ResourcesPage::tellIntake(const Intake &intake, const QString &summary)
{
    // One message for the whole pick, never a box per file.
    if (!intake.refusals.isEmpty())
        wizard().platform().message(this, intake.refusals.join(QLatin1Char('\n')),
                                    QStringLiteral("Tornavela"), Platform::Icon::Warning);
    QStringList told;
    if (!summary.isEmpty())
        told << summary;
    // A single file says what was done to it in its cell's tooltip.
    if (intake.media.size() > 1) {
        // The count goes to tr as its plural number, so the heading agrees with how many files
        // were converted.
        if (const int pictures = static_cast<int>(intake.pictureConversions.size()); pictures > 0)
            told << tr("Se han convertido para que el reproductor las muestre:\n%1", "", pictures)
                        .arg(intake.pictureConversions.join(QLatin1Char('\n')));
        if (const int sounds = static_cast<int>(intake.soundConversions.size()); sounds > 0)
            told << tr("Se han convertido para que el reproductor los toque:\n%1", "", sounds)
                        .arg(intake.soundConversions.join(QLatin1Char('\n')));
    }
    if (told.isEmpty())
        return;
    const bool anyKept =
        std::any_of(intake.media.begin(), intake.media.end(),
                    [](const std::optional<DraftMedia> &media) { return media.has_value(); });
    wizard().platform().message(this, told.join(QStringLiteral("\n\n")),
                                QStringLiteral("Tornavela"),
                                anyKept ? Platform::Icon::Information : Platform::Icon::Warning);
}

namespace {

// Fills the first rows that hold nothing at all, then appends. Returns where the rows went.
QList<int> addWholeRows(DraftRows &rows, const DraftRows &added)
{
    // Each added row fills the next row that holds nothing at all, scanning forward from the last
    // one placed. Example: rows [A, empty, B, empty] with three added rows go to 1, 3, and then
    // appended at 4, returning [1, 3, 4].
    QList<int> placed;
    int next = 0;
    for (const DraftRow &row : added) {
        while (next < rows.size() && !rows[next].isEmpty())
            ++next;
        if (next == rows.size())
            rows << row;
        else
            rows[next] = row;
        placed << next++;
    }
    return placed;
}

} // namespace

// Only rows from a dropped folder are counted by kind here; loose files are told by tellIntake.
QString ResourcesPage::droppedSummary(const DraftRows &folderRows, const DroppedFiles &dropped)
{
    // Named one by one only while the list stays short enough to read.
    constexpr qsizetype FewSkipped = 5;
    QStringList lines;
    if (!folderRows.isEmpty()) {
        int both = 0;
        int pictureOnly = 0;
        for (const DraftRow &row : folderRows) {
            if (!row.picture.isEmpty() && !row.sound.isEmpty())
                ++both;
            else if (!row.picture.isEmpty())
                ++pictureOnly;
        }
        const int added = static_cast<int>(folderRows.size());
        // Rows with neither picture nor sound are never passed in, so whatever is not both and not
        // picture-only is sound-only. Example: 5 rows, 3 with both and 1 with a picture only,
        // leave 1 with a sound only.
        const int soundOnly = added - both - pictureOnly;
        // One row has a sentence of its own, so that it reads right where no translation
        // gives the singular.
        if (both == added)
            lines << (added == 1 ? tr("Se ha añadido 1 fila con imagen y sonido.")
                                 : tr("Se han añadido %n filas con imagen y sonido.", "", added));
        else if (pictureOnly == added)
            lines << (added == 1 ? tr("Se ha añadido 1 fila solo con imagen.")
                                 : tr("Se han añadido %n filas solo con imagen.", "", added));
        else if (soundOnly == added)
            lines << (added == 1 ? tr("Se ha añadido 1 fila solo con sonido.")
                                 : tr("Se han añadido %n filas solo con sonido.", "", added));
        else {
            QStringList kinds;
            if (both > 0)
                kinds << tr("%n con imagen y sonido", "rows added", both);
            if (pictureOnly > 0)
                kinds << tr("%n solo con imagen", "rows added", pictureOnly);
            if (soundOnly > 0)
                kinds << tr("%n solo con sonido", "rows added", soundOnly);
            // kinds is never empty here: this branch runs only when the rows are mixed, so at
            // least one of the counts is above zero.
            QString joined = kinds.first();
            // The kinds are joined pair by pair through a translatable pattern, so each language
            // chooses its own separator.
            for (qsizetype k = 1; k < kinds.size(); ++k)
                joined = tr("%1, %2", "the kinds of rows added, one after the other")
                             .arg(joined, kinds[k]);
            lines << tr("Se han añadido %n filas: %1.", "", added).arg(joined);
        }
        lines << tr("Cada fila se llama como sus archivos; si un nombre no está bien, corrígelo "
                    "con doble clic o F2.");
    }
    for (const QString &folder : dropped.emptyFolders)
        lines << tr("En la carpeta «%1» no hay imágenes ni sonidos.").arg(folder);
    if (dropped.subfoldersLeft)
        lines << tr("Las carpetas que hay dentro de otra no se miran: añade cada una aparte.");
    // One skipped file or up to five are named; six or more are only counted.
    const qsizetype skipped = dropped.skipped.size();
    if (skipped == 1)
        lines << tr("Se ha dejado %1, que no es una imagen ni un sonido.")
                     .arg(quotedListOfNames(dropped.skipped));
    else if (skipped > 1 && skipped <= FewSkipped)
        lines << tr("Se han dejado %1, que no son imágenes ni sonidos.", "",
                    static_cast<int>(skipped))
                     .arg(quotedListOfNames(dropped.skipped));
    else if (skipped > FewSkipped)
        lines << tr("Se han dejado %n archivos que no son imágenes ni sonidos.", "",
                    static_cast<int>(skipped));
    return lines.join(QLatin1Char('\n'));
}

// An empty path means the dialog was cancelled. A chosen folder goes through the same path as a
// folder dropped on the table.
void ResourcesPage::addFolder()
{
    table_->finishEditing();
    const QString folder = wizard().platform().chooseFolder(
        this, tr("Elige la carpeta de las fotos y las grabaciones"));
    if (!folder.isEmpty())
        addDropped({folder});
}

// sortDropped splits the paths into loose files, rows made from a folder's paired files, folders
// with nothing usable, and skipped names.
void ResourcesPage::addDropped(const QStringList &paths)
{
    table_->finishEditing();
    // Each file's first bytes are read: a folder on a slow stick must not freeze the page.
    DroppedFiles dropped;
    runOffInterface(this, 1, [&](int) { dropped = sortDropped(paths); });
    // Made ready in one go: one progress dialog, and one telling, for the whole drop.
    QList<PickedFile> files = dropped.files;
    for (const FolderRow &row : std::as_const(dropped.rows)) {
        if (!row.picture.isEmpty())
            files << PickedFile{.path = row.picture, .kind = MediaKind::Picture};
        if (!row.sound.isEmpty())
            files << PickedFile{.path = row.sound, .kind = MediaKind::Sound};
    }
    const Intake intake = takeIn(files);

    qsizetype next = 0;
    QList<DraftMedia> pictures;
    QList<DraftMedia> sounds;
    for (const PickedFile &file : std::as_const(dropped.files)) {
        // The loose files are sorted into two lists by kind, for addMedia to place column by
        // column.
        const std::optional<DraftMedia> &media = intake.media[next++];
        if (media)
            (file.kind == MediaKind::Picture ? pictures : sounds) << *media;
    }
    // A file refused leaves a gap in its row, as a removed one does.
    DraftRows folderRows;
    for (const FolderRow &row : std::as_const(dropped.rows)) {
        DraftRow made{.picture = {}, .sound = {}, .name = row.name};
        if (!row.picture.isEmpty())
            made.picture = intake.media[next++].value_or(DraftMedia{});
        if (!row.sound.isEmpty())
            made.sound = intake.media[next++].value_or(DraftMedia{});
        // A folder row whose files were all refused is dropped rather than added empty.
        if (!made.picture.isEmpty() || !made.sound.isEmpty())
            folderRows << made;
    }

    // Loose media fill the gaps of their own column; folder rows take whole empty rows. The
    // touched positions are sorted and made unique so each row is selected once.
    QList<int> changed = tornavela::addMedia(rows(), RowColumn::Picture, pictures);
    changed << tornavela::addMedia(rows(), RowColumn::Sound, sounds);
    changed << addWholeRows(rows(), folderRows);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    if (!changed.isEmpty())
        rowsChanged(changed);
    // The report is given even when no row changed, so refusals, empty folders and skipped files
    // are still told.
    tellIntake(intake, droppedSummary(folderRows, dropped));
}

// The stored suffix comes from the prepared file name, lowercased, which may differ from the
// source's when the file was converted. A failure to store warns about that one file and returns
// nullopt. The name is composed to NFC so the same name typed two ways compares equal.
std::optional<DraftMedia> ResourcesPage::keepInDraft(const PreparedPick &pick)
{
    QString failure;
    const QString file = wizard().draft().addMedia(
        pick.source, pick.bytes, QFileInfo(pick.fileName).suffix().toLower(), &failure);
    if (file.isEmpty()) {
        wizard().platform().message(this,
                                    tr("No se ha podido guardar «%1» en el borrador: %2")
                                        .arg(fileNameOf(pick.source), failure),
                                    QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return std::nullopt;
    }
    const QString name = pick.fileName.normalized(QString::NormalizationForm_C);
    const QString note =
        pick.note.isEmpty()
            ? QString()
            : tr("%1 → %2: %3.", "a picked file, the player's copy of it and what was done to it")
                  .arg(fileNameOf(pick.source), name, pick.note);
    // Without it the web version shows the player's copy: nothing to tell the teacher.
    const QString webPicture =
        pick.webPicture
            ? wizard().draft().addMedia({}, pick.webPicture, QStringLiteral("jpg"), nullptr)
            : QString();
    // The note appears in the cell's tooltip when the file was converted, and webPicture stays
    // empty when there is no separate web copy.
    return DraftMedia{.file = file, .name = name, .note = note, .webPicture = webPicture};
}

// Fills the first rows lacking this column with every file picked, and selects the rows it
// changed.
void ResourcesPage::addFiles(RowColumn column)
{
    table_->finishEditing();
    const QList<DraftMedia> media = pickMedia(column, true);
    if (!media.isEmpty())
        rowsChanged(tornavela::addMedia(rows(), column, media));
}

// Replaces the current row's cell even when it is already filled. Only one file is picked, and
// nothing changes when the dialog is cancelled or the file is refused.
void ResourcesPage::replaceInCurrentRow(RowColumn column)
{
    table_->finishEditing();
    const int row = table_->currentRow();
    if (row < 0 || row >= rows().size())
        return;
    const QList<DraftMedia> media = pickMedia(column, false);
    if (media.isEmpty())
        return;
    (column == RowColumn::Picture ? rows()[row].picture : rows()[row].sound) = media.first();
    rowsChanged({row});
}

// An empty answer, from a cancelled or blank prompt, adds nothing.
void ResourcesPage::addName()
{
    table_->finishEditing();
    const QString name = wizard().platform().prompt(
        this,
        tr("Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en las "
           "actividades"),
        tr("Nombre", "title of the prompt for a new name"), QString());
    if (name.isEmpty())
        return;
    // Composed, so that an accent typed or pasted apart from its letter is that letter.
    rowsChanged(addNames(rows(), {name.normalized(QString::NormalizationForm_C)}));
}

// The edit is saved at once but shown later. The queued call runs after the table has closed its
// editor, and does nothing if rowsChanged has run in between and reset rowShownLater_ to -1.
void ResourcesPage::editName(int row, const QString &name)
{
    if (row < 0 || row >= rows().size())
        return;
    rows()[row].name = name.normalized(QString::NormalizationForm_C);
    wizard().saveDraft();
    // The table is in the middle of the edit: it is shown anew once that is over, unless
    // another change shows it first.
    rowShownLater_ = row;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (rowShownLater_ < 0)
                return;
            // std::exchange both reads the edited row and marks the reshow as done, so a second
            // queued call from another edit finds -1 and returns.
            const int edited = std::exchange(rowShownLater_, -1);
            showRows();
            table_->selectRowNumbers({edited});
            updateRowActions();
        },
        Qt::QueuedConnection);
}

// Empties this column's cell in each selected row; the rows themselves stay in place.
void ResourcesPage::clearSelected(RowColumn column)
{
    table_->finishEditing();
    const QList<int> selected = table_->selectedRowNumbers();
    if (selected.isEmpty())
        return;
    clearCells(rows(), column, selected);
    rowsChanged(selected);
}

// The question is asked only when a selected row holds something, so empty rows go without asking.
// Rows are counted from 1 for the teacher: for example, positions 0 and 2 read as rows 1 and 3.
// Nothing is selected afterwards, because the remaining rows have moved.
void ResourcesPage::removeRows()
{
    table_->finishEditing();
    const QList<int> selected = table_->selectedRowNumbers();
    if (selected.isEmpty())
        return;
    // A row holds the teacher's work: it goes only when she says so.
    QStringList filled;
    for (const int row : selected)
        if (row < rows().size() && !rows()[row].isEmpty())
            filled << QString::number(row + 1);
    if (!filled.isEmpty()) {
        // One row has a sentence of its own, so that it reads right where no translation
        // gives the singular.
        const QString question =
            filled.size() == 1
                ? tr("¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?")
                      .arg(filled.first())
                : tr("¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?", "",
                     static_cast<int>(filled.size()))
                      .arg(listOfNames(filled));
        if (!wizard().platform().ask(this, question, QStringLiteral("Tornavela")))
            return;
    }
    tornavela::removeRows(rows(), selected);
    rowsChanged({});
}

// The new positions returned by the move become the selection, so repeated Alt+Up keeps moving the
// same rows.
void ResourcesPage::moveRows(int step)
{
    table_->finishEditing();
    const QList<int> selected = table_->selectedRowNumbers();
    if (!selected.isEmpty())
        rowsChanged(tornavela::moveRows(rows(), selected, step));
}

// Rows dragged within the table go before the target row, and their new positions are selected.
void ResourcesPage::dropRows(const QList<int> &which, int before)
{
    table_->finishEditing();
    rowsChanged(moveRowsTo(rows(), which, before));
}

// Column 0 is the picture column. Its tooltip is shown at the cell's centre, in screen
// coordinates, as a preview of the picture.
void ResourcesPage::showPicture(int row)
{
    const QTableWidgetItem *item = table_->item(row, 0);
    if (item == nullptr || row >= rows().size() || rows()[row].picture.isEmpty())
        return;
    QToolTip::showText(table_->viewport()->mapToGlobal(table_->visualItemRect(item).center()),
                       item->toolTip(), table_);
}

// WAV files are played by the page itself; any other sound is handed to the desktop's default
// program. If none opens it, the teacher is told the activity player will still play it.
void ResourcesPage::playSound(int row)
{
    if (row < 0 || row >= rows().size() || rows()[row].sound.isEmpty())
        return;
    const DraftMedia &sound = rows()[row].sound;
    const QString path = wizard().draft().mediaPath(sound.file);
    // MIDI is left to the desktop's own player.
    if (sound.file.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive))
        wizard().platform().playCue(path);
    else if (!wizard().platform().openDocument(path))
        wizard().platform().message(
            this,
            tr("No hay ningún programa en este equipo que toque «%1»; el reproductor de "
               "actividades sí lo tocará.")
                .arg(sound.name),
            QStringLiteral("Tornavela"), Platform::Icon::Information);
}

// The name is spoken in the activity's language and stored like a picked file. A refusal from
// speech is shown, and the sound replaces whatever the row had. The note is rewritten to name the
// row's name and how the sound was made.
void ResourcesPage::speakName(int row)
{
    table_->finishEditing();
    if (row < 0 || row >= rows().size() || rows()[row].name.isEmpty())
        return;
    const QString name = rows()[row].name;
    const PreparedPick spoken =
        tornavela::speakName(this, name, activityLanguageOf(wizard().state()));
    if (!spoken.refusal.isEmpty()) {
        wizard().platform().message(this, spoken.refusal, QStringLiteral("Tornavela"),
                                    Platform::Icon::Warning);
        return;
    }
    std::optional<DraftMedia> sound = keepInDraft(spoken);
    if (!sound)
        return;
    sound->note = tr("%1: %2.", "a name and how its sound was made").arg(name, spoken.note);
    rows()[row].sound = *sound;
    rowsChanged({row});
}

// The recording goes to a temporary folder that QTemporaryDir deletes when this method returns, so
// keepInDraft copies it into the draft before then. The file is named from the row's name, and a
// cancelled recording leaves the row as it was.
void ResourcesPage::recordName(int row)
{
    table_->finishEditing();
    if (row < 0 || row >= rows().size() || rows()[row].name.isEmpty())
        return;
    const QString name = rows()[row].name;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        wizard().platform().message(
            this,
            tr("No se puede grabar: la carpeta temporal del sistema no admite archivos nuevos "
               "(%1).")
                .arg(scratch.errorString()),
            QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return;
    }
    const QString recording = scratch.filePath(recordingFileName(name));
    if (!wizard().platform().recordVoice(this, recording))
        return;
    std::optional<DraftMedia> sound = keepInDraft({.source = recording,
                                                   .fileName = recordingFileName(name),
                                                   .bytes = {},
                                                   .note = {},
                                                   .refusal = {}});
    if (!sound)
        return;
    sound->note = tr("%1: grabado con tu voz.").arg(name);
    rows()[row].sound = *sound;
    rowsChanged({row});
}

namespace {

// The word for a count from the names-count table, or an empty string when the count is not in the
// table.
QString countWord(int count)
{
    const NamesCountRow *row = findNamesCount(count);
    return row ? QString::fromUtf8(row->word.data(), static_cast<qsizetype>(row->word.size()))
               : QString();
}

} // namespace

// Only the first count rows are checked; rows beyond the count are not reported. Missing rows at
// the end are summed up: with 3 rows and a count of 6, first is 4, giving "Filas 4 a 6"; with 5
// rows, first equals 6, giving "Fila 6".
QStringList ResourcesPage::missingByRow(const DraftRows &rows, int count)
{
    QStringList missing;
    for (int row = 0; row < std::min(count, static_cast<int>(rows.size())); ++row)
        if (const QString what = whatIsMissing(rows[row]); !what.isEmpty())
            missing << tr("Fila %1: %2.", "a row and what it lacks")
                           .arg(QString::number(row + 1), what);
    const int first = static_cast<int>(rows.size()) + 1;
    if (first == count)
        missing << tr("Fila %1: no hay nada todavía.").arg(count);
    else if (first < count)
        missing << tr("Filas %1 a %2: no hay nada todavía.").arg(first).arg(count);
    return missing;
}

// Returns false without asking when the count has no word, and also when the teacher declines. On
// yes, completeRowsFirst reorders the rows, then the count and its word change together, and the
// new state is saved through rowsChanged.
bool ResourcesPage::offerCount(int complete, const QString &reason)
{
    const QString word = countWord(complete);
    if (word.isEmpty())
        return false;
    WizardState &state = wizard().state();
    // When every row is complete, nothing is set aside, so the question leaves out the part about
    // the other rows.
    const bool allRows = complete == rows().size();
    QString question;
    if (complete == state.namesCount)
        question = allRows ? tr("¿Quieres hacer el paquete con todas las filas?")
                           : tr("¿Quieres hacer el paquete con las filas completas? Las demás "
                                "quedarán aparte, sin perderse.");
    else
        question = allRows ? tr("¿Quieres que el paquete sea de %1 nombres, con todas las filas?")
                                 .arg(shownCountWord(word))
                           : tr("¿Quieres que el paquete sea de %1 nombres, con las filas "
                                "completas? Las demás quedarán aparte, sin perderse.")
                                 .arg(shownCountWord(word));
    if (!wizard().platform().ask(
            this, tr("%1 %2", "why the count is offered, then the offer").arg(reason, question),
            QStringLiteral("Tornavela")))
        return false;
    completeRowsFirst(state.rows);
    state.namesCount = complete;
    state.namesCountWord = word;
    rowsChanged({});
    return true;
}

// Checks the rows against the count before going forward.
void ResourcesPage::forward()
{
    table_->finishEditing();
    const WizardState &state = wizard().state();
    const QStringList missing = missingByRow(state.rows, state.namesCount);
    const int complete = completeRowCount(state.rows);
    // Nothing is missing: going on is not blocked. When there are more complete rows than the
    // count, a larger count is offered first, but the page moves forward whatever the answer.
    if (missing.isEmpty()) {
        // More complete rows than the count: most likely the count was left as it came.
        if (complete > state.namesCount)
            offerCount(complete,
                       tr("Tienes %n filas completas y el paquete es de %1 nombres.", "", complete)
                           .arg(shownCountWord(state.namesCountWord)));
        go(Trigger::Forward);
        return;
    }
    const QString text =
        tr("Para un paquete de %1 nombres falta algo:\n%2")
            .arg(shownCountWord(state.namesCountWord), missing.join(QLatin1Char('\n')));
    // With something missing but some complete rows, and a word for that number, the package is
    // offered at that smaller count, and the page goes forward only if she accepts. Otherwise she
    // is only warned and stays on the page.
    if (complete > 0 && !countWord(complete).isEmpty()) {
        if (offerCount(complete, tr("%1\n\nTienes %n filas completas.", "", complete).arg(text)))
            go(Trigger::Forward);
        return;
    }
    wizard().platform().message(this, text, QStringLiteral("Tornavela"), Platform::Icon::Warning);
}

} // namespace tornavela
