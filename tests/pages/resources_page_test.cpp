// The resources page: gathering pictures, sounds and names, copying the files into the
// package folder, removing entries, and the check before the build page.

#include "app/file_name_of.h"
#include "app/page.h"
#include "app/qt_platform.h"
#include "pages/resources_page.h"
#include "test_files.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "wizard_fixture.h"

#include <cstdlib>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>

using namespace tornavela;
using test::WizardFixture;
using test::writeFile;

namespace {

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

// The page with its package folder and a folder of the teacher's files, both temporary.
struct Resources
{
    QTemporaryDir root;
    QString destination = root.filePath(QStringLiteral("Tornavela"));
    QString sources = root.filePath(QStringLiteral("mis archivos"));
    WizardFixture f;

    explicit Resources(int count = 4, const char *word = "cuatro")
    {
        QDir().mkpath(destination);
        QDir().mkpath(sources);
        f.state.destinationFolder = destination;
        f.state.namesCountWord = word;
        f.state.namesCount = static_cast<std::int16_t>(count);
        // The build page and the quit reminder belong elsewhere; bare pages stand in.
        for (PageId id : {PageId::Build, PageId::QuitReminder})
            f.wizard->registerPage(id,
                                   [id](Wizard &w) { return new Page(w, id, standardFrame()); });
        f.openAt(PageId::Resources);
    }

    ResourcesPage *page() const { return qobject_cast<ResourcesPage *>(f.page(PageId::Resources)); }
    QListWidget *list(const char *name) const
    {
        return f.control<QListWidget>(PageId::Resources, name);
    }
    QStringList entries(const char *name) const
    {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row)
            texts << list(name)->item(row)->text();
        return texts;
    }
    QStringList filesInDestination() const
    {
        return QDir(destination).entryList(QDir::Files | QDir::Hidden, QDir::Name);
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
    void addPicture(const QString &path)
    {
        f.platform.fileAnswers.enqueue(path.isEmpty() ? QStringList() : QStringList{path});
        pressButton("imaimag", "Image1");
    }
    void addSound(const QString &path)
    {
        f.platform.fileAnswers.enqueue(path.isEmpty() ? QStringList() : QStringList{path});
        pressButton("Imasoni", "Image3");
    }
    void addName(const QString &answer)
    {
        f.platform.promptAnswers.enqueue(answer);
        pressButton("Imatxt", "Image5");
    }
    void select(const char *listName, int row)
    {
        QListWidget *box = list(listName);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(box->item(row)).center());
    }
    void fill(int pictures, int sounds, int names)
    {
        for (int i = 0; i < pictures; ++i)
            addPicture(source(QStringLiteral("imagen%1.gif").arg(i)));
        for (int i = 0; i < sounds; ++i)
            addSound(source(QStringLiteral("sonido%1.wav").arg(i)));
        for (int i = 0; i < names; ++i)
            addName(QStringLiteral("nombre %1").arg(i));
    }
    void press(const char *hotspot)
    {
        WizardFixture::press(f.control(PageId::Resources, hotspot));
        WizardFixture::settle();
    }
};

} // namespace

class ResourcesPageTest : public QObject
{
    Q_OBJECT
private slots:
    void fileNameOf_data();
    void fileNameOf();
    void addFileCopiesAndListsTheBareName_data();
    void addFileCopiesAndListsTheBareName();
    void filtersAdmitAnyLetterCase_data();
    void filtersAdmitAnyLetterCase();
    void pathsWithoutAFileNameAddNothing_data();
    void pathsWithoutAFileNameAddNothing();
    void samePictureTwiceSharesOneCopy();
    void sameNameFromTwoFoldersGetsTwoCopies();
    void copiesGetSafeNames_data();
    void copiesGetSafeNames();
    void removingKeepsOrDeletesTheCopy_data();
    void removingKeepsOrDeletesTheCopy();
    void removingNeedsASelection();
    void removingAPictureWhoseCopyIsGone();
    void namesAreAddedAsTyped_data();
    void namesAreAddedAsTyped();
    void forwardCheck_data();
    void forwardCheck();
    void passedCheckHidesThePageWithItsLists();
    void backAndForwardAgainGivesEmptyLists();
    void stopClosesThePage();
    void leavingWithEntriesAsksFirst_data();
    void leavingWithEntriesAsksFirst();
    void failedCopyAddsNothing_data();
    void failedCopyAddsNothing();
    void fileFromThePackageFolderIsLeftAlone();
    void exampleRowStandsOverTheLists();
    void photosAreConvertedAndToldOnce();
    void voiceNotesAreConvertedAndM4aRefused();
    void theNextNameWithoutASoundGetsAVoice();
    void entriesShowAndPlay();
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

void ResourcesPageTest::addFileCopiesAndListsTheBareName_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("file");
    QTest::newRow("picture") << true << "naranja.gif";
    QTest::newRow("sound") << false << "naranja.wav";
    QTest::newRow("accented name") << true << "ñandú.bmp";
}

void ResourcesPageTest::addFileCopiesAndListsTheBareName()
{
    QFETCH(bool, picture);
    QFETCH(QString, file);
    Resources r;
    const QString path = r.source(file, "contenido");
    picture ? r.addPicture(path) : r.addSound(path);
    QCOMPARE(r.entries(picture ? "List1" : "List2"), QStringList{file});
    QVERIFY(r.entries(picture ? "List2" : "List1").isEmpty());
    QCOMPARE(r.filesInDestination(), QStringList{file});
    // What the player takes is copied byte for byte.
    QCOMPARE(contentOf(QDir(r.destination).filePath(file)), teacherFile(file, "contenido"));
    QCOMPARE(contentOf(path), teacherFile(file, "contenido"));
    // The button shows again after its dialog.
    QVERIFY(r.f.control(PageId::Resources, picture ? "imaimag" : "Imasoni")->isVisible());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.platform.cues.isEmpty());

    QCOMPARE((picture ? r.f.state.pictureFiles : r.f.state.soundFiles), QStringList{file});
}

void ResourcesPageTest::filtersAdmitAnyLetterCase_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("FOTO.GIF") << true << "FOTO.GIF" << true;
    QTest::newRow("foto.Bmp") << true << "foto.Bmp" << true;
    QTest::newRow("phone photo") << true << "IMG_0042.JPG" << true;
    QTest::newRow("foto.png") << true << "foto.png" << true;
    QTest::newRow("foto.webp") << true << "foto.webp" << true;
    QTest::newRow("picture filter, sound") << true << "foto.wav" << false;
    QTest::newRow("picture filter, text") << true << "notas.txt" << false;
    QTest::newRow("RISA.WAV") << false << "RISA.WAV" << true;
    QTest::newRow("risa.MIDI") << false << "risa.MIDI" << true;
    QTest::newRow("risa.mid") << false << "risa.mid" << true;
    QTest::newRow("voice note") << false << "nota de voz.mp3" << true;
    QTest::newRow("voz.OGG") << false << "voz.OGG" << true;
    QTest::newRow("voz.opus") << false << "voz.opus" << true;
    QTest::newRow("voz.flac") << false << "voz.flac" << true;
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
    // The page's own filter, as the file dialog receives it on this platform.
    const QString qtFilter = QtPlatform::toQtFilter(r.f.platform.fileFilters.first());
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
    QVERIFY(r.entries("List1").isEmpty());
    QVERIFY(r.entries("List2").isEmpty());
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(r.f.platform.messages.isEmpty());
    QVERIFY(r.f.control(PageId::Resources, "imaimag")->isVisible());
}

void ResourcesPageTest::samePictureTwiceSharesOneCopy()
{
    Resources r;
    const QString path = r.source(QStringLiteral("naranja.gif"));
    r.addPicture(path);
    r.addPicture(path);
    QCOMPARE(r.entries("List1"), QStringList({"naranja.gif", "naranja.gif"}));
    QCOMPARE(r.filesInDestination(), QStringList{"naranja.gif"});

    r.select("List1", 1);
    r.pressButton("Imaeliima", "Image2");
    QCOMPARE(r.entries("List1"), QStringList{"naranja.gif"});
    QCOMPARE(r.filesInDestination(), QStringList{"naranja.gif"});

    r.select("List1", 0);
    r.pressButton("Imaeliima", "Image2");
    QVERIFY(r.entries("List1").isEmpty());
    QVERIFY(r.filesInDestination().isEmpty());
    QVERIFY(QFile::exists(path));
}

// A different file of a name already in the folder never replaces it: its copy gets a name of
// its own, and the list shows that name.
void ResourcesPageTest::sameNameFromTwoFoldersGetsTwoCopies()
{
    Resources r;
    const QString first = r.source(QStringLiteral("a/naranja.gif"), "primera");
    const QString second = r.source(QStringLiteral("b/naranja.gif"), "segunda");
    r.addPicture(first);
    r.addPicture(second);
    r.addPicture(first);
    QCOMPARE(r.entries("List1"), QStringList({"naranja.gif", "naranja-2.gif", "naranja.gif"}));
    QCOMPARE(r.f.state.pictureFiles, r.entries("List1"));
    QCOMPARE(r.filesInDestination(), QStringList({"naranja-2.gif", "naranja.gif"}));
    QCOMPARE(contentOf(QDir(r.destination).filePath("naranja.gif")),
             teacherFile("naranja.gif", "primera"));
    QCOMPARE(contentOf(QDir(r.destination).filePath("naranja-2.gif")),
             teacherFile("naranja.gif", "segunda"));

    // Nor does it replace a removed sound's copy, which stays in the folder.
    const QString sound = r.source(QStringLiteral("a/risa.wav"), "risa");
    r.addSound(sound);
    r.select("List2", 0);
    r.pressButton("Imaelisoni", "Image4");
    r.addSound(r.source(QStringLiteral("b/risa.wav"), "otra risa"));
    QCOMPARE(r.entries("List2"), QStringList{"risa-2.wav"});
    QCOMPARE(contentOf(QDir(r.destination).filePath("risa.wav")), teacherFile("risa.wav", "risa"));
    QVERIFY(r.f.platform.messages.isEmpty());
}

void ResourcesPageTest::copiesGetSafeNames_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::newRow("braces") << true << "naranja{1}.gif"
                            << "naranja_1_.gif";
    QTest::newRow("device name") << true << "CON.gif"
                                 << "CON_.gif";
    QTest::newRow("stock file's name") << false << "Bien3.wav"
                                       << "Bien3-2.wav";
    QTest::newRow("decomposed accent")
        << true << QStringLiteral("n\u0303u.gif") << QStringLiteral("\u00F1u.gif");
}

void ResourcesPageTest::copiesGetSafeNames()
{
    QFETCH(bool, picture);
    QFETCH(QString, file);
    QFETCH(QString, entry);
    Resources r;
    const QString path = r.source(file, "contenido");
    picture ? r.addPicture(path) : r.addSound(path);
    QCOMPARE(r.entries(picture ? "List1" : "List2"), QStringList{entry});
    QCOMPARE(r.filesInDestination(), QStringList{entry});
    QCOMPARE(contentOf(QDir(r.destination).filePath(entry)), teacherFile(file, "contenido"));
    QVERIFY(r.f.platform.messages.isEmpty());
}

void ResourcesPageTest::removingKeepsOrDeletesTheCopy_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("copyStays");
    QTest::newRow("picture") << true << false;
    QTest::newRow("sound") << false << true;
}

void ResourcesPageTest::removingKeepsOrDeletesTheCopy()
{
    QFETCH(bool, picture);
    QFETCH(bool, copyStays);
    Resources r;
    const char *listName = picture ? "List1" : "List2";
    for (const char *name : {"uno", "dos", "tres"}) {
        const QString path = r.source(QLatin1String(name) + (picture ? ".gif" : ".wav"));
        picture ? r.addPicture(path) : r.addSound(path);
    }
    const QString removed = picture ? "dos.gif" : "dos.wav";
    r.select(listName, 1);
    QVERIFY(r.list(listName)->item(1)->isSelected());
    picture ? r.pressButton("Imaeliima", "Image2") : r.pressButton("Imaelisoni", "Image4");
    // The entries after it move up.
    const QString ext = picture ? ".gif" : ".wav";
    QCOMPARE(r.entries(listName), QStringList({"uno" + ext, "tres" + ext}));
    QCOMPARE(r.filesInDestination().contains(removed), copyStays);
    QCOMPARE(r.filesInDestination().size(), copyStays ? 3 : 2);
    QVERIFY(r.f.control(PageId::Resources, picture ? "Imaeliima" : "Imaelisoni")->isVisible());
}

void ResourcesPageTest::removingNeedsASelection()
{
    Resources r;
    r.fill(2, 2, 2);
    r.pressButton("Imaeliima", "Image2");
    r.pressButton("Imaelisoni", "Image4");
    r.pressButton("Imaelitxt", "Image6");
    QCOMPARE(r.entries("List1").size(), 2);
    QCOMPARE(r.entries("List2").size(), 2);
    QCOMPARE(r.entries("List3").size(), 2);
    QCOMPARE(r.filesInDestination().size(), 4);

    // A removal leaves nothing selected, so a second press removes nothing more.
    r.select("List3", 0);
    r.pressButton("Imaelitxt", "Image6");
    r.pressButton("Imaelitxt", "Image6");
    QCOMPARE(r.entries("List3"), QStringList{"nombre 1"});
}

void ResourcesPageTest::removingAPictureWhoseCopyIsGone()
{
    Resources r;
    r.addPicture(r.source(QStringLiteral("naranja.gif")));
    r.addPicture(r.source(QStringLiteral("limon.gif")));
    QVERIFY(QFile::remove(QDir(r.destination).filePath("naranja.gif")));
    r.select("List1", 0);
    r.pressButton("Imaeliima", "Image2");
    QCOMPARE(r.entries("List1"), QStringList{"limon.gif"});
    QCOMPARE(r.filesInDestination(), QStringList{"limon.gif"});
    QVERIFY(r.f.platform.messages.isEmpty());
}

void ResourcesPageTest::namesAreAddedAsTyped_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("entries");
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
    QFETCH(QStringList, entries);
    Resources r;
    r.addName(answer);
    QCOMPARE(r.f.platform.prompts.size(), 1);
    QCOMPARE(r.f.platform.prompts[0].prompt,
             "Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en "
             "las actividades");
    QCOMPARE(r.f.platform.prompts[0].title, "Nombre");
    QCOMPARE(r.f.platform.prompts[0].defaultAnswer, "");
    QCOMPARE(r.entries("List3"), entries);
    QVERIFY(r.filesInDestination().isEmpty());

    QCOMPARE(r.f.state.names, entries);
}

void ResourcesPageTest::forwardCheck_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("names");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("4 3 5") << 4 << 3 << 5 << QStringList{"Sonidos", "Textos"};
    QTest::newRow("5 4 4") << 5 << 4 << 4 << QStringList{"Imágenes"};
    QTest::newRow("0 0 0") << 0 << 0 << 0 << QStringList{"Imágenes", "Sonidos", "Textos"};
    QTest::newRow("4 4 4") << 4 << 4 << 4 << QStringList{};
}

void ResourcesPageTest::forwardCheck()
{
    QFETCH(int, pictures);
    QFETCH(int, sounds);
    QFETCH(int, names);
    QFETCH(QStringList, titles);
    Resources r;
    r.fill(pictures, sounds, names);
    r.press("Labadelante");

    const struct
    {
        const char *title;
        const char *text;
        Platform::Icon icon;
    } expected[] = {
        {"Imágenes", "Recuerda que necesitas cuatro imágenes", Platform::Icon::Information},
        {"Sonidos", "Recuerda que necesitas cuatro sonidos", Platform::Icon::Question},
        {"Textos", "Recuerda que necesitas cuatro nombres", Platform::Icon::Warning},
    };
    QStringList shown;
    for (const auto &message : r.f.platform.messages) {
        shown << message.title;
        for (const auto &wanted : expected) {
            if (message.title == QString::fromUtf8(wanted.title)) {
                QCOMPARE(message.text, QString::fromUtf8(wanted.text));
                QCOMPARE(message.icon, wanted.icon);
            }
        }
    }
    QCOMPARE(shown, titles);

    const bool passed = titles.isEmpty();
    QVERIFY(r.f.wizard->isOpen(PageId::Resources));
    QCOMPARE(r.page()->isHidden(), passed);
    QCOMPARE(r.f.wizard->isOpen(PageId::Build), passed);
    QCOMPARE(r.f.platform.cues.size(), passed ? 1 : 0);
    QCOMPARE(r.entries("List1").size(), pictures);
    QCOMPARE(r.entries("List2").size(), sounds);
    QCOMPARE(r.entries("List3").size(), names);
    QCOMPARE(r.filesInDestination().size(), pictures + sounds);
}

void ResourcesPageTest::passedCheckHidesThePageWithItsLists()
{
    Resources r(2, "dos");
    r.addPicture(r.source(QStringLiteral("naranja.gif")));
    r.addPicture(r.source(QStringLiteral("limón.bmp")));
    r.addSound(r.source(QStringLiteral("naranja.wav")));
    r.addSound(r.source(QStringLiteral("limón.wav")));
    r.addName(QStringLiteral("NARANJA"));
    r.addName(QStringLiteral("limón"));
    r.press("Labadelante");
    QVERIFY(r.f.lastCueIs(Cue::Forward));
    QVERIFY(r.page()->isHidden());

    QCOMPARE(r.f.state.pictureFiles, QStringList({"naranja.gif", "limón.bmp"}));
    QCOMPARE(r.f.state.soundFiles, QStringList({"naranja.wav", "limón.wav"}));
    QCOMPARE(r.f.state.names, QStringList({"NARANJA", "limón"}));

    // Back from the build page shows the same page, lists intact.
    r.f.wizard->move(*r.f.page(PageId::Build), Trigger::Back);
    WizardFixture::settle();
    QVERIFY(r.page()->isVisible());
    QCOMPARE(r.entries("List1"), QStringList({"naranja.gif", "limón.bmp"}));
    QCOMPARE(r.entries("List3"), QStringList({"NARANJA", "limón"}));
    QCOMPARE(r.f.control<QLabel>(PageId::Resources, "Label5")->text(), "dos");
}

void ResourcesPageTest::backAndForwardAgainGivesEmptyLists()
{
    Resources r;
    r.fill(1, 1, 1);
    r.f.platform.askAnswers.enqueue(true);
    r.press("Labatras");
    QVERIFY(r.f.lastCueIs(Cue::Back));
    QCOMPARE(r.f.wizard->openPages(), QList<PageId>{PageId::Requirements});
    WizardFixture::press(r.f.control(PageId::Requirements, "Labadelante"));
    WizardFixture::settle();
    QCOMPARE(r.f.wizard->openPages(), QList<PageId>{PageId::Resources});
    QVERIFY(r.entries("List1").isEmpty());
    QVERIFY(r.entries("List2").isEmpty());
    QVERIFY(r.entries("List3").isEmpty());
    QCOMPARE(r.filesInDestination(), QStringList({"imagen0.gif", "sonido0.wav"}));
}

void ResourcesPageTest::stopClosesThePage()
{
    Resources r;
    r.fill(1, 0, 0);
    r.f.platform.askAnswers.enqueue(true);
    r.press("Labstop");
    QVERIFY(r.f.lastCueIs(Cue::Back));
    QCOMPARE(r.f.wizard->openPages(), QList<PageId>{PageId::QuitReminder});
    QCOMPARE(r.filesInDestination(), QStringList{"imagen0.gif"});
}

// One misclick must not throw away the gathered lists: with entries, Atrás and STOP ask first,
// and No stays with everything as it was; with none, they go without asking.
void ResourcesPageTest::leavingWithEntriesAsksFirst_data()
{
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<int>("names");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<PageId>("next");
    const QString back =
        QStringLiteral("Si vuelves atrás perderás las listas. ¿Quieres volver atrás?");
    const QString stop =
        QStringLiteral("Si terminas ahora perderás las listas. ¿Quieres terminar?");
    QTest::newRow("back, No") << "Labatras" << 1 << false << back << PageId::Resources;
    QTest::newRow("back, Sí") << "Labatras" << 1 << true << back << PageId::Requirements;
    QTest::newRow("back, empty") << "Labatras" << 0 << false << QString() << PageId::Requirements;
    QTest::newRow("stop, No") << "Labstop" << 1 << false << stop << PageId::Resources;
    QTest::newRow("stop, Sí") << "Labstop" << 1 << true << stop << PageId::QuitReminder;
    QTest::newRow("stop, empty") << "Labstop" << 0 << false << QString() << PageId::QuitReminder;
}

void ResourcesPageTest::leavingWithEntriesAsksFirst()
{
    QFETCH(QString, hotspot);
    QFETCH(int, names);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(PageId, next);
    Resources r;
    r.fill(0, 0, names);
    if (!question.isEmpty())
        r.f.platform.askAnswers.enqueue(answer);
    r.press(hotspot.toLatin1().constData());

    QCOMPARE(r.f.platform.questions.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(r.f.platform.questions[0].text, question);
        QCOMPARE(r.f.platform.questions[0].title, QStringLiteral("Tornavela"));
    }
    QCOMPARE(r.f.wizard->openPages(), QList<PageId>{next});
    if (next == PageId::Resources) {
        QVERIFY(r.page()->isVisible());
        QVERIFY(r.f.platform.cues.isEmpty());
        QCOMPARE(r.entries("List3"), QStringList{"nombre 0"});
        QCOMPARE(r.f.state.names, QStringList{"nombre 0"});
    }
}

void ResourcesPageTest::failedCopyAddsNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("package folder gone") << "no destination";
    QTest::newRow("package folder read-only") << "read-only destination";
}

void ResourcesPageTest::failedCopyAddsNothing()
{
    QFETCH(QString, fault);
    Resources r;
    QString path = r.source(QStringLiteral("naranja.gif"), "nueva");
    // An earlier copy of that name must survive the failed one.
    const QString copy = QDir(r.destination).filePath(QStringLiteral("naranja.gif"));
    QVERIFY(writeFile(copy, teacherFile("naranja.gif", "anterior")));

    if (fault == "missing") {
        path = QDir::toNativeSeparators(r.root.filePath(QStringLiteral("naranja.gif")));
    } else if (fault == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else if (fault == "unreadable") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    } else if (fault == "no destination") {
        r.f.state.destinationFolder = r.root.filePath(QStringLiteral("borrada"));
    } else if (fault == "read-only destination") {
        QVERIFY(
            QFile::setPermissions(r.destination, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(QDir(r.destination).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into read-only folders");
        }
    }

    r.addPicture(path);
    QFile::setPermissions(r.destination,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(r.entries("List1").isEmpty());
    QCOMPARE(r.f.platform.messages.size(), 1);
    QVERIFY2(r.f.platform.messages[0].text.contains(QStringLiteral("naranja.gif")),
             qPrintable(r.f.platform.messages[0].text));
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    // No half file, no stray temporary file, the earlier copy untouched.
    QCOMPARE(r.filesInDestination(), QStringList{"naranja.gif"});
    QCOMPARE(contentOf(copy), teacherFile("naranja.gif", "anterior"));
    QVERIFY(r.f.control(PageId::Resources, "imaimag")->isVisible());
}

void ResourcesPageTest::fileFromThePackageFolderIsLeftAlone()
{
    Resources r;
    const QByteArray content = teacherFile("naranja.gif", QByteArray(64 * 1024, 'x'));
    const QString inPlace = QDir(r.destination).filePath(QStringLiteral("naranja.gif"));
    QVERIFY(writeFile(inPlace, content));
    r.addPicture(QDir::toNativeSeparators(inPlace));
    // Reached through another spelling of the same folder as well.
    r.addPicture(QDir::toNativeSeparators(r.destination + QStringLiteral("/./naranja.gif")));
    QVERIFY(r.f.platform.messages.isEmpty());
    QCOMPARE(r.entries("List1"), QStringList({"naranja.gif", "naranja.gif"}));
    QCOMPARE(r.filesInDestination(), QStringList{"naranja.gif"});
    QCOMPARE(contentOf(inPlace), content);
}

// The example entries stand each over the middle of its list, in whatever typeface the page
// got: within half a blank of it.
void ResourcesPageTest::exampleRowStandsOverTheLists()
{
    Resources r;
    auto *row = r.f.control<QLabel>(PageId::Resources, "Label6");
    QVERIFY(row);
    const QString text = row->text();
    const QFontMetrics metrics(row->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const struct
    {
        const char *word;
        const char *list;
    } columns[] = {{"naranja.wav", "List2"}, {"NARANJA", "List3"}};
    QVERIFY(text.startsWith(QStringLiteral("naranja.gif ")));
    for (const auto &column : columns) {
        const QString word = QString::fromLatin1(column.word);
        const qsizetype at = text.indexOf(word);
        QVERIFY2(at > 0, column.word);
        const int middle = row->x() + metrics.horizontalAdvance(text.left(at)) +
                           metrics.horizontalAdvance(word) / 2;
        const int listMiddle = r.list(column.list)->geometry().center().x();
        QVERIFY2(
            std::abs(middle - listMiddle) <= blank / 2 + 1,
            qPrintable(QStringLiteral("%1: %2 against %3").arg(word).arg(middle).arg(listMiddle)));
    }
    QVERIFY(metrics.horizontalAdvance(text) <= row->width());
}

const QDir MediaFixtures(QStringLiteral(TORNAVELA_MEDIA_FIXTURES));

QString fixture(const char *name)
{
    return QDir::toNativeSeparators(MediaFixtures.filePath(QLatin1String(name)));
}

PictureInfo pictureIn(const Resources &r, const QString &name)
{
    return readPictureInfo(pathFromUtf8(QDir(r.destination).filePath(name).toStdString()));
}

SoundInfo soundIn(const Resources &r, const QString &name)
{
    return readSoundInfo(pathFromUtf8(QDir(r.destination).filePath(name).toStdString()));
}

// Several phone photos in one pick: each becomes a picture the player shows, in the order
// picked, and the teacher is told once of all that was converted and once of all refused.
void ResourcesPageTest::photosAreConvertedAndToldOnce()
{
    Resources r;
    r.f.platform.fileAnswers.enqueue({fixture("transparent.png"), fixture("small.gif"),
                                      fixture("damaged.jpg"), fixture("rotated.jpg"),
                                      fixture("large.gif")});
    r.pressButton("imaimag", "Image1");

    const QStringList expected{"transparent.bmp", "small.gif", "rotated.bmp", "large.bmp"};
    QCOMPARE(r.entries("List1"), expected);
    QCOMPARE(r.f.state.pictureFiles, expected);
    QCOMPARE(r.filesInDestination(),
             QStringList({"large.bmp", "rotated.bmp", "small.gif", "transparent.bmp"}));
    for (const QString &name : expected) {
        const PictureInfo picture = pictureIn(r, name);
        QVERIFY2(playerShows(picture), qPrintable(name));
        QVERIFY(picture.width_ <= PlayerPictureWidth && picture.height_ <= PlayerPictureHeight);
    }
    // Turned by its EXIF tag: taller than wide.
    QVERIFY(pictureIn(r, "rotated.bmp").height_ > pictureIn(r, "rotated.bmp").width_);
    QCOMPARE(contentOf(QDir(r.destination).filePath("small.gif")), contentOf(fixture("small.gif")));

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

    // Each entry says what was done to it, under a thumbnail of the copy.
    const QString tip = r.list("List1")->item(0)->toolTip();
    QVERIFY2(
        tip.contains(QStringLiteral("<img src=")) &&
            tip.contains(
                QUrl::fromLocalFile(QDir(r.destination).filePath("transparent.bmp")).toString()) &&
            tip.contains(QStringLiteral("transparent.png")),
        qPrintable(tip));
    QVERIFY(!r.list("List1")->item(1)->toolTip().contains(QStringLiteral("→")));
    QVERIFY(r.f.platform.unexpected.isEmpty());
}

void ResourcesPageTest::voiceNotesAreConvertedAndM4aRefused()
{
    Resources r;
    for (const char *name : {"tone.mp3", "tone.ogg", "tone.flac", "adpcm.wav"}) {
        r.f.platform.fileAnswers.enqueue({fixture(name)});
        r.pressButton("Imasoni", "Image3");
    }
    r.f.platform.fileAnswers.enqueue(
        {fixture("pcm.wav"), fixture("voice.m4a"), fixture("melody.mid")});
    r.pressButton("Imasoni", "Image3");

    const QStringList expected{"tone.wav",  "tone-2.wav", "tone-3.wav",
                               "adpcm.wav", "pcm.wav",    "melody.mid"};
    QCOMPARE(r.entries("List2"), expected);
    for (const QString &name : expected.first(4)) {
        const SoundInfo sound = soundIn(r, name);
        QVERIFY2(playerPlays(sound), qPrintable(name));
        QCOMPARE(sound.formatTag_, 1);
        QCOMPARE(sound.channels_, 1);
        QCOMPARE(sound.sampleRate_, 22050u);
        QCOMPARE(sound.bitsPerSample_, 16);
    }
    for (const char *name : {"pcm.wav", "melody.mid"})
        QCOMPARE(contentOf(QDir(r.destination).filePath(QLatin1String(name))),
                 contentOf(fixture(name)));
    // A single converted file is told in its entry, not in a box.
    QVERIFY(r.list("List2")->item(0)->toolTip().contains(QStringLiteral("tone.mp3")));
    QCOMPARE(r.f.platform.messages.size(), 1);
    QCOMPARE(r.f.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY2(r.f.platform.messages[0].text.contains(QStringLiteral("voice.m4a")) &&
                 r.f.platform.messages[0].text.contains(QStringLiteral("MP3")),
             qPrintable(r.f.platform.messages[0].text));
}

void ResourcesPageTest::theNextNameWithoutASoundGetsAVoice()
{
    Resources r;
    auto *speak = r.page()->findChild<QAction *>(QStringLiteral("speakNextName"));
    auto *record = r.page()->findChild<QAction *>(QStringLiteral("recordNextName"));
    QVERIFY(speak && record);
    QCOMPARE(r.list("List2")->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(r.list("List2")->actions().contains(speak));
    // No name waits for a sound yet.
    QVERIFY(!speak->isEnabled() && !record->isEnabled());

    r.addName(QStringLiteral("Ñandú grande"));
    r.addName(QStringLiteral("ÁRBOL"));
    r.addName(QStringLiteral("sol"));
    QVERIFY(speak->isEnabled());
    QVERIFY2(speak->text().contains(QStringLiteral("«Ñandú grande»")), qPrintable(speak->text()));
    speak->trigger();
    QCOMPARE(r.entries("List2"), QStringList{"Nandu_grande.wav"});
    const SoundInfo spoken = soundIn(r, "Nandu_grande.wav");
    QVERIFY(playerPlays(spoken));
    QCOMPARE(spoken.formatTag_, 1);
    // Half a second of 16-bit mono speech at the least.
    QVERIFY(QFileInfo(QDir(r.destination).filePath("Nandu_grande.wav")).size() >
            spoken.sampleRate_);

    // The teacher's own voice for the next one; a discarded recording adds nothing.
    QVERIFY(record->text().contains(QStringLiteral("«ÁRBOL»")));
    record->trigger();
    QCOMPARE(r.entries("List2").size(), 1);
    QCOMPARE(r.f.platform.recordings.size(), 1);
    const QByteArray recording = QByteArray::fromStdString(test::waveBytes(1, 1, 16, "voz"));
    r.f.platform.recordingAnswers.enqueue(recording);
    record->trigger();
    QCOMPARE(r.entries("List2"), QStringList({"Nandu_grande.wav", "ARBOL.wav"}));
    QCOMPARE(contentOf(QDir(r.destination).filePath("ARBOL.wav")), recording);
    QVERIFY(r.f.platform.recordings[1].endsWith(QStringLiteral("ARBOL.wav")));
    QVERIFY(!QFile::exists(r.f.platform.recordings[1])); // the scratch copy is gone

    // A picked sound takes the last name's row; then no name is left waiting.
    r.addSound(r.source(QStringLiteral("sol.wav")));
    QVERIFY(!speak->isEnabled() && !record->isEnabled());
    r.select("List2", 0);
    r.pressButton("Imaelisoni", "Image4");
    QVERIFY(speak->text().contains(QStringLiteral("«sol»")));
    QVERIFY(r.f.platform.messages.isEmpty());
}

void ResourcesPageTest::entriesShowAndPlay()
{
    Resources r;
    r.addSound(r.source(QStringLiteral("risa.wav")));
    r.f.platform.fileAnswers.enqueue({fixture("melody.mid")});
    r.pressButton("Imasoni", "Image3");
    r.addPicture(r.source(QStringLiteral("naranja.gif")));
    QListWidget *sounds = r.list("List2");
    for (int row : {0, 1}) {
        const QPoint at = sounds->visualItemRect(sounds->item(row)).center();
        // The click before the double click, as a mouse gives them.
        QTest::mouseClick(sounds->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(sounds->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(r.f.platform.cues, QStringList{QDir(r.destination).filePath("risa.wav")});
    QCOMPARE(r.f.platform.openedDocuments, QStringList{QDir(r.destination).filePath("melody.mid")});
    QVERIFY(r.f.platform.messages.isEmpty());
    // Without a program for MIDI the teacher is told, not left with silence.
    r.f.platform.openDocumentResult = false;
    const QPoint midi = sounds->visualItemRect(sounds->item(1)).center();
    QTest::mouseClick(sounds->viewport(), Qt::LeftButton, {}, midi);
    QTest::mouseDClick(sounds->viewport(), Qt::LeftButton, {}, midi);
    QCOMPARE(r.f.platform.messages.size(), 1);
    QVERIFY(r.f.platform.messages[0].text.contains(QStringLiteral("«melody.mid»")));

    // The keyboard too: Enter on the picture shows its thumbnail.
    QListWidget *pictures = r.list("List1");
    pictures->setFocus();
    pictures->setCurrentRow(0);
    QTest::keyClick(pictures, Qt::Key_Return);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), pictures->item(0)->toolTip());
}

QTEST_MAIN(ResourcesPageTest)
#include "resources_page_test.moc"
