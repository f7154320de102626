// The web version written from a package: what goes into the folder and the zip, and what a
// damaged package or an occupied folder gets instead.

#include "package_folder.h"
#include "package_test_support.h"
#include "tornavela/package_reader.h"
#include "tornavela/web_version.h"
#include "version_list.h"
#include "web_writing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <zip.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// The MIDI bytes every package the fixture builds gets as its second sound; the tests below expect
// no folder, zip or single file to carry these bytes, only what the renderer gives in their place.
const std::string Midi = test::midiBytes();
// What every working renderer returns, whatever path it is handed, so a rendered MIDI is
// recognized by comparing against this string, e.g. luna.mid arriving as luna.wav holding exactly
// these bytes.
const std::string RenderedMidi = test::waveBytes(1, 1, 16, "rendered");

// A stand-in for a page file: index.html names the others on lines of their own, as the page
// does; the others say which they are.
std::string standInPage(const std::string &name)
{
    // Only index.html gets markup: its stylesheet and its two scripts each sit on a line of their
    // own, which the single-file tests rely on when they look for the inlined style and script
    // blocks where those lines were.
    if (name == "index.html")
        return "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<title>página</title>\n"
               "<link rel=\"stylesheet\" href=\"tornavela.css\">\n</head>\n<body>\n"
               "<script src=\"paquete.js\"></script>\n<script src=\"tornavela.js\"></script>\n"
               "</body>\n</html>\n";
    return "/* página " + name + " */";
}

// A package of two names, one sound of them MIDI, and a stand-in page.
class WebVersionTest : public testing::Test
{
protected:
    // Declared before the three paths: members are initialized in declaration order and each path
    // is built from temp_.path(), so moving this below them would use the folder before it exists.
    test::TempFolder temp_;
    fs::path package_ = temp_.path() / "paquete";
    fs::path page_ = temp_.path() / "pagina";
    fs::path out_ = temp_.path() / "web";

    // Tests call SetUp again inside their loops after damaging the package or the page; each call
    // rebuilds the package, rewrites every page file and copies the schemas with
    // overwrite_existing, so repeating it is allowed.
    void SetUp() override
    {
        // Picture names in mixed case, Sol.gif against luna.bmp, let tests check that the data's
        // lower-case keys still lead to the file as it is really named.
        makePackage(package_, "Animales", {"Sol.gif", "luna.bmp"}, {"ÑANDÚ", "LUNA"});
        // The schema subfolder must exist before the copy loop below writes into it.
        fs::create_directories(page_ / ScormSchemaFolder);
        for (const char *name : WebPageFiles)
            writeBytes(page_ / name, standInPage(name));
        for (const char *schema : ScormSchemaFiles)
            fs::copy_file(fs::path(TORNAVELA_SCORM_SCHEMAS) / schema,
                          page_ / ScormSchemaFolder / schema, fs::copy_options::overwrite_existing);
    }

    // Its first picture a GIF, its second a BMP; its sounds a WAV and a MIDI file.
    fs::path makePackage(const fs::path &folder, const std::string &name,
                         const std::vector<std::string> &pictures,
                         const std::vector<std::string> &names,
                         const std::vector<std::string> &sounds = {"sol.wav", "luna.mid"},
                         ActivityLanguage language = ActivityLanguage::Spanish) const
    {
        // The folder is created first because the media files are written into it before the
        // package is built.
        fs::create_directories(folder);
        // One "serie" stock folder under the temporary folder serves every call; Spanish packages
        // get only the Spanish stock, any other language the stock of every language.
        const fs::path stock = temp_.path() / "serie";
        // findNamesCount is dereferenced unchecked, so "dos" must be a count it knows; the
        // picture, sound and name lists passed here hold two entries each to match it.
        PackageRequest request{
            .folder = folder,
            .count = *findNamesCount("dos"),
            .packageName = name,
            .lists = {.pictureFiles = pictures, .soundFiles = sounds, .names = names},
            .stockFolder = language == ActivityLanguage::Spanish
                               ? test::makeStockFolder(stock)
                               : test::makeStockFolderOfEveryLanguage(stock),
            .language = language};
        // pictures[0], pictures[1], sounds[0] and sounds[1] are indexed directly, so callers must
        // pass at least two of each; the GIF carries the package name, so two packages' first
        // pictures differ in bytes.
        writeBytes(folder / pathFromUtf8(pictures[0]), test::gifBytes(100, 60, name));
        writeBytes(folder / pathFromUtf8(pictures[1]), test::bmpBytes(120, 84));
        writeBytes(folder / pathFromUtf8(sounds[0]), test::waveBytes(1, 1, 16, "so"));
        writeBytes(folder / pathFromUtf8(sounds[1]), Midi);
        // The media are on disk before buildPackage runs, which reads the request's lists against
        // the folder.
        buildPackage(request);
        // The index path is the package name plus ".pac" in the folder, e.g. "Animales" gives
        // folder/Animales.pac.
        return folder / pathFromUtf8(name + ".pac");
    }

    // The index of the package SetUp builds; tests that rebuild or damage it still reach it here.
    fs::path index() const { return package_ / "Animales.pac"; }

    // With renders false, renderMidi stays unset, which the missing-sound tests use to show a MIDI
    // with no renderer at all; with true, every MIDI becomes RenderedMidi.
    WebVersionOptions options(bool renders = true) const
    {
        WebVersionOptions given{.pageFolder = page_};
        if (renders)
            given.renderMidi = [](const fs::path &) {
                return RenderedMidi;
            };
        return given;
    }

    // Read from out_, so it reflects only the last writeWebVersion into that folder.
    std::string data() const { return readBytes(out_ / WebDataFile); }

    // The files of the package's web version, by name.
    std::map<std::string, std::string> versionOf(const fs::path &indexPath) const
    {
        // Collects the version in memory as a run would lay it out, so a folder or zip can be
        // compared against it without writing.
        std::map<std::string, std::string> files;
        // The collected files are a temporary, so their bytes are moved rather than copied into
        // the map.
        for (WebFile &file : collectWebFiles(indexPath, options()).files)
            files[file.name] = std::move(file.bytes);
        return files;
    }

    // What the folder's list of our files names, or nothing when it is not a list of ours.
    static std::optional<std::vector<std::string>> listIn(const fs::path &folder)
    {
        // Going through parseVersionList, a damaged, foreign or missing list gives nullopt instead
        // of names.
        return parseVersionList(readBytes(folder / VersionListName));
    }
    static void writeList(const fs::path &folder, const std::vector<std::string> &names)
    {
        // Written through versionListText, so the list carries whatever the real writer puts
        // beside the names and reads back as ours.
        writeBytes(folder / VersionListName, versionListText(names));
    }
};

// The folder holds that version whole: its list names those files and no other, each with its
// bytes.
testing::AssertionResult holdsVersion(const fs::path &folder,
                                      const std::map<std::string, std::string> &version)
{
    const std::optional<std::vector<std::string>> names =
        parseVersionList(readBytes(folder / VersionListName));
    if (!names)
        return testing::AssertionFailure() << "no list of ours in " << folder;
    // The count of distinct listed names must equal the version's size, and the loop below finds
    // each version file in the list, so together the list names exactly those files; e.g. a list
    // of the 10 files plus viejo.gif gives 11 against 10 and fails.
    if (std::set<std::string>(names->begin(), names->end()).size() != version.size())
        return testing::AssertionFailure() << "the list names " << names->size() << " files";
    for (const auto &[name, bytes] : version) {
        if (std::find(names->begin(), names->end(), name) == names->end())
            return testing::AssertionFailure() << name << " is not listed";
        // Each file's bytes are compared whole, so a file cut short or left from another version
        // is caught.
        if (readBytes(folder / pathFromUtf8(name)) != bytes)
            return testing::AssertionFailure() << name << " is not whole";
    }
    return testing::AssertionSuccess();
}

TEST_F(WebVersionTest, FolderHoldsThePageThePackagesTextsAndItsMedia)
{
    // The entry page is the folder's index.html, and with a renderer present no sound is missing.
    const WebVersionResult result = writeWebVersion(index(), out_, options());
    EXPECT_EQ(result.entryPage, out_ / "index.html");
    EXPECT_TRUE(result.missingSounds.empty());

    for (const char *name : WebPageFiles)
        EXPECT_EQ(readBytes(out_ / name), standInPage(name));
    // Pictures, the WAV and the stock files arrive byte for byte under the names the package
    // folder gives them, capitals kept.
    for (const std::string name : {"Sol.gif", "luna.bmp", "sol.wav", "Bien3.wav", "Estupend.wav",
                                   "Clipbrd.gif", "Blkbrd.gif"})
        EXPECT_EQ(readBytes(out_ / name), readBytes(package_ / name)) << name;
    // The MIDI itself is left out; its rendered WAV takes the MIDI's stem, luna.mid becoming
    // luna.wav.
    EXPECT_FALSE(fs::exists(out_ / "luna.mid"));
    EXPECT_EQ(readBytes(out_ / "luna.wav"), RenderedMidi);

    // The texts as the package holds them, in UTF-8, found by the lower-case names the
    // activity files use; the media by theirs too, naming the file that is really there.
    const std::string script = data();
    // Texts are JSON strings, so the package's CRLF line ends are looked for escaped, as
    // backslash-r backslash-n.
    EXPECT_NE(script.find(R"("acti2a.ass": "120\r\nSeñala lo que oyes\r\n‡\r\n)"),
              std::string::npos);
    EXPECT_NE(script.find(R"("nombrtxt.txt": "ÑANDÚ\r\nLUNA\r\n")"), std::string::npos);
    EXPECT_NE(script.find(R"("imasotxt.txt": "{Sol.gif}{sol.wav}\r\n{luna.bmp}{luna.mid}\r\n")"),
              std::string::npos);
    // Media keys are lower-case and values the real file names: sol.gif gives Sol.gif and luna.mid
    // gives luna.wav.
    EXPECT_NE(script.find(R"("sol.gif": "Sol.gif")"), std::string::npos);
    EXPECT_NE(script.find(R"("luna.mid": "luna.wav")"), std::string::npos);
    EXPECT_NE(script.find(R"("clipbrd.gif": "Clipbrd.gif")"), std::string::npos);
    // Should presen.ass be absent, find gives npos, the largest size_type, and the comparison
    // below fails, so one check covers both absence and order.
    const std::string::size_type fin = script.find(R"("fin.ass")");
    const std::string::size_type presen = script.find(R"("presen.ass")");
    ASSERT_NE(fin, std::string::npos);
    EXPECT_LT(presen, fin) << "activities in the package's order";
}

// The page speaks the activities' language, which the data names beside their texts, in the
// folder and in the single file alike.
TEST_F(WebVersionTest, DataNamesThePackagesLanguage)
{
    // Each case pairs a language with the code the data must name and the title its first pointing
    // activity must carry in that language.
    const struct
    {
        ActivityLanguage language;
        const char *code;
        const char *pointAtHeard; // the title of the package's first pointing activity
    } cases[] = {
        {ActivityLanguage::Spanish, "es", "Señala lo que oyes"},
        {ActivityLanguage::Catalan, "ca", "Assenyala el que sents"},
        {ActivityLanguage::Galician, "gl", "Sinala o que oes"},
        {ActivityLanguage::Basque, "eu", "Seinalatu entzuten duzuna"},
        {ActivityLanguage::English, "en", "Point to what you hear"},
    };
    // Each language builds its own package in its own folder, so no case reads another case's
    // output.
    for (const auto &given : cases) {
        SCOPED_TRACE(given.code);
        const fs::path folder = temp_.path() / given.code;
        const fs::path package =
            makePackage(folder / "paquete", "Animales", {"Sol.gif", "luna.bmp"}, {"SOL", "LUNA"},
                        {"sol.wav", "luna.mid"}, given.language);
        // The same package is written both as a folder and as a single file; the loop below looks
        // for the same two lines in each.
        writeWebVersion(package, folder / "web", options());
        writeWebFile(package, folder / "Animales.html", options());
        // The language member stands on a line of its own, e.g. for Catalan the text
        // "\n\"language\": \"ca\",\n".
        const std::string language = "\n\"language\": \"" + std::string(given.code) + "\",\n";
        // The activity's text as the data escapes it: "120", an escaped CRLF, then the title and
        // another escaped CRLF.
        const std::string pointAtHeard =
            std::string("\"acti2a.ass\": \"120\\r\\n") + given.pointAtHeard + "\\r\\n";
        for (const std::string &script :
             {readBytes(folder / "web" / WebDataFile), readBytes(folder / "Animales.html")}) {
            EXPECT_NE(script.find(language), std::string::npos);
            EXPECT_NE(script.find(pointAtHeard), std::string::npos);
        }
    }
}

TEST_F(WebVersionTest, MidiThatCannotBeRenderedIsNamedAsMissing)
{
    // Two routes to the same outcome: no renderer at all, and a renderer that gives an empty
    // optional for the file.
    for (const bool hasRenderer : {false, true}) {
        WebVersionOptions given = options(false);
        if (hasRenderer)
            given.renderMidi = [](const fs::path &) {
                return std::optional<std::string>();
            };
        const WebVersionResult result = writeWebVersion(index(), out_, given);
        // The missing sound is named as the package names it, luna.mid, not by any WAV name.
        EXPECT_EQ(result.missingSounds, std::vector<std::string>{"luna.mid"});
        // The key stays in the data with a JSON null, so the page can tell a known sound that is
        // absent from an unknown one.
        EXPECT_NE(data().find(R"("luna.mid": null)"), std::string::npos);
        EXPECT_FALSE(fs::exists(out_ / "luna.mid"));
        EXPECT_FALSE(fs::exists(out_ / "luna.wav"));
    }
}

TEST_F(WebVersionTest, RenderedMidiTakesANameNoOtherFileHas)
{
    // The package's own sol.wav would clash with a MIDI sound named sol.mid.
    PackageRequest request = readPackage(index());
    fs::remove(package_ / "luna.mid");
    writeBytes(package_ / "SOL.MID", Midi);
    request.lists.soundFiles[1] = "SOL.MID";
    // Rebuilding makes the package index name SOL.MID, which the web version is then written from.
    buildPackage(request);

    writeWebVersion(index(), out_, options());
    EXPECT_EQ(readBytes(out_ / "sol.wav"), readBytes(package_ / "sol.wav"));
    // The rendered WAV gets "-midi" after the MIDI's stem, SOL.MID giving SOL-midi.wav, so the
    // package's sol.wav keeps its bytes; the data's key stays lower-case sol.mid.
    EXPECT_EQ(readBytes(out_ / "SOL-midi.wav"), RenderedMidi);
    EXPECT_NE(data().find(R"("sol.mid": "SOL-midi.wav")"), std::string::npos);
}

TEST_F(WebVersionTest, DamagedPackageGivesTheReadersMessagesAndWritesNothing)
{
    // Three damages: a missing activity file, a name list one line shorter than the package's two
    // names, and a picture list naming a path outside the folder.
    const std::vector<std::function<void()>> damages = {
        [&] { fs::remove(package_ / "Acti2b.ass"); },
        [&] { writeBytes(package_ / "Nombrtxt.txt", "ÑANDÚ\r\n"); },
        [&] { writeBytes(package_ / "Imagtxt.txt", "{../fuera.gif}\r\n{luna.bmp}\r\n"); },
    };
    for (std::size_t k = 0; k < damages.size(); ++k) {
        // Every damage starts from a freshly built package; the remove_all at the loop's end
        // clears the previous one first.
        SetUp();
        damages[k]();
        std::string expected;
        // The expected text is checkPackage's problems joined by newlines, e.g. problems "a" and
        // "b" give "a\nb"; both writers must report exactly the reader's text.
        for (const std::string &problem : checkPackage(index()).problems)
            expected += (expected.empty() ? "" : "\n") + problem;
        // Guards that the damage is one checkPackage really sees; an empty expectation would make
        // the comparisons below meaningless.
        ASSERT_FALSE(expected.empty()) << k;
        for (const bool scorm : {false, true}) {
            try {
                if (scorm)
                    writeScormPackage(index(), temp_.path() / "web.zip", options());
                else
                    writeWebVersion(index(), out_, options());
                // Reached only when the writer returned instead of throwing.
                ADD_FAILURE() << "damage " << k << " was not refused";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), expected) << k;
            }
        }
        // After both the folder and the zip writer refused, neither target may exist.
        EXPECT_FALSE(fs::exists(out_)) << k;
        EXPECT_FALSE(fs::exists(temp_.path() / "web.zip")) << k;
        fs::remove_all(package_);
    }
}

// What is at the folder's place before the run: a version is written only over an earlier
// version of ours, only its files are replaced or removed, and anything else stays.
TEST_F(WebVersionTest, OnlyAnEarlierVersionOfOursIsReplacedAndOnlyItsFiles)
{
    // The refusal for a folder that holds files but no version of ours; several cases below expect
    // exactly this text.
    const std::string refusedAsOther =
        "La carpeta " + quotedPath(out_) +
        " ya contiene otros archivos: elige una carpeta vacía o nueva para la versión web.";
    // Writes a whole version into out_, which the cases below then alter.
    const auto earlierVersion = [this] {
        writeWebVersion(index(), out_, options());
    };
    // One file at the top and one in a subfolder, so keeping a nested folder of hers is checked
    // too.
    const auto herNotes = [this] {
        writeBytes(out_ / "notas.txt", "de la maestra");
        writeBytes(out_ / "fotos" / "uno.jpg", "foto suya");
    };
    // A case prepares out_, then either expects the exact refusal text or expects the version
    // written with the listed files of hers kept.
    struct Case
    {
        const char *what;
        std::function<void()> prepare;
        std::string refusal;           // "" when the version is written
        std::vector<std::string> kept; // of hers, relative to the folder
    };
    // Windows-only omissions aside, each case is tried from an empty temporary folder apart from
    // the package, page and stock.
    const Case cases[] = {
        {"nothing there", [] {}, "", {}},
        {"an empty folder", [this] { fs::create_directories(out_); }, "", {}},
        {"a site of hers with a page and a script of those names",
         [&] {
             writeBytes(out_ / "index.html", "<p>mi página</p>");
             writeBytes(out_ / WebDataFile, "// mi script");
             herNotes();
         },
         refusedAsOther,
         {}},
        {"an earlier version with her note and photos beside it",
         [&] {
             earlierVersion();
             herNotes();
         },
         "",
         {"notas.txt", "fotos/uno.jpg"}},
        {"an earlier version with a file the new one does not have",
         [&] {
             earlierVersion();
             std::vector<std::string> names = *listIn(out_);
             names.push_back("viejo.gif");
             writeList(out_, names);
             writeBytes(out_ / "viejo.gif", "de la versión anterior");
             herNotes();
         },
         "",
         {"notas.txt", "fotos/uno.jpg"}},
        {"an earlier version whose list names her note without its checksum",
         [&] {
             earlierVersion();
             herNotes();
             std::string list = readBytes(out_ / VersionListName);
             // Inserts "notas.txt" as a line just after the newline before the list's end line, so
             // the names no longer agree with what the end line carries and the folder counts as
             // someone else's.
             list.insert(list.find("\nend\t") + 1, "notas.txt\n");
             writeBytes(out_ / VersionListName, list);
         },
         refusedAsOther,
         {}},
        {"an earlier version beside a file of hers under a name the new one takes",
         [&] {
             earlierVersion();
             std::vector<std::string> names = *listIn(out_);
             // Sol.gif is dropped from the list while a file of hers keeps that name, so the new
             // version would replace a file the earlier list never claimed.
             std::erase(names, "Sol.gif");
             writeList(out_, names);
             writeBytes(out_ / "Sol.gif", "su foto del sol");
         },
         "En la carpeta " + quotedPath(out_) +
             " hay un archivo «Sol.gif» que no es de la versión web anterior y que la nueva "
             "reemplazaría: llévalo a otra carpeta o elige otra carpeta para la versión web.",
         {}},
        {"what a stopped first run left",
         [this] { writeBytes(out_ / "..tornavela-web.0123456789ab.tmp", "tornavela web 1\n"); },
         "",
         {}},
        {"an earlier version and what a stopped run left in it",
         [&] {
             earlierVersion();
             // A half-written temporary beside an earlier version: the run removes it, while her
             // note and photos stay.
             writeBytes(out_ / ".index.html.0123456789ab.tmp", "a medias");
             herNotes();
         },
         "",
         {"notas.txt", "fotos/uno.jpg"}},
        {"a file of hers named as a run of ours names its files",
         [this] { writeBytes(out_ / ".notas.txt.0123456789ab.tmp", "suyo"); },
         refusedAsOther,
         {}},
        {"a file in the folder's place",
         [this] { writeBytes(out_, "un archivo"); },
         quotedPath(out_) +
             " es un archivo, no una carpeta: elige una carpeta vacía o nueva para la versión "
             "web.",
         {}},
#ifndef _WIN32
        {"an earlier version whose list is a link",
         [&] {
             earlierVersion();
             // The list is moved out and a link to it put in its place; a linked list is refused
             // even though its text is whole.
             fs::rename(out_ / VersionListName, temp_.path() / "lista");
             fs::create_symlink(temp_.path() / "lista", out_ / VersionListName);
         },
         refusedAsOther,
         {}},
        {"a link to an empty folder",
         [this] {
             // A link standing where the folder should be is refused, even though its target is an
             // empty folder.
             fs::create_directories(temp_.path() / "vacia");
             fs::create_directory_symlink(temp_.path() / "vacia", out_);
         },
         refusedAsOther,
         {}},
#endif
    };
    // Computed once, before any case: every case that writes must leave exactly this version.
    const std::map<std::string, std::string> version = versionOf(index());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing at out_ and removes the link targets an earlier case may
        // have made.
        fs::remove_all(out_);
        fs::remove_all(temp_.path() / "lista");
        fs::remove_all(temp_.path() / "vacia");
        ASSERT_NO_THROW(c.prepare());
        // A snapshot of the whole temporary folder, package and page included, so a refusal that
        // touched anything anywhere is caught.
        const auto before = test::snapshot(temp_.path());
        if (!c.refusal.empty()) {
            try {
                writeWebVersion(index(), out_, options());
                ADD_FAILURE() << "not refused";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), c.refusal);
            }
            // A refusal must leave every byte as it was; the case then ends here.
            EXPECT_EQ(test::snapshot(temp_.path()), before) << "something was changed";
            continue;
        }
        writeWebVersion(index(), out_, options());
        EXPECT_TRUE(holdsVersion(out_, version));
        // Her files as they were, and nothing else beside the version's.
        std::set<std::string> expected{VersionListName};
        for (const auto &[name, bytes] : version)
            expected.insert(name);
        for (const std::string &kept : c.kept) {
            // The snapshot keys paths relative to the temporary folder, so her file is looked up
            // under "web/".
            EXPECT_EQ(readBytes(out_ / pathFromUtf8(kept)),
                      before.at(pathToUtf8(fs::path("web") / pathFromUtf8(kept))))
                << kept;
            expected.insert(pathToUtf8(*pathFromUtf8(kept).begin()));
        }
        std::set<std::string> found;
        for (const fs::directory_entry &entry : fs::directory_iterator(out_))
            found.insert(pathToUtf8(entry.path().filename()));
        EXPECT_EQ(found, expected);
        // No dot-named entry may remain beside the folder, so a lock, journal or temporary left in
        // the parent shows up here.
        for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// "web/" is the folder "web": its lock goes beside it, not into it among her files.
TEST_F(WebVersionTest, FolderNamedWithATrailingSeparatorIsTheSameFolder)
{
    // Appending an empty element gives the path with a trailing separator.
    writeWebVersion(index(), out_ / "", options());
    writeBytes(out_ / "notas.txt", "de la maestra");
    writeWebVersion(index(), out_ / "", options());
    EXPECT_TRUE(holdsVersion(out_, versionOf(index())));
    EXPECT_EQ(readBytes(out_ / "notas.txt"), "de la maestra");
    // Two runs into "web/", with her note added between them, leave the note as it was and no lock
    // inside the folder.
    EXPECT_FALSE(fs::exists(out_ / ".tornavela-lock"));
}

TEST_F(WebVersionTest, PackagesOwnFolderIsNoPlaceForItsWebVersion)
{
    // The package's folder is snapshotted so that both refusals below can be shown to have changed
    // nothing in it.
    const auto before = test::snapshot(package_);
    EXPECT_THROW(writeWebVersion(index(), package_, options()), BuildError);
    // The folder check alone refuses it too, without a write being tried.
    EXPECT_THROW(checkWebFolder(package_), BuildError);
    EXPECT_EQ(test::snapshot(package_), before);
}

// Two runs into one folder at once, each of another package: they take turns, so that each
// run that succeeds leaves one version whole, never files of both or a part of one.
TEST_F(WebVersionTest, TwoWritersAtOnceEachLeaveAWholeVersion)
{
    // A second package, "Plantas", in its own folder, whose version differs from the first in file
    // names and bytes.
    const fs::path other =
        makePackage(temp_.path() / "otro", "Plantas", {"Rosa.gif", "pino.bmp"}, {"ROSA", "PINO"});
    // Both expected versions are computed before the threads start, so the checks compare against
    // fixed maps.
    const std::map<std::string, std::string> versions[] = {versionOf(index()), versionOf(other)};
    const fs::path zip = temp_.path() / "Paquete.zip";
    std::mutex failuresHeld;
    std::vector<std::string> failures;
    // Both threads report here; the mutex keeps their pushes into the one vector from racing.
    const auto fail = [&](const std::string &why) {
        const std::lock_guard held(failuresHeld);
        failures.push_back(why);
    };
    const auto writer = [&](const fs::path &indexPath) {
        // Each thread writes the folder and then the zip twelve times; a refused run is recorded
        // as a failure and its round skipped.
        for (int round = 0; round < 12; ++round) {
            try {
                writeWebVersion(indexPath, out_, options());
                writeScormPackage(indexPath, zip, options());
            } catch (const BuildError &error) {
                fail(error.what());
                continue;
            }
            // Looked at between two runs, as the writers take turns.
            const FolderLock lock(temp_.path(), DefaultLockWait);
            // Whichever run came last, the folder must hold one package's version entirely.
            if (!holdsVersion(out_, versions[0]) && !holdsVersion(out_, versions[1]))
                fail("torn folder in round " + std::to_string(round));
            // The zip must read as a whole package of ours.
            if (existingScormFile(zip) != ExistingFile::Ours)
                fail("torn zip in round " + std::to_string(round));
        }
    };
    std::thread first(writer, index());
    std::thread second(writer, other);
    first.join();
    second.join();
    EXPECT_EQ(failures, std::vector<std::string>{});

    std::set<std::string> beside;
    for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
        beside.insert(pathToUtf8(entry.path().filename()));
    // The parent holds only the two package folders, the page, the stock, the target folder and
    // the zip: no lock or temporary is left.
    const std::set<std::string> expected{"otro",  "pagina", "paquete",
                                         "serie", "web",    "Paquete.zip"};
    EXPECT_EQ(beside, expected);
    std::size_t inFolder = 0;
    for ([[maybe_unused]] const fs::directory_entry &entry : fs::directory_iterator(out_))
        ++inFolder;
    // One more than a version's file count, for the list; e.g. a version of 20 files leaves 21
    // entries.
    EXPECT_TRUE(inFolder == versions[0].size() + 1 || inFolder == versions[1].size() + 1)
        << inFolder;
}

#ifndef _WIN32

// Runs a write as someone the folders' permissions stop: the user nobody in a child process
// when the tests run as root (whom no permission stops), the tests' own user otherwise. Gives
// the refusal's text, or "" when the write succeeded.
std::string refusalAsOrdinaryUser(const std::function<void()> &write)
{
    // Turns a BuildError into its text and success into ""; any other exception escapes.
    const auto attempt = [&write]() -> std::string {
        try {
            write();
            return "";
        } catch (const BuildError &error) {
            return error.what();
        }
    };
    // A user other than root is already stopped by the folders' permissions, so the write runs in
    // this process.
    if (::geteuid() != 0)
        return attempt();
    int ends[2];
    // Without a pipe the child's answer could not be read back, so a text no case expects is
    // returned instead.
    if (::pipe(ends) != 0)
        return "no pipe";
    // The child runs the write as nobody and sends its answer back through the pipe; the parent
    // only reads.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        constexpr uid_t Nobody = 65534;
        // The group is changed before the user: once no longer root, the process could not change
        // its group.
        const std::string said = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0
                                     ? attempt()
                                     : std::string("the child could not become nobody");
        // The child exits with _exit, skipping the test framework's exit handlers and the
        // destructors it inherited; an empty answer writes zero bytes and still exits 0.
        const ssize_t written = ::write(ends[1], said.data(), said.size());
        ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    // The parent closed its write end just before, so read gives end of file once the child exits;
    // the loop gathers an answer that arrives in pieces.
    std::string said;
    char buffer[4096];
    for (ssize_t read; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(read));
    ::close(ends[0]);
    // Reaps the child; its status is not looked at, the text read is the result, "" meaning the
    // write succeeded.
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// A folder she may not write in: the sentence names the folder or zip she chose and says why
// in her words, never a temporary name; nothing is left behind, and an earlier version stays.
TEST_F(WebVersionTest, FolderSheMayNotWriteInIsSaidAsSuch)
{
    // Every case works inside this folder and removes it at the end, so cases start alike.
    const fs::path locked = temp_.path() / "solo-lectura";
    struct Case
    {
        const char *what;
        fs::path prepared;     // made read-only after the earlier version is written in it
        bool earlierVersion;   // in the target, written before
        fs::perms permissions; // of `prepared`
        bool needsAnotherUser; // the folder's owner would pass
        std::function<void()> write;
        std::string message;
    };
    // The web folder and zip the cases write, both inside the folder whose permissions change.
    const fs::path web = locked / "web";
    const fs::path zip = locked / "Animales.zip";
    // Read-only here means read and enter for everyone but write for none; the sticky-bit case
    // instead lets anyone add files while only their owner may replace them.
    const Case cases[] = {
        {"a new web version in a read-only folder", locked, false,
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         false, [&] { writeWebVersion(index(), web, options()); },
         "No se ha podido escribir la versión web en la carpeta " + quotedPath(web) +
             ": no tienes permiso para escribir en la carpeta " + quotedPath(locked) + "."},
        {"an earlier version that cannot be changed", web, true,
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         false, [&] { writeWebVersion(index(), web, options()); },
         "No se ha podido escribir la versión web en la carpeta " + quotedPath(web) +
             ": no tienes permiso para escribir en la carpeta " + quotedPath(web) + "."},
        // Anyone may add files there, but only their owner may replace or remove them.
        {"an earlier version of another user's in a shared folder", web, true,
         fs::perms::all | fs::perms::sticky_bit, true,
         [&] { writeWebVersion(index(), web, options()); },
         "No se ha podido escribir la versión web en la carpeta " + quotedPath(web) +
             ": no tienes permiso para escribir en la carpeta " + quotedPath(web) + "."},
        {"a SCORM package in a read-only folder", locked, false,
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         false, [&] { writeScormPackage(index(), zip, options()); },
         "No se ha podido escribir " + quotedPath(zip) +
             ": no tienes permiso para escribir en la carpeta " + quotedPath(locked) + "."},
        {"a single file in a read-only folder", locked, false,
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         false, [&] { writeWebFile(index(), locked / "Animales.html", options()); },
         "No se ha podido escribir " + quotedPath(locked / "Animales.html") +
             ": no tienes permiso para escribir en la carpeta " + quotedPath(locked) + "."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The sticky-bit case needs a writer who is not the folder's owner; without root no other
        // user can be taken, so the case is skipped with a note.
        if (c.needsAnotherUser && ::geteuid() != 0) {
            std::cout << "Skipped \"" << c.what
                      << "\": its folder's owner may replace her own files; only root can "
                         "run the write as another user.\n";
            continue;
        }
        fs::create_directories(locked);
        // The earlier version is written while the folder is still writable, then the permissions
        // narrowed.
        if (c.earlierVersion)
            writeWebVersion(index(), web, options());
        fs::permissions(c.prepared, c.permissions);
        // The snapshot is taken under the narrowed permissions, which still let it read and enter.
        const auto before = test::snapshot(locked);
        const std::string said = refusalAsOrdinaryUser(c.write);
        // Permissions are restored before comparing and removing, so the snapshot and remove_all
        // can walk the folder whatever the case set.
        fs::permissions(c.prepared, fs::perms::owner_all);
        EXPECT_EQ(said, c.message);
        EXPECT_EQ(test::snapshot(locked), before) << "something was changed or left behind";
        fs::remove_all(locked);
    }
}

// A full disk: a small file system of its own, filled, under the version's folder and zip.
TEST_F(WebVersionTest, FullDiskIsSaidAsSuch)
{
    // Mounting needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small disk to fill needs root";
    const fs::path disk = temp_.path() / "disco";
    fs::create_directories(disk);
    // A 256 KiB tmpfs mounted at "disco", so filling it is quick and touches no real disk.
    if (::mount("tornavela-test", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no small disk could be mounted here: " << std::strerror(errno);
    // The destructor unmounts on any exit from the test after this point, an ASSERT failure
    // included; MNT_DETACH lets it detach even while the mount is still in use.
    struct Unmount
    {
        const fs::path &disk;
        ~Unmount() { ::umount2(disk.c_str(), MNT_DETACH); }
    } unmount{disk};

    const fs::path earlier = disk / "anterior";
    // An earlier version goes in while there is room, for the case that writes over it.
    writeWebVersion(index(), earlier, options());
    {
        const int filler = ::open((disk / "relleno").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        // Fills the disk to its last byte: 4096-byte writes until one falls short, then 2048, 1024
        // and so on down to 1; halving 1 gives 0, which ends the loop.
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(filler);
    }
    // Taken once the disk is full; every case must leave it exactly so.
    const auto before = test::snapshot(disk);

    const fs::path web = disk / "web";
    const fs::path zip = disk / "Animales.zip";
    struct Case
    {
        const char *what;
        std::function<void()> write;
        std::string message;
    };
    const Case cases[] = {
        {"a new web version", [&] { writeWebVersion(index(), web, options()); },
         "No se ha podido escribir la versión web en la carpeta " + quotedPath(web) +
             ": el disco está lleno."},
        {"over an earlier version", [&] { writeWebVersion(index(), earlier, options()); },
         "No se ha podido escribir la versión web en la carpeta " + quotedPath(earlier) +
             ": el disco está lleno."},
        {"a SCORM package", [&] { writeScormPackage(index(), zip, options()); },
         "No se ha podido escribir " + quotedPath(zip) + ": el disco está lleno."},
        {"a single file", [&] { writeWebFile(index(), disk / "Animales.html", options()); },
         "No se ha podido escribir " + quotedPath(disk / "Animales.html") +
             ": el disco está lleno."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.write();
            ADD_FAILURE() << "written on a full disk";
        } catch (const BuildError &error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // After each failed write the disk must match the snapshot, the earlier version included,
        // so no partial file or temporary may remain.
        EXPECT_EQ(test::snapshot(disk), before) << "something was changed or left behind";
    }
}

#endif

// A file of the program's own that is gone is named, with what to do, and nothing is written.
TEST_F(WebVersionTest, MissingProgramFileIsNamed)
{
    const fs::path zip = temp_.path() / "Animales.zip";
    struct Case
    {
        fs::path removed;
        bool folder; // the folder needs it too, not only the zip
    };
    // A page script every output needs, and a schema only the zip carries.
    const Case cases[] = {
        {page_ / "tornavela.js", true},
        {page_ / ScormSchemaFolder / "ims_xml.xsd", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.removed);
        // SetUp restores the page files and schemas before each removal, so only one program file
        // is missing at a time.
        SetUp();
        fs::remove(c.removed);
        const std::string message = "Falta " + quotedPath(c.removed) +
                                    ", que forma parte del programa: vuelve a instalarlo.";
        std::vector<std::function<void()>> writes;
        writes.push_back([&] { writeScormPackage(index(), zip, options()); });
        if (c.folder) {
            writes.push_back([&] { writeWebVersion(index(), out_, options()); });
            // The single file is aimed at out_ itself, so a file written there would also fail the
            // existence check below.
            writes.push_back([&] { writeWebFile(index(), out_, options()); });
        }
        for (const auto &write : writes) {
            try {
                write();
                ADD_FAILURE() << "written without it";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), message);
            }
        }
        // After every refused write, neither target may exist.
        EXPECT_FALSE(fs::exists(out_));
        EXPECT_FALSE(fs::exists(zip));
    }
}

std::map<std::string, std::string> zipContents(const fs::path &file)
{
    // Opens read-only and maps each entry's stored name to its bytes; a zip that cannot be opened
    // gives an empty map, which makes later size checks fail rather than crash.
    std::map<std::string, std::string> contents;
    int error = 0;
    zip_t *archive = zip_open(file.string().c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return contents;
    for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(k), 0, &stat);
        // Each entry is read whole, sized by zip_stat's uncompressed size.
        std::string bytes(stat.size, '\0');
        zip_file_t *entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(k), 0);
        zip_fread(entry, bytes.data(), stat.size);
        zip_fclose(entry);
        contents[stat.name] = bytes;
    }
    zip_close(archive);
    return contents;
}

TEST_F(WebVersionTest, ScormZipHoldsTheWebVersionAndAManifestNamingEveryFile)
{
    const fs::path zip = temp_.path() / "Animales.zip";
    writeWebVersion(index(), out_, options());
    writeScormPackage(index(), zip, options());
    const std::map<std::string, std::string> contents = zipContents(zip);

    const auto folder = test::snapshot(out_);
    // The zip holds every file of the folder version, its list included, plus the manifest and
    // each schema the zip carries.
    ASSERT_EQ(contents.size(), folder.size() + 1 + std::size(ScormSchemaFiles));
    for (const auto &[name, bytes] : folder)
        EXPECT_EQ(contents.at(name), bytes) << name;
    for (const char *schema : ScormSchemaFiles)
        EXPECT_EQ(contents.at(schema), readBytes(fs::path(TORNAVELA_SCORM_SCHEMAS) / schema))
            << schema;
    const std::string &manifest = contents.at("imsmanifest.xml");
    // The manifest declares SCORM 1.2, points the one SCO at index.html and takes its title from
    // the package name.
    EXPECT_NE(manifest.find("<schemaversion>1.2</schemaversion>"), std::string::npos);
    EXPECT_NE(manifest.find("adlcp:scormtype=\"sco\" href=\"index.html\""), std::string::npos);
    EXPECT_NE(manifest.find("<title>Animales</title>"), std::string::npos);
    // Every folder file is named by a file element; these names need no escaping, so they appear
    // as they are.
    for (const auto &[name, bytes] : folder)
        EXPECT_NE(manifest.find("<file href=\"" + name + "\"/>"), std::string::npos) << name;
}

// Hex escapes decoded; a "%" that starts none stays, for the manifest's check to catch.
std::string percentDecoded(std::string_view encoded)
{
    // Example "50%25.wav": at the "%" both "2" and "5" are hex, so byte 0x25 is added and the
    // index jumps past them, giving "50%.wav"; a "%" not followed by two hex digits is copied as
    // it is.
    std::string out;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        unsigned byte = 0;
        const char *digits = encoded.data() + at + 1;
        // at + 2 < size puts both digit positions inside the view before from_chars reads them.
        if (encoded[at] == '%' && at + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            out += static_cast<char>(byte);
            at += 2;
        } else {
            out += encoded[at];
        }
    }
    return out;
}

#if defined(TORNAVELA_XMLLINT) && defined(TORNAVELA_UNZIP)
// A shell word for a path of the tests' own folder.
std::string quotedForShell(const fs::path &path)
{
    // Wrapped in single quotes so spaces in the temporary folder's path stay one word for the
    // shell.
    return "'" + path.string() + "'";
}
#endif

// The names a teacher's files may have once the builder has taken them, a title past the
// manifest's 200 characters: the manifest names every file of the zip by a URI reference that
// means that file, it validates against the schemas the zip carries, and what a platform
// unpacks is read-only to all but its owner.
TEST_F(WebVersionTest, ScormZipOfAnyNamesValidatesAndUnpacksReadOnlyToOthers)
{
    // The ñ is two bytes in UTF-8 but one character, which is how the title's limit is counted.
    const std::string ene = "ñ";
#ifdef _WIN32
    // Windows' paths end at 260 characters, before the manifest's title would be cut.
    constexpr int Plain = 20;
#else
    // 190 plain characters plus " & " and twenty ñ make a 213-character title, past the 200 the
    // manifest keeps.
    constexpr int Plain = 190;
#endif
    std::string packageName = std::string(Plain, 'a') + " & ";
    for (int k = 0; k < 20; ++k)
        packageName += ene;
    // Names with spaces, a hash, percent, ampersand, brackets, shell and URI delimiters, a euro
    // sign and non-ASCII letters; the fourth is a MIDI, so the zip holds it rendered as
    // "€uro^`ñ.wav".
    const std::vector<std::string> files = {"día #1.gif", "50% & más (1).bmp",
                                            "l'ocell;[x]=y+z~!$,@.wav", "€uro^`ñ.mid"};
    const fs::path hostile = makePackage(temp_.path() / "raro", packageName, {files[0], files[1]},
                                         {"DÍA", "MÁS"}, {files[2], files[3]});
    const fs::path zip = temp_.path() / "raro.zip";
    writeScormPackage(hostile, zip, options());
    const std::map<std::string, std::string> contents = zipContents(zip);
    // Each file is stored in the zip under its own name, not an escaped one.
    for (const std::string &name : {files[0], files[1], files[2], std::string("€uro^`ñ.wav")})
        EXPECT_TRUE(contents.contains(name)) << name;

    const std::string &manifest = contents.at("imsmanifest.xml");
    std::set<std::string> listed;
    constexpr std::string_view FileTag = "<file href=\"";
    // Walks every file element's href, up to its closing quote.
    for (std::size_t at = 0; (at = manifest.find(FileTag, at)) != std::string::npos;) {
        at += FileTag.size();
        const std::string href = manifest.substr(at, manifest.find('"', at) - at);
        // An href may hold only unreserved characters and percent escapes; any other byte would
        // have had to be encoded.
        EXPECT_EQ(href.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-._~%"),
                  std::string::npos)
            << href;
        // Decoded, the hrefs must give back the zip's own entry names.
        listed.insert(percentDecoded(href));
    }
    // The zip's entries other than the manifest and the schemas, which the manifest must list
    // exactly.
    std::set<std::string> inZip;
    for (const auto &entry : contents)
        if (entry.first != "imsmanifest.xml" &&
            std::find_if(std::begin(ScormSchemaFiles), std::end(ScormSchemaFiles),
                         [&](const char *schema) { return entry.first == schema; }) ==
                std::end(ScormSchemaFiles))
            inZip.insert(entry.first);
    EXPECT_EQ(listed, inZip);
    // Cut at 200 characters, "&" being one.
    std::string title = std::string(Plain, 'a') + " &amp; ";
    for (int k = 0; k < std::min(20, 200 - Plain - 3); ++k)
        title += ene;
    EXPECT_NE(manifest.find("<title>" + title + "</title>"), std::string::npos);

    int openError = 0;
    zip_t *archive = zip_open(zip.string().c_str(), ZIP_RDONLY, &openError);
    ASSERT_NE(archive, nullptr);
    for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        ASSERT_EQ(zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(k), 0,
                                                   &system, &attributes),
                  0);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX) << zip_get_name(archive, static_cast<zip_uint64_t>(k), 0);
        // For entries made on Unix, the upper 16 bits of the external attributes hold the file
        // mode: a regular file its owner may write and everyone may read.
        EXPECT_EQ(attributes >> 16, 0100644u)
            << zip_get_name(archive, static_cast<zip_uint64_t>(k), 0);
    }
    // Nothing was changed, so the archive is closed without writing.
    zip_discard(archive);

#if defined(TORNAVELA_XMLLINT) && defined(TORNAVELA_UNZIP)
    const fs::path unpacked = temp_.path() / "descomprimido";
    fs::create_directories(unpacked);
    const fs::path log = temp_.path() / "xmllint.txt";
    // unzip runs under umask 0, so the permissions on disk come from the entries alone.
    ASSERT_EQ(std::system(("cd " + quotedForShell(unpacked) +
                           " && umask 0 && " TORNAVELA_UNZIP " -q " + quotedForShell(zip))
                              .c_str()),
              0);
    // Each unpacked file must be readable by all and writable only by its owner.
    for (const fs::directory_entry &entry : fs::directory_iterator(unpacked))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read)
            << entry.path();
    // The ADL schema brings in the content packaging one, which alone would not know the
    // adlcp:scormtype attribute its strict wildcard asks to check.
    EXPECT_EQ(std::system(("cd " + quotedForShell(unpacked) +
                           " && " TORNAVELA_XMLLINT
                           " --noout --schema adlcp_rootv1p2.xsd imsmanifest.xml 2>" +
                           quotedForShell(log))
                              .c_str()),
              0)
        << readBytes(log);
#else
    std::cout << "Skipped the manifest's validation and unpacking: no xmllint or unzip.\n";
#endif
}

// A zip of libzip's with the entries given.
void writeZipFile(const fs::path &file, const std::map<std::string, std::string> &entries)
{
    // ZIP_TRUNCATE replaces whatever zip was there; the entries come from the caller's map.
    int error = 0;
    zip_t *archive = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT here returns from this void function early, and the test carries the
    // failure.
    ASSERT_NE(archive, nullptr);
    for (const auto &[name, bytes] : entries)
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    ASSERT_EQ(zip_close(archive), 0);
}

// A file already at the zip's place is replaced when it is a package of ours, and otherwise
// only when the teacher says so; a link is not followed.
TEST_F(WebVersionTest, ZipThatIsNotOursIsReplacedOnlyWhenSheSaysSo)
{
    const fs::path zip = temp_.path() / "Animales.zip";
    // A whole list naming index.html, used to build zips that carry our list without our manifest
    // or with a broken one.
    const std::string ourList = versionListText({"index.html"});
    struct Case
    {
        const char *what;
        std::function<void()> place;
        ExistingFile existing;
        std::string replacedWithout; // the failure's start when replaced anyway, "" to succeed
    };
    // Each case places something at the zip's path and states how existingScormFile must judge it.
    const Case cases[] = {
        {"nothing", [] {}, ExistingFile::None, ""},
        {"an earlier package of ours", [&] { writeScormPackage(index(), zip, options()); },
         ExistingFile::Ours, ""},
        {"her own zip of photos",
         [&] {
             writeZipFile(zip, {{"foto.jpg", "foto suya"}});
         },
         ExistingFile::Other, ""},
        {"a SCORM package of another program's",
         [&] {
             // Our list beside another program's manifest is still not ours.
             writeZipFile(zip, {{"imsmanifest.xml", "<manifest identifier=\"otro\"/>"},
                                {VersionListName, ourList}});
         },
         ExistingFile::Other, ""},
        {"our manifest with a list that is not whole",
         [&] {
             // Our manifest's identifier beside a list cut two bytes short, which no longer
             // parses, is not ours either.
             writeZipFile(zip, {{"imsmanifest.xml", "<manifest identifier=\"tornavela-paquete\"/>"},
                                {VersionListName, ourList.substr(0, ourList.size() - 2)}});
         },
         ExistingFile::Other, ""},
        {"a text file", [&] { writeBytes(zip, "notas"); }, ExistingFile::Other, ""},
        {"a folder", [&] { fs::create_directories(zip / "dentro"); }, ExistingFile::Other,
         "No se ha podido escribir " + quotedPath(zip) + ": "},
#ifndef _WIN32
        {"a link to a package of ours",
         [&] {
             writeScormPackage(index(), temp_.path() / "nuestro.zip", options());
             fs::create_symlink(temp_.path() / "nuestro.zip", zip);
         },
         ExistingFile::Other, ""},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing at the zip's path and no link target left from an earlier
        // case.
        fs::remove_all(zip);
        fs::remove_all(temp_.path() / "nuestro.zip");
        c.place();
        EXPECT_EQ(existingScormFile(zip), c.existing);
        const auto before = test::snapshot(temp_.path());
        // Anything not ours is first written without leave to replace, which must be refused with
        // nothing changed.
        if (c.existing == ExistingFile::Other) {
            try {
                writeScormPackage(index(), zip, options());
                ADD_FAILURE() << "replaced without asking";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), "Ya hay un archivo " + quotedPath(zip) +
                                            " que no ha hecho Tornavela: no se ha reemplazado.");
            }
            EXPECT_EQ(test::snapshot(temp_.path()), before);
        }
        // The second attempt gives leave to replace only for a file that is not ours; nothing
        // there and an earlier package of ours need none.
        WebVersionOptions replacing = options();
        replacing.replaceOtherFile = c.existing == ExistingFile::Other;
        try {
            writeScormPackage(index(), zip, replacing);
            EXPECT_EQ(c.replacedWithout, "");
            EXPECT_EQ(existingScormFile(zip), ExistingFile::Ours);
            EXPECT_TRUE(zipContents(zip).contains("imsmanifest.xml"));
        } catch (const BuildError &error) {
            // Only the folder case may fail even with leave given, with a message starting as
            // stated; its cause after the colon is not compared.
            EXPECT_NE(c.replacedWithout, "") << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with(c.replacedWithout)) << error.what();
        }
        // For the link case, the package the link pointed to must keep its bytes: the link is
        // replaced, not written through.
        if (fs::exists(temp_.path() / "nuestro.zip")) {
            EXPECT_EQ(readBytes(temp_.path() / "nuestro.zip"), before.at("nuestro.zip"))
                << "written through the link";
        }
        // No dot-named temporary may be left in the temporary folder.
        for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// The bytes a data: URI of ours carries, or "" when it is not one of the type given.
std::string dataUriBytes(std::string_view uri, std::string_view type)
{
    // Only the data-URI head of the asked type is accepted; any other head gives "".
    const std::string head = "data:" + std::string(type) + ";base64,";
    if (!uri.starts_with(head))
        return "";
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    // Decoding stops at the first "=", so padding needs no special case.
    for (const char c : uri.substr(head.size())) {
        if (c == '=')
            break;
        // Each digit adds six bits; once eight or more are held, the top eight of them become a
        // byte, e.g. "Qk0": Q gives 16 with six held, k gives 16·64 + 36 = 1060 with twelve held,
        // so 1060 >> 4 = 66, "B"; 0 then gives 1060·64 + 52 = 67892, and (67892 >> 2) & 0xFF = 77,
        // "M".
        bits = bits << 6 | static_cast<std::uint32_t>(Digits.find(c));
        if ((held += 6) >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    return bytes;
}

// The JSON string value the data gives a media name, as written (data: URIs need no escapes).
std::string mediaValue(const std::string &page, const std::string &key)
{
    // The member as the data writes it, key in quotes followed by a colon and a space.
    const std::string member = "\"" + key + "\": ";
    const std::size_t at = page.find(member);
    if (at == std::string::npos)
        return "<none>";
    const std::size_t start = at + member.size();
    // A null value is read by its four letters, with no quotes to look for.
    if (page.compare(start, 4, "null") == 0)
        return "null";
    // The value runs from after the opening quote to the next quote; data: URIs hold no quote, so
    // the first one closes it.
    return page.substr(start + 1, page.find('"', start + 1) - start - 1);
}

TEST_F(WebVersionTest, SingleFileHoldsThePageItsDataAndEveryPictureAndSound)
{
    const fs::path file = temp_.path() / "Animales.html";
    const WebVersionResult result = writeWebFile(index(), file, options());
    // The entry page is the written file itself.
    EXPECT_EQ(result.entryPage, file);
    EXPECT_TRUE(result.missingSounds.empty());
    const std::string page = readBytes(file);

    // The page's own lines, and the files inline in place of the lines that named them.
    EXPECT_TRUE(page.starts_with(
        "<!DOCTYPE html>\n<!-- Tornavela: versión web en un solo archivo -->\n<html lang=\"es\">"))
        << page.substr(0, 200);
    // The stylesheet is inlined as a style element where its link line stood, right after the
    // title and the generator meta.
    EXPECT_NE(page.find("<title>página</title>\n<meta name=\"generator\" content=\"Tornavela\">\n"
                        "<style>\n/* página tornavela.css */\n</style>\n</head>"),
              std::string::npos);
    EXPECT_NE(page.find("<body>\n<script>\n// Escrito por Tornavela"), std::string::npos);
    // The data script closes with "};" and is followed by the page script inlined in its own
    // element.
    EXPECT_NE(page.find("\n};\n</script>\n<script>\n/* página tornavela.js */\n</script>\n</body>"),
              std::string::npos);
    // No src or href remains: every file the page named is now inside it.
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
    EXPECT_NE(page.find(R"("nombrtxt.txt": "ÑANDÚ\r\nLUNA\r\n")"), std::string::npos);

    // Each picture and sound by its content's type, with the bytes the folder would hold.
    const struct
    {
        const char *key;
        const char *type;
        std::string bytes;
    } media[] = {
        {"sol.gif", "image/gif", readBytes(package_ / "Sol.gif")},
        {"luna.bmp", "image/bmp", readBytes(package_ / "luna.bmp")},
        {"sol.wav", "audio/wav", readBytes(package_ / "sol.wav")},
        {"luna.mid", "audio/wav", RenderedMidi},
        {"bien3.wav", "audio/wav", readBytes(package_ / "Bien3.wav")},
        {"clipbrd.gif", "image/gif", readBytes(package_ / "Clipbrd.gif")},
    };
    // Each medium is decoded from its data URI of the type its content gives and compared with the
    // bytes a folder version would hold; luna.mid carries the renderer's WAV.
    for (const auto &entry : media)
        EXPECT_EQ(dataUriBytes(mediaValue(page, entry.key), entry.type), entry.bytes) << entry.key;

    // Written whole: nothing of the run's is left beside it.
    std::set<std::string> beside;
    for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
        beside.insert(pathToUtf8(entry.path().filename()));
    // Only the file and the fixture's folders may be there, so a temporary the run used must be
    // gone.
    EXPECT_EQ(beside, (std::set<std::string>{"Animales.html", "pagina", "paquete", "serie"}));

    // A MIDI sound that could not be rendered is missing here as in the folder.
    const WebVersionResult unrendered = writeWebFile(index(), file, options(false));
    EXPECT_EQ(unrendered.missingSounds, std::vector<std::string>{"luna.mid"});
    // The unrendered MIDI keeps its key with a JSON null, as in the folder's data.
    EXPECT_EQ(mediaValue(readBytes(file), "luna.mid"), "null");
}

// The page as installed, made one file: it names no other file, so that it plays alone.
TEST_F(WebVersionTest, SingleFileOfThePageAsShippedNamesNoOtherFile)
{
    WebVersionOptions shipped = options();
    shipped.pageFolder = TORNAVELA_WEB_PAGE;
    const fs::path file = temp_.path() / "Animales.html";
    writeWebFile(index(), file, shipped);
    const std::string page = readBytes(file);
    // The written file must be recognized as ours by the same check runs use.
    EXPECT_EQ(existingWebFile(file), ExistingFile::Ours);
    // None of the page's own file names may still be quoted anywhere in the page.
    for (const char *name : {"tornavela.css", "tornavela.js", "paquete.js"})
        EXPECT_EQ(page.find(std::string("\"") + name + "\""), std::string::npos) << name;
    // Every src, href or url() that is left is a data: URI or a place in the page itself.
    for (const std::string_view opening : {"src=", "href=", "url("}) {
        for (std::size_t at = 0; (at = page.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            std::size_t value = at;
            // Skips an opening quote and any spaces so the check looks at the value itself; e.g.
            // src="data: gives "data:".
            while (value < page.size() &&
                   (page[value] == '"' || page[value] == '\'' || page[value] == ' '))
                ++value;
            // Five characters are enough to tell "data:" from anything else, and a "#" marks a
            // place inside the page.
            const std::string_view target = std::string_view(page).substr(value, 5);
            EXPECT_TRUE(target == "data:" || target.starts_with("#"))
                << opening << page.substr(at > 40 ? at - 40 : 0, 100);
        }
    }
}

TEST_F(WebVersionTest, SingleFileRefusesAPageFileThatCannotGoInline)
{
    const fs::path file = temp_.path() / "Animales.html";
    const std::string indexHtml = standInPage("index.html");
    std::string withoutData = indexHtml;
    // Drops the line that loads the data script, leaving no place where the data could go inline.
    withoutData.erase(withoutData.find("<script src=\"paquete.js\"></script>\n"),
                      std::string_view("<script src=\"paquete.js\"></script>\n").size());
    std::string twice = indexHtml;
    // A second line naming tornavela.js just before </body>.
    twice.insert(twice.find("</body>"), "<script src=\"tornavela.js\"></script>\n");
    const struct
    {
        const char *what;
        const char *name;
        std::string bytes;
    } cases[] = {
        {"a script that would end its element", "tornavela.js", "var a = '</script>';"},
        {"the same in capitals", "tornavela.js", "var a = '</SCRIPT >';"},
        {"a style sheet that would end its element", "tornavela.css",
         "p::after{content:'</style'}"},
        {"a style sheet ending a script", "tornavela.css", "/* </script> */"},
        {"a page without the data's line", "index.html", withoutData},
        {"a page naming its script twice", "index.html", twice},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact page files, then overwrites one of them.
        SetUp();
        writeBytes(page_ / c.name, c.bytes);
        try {
            writeWebFile(index(), file, options());
            ADD_FAILURE() << "written";
        } catch (const BuildError &error) {
            // The refusal names the damaged page file by its full path.
            EXPECT_EQ(error.what(), "El archivo " + quotedPath(page_ / c.name) +
                                        ", que forma parte del programa, está dañado: vuelve a "
                                        "instalarlo.");
        }
        // Nothing is written once a page file is refused.
        EXPECT_FALSE(fs::exists(file));
    }
}

// A file at the single file's place is replaced when it is one of ours, whatever its name, and
// otherwise only when she says so; a link is not followed.
TEST_F(WebVersionTest, SingleFileReplacesAFileNotOursOnlyWhenSheSaysSo)
{
    const fs::path file = temp_.path() / "Animales.html";
    // A file of ours written under another name, then renamed or linked to, checks that being ours
    // is told by content.
    const fs::path ours = temp_.path() / "nuestro.txt";
    const std::string herPage = "<!DOCTYPE html>\n<html><body>Las fotos de la excursión</body>\n";
    struct Case
    {
        const char *what;
        std::function<void()> place;
        ExistingFile existing;
        std::string replacedWithout; // the failure's start when replaced anyway, "" to succeed
    };
    const Case cases[] = {
        {"nothing", [] {}, ExistingFile::None, ""},
        {"an earlier file of ours", [&] { writeWebFile(index(), file, options()); },
         ExistingFile::Ours, ""},
        {"one of ours she renamed",
         [&] {
             writeWebFile(index(), ours, options());
             fs::rename(ours, file);
         },
         ExistingFile::Ours, ""},
        {"her own page", [&] { writeBytes(file, herPage); }, ExistingFile::Other, ""},
        {"her page with our comment but not our generator",
         [&] {
             writeBytes(file, "<!DOCTYPE html>\n<!-- Tornavela: versión web en un solo archivo "
                              "-->\n<p>suya</p>\n");
         },
         ExistingFile::Other, ""},
        {"her page with our generator but not our comment",
         [&] { writeBytes(file, herPage + "<meta name=\"generator\" content=\"Tornavela\">\n"); },
         ExistingFile::Other, ""},
        {"our marks past the head",
         [&] {
             // Our two marks placed after 70 KiB of spaces are not taken as ours, so only the
             // start of a file is looked at.
             writeBytes(file, std::string(70 * 1024, ' ') +
                                  "<!-- Tornavela: versión web en un solo archivo -->\n<meta "
                                  "name=\"generator\" content=\"Tornavela\">\n");
         },
         ExistingFile::Other, ""},
        {"a folder", [&] { fs::create_directories(file / "dentro"); }, ExistingFile::Other,
         "No se ha podido escribir " + quotedPath(file) + ": "},
#ifndef _WIN32
        {"a link to a file of ours",
         [&] {
             writeWebFile(index(), ours, options());
             fs::create_symlink(ours, file);
         },
         ExistingFile::Other, ""},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing at the file's path and no file of ours under the other
        // name.
        fs::remove_all(file);
        fs::remove_all(ours);
        c.place();
        EXPECT_EQ(existingWebFile(file), c.existing);
        const auto before = test::snapshot(temp_.path());
        // Anything not ours is first written without leave and must be refused with nothing
        // changed.
        if (c.existing == ExistingFile::Other) {
            try {
                writeWebFile(index(), file, options());
                ADD_FAILURE() << "replaced without asking";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), "Ya hay un archivo " + quotedPath(file) +
                                            " que no ha hecho Tornavela: no se ha reemplazado.");
            }
            EXPECT_EQ(test::snapshot(temp_.path()), before);
        }
        WebVersionOptions replacing = options();
        // Leave to replace is given only for a file that is not ours.
        replacing.replaceOtherFile = c.existing == ExistingFile::Other;
        try {
            writeWebFile(index(), file, replacing);
            EXPECT_EQ(c.replacedWithout, "");
            EXPECT_EQ(existingWebFile(file), ExistingFile::Ours);
        } catch (const BuildError &error) {
            // Only the folder case may fail even with leave, with a message starting as stated.
            EXPECT_NE(c.replacedWithout, "") << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with(c.replacedWithout)) << error.what();
        }
        // For the link case, the file the link pointed to keeps its bytes: the link is replaced,
        // not written through.
        if (fs::exists(ours)) {
            EXPECT_EQ(readBytes(ours), before.at("nuestro.txt")) << "written through the link";
        }
        // No dot-named temporary may be left beside the file.
        for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

TEST(MediaType, TakenFromTheContentNotTheName)
{
    using namespace std::string_literals;
    // The type comes from leading bytes only: a RIFF header is typed by the form named after its
    // size, so WAVE and WEBP are known and other forms or another leading tag are not; a MIDI
    // header, one byte or none give application/octet-stream.
    const std::pair<std::string, std::string> cases[] = {
        {"GIF87a\x01\x00"s, "image/gif"},
        {"GIF89a\x01\x00"s, "image/gif"},
        {"BM\x36\x00"s, "image/bmp"},
        {"\xFF\xD8\xFF\xE0"s, "image/jpeg"},
        {"\x89PNG\r\n\x1A\n\x00"s, "image/png"},
        {"RIFF\x24\x00\x00\x00WAVEfmt "s, "audio/wav"},
        {"RIFF\x24\x00\x00\x00WEBPVP8 "s, "image/webp"},
        {"RIFF\x24\x00\x00\x00AVI LIST"s, "application/octet-stream"},
        {"XXXX\x24\x00\x00\x00WAVEfmt "s, "application/octet-stream"},
        {"ID3\x04\x00"s, "audio/mpeg"},
        {"\xFF\xFB\x90\x64"s, "audio/mpeg"},
        {"OggS\x00"s, "audio/ogg"},
        {"MThd\x00\x00\x00\x06"s, "application/octet-stream"},
        {"B"s, "application/octet-stream"},
        {""s, "application/octet-stream"},
    };
    // Bytes are streamed on failure so the failing case can be seen.
    for (const auto &[bytes, type] : cases)
        EXPECT_EQ(mediaType(bytes), type) << bytes;
    // Base64 padding: four bytes end in "==", three bytes need none, two bytes end in one "=".
    EXPECT_EQ(dataUri("GIF89a"), "data:image/gif;base64,R0lGODlh");
    EXPECT_EQ(dataUri("BM\x01\xFF"s), "data:image/bmp;base64,Qk0B/w==");
    EXPECT_EQ(dataUri("BM\x01"), "data:image/bmp;base64,Qk0B");
    EXPECT_EQ(dataUri("BM"), "data:image/bmp;base64,Qk0=");
}

TEST(VersionList, OnlyAWholeListOfBareFileNamesIsReadBack)
{
    const std::vector<std::string> names{"index.html", "ñandú.gif", "Bien3.wav", "paquete.js"};
    const std::string whole = versionListText(names);
    // A whole list reads back to the same names in the same order.
    EXPECT_EQ(parseVersionList(whole), names);
    // An empty list is valid and reads back as an empty vector, not nullopt.
    EXPECT_EQ(parseVersionList(versionListText({})), std::vector<std::string>{});

    // Whole lists, checksum and all, naming what a version of ours never holds.
    const std::vector<std::string> refusedNames[] = {
        {"../fuera.gif"},
        {"fotos/uno.jpg"},
        {"fotos\\uno.jpg"},
        {"C:uno.jpg"},
        {".."},
        {""},
        {"CON.txt"},
        {"a\tb.gif"},
        {"\xFF.gif"},
        {"notas.txt", "notas.txt"},
        {VersionListName},
        {".tornavela-lock"},
        {".tornavela-journal"},
        {".index.html.0123456789ab.tmp"},
    };
    // Each list is written by versionListText, checksum and all, so only the names refuse it:
    // parent paths, subfolders with either separator, a drive-relative name, an empty name, a
    // reserved device name, a tab, bytes that are not UTF-8, a duplicate, and the program's own
    // list, lock, journal and temporary names.
    for (const std::vector<std::string> &refused : refusedNames)
        EXPECT_EQ(parseVersionList(versionListText(refused)), std::nullopt) << refused[0];

    // Grows the list with 200-character names until its text passes LargestVersionList, so the
    // last list is just over the limit.
    std::vector<std::string> many;
    while (versionListText(many).size() <= LargestVersionList)
        many.push_back(std::to_string(many.size()) + std::string(200, 'a') + ".gif");
    std::string edited = whole;
    // Changes one byte of the written text, so the names no longer agree with the checksum the
    // text carries.
    edited[edited.find("ñandú")] = 'n';
    // A changed byte, a missing last byte, no end line, another header line, text after the end,
    // and a list over the size limit.
    const std::string damaged[] = {
        edited,
        whole.substr(0, whole.size() - 1),
        whole.substr(0, whole.find("end\t")),
        "tornavela web 2" + whole.substr(whole.find('\n')),
        whole + "x\n",
        versionListText(many),
    };
    for (const std::string &text : damaged)
        EXPECT_EQ(parseVersionList(text), std::nullopt) << text.substr(0, 60);
}

TEST(UriReference, EncodesEveryByteButTheUnreservedOnes)
{
    // Each pair is a file name and the URI reference expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {"index.html", "index.html"},
        {"Sol-2_b~.GIF", "Sol-2_b~.GIF"},
        {"día #1.gif", "d%C3%ADa%20%231.gif"},
        {"50%.wav", "50%25.wav"},
        {"a'b&c;d=e+f(1)[2]!$,@^`.bmp",
         "a%27b%26c%3Bd%3De%2Bf%281%29%5B2%5D%21%24%2C%40%5E%60.bmp"},
        {"€.gif", "%E2%82%AC.gif"},
        {".tornavela-web", ".tornavela-web"},
    };
    // "50%.wav" becomes "50%25.wav" because the percent itself is escaped, and "€" becomes its
    // three UTF-8 bytes, each escaped.
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(uriReference(name), expected) << name;
}

TEST(JsonString, EscapesWhatWouldEndTheStringOrTheScript)
{
    // Each pair is a text and the quoted JSON string expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {"PULSA    ÑANDÚ", "\"PULSA    ÑANDÚ\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"uno\r\ndos", "\"uno\\r\\ndos\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"</script><!--", "\"\\u003c/script>\\u003c!--\""},
        {"a\u2028b\u2029c", "\"a\\u2028b\\u2029c\""},
        {"{sol.gif}", "\"{sol.gif}\""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(jsonString(text), expected) << text;
}

} // namespace
} // namespace tornavela
