#include "pages/folder_picker.h"

#include "app/folders.h"
#include "app/layout.h"
#include "app/platform.h"
#include "app/wizard.h"
#include "pages/destination_page.h"
#include "tornavela/file_writer.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <filesystem>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace tornavela {

namespace {

constexpr ControlPlace Layout[] = {
    {.name = "driveList", .designedName = "Drive1", .at = {360, 120, 2295, 315}},
    {.name = "folderList", .designedName = "Dir1", .at = {360, 660, 2295, 2565}},
    {.name = "fileList", .designedName = "File1", .at = {2760, 1200, 2175, 2040}},
    {.name = "newFolderButton", .designedName = "ComButnueva", .at = {3480, 120, 1455, 255}},
    {.name = "acceptButton", .designedName = "Command1(0)", .at = {3480, 480, 1455, 255}},
    {.name = "cancelButton", .designedName = "Command1(1)", .at = {3480, 840, 1455, 255}},
};

// The title of the picker's messages about the folder it takes.
QString messageTitle()
{
    return QCoreApplication::translate("tornavela::FolderPicker", "Carpeta elegida");
}

// The button that makes a folder, and the title of what it asks and says.
QString newFolderTitle()
{
    return QCoreApplication::translate("tornavela::FolderPicker", "Nueva carpeta");
}

PageFrame pickerFrame()
{
    return {.caption = QCoreApplication::translate("tornavela::FolderPicker",
                                                   "Elige la carpeta de destino"),
            .clientWidth = 5310,
            .clientHeight = 3540,
            .dialog = true};
}

template <typename W> W *placed(W *widget, const ControlPlace &place)
{
    widget->setObjectName(QLatin1String(place.name));
    widget->setGeometry(twips(place.at));
    return widget;
}

QString nativeFolder(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

bool isInside(const QString &path, const QString &root)
{
    const QString prefix = root.endsWith(QDir::separator()) ? root : root + QDir::separator();
    return path.compare(root, FileNameCase) == 0 || path.startsWith(prefix, FileNameCase);
}

// Why a new folder of that name cannot be made in parent, as far as can be told before
// trying; empty when nothing stands in the way.
QString obstacleTo(const QString &parent, const QString &name, const QString &path)
{
    // The file system takes no separator inside a name.
    for (const QChar separator : {QChar(QLatin1Char('/')), QDir::separator()}) {
        if (name.contains(separator))
            return QCoreApplication::translate("tornavela::FolderPicker",
                                               "El nombre no puede llevar el signo \"%1\".")
                .arg(separator);
    }
    const QFileInfo folder(parent);
    if (!folder.isDir())
        return QCoreApplication::translate("tornavela::FolderPicker",
                                           "La carpeta en la que se crearía no existe: %1")
            .arg(parent);
    if (!folder.isWritable())
        return QCoreApplication::translate("tornavela::FolderPicker",
                                           "No tienes permiso para crear carpetas en %1")
            .arg(parent);
    // Hidden entries do not count as taken names, but they are there all the same.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return QCoreApplication::translate("tornavela::FolderPicker",
                                           "Ya hay un elemento oculto con ese nombre.");
    return {};
}

QComboBox *makeDriveList(QWidget *parent, const QStringList &drives)
{
    auto *list = placed(new QComboBox(parent), placeOf(Layout, "driveList"));
    list->addItems(drives);
    return list;
}

QPushButton *makeButton(QWidget *parent, const ControlPlace &place, const QString &text)
{
    return placed(new QPushButton(text, parent), place);
}

} // namespace

std::span<const ControlPlace> FolderPicker::layout()
{
    return Layout;
}

FolderList::FolderList(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(10);
    connect(this, &QTreeWidget::itemActivated, this, &FolderList::open);
    connect(this, &QTreeWidget::currentItemChanged, this, [this] {
        if (!filling_)
            emit folderChanged();
    });
}

// The list is read again even for the open folder: it may have new subfolders, and the
// highlight goes back to it.
bool FolderList::setPath(const QString &path)
{
    const QString folder = nativeFolder(path);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    path_ = folder;
    fill();
    return true;
}

QString FolderList::folder() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : path_;
}

bool FolderList::openHighlighted()
{
    const QString highlighted = folder();
    if (highlighted == path_)
        return true;
    if (setPath(highlighted))
        return true;
    fill();
    return false;
}

// Return opens the highlighted folder, as a double click does, and goes no further: the
// picker's own Return would accept the folder before the user has looked into it.
void FolderList::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    openHighlighted();
}

void FolderList::open(QTreeWidgetItem *item)
{
    // A folder removed since it was listed: the list is read again where it is.
    if (!setPath(item->data(0, Qt::UserRole).toString()))
        fill();
}

// The current folder's parents from the root down, each inside the one before, then its
// subfolders inside it.
void FolderList::fill()
{
    // Clearing and adding rows moves the highlight on the way; only where it ends counts.
    filling_ = true;
    clear();
    QStringList chain;
    for (QDir dir(path_);; dir.cdUp()) {
        chain.prepend(nativeFolder(dir.absolutePath()));
        if (dir.isRoot())
            break;
    }
    QTreeWidgetItem *current = nullptr;
    for (const QString &folder : chain)
        current = addFolder(current, folder, true);
    const QFileInfoList subfolders =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subfolder : subfolders)
        addFolder(current, nativeFolder(subfolder.absoluteFilePath()), false);
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
    filling_ = false;
    emit folderChanged();
}

QTreeWidgetItem *FolderList::addFolder(QTreeWidgetItem *parent, const QString &path, bool opened)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    const QString name = QFileInfo(path).fileName();
    item->setText(0, name.isEmpty() ? path : name);
    item->setData(0, Qt::UserRole, path);
    item->setIcon(
        0, style()->standardIcon(opened ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    return item;
}

// Every level is always open and cannot be folded: no branch signs beside the folders.
void FolderList::drawBranches(QPainter *, const QRect &, const QModelIndex &) const {}

FileList::FileList(QWidget *parent) : QListWidget(parent) {}

bool FileList::setFolder(const QString &folder)
{
    const QDir dir(folder);
    folder_ = folder;
    clear();
    if (!QFileInfo(folder).isDir() || !dir.isReadable())
        return false;
    addItems(dir.entryList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase));
    return true;
}

FolderPicker::FolderPicker(Wizard &wizard)
    : Page(wizard, PageId::FolderPicker, pickerFrame()),
      driveList_(makeDriveList(this, wizard.platform().volumes())),
      folderList_(placed(new FolderList(this), placeOf(Layout, "folderList"))),
      fileList_(placed(new FileList(this), placeOf(Layout, "fileList")))
{
    QPalette ground = palette();
    ground.setColor(QPalette::Window, colours::Blue);
    setPalette(ground);

    // The lists start at the process's current folder, not at the destination.
    const QString start = nativeFolder(QDir::currentPath());
    showDriveOf(start);
    folderList_->setPath(start);
    fileList_->setFolder(folderList_->folder());

    driveList_->setAccessibleName(tr("Unidad"));
    folderList_->setAccessibleName(tr("Carpetas"));
    fileList_->setAccessibleName(tr("Archivos de la carpeta"));

    connect(driveList_, &QComboBox::currentIndexChanged, this, &FolderPicker::driveChanged);
    connect(folderList_, &FolderList::folderChanged, this, &FolderPicker::folderChanged);
    connect(makeButton(this, placeOf(Layout, "newFolderButton"), newFolderTitle()),
            &QPushButton::clicked, this, &FolderPicker::newFolder);
    QPushButton *acceptButton = makeButton(this, placeOf(Layout, "acceptButton"), tr("Aceptar"));
    QPushButton *cancelButton = makeButton(this, placeOf(Layout, "cancelButton"), tr("Cancelar"));
    connect(acceptButton, &QPushButton::clicked, this, &FolderPicker::accept);
    connect(cancelButton, &QPushButton::clicked, this, &FolderPicker::cancel);
    bindKey(PageKey::Forward, acceptButton);
    bindKey(PageKey::Stop, cancelButton);
}

// The lists go after the picker itself, and emptying them moves their current entries: no
// longer the picker's business, nor the destination's.
FolderPicker::~FolderPicker()
{
    disconnect(driveList_, nullptr, this, nullptr);
    disconnect(folderList_, nullptr, this, nullptr);
}

void FolderPicker::load()
{
    destinationBefore_ = destination();
    selectDrive(driveOf(destination()));
}

// A drive that is not ready puts the drive list back, silently, on the drive of the open
// folder, which stays open. Nothing is raised meanwhile, so no second drive is tried.
void FolderPicker::driveChanged()
{
    if (!folderList_->setPath(driveFolder(driveList_->currentText())))
        showDriveOf(folderList_->path());
}

void FolderPicker::folderChanged()
{
    const QString folder = folderList_->folder();
    fileList_->setFolder(folder);
    setDestination(folder);
}

void FolderPicker::newFolder()
{
    const QString answer =
        wizard().platform().prompt(this,
                                   tr("Para el nombre de esta nueva carpeta utiliza solamente "
                                      "letras, ocho como máximo.\r\nNo utilices acentos."),
                                   newFolderTitle(), QString());
    // No name is what Cancel gives: nothing was asked for.
    if (answer.isEmpty())
        return;
    const QString folder = folderList_->folder();
    const QString path =
        folder.endsWith(QDir::separator()) ? folder + answer : folder + QDir::separator() + answer;
    if (folderExists(path)) {
        wizard().platform().message(this, tr("La carpeta elegida ya existe. Utiliza otro nombre."),
                                    messageTitle(), Platform::Icon::Warning);
        return;
    }
    if (const QString obstacle = obstacleTo(folder, answer, path); !obstacle.isEmpty()) {
        reportNotMade(path, obstacle);
        return;
    }
    std::error_code failure;
    if (!std::filesystem::create_directory(pathFromUtf8(path.toStdString()), failure) || failure) {
        reportNotMade(path, QString::fromStdString(describeFileError(failure)));
        return;
    }
    // The wizard's own: removed again if nothing goes into it.
    wizard().state().foldersMade << QDir::toNativeSeparators(path);
    folderList_->setPath(path);
}

void FolderPicker::reportNotMade(const QString &path, const QString &reason)
{
    //: %1 is the new folder's path, %2 why it could not be made.
    wizard().platform().message(
        this, tr("No se ha podido crear la carpeta:\r\n\r\n%1\r\n\r\n%2").arg(path, reason),
        newFolderTitle(), Platform::Icon::Warning);
}

void FolderPicker::accept()
{
    // Opened, so that a refused folder shows what is in it.
    if (!folderList_->openHighlighted())
        return;
    const QString folder = folderList_->folder();
    // Read again: files may have arrived since the folder was highlighted.
    fileList_->setFolder(folder);
    // A package's own folder is where the destination page offers to open it.
    if (fileList_->count() > 0 && !holdsPackage(folder)) {
        wizard().platform().message(this,
                                    tr("La carpeta elegida contiene archivos que podrían "
                                       "modificarse al crear el paquete de actividades.\r\nPor "
                                       "favor, selecciona otra carpeta o crea una nueva."),
                                    messageTitle(), Platform::Icon::Warning);
        return;
    }
    setDestination(folder);
    if (auto *page = qobject_cast<DestinationPage *>(wizard().page(PageId::Destination)))
        page->folderPicked();
    go(Trigger::Accept);
}

void FolderPicker::cancel()
{
    setDestination(destinationBefore_);
    go(Trigger::Cancel);
}

bool FolderPicker::selectDrive(const QString &drive)
{
    const int index = driveList_->findText(drive);
    if (index < 0)
        return false;
    driveList_->setCurrentIndex(index);
    return true;
}

void FolderPicker::showDriveOf(const QString &path)
{
    const QSignalBlocker quiet(driveList_);
    driveList_->setCurrentIndex(driveList_->findText(driveOf(path)));
}

// The volume holding a path: the longest root it lies under.
QString FolderPicker::driveOf(const QString &path) const
{
    QString drive;
    for (int index = 0; index < driveList_->count(); ++index) {
        const QString root = driveList_->itemText(index);
        if (root.size() > drive.size() && isInside(path, root))
            drive = root;
    }
    return drive;
}

// A drive's current folder: the process's own when it lies on that drive, else its root.
QString FolderPicker::driveFolder(const QString &drive) const
{
    const QString current = nativeFolder(QDir::currentPath());
    return driveOf(current) == drive ? current : drive;
}

QString FolderPicker::destination() const
{
    return wizard().state().destinationFolder;
}

void FolderPicker::setDestination(const QString &folder)
{
    wizard().state().destinationFolder = folder;
}

} // namespace tornavela
