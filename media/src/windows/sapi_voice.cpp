#include "windows/sapi_voice.h"

#include "media_common.h"
#include "sound_module.h"
#include "tornavela/spoken_name.h"
#include "windows/com_apartment.h"
#include "windows/sapi_guids.h"

#include <cwctype>
#include <sapi.h>
#include <vector>
#include <wrl/client.h>

namespace tornavela {
namespace {

using Microsoft::WRL::ComPtr;

// Where the voices are listed: SAPI's own, then the newer ones that Windows 10 and 11 add
// from Settings (Hora e idioma › Voz), whose engines SAPI also drives.
constexpr const wchar_t *VoiceCategories[] = {
    SPCAT_VOICES, L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"};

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

int rankOf(ISpObjectToken &token)
{
    TaskText languages;
    ComPtr<ISpDataKey> attributes;
    if (SUCCEEDED(token.OpenKey(L"Attributes", &attributes)))
        attributes->GetStringValue(L"Language", languages.out());
    TaskText id;
    token.GetId(id.out());
    return media::spanishVoiceRank(languages.view(), id.view());
}

// The best Spanish voice installed, or nothing.
ComPtr<ISpObjectToken> spanishVoice()
{
    ComPtr<ISpObjectToken> best;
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
            if (const int rank = rankOf(*token.Get()); rank > bestRank) {
                best = token;
                bestRank = rank;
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

int media::spanishVoiceRank(std::wstring_view languages, std::wstring_view tokenId)
{
    int rank = 0;
    if (languages.empty()) {
        // "ES-ES", "es-MX" ... between the parts of the id.
        for (std::size_t at = tokenId.find(L'-'); at != std::wstring_view::npos;
             at = tokenId.find(L'-', at + 1)) {
            if (at < 2 || std::towlower(tokenId[at - 2]) != L'e' ||
                std::towlower(tokenId[at - 1]) != L's' ||
                (at > 2 && std::iswalpha(tokenId[at - 3])) || at + 3 > tokenId.size() ||
                !std::iswalpha(tokenId[at + 1]) || !std::iswalpha(tokenId[at + 2]) ||
                (at + 3 < tokenId.size() && std::iswalpha(tokenId[at + 3])))
                continue;
            const bool spain =
                std::towupper(tokenId[at + 1]) == L'E' && std::towupper(tokenId[at + 2]) == L'S';
            rank = std::max(rank, spain ? 2 : 1);
        }
        return rank;
    }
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
        // 0x0C0A: Spanish of Spain, modern sort; 0x040A: the traditional sort.
        if (number && (id == 0x0C0A || id == 0x040A))
            rank = 2;
        else if (number && (id & 0x3FF) == LANG_SPANISH)
            rank = std::max(rank, 1);
        start = end + 1;
    }
    return rank;
}

std::string media::speakName(std::string_view utf8Name)
{
    if (isBlank(utf8Name))
        throw BuildError("No hay nombre que decir: el nombre está en blanco.");
    const ComApartment apartment;
    const ComPtr<ISpObjectToken> voice = apartment.usable() ? spanishVoice() : nullptr;
    if (!voice)
        throw BuildError("Windows no tiene ninguna voz en español instalada, así que no puede "
                         "decir " +
                         inQuotes(utf8Name) +
                         " con la voz del ordenador. Añade una en Configuración › Hora e idioma "
                         "› Voz › Agregar voces (Español), o graba el nombre.");
    const std::vector<short> samples = spokenSamples(*voice.Get(), wide(utf8Name));
    if (samples.empty())
        throw BuildError("No se ha podido generar la voz para " + inQuotes(utf8Name) + ".");
    return media::pcmWave(std::span<const short>(samples), PreparedSoundRate);
}

} // namespace tornavela
