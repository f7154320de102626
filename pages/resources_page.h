#pragma once

#include "app/draft_rows.h"
#include "app/page.h"
#include "app/platform.h"
#include "pages/picked_media.h"

#include <optional>
#include <QStringList>
#include <string>

class QAction;

namespace tornavela {

class RowTable;

// The resources page: one row per name of the package, with its picture, its sound and the
// name as written. Pictures and sounds are made into what the player takes and kept in the
// draft; the build copies them into the package folder. A passed forward check only hides the
// page, so that going back from the build page shows it as it was.
class ResourcesPage : public Page
{
    Q_OBJECT
public:
    explicit ResourcesPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;
    void showAgain() override;

private:
    void addPicture() { addFiles(RowColumn::Picture); }
    void addSound() { addFiles(RowColumn::Sound); }
    void addName();
    void removePicture() { clearSelected(RowColumn::Picture); }
    void removeSound() { clearSelected(RowColumn::Sound); }
    void removeName() { clearSelected(RowColumn::Name); }
    void removeRows();
    void replacePicture() { replaceInCurrentRow(RowColumn::Picture); }
    void replaceSound() { replaceInCurrentRow(RowColumn::Sound); }
    void moveRows(int step);
    void dropRows(const QList<int> &rows, int before);
    void editName(int row, const QString &name);
    void forward();

    // Picks files and makes them into what the player takes, in the order given; refusals
    // and conversions are told once for the whole pick.
    QList<DraftMedia> pickMedia(RowColumn column, bool several);
    // Files made into what the player takes and kept in the draft: one entry per file, in
    // order, none for a file refused or not kept. Refusals and conversions are gathered for
    // one telling.
    struct Intake
    {
        QList<std::optional<DraftMedia>> media;
        QStringList refusals;
        QStringList pictureConversions;
        QStringList soundConversions;
    };
    Intake takeIn(const QList<PickedFile> &files);
    // Refusals in one message, then in one more what was done (the summary first), the
    // conversions only when there were several files: a single one says it in its cell.
    void tellIntake(const Intake &intake, const QString &summary);
    // Dropped or chosen files and folders: files fill the first rows lacking their kind, a
    // folder gives rows paired by file name.
    void addDropped(const QStringList &paths);
    void addFolder();
    void addFiles(RowColumn column);
    void replaceInCurrentRow(RowColumn column);
    void clearSelected(RowColumn column);
    // Keeps a made file in the draft; nothing when it could not be kept (the teacher was told).
    std::optional<DraftMedia> keepInDraft(const PreparedPick &pick);
    void showPicture(int row);
    void playSound(int row);
    void speakName(int row);
    void recordName(int row);
    // The rows changed: saved, and shown with these rows selected.
    void rowsChanged(const QList<int> &select);
    void showRows();
    void updateRowActions();
    // Offers the count the complete rows make, when it is one of the sizes; true when taken.
    bool offerCount(int complete, const QString &reason);
    // What the folders gave, as the teacher sees it in the rows, and what was left out.
    static QString droppedSummary(const DraftRows &folderRows, const DroppedFiles &dropped);
    // "Fila 3: falta el sonido." for each row of the package that lacks something.
    static QStringList missingByRow(const DraftRows &rows, int count);

    DraftRows &rows() const;

    RowTable *const table_;
    int rowShownLater_ = -1; // a row whose name was just edited, shown anew from the loop
    QAction *const replacePictureAction_;
    QAction *const replaceSoundAction_;
    QAction *const moveUpAction_;
    QAction *const moveDownAction_;
    QAction *const removeRowsAction_;
    QAction *const speakAction_;
    QAction *const recordAction_;
};

} // namespace tornavela
