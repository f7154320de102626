// The build page, the completion page, and the whole main path from the splash to the
// package on disk.

#include "app/app_folder.h"
#include "app/package_type.h"
#include "app/path_label.h"
#include "default_folder_sandbox.h"
#include "pages/resources_page.h"
#include "test_files.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"
#include "tornavela/web_version.h"
#include "wizard_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace tornavela;
using test::DefaultFolderSandbox;
using test::readFile;
using test::WizardFixture;
using test::writeFile;

namespace {

// A wizard standing on the build page, with the resources page hidden behind it holding
// two rows of pictures, sounds and names, gathered in the draft.
struct BuildPageFixture : WizardFixture
{
    // The destination folder. The constructor stores it in the state with native separators, and
    // pathOf builds every expected package path inside it.
    QTemporaryDir folder;
    // Holds the teacher's copies of the sample pictures and sounds. The rows point at these
    // copies, so the tests can later compare the package's files byte for byte against them.
    QTemporaryDir teacher; // where her pictures and sounds come from

    // The steps run in order. The state is filled and the rows are added, then the resources page
    // is opened and moved forward, which opens the build page on top of it. The cues are cleared
    // last, so each test sees only the cues of its own presses.
    BuildPageFixture()
    {
        state.destinationFolder = QDir::toNativeSeparators(folder.path());
        state.namesCountWord = QStringLiteral("dos");
        // The word and the number must agree with the two rows added below.
        state.namesCount = 2;
        // Pictures and sounds the player takes: the completion page checks what was built.
        const QDir samples(samplesFolder(wizard->appFolder()));
        for (const char *name : {"sol", "luna"}) {
            const QString base = QString::fromLatin1(name);
            // "sol" is copied from the "casa" sample and "luna" from "arbol". The names differ
            // from the samples, so the package has to carry the teacher's file names and not the
            // samples' names.
            const QString sample =
                QString::fromLatin1(base == QLatin1String("sol") ? "casa" : "arbol");
            QVERIFY(QFile::copy(samples.filePath(sample + QStringLiteral(".gif")),
                                teacher.filePath(base + QStringLiteral(".gif"))));
            QVERIFY(QFile::copy(samples.filePath(sample + QStringLiteral(".wav")),
                                teacher.filePath(base + QStringLiteral(".wav"))));
            // Each row is named by its base in capitals, "SOL" and "LUNA", which the back test
            // reads again from the table.
            addRow(teacher.filePath(base + QStringLiteral(".gif")),
                   teacher.filePath(base + QStringLiteral(".wav")), base.toUpper());
        }
        // Moving forward from the resources page leaves that page open but hidden behind the build
        // page. refusedNameKeepsThePage relies on this.
        Page *resources = openAt(PageId::Resources);
        wizard->move(*resources, Trigger::Forward);
        settle();
        platform.cues.clear();
    }

    // Native separators, so that the result compares equal to the builtIndexPath the wizard
    // stores.
    QString pathOf(const QString &name) const
    {
        return QDir::toNativeSeparators(folder.filePath(name));
    }
    // The answer must be queued before the press, because the prompt takes it from the queue while
    // the press runs. An empty answer acts as Cancel, as the "Cancel after a name" row shows.
    void pressRename(const QString &answer)
    {
        platform.promptAnswers.enqueue(answer);
        press(control<QLabel>(PageId::Build, "renameButton"));
    }
};

} // namespace

// Every slot builds its own fixture or wizard, so no slot depends on what another one left behind.
class BuildPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void packageName_data();
    void packageName();
    void refusedNameKeepsThePage();
    void backShowsTheSameListsAndKeepsTheName();
    void stopLeavesNothing();
    void anotherPackageIsReplacedWhenTheTeacherSaysSo_data();
    void anotherPackageIsReplacedWhenTheTeacherSaysSo();
    void helpDoesNothing();
    void modifyingSaysTheOldPackageIsReplaced_data();
    void modifyingSaysTheOldPackageIsReplaced();
    void completionShowsAndOpensTheIndex();
    void completionWithoutAProgram_data();
    void completionWithoutAProgram();
    void completionWarnsOnlyOfADamagedPackage_data();
    void completionWarnsOnlyOfADamagedPackage();
    void completionBackAndStop();
    void completionForwardEndsWithCreditsOpen();
    void completionOffersTheWebVersion_data();
    void completionOffersTheWebVersion();
    void completionAsksBeforeReplacingAZipOfHers_data();
    void completionAsksBeforeReplacingAZipOfHers();
    void mainPathEndToEnd();
    void theChosenLanguageIsThePackages();
};

// Each row gives the answers to successive rename prompts, the name the state must keep, and the
// index file the build must write. For example, "Mipaque.PAC" is stored as typed, but the index
// comes out as "Mipaque.pac". A Cancel after a name empties the stored name, so the default
// "Nombres.pac" is built.
void BuildPagesTest::packageName_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("index");
    QTest::newRow("button never pressed") << QStringList{} << ""
                                          << "Nombres.pac";
    QTest::newRow("OK on the default") << QStringList{"Nombres"} << "Nombres"
                                       << "Nombres.pac";
    QTest::newRow("typed name") << QStringList{"Mipaque"} << "Mipaque"
                                << "Mipaque.pac";
    QTest::newRow("accents, long") << QStringList{"Canción larga"} << "Canción larga"
                                   << "Canción larga.pac";
    QTest::newRow("Cancel after a name") << QStringList{"Mipaque", ""} << ""
                                         << "Nombres.pac";
    QTest::newRow("with its ending") << QStringList{"Mipaque.PAC"} << "Mipaque.PAC"
                                     << "Mipaque.pac";
    // An "o" followed by a combining acute accent must be stored as the single composed letter.
    QTest::newRow("accent apart from its letter")
        << QStringList{QStringLiteral("Cancio\u0301n")} << QStringLiteral("Canci\u00F3n")
        << QStringLiteral("Canci\u00F3n.pac");
}

void BuildPagesTest::packageName()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, stored);
    QFETCH(QString, index);
    BuildPageFixture f;
    // The label is this fixed sentence followed by the file name the build will write.
    const QString ready = QStringLiteral("El asistente de Zuvo ya tiene todos los datos necesarios "
                                         "para crear su nuevo paquete de actividades: ");
    auto *readyLabel = f.control<QLabel>(PageId::Build, "readyText");
    QCOMPARE(readyLabel->text(), ready + QStringLiteral("Nombres.pac"));
    // Each prompt offers the name given before it, or "Nombres" while there is none; the
    // page names the package the build will make.
    QString given;
    for (const QString &answer : answers) {
        f.pressRename(answer);
        const auto &prompt = f.platform.prompts.constLast();
        // The first prompt offers "Nombres". After Cancel, given is empty again, so the next
        // prompt would offer "Nombres" too.
        QCOMPARE(prompt.defaultAnswer, given.isEmpty() ? QStringLiteral("Nombres") : given);
        QCOMPARE(prompt.title, QStringLiteral("Nombre del paquete"));
        QCOMPARE(
            prompt.prompt,
            QStringLiteral("Utiliza solamente letras, ocho como máximo. No utilices acentos."));
        // Kept in composed form: a decomposed accent is the same letter.
        given = answer.normalized(QString::NormalizationForm_C);
        // Every answer updates the label at once. An empty answer shows the default "Nombres.pac".
        QCOMPARE(readyLabel->text(),
                 ready + (given.isEmpty() ? QStringLiteral("Nombres") : given) + ".pac");
        // The label must be at least as tall as its text needs at its width, so long names such as
        // "Canción larga" are not cut off when they wrap.
        QVERIFY(readyLabel->height() >= readyLabel->heightForWidth(readyLabel->width()));
    }
    QVERIFY(f.control<QLabel>(PageId::Build, "renameButton")->isVisible());
    // Pressing forward is what builds the package into the fixture's folder.
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    WizardFixture::settle();

    // The state keeps the answer as given; the page after shows the index the build wrote.
    QCOMPARE(f.state.packageName, stored);
    // The index must exist on disk and be the path recorded in the state, both in native form.
    QVERIFY(QFile::exists(f.pathOf(index)));
    QCOMPARE(f.state.builtIndexPath, f.pathOf(index));
    // chopped(4) drops ".pac", because the completion page shows the name without its ending.
    QCOMPARE(f.control<QLabel>(PageId::Completion, "packageName")->text(), index.chopped(4));
    // No default-named index is left behind when another name was chosen.
    if (index != QStringLiteral("Nombres.pac"))
        QVERIFY(!QFile::exists(f.pathOf(QStringLiteral("Nombres.pac"))));
    // After the build only the completion page is open, so the resources and build pages were
    // closed.
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::Completion});
    QCOMPARE(f.lastCueName(), QStringLiteral("IR_NEW.WAV"));
    QVERIFY(f.platform.messages.isEmpty());
    // The rows' files are in the package under their own names; the draft is done with.
    for (const char *name : {"sol.gif", "sol.wav", "luna.gif", "luna.wav"})
        QCOMPARE(readFile(f.pathOf(QLatin1String(name))),
                 readFile(f.teacher.filePath(QLatin1String(name))));
    // The build uses up the draft: loading it gives nothing and its media folder is gone.
    QVERIFY(!f.wizard->draft().load().has_value());
    QVERIFY(!QDir(f.wizard->draft().mediaFolder()).exists());
}

// "../fuera" is refused with one warning. No cue plays, the folder keeps the same files, the build
// page stays visible, and the resources page stays open but hidden. A valid name afterwards still
// builds.
void BuildPagesTest::refusedNameKeepsThePage()
{
    BuildPageFixture f;
    // A snapshot of the folder's files, used to prove that the refused build wrote nothing.
    const QStringList before = QDir(f.folder.path()).entryList(QDir::Files);
    f.pressRename(QStringLiteral("../fuera"));
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    WizardFixture::settle();

    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().icon, Platform::Icon::Warning);
    QVERIFY(f.platform.cues.isEmpty());
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), before);
    QVERIFY(f.page(PageId::Build)->isVisible());
    QVERIFY(f.wizard->isOpen(PageId::Resources));
    QVERIFY(f.page(PageId::Resources)->isHidden());

    // Another name, and the build goes through.
    f.pressRename(QStringLiteral("Bueno"));
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    // This is checked right after the press, without settle(), so the file must already be written
    // when the press returns.
    QVERIFY(QFile::exists(f.pathOf(QStringLiteral("Bueno.pac"))));
}

// Going back plays the end cue and shows the same two rows on the resources page. It closes the
// build page but keeps the typed name for the next build page.
void BuildPagesTest::backShowsTheSameListsAndKeepsTheName()
{
    BuildPageFixture f;
    f.pressRename(QStringLiteral("Mipaque"));
    WizardFixture::press(f.control<QLabel>(PageId::Build, "backHotspot"));
    WizardFixture::settle();
    // The cue name is lowercased before the comparison, so its case is not checked here.
    QCOMPARE(f.lastCueName().toLower(), QStringLiteral("ir_end.wav"));
    Page *resources = f.page(PageId::Resources);
    QVERIFY(resources && resources->isVisible());
    const auto *rows = f.control<QTableWidget>(PageId::Resources, "rowTable");
    QCOMPARE(rows->rowCount(), 2);
    // Column 2 holds a row's name and column 0 its picture's file name.
    QCOMPARE(rows->item(0, 2)->text(), QStringLiteral("SOL"));
    QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("luna.gif"));
    QCOMPARE(f.rowNames(), (QStringList{QStringLiteral("SOL"), QStringLiteral("LUNA")}));
    QVERIFY(!f.wizard->isOpen(PageId::Build));

    // Moving forward again opens a new build page. The name survives only through the state.
    f.wizard->move(*resources, Trigger::Forward);
    WizardFixture::settle();
    QCOMPARE(f.state.packageName, QStringLiteral("Mipaque"));
    // The new build page names it, and offers it again.
    QVERIFY(f.control<QLabel>(PageId::Build, "readyText")->text().endsWith(": Mipaque.pac"));
    f.pressRename(QStringLiteral("Mipaque"));
    // The prompt offers the kept name as its default.
    QCOMPARE(f.platform.prompts.constLast().defaultAnswer, QStringLiteral("Mipaque"));
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    QVERIFY(QFile::exists(f.pathOf(QStringLiteral("Mipaque.pac"))));
}

// Nothing reaches the folder, and nothing gathered is lost: the draft waits for the next start.
void BuildPagesTest::stopLeavesNothing()
{
    // Stopping asks no question and opens only the quit reminder. The folder stays empty and the
    // draft saved on disk holds the same rows. Choosing KeepFolder on the reminder then ends the
    // wizard with no page open.
    BuildPageFixture f;
    WizardFixture::press(f.control<QLabel>(PageId::Build, "stopHotspot"));
    WizardFixture::settle();
    QVERIFY(f.platform.questions.isEmpty());
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::QuitReminder});
    QVERIFY(QDir(f.folder.path()).isEmpty());
    const std::optional<WizardState> draft = f.wizard->draft().load();
    QVERIFY(draft.has_value());
    QCOMPARE(draft->rows, f.state.rows);
    f.wizard->move(*f.page(PageId::QuitReminder), Trigger::KeepFolder);
    WizardFixture::settle();
    QVERIFY(f.wizard->hasEnded());
    QVERIFY(f.wizard->openPages().isEmpty());
}

// Both packages would share the activity files and word lists: the teacher chooses.
void BuildPagesTest::anotherPackageIsReplacedWhenTheTeacherSaysSo_data()
{
    // Each row lists the packages already in the folder, the teacher's answer and the question she
    // must see. With two packages, the names are joined with "y" and the question uses the plural
    // "reemplazarlos".
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::newRow("No") << QStringList{"Otro.pac"} << false
                        << "La carpeta ya contiene el paquete «Otro.pac». ¿Quieres reemplazarlo?";
    QTest::newRow("Sí") << QStringList{"Otro.pac"} << true
                        << "La carpeta ya contiene el paquete «Otro.pac». ¿Quieres reemplazarlo?";
    QTest::newRow("two, Sí") << QStringList{"Otro.pac", "Viejo.PAC"} << true
                             << "La carpeta ya contiene los paquetes «Otro.pac» y «Viejo.PAC». "
                                "¿Quieres reemplazarlos?";
}

void BuildPagesTest::anotherPackageIsReplacedWhenTheTeacherSaysSo()
{
    QFETCH(QStringList, others);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    BuildPageFixture f;
    for (const QString &other : others)
        QVERIFY(writeFile(f.pathOf(other), "otro paquete"));
    // Queued before the press, because the question is asked while the build runs.
    f.platform.askAnswers.enqueue(answer);
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    WizardFixture::settle();

    QCOMPARE(f.platform.questions.size(), 1);
    QCOMPARE(f.platform.questions[0].text, question);
    QVERIFY(f.platform.messages.isEmpty());
    // The new index exists only after "Sí", and the other packages are removed only then. After
    // "No", both pages stay open, so she can rename instead.
    QCOMPARE(QFile::exists(f.pathOf(QStringLiteral("Nombres.pac"))), answer);
    for (const QString &other : others)
        QCOMPARE(QFile::exists(f.pathOf(other)), !answer);
    const QList<PageId> stayed{PageId::Resources, PageId::Build};
    QCOMPARE(f.wizard->openPages(), answer ? QList<PageId>{PageId::Completion} : stayed);
}

// The help sign on this page plays no cue, opens no prompt and leaves the page where it is.
void BuildPagesTest::helpDoesNothing()
{
    BuildPageFixture f;
    WizardFixture::press(f.control<QLabel>(PageId::Build, "helpSign"));
    QVERIFY(f.platform.cues.isEmpty());
    QVERIFY(f.platform.prompts.isEmpty());
    QVERIFY(f.page(PageId::Build)->isVisible());
}

// The completion page shows the package name without its ending, plus a path label whose path and
// tooltip are the full index path. Pressing forward opens that index through the platform, plays
// the new-package cue and ends the wizard.
void BuildPagesTest::completionShowsAndOpensTheIndex()
{
    WizardFixture f;
    QTemporaryDir home;
    const QString index =
        f.makePackage(home.path(), QStringLiteral("Tornavela"), QStringLiteral("Nombres"));
    f.state.builtIndexPath = index;
    f.openAt(PageId::Completion);
    QCOMPARE(f.control<QLabel>(PageId::Completion, "packageName")->text(),
             QStringLiteral("Nombres"));
    auto *box = f.control<PathLabel>(PageId::Completion, "packagePath");
    QVERIFY(box);
    QCOMPARE(box->path(), index);
    QCOMPARE(box->toolTip(), index);
    QVERIFY2(
        box->text().endsWith(QDir::toNativeSeparators(QStringLiteral("/Tornavela/Nombres.pac"))),
        qPrintable(box->text()));
    // "ha sido creado en:" comes after the name and ".pac" that stand in its run of blanks.
    auto *createdIn = f.control<QLabel>(PageId::Completion, "createdIn");
    auto *extension = f.control<QLabel>(PageId::Completion, "packageExtension");
    const QString text = createdIn->text();
    // wordsAt is the x position where "ha sido" starts: the label's x plus the width of the text
    // before those words. It must lie past the right end of the ".pac" label, and "ha" must still
    // fit before the label's right edge.
    const int wordsAt = createdIn->x() + createdIn->fontMetrics().horizontalAdvance(
                                             text.left(text.indexOf(QStringLiteral("ha sido"))));
    QVERIFY(wordsAt > extension->x() + extension->fontMetrics().horizontalAdvance(".pac"));
    QVERIFY(wordsAt + createdIn->fontMetrics().horizontalAdvance(QStringLiteral("ha")) <=
            createdIn->geometry().right());

    WizardFixture::press(f.control<QLabel>(PageId::Completion, "forwardHotspot"));
    QCOMPARE(f.platform.openedDocuments, QStringList{index});
    QCOMPARE(f.lastCueName(), QStringLiteral("IR_NEW.WAV"));
    QVERIFY(f.platform.questions.isEmpty());
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.wizard->hasEnded());
}

// Each row gives the opened index, the name given on the page and the expected label. The same
// name in another case counts as the same package, so the old one is not named. A renamed package
// names the old index in quotes.
void BuildPagesTest::modifyingSaysTheOldPackageIsReplaced_data()
{
    QTest::addColumn<QString>("opened"); // the index the teacher chose to modify
    QTest::addColumn<QString>("given");  // the name given on the page; empty: none
    QTest::addColumn<QString>("ready");
    const QString start = QStringLiteral("El asistente de Zuvo ya tiene todos los datos "
                                         "necesarios para modificar su paquete de actividades: ");
    QTest::newRow("same name") << "Cosas.pac"
                               << "Cosas"
                               << start + "Cosas.pac. Se reemplazará el paquete anterior.";
    QTest::newRow("same name, other case")
        << "COSAS.PAC"
        << "Cosas" << start + "Cosas.pac. Se reemplazará el paquete anterior.";
    QTest::newRow("renamed") << "Cosas.pac"
                             << "Animales"
                             << start + QStringLiteral("Animales.pac. Se reemplazará el paquete "
                                                       "anterior, «Cosas.pac».");
}

void BuildPagesTest::modifyingSaysTheOldPackageIsReplaced()
{
    QFETCH(QString, opened);
    QFETCH(QString, given);
    QFETCH(QString, ready);
    WizardFixture f;
    // The index is never created here, because the build page only composes its text from the
    // state.
    f.state.destinationFolder = QDir::toNativeSeparators(QDir::homePath());
    f.state.openedIndexPath = QDir(f.state.destinationFolder).filePath(opened);
    f.state.packageName = given;
    f.openAt(PageId::Build);
    QCOMPARE(f.control<QLabel>(PageId::Build, "readyText")->text(), ready);
}

// The columns are the MIME type of the one registered program, whether opening with it succeeds,
// the answer to the offer, whether the file manager starts, and whether a message with the path
// must follow.
void BuildPagesTest::completionWithoutAProgram_data()
{
    // The desktop's one program: a text editor for plain text, which starts and would show
    // the index's lines, or a player for packages that cannot be started.
    QTest::addColumn<QString>("programFor");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("show");          // the answer to the offer
    QTest::addColumn<bool>("fileManager");   // whether one could be started
    QTest::addColumn<bool>("toldWhereItIs"); // a message with the path after the question
    const QString editor = QStringLiteral("text/plain");
    QTest::newRow("text editor, declined") << editor << true << false << true << false;
    QTest::newRow("text editor, shown") << editor << true << true << true << false;
    QTest::newRow("text editor, no file manager") << editor << true << true << false << true;
    // A package program whose open fails, because openDocumentResult is set to false below.
    QTest::newRow("player that does not start")
        << PackageMimeType << false << true << true << false;
}

void BuildPagesTest::completionWithoutAProgram()
{
    QFETCH(QString, programFor);
    QFETCH(bool, starts);
    QFETCH(bool, show);
    QFETCH(bool, fileManager);
    QFETCH(bool, toldWhereItIs);
    WizardFixture f;
    QTemporaryDir home;
    const QString index =
        f.makePackage(home.path(), QStringLiteral("Tornavela01"), QStringLiteral("Mipaque"));
    f.state.builtIndexPath = index;
    f.openAt(PageId::Completion);
    // Set after openAt and before the press, because only the press consults these results.
    f.platform.programs = {{programFor, QStringLiteral("programa.desktop")}};
    f.platform.openDocumentResult = starts;
    f.platform.showFolderResult = fileManager;
    f.platform.askAnswers.enqueue(show);
    WizardFixture::press(f.control<QLabel>(PageId::Completion, "forwardHotspot"));

    // The index is still opened once, and then one question follows, whatever the program does.
    QCOMPARE(f.platform.openedDocuments, QStringList{index});
    QCOMPARE(f.platform.questions.size(), 1);
    const QString question = f.platform.questions.first().text;
    QVERIFY2(question.contains(QStringLiteral("ningún programa")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("\".pac\"")), qPrintable(question));
    // The page still offers the browser, and the question says so.
    QVERIFY2(question.contains(QStringLiteral("«Probar el paquete en el navegador»")),
             qPrintable(question));
    // The index path stands on a line of its own, between CRLF line ends.
    QVERIFY2(question.contains(QStringLiteral("\r\n") + index + QStringLiteral("\r\n")),
             qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("¿Quieres verlo en el administrador de archivos?")));
    // The folder is shown only when she answers yes.
    QCOMPARE(f.platform.shownFolders, show ? QStringList{index} : QStringList{});
    // Only when the file manager fails to start is a message with the path sent, and it ends with
    // that path.
    QCOMPARE(f.platform.messages.size(), toldWhereItIs ? 1 : 0);
    if (toldWhereItIs)
        QVERIFY(f.platform.messages.first().text.endsWith(QStringLiteral("\r\n") + index));
    // Whatever happened, the wizard stays on the last page, so that the teacher can still try
    // the package in the browser or save it for tablets; no move was made.
    QVERIFY(f.platform.cues.isEmpty());
    QVERIFY(!f.wizard->hasEnded());
    QVERIFY(f.page(PageId::Completion)->isVisible());
    QVERIFY(f.platform.unexpected.isEmpty());
}

// Each row names the file removed from the package and the line the warning must hold. The "sound"
// row removes nothing and expects no warning. The "index lost" row leaves problem empty, so the
// warning only has to name the removed file.
void BuildPagesTest::completionWarnsOnlyOfADamagedPackage_data()
{
    QTest::addColumn<QString>("removed"); // a file taken out of the package before the page
    QTest::addColumn<QString>("problem"); // the line the warning must hold; empty for none
    QTest::newRow("sound") << ""
                           << "";
    QTest::newRow("activity lost") << "Acti2b.ass"
                                   << "Falta el archivo de actividad «Acti2b.ass».";
    QTest::newRow("index lost") << "Nombres.pac"
                                << "";
}

void BuildPagesTest::completionWarnsOnlyOfADamagedPackage()
{
    QFETCH(QString, removed);
    QFETCH(QString, problem);
    WizardFixture f;
    QTemporaryDir home;
    const QString index =
        f.makePackage(home.path(), QStringLiteral("paquete"), QStringLiteral("Nombres"));
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(QFileInfo(index).dir().filePath(removed)));
    f.state.builtIndexPath = index;
    f.openAt(PageId::Completion);

    // At most one warning: none for a whole package, exactly one for a damaged one.
    QCOMPARE(f.platform.messages.size(), removed.isEmpty() ? 0 : 1);
    if (!removed.isEmpty()) {
        const auto &warning = f.platform.messages.first();
        QCOMPARE(warning.icon, Platform::Icon::Warning);
        QVERIFY2(warning.text.startsWith(QStringLiteral("El paquete creado tiene problemas:")),
                 qPrintable(warning.text));
        QVERIFY2(warning.text.contains(problem.isEmpty() ? removed : problem),
                 qPrintable(warning.text));
    }
    QVERIFY(f.page(PageId::Completion)->isVisible());
}

// Each of three back presses plays a cue and leaves the page as it is. Stop then plays the end cue
// and ends the wizard directly, without the quit reminder and without opening the package.
void BuildPagesTest::completionBackAndStop()
{
    WizardFixture f;
    f.openAt(PageId::Completion);
    for (int i = 0; i < 3; ++i)
        WizardFixture::press(f.control<QLabel>(PageId::Completion, "backHotspot"));
    QCOMPARE(f.platform.cues.size(), 3);
    QCOMPARE(f.lastCueName(), QStringLiteral("IR_begin.WAV"));
    QVERIFY(f.page(PageId::Completion)->isVisible());

    WizardFixture::press(f.control<QLabel>(PageId::Completion, "stopHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.lastCueName(), QStringLiteral("IR_END.WAV"));
    QVERIFY(f.wizard->hasEnded());
    QVERIFY(!f.wizard->isOpen(PageId::QuitReminder));
    QVERIFY(f.platform.openedDocuments.isEmpty());
}

// The credits page opened before the completion page must be closed too when the wizard ends.
void BuildPagesTest::completionForwardEndsWithCreditsOpen()
{
    WizardFixture f;
    f.openAt(PageId::Credits);
    f.openAt(PageId::Completion);
    WizardFixture::press(f.control<QLabel>(PageId::Completion, "forwardHotspot"));
    WizardFixture::settle();
    QVERIFY(f.wizard->hasEnded());
    QVERIFY(f.wizard->openPages().isEmpty());
}

// The language picked with the count is the one the built package's activities speak.
void BuildPagesTest::theChosenLanguageIsThePackages()
{
    // The fixture stands on the build page, and the names count page is opened over it to pick the
    // language. A new build then writes the choice into the package, and checkPackage reads it
    // back.
    BuildPageFixture f;
    f.openAt(PageId::NamesCount);
    auto *languages = f.control<QComboBox>(PageId::NamesCount, "activityLanguageList");
    QVERIFY(languages);
    // A new package speaks the wizard's language: Spanish, in the tests.
    QCOMPARE(languages->currentText(), QStringLiteral("Español"));
    languages->setCurrentIndex(languages->findText(QStringLiteral("Euskara")));
    // Index 0 of the count list is "dos", which matches the fixture's two rows.
    f.control<QComboBox>(PageId::NamesCount, "countList")->setCurrentIndex(0); // dos
    WizardFixture::press(f.control<QLabel>(PageId::NamesCount, "forwardHotspot"));
    WizardFixture::settle();
    QCOMPARE(f.state.activityLanguage, ActivityLanguage::Basque);

    f.openAt(PageId::Build);
    WizardFixture::press(f.control<QLabel>(PageId::Build, "forwardHotspot"));
    WizardFixture::settle();
    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messages.value(0).text));
    // The QString path is passed through UTF-8 to get a filesystem path for the package reader.
    const PackageReport built = checkPackage(pathFromUtf8(f.state.builtIndexPath.toStdString()));
    QVERIFY(built.problems.empty());
    QVERIFY(built.request);
    QCOMPARE(built.request->language, ActivityLanguage::Basque);
}

void BuildPagesTest::mainPathEndToEnd()
{
    // The default destination folder is redirected into a sandbox. A non-empty problem() means the
    // sandbox could not be set up.
    const DefaultFolderSandbox sandbox;
    QVERIFY2(sandbox.problem().isEmpty(), qPrintable(sandbox.problem()));
    QTemporaryDir media;
    const QStringList names{"sol", "luna", "casa"};
    for (const QString &name : names) {
        for (const char *extension : {".gif", ".wav"})
            QVERIFY(writeFile(
                media.filePath(name + extension),
                QByteArray::fromStdString(test::playerMediaBytes(extension, name.toStdString()))));
    }

    WizardFixture f;
    f.wizard->start();
    auto pressOn = [&f](PageId id, const char *control) {
        QWidget *widget = f.control<QWidget>(id, control);
        QVERIFY2(widget, control);
        WizardFixture::press(widget);
        WizardFixture::settle();
    };
    // The splash page has no named control, so it is pressed at a point.
    WizardFixture::press(f.page(PageId::Splash), QPoint(200, 100));
    WizardFixture::settle();
    pressOn(PageId::Introduction, "forwardHotspot");
    pressOn(PageId::Destination, "forwardHotspot");
    // The destination page was passed with its default, which must now be the sandbox folder and
    // must exist.
    const QString destination = sandbox.folder();
    QVERIFY(QFileInfo(destination).isDir());

    auto *count = f.control<QComboBox>(PageId::NamesCount, "countList");
    QVERIFY(count);
    count->setCurrentIndex(count->findText(QStringLiteral("tres")));
    pressOn(PageId::NamesCount, "forwardHotspot");
    pressOn(PageId::Requirements, "forwardHotspot");

    // Each answer is queued before its button is pressed: the file dialog for the picture, then
    // the sound, then the name prompt. Three rounds fill three rows.
    for (const QString &name : names) {
        f.platform.fileAnswers.enqueue(
            {QDir::toNativeSeparators(media.filePath(name + QStringLiteral(".gif")))});
        pressOn(PageId::Resources, "addPicturesButton");
        f.platform.fileAnswers.enqueue(
            {QDir::toNativeSeparators(media.filePath(name + QStringLiteral(".wav")))});
        pressOn(PageId::Resources, "addSoundsButton");
        f.platform.promptAnswers.enqueue(name.toUpper());
        pressOn(PageId::Resources, "addNamesButton");
    }
    pressOn(PageId::Resources, "forwardHotspot");
    f.platform.promptAnswers.enqueue(QStringLiteral("Mipaque"));
    pressOn(PageId::Build, "renameButton");
    pressOn(PageId::Build, "forwardHotspot");
    QCOMPARE(f.wizard->openPages(), QList<PageId>{PageId::Completion});
    pressOn(PageId::Completion, "forwardHotspot");

    QVERIFY(f.platform.unexpected.isEmpty());
    // Creating the sandboxed default folder may report one message.
    QVERIFY2(f.platform.messages.size() <= 1, "only the folder-created message, if any");
    QVERIFY(f.wizard->hasEnded());
    const QString index = QDir(destination).filePath(QStringLiteral("Mipaque.pac"));
    QCOMPARE(f.platform.openedDocuments, QStringList{QDir::toNativeSeparators(index)});

    // Every file of a three-name package, and the teacher's copies byte for byte.
    QStringList expected{
        "Presen.ass",   "Acti1.ass",   "Acti2a.ass",   "Acti2b.ass",  "Acti2c.ass",   "Acti3.ass",
        "Acti4.ass",    "Acti5a.ass",  "Acti5b.ass",   "Acti5c.ass",  "Acti6.ass",    "Fin.ass",
        "Mipaque.pac",  "Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt", "Bien3.wav",
        "Estupend.wav", "Clipbrd.gif", "Blkbrd.gif"};
    // Twenty-one fixed files plus a picture and a sound for each of the three names gives
    // twenty-seven files.
    for (const QString &name : names)
        expected << name + QStringLiteral(".gif") << name + QStringLiteral(".wav");
    QStringList onDisk = QDir(destination).entryList(QDir::Files);
    expected.sort();
    onDisk.sort();
    QCOMPARE(onDisk, expected);
    for (const QString &name : names)
        QCOMPARE(readFile(QDir(destination).filePath(name + QStringLiteral(".gif"))),
                 QByteArray::fromStdString(test::playerMediaBytes(".gif", name.toStdString())));
    // The names file holds one name in capitals per line, each ended by CRLF.
    QCOMPARE(readFile(QDir(destination).filePath(QStringLiteral("Nombrtxt.txt"))),
             QByteArray("SOL\r\nLUNA\r\nCASA\r\n"));
    QCOMPARE(readFile(QDir(destination).filePath(QStringLiteral("Imasotxt.txt"))),
             QByteArray("{sol.gif}{sol.wav}\r\n{luna.gif}{luna.wav}\r\n{casa.gif}{casa.wav}\r\n"));
    const QByteArray pac = readFile(index);
    QVERIFY(pac.startsWith(
        "120\r\nAsociaci\xf3n de tres im\xe1genes con su nombre oral y escrito\r\n\x87\r\n"));
    QVERIFY(pac.endsWith("Acti6.ass\r\nFin.ass\r\n"));
    // 2 × 3 + 19 = 25 line endings for a three-name index.
    QCOMPARE(pac.count("\r\n"), 2 * 3 + 19);
}

void BuildPagesTest::completionOffersTheWebVersion_data()
{
    // The offer pressed, what the teacher answers in its dialog ("" cancels; "-" none asked),
    // whether a browser is registered, and what must come of it: the page that was written
    // (relative to the answer, or to the scratch folder), and the message's first words. "old"
    // leaves a web version of an earlier release, without the list of its files, where the
    // browser's try goes.
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");
    // Every try row writes prueba-web/index.html inside the user's cache folder. Without a browser
    // the page is still written, but a message follows.
    QTest::newRow("try in the browser") << "tryWebVersion"
                                        << "-" << true << false << "prueba-web/index.html"
                                        << "";
    QTest::newRow("try over an older scratch version")
        << "tryWebVersion"
        << "old" << true << false << "prueba-web/index.html"
        << "";
    QTest::newRow("try without a browser") << "tryWebVersion"
                                           << "-" << false << false << "prueba-web/index.html"
                                           << "En este equipo no hay ningún navegador";
    // The tablet folder is made inside the chosen folder and named after the package with "
    // (web)".
    QTest::newRow("for tablets") << "saveWebFolder"
                                 << "usb" << true << false << "usb/Nombres (web)/index.html"
                                 << "Las actividades están en la carpeta:";
    QTest::newRow("for tablets, cancelled") << "saveWebFolder"
                                            << "" << true << false << ""
                                            << "";
    // The SCORM answer names no ending, and the file comes out as "Nombres.zip".
    QTest::newRow("for a school platform")
        << "saveScorm"
        << "moodle/Nombres" << true << false << "moodle/Nombres.zip"
        << "El paquete SCORM está en:";
    QTest::newRow("in one file") << "saveWebFile"
                                 << "descargas/Nombres" << true << false << "descargas/Nombres.html"
                                 << "Las actividades están en el archivo:";
    QTest::newRow("in one file, cancelled") << "saveWebFile"
                                            << "" << true << false << ""
                                            << "";
    QTest::newRow("damaged since the build")
        << "tryWebVersion"
        << "-" << true << true << ""
        << "No se ha podido preparar la versión web del paquete:";
}

void BuildPagesTest::completionOffersTheWebVersion()
{
    QFETCH(QString, offer);
    QFETCH(QString, answer);
    QFETCH(bool, browser);
    QFETCH(bool, damaged);
    QFETCH(QString, written);
    QFETCH(QString, message);
    WizardFixture f;
    QTemporaryDir home;
    QTemporaryDir teacher; // her USB stick and her downloads
    // The user's cache folder, moved aside: Linux follows XDG_CACHE_HOME; Windows reads no
    // variable for it, so Qt's test mode puts it elsewhere.
#if defined(Q_OS_WIN)
    QStandardPaths::setTestModeEnabled(true);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const auto restoreCache = qScopeGuard([&cache] {
        QDir(cache).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    });
#else
    // On other systems the cache goes to a temporary folder through XDG_CACHE_HOME. The guard
    // restores the old value when the test ends.
    QTemporaryDir cacheHome;
    const QString cache = cacheHome.path();
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    const auto restoreCache = qScopeGuard([&oldCache] { qputenv("XDG_CACHE_HOME", oldCache); });
#endif
    const QString index =
        f.makePackage(home.path(), QStringLiteral("Tornavela"), QStringLiteral("Nombres"));
    f.state.builtIndexPath = index;
    f.openAt(PageId::Completion);
    QVERIFY(f.platform.messages.isEmpty());
    // The file is removed after openAt, so the page opens without a warning and the damage shows
    // only when the offer is pressed.
    if (damaged)
        QVERIFY(QFile::remove(QFileInfo(index).dir().filePath(QStringLiteral("Acti2b.ass"))));
    // A browser counts as present when a program is registered for text/html.
    if (browser)
        f.platform.programs.insert(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    QDir(teacher.path()).mkpath(QStringLiteral("usb"));
    QDir(teacher.path()).mkpath(QStringLiteral("moodle"));
    QDir(teacher.path()).mkpath(QStringLiteral("descargas"));
    // Stale files are left in the scratch folder, so the try must write over an earlier web
    // version.
    if (answer == QLatin1String("old")) {
        const QDir scratch(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                           QStringLiteral("/prueba-web"));
        QVERIFY(scratch.mkpath(QStringLiteral(".")));
        QVERIFY(test::writeFile(scratch.filePath(QStringLiteral("index.html")), "<html></html>"));
        QVERIFY(test::writeFile(scratch.filePath(QStringLiteral("paquete.js")), "// antes"));
    }
    // An empty answer becomes a null string, which the dialog returns as a cancel.
    const QString answered = answer.isEmpty() ? QString() : teacher.filePath(answer);
    // Neither "-" nor "old" queues anything. The SCORM and single-file offers use the save dialog,
    // and the tablet folder uses the folder dialog.
    if (answer != QLatin1String("-") && answer != QLatin1String("old"))
        (offer == QLatin1String("saveScorm") || offer == QLatin1String("saveWebFile")
             ? f.platform.saveAnswers
             : f.platform.folderAnswers)
            .enqueue(answered);

    auto *link = f.control<QLabel>(PageId::Completion, offer.toLatin1().constData());
    QVERIFY(link);
    QVERIFY(!link->accessibleName().isEmpty());
    QVERIFY(!link->accessibleDescription().isEmpty());
    WizardFixture::press(link);

    QVERIFY2(f.platform.unexpected.isEmpty(), qPrintable(f.platform.unexpected.join('\n')));
    // Both the cache and the teacher's folders are scanned for .html and .zip files. Exactly one
    // must turn up when something was written, and none otherwise.
    QStringList found;
    for (const QString &root : {cache, teacher.path()})
        for (QDirIterator it(root, {"*.html", "*.zip"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            found << it.next();
    if (written.isEmpty()) {
        QCOMPARE(found, QStringList{});
    } else {
        QVERIFY2(found.size() == 1,
                 qPrintable(found.join('\n') + QStringLiteral(" | ") +
                            (f.platform.messages.isEmpty() ? QString()
                                                           : f.platform.messages.first().text)));
        // The scratch folder lies somewhere in the user's cache folder.
        if (written.startsWith(QLatin1String("prueba-web")))
            QVERIFY2(found.constFirst().startsWith(cache) &&
                         found.constFirst().endsWith(QLatin1Char('/') + written),
                     qPrintable(found.constFirst()));
        else
            QCOMPARE(found.constFirst(), teacher.filePath(written));
    }
    // Only an undamaged try opens the written page, in native separators, even when no browser is
    // registered.
    if (offer == QLatin1String("tryWebVersion") && !damaged)
        QCOMPARE(f.platform.openedDocuments, QStringList{QDir::toNativeSeparators(found.value(0))});
    else
        QVERIFY(f.platform.openedDocuments.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(f.platform.messages.isEmpty());
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        QVERIFY2(f.platform.messages.constFirst().text.startsWith(message),
                 qPrintable(f.platform.messages.constFirst().text));
        // The damaged row warns, and every other message is informational.
        QCOMPARE(f.platform.messages.constFirst().icon,
                 damaged ? Platform::Icon::Warning : Platform::Icon::Information);
    }
    if (damaged)
        QVERIFY(f.platform.messages.constFirst().text.contains(QStringLiteral("Acti2b.ass")));
    QVERIFY(!f.wizard->hasEnded());
}

// Each offer runs three rows: a file of hers that she keeps, one she replaces, and an earlier file
// of ours, which is replaced without a question.
void BuildPagesTest::completionAsksBeforeReplacingAZipOfHers_data()
{
    // The offer, what is at its file's place, and the teacher's answer when she is asked ("-"
    // none asked).
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("answer");
    for (const char *offer : {"saveScorm", "saveWebFile"}) {
        QTest::addRow("%s: hers, kept", offer) << offer << "hers"
                                               << "no";
        QTest::addRow("%s: hers, replaced", offer) << offer << "hers"
                                                   << "yes";
        QTest::addRow("%s: an earlier one of ours", offer) << offer << "ours"
                                                           << "-";
    }
}

void BuildPagesTest::completionAsksBeforeReplacingAZipOfHers()
{
    QFETCH(QString, offer);
    QFETCH(QString, existing);
    QFETCH(QString, answer);
    const bool scorm = offer == QLatin1String("saveScorm");
    WizardFixture f;
    QTemporaryDir home;
    QTemporaryDir teacher;
    const QString index =
        f.makePackage(home.path(), QStringLiteral("Tornavela"), QStringLiteral("Nombres"));
    f.state.builtIndexPath = index;
    f.openAt(PageId::Completion);
    const QString name = scorm ? QStringLiteral("Nombres.zip") : QStringLiteral("Nombres.html");
    const QString file = teacher.filePath(name);
    const auto filePath = pathFromUtf8(file.toStdString());
    // Her zip begins with the zip signature and her page with a doctype, yet neither was made by
    // the program, so the question must still be asked.
    if (existing == QLatin1String("hers"))
        QVERIFY(test::writeBytes(filePath, scorm ? "PK\x03\x04 fotos de la excursión"
                                                 : "<!DOCTYPE html>\n<p>Mi clase</p>\n"));
    // The bytes before the press, used to prove that her file is untouched after "no".
    const std::string hers = test::readBytes(filePath);

    auto *link = f.control<QLabel>(PageId::Completion, offer.toLatin1().constData());
    QVERIFY(link);
    // A first save writes a file of ours and reports it. The message is then cleared, so only the
    // second save's message is counted.
    if (existing == QLatin1String("ours")) {
        f.platform.saveAnswers.enqueue(file);
        WizardFixture::press(link);
        QCOMPARE(f.platform.messages.size(), 1);
        f.platform.messages.clear();
    }
    f.platform.saveAnswers.enqueue(file);
    // An answer is queued only when a question is expected.
    if (answer != QLatin1String("-"))
        f.platform.askAnswers.enqueue(answer == QLatin1String("yes"));
    WizardFixture::press(link);

    QVERIFY2(f.platform.unexpected.isEmpty(), qPrintable(f.platform.unexpected.join('\n')));
    if (answer == QLatin1String("-")) {
        QVERIFY(f.platform.questions.isEmpty());
    } else {
        QCOMPARE(f.platform.questions.size(), 1);
        QCOMPARE(f.platform.questions.constFirst().text,
                 QStringLiteral("Ya hay un archivo «%1» en esa carpeta que no ha hecho "
                                "Tornavela. ¿Quieres reemplazarlo?")
                     .arg(name));
        // The question's safe answer is No.
        QCOMPARE(f.platform.questions.constFirst().safe, Platform::SafeAnswer::No);
    }
    if (answer == QLatin1String("no")) {
        QVERIFY(f.platform.messages.isEmpty());
        QCOMPARE(test::readBytes(filePath), hers);
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        QVERIFY2(f.platform.messages.constFirst().text.startsWith(
                     scorm ? QStringLiteral("El paquete SCORM está en:")
                           : QStringLiteral("Las actividades están en el archivo:")),
                 qPrintable(f.platform.messages.constFirst().text));
        // After the save, the file at that place is recognised as one the program made.
        QCOMPARE(scorm ? existingScormFile(filePath) : existingWebFile(filePath),
                 ExistingFile::Ours);
    }
}

QTEST_MAIN(BuildPagesTest)
#include "build_pages_test.moc"
