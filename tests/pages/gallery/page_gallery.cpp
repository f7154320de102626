// Renders every page of the wizard to a PNG file, for looking at the pages without
// clicking through them. Usage: page_gallery [output folder] (default: "gallery" beside
// the executable's folder).

#include "app/app_folder.h"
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

    int written = 0;
    for (const PageName &entry : AllPages) {
        const PageId id = entry.id;
        test::WizardFixture fixture;
        fixture.state.destinationFolder =
            QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Tornavela"));
        fixture.state.builtIndexPath =
            QDir(fixture.state.destinationFolder).filePath(QStringLiteral("Nombres.pac"));
        fixture.state.namesCountWord = QStringLiteral("cuatro");
        fixture.state.namesCount = 4;
        fixture.state.packageName = QStringLiteral("Nombres");
        if (id == PageId::Resources) {
            // Rows as a teacher leaves them halfway: complete ones, gaps, and one kept aside.
            const QDir samples(samplesFolder(fixture.wizard->appFolder()));
            for (const char *name : {"casa", "arbol", "sol", "gato", "pez"})
                fixture.addRow(samples.filePath(QLatin1String(name) + QStringLiteral(".gif")),
                               samples.filePath(QLatin1String(name) + QStringLiteral(".wav")),
                               QString::fromLatin1(name).toUpper());
            fixture.state.rows[1].sound = {};
            fixture.state.rows[2].name.clear();
        }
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
