// The teacher's draft: the edits of its rows, keeping it on disk, taking it up again at the
// next start, and what is left of it when the program is killed in the middle of a pick.

#include "app/draft_format.h"
#include "app/draft_rows.h"
#include "app/draft_store.h"
#include "app/folders.h"
#include "app/page.h"
#include "pages/all_pages.h"
#include "test_files.h"
#include "tornavela/utf8_path.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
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
    // Splitting on ';' with SkipEmptyParts turns an empty text into no rows at all, which the
    // "sounds into an empty list" case relies on. Each row is trimmed, so the space after "; "
    // does not become part of the first cell.
    for (const QString &row : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList cells = row.trimmed().split(QLatin1Char(','));
        // A "-" cell is no media, a default DraftMedia whose empty name textOf prints back as "-".
        // Any other cell becomes media whose file and name are both the cell, so "p" is stored as
        // file p named p.
        const auto media = [](const QString &cell) {
            return cell == QLatin1String("-") ? DraftMedia{}
                                              : DraftMedia{.file = cell, .name = cell, .note = {}};
        };
        // value() gives an empty string for a missing cell rather than "-", so a short row such as
        // "a,A" still gets a name that is empty and prints back as "-".
        rows.append({.picture = media(cells.value(0)),
                     .sound = media(cells.value(1)),
                     .name = cells.value(2) == QLatin1String("-") ? QString() : cells.value(2)});
    }
    return rows;
}

// The inverse of rowsOf. It prints each row from the media names, not the files, with "-" for
// every empty value, and joins rows with "; ". So a text such as "a,A,x; -,B,-" survives rowsOf
// followed by textOf unchanged.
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

// Added files get the same file and name, as rowsOf gives its cells, so a filled cell prints as
// the value that was added.
QList<DraftMedia> mediaOf(const QStringList &names)
{
    QList<DraftMedia> media;
    for (const QString &name : names)
        media << DraftMedia{.file = name, .name = name, .note = {}};
    return media;
}

using Rows = QList<int>;

// When this variable is set, main runs runChild instead of the tests. Its value is the draft
// folder the child writes to and the parent reads back after killing it.
const char *const ChildVariable = "TORNAVELA_DRAFT_CHILD";

// The child: a wizard on the resources page that picks four photos and types four names, over
// and over, until it is killed. It says "listo" once its first rows are saved.
int runChild()
{
    // The wizard's draft lives in the parent's temporary folder. Only that folder is read once the
    // child is dead.
    const QString draftFolder = qEnvironmentVariable(ChildVariable);
    test::FakePlatform platform;
    WizardState state;
    Wizard wizard(platform, state, draftFolder);
    registerAllPages(wizard);
    QTemporaryDir folders;
    // The destination and the names count are set before the page is shown. The parent checks
    // "doce" in the loaded draft as proof that the state was saved along with the rows.
    state.destinationFolder = folders.filePath(QStringLiteral("destino"));
    QDir().mkpath(state.destinationFolder);
    state.namesCountWord = QStringLiteral("doce");
    state.namesCount = 12;
    QStringList pictures;
    // The four pictures get different bytes through k. The parent accepts a picture file only if
    // it equals one of these whole.
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("foto%1.gif").arg(k);
        pictures << folders.filePath(name);
        test::writeFile(pictures.last(), QByteArray::fromStdString(test::playerMediaBytes(
                                             name.toStdString(), std::to_string(k))));
    }
    // The child goes straight to Resources without passing the earlier pages, since only the
    // picking and naming matter here.
    Page *page = wizard.showPage(PageId::Resources);
    // The loop has no exit. The child runs until the parent kills it, so the kill can fall
    // anywhere inside a pick, a naming or a save.
    for (int round = 0;; ++round) {
        // Each round queues one answer for the file dialog, so the next add-pictures click takes
        // all four photos without a real dialog. The click itself is a press on the button label
        // and a release on the one named with Pressed.
        platform.fileAnswers.enqueue(pictures);
        QTest::mousePress(page->findChild<QLabel *>(QStringLiteral("addPicturesButton")),
                          Qt::LeftButton);
        QTest::mouseRelease(page->findChild<QLabel *>(QStringLiteral("addPicturesButtonPressed")),
                            Qt::LeftButton);
        // Each round adds four names, one queued prompt answer per click. Names go into the first
        // rows without one, as the rowEdits cases show.
        for (int k = 0; k < 4; ++k) {
            platform.promptAnswers.enqueue(QStringLiteral("NOMBRE %1").arg(k));
            QTest::mousePress(page->findChild<QLabel *>(QStringLiteral("addNamesButton")),
                              Qt::LeftButton);
            QTest::mouseRelease(page->findChild<QLabel *>(QStringLiteral("addNamesButtonPressed")),
                                Qt::LeftButton);
        }
        // The line is written only after the first round, so when the parent starts timing its
        // kill, one full round of four pictures and four names has already run. Later rounds print
        // nothing.
        if (round == 0) {
            // stdout is wrapped in a QFile so that the plain line reaches the pipe the parent
            // reads with readLine.
            QFile out;
            if (out.open(stdout, QIODevice::WriteOnly))
                out.write("listo\n");
        }
    }
}

} // namespace

// Each private slot is a test that QTest::qExec runs in the order declared. A slot with a _data
// twin runs once for each row added there and takes that row's columns with QFETCH.
class DraftTest : public QObject
{
    Q_OBJECT
private slots:
    void rowEdits_data();
    void rowEdits();
    void whatIsMissing_data();
    void whatIsMissing();
    void savedAndLoaded();
    void webPictureOfARow();
    void untrustedDraftFiles_data();
    void untrustedDraftFiles();
    void takenUpAtTheNextStart_data();
    void takenUpAtTheNextStart();
    void resumedOnThePageLeft();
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

    // p fills row 1, the first row without a picture, and q fills row 3. No gap is left for r, so
    // r opens a new row 4. The rows returned are 1, 3 and 4.
    QTest::newRow("pictures fill gaps first, then new rows")
        << "a,A,x; -,B,y; c,C,z; -,-,w"
        << "add pictures" << QStringList{"p", "q", "r"} << Rows{} << 0
        << "a,A,x; p,B,y; c,C,z; q,-,w; r,-,-" << Rows{1, 3, 4};
    // X goes into row 0, the only row without a name. Z finds no gap and opens row 2, with no
    // picture and no sound.
    QTest::newRow("names into the first rows without one")
        << "a,A,-; b,B,y"
        << "add names" << QStringList{"X", "Z"} << Rows{} << 0 << "a,A,X; b,B,y; -,-,Z"
        << Rows{0, 2};
    QTest::newRow("sounds into an empty list")
        << ""
        << "add sounds" << QStringList{"S"} << Rows{} << 0 << "-,S,-" << Rows{0};
    // Clearing a picture leaves "-" in its place. The sound and name of row 1 stay, and the rows
    // after it keep their places.
    QTest::newRow("removing a picture leaves a gap, nothing shifts")
        << "a,A,x; b,B,y; c,C,z"
        << "clear pictures" << QStringList{} << Rows{1} << 0 << "a,A,x; -,B,y; c,C,z" << Rows{};
    // Row numbers may come unsorted and past the end. Here 9 changes nothing, and only rows 0 and
    // 2 lose their names.
    QTest::newRow("removing names of several rows")
        << "a,A,x; b,B,y; c,C,z"
        << "clear names" << QStringList{} << Rows{2, 0, 9} << 0 << "a,A,-; b,B,y; c,C,-" << Rows{};
    // The rows to remove come in descending order, 3 then 1. The two rows left keep their order.
    QTest::newRow("removing whole rows")
        << "a,A,x; b,B,y; c,C,z; d,D,w"
        << "remove rows" << QStringList{} << Rows{3, 1} << 0 << "a,A,x; c,C,z" << Rows{};
    // Rows 2 and 3 move up together past row 1, which ends up after them. The rows returned are
    // where the moved rows now are, 1 and 2.
    QTest::newRow("two rows up together") << "a,A,x; b,B,y; c,C,z; d,D,w"
                                          << "move" << QStringList{} << Rows{2, 3} << -1
                                          << "a,A,x; c,C,z; d,D,w; b,B,y" << Rows{1, 2};
    // A move that would take any selected row out of range changes nothing. The selection comes
    // back as it was, here {1}, and in the next case {0, 1}.
    QTest::newRow("down past the end does nothing")
        << "a,A,x; b,B,y"
        << "move" << QStringList{} << Rows{1} << 1 << "a,A,x; b,B,y" << Rows{1};
    QTest::newRow("up from the top does nothing")
        << "a,A,x; b,B,y"
        << "move" << QStringList{} << Rows{0, 1} << -1 << "a,A,x; b,B,y" << Rows{0, 1};
    QTest::newRow("first row down")
        << "a,A,x; b,B,y; c,C,z"
        << "move" << QStringList{} << Rows{0} << 1 << "b,B,y; a,A,x; c,C,z" << Rows{1};
    // For a drop, step is the row the moved rows go before, counted in the list as it was before
    // the move. Rows 1 and 3 dropped before row 0 come first, in their own order, at 0 and 1.
    QTest::newRow("dropped before the first")
        << "a,A,x; b,B,y; c,C,z; d,D,w"
        << "drop" << QStringList{} << Rows{1, 3} << 0 << "b,B,y; d,D,w; a,A,x; c,C,z" << Rows{0, 1};
    // Dropping before 3, one past the last row, sends row 0 to the end, where it lands at index 2.
    QTest::newRow("dropped at the end")
        << "a,A,x; b,B,y; c,C,z"
        << "drop" << QStringList{} << Rows{0} << 3 << "b,B,y; c,C,z; a,A,x" << Rows{2};
    // Dropping row 1 before row 2 puts it where it already is, so nothing changes and it stays at
    // 1.
    QTest::newRow("dropped onto itself")
        << "a,A,x; b,B,y; c,C,z"
        << "drop" << QStringList{} << Rows{1} << 2 << "a,A,x; b,B,y; c,C,z" << Rows{1};
    // Complete rows move ahead keeping their order (a, c, e), and the incomplete ones follow
    // keeping theirs (-,B,y then d,-,-). Nothing is returned.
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
    // result stays empty for the edits that return nothing, which matches their empty touched
    // column.
    Rows result;
    // The edit is chosen by its name. A name not in this chain fails the data row and shows that
    // name.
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
    // The sentences are Spanish. Nothing missing gives an empty string; one missing part uses
    // "falta"; two use "faltan" and join them with "y"; all three missing is "está vacía".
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
    // The tornavela:: prefix is needed because, inside this member function, the slot of the same
    // name would hide the free function.
    QCOMPARE(tornavela::whatIsMissing(rowsOf(row).first()), missing);
}

void DraftTest::savedAndLoaded()
{
    QTemporaryDir folder;
    const DraftStore store(folder.filePath(QStringLiteral("borrador")));
    QString failure;
    // With an empty path and bytes given, addMedia stores those bytes. An empty name back means it
    // failed, and the reason is then in failure.
    const QString picture =
        store.addMedia({}, std::string("GIF89a..."), QStringLiteral("gif"), &failure);
    QVERIFY2(!picture.isEmpty(), qPrintable(failure));
    QTemporaryDir teacher;
    QVERIFY(test::writeFile(teacher.filePath("voz.wav"), "RIFF...."));
    // With a path and no bytes, the stored file takes the bytes of the teacher's file. The two
    // checks below read each stored file back through mediaPath.
    const QString sound =
        store.addMedia(teacher.filePath("voz.wav"), std::nullopt, QStringLiteral("wav"), &failure);
    QVERIFY(!sound.isEmpty());
    QCOMPARE(test::readFile(store.mediaPath(sound)), QByteArray("RIFF...."));
    QCOMPARE(test::readFile(store.mediaPath(picture)), QByteArray("GIF89a..."));

    WizardState state;
    // The values include non-ASCII text and a name with trailing spaces ("ÑANDÚ  "), so the round
    // trip shows that each value is kept exactly.
    state.destinationFolder = QStringLiteral("/home/ana/Tornavela");
    state.namesCountWord = QStringLiteral("seis");
    state.namesCount = 6;
    state.packageName = QStringLiteral("Canción");
    state.activityLanguage = ActivityLanguage::Basque;
    // The folder really exists so that folderIdentity can read it. foldersMade holds its native
    // path, and that same path keys its identity, both compared after loading.
    const QString made = teacher.filePath(QStringLiteral("Tornavela"));
    QVERIFY(QDir().mkpath(made));
    state.foldersMade = {QDir::toNativeSeparators(made)};
    state.foldersMadeIdentity.insert(state.foldersMade.first(), *folderIdentity(made));
    state.lastPage = PageId::Resources;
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
    QCOMPARE(loaded->activityLanguage, state.activityLanguage);
    QCOMPARE(loaded->foldersMade, state.foldersMade);
    QCOMPARE(loaded->foldersMadeIdentity, state.foldersMadeIdentity);
    QCOMPARE(loaded->lastPage, state.lastPage);
    QCOMPARE(loaded->rows, state.rows);

    // A draft from before the choice, or with a language it does not know, leaves it unchosen.
    for (const QByteArray &language : {QByteArray(), QByteArray("fr"), QByteArray("EU")}) {
        // The language is reset so the saved bytes carry none of their own, and only the one
        // spliced in below is seen.
        state.activityLanguage.reset();
        QByteArray bytes = draftBytes(state);
        // Inserting right after the first '{' makes the key the first member of the object. The
        // trailing comma keeps the JSON valid before the members that follow.
        if (!language.isEmpty())
            bytes.insert(bytes.indexOf('{') + 1, "\"activityLanguage\": \"" + language + "\",");
        const std::optional<ParsedDraft> parsed = parseDraft(bytes);
        QVERIFY(parsed);
        QVERIFY2(!parsed->state.activityLanguage, language.constData());
    }

    // Files no row names any more go; the draft itself goes when discarded.
    state.rows[0].sound = {};
    // Only the sound is dropped from the rows, so only its file goes. Row 0 still names the
    // picture.
    store.removeUnusedMedia(state);
    QVERIFY(!QFile::exists(store.mediaPath(sound)));
    QVERIFY(QFile::exists(store.mediaPath(picture)));
    // discard removes the draft and its media alike, so load finds nothing and the picture file is
    // gone.
    store.discard();
    QVERIFY(!store.load());
    QVERIFY(!QFile::exists(store.mediaPath(picture)));
}

namespace {

// A folder's files and their bytes, links and all, seen from outside without following any.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    // Keys are paths relative to the folder. A link is recorded as its target text, a folder as
    // "folder" and a file by its bytes, so two snapshots are equal only if nothing under the
    // folder changed, appeared or went. Without FollowSymlinks the iterator does not descend
    // through a linked folder.
    QMap<QString, QByteArray> contents;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        contents.insert(QDir(folder).relativeFilePath(entry.filePath()),
                        entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                        : entry.isDir()   ? QByteArray("folder")
                                          : test::readFile(entry.filePath()));
    }
    return contents;
}

// The draft's record of a folder the wizard made, with the identity given.
QString madeEntry(const QString &folder, const FolderIdentity &identity)
{
    // One foldersMade entry of the draft's JSON is written by hand. Backslashes of a native
    // Windows path are doubled to stay valid JSON, and madeAt is cast to an unsigned 64-bit number
    // for arg.
    return QStringLiteral(R"({"path": "%1", "device": "%2", "node": "%3", "madeAt": "%4"})")
        .arg(QDir::toNativeSeparators(folder).replace(QLatin1Char('\\'), QStringLiteral("\\\\")))
        .arg(identity.device)
        .arg(identity.node)
        .arg(static_cast<std::uint64_t>(identity.madeAt));
}

// It returns false when the system refuses to make the link. Callers then skip the case or leave
// out the link rather than fail.
bool makeLink(const QString &target, const QString &link, bool folder)
{
    std::error_code failure;
    const auto from = pathFromUtf8(target.toStdString());
    const auto to = pathFromUtf8(link.toStdString());
    if (folder)
        std::filesystem::create_directory_symlink(from, to, failure);
    else
        std::filesystem::create_symlink(from, to, failure);
    return !failure;
}

} // namespace

// A converted picture's web copy: saved and read back with its row, gone with it, optional in
// an older draft and in one whose file went amiss, and kept past the build for the web versions.
void DraftTest::webPictureOfARow()
{
    QTemporaryDir folder;
    const DraftStore store(folder.filePath(QStringLiteral("borrador")));
    // No reason is asked for (nullptr). A failed add shows up in the emptiness check below.
    const QString picture =
        store.addMedia({}, std::string("BM..."), QStringLiteral("bmp"), nullptr);
    const QString web =
        store.addMedia({}, std::string("\xFF\xD8\xFF..."), QStringLiteral("jpg"), nullptr);
    QVERIFY(!picture.isEmpty() && !web.isEmpty());
    WizardState state;
    state.rows = {{.picture = {.file = picture,
                               .name = QStringLiteral("sol.bmp"),
                               .note = {},
                               .webPicture = web},
                   .sound = {},
                   .name = QStringLiteral("SOL")}};
    QVERIFY(store.save(state));
    QCOMPARE(store.load()->rows, state.rows);

    // The checks below edit the saved JSON directly on disk and then load it again.
    const QString draftFile = folder.filePath(QStringLiteral("borrador/borrador.json"));
    const QByteArray saved = test::readFile(draftFile);
    // Every occurrence of the web copy's name in the saved text is replaced and the result is
    // inspected. If the write fails, an empty Saved comes back, and the checks on its state then
    // fail.
    const auto loadedWith = [&](const QByteArray &replaced) {
        QByteArray text = saved;
        text.replace(web.toUtf8(), replaced);
        return test::writeFile(draftFile, text) ? store.inspect() : DraftStore::Saved{};
    };
    // An older draft has none; a file gone or not a plain one leaves the player's copy.
    QByteArray older = saved;
    // The whole webPicture member, key and value, is replaced by a dummy member so the commas stay
    // valid. The check after it proves that the member was found.
    older.replace(QByteArray(R"("webPicture": ")") + web.toUtf8() + '"', "\"x\": 0");
    QVERIFY(older != saved);
    QVERIFY(test::writeFile(draftFile, older));
    QCOMPARE(store.load()->rows.first().picture.webPicture, QString());
    QCOMPARE(store.load()->rows.first().picture.file, picture);
    // A name with no file behind it, and on systems that allow it a link to the real copy, are
    // both amiss. Loading keeps the row and its picture and drops only the web copy.
    QStringList amissFiles{QStringLiteral("nada.jpg")};
#ifndef Q_OS_WIN
    if (makeLink(store.mediaPath(web), store.mediaPath(QStringLiteral("enlace.jpg")), false))
        amissFiles << QStringLiteral("enlace.jpg");
#endif
    for (const QString &amiss : std::as_const(amissFiles)) {
        const DraftStore::Saved taken = loadedWith(amiss.toUtf8());
        QVERIFY2(taken.state && !taken.foreign, qPrintable(amiss));
        QCOMPARE(taken.state->rows.first().picture.webPicture, QString());
        QCOMPARE(taken.state->rows.first().picture.file, picture);
    }
    // A path is nothing this program writes.
    QVERIFY(loadedWith("../fuera.jpg").foreign);
    // The draft is saved again so that the file on disk names the real web copy once more.
    QVERIFY(store.save(state));

    // Kept past the build: a copy that outlives the draft, never what a link leads to.
    const QString kept = store.keepWebPictureForThisRun(web);
    QVERIFY(!kept.isEmpty());
    if (amissFiles.contains(QStringLiteral("enlace.jpg")))
        QVERIFY(store.keepWebPictureForThisRun(QStringLiteral("enlace.jpg")).isEmpty());
    store.discard();
    QCOMPARE(test::readFile(kept), QByteArray("\xFF\xD8\xFF..."));

    // Removed with its row, as the row's other files are.
    const QString again =
        store.addMedia({}, std::string("\xFF\xD8"), QStringLiteral("jpg"), nullptr);
    // The new copy stays while a row names it as its webPicture and goes once no row is left.
    state.rows.first().picture.webPicture = again;
    store.removeUnusedMedia(state);
    QVERIFY(QFile::exists(store.mediaPath(again)));
    state.rows.clear();
    store.removeUnusedMedia(state);
    QVERIFY(!QFile::exists(store.mediaPath(again)));
}

void DraftTest::untrustedDraftFiles_data()
{
    QTest::addColumn<QString>("plant");   // what is put in the draft folder besides the file
    QTest::addColumn<QString>("content"); // @teacher@: her folder, @made@: a folder made
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("outcome"); // "none", "asked" or "set aside"
    QTest::addColumn<QString>("rows");    // the wizard's rows afterwards
    QTest::addColumn<bool>("folderKept"); // the folder listed as made is still there

    // The row names hay.gif, the one file the test puts in the media folder, and shows it as
    // a.gif.
    const QString row =
        R"("rows": [{"picture": {"file": "hay.gif", "name": "a.gif"}, "name": "X"}])";
    // This builds a version-1 draft with the given foldersMade list and that row. @made@ and
    // @teacher@ are filled in by the test itself.
    const auto draft = [&row](const QString &folders) {
        return QStringLiteral(R"({"version": 1, "namesCount": "once", "foldersMade": [%1], %2})")
            .arg(folders, row);
    };
    // The text is cut off and is not JSON, so no draft is offered, no question is asked and the
    // wizard starts with no rows.
    QTest::newRow("not JSON") << ""
                              << "{\"version\": 1, \"rows\": [" << true << "none"
                              << "" << true;
    // Version 7 is not one this program reads, so the draft is not offered at all.
    QTest::newRow("another version")
        << ""
        << R"({"version": 7, "rows": [{"name": "X"}]})" << true << "none"
        << "" << true;
    // A file reached through ".." or through a full path into her folder makes the draft foreign.
    // It is set aside without a question, even though both files exist.
    QTest::newRow("a file outside the draft")
        << ""
        << R"({"version": 1, "rows": [{"picture": {"file": "../../secreto.gif", "name": "a.gif"},)"
           R"( "sound": {"file": "@teacher@/notas.txt", "name": "b.wav"}, "name": "X"}]})"
        << true << "set aside"
        << "" << true;
    // A missing media file only leads to the question. Taken up, the row keeps its name and loses
    // its picture.
    QTest::newRow("a file that is gone")
        << ""
        << R"({"version": 1, "rows": [{"picture": {"file": "nada.gif", "name": "a.gif"},)"
           R"( "name": "X"}]})"
        << true << "asked"
        << "-,-,X" << true;
    QTest::newRow("a file that is there") << "" << draft({}) << true << "asked"
                                          << "a.gif,-,X" << true;
    // Each of these cases runs once for Sí and once for No. In the set-aside case no question is
    // asked, so the answer is never used.
    for (const bool answer : {true, false}) {
        const char *const said = answer ? "Sí" : "No";
        QTest::addRow("media folder a link to the teacher's, %s", said)
            << "media link" << draft({}) << answer << "set aside"
            << "" << true;
        // Her empty folder is listed as a bare path, with no identity. Even on No it must stay,
        // since contentsOf(teacher) must be unchanged afterwards.
        QTest::addRow("an older draft lists her empty folder, %s", said)
            << "" << draft(QStringLiteral(R"("@teacher@/vacía")")) << answer << "asked"
            << (answer ? "a.gif,-,X" : "") << true;
        // The identity was read before the folder was removed and made again, so it no longer
        // matches. On No the new folder stays.
        QTest::addRow("a folder made, removed and made again by someone else, %s", said)
            << "made again" << draft(QStringLiteral("@made@")) << answer << "asked"
            << (answer ? "a.gif,-,X" : "") << true;
    }
    // The content is empty, so no draft is written over the link. The planted link itself is the
    // draft file.
    QTest::newRow("the draft file a link to another") << "draft link"
                                                      << "" << true << "set aside"
                                                      << "" << true;
    QTest::newRow("a media file a link to hers")
        << "media file link" << draft({}) << true << "set aside"
        << "" << true;
    // Even though its identity matches, her home folder listed as made sets the draft aside
    // without a question, and the folder stays.
    QTest::newRow("her home folder listed as made, with its identity")
        << "home" << draft(QStringLiteral("@made@")) << false << "set aside"
        << "" << true;
    // What the wizard did make and left empty goes when the draft is not wanted.
    QTest::newRow("its own empty folder, No")
        << "own folder" << draft(QStringLiteral("@made@")) << false << "asked"
        << "" << false;
}

// The draft file and its folder could have been edited, damaged or planted: they never make
// the program read, write or remove anything outside the draft's own folder. A damaged draft
// is simply not offered; one that is not as this program leaves it is set aside, untouched,
// with one sentence.
void DraftTest::untrustedDraftFiles()
{
    QFETCH(QString, plant);
    QFETCH(QString, content);
    QFETCH(bool, answer);
    QFETCH(QString, outcome);
    QFETCH(QString, rows);
    QFETCH(bool, folderKept);

    // The draft folder, her class folder and a folder as if made by the wizard all sit under one
    // temporary root.
    QTemporaryDir root;
    const QString draftFolder = root.filePath(QStringLiteral("borrador"));
    const QString teacher = root.filePath(QStringLiteral("Fotos de clase"));
    const DraftStore store(draftFolder);
    // Her folder has a hay.gif with other bytes and a borrador.json of her own. Reading through a
    // link into hers would therefore show in the rows or in her snapshot.
    QVERIFY(test::writeFile(store.mediaPath("hay.gif"), "GIF89a"));
    // secreto.gif, outside the draft folder, is what the "../../secreto.gif" case aims at, and it
    // must still exist afterwards.
    QVERIFY(test::writeFile(root.filePath("secreto.gif"), "GIF89a secreto"));
    QVERIFY(test::writeFile(teacher + "/notas.txt", "mis notas"));
    QVERIFY(test::writeFile(teacher + "/hay.gif", "GIF89a de ella"));
    QVERIFY(test::writeFile(teacher + "/borrador.json",
                            R"({"version": 1, "rows": [{"name": "SUYO"}]})"));
    QVERIFY(QDir().mkpath(teacher + "/vacía"));

    // made and identity describe the folder that the planted draft lists as made. The "made again"
    // and "home" plants change them below.
    QString made = root.filePath(QStringLiteral("Tornavela"));
    QVERIFY(QDir().mkpath(made));
    std::optional<FolderIdentity> identity = folderIdentity(made);
    QVERIFY(identity);
    // linked stays true for plants that make no link. A refused link skips the data row instead of
    // failing it.
    bool linked = true;
    if (plant == QLatin1String("media link")) {
        // The media folder itself becomes a link to her folder, so every media name would resolve
        // to one of her files.
        QVERIFY(QDir(store.mediaFolder()).removeRecursively());
        linked = makeLink(teacher, store.mediaFolder(), true);
    } else if (plant == QLatin1String("draft link")) {
        linked = makeLink(teacher + "/borrador.json", draftFolder + "/borrador.json", false);
    } else if (plant == QLatin1String("media file link")) {
        QVERIFY(QFile::remove(store.mediaPath("hay.gif")));
        linked = makeLink(teacher + "/hay.gif", store.mediaPath("hay.gif"), false);
    } else if (plant == QLatin1String("made again")) {
        // Removed by the teacher, then another folder of that name made by someone else, later:
        // past the clock tick the file system stamps times with, which may give it the same
        // number again.
        QVERIFY(QDir().rmdir(made));
        QThread::msleep(50);
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("otra"))));
        QVERIFY(QDir().mkpath(made));
        // The remade folder must read as a different identity, or this case would test nothing.
        QVERIFY(folderIdentity(made) != identity);
    } else if (plant == QLatin1String("home")) {
        // The draft lists the real home folder, with the identity read from it.
        made = QDir::homePath();
        identity = folderIdentity(made);
        QVERIFY(identity);
    }
    if (!linked)
        QSKIP("This system makes no links here");
    // An empty content writes no draft file. This is what the "draft link" case needs, and what
    // the other empty cases rely on to leave no draft.
    if (!content.isEmpty())
        QVERIFY(
            test::writeFile(draftFolder + "/borrador.json",
                            content.replace(QStringLiteral("@made@"), madeEntry(made, *identity))
                                .replace(QStringLiteral("@teacher@"), teacher)
                                .toUtf8()));
    // These snapshots are taken after the planting. Any later write, removal or rename in her
    // folder, or any change of bytes in the draft folder, shows up in the comparisons below.
    const QMap<QString, QByteArray> teachersBefore = contentsOf(teacher);
    const QMap<QString, QByteArray> draftBefore = contentsOf(draftFolder);
    // Her folder is never empty, so an equal snapshot later cannot come from two empty ones.
    QVERIFY(!teachersBefore.isEmpty());

    test::FakePlatform platform;
    // One answer is queued for the one question an offer asks. It stays unused when the draft is
    // set aside or not offered.
    platform.askAnswers.enqueue(answer);
    WizardState state;
    Wizard wizard(platform, state, draftFolder);
    registerAllPages(wizard);
    wizard.start();
    WizardFixture::settle();

    // A question is asked only in the "asked" outcome. Drafts that are set aside or that cannot be
    // read give none.
    QCOMPARE(platform.questions.size(), outcome == QLatin1String("asked") ? 1 : 0);
    QCOMPARE(textOf(state.rows), rows);
    QCOMPARE(contentsOf(teacher), teachersBefore);
    QVERIFY(QFile::exists(root.filePath("secreto.gif")));
    // made must stand or be gone as folderKept says. Only the wizard's own empty folder, refused,
    // is removed.
    QCOMPARE(QFileInfo(made).isDir(), folderKept);
    if (answer && outcome == QLatin1String("asked")) {
        // Taken up: only a folder that is still the one the wizard made stays the wizard's.
        QCOMPARE(state.foldersMade.isEmpty(), plant != QLatin1String("own folder"));
    }
    // A draft that is not set aside says nothing: no message at all.
    if (outcome != QLatin1String("set aside")) {
        QVERIFY(platform.messages.isEmpty());
        return;
    }
    // Kept as it was, every entry under a new name, and said once.
    QCOMPARE(platform.messages.size(), 1);
    // The sentence names the draft folder in native form and ends with a period.
    QCOMPARE(platform.messages.first().text,
             QStringLiteral("Lo que quedó guardado la última vez había sido cambiado fuera de "
                            "Tornavela, así que no se ha usado: queda apartado, sin tocar, en ") +
                 QDir::toNativeSeparators(draftFolder) + QLatin1Char('.'));
    // Every set-aside entry carries a "-apartado-" suffix of eight and six digits. With it
    // stripped from every key, the result must equal the snapshot from before, so each entry was
    // renamed in place and none changed in bytes or link target.
    QMap<QString, QByteArray> draftAfter;
    const QMap<QString, QByteArray> setAside = contentsOf(draftFolder);
    for (auto entry = setAside.cbegin(); entry != setAside.cend(); ++entry)
        draftAfter.insert(
            QString(entry.key())
                .remove(QRegularExpression(QStringLiteral("-apartado-\\d{8}-\\d{6}"))),
            entry.value());
    QCOMPARE(draftAfter, draftBefore);
    // No entry keeps the draft file's own name, so load finds nothing.
    QVERIFY(!QFileInfo::exists(draftFolder + "/borrador.json"));
    QVERIFY(!store.load());
    // The next draft starts afresh, outside her folder.
    QVERIFY(store.save(state));
    QVERIFY(!store.addMedia({}, std::string("GIF89a"), QStringLiteral("gif"), nullptr).isEmpty());
    QCOMPARE(contentsOf(teacher), teachersBefore);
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
    // The folder exists and is empty, and the earlier run lists it as made. Whether it survives
    // shows what a refusal removes.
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
    // The question is built from the saved packageName and namesCountWord.
    QCOMPARE(platform.questions.first().text,
             QStringLiteral("Tienes un paquete a medio preparar: «Frutas», tres nombres. "
                            "¿Quieres seguir con él?"));
    // Return or a closed box keeps the draft.
    QCOMPARE(platform.questions.first().safe, Platform::SafeAnswer::Yes);
    // Sí restores the saved row and package name. No leaves the state empty and removes the draft,
    // so load finds nothing.
    QCOMPARE(state.rows.size(), answer ? 1 : 0);
    QCOMPARE(state.packageName, answer ? QStringLiteral("Frutas") : QString());
    QCOMPARE(next.draft().load().has_value(), answer);
    // Not wanted: the empty folder its run made goes with it.
    QCOMPARE(QFileInfo::exists(emptyMade), answer);
}

// Killed while filling rows, the program takes the teacher back to them, and every page the
// way back reaches works.
void DraftTest::resumedOnThePageLeft()
{
    QTemporaryDir home;
    const QString draftFolder = home.filePath(QStringLiteral("borrador"));
    // The path is stored in native form, and the same string is compared at the end.
    const QString destination = QDir::toNativeSeparators(home.filePath(QStringLiteral("Animales")));
    QVERIFY(QDir().mkpath(destination));
    {
        test::FakePlatform platform;
        WizardState state;
        Wizard earlier(platform, state, draftFolder);
        registerAllPages(earlier);
        state.destinationFolder = destination;
        state.namesCountWord = QStringLiteral("tres");
        state.namesCount = 3;
        // Pressing forward on the requirements page is how the earlier run reaches Resources, so
        // the saved draft records Resources as the page it left.
        WizardFixture::press(earlier.showPage(PageId::Requirements)
                                 ->findChild<QLabel *>(QStringLiteral("forwardHotspot")));
        WizardFixture::settle();
        QVERIFY(earlier.isOpen(PageId::Resources));
        // The rows are set directly and then saved, as if names had been typed.
        state.rows = rowsOf(QStringLiteral("-,-,PERA; -,-,UVA"));
        earlier.saveDraft();
        // Gone without ending: nothing more is saved or removed.
    }
    test::FakePlatform platform;
    platform.askAnswers.enqueue(true);
    WizardState state;
    Wizard next(platform, state, draftFolder);
    registerAllPages(next);
    next.start();
    WizardFixture::settle();
    // Taken up, the wizard opens only Resources, with the saved word and rows, and none of the
    // pages before it.
    QCOMPARE(next.openPages(), QList<PageId>{PageId::Resources});
    Page *resources = next.page(PageId::Resources);
    QVERIFY(resources->isVisible());
    QCOMPARE(resources->findChild<QLabel *>(QStringLiteral("namesCountWord"))->text(),
             QStringLiteral("tres"));
    QCOMPARE(textOf(state.rows), QStringLiteral("-,-,PERA; -,-,UVA"));

    // Each back press goes from the one open page to the page before it. The list gives the
    // expected order down to Introduction, each page alone and visible.
    for (const PageId back :
         {PageId::Requirements, PageId::NamesCount, PageId::Destination, PageId::Introduction}) {
        WizardFixture::press(next.page(next.openPages().constFirst())
                                 ->findChild<QLabel *>(QStringLiteral("backHotspot")));
        WizardFixture::settle();
        QCOMPARE(next.openPages(), QList<PageId>{back});
        QVERIFY(next.page(back)->isVisible());
    }
    // The destination page showed the draft's folder, not the default.
    QCOMPARE(state.destinationFolder, destination);
    // The fake platform's unexpected list must stay empty for the whole way back.
    QVERIFY(platform.unexpected.isEmpty());
}

// Killed at any moment of a pick, the program leaves a draft that loads, whose every file is
// whole: the next start offers what was saved, never a torn file.
void DraftTest::killedMidPickLeavesAWholeDraft()
{
    // Any picture file read back must equal one of these whole, so a torn or half-written copy
    // fails the check.
    QSet<QByteArray> pictures;
    for (int k = 0; k < 4; ++k)
        pictures.insert(
            QByteArray::fromStdString(test::playerMediaBytes("foto.gif", std::to_string(k))));
    // Five delays after "listo", from at once to 160 ms, so the kills land at different moments of
    // the child's loop.
    for (const int delay : {0, 15, 40, 90, 160}) {
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets this temporary folder as its draft folder through ChildVariable.
        environment.insert(QString::fromLatin1(ChildVariable), folder.path());
        // The child runs on the same Qt platform plugin as this run, so it can show its widgets
        // wherever this run can.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
        child.setProcessEnvironment(environment);
        // The child is this same executable, and main sends it to runChild because the variable is
        // set.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // The parent waits up to 20 seconds for the first line. On a timeout, the child's standard
        // error becomes the failure message.
        QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
        QCOMPARE(child.readLine().trimmed(), QByteArray("listo")); // CR LF on Windows
        QThread::msleep(static_cast<unsigned long>(delay));
        child.kill(); // SIGKILL, or TerminateProcess on Windows: nothing runs after it
        QVERIFY(child.waitForFinished());

        // A fresh store on the same folder reads the draft as the next start would.
        const DraftStore store(folder.path());
        const std::optional<WizardState> draft = store.load();
        QVERIFY2(draft.has_value(), qPrintable(QStringLiteral("after %1 ms").arg(delay)));
        // At least the first round's four rows must survive. Any more depend on when the kill
        // came.
        QVERIFY(draft->rows.size() >= 4);
        QCOMPARE(draft->namesCountWord, QStringLiteral("doce"));
        // Rows without a picture are skipped. Every other row must name a file whose bytes are one
        // of the whole pictures.
        for (const DraftRow &row : draft->rows) {
            if (row.picture.isEmpty())
                continue;
            QVERIFY(pictures.contains(test::readFile(store.mediaPath(row.picture.file))));
        }
    }
}

// One binary plays both parts. With ChildVariable set, it is the child that gets killed and never
// runs the tests.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    DraftTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "draft_test.moc"
