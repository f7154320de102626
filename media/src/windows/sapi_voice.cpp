#include "windows/sapi_voice.h"

#include "media_common.h"
#include "sound_module.h"
#include "tornavela/spoken_name.h"
#include "windows/com_apartment.h"
#include "windows/sapi_guids.h"

#include <algorithm>
#include <cwctype>
#include <sapi.h>
#include <span>
#include <string>
#include <vector>
#include <wrl/client.h>

namespace tornavela {
namespace {

using Microsoft::WRL::ComPtr;

// Where the voices are listed: SAPI's own, then the newer ones that Windows 10 and 11 add
// from Settings (Hora e idioma › Voz), whose engines SAPI also drives.
constexpr const wchar_t *VoiceCategories[] = {
    SPCAT_VOICES, L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"};

// A language a voice may speak, as Windows names it.
struct SpokenLanguage
{
    std::string_view code;       // ISO 639-1, as in token ids ("es-ES")
    unsigned primary;            // the primary language id, the low 10 bits of a language id
    unsigned home;               // the language id of the country the names are said as in
    unsigned otherHome;          // another id for the same country, or 0
    std::string_view homeRegion; // that country, as in token ids
};

// 0x0C0A is Spanish of Spain with the modern sort, 0x040A with the traditional one; 0x0803 is
// Valencian, a Catalan voice all the same.
constexpr SpokenLanguage Spanish{"es", 0x0A, 0x0C0A, 0x040A, "ES"};
constexpr SpokenLanguage Catalan{"ca", 0x03, 0x0403, 0, "ES"};
constexpr SpokenLanguage Galician{"gl", 0x56, 0x0456, 0, "ES"};
constexpr SpokenLanguage Basque{"eu", 0x2D, 0x042D, 0, "ES"};
constexpr SpokenLanguage English{"en", 0x09, 0x0809, 0, "GB"};
constexpr SpokenLanguage Portuguese{"pt", 0x16, 0x0816, 0, "PT"};

// The languages whose voices may say the names, the best first.
std::span<const SpokenLanguage> voicesFor(ActivityLanguage language)
{
    static constexpr SpokenLanguage spanish[]{Spanish};
    static constexpr SpokenLanguage catalan[]{Catalan};
    static constexpr SpokenLanguage galician[]{Galician, Portuguese, Spanish};
    static constexpr SpokenLanguage basque[]{Basque};
    static constexpr SpokenLanguage english[]{English};
    switch (language) {
    case ActivityLanguage::Spanish:
        return spanish;
    case ActivityLanguage::Catalan:
        return catalan;
    case ActivityLanguage::Galician:
        return galician;
    case ActivityLanguage::Basque:
        return basque;
    case ActivityLanguage::English:
        return english;
    }
    return spanish;
}

// Each language id in a token's "Language" attribute; a part that is not one is left out.
std::vector<unsigned> languageIds(std::wstring_view languages)
{
    std::vector<unsigned> ids;
    std::size_t start = 0;
    while (start <= languages.size()) {
        const std::size_t end = std::min(languages.find(L';', start), languages.size());
        unsigned long id = 0;
        bool number = false;
        for (const wchar_t c : languages.substr(start, end - start)) {
            if (std::iswspace(c))
                continue;
            if (!std::iswxdigit(c)) {
                number = false;
                break;
            }
            id = id * 16 + static_cast<unsigned long>(
                               std::iswdigit(c) ? c - L'0' : std::towlower(c) - L'a' + 10);
            number = id <= 0xFFFF;
            if (!number)
                break;
        }
        if (number)
            ids.push_back(static_cast<unsigned>(id));
        start = end + 1;
    }
    return ids;
}

struct Locale
{
    std::wstring_view language; // two letters, as written
    std::wstring_view region;
};

// Each "ES-ES", "es-MX" ... between the parts of a token's id.
std::vector<Locale> idLocales(std::wstring_view tokenId)
{
    std::vector<Locale> locales;
    for (std::size_t at = tokenId.find(L'-'); at != std::wstring_view::npos;
         at = tokenId.find(L'-', at + 1)) {
        if (at < 2 || !std::iswalpha(tokenId[at - 2]) || !std::iswalpha(tokenId[at - 1]) ||
            (at > 2 && std::iswalpha(tokenId[at - 3])) || at + 3 > tokenId.size() ||
            !std::iswalpha(tokenId[at + 1]) || !std::iswalpha(tokenId[at + 2]) ||
            (at + 3 < tokenId.size() && std::iswalpha(tokenId[at + 3])))
            continue;
        locales.push_back({tokenId.substr(at - 2, 2), tokenId.substr(at + 1, 2)});
    }
    return locales;
}

bool sameLetters(std::wstring_view written, std::string_view plain)
{
    return std::equal(written.begin(), written.end(), plain.begin(), plain.end(),
                      [](wchar_t a, char b) {
                          return std::towlower(a) == std::towlower(static_cast<wchar_t>(b));
                      });
}

// What the teacher is told when no installed voice says the language, and where to add one.
std::string noVoiceRefusal(std::string_view utf8Name, ActivityLanguage language)
{
    const std::string name = inQuotes(utf8Name);
    switch (language) {
    case ActivityLanguage::Spanish:
        break; // told after the switch, as for a value out of the enumeration
    case ActivityLanguage::Catalan:
        return "Windows no tiene ninguna voz en catalán instalada, así que no puede decir " + name +
               " con la voz del ordenador. Añade una en Configuración › Hora e idioma › Voz › "
               "Agregar voces (Catalán), o graba el nombre.";
    case ActivityLanguage::Galician:
        return "Windows no tiene ninguna voz en gallego, portugués ni español instalada, así que "
               "no puede decir " +
               name +
               " con la voz del ordenador. Añade una en Configuración › Hora e idioma › Voz › "
               "Agregar voces (Portugués de Portugal, la más cercana al gallego), o graba el "
               "nombre.";
    case ActivityLanguage::Basque:
        return "Windows no tiene ninguna voz en euskera instalada, así que no puede decir " + name +
               " con la voz del ordenador. Añade una en Configuración › Hora e idioma › Voz › "
               "Agregar voces (Euskera), si Windows la ofrece, o graba el nombre.";
    case ActivityLanguage::English:
        return "Windows no tiene ninguna voz en inglés instalada, así que no puede decir " + name +
               " con la voz del ordenador. Añade una en Configuración › Hora e idioma › Voz › "
               "Agregar voces (Inglés), o graba el nombre.";
    }
    return "Windows no tiene ninguna voz en español instalada, así que no puede decir " + name +
           " con la voz del ordenador. Añade una en Configuración › Hora e idioma › Voz › "
           "Agregar voces (Español), o graba el nombre.";
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

// A string SAPI allocated, freed with it.
class TaskText
{
public:
    TaskText() = default;
    TaskText(const TaskText &) = delete;
    TaskText &operator=(const TaskText &) = delete;
    ~TaskText() { CoTaskMemFree(text_); }

    LPWSTR *out() { return &text_; }
    std::wstring_view view() const
    {
        return text_ ? std::wstring_view(text_) : std::wstring_view();
    }

private:
    LPWSTR text_ = nullptr;
};

media::VoiceFit fitOf(ActivityLanguage language, ISpObjectToken &token)
{
    TaskText languages;
    ComPtr<ISpDataKey> attributes;
    if (SUCCEEDED(token.OpenKey(L"Attributes", &attributes)))
        attributes->GetStringValue(L"Language", languages.out());
    TaskText id;
    token.GetId(id.out());
    return media::voiceFit(language, languages.view(), id.view());
}

struct ChosenVoice
{
    ComPtr<ISpObjectToken> token; // none when no voice says the language
    std::string_view language;
};

// The installed voice that says the language's names best.
ChosenVoice voiceFor(ActivityLanguage language)
{
    ChosenVoice best;
    int bestRank = 0;
    for (const wchar_t *categoryId : VoiceCategories) {
        ComPtr<ISpObjectTokenCategory> category;
        ComPtr<IEnumSpObjectTokens> tokens;
        ULONG count = 0;
        if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                    IID_ISpObjectTokenCategory, &category)) ||
            FAILED(category->SetId(categoryId, FALSE)) ||
            FAILED(category->EnumTokens(nullptr, nullptr, &tokens)) ||
            FAILED(tokens->GetCount(&count)))
            continue;
        for (ULONG k = 0; k < count; ++k) {
            ComPtr<ISpObjectToken> token;
            if (FAILED(tokens->Item(k, &token)))
                continue;
            if (const media::VoiceFit fit = fitOf(language, *token.Get()); fit.rank > bestRank) {
                best = {token, fit.language};
                bestRank = fit.rank;
            }
        }
    }
    return best;
}

std::vector<short> spokenSamples(ISpObjectToken &voice, const std::wstring &text)
{
    ComPtr<ISpVoice> speaker;
    ComPtr<ISpStream> output;
    ComPtr<IStream> memory;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = PreparedSoundRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = PreparedSoundRate * 2;
    // The voice speaks into memory in the player's own format, so nothing is resampled.
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &speaker)) ||
        FAILED(CoCreateInstance(CLSID_SpStream, nullptr, CLSCTX_ALL, IID_ISpStream, &output)) ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &memory)) ||
        FAILED(output->SetBaseStream(memory.Get(), media::WaveFormatExStream, &format)) ||
        FAILED(speaker->SetVoice(&voice)) || FAILED(speaker->SetOutput(output.Get(), TRUE)) ||
        FAILED(speaker->Speak(text.c_str(), SPF_IS_NOT_XML, nullptr)))
        return {};
    STATSTG status{};
    LARGE_INTEGER start{};
    if (FAILED(memory->Stat(&status, STATFLAG_NONAME)) ||
        FAILED(memory->Seek(start, STREAM_SEEK_SET, nullptr)))
        return {};
    std::vector<short> samples(static_cast<std::size_t>(status.cbSize.QuadPart / sizeof(short)));
    ULONG read = 0;
    if (FAILED(memory->Read(samples.data(), static_cast<ULONG>(samples.size() * sizeof(short)),
                            &read)))
        return {};
    samples.resize(read / sizeof(short));
    return samples;
}

} // namespace

media::VoiceFit media::voiceFit(ActivityLanguage language, std::wstring_view languages,
                                std::wstring_view tokenId)
{
    const std::span<const SpokenLanguage> wanted = voicesFor(language);
    VoiceFit best;
    // A voice of wanted[k] ranks above every voice of wanted[k + 1], and its home country's
    // above its others.
    const auto consider = [&](std::size_t k, bool home) {
        const int rank = 2 * static_cast<int>(wanted.size() - k) - (home ? 0 : 1);
        if (rank > best.rank)
            best = {rank, wanted[k].code};
    };
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const SpokenLanguage &spoken = wanted[k];
        if (languages.empty()) {
            for (const Locale &locale : idLocales(tokenId)) {
                if (sameLetters(locale.language, spoken.code))
                    consider(k, sameLetters(locale.region, spoken.homeRegion));
            }
            continue;
        }
        for (const unsigned id : languageIds(languages)) {
            if ((id & 0x3FF) == spoken.primary)
                consider(k, id == spoken.home || id == spoken.otherHome);
        }
    }
    return best;
}

SpokenName media::speakName(std::string_view utf8Name, ActivityLanguage language)
{
    if (isBlank(utf8Name))
        throw BuildError("No hay nombre que decir: el nombre está en blanco.");
    const ComApartment apartment;
    const ChosenVoice voice = apartment.usable() ? voiceFor(language) : ChosenVoice{};
    if (!voice.token)
        throw BuildError(noVoiceRefusal(utf8Name, language));
    const std::vector<short> samples = spokenSamples(*voice.token.Get(), wide(utf8Name));
    if (samples.empty())
        throw BuildError("No se ha podido generar la voz para " + inQuotes(utf8Name) + ".");
    return {.wave = media::pcmWave(std::span<const short>(samples), PreparedSoundRate),
            .voiceLanguage = std::string(voice.language)};
}

} // namespace tornavela
