// The names the teacher's pictures and sounds get in the package folder: kept where safe,
// derived where a different file, Windows or the package's own files would clash with them.

#include "encoding.h"
#include "package_test_support.h"
#include "tornavela/package_builder.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::readLines;

// A picture to pick: from folder "a" or "b" of the teacher's, or from the package folder
// itself (""); or, with `ready`, converted bytes handed over under the name.
struct Pick
{
    std::string folder;
    std::string name;
    std::string content;
    bool ready = false;
};

struct NamingCase
{
    const char *what;
    std::vector<std::pair<std::string, std::string>> inFolder; // already there, name and content
    std::vector<Pick> pictures;                                // two
    std::vector<std::string> names;                            // the lists' names of the copies
    std::map<std::string, std::string> files; // what the folder then holds under those names
    // Names no file on Windows can have (forbidden characters, device names, a trailing dot):
    // there the picks hand over their bytes under the name, as a converted picture does.
    bool beyondWindows = false;
};

const std::string Tilde = "\u0303";

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

const NamingCase NamingCases[] = {
    {"one name, two different files",
     {},
     {{"a", "foto.gif", "uno"}, {"b", "foto.gif", "dos"}},
     {"foto.gif", "foto-2.gif"},
     {{"foto.gif", "uno"}, {"foto-2.gif", "dos"}}},
    {"the same file twice",
     {},
     {{"a", "foto.gif", "uno"}, {"a", "foto.gif", "uno"}},
     {"foto.gif", "foto.gif"},
     {{"foto.gif", "uno"}}},
    {"names that differ in letter case only",
     {},
     {{"a", "Foto.gif", "uno"}, {"b", "foto.GIF", "dos"}},
     {"Foto.gif", "foto-2.GIF"},
     {{"Foto.gif", "uno"}, {"foto-2.GIF", "dos"}}},
    {"a stock file's name",
     {},
     {{"a", "Bien3.wav", "mío"}, {"a", "ESTUPEND.WAV", "mío también"}},
     {"Bien3-2.wav", "ESTUPEND-2.WAV"},
     {{"Bien3-2.wav", "mío"}, {"ESTUPEND-2.WAV", "mío también"}}},
    {"an activity's and a word list's name",
     {},
     {{"a", "acti2l.ass", "uno"}, {"b", "Nombrtxt.txt", "dos"}},
     {"acti2l-2.ass", "Nombrtxt-2.txt"},
     {{"acti2l-2.ass", "uno"}, {"Nombrtxt-2.txt", "dos"}}},
    {"an index's name",
     {},
     {{"a", "nombres.pac", "uno"}, {"a", "Otro.PAC", "dos"}},
     {"nombres_pac", "Otro_PAC"},
     {{"nombres_pac", "uno"}, {"Otro_PAC", "dos"}}},
    {"braces and characters Windows forbids",
     {},
     {{"a", "a{b}.gif", "uno"}, {"a", "¿qué?<1>.gif", "dos"}},
     {"a_b_.gif", "¿qué__1_.gif"},
     {{"a_b_.gif", "uno"}, {"¿qué__1_.gif", "dos"}},
     true},
    {"device names",
     {},
     {{"a", "CON.gif", "uno"}, {"a", "com1.foto.gif", "dos"}},
     {"CON_.gif", "com1_.foto.gif"},
     {{"CON_.gif", "uno"}, {"com1_.foto.gif", "dos"}},
     true},
    {"letters Windows-1252 cannot hold",
     {},
     {{"a", "Łódź.gif", "uno"}, {"a", "狗.wav", "dos"}},
     {"_ód_.gif", "_.wav"},
     {{"_ód_.gif", "uno"}, {"_.wav", "dos"}},
     true},
    {"trailing dot, leading dot",
     {},
     {{"a", "foto.gif.", "uno"}, {"a", ".foto.gif", "dos"}},
     {"foto.gif_", "_foto.gif"},
     {{"foto.gif_", "uno"}, {"_foto.gif", "dos"}},
     true},
    {"a different file already in the folder",
     {{"sol.gif", "la de antes"}, {"sol-2.gif", "otra de antes"}},
     {{"a", "sol.gif", "nueva"}, {"a", "SOL-2.gif", "otra nueva"}},
     {"sol-3.gif", "SOL-2-2.gif"},
     {{"sol.gif", "la de antes"},
      {"sol-2.gif", "otra de antes"},
      {"sol-3.gif", "nueva"},
      {"SOL-2-2.gif", "otra nueva"}}},
    {"the same content already in the folder, or the folder's own file",
     {{"sol.gif", "igual"}, {"luna.gif", "propia"}},
     {{"a", "sol.gif", "igual"}, {"", "luna.gif", "propia"}},
     {"sol.gif", "luna.gif"},
     {{"sol.gif", "igual"}, {"luna.gif", "propia"}}},
    {"a decomposed accent",
     {},
     {{"a", "n" + Tilde + "u.gif", "uno"}, {"b", "N" + Tilde + "U.gif", "dos"}},
     {"ñu.gif", "ÑU-2.gif"},
     {{"ñu.gif", "uno"}, {"ÑU-2.gif", "dos"}}},
    {"converted bytes under a wanted name",
     {{"foto.bmp", "otra"}},
     {{"a", "foto.bmp", "BM convertida", true}, {"a", "foto.bmp", "BM convertida", true}},
     {"foto-2.bmp", "foto-2.bmp"},
     {{"foto.bmp", "otra"}, {"foto-2.bmp", "BM convertida"}}},
};

class CopyNamesTest : public ::testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path destination_ = temp_.path() / "paquete";
    fs::path stock_ = test::makeStockFolder(temp_.path() / "serie");
};

TEST_F(CopyNamesTest, CopiesKeepSafeNamesAndNeverReplaceAnotherFile)
{
    for (const NamingCase &c : NamingCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(destination_);
        fs::remove_all(temp_.path() / "a");
        fs::remove_all(temp_.path() / "b");
        fs::create_directories(destination_);
        const fs::file_time_type old = test::pastFileTime(std::chrono::hours(48));
        for (const auto &[name, content] : c.inFolder) {
            test::writeBytes(destination_ / pathFromUtf8(name), content);
            fs::last_write_time(destination_ / pathFromUtf8(name), old);
        }

        PackageRequest request{.folder = destination_,
                               .count = *findNamesCount("dos"),
                               .packageName = "Nombres",
                               .lists = {{}, {}, {"UNO", "DOS"}},
                               .stockFolder = stock_};
        for (const Pick &pick : c.pictures) {
            const fs::path folder = pick.folder.empty() ? destination_ : temp_.path() / pick.folder;
            const fs::path source = folder / pathFromUtf8(pick.name);
            if (pick.ready || (OnWindows && c.beyondWindows)) {
                request.incomingPictures.push_back(
                    {.source = source, .wantedName = pick.name, .bytes = pick.content});
            } else {
                if (!pick.folder.empty())
                    test::writeBytes(source, pick.content);
                request.incomingPictures.push_back({.source = source});
            }
        }
        for (const char *sound : {"s1.wav", "s2.wav"}) {
            test::writeBytes(temp_.path() / "a" / sound, sound);
            request.incomingSounds.push_back({.source = temp_.path() / "a" / sound});
        }

        const PackageResult result = buildPackage(request);
        EXPECT_EQ(result.lists.pictureFiles, c.names);
        EXPECT_EQ(readLines(destination_ / "Imagtxt.txt"),
                  (std::vector<std::string>{toWindows1252("{" + c.names[0] + "}"),
                                            toWindows1252("{" + c.names[1] + "}")}));
        for (const auto &[name, content] : c.files)
            EXPECT_EQ(readBytes(destination_ / pathFromUtf8(name)), content) << name;
        // Copies already in place were left alone.
        for (const auto &[name, content] : c.inFolder) {
            if (c.files.contains(name) && c.files.at(name) == content) {
                EXPECT_EQ(fs::last_write_time(destination_ / pathFromUtf8(name)), old) << name;
            }
        }
        for (const char *name : StockFiles)
            EXPECT_EQ(readBytes(destination_ / name), readBytes(stock_ / name)) << name;
    }
}

} // namespace
} // namespace tornavela
