#include "pages/completion_page.h"

#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace tornavela {

namespace {

// The blanks leave room for the package name and ".pac", which stand over them.
const QString CreatedIn = QStringLiteral("El paquete de actividades") +
                          QString(45, QLatin1Char(' ')) + QStringLiteral("ha sido creado en:");

const LabelSpec Labels[] = {
    {.name = "Label1",
     .at = {480, 480, 6495, 375},
     .text = QStringLiteral("La creación del paquete de actividades se ha completado.")},
    {.name = "Label3", .at = {480, 840, 6375, 735}, .text = CreatedIn, .wrap = true},
    {.name = "Label5",
     .at = {1200, 3360, 5175, 735},
     .text =
         QStringLiteral("Si quieres ver las actividades que has creado pulsa \"Adelante\", en caso "
                        "contrario pulsa \"Stop\"."),
     .wrap = true},
};

// The frame about the folder picture and the path box.
const LineSpec Frame[] = {
    {.name = "Line1", .x1 = 840, .y1 = 1800, .x2 = 5040, .y2 = 1800},
    {.name = "Line2", .x1 = 5040, .y1 = 1800, .x2 = 5040, .y2 = 2280},
    {.name = "Line3", .x1 = 840, .y1 = 2280, .x2 = 5040, .y2 = 2280},
    {.name = "Line4", .x1 = 840, .y1 = 1800, .x2 = 840, .y2 = 2280},
};

QLabel *makeBoldLabel(QWidget *parent, const LabelSpec &layout, Qt::Alignment alignment)
{
    QLabel *label = makeLabel(parent, layout);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

CompletionPage::CompletionPage(Wizard &wizard)
    : Page(wizard, PageId::Completion, standardFrame()),
      name_(makeBoldLabel(
          this,
          {.name = "Label4", .at = {3460, 840, 1935, 375}, .text = QStringLiteral("--------")},
          Qt::AlignRight)),
      path_(new QLineEdit(this))
{
    for (const LabelSpec &layout : Labels)
        makeLabel(this, layout);
    makeBoldLabel(this,
                  {.name = "Label2", .at = {5400, 840, 495, 375}, .text = QStringLiteral(".pac")},
                  Qt::AlignLeft);
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const LineSpec &line : Frame)
        makeLine(this, line, windowText);
    makePicture(this, "Carpeta", twips(960, 1850, 540, 405), QStringLiteral("folder_closed"));

    path_->setObjectName(QStringLiteral("Text3"));
    path_->setGeometry(twips(1560, 1920, 3375, 300));
    path_->setFrame(false);
    path_->setFont(pageFont(TextStyle::TextBox));
    QPalette boxPalette = path_->palette();
    boxPalette.setColor(QPalette::Text, colours::DarkBlue);
    path_->setPalette(boxPalette);

    makeNavigation({.help = true, .onForward = [this] {
                        openAndEnd();
                    }});
}

void CompletionPage::load()
{
    const QString indexPath = wizard().state().builtIndexPath;
    name_->setText(QFileInfo(indexPath).completeBaseName());
    path_->setText(indexPath);
    // A long path shows its beginning, where the folder is named; the rest stays readable
    // by scrolling or in the tooltip.
    path_->setCursorPosition(0);
    path_->setToolTip(path_->text());
}

void CompletionPage::openAndEnd()
{
    // The path the build returned: whatever was typed into the box is not read.
    // When nothing can open it, the wizard still ends as usual.
    wizard().platform().openDocument(wizard().state().builtIndexPath);
    go(Trigger::Forward);
}

} // namespace tornavela
