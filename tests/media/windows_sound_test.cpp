// The Windows sound module, run under Wine here and on Windows itself. Wine's Media Foundation
// decodes through the host's GStreamer and Wine brings no voice: what it cannot do is skipped
// by name, and never on Windows.

#include "media_test_support.h"
#include "sound_module.h"
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/player_formats.h"
#include "tornavela/spoken_name.h"
#include "tornavela/windows_header.h"
#include "windows/mono_resampler.h"
#include "windows/sapi_voice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

namespace tornavela::test {
namespace {

using Action = PreparedMedia::Action;

double rootMeanSquare(std::span<const std::int16_t> samples)
{
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size())) / 32768.0;
}

// Rises through zero per second between the first and the last: the pitch of a pure tone,
// which a wrong rate would shift. The margin keeps coding noise around zero from counting.
double toneFrequency(std::span<const std::int16_t> samples, double rate)
{
    constexpr int Margin = 3000;
    std::vector<std::size_t> rises;
    bool low = false;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (samples[k] < -Margin) {
            low = true;
        } else if (samples[k] > Margin && low) {
            low = false;
            rises.push_back(k);
        }
    }
    if (rises.size() < 2)
        return 0;
    return double(rises.size() - 1) * rate / double(rises.back() - rises.front());
}

// A file name as a test's name: letters, digits and underscores.
std::string testName(std::string name)
{
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

bool isPlayerWave(const std::string &bytes)
{
    return playerPlays(readSoundInfo(
        std::span(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size())));
}

struct ConvertCase
{
    const char *file;
    const char *fileName;
    double seconds;
    const char *from;      // how the note names the source
    const char *wineNeeds; // what Wine's Media Foundation needs on the host to decode it
};

class WindowsSoundConversion : public testing::TestWithParam<ConvertCase>
{
};

// Every fixture holds a 440 Hz tone of a known length. The conversion goes through the loader
// and the module, as the command and the wizard call it.
TEST_P(WindowsSoundConversion, BecomesSixteenBitMonoPcmAt22050)
{
    const ConvertCase &test = GetParam();
    PreparedMedia prepared;
    try {
        prepared = prepareSound(fixture(test.file));
    } catch (const BuildError &error) {
        const std::string message = error.what();
        if (underWine() && (message.find("no se conoce") != std::string::npos ||
                            message.find("con qué descodificar") != std::string::npos))
            GTEST_SKIP() << "Wine: no decoder for " << test.file << ": " << test.wineNeeds
                         << " (said: " << message << ")";
        FAIL() << message;
    }
    ASSERT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, test.fileName);
    EXPECT_NE(prepared.note.find(test.from), std::string::npos) << prepared.note;
    EXPECT_NE(prepared.note.find("a WAV PCM (mono, 16 bits, 22050 Hz)"), std::string::npos)
        << prepared.note;

    const Wave wave = readWave(prepared.bytes);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.bits, 16);
    // Lossy coders pad the start and the end by up to a frame or two.
    EXPECT_NEAR(wave.seconds(), test.seconds, 0.08);
    EXPECT_GT(rootMeanSquare(wave.samples), 0.2);
    EXPECT_NEAR(toneFrequency(wave.samples, wave.rate), 440, 10);
    EXPECT_TRUE(isPlayerWave(prepared.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, WindowsSoundConversion,
    testing::Values(
        ConvertCase{"tone.mp3", "tone.wav", 1.0, "MP3 (estéreo, 22050 Hz)",
                    "GStreamer's mpegaudioparse with mpg123audiodec (gstreamer1.0-plugins-good) "
                    "or avdec_mp3 (gstreamer1.0-libav)"},
        ConvertCase{"tone.m4a", "tone.wav", 1.0, "AAC (mono, 44100 Hz)",
                    "GStreamer's qtdemux (gstreamer1.0-plugins-good) and an AAC decoder, "
                    "avdec_aac (gstreamer1.0-libav) or faad (gstreamer1.0-plugins-bad)"},
        ConvertCase{"tone.wma", "tone.wav", 1.0, "WMA (estéreo, 22050 Hz)",
                    "GStreamer's asfdemux (gstreamer1.0-plugins-ugly) and avdec_wmav2 "
                    "(gstreamer1.0-libav)"},
        ConvertCase{"tone.flac", "tone.wav", 1.0, "FLAC (mono, 16000 Hz)",
                    "GStreamer's flacparse with flacdec (gstreamer1.0-plugins-good) or "
                    "avdec_flac (gstreamer1.0-libav)"},
        ConvertCase{"float.wav", "float.wav", 0.5, "WAV de coma flotante (mono, 8000 Hz)",
                    "GStreamer's wavparse (gstreamer1.0-plugins-good)"},
        ConvertCase{"adpcm.wav", "adpcm.wav", 0.5, "WAV ADPCM (mono, 8000 Hz)",
                    "GStreamer's wavparse (gstreamer1.0-plugins-good) and adpcmdec "
                    "(gstreamer1.0-plugins-bad)"}),
    [](const testing::TestParamInfo<ConvertCase> &info) { return testName(info.param.file); });

// What the player plays as it is passes the loader untouched, as on every system.
TEST(WindowsSoundLoader, PassesPcmWaveAndMidiUnchanged)
{
    for (const char *file : {"pcm.wav", "melody.mid"}) {
        const PreparedMedia prepared = prepareSound(fixture(file));
        EXPECT_EQ(prepared.action, Action::CopyUnchanged) << file;
        EXPECT_EQ(prepared.fileName, file);
        EXPECT_TRUE(prepared.bytes.empty()) << file;
    }
}

// Windows renders no MIDI: the web version then says the sound is missing.
TEST(WindowsSoundLoader, RendersNoMidi)
{
    EXPECT_EQ(renderMidi(fixture("melody.mid"), fixture("melody.mid")), std::nullopt);
}

struct WindowsRefusedCase
{
    RefusedCase file;
    const char *says;
    const char *wineCannot = nullptr; // why Wine cannot be asked, when it cannot
};

class WindowsSoundRefusal : public testing::TestWithParam<WindowsRefusedCase>
{
};

// Refused in Spanish, naming the file, whatever Media Foundation makes of it.
TEST_P(WindowsSoundRefusal, NamesTheFile)
{
    const WindowsRefusedCase &test = GetParam();
    if (test.wineCannot && underWine())
        GTEST_SKIP() << "Wine: " << test.wineCannot;
    const std::string message = refusalOf(prepareSound, test.file);
    EXPECT_NE(message.find(test.file.name), std::string::npos) << message;
    EXPECT_NE(message.find(test.says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, WindowsSoundRefusal,
    testing::Values(
        WindowsRefusedCase{{"missing.mp3", "<none>"}, "No se puede leer el sonido"},
        WindowsRefusedCase{{"empty.mp3", ""}, "Se admiten sonidos WAV, MP3, M4A (AAC), WMA"},
        // Told by its first bytes, before the sound module is asked.
        WindowsRefusedCase{{"text.wma", "Esto no es un sonido.\r\n"}, "Es un archivo de texto"},
        // An M4A header with nothing inside.
        WindowsRefusedCase{{"voice.m4a", readBytes(fixture("empty.m4a"))},
                           "Se admiten sonidos WAV, MP3, M4A (AAC), WMA",
                           "its media source never returns from opening an M4A that holds no "
                           "track (GStreamer's qtdemux finds none, and Wine 8 waits for one)"}),
    [](const testing::TestParamInfo<WindowsRefusedCase> &info) {
        return testName(info.param.file.name);
    });

struct FitCase
{
    ActivityLanguage language;
    const wchar_t *languages;
    const wchar_t *tokenId;
    int rank;
    const char *voiceLanguage; // of a voice that ranks
};

class VoiceFitting : public testing::TestWithParam<FitCase>
{
};

TEST_P(VoiceFitting, RanksTheVoicesOfTheLanguageFirst)
{
    const FitCase &test = GetParam();
    const media::VoiceFit fit = media::voiceFit(test.language, test.languages, test.tokenId);
    EXPECT_EQ(fit.rank, test.rank);
    if (test.rank > 0) {
        EXPECT_EQ(fit.language, test.voiceLanguage);
    }
}

constexpr auto Spanish = ActivityLanguage::Spanish;
constexpr auto Catalan = ActivityLanguage::Catalan;
constexpr auto Galician = ActivityLanguage::Galician;
constexpr auto Basque = ActivityLanguage::Basque;
constexpr auto English = ActivityLanguage::English;

INSTANTIATE_TEST_SUITE_P(
    Tokens, VoiceFitting,
    testing::Values(
        FitCase{Spanish, L"C0A", L"", 2, "es"}, FitCase{Spanish, L"40A", L"", 2, "es"},
        FitCase{Spanish, L"80A", L"", 1, "es"},     // Mexico
        FitCase{Spanish, L"409;C0A", L"", 2, "es"}, // a voice of several languages
        FitCase{Spanish, L"409; 80A", L"", 1, "es"},
        FitCase{Spanish, L"409", L"TTS_MS_ES-ES_X", 0, ""},
        FitCase{Spanish, L"40C", L"", 0, ""},   // French
        FitCase{Spanish, L"10C0A", L"", 0, ""}, // no language id
        FitCase{Spanish, L"zz", L"", 0, ""},
        FitCase{Spanish, L"", L"TTS_MS_ES-ES_HELENA_11.0", 2, "es"},
        FitCase{Spanish, L"", L"MSTTS_V110_esMX_SabinaM", 0, ""},
        FitCase{Spanish, L"", L"TTS_MS_es-MX_SABINA_11.0", 1, "es"},
        FitCase{Spanish, L"", L"TTS_MS_EN-US_ZIRA_11.0", 0, ""},
        FitCase{Spanish, L"", L"VOICES-ESTONIAN", 0, ""},
        FitCase{Spanish, L"403", L"", 0, ""}, // Catalan is not said by Spanish voices
        FitCase{Catalan, L"403", L"", 2, "ca"}, FitCase{Catalan, L"803", L"", 1, "ca"}, // Valencian
        FitCase{Catalan, L"C0A", L"", 0, ""},
        FitCase{Catalan, L"", L"TTS_MS_CA-ES_HERENA_11.0", 2, "ca"},
        // Galician: its own voice, else Portuguese (Portugal's first), else Spanish.
        FitCase{Galician, L"456", L"", 6, "gl"}, FitCase{Galician, L"816", L"", 4, "pt"},
        FitCase{Galician, L"416", L"", 3, "pt"}, FitCase{Galician, L"C0A", L"", 2, "es"},
        FitCase{Galician, L"80A", L"", 1, "es"}, FitCase{Galician, L"C0A;416", L"", 3, "pt"},
        FitCase{Galician, L"816;456", L"", 6, "gl"}, FitCase{Galician, L"409", L"", 0, ""},
        FitCase{Galician, L"", L"TTS_MS_PT-PT_HELIA_11.0", 4, "pt"},
        FitCase{Galician, L"", L"TTS_MS_PT-BR_MARIA_11.0", 3, "pt"},
        FitCase{Galician, L"", L"TTS_MS_ES-ES_HELENA_11.0", 2, "es"},
        FitCase{Basque, L"42D", L"", 2, "eu"}, FitCase{Basque, L"C0A", L"", 0, ""},
        FitCase{Basque, L"", L"TTS_EU-ES_X", 2, "eu"}, FitCase{English, L"809", L"", 2, "en"},
        FitCase{English, L"409", L"", 1, "en"}, FitCase{English, L"409;809", L"", 2, "en"},
        FitCase{English, L"C0A", L"", 0, ""},
        FitCase{English, L"", L"TTS_MS_EN-US_ZIRA_11.0", 1, "en"},
        FitCase{English, L"", L"TTS_MS_EN-GB_HAZEL_11.0", 2, "en"}),
    [](const auto &info) {
        return std::string(languageCode(info.param.language)) + std::to_string(info.index);
    });

std::optional<SpokenName> spokenOrSkipped(std::string_view name, ActivityLanguage language,
                                          std::string &refusal)
{
    try {
        return sayName(name, language);
    } catch (const BuildError &error) {
        refusal = error.what();
        return std::nullopt;
    }
}

struct VoiceCase
{
    ActivityLanguage language;
    const char *name;
    const char *missing;        // what the refusal says is missing
    const char *addedVoice;     // what it says to add
    const char *voiceLanguages; // those a voice that says it may speak, separated by blanks
};

class WindowsVoiceIn : public testing::TestWithParam<VoiceCase>
{
};

// With a voice of the language installed the name is said in the player's format; without one,
// the teacher is told so and how to add one. Only a Spanish voice is expected on every Windows.
TEST_P(WindowsVoiceIn, SaysTheNameOrTellsHowToAddAVoice)
{
    const VoiceCase &test = GetParam();
    std::string refusal;
    const std::optional<SpokenName> spoken = spokenOrSkipped(test.name, test.language, refusal);
    if (!spoken) {
        EXPECT_NE(refusal.find(test.missing), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(inQuotes(test.name)), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(test.addedVoice), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("graba el nombre"), std::string::npos) << refusal;
        if (underWine())
            GTEST_SKIP() << "Wine: no SAPI voice installed, so only the message for its absence "
                            "was checked";
        if (test.language == ActivityLanguage::Spanish)
            FAIL() << "no Spanish voice on this Windows: " << refusal;
        GTEST_SKIP() << "no voice for " << languageCode(test.language) << " on this Windows";
    }
    const std::string voices = std::string(" ") + test.voiceLanguages + " ";
    EXPECT_NE(voices.find(" " + spoken->voiceLanguage + " "), std::string::npos)
        << spoken->voiceLanguage;
    const Wave wave = readWave(spoken->wave);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_GT(wave.seconds(), 0.2);
    EXPECT_GT(rootMeanSquare(wave.samples), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowsVoiceIn,
    testing::Values(VoiceCase{Spanish, "Ñandú", "Windows no tiene ninguna voz en español",
                              "Agregar voces (Español)", "es"},
                    VoiceCase{Catalan, "Jordi Puig", "Windows no tiene ninguna voz en catalán",
                              "Agregar voces (Catalán)", "ca"},
                    VoiceCase{Galician, "Xoán",
                              "Windows no tiene ninguna voz en gallego, portugués ni español",
                              "Agregar voces (Portugués de Portugal", "gl pt es"},
                    VoiceCase{Basque, "Itziar", "Windows no tiene ninguna voz en euskera",
                              "Agregar voces (Euskera)", "eu"},
                    VoiceCase{English, "Matthew", "Windows no tiene ninguna voz en inglés",
                              "Agregar voces (Inglés)", "en"}),
    [](const auto &info) { return std::string(languageCode(info.param.language)); });

// A voice listed in the registry the way a voice's installer lists it, for as long as this
// lives. Its engine does not exist, so that speaking with it fails in its own way.
class ListedVoice
{
public:
    explicit ListedVoice(const wchar_t *language)
    {
        HKEY attributes = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(Token) + L"\\Attributes").c_str(), 0,
                            nullptr, 0, KEY_WRITE, nullptr, &attributes, nullptr) != ERROR_SUCCESS)
            return;
        const std::wstring clsid = L"{6f1b5a7e-1c2d-4e3f-9a8b-7c6d5e4f3a2b}";
        listed_ = setText(attributes, L"Language", language) &&
                  setText(attributes, L"Name", L"Voz de prueba") &&
                  RegSetKeyValueW(HKEY_LOCAL_MACHINE, Token, L"CLSID", REG_SZ, clsid.c_str(),
                                  static_cast<DWORD>((clsid.size() + 1) * sizeof(wchar_t))) ==
                      ERROR_SUCCESS;
        RegCloseKey(attributes);
    }
    ListedVoice(const ListedVoice &) = delete;
    ListedVoice &operator=(const ListedVoice &) = delete;
    ~ListedVoice() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, Token); }

    bool listed() const { return listed_; }

private:
    static constexpr const wchar_t *Token =
        L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\TornavelaPrueba";

    static bool setText(HKEY key, const wchar_t *name, const std::wstring &value)
    {
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    }

    bool listed_ = false;
};

// The voices are found by their language: one that says it is taken (and its missing engine
// told), one that does not is not.
TEST(WindowsVoice, ChoosesTheVoiceByItsLanguage)
{
    // The machine's registry is written: only in Wine's prefix, which the build tree owns.
    if (!underWine())
        GTEST_SKIP() << "lists a voice in the machine's registry; done only under Wine";
    constexpr const char *Taken = "No se ha podido generar la voz para «Ana».";
    const struct
    {
        const wchar_t *listed;
        ActivityLanguage language;
        const char *says;
    } cases[] = {
        {L"409;C0A", Spanish, Taken},
        {L"409", Spanish, "Windows no tiene ninguna voz en español"},
        {L"816", Galician, Taken},
        {L"816", Basque, "Windows no tiene ninguna voz en euskera"},
        {L"C0A", Catalan, "Windows no tiene ninguna voz en catalán"},
    };
    for (const auto &test : cases) {
        const ListedVoice voice(test.listed);
        ASSERT_TRUE(voice.listed());
        std::string refusal;
        EXPECT_FALSE(spokenOrSkipped("Ana", test.language, refusal));
        EXPECT_NE(refusal.find(test.says), std::string::npos) << refusal;
    }
}

TEST(WindowsVoice, RefusesABlankName)
{
    try {
        synthesizeName(" \t");
        FAIL() << "a blank name was spoken";
    } catch (const BuildError &error) {
        EXPECT_STREQ(error.what(), "No hay nombre que decir: el nombre está en blanco.");
    }
}

// The resampler on its own: tones near the band's edge keep their pitch and level, and tones
// past the output's half are gone rather than folded back.
struct ResampleCase
{
    int inputRate;
    double frequency;
    double level; // root mean square expected at 22,050 Hz, relative to the input's
};

class MonoResampling : public testing::TestWithParam<ResampleCase>
{
};

TEST_P(MonoResampling, KeepsThePassBandAndDropsTheRest)
{
    const ResampleCase &test = GetParam();
    // Two seconds of a stereo tone, the same on both channels, pushed in uneven blocks.
    const std::size_t frames = static_cast<std::size_t>(test.inputRate) * 2;
    std::vector<float> stereo(frames * 2);
    for (std::size_t k = 0; k < frames; ++k)
        stereo[2 * k] = stereo[2 * k + 1] = static_cast<float>(
            0.5 * std::sin(2 * std::numbers::pi * test.frequency * double(k) / test.inputRate));
    std::vector<float> output;
    media::MonoResampler resampler(test.inputRate, 22050, output);
    for (std::size_t at = 0; at < frames; at += 777)
        resampler.push(stereo.data() + 2 * at, std::min<std::size_t>(777, frames - at), 2);
    resampler.finish();

    EXPECT_EQ(output.size(), 44100u);
    // The middle second, away from the ends' silence.
    std::vector<std::int16_t> middle;
    for (std::size_t k = 11025; k < 33075; ++k)
        middle.push_back(static_cast<std::int16_t>(std::lrint(output[k] * 32767)));
    EXPECT_NEAR(rootMeanSquare(middle), test.level * 0.5 / std::numbers::sqrt2, 0.01);
    if (test.level > 0) {
        EXPECT_NEAR(toneFrequency(middle, 22050), test.frequency, test.frequency * 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MonoResampling,
                         testing::Values(ResampleCase{8000, 440, 1}, ResampleCase{22050, 440, 1},
                                         ResampleCase{44100, 440, 1}, ResampleCase{48000, 9000, 1},
                                         ResampleCase{48000, 15000, 0},
                                         ResampleCase{44100, 12000, 0}));

} // namespace
} // namespace tornavela::test
