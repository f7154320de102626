#include "test_files.h"
#include "tornavela/utf8_path.h"

#include <gtest/gtest.h>

namespace tornavela {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

struct ShownPathCase
{
    const char *given;
    const char *shownOnWindows;
    const char *shownElsewhere;
};

const ShownPathCase ShownPathCases[] = {
    {"C:/Tornavela/Ñandú/Nombres.pac", "C:\\Tornavela\\Ñandú\\Nombres.pac",
     "C:/Tornavela/Ñandú/Nombres.pac"},
    {"D:\\USB/clase 2\\Nombres.pac", "D:\\USB\\clase 2\\Nombres.pac",
     "D:\\USB/clase 2\\Nombres.pac"},
    {"Łódź/Ω 狗 😀", "Łódź\\Ω 狗 😀", "Łódź/Ω 狗 😀"},
    {"sol.gif", "sol.gif", "sol.gif"},
};

TEST(Utf8PathTest, PathsAreShownWithThePlatformsSeparatorAndEveryLetter)
{
    for (const ShownPathCase &c : ShownPathCases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(pathToUtf8(pathFromUtf8(c.given)),
                  OnWindows ? c.shownOnWindows : c.shownElsewhere);
    }
}

// Windows would read a narrow name in its ANSI code page; the emoji takes two UTF-16 units.
TEST(Utf8PathTest, NamesBeyondWindows1252SurviveTheFileSystem)
{
    const test::TempFolder temp;
    const std::string name = "Łódź Ω 狗 😀 ñ.txt";
    ASSERT_TRUE(test::writeBytes(temp.path() / pathFromUtf8(name), "x"));
    std::vector<std::string> listed;
    for (const auto &entry : fs::directory_iterator(temp.path()))
        listed.push_back(pathToUtf8(entry.path().filename()));
    EXPECT_EQ(listed, std::vector<std::string>{name});
}

} // namespace
} // namespace tornavela
