// Renders every page of the wizard to a PNG file, for looking at the pages without
// clicking through them, and beside each a list of its controls: the name the page designs
// give each one, its object name, its place in the designs (twips) and where it lies (pixels).
// Usage: page_gallery [--language xx] [output folder] (default: "gallery" beside the
// executable's folder, "gallery-xx" for a language other than Spanish).

#include "app/app_folder.h"
#include "app/page.h"
#include "pages/all_pages.h"
#include "tornavela/i18n/language.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace tornavela;

namespace {

bool writeControls(const Page &page, PageId id, const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream text(&out);
    text << "# designed name\tobject name\tdesigned place (twips)\tplace (pixels)\n";
    for (const ControlPlace &place : pageLayout(id)) {
        const QWidget *control = page.findChild<QWidget *>(QLatin1String(place.name));
        const QRect at = control ? control->geometry() : QRect();
        text << (*place.designedName ? place.designedName : "-") << '\t' << place.name << '\t'
             << place.at.left << ", " << place.at.top << ", " << place.at.width << " × "
             << place.at.height << '\t'
             << (control ? QStringLiteral("%1, %2, %3 × %4")
                               .arg(at.x())
                               .arg(at.y())
                               .arg(at.width())
                               .arg(at.height())
                         : QStringLiteral("missing"))
             << '\n';
    }
    return out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString language = supportedLanguages().first();
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--language")) {
        language = arguments[1];
        arguments = arguments.mid(2);
    }
    if (!installTranslations(app, language)) {
        QTextStream(stderr) << "no translation for " << language << '\n';
        return 2;
    }
    const QString folder =
        !arguments.isEmpty()
            ? arguments.first()
            : QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery") +
                  (language == supportedLanguages().first() ? QString()
                                                            : QLatin1Char('-') + language);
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
        const QString controls = QDir(folder).filePath(pageName(id) + QStringLiteral(".txt"));
        if (!writeControls(*page, id, controls))
            out << "no se pudo escribir: " << controls << '\n';
    }
    return written > 0 ? 0 : 1;
}
