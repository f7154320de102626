#include "decoder_messages.h"
#include "media_common.h"
#include "sound_module.h"
#include "tornavela/media_intake.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <samplerate.h>
#include <sndfile.h>
#include <vector>

namespace tornavela {
namespace {

using namespace media;

// A name's sound lasts seconds; the limit keeps a whole album picked by mistake from filling
// the memory (ten minutes come to 26 MB of WAV).
constexpr int MaxSeconds = 600;

const char *const SupportedSounds = "Se admiten sonidos WAV, MP3, OGG, Opus, FLAC y MIDI.";

// libsndfile reads through these callbacks, so that a UTF-8 name such as "canción.mp3" opens
// on every platform the same way std::filesystem opens it.
struct SourceFile
{
    std::ifstream stream;
    sf_count_t length = 0;
};

SourceFile &source(void *data)
{
    return *static_cast<SourceFile *>(data);
}

sf_count_t sourceLength(void *data)
{
    return source(data).length;
}

sf_count_t sourceTell(void *data)
{
    std::ifstream &stream = source(data).stream;
    stream.clear();
    return static_cast<sf_count_t>(stream.tellg());
}

sf_count_t sourceSeek(sf_count_t offset, int whence, void *data)
{
    std::ifstream &stream = source(data).stream;
    stream.clear();
    const auto way = whence == SEEK_SET   ? std::ios::beg
                     : whence == SEEK_CUR ? std::ios::cur
                                          : std::ios::end;
    stream.seekg(offset, way);
    return stream ? sourceTell(data) : -1;
}

sf_count_t sourceRead(void *target, sf_count_t count, void *data)
{
    std::ifstream &stream = source(data).stream;
    stream.read(static_cast<char *>(target), static_cast<std::streamsize>(count));
    return static_cast<sf_count_t>(stream.gcount());
}

sf_count_t sourceWrite(const void *, sf_count_t, void *)
{
    return 0;
}

struct SoundCloser
{
    void operator()(SNDFILE *sound) const { sf_close(sound); }
};
struct ResamplerDeleter
{
    void operator()(SRC_STATE *state) const { src_delete(state); }
};

std::string describeFormat(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    const int minor = format & SF_FORMAT_SUBMASK;
    switch (major) {
    case SF_FORMAT_MPEG:
        return "MP3";
    case SF_FORMAT_FLAC:
        return "FLAC";
    case SF_FORMAT_OGG:
        return minor == SF_FORMAT_OPUS ? "Opus" : "OGG Vorbis";
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64:
        if (minor == SF_FORMAT_FLOAT || minor == SF_FORMAT_DOUBLE)
            return "WAV de coma flotante";
        if (minor == SF_FORMAT_IMA_ADPCM || minor == SF_FORMAT_MS_ADPCM)
            return "WAV ADPCM";
        return "WAV";
    default:
        break;
    }
    SF_FORMAT_INFO info{};
    info.format = major;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name)
        return info.name;
    return "otro formato";
}

std::string channelsText(int channels)
{
    return channels == 1   ? "mono"
           : channels == 2 ? "estéreo"
                           : std::to_string(channels) + " canales";
}

// Mixes the frames down to one channel and hands them to the resampler block by block, so
// that a long recording never sits in memory more than once, at the output rate.
class MonoResampler
{
public:
    MonoResampler(int inputRate, std::vector<float> &output)
        : ratio_(double(PreparedSoundRate) / inputRate), output_(output)
    {
        if (inputRate == PreparedSoundRate)
            return;
        int error = 0;
        // The fastest band-limited converter: it keeps 80 % of the band and 97 dB of signal to
        // noise, plenty for a voice, at under half the time of the medium one, which took
        // twice as long as sox on the benchmark's minute of MP3.
        state_.reset(src_new(SRC_SINC_FASTEST, 1, &error));
        if (!state_)
            throw BuildError(std::string("No se ha podido preparar el sonido: ") +
                             src_strerror(error) + ".");
    }

    void push(const float *frames, std::size_t count, int channels)
    {
        mono_.resize(count);
        for (std::size_t frame = 0; frame < count; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < channels; ++channel)
                sum += frames[frame * static_cast<std::size_t>(channels) + channel];
            mono_[frame] = sum / static_cast<float>(channels);
        }
        process(false);
    }

    void finish() { process(true); }

private:
    void process(bool last)
    {
        if (!state_) {
            output_.insert(output_.end(), mono_.begin(), mono_.end());
            mono_.clear();
            return;
        }
        SRC_DATA data{};
        data.data_in = mono_.data();
        data.input_frames = static_cast<long>(mono_.size());
        data.end_of_input = last ? 1 : 0;
        data.src_ratio = ratio_;
        for (;;) {
            const std::size_t start = output_.size();
            const auto room = static_cast<long>(data.input_frames * ratio_) + 256;
            output_.resize(start + static_cast<std::size_t>(room));
            data.data_out = output_.data() + start;
            data.output_frames = room;
            if (const int error = src_process(state_.get(), &data))
                throw BuildError(std::string("No se ha podido preparar el sonido: ") +
                                 src_strerror(error) + ".");
            output_.resize(start + static_cast<std::size_t>(data.output_frames_gen));
            data.data_in += data.input_frames_used;
            data.input_frames -= data.input_frames_used;
            const bool stuck = data.input_frames_used == 0 && data.output_frames_gen == 0;
            if (stuck || (data.input_frames == 0 && !last))
                break;
        }
        mono_.clear();
    }

    double ratio_;
    std::vector<float> &output_;
    std::vector<float> mono_;
    std::unique_ptr<SRC_STATE, ResamplerDeleter> state_;
};

} // namespace

PreparedMedia media::convertSound(const std::filesystem::path &sourcePath)
{
    SourceFile file;
    std::error_code error;
    file.length = static_cast<sf_count_t>(std::filesystem::file_size(sourcePath, error));
    file.stream.open(sourcePath, std::ios::binary);
    if (error || !file.stream)
        throw BuildError("No se puede leer el sonido " + quotedPath(sourcePath) + ".");
    SF_VIRTUAL_IO io{sourceLength, sourceSeek, sourceRead, sourceWrite, sourceTell};
    DecoderMessages decoder;
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, SoundCloser> sound(
        sf_open_virtual(&io, SFM_READ, &format, &file));
    if (!sound || format.channels < 1 || format.samplerate < 1)
        throw BuildError("No se puede usar el sonido " + quotedPath(sourcePath) +
                         ": su formato no se conoce o está dañado. " + SupportedSounds);

    std::vector<float> output;
    MonoResampler resampler(format.samplerate, output);
    constexpr sf_count_t BlockFrames = 8192;
    std::vector<float> block(static_cast<std::size_t>(BlockFrames * format.channels));
    sf_count_t framesRead = 0;
    while (const sf_count_t count = sf_readf_float(sound.get(), block.data(), BlockFrames)) {
        framesRead += count;
        if (framesRead > MaxSeconds * static_cast<sf_count_t>(format.samplerate))
            throw BuildError("El sonido " + quotedPath(sourcePath) + " dura más de " +
                             std::to_string(MaxSeconds / 60) +
                             " minutos; para una actividad basta con unos segundos.");
        resampler.push(block.data(), static_cast<std::size_t>(count), format.channels);
    }
    if (framesRead == 0 || sf_error(sound.get()) != SF_ERR_NO_ERROR || decoder.toldOfDamage())
        throw BuildError("El sonido " + quotedPath(sourcePath) +
                         " no contiene sonido o está dañado.");
    resampler.finish();

    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.1f", double(framesRead) / format.samplerate);
    std::string secondsText = seconds;
    std::replace(secondsText.begin(), secondsText.end(), '.', ',');
    return {.action = PreparedMedia::Action::WriteConverted,
            .fileName = renamed(sourcePath, ".wav"),
            .bytes = pcmWave(std::span<const float>(output), PreparedSoundRate),
            .note = "convertido de " + describeFormat(format.format) + " (" +
                    channelsText(format.channels) + ", " + std::to_string(format.samplerate) +
                    " Hz) a WAV PCM (mono, 16 bits, " + std::to_string(PreparedSoundRate) +
                    " Hz), " + secondsText + " s"};
}

} // namespace tornavela
