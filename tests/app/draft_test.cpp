// The teacher's draft: the edits of its rows, keeping it on disk, taking it up again at the
// next start, and what is left of it when the program is killed in the middle of a pick.

#include "app/draft_rows.h"
#include "app/draft_store.h"
#include "app/page.h"
#include "pages/all_pages.h"
#include "test_files.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tornavela;
using test::WizardFixture;

namespace {

// Rows written compactly: "a,A,x; -,B,-" is two rows, the first complete, the second with
// only a sound. A picture or sound is its own file name in the draft and in the package.
DraftRows rowsOf(const QString &text)
{
    DraftRows rows;
    for (const QString &row : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList cells = row.trimmed().split(QLatin1Char(','));
        const auto media = [](const QString &cell) {
            return cell == QLatin1String("-") ? DraftMedia{}
                                              : DraftMedia{.file = cell, .name = cell, .note = {}};
        };
        rows.append({.picture = media(cells.value(0)),
                     .sound = media(cells.value(1)),
                     .name = cells.value(2) == QLatin1String("-") ? QString() : cells.value(2)});
    }
    return rows;
}

QString textOf(const DraftRows &rows)
{
    QStringList texts;
    for (const DraftRow &row : rows) {
        const auto cell = [](const QString &value) {
            return value.isEmpty() ? QStringLiteral("-") : value;
        };
        texts << cell(row.picture.name) + QLatin1Char(',') + cell(row.sound.name) +
                     QLatin1Char(',') + cell(row.name);
    }
    return texts.join(QStringLiteral("; "));
}

QList<DraftMedia> mediaOf(const QStringList &names)
{
    QList<DraftMedia> media;
    for (const QString &name : names)
        media << DraftMedia{.file = name, .name = name, .note = {}};
    return media;
}

using Rows = QList<int>;

const char *const ChildVariable = "TORNAVELA_DRAFT_CHILD";

// The child: a wizard on the resources page that picks four photos and types four names, over
// and over, until it is killed. It says "listo" once its first rows are saved.
int runChild()
{
    const QString draftFolder = qEnvironmentVariable(ChildVariable);
    test::FakePlatform platform;
    WizardState state;
    Wizard wizard(platform, state, draftFolder);
    registerAllPages(wizard);
    QTemporaryDir folders;
    state.destinationFolder = folders.filePath(QStringLiteral("destino"));
    QDir().mkpath(state.destinationFolder);
    state.namesCountWord = QStringLiteral("doce");
    state.namesCount = 12;
    QStringList pictures;
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("foto%1.gif").arg(k);
        pictures << folders.filePath(name);
        test::writeFile(pictures.last(), QByteArray::fromStdString(test::playerMediaBytes(
                                             name.toStdString(), std::to_string(k))));
    }
    Page *page = wizard.showPage(PageId::Resources);
    for (int round = 0;; ++round) {
        platform.fileAnswers.enqueue(pictures);
        QTest::mousePress(page->findChild<QLabel *>(QStringLiteral("addPicturesButton")),
                          Qt::LeftButton);
        QTest::mouseRelease(page->findChild<QLabel *>(QStringLiteral("addPicturesButtonPressed")),
                            Qt::LeftButton);
        for (int k = 0; k < 4; ++k) {
            platform.promptAnswers.enqueue(QStringLiteral("NOMBRE %1").arg(k));
            QTest::mousePress(page->findChild<QLabel *>(QStringLiteral("addNamesButton")),
                              Qt::LeftButton);
            QTest::mouseRelease(page->findChild<QLabel *>(QStringLiteral("addNamesButtonPressed")),
                                Qt::LeftButton);
        }
        if (round == 0) {
            QFile out;
            if (out.open(stdout, QIODevice::WriteOnly))
                out.write("listo\n");
        }
    }
}

} // namespace

class DraftTest : public QObject
{
    Q_OBJECT
private slots:
    void rowEdits_data();
    void rowEdits();
    void whatIsMissing_data();
    void whatIsMissing();
    void savedAndLoaded();
    void untrustedDraftFiles_data();
    void untrustedDraftFiles();
    void takenUpAtTheNextStart_data();
    void takenUpAtTheNextStart();
    void killedMidPickLeavesAWholeDraft();
};

void DraftTest::rowEdits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("values"); // files or names added
    QTest::addColumn<Rows>("rows");          // rows edited, or moved
    QTest::addColumn<int>("step");           // a move's step, or where rows are dropped
    QTest::addColumn<QString>("after");
    QTest::addColumn<Rows>("touched"); // rows filled, or where moved rows are afterwards

    QTest::newRow("pictures fill gaps first, then new rows")
        << "a,A,x; -,B,y; c,C,z; -,-,w"
        << "add pictures" << QStringList{"p", "q", "r"} << Rows{} << 0
        << "a,A,x; p,B,y; c,C,z; q,-,w; r,-,-" << Rows{1, 3, 4};
    QTest::newRow("names into the first rows without one")
        << "a,A,-; b,B,y"
        << "add names" << QStringList{"X", "Z"} << Rows{} << 0 << "a,A,X; b,B,y; -,-,Z"
        << Rows{0, 2};
    QTest::newRow("sounds into an empty list")
        << ""
        << "add sounds" << QStringList{"S"} << Rows{} << 0 << "-,S,-" << Rows{0};
    QTest::newRow("removing a picture leaves a gap, nothing shifts")
        << "a,A,x; b,B,y; c,C,z"
        << "clear pictures" << QStringList{} << Rows{1} << 0 << "a,A,x; -,B,y; c,C,z" << Rows{};
    QTest::newRow("removing names of several rows")
        << "a,A,x; b,B,y; c,C,z"
        << "clear names" << QStringList{} << Rows{2, 0, 9} << 0 << "a,A,-; b,B,y; c,C,-" << Rows{};
    QTest::newRow("removing whole rows")
        << "a,A,x; b,B,y; c,C,z; d,D,w"
        << "remove rows" << QStringList{} << Rows{3, 1} << 0 << "a,A,x; c,C,z" << Rows{};
    QTest::newRow("two rows up together") << "a,A,x; b,B,y; c,C,z; d,D,w"
                                          << "move" << QStringList{} << Rows{2, 3} << -1
                                          << "a,A,x; c,C,z; d,D,w; b,B,y" << Rows{1, 2};
    QTest::newRow("down past the end does nothing")
        << "a,A,x; b,B,y"
        << "move" << QStringList{} << Rows{1} << 1 << "a,A,x; b,B,y" << Rows{1};
    QTest::newRow("up from the top does nothing")
        << "a,A,x; b,B,y"
        << "move" << QStringList{} << Rows{0, 1} << -1 << "a,A,x; b,B,y" << Rows{0, 1};
    QTest::newRow("first row down")
        << "a,A,x; b,B,y; c,C,z"
        << "move" << QStringList{} << Rows{0} << 1 << "b,B,y; a,A,x; c,C,z" << Rows{1};
    QTest::newRow("dropped before the first")
        << "a,A,x; b,B,y; c,C,z; d,D,w"
        << "drop" << QStringList{} << Rows{1, 3} << 0 << "b,B,y; d,D,w; a,A,x; c,C,z" << Rows{0, 1};
    QTest::newRow("dropped at the end")
        << "a,A,x; b,B,y; c,C,z"
        << "drop" << QStringList{} << Rows{0} << 3 << "b,B,y; c,C,z; a,A,x" << Rows{2};
    QTest::newRow("dropped onto itself")
        << "a,A,x; b,B,y; c,C,z"
        << "drop" << QStringList{} << Rows{1} << 2 << "a,A,x; b,B,y; c,C,z" << Rows{1};
    QTest::newRow("complete rows first, in their order")
        << "a,A,x; -,B,y; c,C,z; d,-,-; e,E,v"
        << "complete first" << QStringList{} << Rows{} << 0 << "a,A,x; c,C,z; e,E,v; -,B,y; d,-,-"
        << Rows{};
}

void DraftTest::rowEdits()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QStringList, values);
    QFETCH(Rows, rows);
    QFETCH(int, step);
    QFETCH(QString, after);
    QFETCH(Rows, touched);

    DraftRows draft = rowsOf(before);
    Rows result;
    if (edit == QLatin1String("add pictures"))
        result = addMedia(draft, RowColumn::Picture, mediaOf(values));
    else if (edit == QLatin1String("add sounds"))
        result = addMedia(draft, RowColumn::Sound, mediaOf(values));
    else if (edit == QLatin1String("add names"))
        result = addNames(draft, values);
    else if (edit == QLatin1String("clear pictures"))
        clearCells(draft, RowColumn::Picture, rows);
    else if (edit == QLatin1String("clear names"))
        clearCells(draft, RowColumn::Name, rows);
    else if (edit == QLatin1String("remove rows"))
        removeRows(draft, rows);
    else if (edit == QLatin1String("move"))
        result = moveRows(draft, rows, step);
    else if (edit == QLatin1String("drop"))
        result = moveRowsTo(draft, rows, step);
    else if (edit == QLatin1String("complete first"))
        completeRowsFirst(draft);
    else
        QFAIL(qPrintable(edit));
    QCOMPARE(textOf(draft), after);
    QCOMPARE(result, touched);
}

void DraftTest::whatIsMissing_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("missing");
    QTest::newRow("complete") << "a,A,x"
                              << "";
    QTest::newRow("one") << "a,-,x"
                         << "falta el sonido";
    QTest::newRow("two") << "-,A,-"
                         << "faltan la imagen y el nombre";
    QTest::newRow("all") << "-,-,-"
                         << "está vacía";
}

void DraftTest::whatIsMissing()
{
    QFETCH(QString, row);
    QFETCH(QString, missing);
    QCOMPARE(tornavela::whatIsMissing(rowsOf(row).first()), missing);
}

void DraftTest::savedAndLoaded()
{
    QTemporaryDir folder;
    const DraftStore store(folder.filePath(QStringLiteral("borrador")));
    QString failure;
    const QString picture =
        store.addMedia({}, std::string("GIF89a..."), QStringLiteral("gif"), &failure);
    QVERIFY2(!picture.isEmpty(), qPrintable(failure));
    QTemporaryDir teacher;
    QVERIFY(test::writeFile(teacher.filePath("voz.wav"), "RIFF...."));
    const QString sound =
        store.addMedia(teacher.filePath("voz.wav"), std::nullopt, QStringLiteral("wav"), &failure);
    QVERIFY(!sound.isEmpty());
    QCOMPARE(test::readFile(store.mediaPath(sound)), QByteArray("RIFF...."));
    QCOMPARE(test::readFile(store.mediaPath(picture)), QByteArray("GIF89a..."));

    WizardState state;
    state.destinationFolder = QStringLiteral("/home/ana/Tornavela");
    state.namesCountWord = QStringLiteral("seis");
    state.namesCount = 6;
    state.packageName = QStringLiteral("Canción");
    state.foldersMade = {QStringLiteral("/home/ana/Tornavela")};
    state.rows = {{.picture = {.file = picture,
                               .name = QStringLiteral("sol.gif"),
                               .note = QStringLiteral("sol.jpg → sol.gif: convertida.")},
                   .sound = {.file = sound, .name = QStringLiteral("ñandú.wav"), .note = {}},
                   .name = QStringLiteral("ÑANDÚ  ")},
                  {.picture = {}, .sound = {}, .name = QStringLiteral("LUNA")}};
    QVERIFY(store.save(state));
    const std::optional<WizardState> loaded = store.load();
    QVERIFY(loaded);
    QCOMPARE(loaded->destinationFolder, state.destinationFolder);
    QCOMPARE(loaded->namesCountWord, state.namesCountWord);
    QCOMPARE(loaded->namesCount, 6);
    QCOMPARE(loaded->packageName, state.packageName);
    QCOMPARE(loaded->foldersMade, state.foldersMade);
    QCOMPARE(loaded->rows, state.rows);

    // Files no row names any more go; the draft itself goes when discarded.
    state.rows[0].sound = {};
    store.removeUnusedMedia(state);
    QVERIFY(!QFile::exists(store.mediaPath(sound)));
    QVERIFY(QFile::exists(store.mediaPath(picture)));
    store.discard();
    QVERIFY(!store.load());
    QVERIFY(!QFile::exists(store.mediaPath(picture)));
}

void DraftTest::untrustedDraftFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("rows"); // as loaded
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1, \"rows\": [") << false << "";
    QTest::newRow("another version") << QByteArray(R"({"version": 7, "rows": []})") << false << "";
    QTest::newRow("a file outside the draft")
        << QByteArray(R"({"version": 1, "rows": [{"picture": {"file": "../../secreto.gif",)"
                      R"( "name": "a.gif"}, "sound": {"file": "/etc/passwd", "name": "b.wav"},)"
                      R"( "name": "X"}]})")
        << true << "-,-,X";
    QTest::newRow("a file that is gone")
        << QByteArray(R"({"version": 1, "rows": [{"picture": {"file": "nada.gif",)"
                      R"( "name": "a.gif"}, "name": "X"}]})")
        << true << "-,-,X";
    QTest::newRow("a file that is there")
        << QByteArray(R"({"version": 1, "namesCount": "once", "rows": [{"picture": )"
                      R"({"file": "hay.gif", "name": "a.gif"}, "name": "X"}]})")
        << true << "a.gif,-,X";
}

// The draft file could have been edited or damaged: it never makes the program touch anything
// outside the draft's own folder, and a damaged one is simply not offered.
void DraftTest::untrustedDraftFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(QString, rows);
    QTemporaryDir folder;
    const DraftStore store(folder.path());
    QVERIFY(test::writeFile(folder.filePath("borrador.json"), content));
    QVERIFY(test::writeFile(store.mediaPath("hay.gif"), "GIF89a"));
    QVERIFY(test::writeFile(folder.filePath("secreto.gif"), "GIF89a"));
    const std::optional<WizardState> loaded = store.load();
    QCOMPARE(loaded.has_value(), loads);
    if (!loaded)
        return;
    QCOMPARE(textOf(loaded->rows), rows);
    // A count that is not one of the sizes is none.
    QVERIFY(loaded->namesCountWord.isEmpty());
}

void DraftTest::takenUpAtTheNextStart_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Sí") << true;
    QTest::newRow("No") << false;
}

void DraftTest::takenUpAtTheNextStart()
{
    QFETCH(bool, answer);
    QTemporaryDir home;
    const QString draftFolder = home.filePath(QStringLiteral("borrador"));
    const QString emptyMade = home.filePath(QStringLiteral("Tornavela"));
    QVERIFY(QDir().mkpath(emptyMade));
    {
        test::FakePlatform platform;
        WizardState state;
        Wizard earlier(platform, state, draftFolder);
        state.namesCountWord = QStringLiteral("tres");
        state.namesCount = 3;
        state.packageName = QStringLiteral("Frutas");
        state.destinationFolder = emptyMade;
        state.foldersMade << emptyMade;
        state.rows = {{.picture = {}, .sound = {}, .name = QStringLiteral("PERA")}};
        earlier.saveDraft();
    }
    test::FakePlatform platform;
    platform.askAnswers.enqueue(answer);
    WizardState state;
    Wizard next(platform, state, draftFolder);
    registerAllPages(next);
    next.start();
    QCOMPARE(platform.questions.size(), 1);
    QCOMPARE(platform.questions.first().text,
             QStringLiteral("Tienes un paquete a medio preparar: «Frutas», tres nombres. "
                            "¿Quieres seguir con él?"));
    // Return or a closed box keeps the draft.
    QCOMPARE(platform.questions.first().safe, Platform::SafeAnswer::Yes);
    QCOMPARE(state.rows.size(), answer ? 1 : 0);
    QCOMPARE(state.packageName, answer ? QStringLiteral("Frutas") : QString());
    QCOMPARE(next.draft().load().has_value(), answer);
    // Not wanted: the empty folder its run made goes with it.
    QCOMPARE(QFileInfo::exists(emptyMade), answer);
}

// Killed at any moment of a pick, the program leaves a draft that loads, whose every file is
// whole: the next start offers what was saved, never a torn file.
void DraftTest::killedMidPickLeavesAWholeDraft()
{
    QSet<QByteArray> pictures;
    for (int k = 0; k < 4; ++k)
        pictures.insert(
            QByteArray::fromStdString(test::playerMediaBytes("foto.gif", std::to_string(k))));
    for (const int delay : {0, 15, 40, 90, 160}) {
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
        QCOMPARE(child.readLine().trimmed(), QByteArray("listo")); // CR LF on Windows
        QThread::msleep(static_cast<unsigned long>(delay));
        child.kill(); // SIGKILL, or TerminateProcess on Windows: nothing runs after it
        QVERIFY(child.waitForFinished());

        const DraftStore store(folder.path());
        const std::optional<WizardState> draft = store.load();
        QVERIFY2(draft.has_value(), qPrintable(QStringLiteral("after %1 ms").arg(delay)));
        QVERIFY(draft->rows.size() >= 4);
        QCOMPARE(draft->namesCountWord, QStringLiteral("doce"));
        for (const DraftRow &row : draft->rows) {
            if (row.picture.isEmpty())
                continue;
            QVERIFY(pictures.contains(test::readFile(store.mediaPath(row.picture.file))));
        }
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    DraftTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "draft_test.moc"
