// The resources page: one row per name gathering its picture, its sound and the name, the files
// kept in the draft (never in the package folder before the build), the edits of the rows, and
// the check before the build page.

#include "app/file_name_of.h"
#include "app/page.h"
#include "app/qt_platform.h"
#include "pages/resources_page.h"
#include "test_files.h"
#include "tornavela/names_count.h"
#include "tornavela/player_formats.h"
#include "tornavela/spoken_name.h"
#include "tornavela/utf8_path.h"
#include "wizard_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

using namespace tornavela;
using test::WizardFixture;
using test::writeFile;

namespace {

constexpr int PictureColumn = 0;
constexpr int SoundColumn = 1;
constexpr int NameColumn = 2;
const QColor AsideGrey{128, 128, 128};

// Whether a tip went up after what was just done. Qt's minimal platform (the Windows build's
// page tests) takes a tip down as it puts it up: there, the tip's text, read before the events
// that delete it, is all there is to see.
bool tipWentUp()
{
    if (QGuiApplication::platformName() == QLatin1String("minimal"))
        return !QToolTip::text().isEmpty();
    return QTest::qWaitFor([] { return QToolTip::isVisible(); });
}

// Whether the computer's voice speaks here. On Windows only a Spanish SAPI voice does, and Wine
// has none; the Linux build carries its own.
bool computerSpeaks()
{
#if defined(Q_OS_WIN)
    try {
        synthesizeName("a");
        return true;
    } catch (const BuildError &) {
        return false;
    }
#else
    return true;
#endif
}

QByteArray teacherFile(const QString &name, const QByteArray &tail = "data")
{
    return QByteArray::fromStdString(
        test::playerMediaBytes(name.toStdString(), tail.toStdString()));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDir MediaFixtures(QStringLiteral(TORNAVELA_MEDIA_FIXTURES));

QString fixture(const char *name)
{
    return QDir::toNativeSeparators(MediaFixtures.filePath(QLatin1String(name)));
}

QString countWord(int count)
{
    const NamesCountRow *row = findNamesCount(count);
    return row ? QString::fromUtf8(row->word.data(), static_cast<qsizetype>(row->word.size()))
               : QString();
}

// The page with a package folder and a folder of the teacher's files, both temporary. The
// rows may be given beforehand, as a draft brings them: "PSN" is a row with its picture, sound
// and name, a '-' a gap; row k's are "rk.gif", "rk.wav" and "Rk".
struct Resources
{
    QTemporaryDir root;
    QString destination = root.filePath(QStringLiteral("Tornavela"));
    QString sources = root.filePath(QStringLiteral("mis archivos"));
    WizardFixture f;

    explicit Resources(int count = 4, const QString &rows = {})
    {
        QDir().mkpath(destination);
        QDir().mkpath(sources);
        f.state.destinationFolder = destination;
        f.state.namesCountWord = countWord(count);
        f.state.namesCount = count;
        const QStringList specs = rows.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int k = 0; k < specs.size(); ++k) {
            const QString stem = QStringLiteral("r%1").arg(k + 1);
            DraftRow row;
            if (specs[k].contains(QLatin1Char('P')))
                row.picture = kept(stem + QStringLiteral(".gif"));
            if (specs[k].contains(QLatin1Char('S')))
                row.sound = kept(stem + QStringLiteral(".wav"));
            if (specs[k].contains(QLatin1Char('N')))
                row.name = stem.toUpper();
            f.state.rows << row;
        }
        // The build page and the quit reminder belong elsewhere; bare pages stand in.
        for (PageId id : {PageId::Build, PageId::QuitReminder})
            f.wizard->registerPage(id,
                                   [id](Wizard &w) { return new Page(w, id, standardFrame()); });
        f.openAt(PageId::Resources);
    }

    // A teacher's file kept in the draft as the page keeps one.
    DraftMedia kept(const QString &name)
    {
        QString failure;
        const QString file = f.wizard->draft().addMedia(source(name, name.toUtf8()), std::nullopt,
                                                        QFileInfo(name).suffix(), &failure);
        if (file.isEmpty())
            qWarning("could not keep %s: %s", qPrintable(name), qPrintable(failure));
        return {.file = file, .name = name, .note = {}};
    }

    ResourcesPage *page() const { return qobject_cast<ResourcesPage *>(f.page(PageId::Resources)); }
    QTableWidget *table() const { return f.control<QTableWidget>(PageId::Resources, "rowTable"); }
    QAction *action(const char *name) const
    {
        return page()->findChild<QAction *>(QLatin1String(name));
    }
    QString draftPath(const DraftMedia &media) const
    {
        return f.wizard->draft().mediaPath(media.file);
    }
    QStringList draftFiles() const
    {
        return QDir(f.wizard->draft().mediaFolder()).entryList(QDir::Files, QDir::Name);
    }
    // Everything under the package folder, which no edit of the page may touch.
    QStringList filesInDestination() const
    {
        QStringList found;
        QDirIterator all(destination, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (all.hasNext())
            found << all.next();
        return found;
    }
    QString source(const QString &name, const QByteArray &tail = "data")
    {
        const QString path = QDir(sources).filePath(name);
        if (!writeFile(path, teacherFile(name, tail)))
            qWarning("could not write %s", qPrintable(path));
        return QDir::toNativeSeparators(path);
    }

    // Mouse down on the button, mouse up on the pressed picture that then shows.
    void pressButton(const char *upper, const char *lower)
    {
        QTest::mousePress(f.control(PageId::Resources, upper), Qt::LeftButton);
        QTest::mouseRelease(f.control(PageId::Resources, lower), Qt::LeftButton);
    }
    void pick(const QStringList &paths, bool picture)
    {
        f.platform.fileAnswers.enqueue(paths);
        picture ? pressButton("addPicturesButton", "addPicturesButtonPressed")
                : pressButton("addSoundsButton", "addSoundsButtonPressed");
    }
    void addPicture(const QString &path)
    {
        pick(path.isEmpty() ? QStringList() : QStringList{path}, true);
    }
    void addSound(const QString &path)
    {
        pick(path.isEmpty() ? QStringList() : QStringList{path}, false);
    }
    void addName(const QString &answer)
    {
        f.platform.promptAnswers.enqueue(answer);
        pressButton("addNamesButton", "addNamesButtonPressed");
    }

    QRect cell(int row, int column) const
    {
        table()->scrollToItem(table()->item(row, column));
        return table()->visualRect(table()->model()->index(row, column));
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, modifiers,
                          cell(row, NameColumn).center());
    }
    // A double click as a mouse gives it: a click, the double click, the release.
    void doubleClick(int row, int column) { doubleClickAt(cell(row, column).center()); }
    void doubleClickAt(QPoint at)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, at);
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : table()->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Selects these rows with the mouse as a teacher does (Ctrl for each one after the first);
    // none unselects them all.
    void select(const QList<int> &rows)
    {
        for (const int row : selectedRows())
            clickRow(row, Qt::ControlModifier);
        for (int k = 0; k < rows.size(); ++k)
            clickRow(rows[k], k == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        table()->setFocus();
        QTest::keyClick(table(), key, modifiers);
        WizardFixture::settle();
    }

    // The editor of a row's name, opened by F2 (on the name or on another cell of the row), a
    // double click or Return.
    QLineEdit *openNameEditor(int row, const QString &how)
    {
        table()->setFocus();
        const bool onPicture = how == QStringLiteral("F2 on the picture");
        table()->setCurrentCell(row, onPicture ? PictureColumn : NameColumn);
        if (how == QStringLiteral("double click"))
            doubleClick(row, NameColumn);
        else
            QTest::keyClick(table(),
                            how.startsWith(QStringLiteral("F2")) ? Qt::Key_F2 : Qt::Key_Return);
        for (QLineEdit *editor : table()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    bool editName(int row, const QString &how, const QString &text, Qt::Key end = Qt::Key_Return)
    {
        QLineEdit *editor = openNameEditor(row, how);
        if (!editor)
            return false;
        editor->setText(text);
        QTest::keyClick(editor, end);
        // The edit reaches the rows through the event loop, twice: the editor hands its text
        // to the table from the loop, and the table to the page.
        WizardFixture::settle();
        WizardFixture::settle();
        return true;
    }

    // The rows of the state as "picture|sound|name", by the names wanted in the package.
    QStringList stateRows() const
    {
        QStringList rows;
        for (const DraftRow &row : f.state.rows)
            rows << row.picture.name + QLatin1Char('|') + row.sound.name + QLatin1Char('|') +
                        row.name;
        return rows;
    }
    // The rows as the table shows them, the same way, each selected one marked with a '*'.
    QStringList shownRows() const
    {
        QStringList rows;
        const QList<int> selected = selectedRows();
        for (int row = 0; row < table()->rowCount(); ++row) {
            QString picture = table()->item(row, PictureColumn)->text();
            if (picture == QStringLiteral("(sin imagen)"))
                picture.clear();
            rows << (selected.contains(row) ? QStringLiteral("*") : QString()) + picture +
                        QLatin1Char('|') + table()->item(row, SoundColumn)->text() +
                        QLatin1Char('|') + table()->item(row, NameColumn)->text();
        }
        return rows;
    }

    // Files and folders let go on the rows, as the file manager drops them: each path a file
    // URL, or taken as the URL it is when it has a scheme. True when the table took the drop.
    bool drop(const QStringList &paths)
    {
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << (path.contains(QStringLiteral("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
        QMimeData data;
        data.setUrls(urls);
        QWidget *viewport = table()->viewport();
        const QPoint at = viewport->rect().center();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dropped);
        WizardFixture::settle();
        return enter.isAccepted() && dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
    }

    void press(const char *hotspot)
    {
        WizardFixture::press(f.control(PageId::Resources, hotspot));
        WizardFixture::settle();
    }
    bool leftForward() const
    {
        return f.wizard->isOpen(PageId::Build) && page() && page()->isHidden() &&
               f.lastCueIs(Cue::Forward);
    }
};

QString unstarred(const QString &rows)
{
    return QString(rows).remove(QLatin1Char('*'));
}

} // namespace

Q_DECLARE_METATYPE(tornavela::ActivityLanguage)

class ResourcesPageTest : public QObject
{
    Q_OBJECT
private slots:
    void fileNameOf_data();
    void fileNameOf();
    void filtersAdmitAnyLetterCase_data();
    void filtersAdmitAnyLetterCase();
    void pathsWithoutAFileNameAddNothing_data();
    void pathsWithoutAFileNameAddNothing();
    void addedFileIsKeptInTheDraft_data();
    void addedFileIsKeptInTheDraft();
    void fileThatCannotBeKeptAddsNothing_data();
    void fileThatCannotBeKeptAddsNothing();
    void namesAreAddedAsTyped_data();
    void namesAreAddedAsTyped();
    void rowEdits_data();
    void rowEdits();
    void aRemoveLeavesAGapAndItsFileGoes();
    void removingRowsAsksFirst_data();
    void removingRowsAsksFirst();
    void nothingIsWrittenIntoTheDestination();
    void namesAreEditedInPlace_data();
    void namesAreEditedInPlace();
    void aNameBeingTypedGoesToItsRow_data();
    void aNameBeingTypedGoesToItsRow();
    void replaceARowsPictureOrSound();
    void rowsBeyondTheCountAreAside();
    void forwardCheck_data();
    void forwardCheck();
    void backAndStopKeepTheRowsWithoutAsking_data();
    void backAndStopKeepTheRowsWithoutAsking();
    void exampleRowStandsOverTheColumns();
    void photosAreConvertedAndToldOnce();
    void voiceNotesAreConvertedAndASilentVideoRefused();
    void aRowWithoutASoundGetsAVoice();
    void picturesShowAndSoundsPlay();
    void aDoubleClickOnThePlaySignPlaysOnce_data();
    void aDoubleClickOnThePlaySignPlaysOnce();
    void droppedFilesFillTheRowsLackingThem_data();
    void droppedFilesFillTheRowsLackingThem();
    void namesFromFileNames_data();
    void namesFromFileNames();
    void aFolderGivesRowsPairedByName_data();
    void aFolderGivesRowsPairedByName();
    void theMenusVoiceReplacesASound_data();
    void theMenusVoiceReplacesASound();
    void theVoiceSpeaksTheActivitiesLanguage_data();
    void theVoiceSpeaksTheActivitiesLanguage();
};

void ResourcesPageTest::fileNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("full path") << "/home/ana/fotos/naranja.gif"
                               << "naranja.gif";
    QTest::newRow("at the root") << "/naranja.gif"
                                 << "naranja.gif";
    QTest::newRow("ends in a separator") << "/home/ana/fotos/"
                                         << "";
    QTest::newRow("bare name") << "naranja.gif"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks kept") << "/home/ana/mi foto .gif"
                                 << "mi foto .gif";
#if defined(Q_OS_WIN)
    QTest::newRow("native") << "C:\\Fotos\\naranja.gif"
                            << "naranja.gif";
    QTest::newRow("mixed") << "C:\\Fotos/naranja.gif"
                           << "naranja.gif";
#else
    // A backslash is an ordinary character of a file name here.
    QTest::newRow("backslash") << "C:\\Fotos\\naranja.gif"
                               << "";
    QTest::newRow("backslash in name") << "/home/ana/a\\b.gif"
                                       << "a\\b.gif";
#endif
}

void ResourcesPageTest::fileNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(tornavela::fileNameOf(path), name);
}

void ResourcesPageTest::filtersAdmitAnyLetterCase_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("admitted");
    // Formats read by the libraries of the Linux build only: Windows converts with its own
    // services, which read fewer.
#if defined(Q_OS_WIN)
    constexpr bool OnLinux = false;
#else
    constexpr bool OnLinux = true;
#endif
    QTest::newRow("FOTO.GIF") << true << "FOTO.GIF" << true;
    QTest::newRow("foto.Bmp") << true << "foto.Bmp" << true;
    QTest::newRow("phone photo") << true << "IMG_0042.JPG" << true;
    QTest::newRow("foto.png") << true << "foto.png" << true;
    QTest::newRow("foto.webp") << true << "foto.webp" << OnLinux;
    QTest::newRow("picture filter, sound") << true << "foto.wav" << false;
    QTest::newRow("picture filter, text") << true << "notas.txt" << false;
    QTest::newRow("RISA.WAV") << false << "RISA.WAV" << true;
    QTest::newRow("risa.MIDI") << false << "risa.MIDI" << true;
    QTest::newRow("risa.mid") << false << "risa.mid" << true;
    QTest::newRow("voice note") << false << "nota de voz.mp3" << true;
    QTest::newRow("voz.OGG") << false << "voz.OGG" << OnLinux;
    QTest::newRow("voz.opus") << false << "voz.opus" << OnLinux;
    QTest::newRow("voz.flac") << false << "voz.flac" << true;
    QTest::newRow("iPhone photo") << true << "IMG_0001.HEIC" << OnLinux;
    QTest::newRow("foto.avif") << true << "foto.avif" << OnLinux;
    QTest::newRow("iPhone voice memo") << false << "Nota 1.m4a" << true;
    QTest::newRow("Android recorder") << false << "Voice 001.amr" << OnLinux;
    QTest::newRow("voz.3gp") << false << "voz.3gp" << OnLinux;
    QTest::newRow("clip.MP4") << false << "clip.MP4" << OnLinux;
    QTest::newRow("sound filter, picture") << false << "risa.gif" << false;
}

void ResourcesPageTest::filtersAdmitAnyLetterCase()
{
    QFETCH(bool, picture);
    QFETCH(QString, file);
    QFETCH(bool, admitted);
    Resources r;
    picture ? r.addPicture(QString()) : r.addSound(QString());
    QCOMPARE(r.f.platform.fileFilters.size(), 1);
    // The page's own filter, as the file dialog receives it on this platform; "Todos los
    // archivos" comes second.
    const QStringList qtFilters =
        QtPlatform::toQtFilter(r.f.platform.fileFilters.first()).split(QStringLiteral(";;"));
    QCOMPARE(qtFilters.size(), 2);
    QCOMPARE(qtFilters.last(), QStringLiteral("Todos los archivos (*)"));
    const QString qtFilter = qtFilters.first();
    const QString patterns = qtFilter.mid(qtFilter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
    bool matched = false;
    for (const QString &pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        matched |= QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                       .match(file)
                       .hasMatch();
    QCOMPARE(matched, admitted);
}

void ResourcesPageTest::pathsWithoutAFileNameAddNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled") << "";
    QTest::newRow("bare name") << "naranja.gif";
    QTest::newRow("folder") << QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/'));
}

void ResourcesPageTest::pathsWithoutAFileNameAddNothing()
{
    QFETCH(QString, answer);
    Resources r;
    r.addPicture(answer);
    r.addSound(answer);
    QVERIFY(r.f.state.rows.isEmpty());
    QCOMPARE(r.table()->rowCount(), 0);
    QVERIFY(r.draftFiles().isEmpty());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.control(PageId::Resources, "addPicturesButton")->isVisible());
    QVERIFY(r.f.control(PageId::Resources, "addSoundsButton")->isVisible());
}

// A picked file the player takes as it is goes into the draft byte for byte, under a name of
// the draft's own; the row asks for the teacher's file name, composed.
void ResourcesPageTest::addedFileIsKeptInTheDraft_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("picture") << true << "naranja.gif"
                             << "naranja.gif";
    QTest::newRow("sound") << false << "naranja.wav"
                           << "naranja.wav";
    QTest::newRow("accented name") << true << "ñandú.bmp"
                                   << "ñandú.bmp";
    QTest::newRow("capitals") << true << "FOTO.GIF"
                              << "FOTO.GIF";
    QTest::newRow("decomposed accent")
        << true << QStringLiteral("n\u0303u.gif") << QStringLiteral("\u00F1u.gif");
}

void ResourcesPageTest::addedFileIsKeptInTheDraft()
{
    QFETCH(bool, picture);
    QFETCH(QString, file);
    QFETCH(QString, wanted);
    Resources r;
    const QString path = r.source(file, "contenido");
    picture ? r.addPicture(path) : r.addSound(path);

    QCOMPARE(r.f.state.rows.size(), 1);
    const DraftRow &row = r.f.state.rows[0];
    const DraftMedia &media = picture ? row.picture : row.sound;
    QCOMPARE(media.name, wanted);
    QVERIFY((picture ? row.sound : row.picture).isEmpty());
    QVERIFY(row.name.isEmpty());
    QCOMPARE(r.shownRows(), QStringList{picture ? "*" + wanted + "||" : "*|" + wanted + "|"});
    // In the draft's media folder, with the bytes picked.
    QCOMPARE(r.draftFiles(), QStringList{media.file});
    QVERIFY2(media.file.endsWith(QLatin1Char('.') + QFileInfo(file).suffix().toLower()),
             qPrintable(media.file));
    QCOMPARE(contentOf(r.draftPath(media)), teacherFile(file, "contenido"));
    QCOMPARE(contentOf(path), teacherFile(file, "contenido"));
    QVERIFY(r.filesInDestination().isEmpty());
    // The button shows again after its dialog.
    QVERIFY(r.f.control(PageId::Resources, picture ? "addPicturesButton" : "addSoundsButton")
                ->isVisible());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.platform.cues.isEmpty());
    // Saved at once, for a next start after a crash.
    const std::optional<WizardState> saved = r.f.wizard->draft().load();
    QVERIFY(saved);
    QCOMPARE(saved->rows, r.f.state.rows);
}

void ResourcesPageTest::fileThatCannotBeKeptAddsNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("the draft cannot take files") << "no media folder";
}

void ResourcesPageTest::fileThatCannotBeKeptAddsNothing()
{
    QFETCH(QString, fault);
    Resources r;
    QString path = r.source(QStringLiteral("naranja.gif"), "nueva");
    if (fault == "missing") {
        path = QDir::toNativeSeparators(r.root.filePath(QStringLiteral("naranja.gif")));
    } else if (fault == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else if (fault == "unreadable") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    } else if (fault == "no media folder") {
        // A file where the draft's media folder goes: it cannot be made, whoever runs this.
        QVERIFY(writeFile(r.f.wizard->draft().mediaFolder(), "no soy una carpeta"));
    }

    r.addPicture(path);
    QVERIFY(r.f.state.rows.isEmpty());
    QCOMPARE(r.table()->rowCount(), 0);
    QCOMPARE(r.f.platform.messages.size(), 1);
    QVERIFY2(r.f.platform.messages[0].text.contains(QStringLiteral("naranja.gif")),
             qPrintable(r.f.platform.messages.value(0).text));
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY(r.draftFiles().isEmpty());
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.control(PageId::Resources, "addPicturesButton")->isVisible());
}

void ResourcesPageTest::namesAreAddedAsTyped_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("name") << "Naranja" << QStringList{"Naranja"};
    QTest::newRow("blanks kept") << "  naranja " << QStringList{"  naranja "};
    QTest::newRow("only blanks") << "   " << QStringList{"   "};
    QTest::newRow("accents") << "Ñandú" << QStringList{"Ñandú"};
    QTest::newRow("accents apart from their letters")
        << QStringLiteral("N\u0303andu\u0301") << QStringList{QStringLiteral("\u00D1and\u00FA")};
    QTest::newRow("empty or cancelled") << "" << QStringList{};
}

void ResourcesPageTest::namesAreAddedAsTyped()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, names);
    Resources r;
    r.addName(answer);
    QCOMPARE(r.f.platform.prompts.size(), 1);
    QCOMPARE(r.f.platform.prompts[0].prompt,
             "Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en "
             "las actividades");
    QCOMPARE(r.f.platform.prompts[0].title, "Nombre");
    QCOMPARE(r.f.platform.prompts[0].defaultAnswer, "");
    QCOMPARE(r.f.rowNames(), names);
    QCOMPARE(r.table()->rowCount(), names.size());
    if (!names.isEmpty())
        QCOMPARE(r.table()->item(0, NameColumn)->text(), names[0]);
    QVERIFY(r.draftFiles().isEmpty());
    QVERIFY(r.filesInDestination().isEmpty());
}

// Steps done as a teacher does them, each with the rows expected after it, as
// "picture|sound|name" by the names wanted in the package, '*' marking a selected row; the table
// shows the same.
//   pictures a b   one pick of a.gif and b.gif        sounds a b   the same for sounds
//   names A B      an "add names" press per name      select 0 2   click, Ctrl+click…
//   remove picture / sound / name   the remove buttons
//   up / down      Alt+Up / Alt+Down on the table     menu up / menu down / menu remove
//   delete         the Delete key on the table        edit 1 X     F2 on row 1's name, X, Return
// A step ending in "sí" or "no" is asked a question, answered so.
void ResourcesPageTest::rowEdits_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::newRow("each column fills its first gaps, then adds rows") << QStringList{
        "pictures a b => *a.gif|| / *b.gif||",
        "sounds a => *a.gif|a.wav| / b.gif||",
        "names ANA BEA CARLOS => a.gif|a.wav|ANA / b.gif||BEA / *||CARLOS",
        "sounds b c => a.gif|a.wav|ANA / *b.gif|b.wav|BEA / *|c.wav|CARLOS",
    };
    QTest::newRow("a removed picture leaves a gap the next one fills") << QStringList{
        "pictures a b c => *a.gif|| / *b.gif|| / *c.gif||",
        "select 1 => a.gif|| / *b.gif|| / c.gif||",
        "remove picture => a.gif|| / *|| / c.gif||",
        "pictures d => a.gif|| / *d.gif|| / c.gif||",
    };
    QTest::newRow("removes in several rows leave the other columns") << QStringList{
        "pictures a b c => *a.gif|| / *b.gif|| / *c.gif||",
        "sounds a b c => *a.gif|a.wav| / *b.gif|b.wav| / *c.gif|c.wav|",
        "names ANA BEA CARLOS => a.gif|a.wav|ANA / b.gif|b.wav|BEA / *c.gif|c.wav|CARLOS",
        "select 0 2 => *a.gif|a.wav|ANA / b.gif|b.wav|BEA / *c.gif|c.wav|CARLOS",
        "remove sound => *a.gif||ANA / b.gif|b.wav|BEA / *c.gif||CARLOS",
        "remove name => *a.gif|| / b.gif|b.wav|BEA / *c.gif||",
        "sounds d e => *a.gif|d.wav| / b.gif|b.wav|BEA / *c.gif|e.wav|",
    };
    QTest::newRow("nothing selected, nothing removed or moved") << QStringList{
        "pictures a b => *a.gif|| / *b.gif||", "select => a.gif|| / b.gif||",
        "remove picture => a.gif|| / b.gif||", "remove sound => a.gif|| / b.gif||",
        "remove name => a.gif|| / b.gif||",    "delete => a.gif|| / b.gif||",
        "menu remove => a.gif|| / b.gif||",    "up => a.gif|| / b.gif||",
        "menu down => a.gif|| / b.gif||",
    };
    QTest::newRow("Alt+Up and Alt+Down move the selected rows whole, and they stay selected")
        << QStringList{
               "pictures a b c d => *a.gif|| / *b.gif|| / *c.gif|| / *d.gif||",
               "names ANA BEA CARLOS DAVID => "
               "a.gif||ANA / b.gif||BEA / c.gif||CARLOS / *d.gif||DAVID",
               "select 2 3 => a.gif||ANA / b.gif||BEA / *c.gif||CARLOS / *d.gif||DAVID",
               "up => a.gif||ANA / *c.gif||CARLOS / *d.gif||DAVID / b.gif||BEA",
               "up => *c.gif||CARLOS / *d.gif||DAVID / a.gif||ANA / b.gif||BEA",
               "up => *c.gif||CARLOS / *d.gif||DAVID / a.gif||ANA / b.gif||BEA",
               "down => a.gif||ANA / *c.gif||CARLOS / *d.gif||DAVID / b.gif||BEA",
               "select 0 => *a.gif||ANA / c.gif||CARLOS / d.gif||DAVID / b.gif||BEA",
               "down => c.gif||CARLOS / *a.gif||ANA / d.gif||DAVID / b.gif||BEA",
               "down => c.gif||CARLOS / d.gif||DAVID / *a.gif||ANA / b.gif||BEA",
               "down => c.gif||CARLOS / d.gif||DAVID / b.gif||BEA / *a.gif||ANA",
               "down => c.gif||CARLOS / d.gif||DAVID / b.gif||BEA / *a.gif||ANA",
           };
    QTest::newRow("the row menu moves and removes the selected rows") << QStringList{
        "names ANA BEA CARLOS DAVID => ||ANA / ||BEA / ||CARLOS / *||DAVID",
        "select 0 1 => *||ANA / *||BEA / ||CARLOS / ||DAVID",
        "menu down => ||CARLOS / *||ANA / *||BEA / ||DAVID",
        "menu up => *||ANA / *||BEA / ||CARLOS / ||DAVID",
        "menu remove sí => ||CARLOS / ||DAVID",
        "names EVA => ||CARLOS / ||DAVID / *||EVA",
    };
    QTest::newRow("Delete removes whole rows") << QStringList{
        "pictures a b c => *a.gif|| / *b.gif|| / *c.gif||",
        "sounds a b c => *a.gif|a.wav| / *b.gif|b.wav| / *c.gif|c.wav|",
        "select 1 => a.gif|a.wav| / *b.gif|b.wav| / c.gif|c.wav|",
        "delete no => a.gif|a.wav| / *b.gif|b.wav| / c.gif|c.wav|",
        "delete sí => a.gif|a.wav| / c.gif|c.wav|",
        "select 1 => a.gif|a.wav| / *c.gif|c.wav|",
        "delete sí => a.gif|a.wav|",
    };
    QTest::newRow("a name edited in place") << QStringList{
        "pictures a b => *a.gif|| / *b.gif||",
        "names ANA => *a.gif||ANA / b.gif||",
        "edit 1 BEA => a.gif||ANA / *b.gif||BEA",
        "edit 0 ANABEL => *a.gif||ANABEL / b.gif||BEA",
    };
    QTest::newRow("an edit after a move reaches the moved row") << QStringList{
        "names ANA BEA CARLOS => ||ANA / ||BEA / *||CARLOS",
        "select 0 => *||ANA / ||BEA / ||CARLOS",
        "down => ||BEA / *||ANA / ||CARLOS",
        "edit 1 ANABEL => ||BEA / *||ANABEL / ||CARLOS",
    };
}

void ResourcesPageTest::rowEdits()
{
    QFETCH(QStringList, script);
    Resources r;
    for (const QString &line : script) {
        const QString step = line.section(QStringLiteral(" => "), 0, 0);
        const QString after = line.section(QStringLiteral(" => "), 1);
        QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The answer to the question the step asks.
        if (words.last() == "sí" || words.last() == "no")
            r.f.platform.askAnswers.enqueue(words.takeLast() == "sí");
        const QString verb = words[0];
        const QStringList rest = words.mid(1);
        if (verb == "pictures" || verb == "sounds") {
            QStringList paths;
            for (const QString &stem : rest)
                paths << r.source(stem + (verb == "pictures" ? ".gif" : ".wav"), stem.toUtf8());
            r.pick(paths, verb == "pictures");
        } else if (verb == "names") {
            for (const QString &name : rest)
                r.addName(name);
        } else if (verb == "select") {
            QList<int> rows;
            for (const QString &row : rest)
                rows << row.toInt();
            r.select(rows);
        } else if (step == "remove picture") {
            r.pressButton("removePicturesButton", "removePicturesButtonPressed");
        } else if (step == "remove sound") {
            r.pressButton("removeSoundsButton", "removeSoundsButtonPressed");
        } else if (step == "remove name") {
            r.pressButton("removeNamesButton", "removeNamesButtonPressed");
        } else if (verb == "up" || verb == "down") {
            r.key(verb == "up" ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
        } else if (verb == "delete") {
            r.key(Qt::Key_Delete);
        } else if (verb == "menu") {
            const char *name = rest[0] == "up"     ? "moveRowsUp"
                               : rest[0] == "down" ? "moveRowsDown"
                                                   : "removeRows";
            QAction *action = r.action(name);
            QVERIFY2(action, name);
            QVERIFY(r.table()->actions().contains(action));
            action->trigger();
        } else if (verb == "edit") {
            QVERIFY2(r.editName(rest[0].toInt(), QStringLiteral("F2"), rest[1]), qPrintable(step));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
        WizardFixture::settle();

        const QString shown = r.shownRows().join(QStringLiteral(" / "));
        QVERIFY2(shown == after,
                 qPrintable(QStringLiteral("after «%1»: %2, not %3").arg(step, shown, after)));
        QCOMPARE(r.stateRows().join(QStringLiteral(" / ")), unstarred(after));
        QVERIFY(r.filesInDestination().isEmpty());
        QVERIFY2(r.f.platform.messages.isEmpty(), qPrintable(r.f.platform.messages.value(0).text));
        QVERIFY2(r.f.platform.unexpected.isEmpty(), qPrintable(r.f.platform.unexpected.value(0)));
        QVERIFY2(r.f.platform.askAnswers.isEmpty(), qPrintable("no question after " + step));
        QVERIFY(r.f.wizard->isOpen(PageId::Resources) && r.page()->isVisible());
    }
}

// The remove buttons empty the cell in its row: a visible gap, the row and the rows after it
// where they were; the draft's copy of a picture or sound no row uses any more goes.
void ResourcesPageTest::aRemoveLeavesAGapAndItsFileGoes()
{
    Resources r;
    const QString shared = r.source(QStringLiteral("naranja.gif"), "naranja");
    r.pick({shared, r.source(QStringLiteral("limon.gif"), "limon"), shared}, true);
    r.pick({r.source(QStringLiteral("a.wav")), r.source(QStringLiteral("b.wav")),
            r.source(QStringLiteral("c.wav"))},
           false);
    QCOMPARE(r.f.state.rows.size(), 3);
    const DraftRows before = r.f.state.rows;
    // The same file picked twice is two copies: each row owns its own.
    QVERIFY(before[0].picture.file != before[2].picture.file);
    QCOMPARE(r.draftFiles().size(), 6);

    r.select({0, 1});
    r.pressButton("removePicturesButton", "removePicturesButtonPressed");
    QVERIFY(r.f.control(PageId::Resources, "removePicturesButton")->isVisible());
    QCOMPARE(r.table()->rowCount(), 3);
    for (int row : {0, 1}) {
        QVERIFY(r.f.state.rows[row].picture.isEmpty());
        QCOMPARE(r.f.state.rows[row].sound, before[row].sound);
        QCOMPARE(r.table()->item(row, PictureColumn)->text(), QStringLiteral("(sin imagen)"));
        QCOMPARE(r.table()->item(row, PictureColumn)->foreground().color(), AsideGrey);
        QVERIFY(!QFile::exists(r.draftPath(before[row].picture)));
    }
    QCOMPARE(r.f.state.rows[2], before[2]);
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[2].picture)),
             teacherFile(QStringLiteral("naranja.gif"), "naranja"));
    QCOMPARE(r.draftFiles().size(), 4);

    // A sound's gap offers the voice right there.
    r.select({2});
    r.pressButton("removeSoundsButton", "removeSoundsButtonPressed");
    QVERIFY(r.f.state.rows[2].sound.isEmpty());
    QVERIFY(r.table()->cellWidget(2, SoundColumn));
    QVERIFY(r.table()->cellWidget(2, SoundColumn)->findChild<QToolButton *>("speakButton"));
    QVERIFY(!QFile::exists(r.draftPath(before[2].sound)));
    QCOMPARE(r.draftFiles().size(), 3);
    QVERIFY(r.filesInDestination().isEmpty());
}

// Whole rows go only when the teacher says so, the safe answer keeping them; rows with nothing
// in them go without a question.
void ResourcesPageTest::removingRowsAsksFirst_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("byKey"); // Delete, or the row menu
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("namesAfter");
    QTest::newRow("one row, No") << "PSN PSN PSN" << QList<int>{1} << true << false
                                 << "¿Quieres quitar la fila 2 con su imagen, su sonido y su "
                                    "nombre?"
                                 << "R1 R2 R3";
    QTest::newRow("two rows, Sí") << "PSN PSN PSN" << QList<int>{0, 2} << false << true
                                  << "¿Quieres quitar las filas 1 y 3 con su imagen, su sonido y "
                                     "su nombre?"
                                  << "R2";
    QTest::newRow("three rows, Sí") << "PSN P-- -S- PSN" << QList<int>{0, 1, 2} << true << true
                                    << "¿Quieres quitar las filas 1, 2 y 3 con su imagen, su "
                                       "sonido y su nombre?"
                                    << "R4";
    QTest::newRow("an empty row among them is not named")
        << "PSN --- PSN" << QList<int>{1, 2} << true << true
        << "¿Quieres quitar la fila 3 con su imagen, su sonido y su nombre?"
        << "R1";
    QTest::newRow("only empty rows: no question")
        << "--- PSN ---" << QList<int>{0, 2} << true << false << QString() << "R2";
}

void ResourcesPageTest::removingRowsAsksFirst()
{
    QFETCH(QString, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, byKey);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, namesAfter);
    Resources r(4, rows);
    const DraftRows before = r.f.state.rows;
    r.select(selected);
    if (!question.isEmpty())
        r.f.platform.askAnswers.enqueue(answer);
    if (byKey)
        r.key(Qt::Key_Delete);
    else
        r.action("removeRows")->trigger();

    QCOMPARE(r.f.platform.questions.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(r.f.platform.questions[0].text, question);
        QCOMPARE(r.f.platform.questions[0].safe, Platform::SafeAnswer::No);
    }
    QStringList names;
    for (const QString &name : r.f.rowNames())
        if (!name.isEmpty())
            names << name;
    QCOMPARE(names.join(QLatin1Char(' ')), namesAfter);
    QCOMPARE(r.stateRows(), r.shownRows().replaceInStrings(QStringLiteral("*"), QString()));
    if (!answer && !question.isEmpty()) {
        QCOMPARE(r.f.state.rows, before);
        QCOMPARE(r.selectedRows(), selected);
    } else {
        // The files of the rows that went leave the draft.
        for (const int row : selected)
            for (const DraftMedia *media : {&before[row].picture, &before[row].sound})
                if (!media->isEmpty())
                    QVERIFY(!QFile::exists(r.draftPath(*media)));
    }
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

// Whatever the teacher does on the page, the package folder, with a package already in it,
// stays as it was until the build.
void ResourcesPageTest::nothingIsWrittenIntoTheDestination()
{
    Resources r;
    QVERIFY(writeFile(QDir(r.destination).filePath("viejo.gif"), teacherFile("viejo.gif")));
    QVERIFY(writeFile(QDir(r.destination).filePath("Nombrtxt.txt"), "VIEJO\r\n"));
    const auto before = test::snapshot(pathFromUtf8(r.destination.toStdString()));

    r.pick({r.source("a.gif"), r.source("viejo.gif", "otro"), fixture("large.gif")}, true);
    r.pick({r.source("a.wav"), fixture("tone.mp3")}, false);
    r.addName(QStringLiteral("ANA"));
    r.select({1});
    r.pressButton("removePicturesButton", "removePicturesButtonPressed");
    r.key(Qt::Key_Up, Qt::AltModifier);
    QVERIFY(r.editName(0, QStringLiteral("F2"), QStringLiteral("BEA")));
    r.f.platform.fileAnswers.enqueue({fixture("rotated.jpg")});
    r.action("replacePicture")->trigger();
    r.addName(QStringLiteral("CARLOS"));
    r.addName(QStringLiteral("DAVID"));
    // Row 3 has a name and no sound: the computer's voice says it.
    QVERIFY(r.f.state.rows[2].sound.isEmpty());
    auto *speak = r.table()->cellWidget(2, SoundColumn)->findChild<QToolButton *>("speakButton");
    QVERIFY(speak && speak->isEnabled());
    speak->click();
    r.select({0});
    r.f.platform.askAnswers.enqueue(true);
    r.key(Qt::Key_Delete);

    // Without a voice the row keeps waiting for a sound (and the teacher is told why).
    const QString carlos = computerSpeaks() ? QStringLiteral("large.bmp|CARLOS.wav|CARLOS")
                                            : QStringLiteral("large.bmp||CARLOS");
    QCOMPARE(r.stateRows(), QStringList({"a.gif|a.wav|ANA", carlos, "||DAVID"}));
    QCOMPARE(test::snapshot(pathFromUtf8(r.destination.toStdString())), before);
    // Every file a row names is in the draft's media folder.
    for (const DraftRow &row : r.f.state.rows)
        for (const DraftMedia *media : {&row.picture, &row.sound})
            if (!media->isEmpty())
                QVERIFY2(QFileInfo(r.draftPath(*media)).isFile() &&
                             QFileInfo(r.draftPath(*media)).absolutePath() ==
                                 QFileInfo(r.f.wizard->draft().mediaFolder()).absoluteFilePath(),
                         qPrintable(media->file));
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

void ResourcesPageTest::namesAreEditedInPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("end");
    QTest::addColumn<QString>("name");
    QTest::newRow("F2") << "F2"
                        << "BEATRIZ" << Qt::Key_Return << "BEATRIZ";
    QTest::newRow("F2 on the picture") << "F2 on the picture"
                                       << "Beatriz" << Qt::Key_Return << "Beatriz";
    QTest::newRow("double click") << "double click"
                                  << "Bea" << Qt::Key_Return << "Bea";
    QTest::newRow("Return") << "Return"
                            << "bea" << Qt::Key_Enter << "bea";
    QTest::newRow("accent apart from its letter")
        << "F2" << QStringLiteral("N\u0303u") << Qt::Key_Return << QStringLiteral("\u00D1u");
    QTest::newRow("emptied") << "F2"
                             << "" << Qt::Key_Return << "";
    QTest::newRow("Escape leaves it") << "F2"
                                      << "OTRA" << Qt::Key_Escape << "R2";
}

void ResourcesPageTest::namesAreEditedInPlace()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(Qt::Key, end);
    QFETCH(QString, name);
    Resources r(4, QStringLiteral("PSN PSN PSN"));
    const DraftRows before = r.f.state.rows;

    QVERIFY(r.editName(1, how, typed, end));
    QCOMPARE(r.f.rowNames(), QStringList({"R1", name, "R3"}));
    QCOMPARE(r.table()->item(1, NameColumn)->text(), name);
    // Only the name changed.
    QCOMPARE(r.f.state.rows[1].picture, before[1].picture);
    QCOMPARE(r.f.state.rows[1].sound, before[1].sound);
    QCOMPARE(r.f.state.rows[0], before[0]);
    QCOMPARE(r.f.state.rows[2], before[2]);
    if (end != Qt::Key_Escape) {
        const std::optional<WizardState> saved = r.f.wizard->draft().load();
        QVERIFY(saved);
        QCOMPARE(saved->rows, r.f.state.rows);
    }
    // Neither the page's Return (Adelante) nor anything else ran.
    QVERIFY(r.page()->isVisible());
    QVERIFY(!r.f.wizard->isOpen(PageId::Build));
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.platform.questions.isEmpty());
    QVERIFY(r.f.platform.cues.isEmpty());
}

// The teacher types a name in place and, before Return, does something else: what was typed
// goes to the row it was typed in, wherever that row is then, and no other row is renamed.
void ResourcesPageTest::aNameBeingTypedGoesToItsRow_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("Alt+Up") << "Alt+Up";
    QTest::newRow("Alt+Down") << "Alt+Down";
    QTest::newRow("remove picture") << "remove picture";
    QTest::newRow("Adelante") << "Adelante";
}

void ResourcesPageTest::aNameBeingTypedGoesToItsRow()
{
    QFETCH(QString, then);
    Resources r(3, QStringLiteral("PSN PS- PSN"));
    r.select({1});
    QLineEdit *editor = r.openNameEditor(1, QStringLiteral("F2"));
    QVERIFY(editor);
    editor->setText(QStringLiteral("BEA"));
    if (then == "Alt+Up" || then == "Alt+Down")
        QTest::keyClick(editor, then == "Alt+Up" ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    else if (then == "remove picture")
        r.pressButton("removePicturesButton", "removePicturesButtonPressed");
    else
        r.press("forwardHotspot");
    WizardFixture::settle();
    WizardFixture::settle();
    // Return on the editor if it is still open.
    for (QLineEdit *open : r.table()->findChildren<QLineEdit *>())
        if (open->isVisible())
            QTest::keyClick(open, Qt::Key_Return);
    WizardFixture::settle();
    WizardFixture::settle();

    QStringList bySound;
    for (const DraftRow &row : r.f.state.rows)
        bySound << row.sound.name + QLatin1Char(':') + row.name;
    bySound.sort();
    QVERIFY2(bySound == QStringList({"r1.wav:R1", "r2.wav:BEA", "r3.wav:R3"}),
             qPrintable(bySound.join(QStringLiteral(", "))));
    QCOMPARE(r.stateRows(), r.shownRows().replaceInStrings(QStringLiteral("*"), QString()));
    if (then == "Adelante") {
        // The typed name completes the row: nothing is missing.
        QVERIFY2(r.f.platform.messages.isEmpty(), qPrintable(r.f.platform.messages.value(0).text));
        QVERIFY2(r.f.platform.questions.isEmpty(),
                 qPrintable(r.f.platform.questions.value(0).text));
        QVERIFY(r.leftForward());
    }
}

void ResourcesPageTest::replaceARowsPictureOrSound()
{
    Resources r(4, QStringLiteral("PSN PSN PSN"));
    const DraftRows before = r.f.state.rows;
    QAction *replacePicture = r.action("replacePicture");
    QAction *replaceSound = r.action("replaceSound");
    QVERIFY(replacePicture && replaceSound);
    QCOMPARE(r.table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(r.table()->actions().contains(replacePicture));
    QVERIFY(r.table()->actions().contains(replaceSound));

    r.select({1});
    QVERIFY(replacePicture->isEnabled());
    // One picture for one row: a second one picked is left.
    r.f.platform.fileAnswers.enqueue(
        {r.source(QStringLiteral("nueva.gif"), "nueva"), r.source(QStringLiteral("otra.gif"))});
    replacePicture->trigger();
    QCOMPARE(r.f.platform.fileFilters.last(), mediaDialogFilter(MediaKind::Picture));
    QCOMPARE(r.stateRows(),
             QStringList({"r1.gif|r1.wav|R1", "nueva.gif|r2.wav|R2", "r3.gif|r3.wav|R3"}));
    QCOMPARE(r.shownRows()[1], QStringLiteral("*nueva.gif|r2.wav|R2"));
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[1].picture)),
             teacherFile(QStringLiteral("nueva.gif"), "nueva"));
    QVERIFY(!QFile::exists(r.draftPath(before[1].picture)));
    QCOMPARE(r.f.state.rows[0], before[0]);
    QCOMPARE(r.f.state.rows[2], before[2]);

    // A converted sound says so in its cell, not in a box.
    r.f.platform.fileAnswers.enqueue({fixture("tone.mp3")});
    replaceSound->trigger();
    QCOMPARE(r.f.platform.fileFilters.last(), mediaDialogFilter(MediaKind::Sound));
    QCOMPARE(r.f.state.rows[1].sound.name, QStringLiteral("tone.wav"));
    QVERIFY(playerPlays(
        readSoundInfo(pathFromUtf8(r.draftPath(r.f.state.rows[1].sound).toStdString()))));
    QVERIFY2(r.table()->item(1, SoundColumn)->toolTip().contains(QStringLiteral("tone.mp3")),
             qPrintable(r.table()->item(1, SoundColumn)->toolTip()));
    QVERIFY(!QFile::exists(r.draftPath(before[1].sound)));
    QVERIFY(r.f.platform.messages.isEmpty());

    // Cancelled, or refused: the row keeps what it had.
    const DraftRows replaced = r.f.state.rows;
    r.f.platform.fileAnswers.enqueue({});
    replacePicture->trigger();
    r.f.platform.fileAnswers.enqueue({fixture("damaged.jpg")});
    replacePicture->trigger();
    QCOMPARE(r.f.state.rows, replaced);
    QCOMPARE(r.f.platform.messages.size(), 1);
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY(r.f.platform.messages[0].text.contains(QStringLiteral("damaged.jpg")));
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

// Rows past the count are kept, greyed and unnumbered; being aside goes with the place, not
// with the row.
void ResourcesPageTest::rowsBeyondTheCountAreAside()
{
    Resources r(2, QStringLiteral("PSN PSN PSN -S-"));
    const auto header = [&r](int row) {
        return r.table()->verticalHeaderItem(row)->text();
    };
    const auto grey = [&r](int row, int column) {
        return r.table()->item(row, column)->foreground().color() == AsideGrey;
    };
    QCOMPARE(r.table()->rowCount(), 4);
    QCOMPARE(header(0), QStringLiteral("1"));
    QCOMPARE(header(1), QStringLiteral("2"));
    QCOMPARE(header(2), QStringLiteral("–"));
    QCOMPARE(header(3), QStringLiteral("–"));
    for (int column : {PictureColumn, SoundColumn, NameColumn}) {
        QVERIFY(!grey(0, column) && !grey(1, column));
        QVERIFY(grey(2, column));
    }
    QVERIFY(r.table()->item(2, NameColumn)->toolTip().contains(QStringLiteral("Aparte")));

    r.select({2});
    r.key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(r.f.rowNames(), QStringList({"R1", "R3", "R2", ""}));
    QCOMPARE(header(1), QStringLiteral("2"));
    QCOMPARE(header(2), QStringLiteral("–"));
    QVERIFY(!grey(1, NameColumn));
    QVERIFY(grey(2, NameColumn));
    QVERIFY(!r.table()->item(1, NameColumn)->toolTip().contains(QStringLiteral("Aparte")));

    // Aside, a row's picture still shows as the player will show it.
    QToolTip::hideText();
    r.table()->setFocus();
    r.table()->setCurrentCell(2, PictureColumn);
    QTest::keyClick(r.table(), Qt::Key_Return);
    QVERIFY(tipWentUp());
    QVERIFY2(QToolTip::text().contains(
                 QUrl::fromLocalFile(r.draftPath(r.f.state.rows[2].picture)).toString()),
             qPrintable(QToolTip::text()));
}

// Forward with the rows as given ("PSN" a complete row; see Resources) and the answer to a
// question, if one is asked: the message or question shown, whether the page is left, and
// the count and row order afterwards.
void ResourcesPageTest::forwardCheck_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("answer"); // "sí", "no", or none queued
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QString>("orderAfter");

    const QString askRest = QStringLiteral("las filas completas? Las demás quedarán aparte, sin "
                                           "perderse.");
    QTest::newRow("complete") << 4 << "PSN PSN PSN PSN"
                              << "" << QString() << QString() << true << 4 << "R1 R2 R3 R4";
    QTest::newRow("an incomplete row aside does not count")
        << 4 << "PSN PSN PSN PSN PS-"
        << "" << QString() << QString() << true << 4 << "R1 R2 R3 R4 -";
    QTest::newRow("nothing yet")
        << 4 << ""
        << ""
        << "Para un paquete de cuatro nombres falta algo:\nFilas 1 a 4: no hay nada todavía."
        << QString() << false << 4 << "";
    QTest::newRow("each row says what it lacks")
        << 4 << "P-N -S- --- PSN"
        << ""
        << "Para un paquete de cuatro nombres falta algo:\nFila 1: falta el sonido.\nFila 2: "
           "faltan la imagen y el nombre.\nFila 3: está vacía."
        << QString() << false << 4 << "R1 - - R4";
    QTest::newRow("complete rows not a count: no offer")
        << 8 << "PSN PSN PSN PSN PSN"
        << ""
        << "Para un paquete de ocho nombres falta algo:\nFilas 6 a 8: no hay nada todavía."
        << QString() << false << 8 << "R1 R2 R3 R4 R5";
    const QString lacksSound =
        QStringLiteral("Para un paquete de cuatro nombres falta algo:\nFila 3: falta el sonido."
                       "\n\nTienes 3 filas completas. ¿Quieres que el paquete sea de tres "
                       "nombres, con ") +
        askRest;
    QTest::newRow("a row lacks its sound, offer refused")
        << 4 << "PSN PSN P-N PSN"
        << "no" << QString() << lacksSound << false << 4 << "R1 R2 R3 R4";
    QTest::newRow("a row lacks its sound, offer taken")
        << 4 << "PSN PSN P-N PSN"
        << "sí" << QString() << lacksSound << true << 3 << "R1 R2 R4 R3";
    QTest::newRow("the last row missing, offer refused")
        << 4 << "PSN PSN PSN"
        << "no" << QString()
        << "Para un paquete de cuatro nombres falta algo:\nFila 4: no hay nada todavía.\n\n"
           "Tienes 3 filas completas. ¿Quieres que el paquete sea de tres nombres, con todas "
           "las filas?"
        << false << 4 << "R1 R2 R3";
    QTest::newRow("rows missing, offer taken")
        << 6 << "PSN PSN PSN PSN"
        << "sí" << QString()
        << "Para un paquete de seis nombres falta algo:\nFilas 5 a 6: no hay nada todavía.\n\n"
           "Tienes 4 filas completas. ¿Quieres que el paquete sea de cuatro nombres, con todas "
           "las filas?"
        << true << 4 << "R1 R2 R3 R4";
    QTest::newRow("as many complete rows as the count, one incomplete among them")
        << 2 << "PSN PS- PSN"
        << "sí" << QString()
        << QStringLiteral("Para un paquete de dos nombres falta algo:\nFila 2: falta el "
                          "nombre.\n\nTienes 2 filas completas. ¿Quieres hacer el paquete con ") +
               askRest
        << true << 2 << "R1 R3 -";
    const QString moreComplete = QStringLiteral(
        "Tienes 3 filas completas y el paquete es de dos nombres. ¿Quieres que el paquete sea de "
        "tres nombres, con todas las filas?");
    QTest::newRow("more complete rows than the count, taken")
        << 2 << "PSN PSN PSN"
        << "sí" << QString() << moreComplete << true << 3 << "R1 R2 R3";
    QTest::newRow("more complete rows than the count, refused")
        << 2 << "PSN PSN PSN"
        << "no" << QString() << moreComplete << true << 2 << "R1 R2 R3";
    QTest::newRow("more complete rows than the count, an incomplete one among them")
        << 2 << "PSN PSN PS- PSN"
        << "sí" << QString()
        << QStringLiteral("Tienes 3 filas completas y el paquete es de dos nombres. ¿Quieres "
                          "que el paquete sea de tres nombres, con ") +
               askRest
        << true << 3 << "R1 R2 R4 -";
    QTest::newRow("more complete rows, not a count: no question")
        << 4 << "PSN PSN PSN PSN PSN"
        << "" << QString() << QString() << true << 4 << "R1 R2 R3 R4 R5";
}

void ResourcesPageTest::forwardCheck()
{
    QFETCH(int, count);
    QFETCH(QString, rows);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, question);
    QFETCH(bool, left);
    QFETCH(int, countAfter);
    QFETCH(QString, orderAfter);
    Resources r(count, rows);
    const DraftRows before = r.f.state.rows;
    if (!answer.isEmpty())
        r.f.platform.askAnswers.enqueue(answer == QStringLiteral("sí"));
    r.press("forwardHotspot");

    QCOMPARE(r.f.platform.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(r.f.platform.messages[0].text, message);
        QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
        QCOMPARE(r.f.platform.messages[0].title, QStringLiteral("Tornavela"));
    }
    QCOMPARE(r.f.platform.questions.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(r.f.platform.questions[0].text, question);
        QCOMPARE(r.f.platform.questions[0].title, QStringLiteral("Tornavela"));
    }
    QVERIFY(r.f.platform.unexpected.isEmpty());

    QCOMPARE(r.leftForward(), left);
    QVERIFY(r.f.wizard->isOpen(PageId::Resources));
    QCOMPARE(r.page()->isVisible(), !left);
    if (!left)
        QVERIFY(r.f.platform.cues.isEmpty());
    QCOMPARE(r.f.state.namesCount, countAfter);
    QCOMPARE(r.f.state.namesCountWord, countWord(countAfter));
    QCOMPARE(r.f.control<QLabel>(PageId::Resources, "namesCountWord")->text(),
             countWord(countAfter));
    QStringList names;
    for (const QString &name : r.f.rowNames())
        names << (name.isEmpty() ? QStringLiteral("-") : name);
    QCOMPARE(names.join(QLatin1Char(' ')), orderAfter);
    // Rows are put in another order, never lost or changed.
    QCOMPARE(r.f.state.rows.size(), before.size());
    for (const DraftRow &row : before)
        QVERIFY(r.f.state.rows.contains(row));
    if (left) {
        const std::optional<WizardState> saved = r.f.wizard->draft().load();
        QVERIFY(saved);
        QCOMPARE(saved->rows, r.f.state.rows);
    }
    // The table marks the rows aside by the count now.
    for (int row = 0; row < r.table()->rowCount(); ++row)
        QCOMPARE(r.table()->verticalHeaderItem(row)->text() == QStringLiteral("–"),
                 row >= countAfter);
    QVERIFY(r.filesInDestination().isEmpty());
}

// Nothing is lost by going back or stopping: the rows stay in the draft, without a question.
void ResourcesPageTest::backAndStopKeepTheRowsWithoutAsking_data()
{
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<PageId>("next");
    QTest::newRow("back") << "backHotspot" << PageId::Requirements;
    QTest::newRow("stop") << "stopHotspot" << PageId::QuitReminder;
}

void ResourcesPageTest::backAndStopKeepTheRowsWithoutAsking()
{
    QFETCH(QString, hotspot);
    QFETCH(PageId, next);
    Resources r(4, QStringLiteral("PSN -SN P--"));
    const DraftRows rows = r.f.state.rows;
    r.press(hotspot.toLatin1().constData());

    QVERIFY(r.f.platform.questions.isEmpty());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.lastCueIs(Cue::Back));
    QCOMPARE(r.f.wizard->openPages(), QList<PageId>{next});
    QCOMPARE(r.f.state.rows, rows);
    const std::optional<WizardState> saved = r.f.wizard->draft().load();
    QVERIFY(saved);
    QCOMPARE(saved->rows, rows);
    for (const DraftRow &row : rows)
        for (const DraftMedia *media : {&row.picture, &row.sound})
            if (!media->isEmpty())
                QVERIFY(QFile::exists(r.draftPath(*media)));
    QVERIFY(r.filesInDestination().isEmpty());

    if (next == PageId::Requirements) {
        // Forward again: the same rows.
        WizardFixture::press(r.f.control(PageId::Requirements, "forwardHotspot"));
        WizardFixture::settle();
        QCOMPARE(r.f.wizard->openPages(), QList<PageId>{PageId::Resources});
        const QStringList expected{"r1.gif|r1.wav|R1", "|r2.wav|R2", "r3.gif||"};
        QCOMPARE(r.stateRows(), expected);
        QCOMPARE(r.shownRows().replaceInStrings(QStringLiteral("*"), QString()), expected);
    }
}

// The example words stand each over the middle of its heading, in whatever typeface the page
// got (within half a blank), and each heading over its column of the table.
void ResourcesPageTest::exampleRowStandsOverTheColumns()
{
    Resources r;
    auto *row = r.f.control<QLabel>(PageId::Resources, "exampleRow");
    QVERIFY(row);
    const QString text = row->text();
    const QFontMetrics metrics(row->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const struct
    {
        const char *word;
        const char *heading;
    } columns[] = {{"naranja.wav", "soundHeading"}, {"NARANJA", "nameHeading"}};
    QVERIFY(text.startsWith(QStringLiteral("naranja.gif ")));
    for (const auto &column : columns) {
        const QString word = QString::fromLatin1(column.word);
        const qsizetype at = text.indexOf(word);
        QVERIFY2(at > 0, column.word);
        const int middle = row->x() + metrics.horizontalAdvance(text.left(at)) +
                           metrics.horizontalAdvance(word) / 2;
        const int headingMiddle =
            r.f.control(PageId::Resources, column.heading)->geometry().center().x();
        QVERIFY2(std::abs(middle - headingMiddle) <= blank / 2 + 1,
                 qPrintable(
                     QStringLiteral("%1: %2 against %3").arg(word).arg(middle).arg(headingMiddle)));
    }
    QVERIFY(metrics.horizontalAdvance(text) <= row->width());

    QTableWidget *table = r.table();
    const char *headings[] = {"pictureHeading", "soundHeading", "nameHeading"};
    for (int column : {PictureColumn, SoundColumn, NameColumn}) {
        const int left = table->viewport()
                             ->mapTo(r.page(), QPoint(table->columnViewportPosition(column), 0))
                             .x();
        const int right =
            column == NameColumn
                ? table->viewport()->mapTo(r.page(), QPoint(0, 0)).x() + table->viewport()->width()
                : left + table->columnWidth(column);
        const int middle =
            r.f.control(PageId::Resources, headings[column])->geometry().center().x();
        QVERIFY2(left < middle && middle < right,
                 qPrintable(QStringLiteral("%1: %2 outside %3..%4")
                                .arg(QLatin1String(headings[column]))
                                .arg(middle)
                                .arg(left)
                                .arg(right)));
    }
}

PictureInfo pictureIn(const Resources &r, const DraftMedia &media)
{
    return readPictureInfo(pathFromUtf8(r.draftPath(media).toStdString()));
}

SoundInfo soundIn(const Resources &r, const DraftMedia &media)
{
    return readSoundInfo(pathFromUtf8(r.draftPath(media).toStdString()));
}

// Several phone photos in one pick: each becomes a picture the player shows, in the order
// picked, and the teacher is told once of all that was converted and once of all refused.
void ResourcesPageTest::photosAreConvertedAndToldOnce()
{
    Resources r;
    r.f.platform.fileAnswers.enqueue({fixture("transparent.png"), fixture("small.gif"),
                                      fixture("damaged.jpg"), fixture("rotated.jpg"),
                                      fixture("large.gif")});
    r.pressButton("addPicturesButton", "addPicturesButtonPressed");

    QCOMPARE(r.stateRows(),
             QStringList({"transparent.bmp||", "small.gif||", "rotated.bmp||", "large.bmp||"}));
    // Each converted photo keeps its sharp copy for the web version beside the player's; the
    // GIF taken as it is has none.
    QStringList webCopies;
    for (const DraftRow &row : r.f.state.rows)
        webCopies << row.picture.webPicture;
    QCOMPARE(webCopies.filter(QRegularExpression(QStringLiteral("\\.jpg$"))).size(), 3);
    QVERIFY(webCopies[1].isEmpty());
    QCOMPARE(r.draftFiles().size(), 4 + 3);
    for (const DraftRow &row : r.f.state.rows) {
        const PictureInfo picture = pictureIn(r, row.picture);
        QVERIFY2(playerShows(picture), qPrintable(row.picture.name));
        QVERIFY(picture.width <= PlayerPictureWidth && picture.height <= PlayerPictureHeight);
        QVERIFY(row.picture.file.endsWith(QLatin1Char('.') + QFileInfo(row.picture.name).suffix()));
    }
    // Turned by its EXIF tag: taller than wide.
    const PictureInfo rotated = pictureIn(r, r.f.state.rows[2].picture);
    QVERIFY(rotated.height > rotated.width);
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[1].picture)), contentOf(fixture("small.gif")));

    QCOMPARE(r.f.platform.messages.size(), 2);
    const auto &refused = r.f.platform.messages[0];
    QCOMPARE(refused.icon, Platform::Icon::Warning);
    QVERIFY2(refused.text.contains(QStringLiteral("damaged.jpg")), qPrintable(refused.text));
    const auto &converted = r.f.platform.messages[1];
    QCOMPARE(converted.icon, Platform::Icon::Information);
    for (const char *line : {"transparent.png → transparent.bmp", "rotated.jpg → rotated.bmp",
                             "large.gif → large.bmp"})
        QVERIFY2(converted.text.contains(QString::fromUtf8(line)), qPrintable(converted.text));
    QVERIFY(!converted.text.contains(QStringLiteral("small.gif")));

    // Each picture says what was done to it, under the copy as the player will show it.
    const QString tip = r.table()->item(0, PictureColumn)->toolTip();
    QVERIFY2(
        tip.contains(QStringLiteral("<img src=")) &&
            tip.contains(QUrl::fromLocalFile(r.draftPath(r.f.state.rows[0].picture)).toString()) &&
            tip.contains(QStringLiteral("transparent.png")),
        qPrintable(tip));
    QVERIFY(!r.table()->item(1, PictureColumn)->toolTip().contains(QStringLiteral("→")));
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

void ResourcesPageTest::voiceNotesAreConvertedAndASilentVideoRefused()
{
    Resources r;
    for (const char *name : {"tone.mp3", "tone.ogg", "tone.flac", "adpcm.wav"})
        r.pick({fixture(name)}, false);
    r.pick({fixture("pcm.wav"), fixture("voice.m4a"), fixture("silent.mp4"), fixture("melody.mid")},
           false);

    QCOMPARE(r.stateRows(), QStringList({"|tone.wav|", "|tone.wav|", "|tone.wav|", "|adpcm.wav|",
                                         "|pcm.wav|", "|voice.wav|", "|melody.mid|"}));
    QCOMPARE(r.draftFiles().size(), 7);
    for (int row : {0, 1, 2, 3, 5}) {
        const SoundInfo sound = soundIn(r, r.f.state.rows[row].sound);
        QVERIFY2(playerPlays(sound), qPrintable(r.f.state.rows[row].sound.name));
        QCOMPARE(sound.formatTag, 1);
        QCOMPARE(sound.channels, 1);
        QCOMPARE(sound.sampleRate, 22050u);
        QCOMPARE(sound.bitsPerSample, 16);
    }
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[4].sound)), contentOf(fixture("pcm.wav")));
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[6].sound)), contentOf(fixture("melody.mid")));
    // A single converted file is told in its cell, not in a box.
    QVERIFY(r.table()->item(0, SoundColumn)->toolTip().contains(QStringLiteral("tone.mp3")));
    // The refusal first, then the conversions of that pick.
    QCOMPARE(r.f.platform.messages.size(), 2);
    QCOMPARE(r.f.platform.messages[1].icon, Platform::Icon::Information);
    QVERIFY2(r.f.platform.messages[1].text.contains(QStringLiteral("voice.m4a → voice.wav")),
             qPrintable(r.f.platform.messages[1].text));
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY2(r.f.platform.messages[0].text.contains(QStringLiteral("silent.mp4")) &&
                 r.f.platform.messages[0].text.contains(QStringLiteral("Es un vídeo sin sonido")),
             qPrintable(r.f.platform.messages.value(0).text));
    QVERIFY(r.filesInDestination().isEmpty());
}

// A row without a sound offers the computer's voice and a recording in its sound cell, once
// it has a name to say.
void ResourcesPageTest::aRowWithoutASoundGetsAVoice()
{
    Resources r;
    const auto button = [&r](int row, const char *name) -> QToolButton * {
        QWidget *cell = r.table()->cellWidget(row, SoundColumn);
        return cell ? cell->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
    };
    r.addPicture(r.source(QStringLiteral("sin nombre.gif")));
    QVERIFY(button(0, "speakButton") && button(0, "recordButton"));
    QVERIFY(!button(0, "speakButton")->isEnabled() && !button(0, "recordButton")->isEnabled());
    // A name written in place is enough.
    QVERIFY(r.editName(0, QStringLiteral("F2"), QStringLiteral("Ñandú grande")));
    QVERIFY(button(0, "speakButton") && button(0, "speakButton")->isEnabled());
    QVERIFY(button(0, "recordButton")->isEnabled());
    QVERIFY2(button(0, "speakButton")->toolTip().contains(QStringLiteral("«Ñandú grande»")),
             qPrintable(button(0, "speakButton")->toolTip()));
    r.addName(QStringLiteral("ÁRBOL"));
    r.addName(QStringLiteral("sol"));

    button(0, "speakButton")->click();
    WizardFixture::settle();
    if (!computerSpeaks()) {
        QVERIFY(r.f.state.rows[0].sound.isEmpty());
        QCOMPARE(r.f.platform.messages.size(), 1);
        QVERIFY2(r.f.platform.messages.first().text.contains(
                     QStringLiteral("Windows no tiene ninguna voz en español")),
                 qPrintable(r.f.platform.messages.first().text));
        QSKIP("no Spanish SAPI voice here (Wine has none): only the message for its absence was "
              "checked");
    }
    const DraftMedia spoken = r.f.state.rows[0].sound;
    QCOMPARE(spoken.name, QStringLiteral("Nandu_grande.wav"));
    QVERIFY(spoken.note.contains(QStringLiteral("Ñandú grande")));
    const SoundInfo info = soundIn(r, spoken);
    QVERIFY(playerPlays(info));
    QCOMPARE(info.formatTag, 1);
    // Half a second of 16-bit mono speech at the least.
    QVERIFY(QFileInfo(r.draftPath(spoken)).size() > info.sampleRate);
    QVERIFY(!r.table()->cellWidget(0, SoundColumn));
    QCOMPARE(r.table()->item(0, SoundColumn)->text(), QStringLiteral("Nandu_grande.wav"));

    // The teacher's own voice for the next one; a discarded recording adds nothing.
    QVERIFY(button(1, "recordButton")->toolTip().contains(QStringLiteral("«ÁRBOL»")));
    button(1, "recordButton")->click();
    WizardFixture::settle();
    QVERIFY(r.f.state.rows[1].sound.isEmpty());
    QCOMPARE(r.f.platform.recordings.size(), 1);
    const QByteArray recording = QByteArray::fromStdString(test::waveBytes(1, 1, 16, "voz"));
    r.f.platform.recordingAnswers.enqueue(recording);
    button(1, "recordButton")->click();
    WizardFixture::settle();
    QCOMPARE(r.f.state.rows[1].sound.name, QStringLiteral("ARBOL.wav"));
    QCOMPARE(contentOf(r.draftPath(r.f.state.rows[1].sound)), recording);
    QVERIFY(r.f.platform.recordings[1].endsWith(QStringLiteral("ARBOL.wav")));
    QVERIFY(!QFile::exists(r.f.platform.recordings[1])); // the scratch copy is gone

    // A picked sound takes the row still without one; then no row offers a voice.
    r.addSound(r.source(QStringLiteral("sol.wav")));
    QCOMPARE(r.f.state.rows[2].sound.name, QStringLiteral("sol.wav"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!r.table()->cellWidget(row, SoundColumn));
    // Its sound removed, a row offers them again.
    r.select({0});
    r.pressButton("removeSoundsButton", "removeSoundsButtonPressed");
    QVERIFY(button(0, "speakButton") && button(0, "speakButton")->isEnabled());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.filesInDestination().isEmpty());
}

// A double click or Return on a sound plays the draft's copy (MIDI through the desktop); on a
// picture it shows the picture as the player will.
void ResourcesPageTest::picturesShowAndSoundsPlay()
{
    Resources r;
    r.addSound(r.source(QStringLiteral("risa.wav")));
    r.pick({fixture("melody.mid")}, false);
    r.addPicture(r.source(QStringLiteral("naranja.gif")));
    const DraftRows rows = r.f.state.rows;
    r.doubleClick(0, SoundColumn);
    r.doubleClick(1, SoundColumn);
    QCOMPARE(r.f.platform.cues, QStringList{r.draftPath(rows[0].sound)});
    QCOMPARE(r.f.platform.openedDocuments, QStringList{r.draftPath(rows[1].sound)});
    QVERIFY(r.f.platform.messages.isEmpty());

    // A click on the play sign plays it too.
    const QRect sound = r.cell(0, SoundColumn);
    QTest::mouseClick(r.table()->viewport(), Qt::LeftButton, {},
                      QPoint(sound.left() + 8, sound.center().y()));
    QCOMPARE(r.f.platform.cues.size(), 2);
    QCOMPARE(r.f.platform.cues.last(), r.draftPath(rows[0].sound));

    // Without a program for MIDI the teacher is told, not left with silence.
    r.f.platform.openDocumentResult = false;
    r.doubleClick(1, SoundColumn);
    QCOMPARE(r.f.platform.messages.size(), 1);
    QVERIFY(r.f.platform.messages[0].text.contains(QStringLiteral("«melody.mid»")));
    r.f.platform.messages.clear();

    // The keyboard too: Return on the sound plays it, on the picture shows it; neither is
    // the page's Adelante.
    r.table()->setFocus();
    r.table()->setCurrentCell(0, SoundColumn);
    QTest::keyClick(r.table(), Qt::Key_Return);
    WizardFixture::settle();
    QCOMPARE(r.f.platform.cues.size(), 3);
    QToolTip::hideText();
    r.table()->setCurrentCell(0, PictureColumn);
    QTest::keyClick(r.table(), Qt::Key_Return);
    QVERIFY(tipWentUp());
    QCOMPARE(QToolTip::text(), r.table()->item(0, PictureColumn)->toolTip());
    QVERIFY(
        QToolTip::text().contains(QUrl::fromLocalFile(r.draftPath(rows[0].picture)).toString()));
    WizardFixture::settle();
    QVERIFY2(r.f.platform.messages.isEmpty(), qPrintable(r.f.platform.messages.value(0).text));
    QVERIFY(r.f.platform.questions.isEmpty());
    QVERIFY(r.page()->isVisible());
    QVERIFY(!r.f.wizard->isOpen(PageId::Build));
    QCOMPARE(r.f.platform.cues.size(), 3);
    QVERIFY(r.f.state.rows == rows);
}

// The sound cell's tip invites a double click, and the play sign plays on a click: a double
// click on the sign is still one request, not a sound started again and again (for MIDI, the
// desktop's player opened several times).
void ResourcesPageTest::aDoubleClickOnThePlaySignPlaysOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("WAV") << "risa.wav";
    QTest::newRow("MIDI") << "melody.mid";
}

void ResourcesPageTest::aDoubleClickOnThePlaySignPlaysOnce()
{
    QFETCH(QString, file);
    Resources r;
    r.addSound(file.endsWith(QStringLiteral(".mid")) ? fixture("melody.mid") : r.source(file));
    QCOMPARE(r.f.state.rows.size(), 1);
    const QRect sound = r.cell(0, SoundColumn);
    r.doubleClickAt(QPoint(sound.left() + 8, sound.center().y()));
    const QStringList played = r.f.platform.cues + r.f.platform.openedDocuments;
    QCOMPARE(played, QStringList{r.draftPath(r.f.state.rows[0].sound)});
}

// Photos and recordings dragged onto the rows go each to the first row lacking its kind, told
// apart by what they hold, not by their names; the whole drop is told once.
void ResourcesPageTest::droppedFilesFillTheRowsLackingThem_data()
{
    QTest::addColumn<QString>("rows");
    // Fixtures by name; "name=fixture" is a copy of the fixture under that name, "name:text"
    // a text file; anything with "://" is a URL as it is.
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    // What the one message says; nothing when none is expected.
    QTest::addColumn<QStringList>("told");

    QTest::newRow("two photos and a recording")
        << "N PN N" << QStringList{"rotated.jpg", "voice.m4a", "small.gif"}
        << QStringList{"rotated.bmp|voice.wav|R1", "r2.gif||R2", "small.gif||R3"}
        << QStringList{"rotated.jpg → rotated.bmp", "voice.m4a → voice.wav"};
    QTest::newRow("names that say nothing or mislead")
        << "PN" << QStringList{"grabación=pcm.wav", "foto.wav=small.gif"}
        << QStringList{"r1.gif|grabación.wav|R1", "foto.bmp||"}
        << QStringList{"foto.wav → foto.bmp", "grabación → grabación.wav"};
    QTest::newRow("a file that is neither is named")
        << "" << QStringList{"notas.txt:la lista de la clase", "small.gif"}
        << QStringList{"small.gif||"} << QStringList{"«notas.txt»"};
    QTest::newRow("one converted photo says so in its cell")
        << "" << QStringList{"transparent.png"} << QStringList{"transparent.bmp||"}
        << QStringList{};
}

void ResourcesPageTest::droppedFilesFillTheRowsLackingThem()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, told);
    Resources r(4, rows);
    QStringList paths;
    for (const QString &entry : dropped) {
        if (entry.contains(QLatin1Char('='))) {
            const QString path = QDir(r.sources).filePath(entry.section(QLatin1Char('='), 0, 0));
            QVERIFY(QFile::copy(fixture(qPrintable(entry.section(QLatin1Char('='), 1))), path));
            paths << path;
        } else if (entry.contains(QLatin1Char(':')) && !entry.contains(QStringLiteral("://"))) {
            const QString path = QDir(r.sources).filePath(entry.section(QLatin1Char(':'), 0, 0));
            QVERIFY(writeFile(path, entry.section(QLatin1Char(':'), 1).toUtf8()));
            paths << path;
        } else {
            paths << fixture(qPrintable(entry));
        }
    }

    QVERIFY(r.drop(paths));
    QCOMPARE(r.stateRows(), expected);
    QCOMPARE(unstarred(r.shownRows().join(QLatin1Char(' '))), r.stateRows().join(QLatin1Char(' ')));
    QCOMPARE(r.f.platform.messages.size(), told.isEmpty() ? 0 : 1);
    for (const QString &words : told)
        QVERIFY2(r.f.platform.messages[0].text.contains(words),
                 qPrintable(r.f.platform.messages[0].text));
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

void ResourcesPageTest::namesFromFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("capitals, accents kept") << "perro_pequeño.png"
                                            << "PERRO PEQUEÑO";
    QTest::newRow("hyphens, blanks and letter case") << " Árbol--grande .JPG"
                                                     << "ÁRBOL GRANDE";
    QTest::newRow("only the last extension goes") << "sol.de.día.m4a"
                                                  << "SOL.DE.DÍA";
    // As a Mac writes names: the accent apart from its letter.
    QTest::newRow("accent apart") << QStringLiteral("n\u0303andu\u0301.wav")
                                  << QStringLiteral("\u00d1AND\u00da");
}

void ResourcesPageTest::namesFromFileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QCOMPARE(nameFromFileName(fileName), name);
}

// A whole folder, dropped or chosen, gives a row for each name its files say: the picture and
// the sound of one name together, either alone with a gap. Its folders are not looked into.
void ResourcesPageTest::aFolderGivesRowsPairedByName_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("dropped") << false;
    QTest::newRow("chosen with the button") << true;
}

void ResourcesPageTest::aFolderGivesRowsPairedByName()
{
    QFETCH(bool, chosen);
    // The empty second row is filled first; then rows are added.
    Resources r(4, QStringLiteral("PSN -"));
    const QDir folder(QDir(r.sources).filePath(QStringLiteral("Animales")));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("más"))));
    const struct
    {
        const char *name;
        const char *fixture;
    } files[] = {{"gato.jpg", "rotated.jpg"},
                 {"Gato.m4a", "voice.m4a"},
                 {"perro_pequeño.png", "transparent.png"},
                 {"luna.wav", "pcm.wav"},
                 {"más/sol.gif", "small.gif"}};
    for (const auto &file : files)
        QVERIFY(QFile::copy(fixture(file.fixture), folder.filePath(QString::fromUtf8(file.name))));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notas.txt")), "gato, perro, luna"));

    if (chosen) {
        r.f.platform.folderAnswers.enqueue(QDir::toNativeSeparators(folder.path()));
        r.pressButton("addFolderButton", "addFolderButtonPressed");
    } else {
        QVERIFY(r.drop({folder.path()}));
    }

    QCOMPARE(r.stateRows(), QStringList({"r1.gif|r1.wav|R1", "gato.bmp|Gato.wav|GATO",
                                         "|luna.wav|LUNA", "perro_pequeño.bmp||PERRO PEQUEÑO"}));
    QCOMPARE(unstarred(r.shownRows().join(QLatin1Char(' '))), r.stateRows().join(QLatin1Char(' ')));
    QCOMPARE(r.f.platform.messages.size(), 1);
    const auto &told = r.f.platform.messages[0];
    QCOMPARE(told.icon, Platform::Icon::Information);
    for (const QString &words :
         {QStringLiteral("Se han añadido 3 filas: 1 con imagen y sonido, 1 solo con imagen, 1 "
                         "solo con sonido."),
          QStringLiteral("Se ha dejado «notas.txt», que no es una imagen ni un sonido."),
          QStringLiteral("Las carpetas que hay dentro de otra no se miran"),
          QStringLiteral("gato.jpg → gato.bmp"), QStringLiteral("Gato.m4a → Gato.wav")})
        QVERIFY2(told.text.contains(words), qPrintable(told.text));
    QVERIFY(!told.text.contains(QStringLiteral("sol.gif")));
    // Two pictures converted, each with its sharp copy for the web version.
    QCOMPARE(r.draftFiles().size(), 2 + 4 + 2);
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.platform.unexpected.isEmpty());

    // The folder inside is a folder of its own, one row long.
    r.f.platform.messages.clear();
    QVERIFY(r.drop({folder.filePath(QStringLiteral("más"))}));
    QCOMPARE(r.stateRows().last(), QStringLiteral("sol.gif||SOL"));
    QCOMPARE(r.f.platform.messages.size(), 1);
    QVERIFY2(r.f.platform.messages[0].text.startsWith(
                 QStringLiteral("Se ha añadido 1 fila solo con imagen.")),
             qPrintable(r.f.platform.messages[0].text));

    // A folder with nothing to take says so and adds nothing.
    const DraftRows before = r.f.state.rows;
    r.f.platform.messages.clear();
    const QString nothing = QDir(r.sources).filePath(QStringLiteral("Vacía"));
    QVERIFY(QDir().mkpath(nothing));
    QVERIFY(writeFile(QDir(nothing).filePath(QStringLiteral("léeme.pdf")), "%PDF-1.4"));
    QVERIFY(r.drop({nothing}));
    QCOMPARE(r.f.state.rows, before);
    QCOMPARE(r.f.platform.messages.size(), 1);
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY2(r.f.platform.messages[0].text.contains(
                 QStringLiteral("En la carpeta «Vacía» no hay imágenes ni sonidos.")),
             qPrintable(r.f.platform.messages[0].text));
}

// The row's menu gives the computer's voice or the teacher's own also to a row that has a
// sound: the new one takes its place.
void ResourcesPageTest::theMenusVoiceReplacesASound_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("voice") << "speakName"
                           << "Decir «R2» con la voz del ordenador";
    QTest::newRow("recording") << "recordName"
                               << "Grabar «R2» con mi voz…";
}

void ResourcesPageTest::theMenusVoiceReplacesASound()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    Resources r(4, QStringLiteral("PS PSN"));
    const DraftRows before = r.f.state.rows;
    QAction *voice = r.action(qPrintable(action));
    QVERIFY(voice && r.table()->actions().contains(voice));
    r.select({0});
    QVERIFY(!voice->isEnabled()); // nothing to say without a name
    r.select({1});
    QVERIFY(voice->isEnabled());
    QCOMPARE(voice->text(), text);

    const QByteArray recording = QByteArray::fromStdString(test::waveBytes(1, 1, 16, "voz"));
    r.f.platform.recordingAnswers.enqueue(recording);
    voice->trigger();
    WizardFixture::settle();
    if (action == QStringLiteral("speakName") && !computerSpeaks())
        QSKIP("no Spanish SAPI voice here (Wine has none)");
    const DraftMedia sound = r.f.state.rows[1].sound;
    QCOMPARE(sound.name, QStringLiteral("R2.wav"));
    QVERIFY(sound.file != before[1].sound.file);
    if (action == QStringLiteral("recordName"))
        QCOMPARE(contentOf(r.draftPath(sound)), recording);
    else
        QVERIFY(playerPlays(soundIn(r, sound)));
    QVERIFY(!QFile::exists(r.draftPath(before[1].sound)));
    QCOMPARE(r.f.state.rows[1].picture, before[1].picture);
    QCOMPARE(r.f.state.rows[0], before[0]);
    QVERIFY(r.f.platform.messages.isEmpty());
}

// The computer's voice speaks the activities' language; where there is none for it, the row's
// note says which language the voice spoke.
void ResourcesPageTest::theVoiceSpeaksTheActivitiesLanguage_data()
{
    QTest::addColumn<ActivityLanguage>("language");
    QTest::addColumn<QString>("note");
    QTest::newRow("Spanish") << ActivityLanguage::Spanish << "R2: dicho con la voz del ordenador.";
    QTest::newRow("Catalan") << ActivityLanguage::Catalan << "R2: dicho con la voz del ordenador.";
    QTest::newRow("Galician, in Portuguese")
        << ActivityLanguage::Galician
        << "R2: dicho con la voz del ordenador en portugués, a falta de una voz en gallego.";
}

void ResourcesPageTest::theVoiceSpeaksTheActivitiesLanguage()
{
    QFETCH(ActivityLanguage, language);
    QFETCH(QString, note);
#ifdef Q_OS_WIN
    QSKIP("the voices depend on what Windows has installed (Wine has none)");
#endif
    Resources r(4, QStringLiteral("PS PSN"));
    r.f.state.activityLanguage = language;
    r.select({1});
    r.action("speakName")->trigger();
    WizardFixture::settle();
    QVERIFY2(r.f.platform.messages.isEmpty(), qPrintable(r.f.platform.messages.value(0).text));
    QCOMPARE(r.f.state.rows[1].sound.note, note);
    QVERIFY(playerPlays(soundIn(r, r.f.state.rows[1].sound)));
}

QTEST_MAIN(ResourcesPageTest)
#include "resources_page_test.moc"
