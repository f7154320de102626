#include "media_test_support.h"
#include "tornavela/player_formats.h"
#include "tornavela/spoken_name.h"

#include <future>

namespace tornavela::test {
namespace {

TEST(SpokenName, SaysANameAsAPcmWave)
{
    const std::string bytes = synthesizeName("árbol");
    EXPECT_TRUE(playerPlays(readSoundInfo(
        std::span(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()))));
    const Wave wave = readWave(bytes);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_GT(wave.seconds(), 0.2);
    EXPECT_LT(wave.seconds(), 3.0);
    const auto loudest =
        std::max_element(wave.samples.begin(), wave.samples.end(),
                         [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    ASSERT_NE(loudest, wave.samples.end());
    EXPECT_GT(std::abs(*loudest), 3000) << "silence instead of a voice";
}

TEST(SpokenName, LongerNamesTakeLonger)
{
    const double shortName = readWave(synthesizeName("Ana")).seconds();
    const double longName = readWave(synthesizeName("María de los Ángeles Hernández")).seconds();
    EXPECT_GT(longName, 2 * shortName);
}

// eSpeak NG keeps global state; calls from several threads at once must still each get
// their own whole sound. Its voice varies a little from call to call, so lengths are
// compared, not bytes.
TEST(SpokenName, ThreadsTakeTurns)
{
    const double expected = readWave(synthesizeName("Ñandú")).seconds();
    std::vector<std::future<std::string>> results;
    for (int k = 0; k < 4; ++k)
        results.push_back(std::async(std::launch::async, [] { return synthesizeName("Ñandú"); }));
    for (auto &result : results)
        EXPECT_NEAR(readWave(result.get()).seconds(), expected, 0.05 * expected);
}

TEST(SpokenName, BlankNameIsRefused)
{
    for (const char *blank : {"", "   ", "\t"})
        EXPECT_THROW(synthesizeName(blank), BuildError) << "«" << blank << "»";
}

struct StemCase
{
    const char *name;
    const char *stem;
};

class PlainStem : public testing::TestWithParam<StemCase>
{
};

TEST_P(PlainStem, KeepsPlainLettersOnly)
{
    EXPECT_EQ(plainFileStem(GetParam().name), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlainStem,
    testing::Values(StemCase{"árbol", "arbol"}, StemCase{"Ñandú", "Nandu"},
                    StemCase{"PINGÜINO", "PINGUINO"}, StemCase{"Çà va", "Ca_va"},
                    StemCase{"  la   casa azul ", "la_casa_azul"}, StemCase{"niño-2", "nino-2"},
                    StemCase{"¿Qué? ¡Sí!", "Que_Si"}, StemCase{"ﬁesta", "fiesta"},
                    StemCase{"C:\\a/b*c", "Cabc"}, StemCase{"日本", "nombre"},
                    StemCase{"", "nombre"}, StemCase{"   ", "nombre"},
                    StemCase{"\xff\xfe", "nombre"},
                    StemCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbb",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}),
    [](const auto &info) { return "name" + std::to_string(info.index); });

} // namespace
} // namespace tornavela::test
