#include "pages/quit_reminder.h"

#include "app/layout.h"
#include "app/path_label.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"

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
const TwipsRect Label2{.left = 120, .top = 1200, .width = 4455, .height = 615};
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
    const char *words;       // what a screen reader calls the choice
    const char *description; // and what it does
};

const HotspotSpec Label3{.name = "Label3",
                         .at = {120, 2160, 1935, 495},
                         .words = "Quiero borrarla",
                         .description = "Muestra la carpeta en el administrador de archivos, "
                                        "para borrarla a mano, y termina."};
const HotspotSpec Label5{.name = "Label5",
                         .at = {2480, 2160, 1935, 495},
                         .words = "Quiero dejarla",
                         .description = "Deja la carpeta como está y termina."};

const QString LineBreak = QStringLiteral("\r\n");

PageFrame reminderFrame()
{
    return {.caption = QStringLiteral("Tornavela"),
            .clientWidth = 4680,
            .clientHeight = 3195,
            .icon = false};
}

// The folder's path, over two lines at most, its last name always shown.
PathLabel *makeFolderLabel(QWidget *parent)
{
    auto *label = new PathLabel(parent);
    label->setObjectName(QStringLiteral("Label2"));
    label->setGeometry(twips(Label2));
    label->setFont(pageFont(TextStyle::Body));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    label->setPalette(palette);
    label->setAccessibleDescription(QStringLiteral("La carpeta creada."));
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
    describe(hotspot, QString::fromUtf8(layout.words), QString::fromUtf8(layout.description));
    return hotspot;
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
    PressLabel *keep = makeChoiceHotspot(this, Label5);
    connect(keep, &PressLabel::pressed, this, [this] { go(Trigger::KeepFolder); });
    // Leaving the folder as it is is both the default and the way out.
    bindKey(PageKey::Forward, keep);
    bindKey(PageKey::Stop, keep);
}

void QuitReminder::load()
{
    folderLabel_->setPath(wizard().state().destinationFolder);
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
