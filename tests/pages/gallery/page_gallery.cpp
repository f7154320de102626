// Renders every page of the wizard to a PNG file, for looking at the pages without
// clicking through them. Usage: page_gallery [output folder] (default: "gallery" beside
// the executable's folder).

#include "app/page.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace tornavela;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery");
    QDir().mkpath(folder);
    QTextStream out(stdout);

    const PageId pages[] = {PageId::Form1,  PageId::frmAbout, PageId::Form2, PageId::Form3,
                            PageId::Form4,  PageId::Form14,   PageId::Form5, PageId::Form6,
                            PageId::Form7,  PageId::Form8,    PageId::Form9, PageId::Form13,
                            PageId::Form11, PageId::Form12,   PageId::Form16};
    int written = 0;
    for (PageId id : pages) {
        test::WizardFixture fixture;
        fixture.state.DestinationFolder() = QDir::homePath().toStdString() + "/Tornavela";
        fixture.state.NamesCountWord() = "cuatro";
        fixture.state.NamesCount = 4;
        fixture.state.PackageName() = "Nombres";
        Page *page = fixture.openAt(id);
        if (!page) {
            out << "sin página: " << pageName(id) << '\n';
            continue;
        }
        const QString file = QDir(folder).filePath(pageName(id) + QStringLiteral(".png"));
        if (page->grab().save(file)) {
            out << file << '\n';
            ++written;
        }
    }
    return written > 0 ? 0 : 1;
}
