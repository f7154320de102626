/*
 * A three-column table of picture, sound and name that shows the draft's rows and turns the
 * teacher's keys, clicks and drags into signals for the page. showRows rebuilds every cell from
 * the rows and the draft store. It greys the rows past the package count and puts voice buttons
 * where a sound is missing. The showing_ flag keeps that rebuild's own item changes out of
 * nameEdited. The key, mouse and drop handlers never change rows themselves: they emit move,
 * remove, activate, rows-dropped and files-dropped signals, and the rows come back through the
 * next showRows.
 */
#include "pages/row_table.h"

#include "app/draft_store.h"
#include "app/layout.h"

#include <QDir>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <utility>

namespace tornavela {

namespace {

// Column indexes in the order the constructor's three columns are filled; showRows, keyPressEvent
// and onPlaySign all depend on this order.
constexpr int PictureColumn = 0;
constexpr int SoundColumn = 1;
constexpr int NameColumn = 2;
// Used as the thumbnail bound, the view's icon size and, plus 4, the fixed row height of 24
// pixels.
const QSize IconSize{36, 20};
const QColor GapGrey{128, 128, 128};

// A missing or unreadable file gives a null pixmap, so the cell shows its name with no icon.
// Scaling keeps the aspect ratio inside 36×20, so a 720×200 picture becomes 36×10.
QPixmap thumbnail(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(
        image.scaled(IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The copy as the player will show it, and what was done to make it.
QString pictureToolTip(const QString &path, const QString &note)
{
    // The file URL is HTML-escaped so that quotes or ampersands in the path cannot break the img
    // attribute of the rich-text tooltip.
    QString html = QStringLiteral("<img src=\"%1\">")
                       .arg(QUrl::fromLocalFile(path).toString().toHtmlEscaped());
    if (!note.isEmpty())
        html += QStringLiteral("<br>") + note.toHtmlEscaped();
    return html;
}

// The accessible text names the row because the visible text may be empty, as it is for a missing
// sound or name.
QTableWidgetItem *gapItem(const QString &text, const QString &spoken)
{
    auto *item = new QTableWidgetItem(text);
    QFont font = item->font();
    item->setForeground(GapGrey);
    font.setItalic(true);
    item->setFont(font);
    item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

// The description serves as both tooltip and accessible name, since the buttons show only a short
// word.
QToolButton *voiceButton(QWidget *parent, const QString &text, const QString &name,
                         const QString &description)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolTip(description);
    button->setAccessibleName(description);
    // The keyboard reaches the same through the row's menu: Tab leaves the table whole.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The files and folders of a drag from the file manager; nothing for anything else.
QStringList localFiles(const QMimeData *data)
{
    // Only local URLs with a non-empty path are kept, in native separators; a drag with no URLs
    // gives an empty list, which the drag handlers treat as "not files".
    QStringList files;
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files << QDir::toNativeSeparators(url.toLocalFile());
    return files;
}

} // namespace

// InternalMove plus acceptDrops lets rows be dragged within the table, but dropEvent replaces the
// default move with a signal. Tab key navigation is off so Tab leaves the table.
RowTable::RowTable(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(IconSize.height() + 4);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setIconSize(IconSize);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // setItem in showRows fires itemChanged for every name; without the showing_ check each
    // rebuild would report all names as edited.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!showing_ && item->column() == NameColumn)
            emit nameEdited(item->row(), item->text());
    });
    // Activation of a name cell emits nothing here: names are corrected through the edit triggers.
    connect(this, &QTableWidget::itemActivated, this, [this](QTableWidgetItem *item) {
        if (item->column() == PictureColumn)
            emit pictureActivated(item->row());
        else if (item->column() == SoundColumn)
            emit soundActivated(item->row());
    });
}

void RowTable::showRows(const DraftRows &rows, int inPackage, const DraftStore &draft)
{
    // Set first so that clearing and refilling the cells cannot reach nameEdited.
    showing_ = true;
    // The current cell is remembered to be restored after the rebuild; currentColumn is -1 when
    // there is none, hence the clamp to 0.
    const int current = currentRow();
    const int currentColumn = std::max(0, this->currentColumn());
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    // The columns stand under the headings, whatever the width of the row numbers.
    const int numbers = verticalHeader()->sizeHint().width();
    // The picture column gives up the row-number width, so the numbers plus the picture column
    // take as much room as the sound column (2160 twips); the name column stretches.
    setColumnWidth(PictureColumn, twips(0, 0, 2160, 0).width() - numbers);
    setColumnWidth(SoundColumn, twips(0, 0, 2160, 0).width());
    horizontalHeader()->setStretchLastSection(true);

    for (int row = 0; row < rows.size(); ++row) {
        const DraftRow &content = rows[row];
        const QString number = QString::number(row + 1);
        // With inPackage 4, row indexes 4 and up (shown numbers 5 onward) are aside: grey, with a
        // dash in the header.
        const bool aside = row >= inPackage;

        QTableWidgetItem *picture = nullptr;
        if (content.picture.isEmpty()) {
            picture = gapItem(tr("(sin imagen)"), tr("Fila %1: sin imagen").arg(number));
        } else {
            const QString path = draft.mediaPath(content.picture.file);
            picture = new QTableWidgetItem(QIcon(thumbnail(path)), content.picture.name);
            picture->setToolTip(pictureToolTip(path, content.picture.note));
            picture->setData(Qt::AccessibleTextRole,
                             tr("Imagen de la fila %1: %2").arg(number, content.picture.name));
        }
        QTableWidgetItem *sound = nullptr;
        if (content.sound.isEmpty()) {
            // The visible text stays empty because setVoiceButtons fills this cell.
            sound = gapItem({}, tr("Fila %1: sin sonido").arg(number));
        } else {
            sound = new QTableWidgetItem(style()->standardIcon(QStyle::SP_MediaPlay),
                                         content.sound.name);
            sound->setToolTip(content.sound.note.isEmpty()
                                  ? tr("Doble clic o Intro para escucharlo.")
                                  : content.sound.note);
            sound->setData(Qt::AccessibleTextRole,
                           tr("Sonido de la fila %1: %2").arg(number, content.sound.name));
        }
        QTableWidgetItem *name = content.name.isEmpty()
                                     ? gapItem({}, tr("Fila %1: sin nombre").arg(number))
                                     : new QTableWidgetItem(content.name);
        // Only the name can be edited; pictures and sounds change through the page's actions.
        picture->setFlags(picture->flags() & ~Qt::ItemIsEditable);
        sound->setFlags(sound->flags() & ~Qt::ItemIsEditable);
        for (QTableWidgetItem *item : {picture, sound, name}) {
            // With drop-enabled removed, an internal drag can land between rows and never onto a
            // cell.
            item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
            if (aside)
                item->setForeground(GapGrey);
        }
        // The picture's and the sound's own tooltips stay: they show and tell what they are.
        if (aside)
            name->setToolTip(
                tr("Aparte: no entra en el paquete de este número de nombres. No se pierde."));
        setItem(row, PictureColumn, picture);
        setItem(row, SoundColumn, sound);
        setItem(row, NameColumn, name);
        auto *header = new QTableWidgetItem(aside ? QStringLiteral("–") : number);
        header->setToolTip(aside ? tr("Aparte: no entra en el paquete.")
                                 : tr("Fila %1").arg(number));
        setVerticalHeaderItem(row, header);
        // Voice buttons go only where the sound is missing, in place of a sound to play.
        if (content.sound.isEmpty())
            setVoiceButtons(row, content);
    }
    // A remembered row that no longer exists after the rows shrank is dropped. NoUpdate leaves the
    // selection untouched.
    if (current >= 0 && current < rows.size())
        setCurrentCell(current, currentColumn, QItemSelectionModel::NoUpdate);
    showing_ = false;
}

// A row without a sound offers one right where it is missing.
void RowTable::setVoiceButtons(int row, const DraftRow &content)
{
    // setCellWidget hands the cell to the table; the layout and buttons are children of the cell.
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    const bool named = !content.name.isEmpty();
    QToolButton *speak = voiceButton(
        cell,
        //: The help page on the rows (tornavela::ResourcesHelpPage) names this button.
        tr("Voz", "button: the row's name said by the computer's voice"),
        QStringLiteral("speakButton"),
        named ? tr("Decir «%1» con la voz del ordenador").arg(content.name)
              : tr("Decir el nombre de esta fila (escríbelo antes) con la voz del ordenador"));
    QToolButton *record =
        voiceButton(cell,
                    //: The help page on the rows (tornavela::ResourcesHelpPage) names this button.
                    tr("Grabar", "button: the row's name recorded with the teacher's voice"),
                    QStringLiteral("recordButton"),
                    named ? tr("Grabar «%1» con mi voz…").arg(content.name)
                          : tr("Grabar el nombre de esta fila (escríbelo antes) con mi voz…"));
    // Without a name there is nothing to say or record, so both buttons stay disabled until one is
    // written.
    speak->setEnabled(named);
    record->setEnabled(named);
    // The row is captured as it was when the buttons were built; each showRows makes new buttons.
    connect(speak, &QToolButton::clicked, this, [this, row] { emit speakRequested(row); });
    connect(record, &QToolButton::clicked, this, [this, row] { emit recordRequested(row); });
    layout->addWidget(speak);
    layout->addWidget(record);
    layout->addStretch();
    setCellWidget(row, SoundColumn, cell);
}

// selectedRows lists only wholly selected rows. Sorting gives ascending order whatever order they
// were picked in.
QList<int> RowTable::selectedRowNumbers() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The current cell goes to the last given row with NoUpdate, so it does not undo the selection
// just made.
void RowTable::selectRowNumbers(const QList<int> &rows)
{
    clearSelection();
    for (const int row : rows)
        selectionModel()->select(model()->index(row, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        setCurrentCell(rows.last(), std::max(0, currentColumn()), QItemSelectionModel::NoUpdate);
}

void RowTable::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that arrows and Enter on the keypad match their main-keyboard
    // keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // A name still being typed is committed first, so the move does not lose it.
        finishEditing();
        emit moveRequested(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    // F2 corrects the row's name from any of its cells.
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_F2 && currentRow() >= 0 &&
        state() != QAbstractItemView::EditingState) {
        // The name cell is made current so that the editor opens on it.
        setCurrentCell(currentRow(), NameColumn);
        editItem(item(currentRow(), NameColumn));
        return;
    }
    // The table removes nothing itself; the page removes the selected rows.
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        emit removeRowsRequested();
        return;
    }
    // Return on a name corrects it, as F2 does; on a picture or a sound it shows or plays it.
    // Without a current row it is the page's Adelante.
    if ((modifiers == Qt::NoModifier || event->key() == Qt::Key_Enter) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != QAbstractItemView::EditingState && currentItem() != nullptr) {
        // The current column decides. Any other key, or Return with no current item, goes to the
        // base handler below.
        if (currentColumn() == NameColumn)
            editItem(currentItem());
        else if (currentColumn() == PictureColumn)
            emit pictureActivated(currentRow());
        else
            emit soundActivated(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// True only over the play icon: a sound cell with an icon, within the first icon width of the
// cell. With the cell's left edge at 200, x from 200 to 235 counts.
bool RowTable::onPlaySign(QPoint at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || index.column() != SoundColumn)
        return false;
    const QTableWidgetItem *sound = item(index.row(), SoundColumn);
    return sound != nullptr && !sound->icon().isNull() &&
           at.x() < visualRect(index).left() + iconSize().width();
}

// A click on a sound's play sign plays it, once: the second click of a double click on the
// sign neither plays again nor activates the cell.
void RowTable::mouseReleaseEvent(QMouseEvent *event)
{
    // exchange reads and clears the flag, so it affects only the release that ends the double
    // click.
    QTableWidget::mouseReleaseEvent(event);
    const bool second = std::exchange(secondClickOfDouble_, false);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !second && onPlaySign(at))
        emit soundActivated(indexAt(at).row());
}

void RowTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click on the sign is swallowed so that the base class does not activate the cell
    // and play the sound a second time.
    if (event->button() == Qt::LeftButton && onPlaySign(event->position().toPoint())) {
        secondClickOfDouble_ = true;
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

// Each open line editor is committed and then closed; nothing happens when no edit is open.
void RowTable::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    for (auto *editor : viewport()->findChildren<QLineEdit *>()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RowTable::dragEnterEvent(QDragEnterEvent *event)
{
    // Only outside drags carrying local files are taken, as copies; the table's own drags go to
    // the base class for its move indicator.
    if (event->source() != this && !localFiles(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QTableWidget::dragEnterEvent(event);
}

// Files are taken whole, wherever they are let go: no row to point at.
void RowTable::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this && !localFiles(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QTableWidget::dragMoveEvent(event);
}

// The page moves the rows, or takes the files in; the table shows them again as they are then.
void RowTable::dropEvent(QDropEvent *event)
{
    // A drop from outside is reported as file paths only; an outside drop with no local files is
    // refused.
    if (event->source() != this) {
        const QStringList files = localFiles(event->mimeData());
        if (files.isEmpty()) {
            event->ignore();
            return;
        }
        // Copied: the teacher's files stay where they are.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        emit filesDropped(files);
        return;
    }
    // Let go below the last row, the rows go to the end. Let go in the lower part of row 2, where
    // the indicator is BelowItem, gives before 3.
    const QModelIndex target = indexAt(event->position().toPoint());
    int before = static_cast<int>(rowCount());
    if (target.isValid()) {
        before = target.row();
        if (dropIndicatorPosition() == QAbstractItemView::BelowItem)
            ++before;
    }
    const QList<int> rows = selectedRowNumbers();
    // IgnoreAction tells the drag source that nothing moved, so no item is taken out here; the
    // page does the move.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // With nothing selected there is nothing to move, and no signal goes out.
    if (!rows.isEmpty())
        emit rowsDropped(rows, before);
}

} // namespace tornavela
