#include "pages/quit_reminder.h"

#include "app/layout.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QDir>
#include <QLabel>

namespace tornavela {

namespace {

QFont choiceFont()
{
    QFont font = pageFont(TextStyle::Small);
    font.setPointSizeF(9);
    return font;
}

const LabelSpec Label1{
    .name = "Label1",
    .at = {120, 120, 4455, 1095},
    .text =
        QStringLiteral("Te recuerdo que en el proceso de ejecución del programa Tornavela se ha "
                       "creado la carpeta:"),
    .wrap = true};
const LabelSpec Label2{
    .name = "Label2", .at = {120, 1200, 4455, 615}, .text = QString(), .wrap = true};
// The two choices; their font is set apart, at 9 points.
const LabelSpec Label4{
    .name = "Label4", .at = {640, 2280, 1335, 375}, .text = QStringLiteral("Quiero borrarla")};
const LabelSpec Label6{
    .name = "Label6", .at = {3080, 2280, 1335, 375}, .text = QStringLiteral("Quiero dejarla")};

const PictureSpec Image1{.name = "Image1", .at = {120, 2160, 480, 480}, .picture = "eraser_page"};
const PictureSpec Image2{.name = "Image2", .at = {2520, 2160, 480, 480}, .picture = "pen_letter"};

struct HotspotSpec
{
    const char *name;
    TwipsRect at;
};

const HotspotSpec Label3{.name = "Label3", .at = {120, 2160, 1935, 495}};
const HotspotSpec Label5{.name = "Label5", .at = {2480, 2160, 1935, 495}};

const QString LineBreak = QStringLiteral("\r\n");

PageFrame reminderFrame()
{
    return {.caption = QStringLiteral("Tornavela"),
            .clientWidth = 4680,
            .clientHeight = 3195,
            .icon = false};
}

QLabel *makeFolderLabel(QWidget *parent)
{
    QLabel *label = makeLabel(parent, Label2);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void makeChoice(QWidget *parent, const PictureSpec &picture, const LabelSpec &text)
{
    makePicture(parent, picture);
    makeLabel(parent, text)->setFont(choiceFont());
}

// Framed, and over the picture and the words, so a press anywhere inside makes the choice.
PressLabel *makeChoiceHotspot(QWidget *parent, const HotspotSpec &layout)
{
    PressLabel *hotspot = makeHotspot(parent, layout.name, layout.at.left, layout.at.top,
                                      layout.at.width, layout.at.height);
    hotspot->setFrameShape(QFrame::Box);
    hotspot->setLineWidth(1);
    hotspot->raise();
    return hotspot;
}

// Long paths have no blanks to wrap at; a zero-width space after each separator lets
// the label break the line there instead of cutting the path off.
QString breakable(const QString &path)
{
    QString shown = path;
    return shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
}

} // namespace

QuitReminder::QuitReminder(Wizard &wizard)
    : Page(wizard, PageId::QuitReminder, reminderFrame()), folderLabel_(makeFolderLabel(this))
{
    makeLabel(this, Label1);
    makeChoice(this, Image1, Label4);
    makeChoice(this, Image2, Label6);
    connect(makeChoiceHotspot(this, Label3), &PressLabel::pressed, this,
            &QuitReminder::deleteFolder);
    connect(makeChoiceHotspot(this, Label5), &PressLabel::pressed, this,
            [this] { go(Trigger::KeepFolder); });
}

void QuitReminder::load()
{
    folderLabel_->setText(breakable(wizard().state().destinationFolder));
}

// The program deletes nothing itself: it shows the folder in the file manager, without
// waiting, so that the user can delete it by hand.
void QuitReminder::deleteFolder()
{
    const QString folder = wizard().state().destinationFolder;
    Platform &platform = wizard().platform();
    if (!platform.showFolder(folder))
        platform.message(this,
                         QStringLiteral("No se ha podido abrir el administrador de archivos. "
                                        "Puedes borrar la carpeta a mano; está en:") +
                             LineBreak + LineBreak + folder,
                         QStringLiteral("Tornavela"), Platform::Icon::Information);
    go(Trigger::DeleteFolder);
}

} // namespace tornavela
