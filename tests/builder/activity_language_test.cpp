// Packages whose activities speak Catalan, Galician, Basque or English as well as Spanish: what
// the children read, the praise they hear, and the package read back in its language.

#include "activity_texts.h"
#include "catalogue.h"
#include "encoding.h"
#include "package_index.h"
#include "package_test_support.h"
#include "tornavela/package_reader.h"

#include <gtest/gtest.h>

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::readLines;
using test::writeBytes;

// What a package of two names, "SOL" (sol.wav) and "LUNA", shows in a few key places. Catalan
// and Galician count pictures in the feminine and names in the masculine.
struct LanguageCase
{
    ActivityLanguage language;
    const char *indexTitle;
    const char *presentation;   // Presen.ass, message
    const char *hearCaption;    // Acti1.ass, message
    const char *pointAtHeard;   // Acti2a.ass, message
    const char *pointAtWritten; // Acti5a.ass, message
    const char *good;           // Acti3.ass, second message
    const char *great;          // Acti6.ass, second message
    const char *farewell;       // Fin.ass, title
};

const LanguageCase LanguageCases[] = {
    {ActivityLanguage::Spanish, "Asociación de dos imágenes con su nombre oral y escrito",
     "Conoce dos nombres", "PULSAMÉ Y SABRÁS MI NOMBRE", "PULSA{sol.wav}", "PULSA    SOL",
     "¡BIEN!{Bien3.wav}", "ESTUPENDO{Estupend.wav}", "Despedida"},
    {ActivityLanguage::Catalan, "Associació de dues imatges amb el seu nom oral i escrit",
     "Coneix dos noms", "PREM-ME I SABRÀS EL MEU NOM", "PREM{sol.wav}", "PREM    SOL",
     "MOLT BÉ!{Bien3.wav}", "FANTÀSTIC{Estupend.wav}", "Comiat"},
    {ActivityLanguage::Galician, "Asociación de dúas imaxes co seu nome oral e escrito",
     "Coñece dous nomes", "PRÉMEME E SABERÁS O MEU NOME", "PREME{sol.wav}", "PREME    SOL",
     "MOI BEN!{Bien3.wav}", "ESTUPENDO{Estupend.wav}", "Despedida"},
    {ActivityLanguage::Basque, "Lotu bi irudi beren ahozko eta idatzizko izenarekin",
     "Ezagutu bi izen", "SAKATU ETA ENTZUN NIRE IZENA", "SAKATU{sol.wav}", "SAKATU    SOL",
     "OSO ONDO!{Bien3.wav}", "BIKAIN{Estupend.wav}", "Agurra"},
    {ActivityLanguage::English, "Matching two pictures with their spoken and written names",
     "Learn two names", "CLICK ME TO HEAR MY NAME", "CLICK{sol.wav}", "CLICK    SOL",
     "WELL DONE!{Bien3.wav}", "GREAT{Estupend.wav}", "Goodbye"},
};

// Line numbers from 0 in an activity file.
constexpr std::size_t TitleLine = 1;
constexpr std::size_t FirstMessageLine = 11;
constexpr std::size_t SecondMessageLine = 12;

class ActivityLanguageTest : public testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path folder_ = temp_.path() / "paquete";
    fs::path stock_ = test::makeStockFolderOfEveryLanguage(temp_.path() / "serie");

    PackageRequest request(ActivityLanguage language) const
    {
        return {.folder = folder_,
                .count = *findNamesCount(2),
                .packageName = "",
                .lists = {.pictureFiles = {"sol.gif", "luna.gif"},
                          .soundFiles = {"sol.wav", "luna.wav"},
                          .names = {"SOL", "LUNA"}},
                .stockFolder = stock_,
                .language = language};
    }

    void build(ActivityLanguage language)
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char *name : {"sol", "luna"}) {
            writeBytes(folder_ / (std::string(name) + ".gif"), test::gifBytes(100, 60));
            writeBytes(folder_ / (std::string(name) + ".wav"), test::waveBytes(1, 1, 16, name));
        }
        buildPackage(request(language));
    }

    std::string line(const char *file, std::size_t number) const
    {
        const std::vector<std::string> lines = readLines(folder_ / file);
        return number < lines.size() ? fromWindows1252(lines[number]) : "<no line>";
    }

    fs::path praiseSource(ActivityLanguage language, const char *name) const
    {
        return language == ActivityLanguage::Spanish ? stock_ / name
                                                     : stock_ / languageCode(language) / name;
    }
};

TEST_F(ActivityLanguageTest, EachLanguageIsWrittenReadBackAndRebuiltAsItIs)
{
    for (const LanguageCase &c : LanguageCases) {
        SCOPED_TRACE(languageCode(c.language));
        build(c.language);

        EXPECT_EQ(line("Nombres.pac", 1), c.indexTitle);
        EXPECT_EQ(line("Presen.ass", FirstMessageLine), c.presentation);
        EXPECT_EQ(line("Acti1.ass", FirstMessageLine), c.hearCaption);
        EXPECT_EQ(line("Acti2a.ass", FirstMessageLine), c.pointAtHeard);
        EXPECT_EQ(line("Acti5a.ass", FirstMessageLine), c.pointAtWritten);
        EXPECT_EQ(line("Acti3.ass", SecondMessageLine), c.good);
        EXPECT_EQ(line("Acti6.ass", SecondMessageLine), c.great);
        EXPECT_EQ(line("Fin.ass", TitleLine), c.farewell);
        for (const char *praise : PraiseSounds)
            EXPECT_EQ(readBytes(folder_ / praise), readBytes(praiseSource(c.language, praise)))
                << praise;

        const PackageReport report = checkPackage(folder_ / "Nombres.pac");
        EXPECT_EQ(report.problems, std::vector<std::string>{});
        ASSERT_TRUE(report.request);
        EXPECT_EQ(report.request->language, c.language);

        // Rebuilt from its own folder, the praise it already holds is kept.
        const auto before = test::snapshot(folder_);
        buildPackage(readPackage(folder_ / "Nombres.pac"));
        EXPECT_EQ(test::snapshot(folder_), before);
    }
}

// The same package in another language is what that language writes: nothing of the earlier
// one is left behind.
TEST_F(ActivityLanguageTest, RebuildingInAnotherLanguageChangesEveryText)
{
    build(ActivityLanguage::Basque);
    PackageRequest again = readPackage(folder_ / "Nombres.pac");
    again.language = ActivityLanguage::Catalan;
    again.stockFolder = stock_;
    again.praiseFolder.clear();
    buildPackage(again);
    const auto rebuilt = test::snapshot(folder_);

    build(ActivityLanguage::Catalan);
    EXPECT_EQ(rebuilt, test::snapshot(folder_));
}

// A damaged title no longer says the language: the activity files still do, so the report
// compares the package with what that language writes, and a rebuild keeps it.
TEST_F(ActivityLanguageTest, APackageWhoseTitleIsDamagedIsKnownByItsActivities)
{
    build(ActivityLanguage::Galician);
    std::string index = readBytes(folder_ / "Nombres.pac");
    const std::string title = toWindows1252(LanguageCases[2].indexTitle);
    index.replace(index.find(title), title.size(), "Paquete de la clase");
    writeBytes(folder_ / "Nombres.pac", index);

    const PackageReport report = checkPackage(folder_ / "Nombres.pac");
    ASSERT_TRUE(report.request);
    EXPECT_EQ(report.request->language, ActivityLanguage::Galician);
    EXPECT_EQ(report.problems,
              std::vector<std::string>{
                  "El paquete «Nombres» no lo ha hecho este programa: en el índice, la línea 2 "
                  "dice «Paquete de la clase» y este programa escribe «Asociación de dúas imaxes "
                  "co seu nome oral e escrito»."});
}

TEST_F(ActivityLanguageTest, ALanguageWithoutItsPraiseInTheStockFolderIsRefused)
{
    fs::remove(stock_ / "eu" / "Estupend.wav");
    fs::create_directories(folder_);
    writeBytes(folder_ / "sol.gif", test::gifBytes(100, 60));
    writeBytes(folder_ / "luna.gif", test::gifBytes(100, 60));
    writeBytes(folder_ / "sol.wav", test::waveBytes(1, 1, 16, "sol"));
    writeBytes(folder_ / "luna.wav", test::waveBytes(1, 1, 16, "luna"));
    const auto before = test::snapshot(folder_);
    try {
        buildPackage(request(ActivityLanguage::Basque));
        ADD_FAILURE() << "built without the Basque praise";
    } catch (const BuildError &error) {
        EXPECT_EQ(std::string(error.what()), "Falta el archivo «Estupend.wav» en la carpeta " +
                                                 pathToUtf8(stock_ / "eu") + ".");
    }
    EXPECT_EQ(test::snapshot(folder_), before);
    // Spanish takes its own, which are there.
    EXPECT_NO_THROW(buildPackage(request(ActivityLanguage::Spanish)));
}

// The player reads every text as Windows-1252: a letter beyond it would show as another.
TEST(ActivityTexts, EveryTextOfEveryLanguageIsWindows1252)
{
    const PackageLists lists{.pictureFiles = std::vector<std::string>(12, "a.gif"),
                             .soundFiles = std::vector<std::string>(12, "a.wav"),
                             .names = std::vector<std::string>(12, "A")};
    for (const ActivityLanguage language : ActivityLanguages) {
        for (const NamesCountRow &row : NamesCountTable) {
            SCOPED_TRACE(std::string(languageCode(language)) + " " + std::string(row.word));
            std::vector<std::string> texts{packageHeader(row, language)};
            for (const PackageActivity &activity : activityCatalogue(row, lists, language))
                texts.insert(texts.end(), {activity.values.title, activity.values.firstMessage,
                                           activity.values.secondMessage});
            for (const std::string &text : texts) {
                const auto fault = findWindows1252Fault(text);
                EXPECT_FALSE(fault) << text << " at " << fault->offset;
            }
        }
    }
}

} // namespace
} // namespace tornavela
