// The files of a package, line by line, against the layouts the player reads.

#include "encoding.h"
#include "package_test_support.h"
#include "tornavela/package_builder.h"

#include <gtest/gtest.h>
#include <set>

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::readBytes;
using test::readLines;

Lines operator+(Lines a, const Lines &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lines 1 to 22 of an activity file: heading, style block, messages, frame block.
Lines head(const std::string &title, const std::string &firstMessage,
           const std::string &secondMessage, const std::string &frame, const std::string &firstSize,
           const std::string &secondSize)
{
    const std::string font = "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial";
    return {"120",
            title,
            "‡",
            font,
            "80FFFF,000000,000000,0",
            font,
            "FFFFFF,000000,80FFFF,0",
            font,
            "80FFFF,000000,000000,0",
            "0,0,0,1,C0C0C0,C0C0C0,0,-1,0,0,0",
            "",
            firstMessage,
            secondMessage,
            frame,
            firstSize,
            secondSize,
            "0",
            "",
            "",
            "0",
            "",
            ""};
}

struct CountCase
{
    std::string word;
    int n;
    std::string first; // grid numbers of the word
    std::string second;
};

const CountCase Counts[] = {
    {"dos", 2, "2", "1"},  {"tres", 3, "3", "1"},  {"cuatro", 4, "4", "1"}, {"seis", 6, "3", "2"},
    {"ocho", 8, "4", "2"}, {"nueve", 9, "3", "3"}, {"diez", 10, "5", "2"},  {"doce", 12, "4", "3"},
};

Lines cellOrder(int n)
{
    Lines lines;
    for (int cell = 0; cell < n; ++cell)
        lines.push_back(std::to_string(cell));
    return lines;
}

Lines markers(int name, int n)
{
    Lines lines;
    for (int line = 1; line <= n; ++line)
        lines.push_back(line == name ? "1" : "0");
    return lines;
}

std::string letter(int name)
{
    return std::string(1, static_cast<char>('a' + name - 1));
}

struct ExpectedFile
{
    std::string name;
    Lines lines;
    std::size_t lineCount; // as the layout states it, for a second opinion on the lines
};

// The activity files of a package in the order they are written and indexed.
std::vector<ExpectedFile> expectedActivities(const CountCase &c, const PackageLists &lists)
{
    const std::size_t n = static_cast<std::size_t>(c.n);
    const std::string g1 = c.first, g2 = c.second;
    std::vector<ExpectedFile> files;
    files.push_back(
        {"Presen.ass",
         head("Presentación", "Conoce " + c.word + " nombres", "", "2946", "148;148", "84;84") +
             Lines{"3", "1", "1", "clipbrd.gif", "", "1", "1", "0", "0"},
         31});
    files.push_back(
        {"Acti1.ass",
         head("Investiga el nombre de las cosas", "PULSAMÉ Y SABRÁS MI NOMBRE", "", "2963",
              "148;148", "84;84") +
             Lines{"2", g1, g2, "imagtxt.txt", "sonitxt.txt", "1", "1", "0", "1", g1, g2} +
             cellOrder(c.n),
         33 + n});
    for (int i = 1; i <= c.n; ++i)
        files.push_back({"Acti2" + letter(i) + ".ass",
                         head("Señala lo que oyes", "PULSA{" + lists.soundFiles[i - 1] + "}", "",
                              "2947", "148;148", "84;84") +
                             Lines{"4", g1, g2, "imagtxt.txt", "", "0", "1", "1", "nombrtxt.txt",
                                   "1", "1", "2"} +
                             markers(i, c.n),
                         34 + n});
    files.push_back(
        {"Acti3.ass",
         head("Relaciona nombres con imágenes", "RELACIONA", "¡BIEN!{Bien3.wav}", "2963", "148;148",
              "84;50") +
             Lines{"0", g1, g2, "imagtxt.txt", "sonitxt.txt", "1", "1", "1", "nombrtxt.txt", "0"},
         32});
    files.push_back(
        {"Acti4.ass",
         head("Investiga el nombre escrito de las cosas", "PÚLSAME Y LEERÁS MI NOMBRE", "", "2963",
              "148;120", "84;84") +
             Lines{"2", g1, g2, "imagtxt.txt", "nombrtxt.txt", "1", "1", "0", "1", g1, g2} +
             cellOrder(c.n),
         33 + n});
    for (int i = 1; i <= c.n; ++i)
        files.push_back({"Acti5" + letter(i) + ".ass",
                         head("Señala los objetos que aparecen escritos",
                              "PULSA    " + lists.names[i - 1], "", "2947", "148;148", "84;84") +
                             Lines{"4", g1, g2, "imasotxt.txt", "", "1", "1", "1", "nombrtxt.txt",
                                   "1", "1", "2"} +
                             markers(i, c.n),
                         34 + n});
    files.push_back(
        {"Acti6.ass",
         head("Relaciona el nombre escrito con el dibujo", "RELACIONA", "ESTUPENDO{Estupend.wav}",
              "2963", "148;148", "84;45") +
             Lines{"0", g1, g2, "imagtxt.txt", "nombrtxt.txt", "1", "1", "1", "nombrtxt.txt", "0"},
         32});
    files.push_back({"Fin.ass",
                     head("Despedida", "", "", "2946", "148;148", "84;84") +
                         Lines{"3", "1", "1", "blkbrd.gif", "", "1", "1", "0", "0"},
                     31});
    return files;
}

Lines expectedIndex(const CountCase &c, const std::vector<ExpectedFile> &activities)
{
    Lines lines = {"120", "Asociación de " + c.word + " imágenes con su nombre oral y escrito",
                   "‡",   "0",
                   "3",   "0",
                   "",    "",
                   "",    "75",
                   "0",   "25",
                   "0"};
    for (const ExpectedFile &activity : activities)
        lines.push_back(activity.name);
    return lines;
}

std::vector<ExpectedFile> expectedWordLists(const PackageLists &lists)
{
    std::vector<ExpectedFile> files = {{"Imagtxt.txt", {}, lists.names.size()},
                                       {"Imasotxt.txt", {}, lists.names.size()},
                                       {"Sonitxt.txt", {}, lists.names.size()},
                                       {"Nombrtxt.txt", {}, lists.names.size()}};
    for (std::size_t k = 0; k < lists.names.size(); ++k) {
        files[0].lines.push_back("{" + lists.pictureFiles[k] + "}");
        files[1].lines.push_back("{" + lists.pictureFiles[k] + "}{" + lists.soundFiles[k] + "}");
        files[2].lines.push_back("{" + lists.soundFiles[k] + "}");
        files[3].lines.push_back(lists.names[k]);
    }
    return files;
}

Lines encoded(const Lines &utf8)
{
    Lines bytes;
    for (const std::string &line : utf8)
        bytes.push_back(toWindows1252(line));
    return bytes;
}

class PackageContentsTest : public ::testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path destination_ = temp_.path() / "paquete";
    fs::path stock_ = test::makeStockFolder(temp_.path() / "serie");
    std::string packageName_;

    void SetUp() override { fs::create_directory(destination_); }

    static PackageLists numberedLists(int n)
    {
        PackageLists lists;
        for (int k = 1; k <= n; ++k) {
            lists.pictureFiles.push_back("imagen" + std::to_string(k) + ".gif");
            lists.soundFiles.push_back("sonido" + std::to_string(k) + ".wav");
            lists.names.push_back("NOMBRE " + std::to_string(k));
        }
        return lists;
    }

    fs::path build(const std::string &word, int n, const PackageLists &lists)
    {
        const NamesCountRow *row = findNamesCount(word);
        EXPECT_TRUE(row != nullptr && row->count == n) << word;
        const PackageRequest request{.folder = destination_,
                                     .count = *row,
                                     .packageName = packageName_,
                                     .lists = lists,
                                     .stockFolder = stock_};
        test::placeCopies(destination_, lists);
        const PackageResult result = buildPackage(request);
        EXPECT_EQ(result.filesWritten.size(), static_cast<std::size_t>(2 * n + 6 + 1 + 4 + 4));
        EXPECT_EQ(result.filesWritten.back(), destination_ / StockFiles[3]);
        return result.indexPath;
    }

    Lines linesOf(const std::string &file) const { return readLines(destination_ / file); }

    // Lines first to last, counted from 1 as the layouts count them.
    Lines linesOf(const std::string &file, std::size_t first, std::size_t last) const
    {
        const Lines lines = linesOf(file);
        if (last > lines.size())
            return lines;
        return Lines(lines.begin() + static_cast<std::ptrdiff_t>(first - 1),
                     lines.begin() + static_cast<std::ptrdiff_t>(last));
    }
};

TEST_F(PackageContentsTest, EveryFileOfEveryPackageSize)
{
    for (const CountCase &c : Counts) {
        SCOPED_TRACE(c.word);
        fs::remove_all(destination_);
        fs::create_directory(destination_);
        const PackageLists lists = numberedLists(c.n);

        EXPECT_EQ(build(c.word, c.n, lists), destination_ / "Nombres.pac");

        const std::vector<ExpectedFile> activities = expectedActivities(c, lists);
        ASSERT_EQ(activities.size(), static_cast<std::size_t>(2 * c.n + 6));
        std::vector<ExpectedFile> expected = activities;
        expected.push_back(
            {"Nombres.pac", expectedIndex(c, activities), static_cast<std::size_t>(2 * c.n + 19)});
        for (const ExpectedFile &wordList : expectedWordLists(lists))
            expected.push_back(wordList);

        std::set<std::string> expectedNames;
        for (const ExpectedFile &file : expected) {
            SCOPED_TRACE(file.name);
            expectedNames.insert(file.name);
            const Lines lines = linesOf(file.name);
            EXPECT_EQ(lines.size(), file.lineCount);
            EXPECT_EQ(lines, encoded(file.lines));
        }
        for (const char *name : StockFiles) {
            expectedNames.insert(name);
            EXPECT_EQ(readBytes(destination_ / name), readBytes(stock_ / name)) << name;
        }
        // Beside them only the teacher's copies: no temporary file, journal or lock is left.
        expectedNames.insert(lists.pictureFiles.begin(), lists.pictureFiles.end());
        expectedNames.insert(lists.soundFiles.begin(), lists.soundFiles.end());

        std::set<std::string> written;
        for (const auto &entry : fs::directory_iterator(destination_))
            written.insert(pathToUtf8(entry.path().filename()));
        EXPECT_EQ(written, expectedNames);
    }
}

TEST_F(PackageContentsTest, ActivityFileBytesAreWindows1252WithCrLfAndNoExtraLineEnd)
{
    build("dos", 2, numberedLists(2));

    EXPECT_EQ(readBytes(destination_ / "Fin.ass"),
              "120\r\nDespedida\r\n\x87\r\n"
              "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial\r\n80FFFF,000000,000000,0\r\n"
              "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial\r\nFFFFFF,000000,80FFFF,0\r\n"
              "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial\r\n80FFFF,000000,000000,0\r\n"
              "0,0,0,1,C0C0C0,C0C0C0,0,-1,0,0,0\r\n\r\n\r\n\r\n"
              "2946\r\n148;148\r\n84;84\r\n0\r\n\r\n\r\n0\r\n\r\n\r\n"
              "3\r\n1\r\n1\r\nblkbrd.gif\r\n\r\n1\r\n1\r\n0\r\n0\r\n");
    EXPECT_EQ(linesOf("Presen.ass", 2, 2), Lines{"Presentaci\xF3n"});
    EXPECT_EQ(linesOf("Acti1.ass", 12, 12), Lines{"PULSAM\xC9 Y SABR\xC1S MI NOMBRE"});
    EXPECT_EQ(linesOf("Acti4.ass", 12, 12), Lines{"P\xDALSAME Y LEER\xC1S MI NOMBRE"});
    EXPECT_EQ(linesOf("Acti3.ass", 13, 13), Lines{"\xA1"
                                                  "BIEN!{Bien3.wav}"});

    for (const auto &entry : fs::directory_iterator(destination_)) {
        if (entry.path().extension() != ".ass")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = readBytes(entry.path());
        EXPECT_EQ(linesOf(entry.path().filename().string(), 3, 3), Lines{"\x87"});
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        EXPECT_FALSE(bytes.ends_with("\r\n\r\n"));
    }
}

TEST_F(PackageContentsTest, ExamplesForThreeNames)
{
    PackageLists lists = numberedLists(3);
    lists.soundFiles[1] = "perro.wav";
    lists.names[1] = "PERRO";
    build("tres", 3, lists);

    EXPECT_EQ(linesOf("Presen.ass", 12, 12), Lines{"Conoce tres nombres"});
    EXPECT_EQ(linesOf("Acti1.ass", 24, 36), (Lines{"3", "1", "imagtxt.txt", "sonitxt.txt", "1", "1",
                                                   "0", "1", "3", "1", "0", "1", "2"}));
    EXPECT_EQ(linesOf("Acti1.ass").size(), 36u);
    EXPECT_EQ(linesOf("Acti2b.ass", 12, 12), Lines{"PULSA{perro.wav}"});
    EXPECT_EQ(linesOf("Acti2b.ass", 23, 37), (Lines{"4", "3", "1", "imagtxt.txt", "", "0", "1", "1",
                                                    "nombrtxt.txt", "1", "1", "2", "0", "1", "0"}));
    EXPECT_EQ(linesOf("Acti2b.ass").size(), 37u);
    EXPECT_EQ(linesOf("Acti5b.ass", 12, 12), Lines{"PULSA    PERRO"});
    EXPECT_EQ(linesOf("Fin.ass", 11, 13), (Lines{"", "", ""}));
}

TEST_F(PackageContentsTest, ExamplesForTwoAndTwelveNames)
{
    const PackageLists lists{{"sol.gif", "luna.gif"}, {"sol.wav", "luna.wav"}, {"SOL", "LUNA"}};
    build("dos", 2, lists);

    EXPECT_EQ(linesOf("Imasotxt.txt"), (Lines{"{sol.gif}{sol.wav}", "{luna.gif}{luna.wav}"}));
    EXPECT_EQ(linesOf("Nombrtxt.txt"), (Lines{"SOL", "LUNA"}));
    const Lines index = linesOf("Nombres.pac");
    ASSERT_EQ(index.size(), 23u);
    EXPECT_EQ(index[1], toWindows1252("Asociación de dos imágenes con su nombre oral y escrito"));
    EXPECT_EQ(index[13], "Presen.ass");
    EXPECT_EQ(index[14], "Acti1.ass");
    EXPECT_EQ(index[22], "Fin.ass");
    EXPECT_EQ(linesOf("Acti2a.ass", 35, 36), (Lines{"1", "0"}));
    EXPECT_EQ(linesOf("Acti2b.ass", 35, 36), (Lines{"0", "1"}));

    build("doce", 12, numberedLists(12));
    EXPECT_EQ(linesOf("Nombres.pac").size(), 43u);
    EXPECT_EQ(linesOf("Nombres.pac", 2, 2),
              Lines{toWindows1252("Asociación de doce imágenes con su nombre oral y escrito")});
    EXPECT_EQ(linesOf("Acti2l.ass", 35, 46), (Lines(11, "0") + Lines{"1"}));
    EXPECT_EQ(linesOf("Acti4.ass", 24, 25), (Lines{"4", "3"}));
}

TEST_F(PackageContentsTest, EntriesArePlacedExactlyAsStored)
{
    const PackageLists lists{{"mi sol.gif", "luna (1).gif", "ñu.gif"},
                             {"mi sol.wav", "luna .wav", "ÑU.wav"},
                             {"  SOL  ", "¿LUNA?", "Ñ"}};
    build("tres", 3, lists);

    EXPECT_EQ(linesOf("Acti2a.ass", 12, 12), Lines{"PULSA{mi sol.wav}"});
    EXPECT_EQ(linesOf("Acti2c.ass", 12, 12), Lines{toWindows1252("PULSA{ÑU.wav}")});
    EXPECT_EQ(linesOf("Acti5a.ass", 12, 12), Lines{"PULSA      SOL  "});
    EXPECT_EQ(linesOf("Acti5b.ass", 12, 12), Lines{"PULSA    \xBFLUNA?"});
    EXPECT_EQ(linesOf("Acti5c.ass", 12, 12), Lines{"PULSA    \xD1"});
    EXPECT_EQ(linesOf("Nombrtxt.txt"), (Lines{"  SOL  ", "\xBFLUNA?", "\xD1"}));
    EXPECT_EQ(linesOf("Imagtxt.txt"), (Lines{"{mi sol.gif}", "{luna (1).gif}", "{\xF1u.gif}"}));
    EXPECT_EQ(linesOf("Sonitxt.txt"), (Lines{"{mi sol.wav}", "{luna .wav}", "{\xD1U.wav}"}));
}

// Letters typed as a base letter and a combining accent (macOS file names, some keyboards,
// pasted text) are the accented letters Windows-1252 holds.
TEST_F(PackageContentsTest, DecomposedAccentsAreTakenAsTheirLetters)
{
    const std::string tilde = "\u0303", acute = "\u0301";
    packageName_ = "A" + std::string("n") + tilde + "o";
    const PackageLists lists{{"sol.gif", "luna.gif"},
                             {"sol.wav", "luna.wav"},
                             {"N" + tilde + "U", "CANCIO" + acute + "N"}};
    EXPECT_EQ(build("dos", 2, lists), destination_ / pathFromUtf8("Año.pac"));
    EXPECT_EQ(linesOf("Nombrtxt.txt"), (Lines{"\xD1U", "CANCI\xD3N"}));
    EXPECT_EQ(linesOf("Acti5b.ass", 12, 12), Lines{"PULSA    CANCI\xD3N"});
}

TEST_F(PackageContentsTest, IndexIsNamedAfterThePackage)
{
    EXPECT_EQ(build("dos", 2, numberedLists(2)), destination_ / "Nombres.pac");
    const std::string defaultIndex = readBytes(destination_ / "Nombres.pac");
    fs::remove(destination_ / "Nombres.pac");

    packageName_ = "Mipaque";
    EXPECT_EQ(build("dos", 2, numberedLists(2)), destination_ / "Mipaque.pac");
    EXPECT_EQ(readBytes(destination_ / "Mipaque.pac"), defaultIndex);
    EXPECT_FALSE(fs::exists(destination_ / "Nombres.pac"));
    fs::remove(destination_ / "Mipaque.pac");

    packageName_ = "Año Ñandú";
    EXPECT_EQ(build("dos", 2, numberedLists(2)), destination_ / pathFromUtf8("Año Ñandú.pac"));
    EXPECT_EQ(readBytes(destination_ / pathFromUtf8("Año Ñandú.pac")), defaultIndex);

    // A name given with its ending means the name before it; rebuilding it replaces it.
    for (const char *given : {"Año Ñandú.pac", "Año Ñandú.PAC"}) {
        packageName_ = given;
        EXPECT_EQ(build("dos", 2, numberedLists(2)), destination_ / pathFromUtf8("Año Ñandú.pac"));
    }
    EXPECT_FALSE(fs::exists(destination_ / pathFromUtf8("Año Ñandú.pac.pac")));
}

TEST_F(PackageContentsTest, ASmallerBuildReplacesItsOwnFilesAndLeavesTheRest)
{
    test::writeBytes(destination_ / "notas.txt", "de la maestra");
    build("doce", 12, numberedLists(12));
    const std::string twelfth = readBytes(destination_ / "Acti2l.ass");

    build("dos", 2, numberedLists(2));
    EXPECT_EQ(readBytes(destination_ / "Acti2l.ass"), twelfth);
    EXPECT_EQ(readBytes(destination_ / "notas.txt"), "de la maestra");
    EXPECT_EQ(linesOf("Acti2a.ass").size(), 36u);
    EXPECT_EQ(linesOf("Nombres.pac").size(), 23u);
    EXPECT_EQ(linesOf("Nombrtxt.txt").size(), 2u);
}

TEST_F(PackageContentsTest, StockFilesAlreadyInTheDestinationStayAsTheyAre)
{
    stock_ = test::makeStockFolder(destination_);
    const auto before = test::snapshot(destination_);
    build("dos", 2, numberedLists(2));
    for (const char *name : StockFiles)
        EXPECT_EQ(readBytes(destination_ / name), before.at(name)) << name;
}

} // namespace
} // namespace tornavela
