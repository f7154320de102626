#pragma once

#include "app/page.h"

#include <QListWidget>
#include <QTreeWidget>

class QComboBox;

namespace tornavela {

// The folder list of the picker: the current folder with its parents above it and its
// subfolders below it; a folder becomes current when the user opens it.
class FolderList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent);

    QString path() const { return path_; }
    // False, and nothing changes, when the folder cannot be read: a drive that is not
    // ready, a folder that is gone. Moving to the current folder again reports nothing.
    bool setPath(const QString &path);
    // Opens the folder highlighted in the list (by a click, or the arrow keys) when it is not
    // the current one. False when it could not be opened; the list is then read again.
    bool openHighlighted();

signals:
    void pathChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

private:
    void open(QTreeWidgetItem *item);
    void fill();
    QTreeWidgetItem *addFolder(QTreeWidgetItem *parent, const QString &path, bool opened);

    QString path_;
};

// The file list of the picker: the files of one folder, without folders and hidden files.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    QString folder() const { return folder_; }
    bool setFolder(const QString &folder);

private:
    QString folder_;
};

// The folder picker, modal over the destination page. DestinationFolder follows every
// move of its lists; "Aceptar" takes a folder that lists no files, "Cancelar" puts the
// default back.
class FolderPicker : public Page
{
    Q_OBJECT
public:
    explicit FolderPicker(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void driveChanged();
    void recoverDrive();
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
};

} // namespace tornavela
