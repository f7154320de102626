#pragma once

#include "app/page.h"

#include <QListWidget>
#include <QTreeWidget>

class QComboBox;

namespace tornavela {

// The folder list of the picker: the open folder with its parents above it and its
// subfolders below it. A folder is opened by a double click or Return; a single click or the
// arrow keys only highlight it. The highlighted folder is the one the picker acts on.
class FolderList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent);

    // The open folder, around which the list is drawn.
    QString path() const { return path_; }
    // Opens a folder, highlighted. False, and nothing changes, when the folder cannot be
    // read: a drive that is not ready, a folder that is gone.
    bool setPath(const QString &path);
    // The highlighted folder; the open one when nothing is highlighted.
    QString folder() const;
    // Opens the highlighted folder when it is not the open one. False when it could not be
    // opened; the list is then read again.
    bool openHighlighted();

signals:
    // The highlighted folder may have changed, by the user or by opening a folder.
    void folderChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

private:
    void open(QTreeWidgetItem *item);
    void fill();
    QTreeWidgetItem *addFolder(QTreeWidgetItem *parent, const QString &path, bool opened);

    QString path_;
    bool filling_ = false;
};

// The file list of the picker: the files of one folder, without folders and hidden files.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    QString folder() const { return folder_; }
    // False when the folder's files cannot be listed: the list is then empty, so that it
    // never shows another folder's files.
    bool setFolder(const QString &folder);

private:
    QString folder_;
};

// The folder picker, modal over the destination page. Everything acts on the highlighted
// folder: the file list shows its files, "Nueva carpeta" creates inside it, "Aceptar" takes it
// when it lists no files (or holds a package). DestinationFolder follows it while the picker
// is open; "Cancelar" and Escape put back what it was when the picker opened.
class FolderPicker : public Page
{
    Q_OBJECT
public:
    explicit FolderPicker(Wizard &wizard);
    ~FolderPicker() override;

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void driveChanged();
    void folderChanged();
    void newFolder();
    void reportNotMade(const QString &path, const QString &reason);
    void accept();
    void cancel();

    bool selectDrive(const QString &drive);
    void showDriveOf(const QString &path);
    QString driveOf(const QString &path) const;
    QString driveFolder(const QString &drive) const;
    QString destination() const;
    void setDestination(const QString &folder);

    QComboBox *const driveList_;
    FolderList *const folderList_;
    FileList *const fileList_;
    // The destination when the picker opened: what "Cancelar" leaves.
    QString destinationBefore_;
};

} // namespace tornavela
