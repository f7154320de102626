#include "tornavela/spoken_name.h"

#include "media_common.h"
#include "sound_module.h"

#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <string_view>
#include <vector>

namespace tornavela {
namespace {

// eSpeak NG keeps its voice and output in globals: one caller at a time, set up once.
std::mutex espeakMutex;
int espeakRate = 0; // 0 not tried yet, below 0 failed, else the samples per second
const char *espeakVoiceName = nullptr; // the voice set last, if any

int gatherSamples(short *samples, int count, espeak_EVENT *events)
{
    auto *gathered = events ? static_cast<std::vector<short> *>(events->user_data) : nullptr;
    if (samples && gathered && count > 0)
        gathered->insert(gathered->end(), samples, samples + count);
    return 0;
}

int startEspeak()
{
    if (espeakRate != 0)
        return espeakRate;
    // Synchronous output hands every block to the callback before espeak_Synth returns.
    espeakRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (espeakRate > 0)
        espeak_SetSynthCallback(gatherSamples);
    return espeakRate;
}

// Debian's espeak-ng-data has a voice for each language but Galician, whose spelling the
// Portuguese of Portugal reads best (x as /ʃ/, nh, its open vowels); Spanish would say its x
// as /x/.
const char *espeakVoice(ActivityLanguage language)
{
    // The codes are string literals: they outlive the voice set from them.
    return language == ActivityLanguage::Galician ? "pt" : languageCode(language).data();
}

// The voice is changed only when another is wanted: each change reloads its tables.
bool useVoice(const char *name)
{
    if (espeakVoiceName && std::string_view(espeakVoiceName) == name)
        return true;
    espeakVoiceName = espeak_SetVoiceByName(name) == EE_OK ? name : nullptr;
    return espeakVoiceName;
}

// The language of the voice eSpeak NG has taken, as its own data names it ("en" of "en-gb"):
// a name it matched to some other voice shows here.
std::string currentVoiceLanguage()
{
    const espeak_VOICE *voice = espeak_GetCurrentVoice();
    if (!voice || !voice->languages || !voice->languages[0])
        return {};
    // A priority byte, then the language's name.
    const std::string_view language(voice->languages + 1);
    return std::string(language.substr(0, language.find('-')));
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

SpokenName media::speakName(std::string_view utf8Name, ActivityLanguage language)
{
    if (isBlank(utf8Name))
        throw BuildError("No hay nombre que decir: el nombre está en blanco.");
    const std::string text(utf8Name);
    std::vector<short> samples;
    int rate = 0;
    std::string voiceLanguage;
    {
        const std::lock_guard lock(espeakMutex);
        rate = startEspeak();
        if (rate <= 0 || !useVoice(espeakVoice(language)))
            throw BuildError("No se puede generar la voz: faltan los datos de eSpeak NG "
                             "(paquete espeak-ng-data).");
        const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, &samples);
        if (result != EE_OK || samples.empty())
            throw BuildError("No se ha podido generar la voz para «" + text + "».");
        voiceLanguage = currentVoiceLanguage();
    }
    return {.wave = media::pcmWave(std::span<const short>(samples), rate),
            .voiceLanguage = std::move(voiceLanguage)};
}

} // namespace tornavela
