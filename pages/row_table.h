#pragma once

#include "app/draft_rows.h"

#include <QTableWidget>

namespace tornavela {

class DraftStore;

// The rows of the resources page: one per name, its picture, its sound and the name side by
// side, so that what belongs together is seen together and scrolls together. The table only
// shows the rows and says what the teacher asked for; the page makes the changes.
class RowTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit RowTable(QWidget *parent);

    // Shows the rows; those past `inPackage` are kept aside, marked as not in the package.
    void showRows(const DraftRows &rows, int inPackage, const DraftStore &draft);
    // The selected rows, in order.
    QList<int> selectedRowNumbers() const;
    void selectRowNumbers(const QList<int> &rows);
    // A name being typed is taken as it stands (nameEdited), before the rows change under it.
    void finishEditing();

signals:
    void pictureActivated(int row);
    void soundActivated(int row);
    void nameEdited(int row, const QString &name);
    void speakRequested(int row);
    void recordRequested(int row);
    void moveRequested(int step);
    void rowsDropped(const QList<int> &rows, int before);
    // Files or folders dragged in from the file manager, as local paths.
    void filesDropped(const QStringList &paths);
    void removeRowsRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setVoiceButtons(int row, const DraftRow &content);
    bool onPlaySign(QPoint at) const;
    bool showing_ = false;
    bool secondClickOfDouble_ = false;
};

} // namespace tornavela
