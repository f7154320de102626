#include "pages/completion_page.h"

#include "app/label_fitting.h"
#include "app/package_type.h"
#include "app/path_label.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <QFileInfo>
#include <QLabel>

namespace tornavela {

namespace {

// The blanks leave room for the package name and ".pac", which stand over them.
const QString LineBreak = QStringLiteral("\r\n");
const QString MessageTitle = QStringLiteral("Tornavela");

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
      path_(new PathLabel(this))
{
    QLabel *createdIn = nullptr;
    for (const LabelSpec &layout : Labels) {
        QLabel *label = makeLabel(this, layout);
        if (layout.text == CreatedIn)
            createdIn = label;
    }
    QLabel *extension = makeBoldLabel(
        this, {.name = "Label2", .at = {5400, 840, 495, 375}, .text = QStringLiteral(".pac")},
        Qt::AlignLeft);
    // "ha sido creado en:" follows the package name and ".pac", a blank after them.
    lengthenGap(createdIn, extension->x() + extension->fontMetrics().horizontalAdvance(
                                                extension->text() + QLatin1Char(' ')));
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const LineSpec &line : Frame)
        makeLine(this, line, windowText);
    makePicture(this, "Carpeta", twips(960, 1850, 540, 405), QStringLiteral("folder_closed"));

    path_->setObjectName(QStringLiteral("Text3"));
    path_->setGeometry(twips(1560, 1920, 3375, 300));
    path_->setFont(pageFont(TextStyle::TextBox));
    path_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette boxPalette = path_->palette();
    boxPalette.setColor(QPalette::WindowText, colours::DarkBlue);
    path_->setPalette(boxPalette);
    path_->setAccessibleDescription(QStringLiteral("El paquete de actividades creado."));

    makeNavigation({.help = true, .onForward = [this] {
                        openAndEnd();
                    }});
    auto *forward = findChild<QWidget *>(QStringLiteral("Labadelante"));
    forward->setAccessibleDescription(
        QStringLiteral("Abre el paquete de actividades y termina el asistente."));
}

void CompletionPage::load()
{
    const QString indexPath = wizard().state().builtIndexPath;
    name_->setText(QFileInfo(indexPath).completeBaseName());
    path_->setPath(indexPath);
    checkBuiltPackage(indexPath);
}

// A package on a USB stick, or a folder another program also writes into, can lose a file
// between the build and this page; a teacher who hears nothing takes the package as good.
void CompletionPage::checkBuiltPackage(const QString &indexPath)
{
    if (indexPath.isEmpty())
        return; // nothing was built: the page is shown on its own
    std::vector<std::string> problems;
    try {
        problems = checkPackage(pathFromUtf8(indexPath.toStdString())).problems;
    } catch (const BuildError &error) {
        problems = {error.what()};
    }
    if (problems.empty())
        return;
    QString text = QStringLiteral("El paquete creado tiene problemas:");
    for (const std::string &problem : problems)
        text += LineBreak + QString::fromStdString(problem);
    wizard().platform().message(this, text, MessageTitle, Platform::Icon::Warning);
}

void CompletionPage::openAndEnd()
{
    // The path the build returned, as the box shows it. Only a program for packages counts:
    // the index is also plain text, and a text editor would show the teacher its lines.
    const QString indexPath = wizard().state().builtIndexPath;
    if (!wizard().platform().openDocumentOfType(indexPath, PackageMimeType))
        offerToShow(indexPath);
    go(Trigger::Forward);
}

// Without a program for the package the wizard would end as if the activities had opened:
// it says where the package is and offers to show it.
void CompletionPage::offerToShow(const QString &indexPath)
{
    Platform &platform = wizard().platform();
    const QString question =
        QStringLiteral("En este equipo no hay ningún programa que abra los paquetes \".pac\": "
                       "las actividades no se pueden ver desde aquí.") +
        LineBreak + LineBreak + QStringLiteral("El paquete está en:") + LineBreak + indexPath +
        LineBreak + LineBreak + QStringLiteral("¿Quieres verlo en el administrador de archivos?");
    if (!platform.ask(this, question, MessageTitle))
        return;
    if (!platform.showFolder(indexPath))
        platform.message(this,
                         QStringLiteral("No se ha podido abrir el administrador de archivos. El "
                                        "paquete está en:") +
                             LineBreak + LineBreak + indexPath,
                         MessageTitle, Platform::Icon::Information);
}

} // namespace tornavela
