// The web version written from a package: what goes into the folder and the zip, and what a
// damaged package or an occupied folder gets instead.

#include "package_test_support.h"
#include "tornavela/package_reader.h"
#include "tornavela/web_version.h"
#include "web_writing.h"

#include <gtest/gtest.h>

#if TORNAVELA_HAS_ZIP
#include <zip.h>
#endif

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

const std::string Midi = test::midiBytes();
const std::string RenderedMidi = test::waveBytes(1, 1, 16, "rendered");

// A package of two names, one sound of them MIDI, and a stand-in page.
class WebVersionTest : public testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path package_ = temp_.path() / "paquete";
    fs::path page_ = temp_.path() / "pagina";
    fs::path out_ = temp_.path() / "web";

    void SetUp() override
    {
        fs::create_directories(package_);
        PackageRequest request{.folder = package_,
                               .count = *findNamesCount("dos"),
                               .packageName = "Animales",
                               .lists = {.pictureFiles = {"Sol.gif", "luna.bmp"},
                                         .soundFiles = {"sol.wav", "luna.mid"},
                                         .names = {"ÑANDÚ", "LUNA"}},
                               .stockFolder = test::makeStockFolder(temp_.path() / "serie")};
        writeBytes(package_ / "Sol.gif", test::gifBytes(100, 60, "sol"));
        writeBytes(package_ / "luna.bmp", test::bmpBytes(120, 84));
        writeBytes(package_ / "sol.wav", test::waveBytes(1, 1, 16, "so"));
        writeBytes(package_ / "luna.mid", Midi);
        buildPackage(request);
        fs::create_directories(page_);
        for (const char *name : WebPageFiles)
            writeBytes(page_ / name, std::string("página ") + name);
    }

    fs::path index() const { return package_ / "Animales.pac"; }

    WebVersionOptions options(bool renders = true) const
    {
        WebVersionOptions given{.pageFolder = page_};
        if (renders)
            given.renderMidi = [](const fs::path &) {
                return RenderedMidi;
            };
        return given;
    }

    std::string data() const { return readBytes(out_ / WebDataFile); }
};

TEST_F(WebVersionTest, FolderHoldsThePageThePackagesTextsAndItsMedia)
{
    const WebVersionResult result = writeWebVersion(index(), out_, options());
    EXPECT_EQ(result.entryPage, out_ / "index.html");
    EXPECT_TRUE(result.missingSounds.empty());

    for (const char *name : WebPageFiles)
        EXPECT_EQ(readBytes(out_ / name), std::string("página ") + name);
    for (const std::string name : {"Sol.gif", "luna.bmp", "sol.wav", "Bien3.wav", "Estupend.wav",
                                   "Clipbrd.gif", "Blkbrd.gif"})
        EXPECT_EQ(readBytes(out_ / name), readBytes(package_ / name)) << name;
    EXPECT_FALSE(fs::exists(out_ / "luna.mid"));
    EXPECT_EQ(readBytes(out_ / "luna.wav"), RenderedMidi);

    // The texts as the package holds them, in UTF-8, found by the lower-case names the
    // activity files use; the media by theirs too, naming the file that is really there.
    const std::string script = data();
    EXPECT_NE(script.find(R"("acti2a.ass": "120\r\nSeñala lo que oyes\r\n‡\r\n)"),
              std::string::npos);
    EXPECT_NE(script.find(R"("nombrtxt.txt": "ÑANDÚ\r\nLUNA\r\n")"), std::string::npos);
    EXPECT_NE(script.find(R"("imasotxt.txt": "{Sol.gif}{sol.wav}\r\n{luna.bmp}{luna.mid}\r\n")"),
              std::string::npos);
    EXPECT_NE(script.find(R"("sol.gif": "Sol.gif")"), std::string::npos);
    EXPECT_NE(script.find(R"("luna.mid": "luna.wav")"), std::string::npos);
    EXPECT_NE(script.find(R"("clipbrd.gif": "Clipbrd.gif")"), std::string::npos);
    const std::string::size_type fin = script.find(R"("fin.ass")");
    const std::string::size_type presen = script.find(R"("presen.ass")");
    ASSERT_NE(fin, std::string::npos);
    EXPECT_LT(presen, fin) << "activities in the package's order";
}

TEST_F(WebVersionTest, MidiThatCannotBeRenderedIsNamedAsMissing)
{
    for (const bool hasRenderer : {false, true}) {
        WebVersionOptions given = options(false);
        if (hasRenderer)
            given.renderMidi = [](const fs::path &) {
                return std::optional<std::string>();
            };
        const WebVersionResult result = writeWebVersion(index(), out_, given);
        EXPECT_EQ(result.missingSounds, std::vector<std::string>{"luna.mid"});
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
    buildPackage(request);

    writeWebVersion(index(), out_, options());
    EXPECT_EQ(readBytes(out_ / "sol.wav"), readBytes(package_ / "sol.wav"));
    EXPECT_EQ(readBytes(out_ / "SOL-midi.wav"), RenderedMidi);
    EXPECT_NE(data().find(R"("sol.mid": "SOL-midi.wav")"), std::string::npos);
}

TEST_F(WebVersionTest, DamagedPackageGivesTheReadersMessagesAndWritesNothing)
{
    const std::vector<std::function<void()>> damages = {
        [&] { fs::remove(package_ / "Acti2b.ass"); },
        [&] { writeBytes(package_ / "Nombrtxt.txt", "ÑANDÚ\r\n"); },
        [&] { writeBytes(package_ / "Imagtxt.txt", "{../fuera.gif}\r\n{luna.bmp}\r\n"); },
    };
    for (std::size_t k = 0; k < damages.size(); ++k) {
        SetUp();
        damages[k]();
        std::string expected;
        for (const std::string &problem : checkPackage(index()).problems)
            expected += (expected.empty() ? "" : "\n") + problem;
        ASSERT_FALSE(expected.empty()) << k;
        for (const bool scorm : {false, true}) {
            if (scorm && !canWriteScorm())
                continue;
            try {
                if (scorm)
                    writeScormPackage(index(), temp_.path() / "web.zip", options());
                else
                    writeWebVersion(index(), out_, options());
                ADD_FAILURE() << "damage " << k << " was not refused";
            } catch (const BuildError &error) {
                EXPECT_EQ(error.what(), expected) << k;
            }
        }
        EXPECT_FALSE(fs::exists(out_)) << k;
        EXPECT_FALSE(fs::exists(temp_.path() / "web.zip")) << k;
        fs::remove_all(package_);
    }
}

TEST_F(WebVersionTest, FolderWithOtherFilesIsLeftAloneAndAnEarlierVersionIsReplaced)
{
    fs::create_directories(out_);
    writeBytes(out_ / "deberes.txt", "de la maestra");
    EXPECT_THROW(writeWebVersion(index(), out_, options()), BuildError);
    EXPECT_EQ(test::snapshot(out_).size(), 1u);
    EXPECT_EQ(readBytes(out_ / "deberes.txt"), "de la maestra");

    // The package's own folder is no place for its web version either.
    const auto before = test::snapshot(package_);
    EXPECT_THROW(writeWebVersion(index(), package_, options()), BuildError);
    EXPECT_EQ(test::snapshot(package_), before);

    fs::remove_all(out_);
    writeWebVersion(index(), out_, options());
    writeBytes(out_ / "viejo.gif", "de una versión anterior");
    writeWebVersion(index(), out_, options());
    EXPECT_FALSE(fs::exists(out_ / "viejo.gif"));
    EXPECT_TRUE(fs::exists(out_ / "index.html"));
    for (const fs::directory_entry &entry : fs::directory_iterator(temp_.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

TEST_F(WebVersionTest, MissingPageFileIsNamed)
{
    fs::remove(page_ / "tornavela.js");
    try {
        writeWebVersion(index(), out_, options());
        ADD_FAILURE() << "written without its script";
    } catch (const BuildError &error) {
        EXPECT_NE(std::string(error.what()).find("tornavela.js"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(out_));
}

#if TORNAVELA_HAS_ZIP

std::map<std::string, std::string> zipContents(const fs::path &file)
{
    std::map<std::string, std::string> contents;
    int error = 0;
    zip_t *archive = zip_open(file.string().c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return contents;
    for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(k), 0, &stat);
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
    ASSERT_EQ(contents.size(), folder.size() + 1);
    for (const auto &[name, bytes] : folder)
        EXPECT_EQ(contents.at(name), bytes) << name;
    const std::string &manifest = contents.at("imsmanifest.xml");
    EXPECT_NE(manifest.find("<schemaversion>1.2</schemaversion>"), std::string::npos);
    EXPECT_NE(manifest.find("adlcp:scormtype=\"sco\" href=\"index.html\""), std::string::npos);
    EXPECT_NE(manifest.find("<title>Animales</title>"), std::string::npos);
    for (const auto &[name, bytes] : folder)
        EXPECT_NE(manifest.find("<file href=\"" + name + "\"/>"), std::string::npos) << name;
}

#endif

TEST(JsonString, EscapesWhatWouldEndTheStringOrTheScript)
{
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
