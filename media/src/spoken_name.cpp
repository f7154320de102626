#include "tornavela/spoken_name.h"

#include "media_common.h"
#include "sound_module.h"

#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <vector>

namespace tornavela {
namespace {

// eSpeak NG keeps its voice and output in globals: one caller at a time, set up once.
std::mutex espeakMutex;
int espeakRate = 0; // 0 not tried yet, below 0 failed, else the samples per second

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
    if (espeakRate > 0) {
        espeak_SetSynthCallback(gatherSamples);
        if (espeak_SetVoiceByName("es") != EE_OK)
            espeakRate = -1;
    }
    return espeakRate;
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string media::speakName(std::string_view utf8Name)
{
    if (isBlank(utf8Name))
        throw BuildError("No hay nombre que decir: el nombre está en blanco.");
    const std::string text(utf8Name);
    std::vector<short> samples;
    int rate = 0;
    {
        const std::lock_guard lock(espeakMutex);
        rate = startEspeak();
        if (rate <= 0)
            throw BuildError("No se puede generar la voz: faltan los datos de eSpeak NG "
                             "(paquete espeak-ng-data).");
        const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, &samples);
        if (result != EE_OK || samples.empty())
            throw BuildError("No se ha podido generar la voz para «" + text + "».");
    }
    return media::pcmWave(std::span<const short>(samples), rate);
}

} // namespace tornavela
