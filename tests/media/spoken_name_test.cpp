#include "media_test_support.h"
#include "tornavela/player_formats.h"
#include "tornavela/spoken_name.h"

#include <future>

namespace tornavela::test {
namespace {

// A name said in the player's format: PCM it plays as it is, of a name's length, and loud
// enough to be a voice.
void expectSpokenName(const std::string &bytes)
{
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

TEST(SpokenName, SaysANameAsAPcmWave)
{
    expectSpokenName(synthesizeName("árbol"));
}

struct VoiceCase
{
    ActivityLanguage language;
    const char *name;
    const char *voiceLanguage; // what the voice that says it speaks
};

class SpokenInLanguage : public testing::TestWithParam<VoiceCase>
{
};

TEST_P(SpokenInLanguage, SaysTheNameWithAVoiceOfTheLanguage)
{
    const VoiceCase &test = GetParam();
    const SpokenName spoken = sayName(test.name, test.language);
    EXPECT_EQ(spoken.voiceLanguage, test.voiceLanguage);
    expectSpokenName(spoken.wave);
}

// Galician has no voice of its own: the Portuguese one reads its spelling.
INSTANTIATE_TEST_SUITE_P(Languages, SpokenInLanguage,
                         testing::Values(VoiceCase{ActivityLanguage::Spanish, "Ñandú", "es"},
                                         VoiceCase{ActivityLanguage::Catalan, "Jordi Puig", "ca"},
                                         VoiceCase{ActivityLanguage::Galician, "Xoán", "pt"},
                                         VoiceCase{ActivityLanguage::Basque, "Itziar", "eu"},
                                         VoiceCase{ActivityLanguage::English, "Matthew", "en"}),
                         [](const auto &info) {
                             return std::string(languageCode(info.param.language));
                         });

TEST(SpokenName, LongerNamesTakeLonger)
{
    const double shortName = readWave(synthesizeName("Ana")).seconds();
    const double longName = readWave(synthesizeName("María de los Ángeles Hernández")).seconds();
    EXPECT_GT(longName, 2 * shortName);
}

// eSpeak NG keeps its voice and state in globals; calls from several threads at once, each in
// a language of its own, must still each get their own whole sound in their own voice. The
// voice varies a little from call to call, so lengths are compared, not bytes.
TEST(SpokenName, ThreadsTakeTurns)
{
    constexpr const char *Name = "Ñandú";
    std::vector<double> expected;
    for (ActivityLanguage language : ActivityLanguages)
        expected.push_back(readWave(synthesizeName(Name, language)).seconds());
    std::vector<std::future<SpokenName>> results;
    for (int round = 0; round < 2; ++round) {
        for (ActivityLanguage language : ActivityLanguages)
            results.push_back(
                std::async(std::launch::async, [language] { return sayName(Name, language); }));
    }
    for (std::size_t k = 0; k < results.size(); ++k) {
        const ActivityLanguage language = ActivityLanguages[k % ActivityLanguages.size()];
        const SpokenName spoken = results[k].get();
        EXPECT_EQ(spoken.voiceLanguage, language == ActivityLanguage::Galician
                                            ? std::string_view("pt")
                                            : languageCode(language));
        const double seconds = expected[k % ActivityLanguages.size()];
        EXPECT_NEAR(readWave(spoken.wave).seconds(), seconds, 0.05 * seconds)
            << languageCode(language);
    }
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
