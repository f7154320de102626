#include "pages/quit_reminder.h"

#include "app/folders.h"
#include "app/layout.h"
#include "app/path_label.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QCoreApplication>
#include <QLabel>

namespace tornavela {

namespace {

QFont choiceFont()
{
    QFont font = pageFont(TextStyle::Small);
    font.setPointSizeF(9);
    return font;
}

// clang-format off
constexpr ControlPlace Layout[] = {
    {.name = "reminderText", .designedName = "Label1", .at = {120, 120, 4455, 1095}, .placing = Placing::GrowsToText},
    {.name = "folderPath", .designedName = "Label2", .at = {120, 1200, 4455, 615}},
    {.name = "draftKept", .designedName = "", .at = {120, 1830, 4455, 300}},
    {.name = "deletePicture", .designedName = "Image1", .at = {120, 2160, 480, 480}},
    {.name = "deleteWords", .designedName = "Label4", .at = {640, 2280, 1335, 375}},
    {.name = "keepPicture", .designedName = "Image2", .at = {2520, 2160, 480, 480}},
    {.name = "keepWords", .designedName = "Label6", .at = {3080, 2280, 1335, 375}},
    {.name = "deleteChoice", .designedName = "Label3", .at = {120, 2160, 1935, 495}},
    {.name = "keepChoice", .designedName = "Label5", .at = {2480, 2160, 1935, 495}},
};
// clang-format on

const PictureSpec DeletePicture{.place = &placeOf(Layout, "deletePicture"),
                                .picture = "eraser_page"};
const PictureSpec KeepPicture{.place = &placeOf(Layout, "keepPicture"), .picture = "pen_letter"};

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
    const ControlPlace &place = placeOf(Layout, "folderPath");
    label->setObjectName(QLatin1String(place.name));
    label->setGeometry(twips(place.at));
    label->setFont(pageFont(TextStyle::Body));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    label->setPalette(palette);
    label->setAccessibleDescription(
        QCoreApplication::translate("tornavela::QuitReminder", "La carpeta creada."));
    return label;
}

// The two choices; their font is set apart, at 9 points.
void makeChoice(QWidget *parent, const PictureSpec &picture, const ControlPlace &words,
                const QString &text)
{
    makePicture(parent, picture);
    makeLabel(parent, {.place = &words, .text = text})->setFont(choiceFont());
}

// Framed, and over the picture and the words, so a press anywhere inside makes the choice; a
// screen reader calls it by its words and says what it does.
PressLabel *makeChoiceHotspot(QWidget *parent, const ControlPlace &place, const QString &words,
                              const QString &description)
{
    PressLabel *hotspot = makeHotspot(parent, place);
    hotspot->setFrameShape(QFrame::Box);
    hotspot->setLineWidth(1);
    hotspot->raise();
    describe(hotspot, words, description);
    return hotspot;
}

} // namespace

std::span<const ControlPlace> QuitReminder::layout()
{
    return Layout;
}

QuitReminder::QuitReminder(Wizard &wizard)
    : Page(wizard, PageId::QuitReminder, reminderFrame()), folderLabel_(makeFolderLabel(this)),
      intro_(makeLabel(this, {.place = &placeOf(Layout, "reminderText"),
                              .text = tr("Te recuerdo que en el proceso de ejecución del "
                                         "programa Tornavela se ha creado la carpeta:"),
                              .wrap = true})),
      // Said under the folder once rows are filled: stopping loses none of them.
      draftKept_(makeLabel(this, {.place = &placeOf(Layout, "draftKept"),
                                  .text = tr("Lo que has preparado queda guardado para la "
                                             "próxima vez."),
                                  .style = TextStyle::Small}))
{
    draftKept_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QString deleteWords = tr("Quiero borrarla");
    const QString keepWords = tr("Quiero dejarla");
    makeChoice(this, DeletePicture, placeOf(Layout, "deleteWords"), deleteWords);
    makeChoice(this, KeepPicture, placeOf(Layout, "keepWords"), keepWords);
    deleteChoice_ = makeChoiceHotspot(
        this, placeOf(Layout, "deleteChoice"), deleteWords,
        tr("Borra la carpeta que ha creado el programa (a la papelera, si la hay) y termina."));
    connect(deleteChoice_, &PressLabel::pressed, this, &QuitReminder::deleteFolder);
    PressLabel *keep = makeChoiceHotspot(this, placeOf(Layout, "keepChoice"), keepWords,
                                         tr("Deja la carpeta como está y termina."));
    connect(keep, &PressLabel::pressed, this, [this] {
        // Kept by the teacher's choice: no longer the wizard's to tidy away.
        this->wizard().keepDestination();
        go(Trigger::KeepFolder);
    });
    // Leaving the folder as it is is both the default and the way out.
    bindKey(PageKey::Forward, keep);
    bindKey(PageKey::Stop, keep);
}

void QuitReminder::load()
{
    const WizardState &state = wizard().state();
    folderLabel_->setPath(state.destinationFolder);
    draftKept_->setVisible(!state.rows.isEmpty());
    // Only a folder this wizard made is offered for deleting; the teacher's own is named as
    // hers, untouched.
    if (state.foldersMade.contains(state.destinationFolder))
        return;
    // Said instead of the reminder's words when the folder is the teacher's own.
    intro_->setText(tr("La carpeta elegida ya existía y Tornavela no ha cambiado nada en ella. Lo "
                       "que has preparado queda guardado para la próxima vez:"));
    draftKept_->hide(); // the words above say it already
    // These words are longer than the reminder's: the folder goes under them, not over them.
    const int needed = intro_->heightForWidth(intro_->width());
    if (needed > intro_->height()) {
        intro_->resize(intro_->width(), needed);
        folderLabel_->move(folderLabel_->x(), intro_->y() + needed);
    }
    folderLabel_->setAccessibleDescription(tr("Tu carpeta, que sigue como estaba."));
    for (const char *name : {placeOf(Layout, "deleteChoice").name,
                             placeOf(Layout, "deleteWords").name, DeletePicture.place->name})
        findChild<QWidget *>(QLatin1String(name))->hide();
}

// The folder goes after the choice: to the desktop's trash where there is one, so that a
// slip can be undone; else it is removed when empty.
void QuitReminder::deleteFolder()
{
    const QString folder = wizard().state().destinationFolder;
    if (!wizard().state().foldersMade.contains(folder))
        return;
    if (!removeFolderMade(wizard().platform(), folder))
        wizard().platform().message(this,
                                    tr("No se ha podido borrar la carpeta. Puedes borrarla a "
                                       "mano; está en:\r\n\r\n%1")
                                        .arg(folder),
                                    QStringLiteral("Tornavela"), Platform::Icon::Information);
    wizard().state().foldersMade.removeAll(folder);
    go(Trigger::DeleteFolder);
}

} // namespace tornavela
