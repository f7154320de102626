#include "content_kind.h"
#include "decoder_messages.h"
#include "media_common.h"
#include "sound_module.h"
#include "tornavela/media_intake.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}
#include <opencore-amrnb/interf_dec.h>

namespace tornavela {
namespace {

using namespace media;

// A video is a lesson or a clip with the word said in it somewhere near the start.
constexpr int VideoSeconds = 30;

struct InputCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct DecoderCloser
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct ResamplerCloser
{
    void operator()(SwrContext *context) const { swr_free(&context); }
};
struct PacketCloser
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameCloser
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};

void quietLibraries()
{
    static std::once_flag once;
    // Errors only: they still go to the decoder messages, which look for signs of damage.
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

[[noreturn]] void failUnknown(const std::filesystem::path &source)
{
    throw BuildError("No se puede usar el sonido " + quotedPath(source) +
                     ": su formato no se conoce o está dañado; vuelve a grabarlo o guárdalo "
                     "como M4A, MP3 o WAV.");
}

[[noreturn]] void failDamaged(const std::filesystem::path &source)
{
    throw BuildError("El sonido " + quotedPath(source) + " no contiene sonido o está dañado.");
}

bool isPcm(AVCodecID id)
{
    return id >= AV_CODEC_ID_FIRST_AUDIO && id < AV_CODEC_ID_ADPCM_IMA_QT;
}

std::string describeCodec(AVCodecID id, const AVFormatContext &input)
{
    const bool wave = std::string_view(input.iformat->name) == "wav";
    switch (id) {
    case AV_CODEC_ID_MP3:
        return "MP3";
    case AV_CODEC_ID_AAC:
    case AV_CODEC_ID_AAC_LATM:
        return "AAC";
    case AV_CODEC_ID_VORBIS:
        return "OGG Vorbis";
    case AV_CODEC_ID_OPUS:
        return "Opus";
    case AV_CODEC_ID_FLAC:
        return "FLAC";
    case AV_CODEC_ID_AMR_NB:
    case AV_CODEC_ID_AMR_WB:
        return "AMR";
    case AV_CODEC_ID_WMAV1:
    case AV_CODEC_ID_WMAV2:
    case AV_CODEC_ID_WMAPRO:
    case AV_CODEC_ID_WMALOSSLESS:
    case AV_CODEC_ID_WMAVOICE:
        return "WMA";
    case AV_CODEC_ID_PCM_F32LE:
    case AV_CODEC_ID_PCM_F64LE:
        return wave ? "WAV de coma flotante" : "PCM de coma flotante";
    case AV_CODEC_ID_ADPCM_IMA_WAV:
    case AV_CODEC_ID_ADPCM_MS:
        return "WAV ADPCM";
    default:
        break;
    }
    if (wave)
        return "WAV";
    if (isPcm(id))
        return "PCM";
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(id);
    std::string name = descriptor ? descriptor->name : "otro formato";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::string channelsText(int channels)
{
    return channels == 1   ? "mono"
           : channels == 2 ? "estéreo"
                           : std::to_string(channels) + " canales";
}

// Moving pictures besides the sound; a cover picture in an M4A or MP3 does not count.
bool hasMovingPictures(const AVFormatContext &input)
{
    for (unsigned k = 0; k < input.nb_streams; ++k) {
        const AVStream &stream = *input.streams[k];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            return true;
    }
    return false;
}

int firstAudioStream(const AVFormatContext &input)
{
    for (unsigned k = 0; k < input.nb_streams; ++k)
        if (input.streams[k]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            return static_cast<int>(k);
    return -1;
}

// AMR-NB voice notes, decoded by opencore-amr: FFmpeg's own decoder (in Debian 12) leaves out
// the comfort noise of recorders that compress silence (DTX) and calls such a file corrupt.
// FFmpeg's demuxers still read the file, bare (.amr) or in a 3GP, and hand over the frames.
class AmrDecoder
{
public:
    // Samples in each 20 ms frame, at 8000 Hz.
    static constexpr int FrameSamples = 160;
    static constexpr int Rate = 8000;

    AmrDecoder() : state_(Decoder_Interface_init())
    {
        if (!state_)
            throw std::bad_alloc();
    }

    // Appends the samples of every frame in the packet; false when one of them is cut short
    // or of a type no recorder writes.
    bool decode(std::span<const std::uint8_t> packet, std::vector<short> &samples)
    {
        // The bytes after each frame's header byte, by its type: the eight speech modes, the
        // silence descriptor (8) and those of other standards (9 to 11), "no data" (15).
        static constexpr std::array<std::size_t, 16> Sizes = {12, 13, 15, 17, 19, 20, 26, 31,
                                                              5,  6,  5,  5,  0,  0,  0,  0};
        bool whole = true;
        for (std::size_t at = 0; at < packet.size();) {
            const unsigned type = (packet[at] >> 3) & 0x0F;
            const std::size_t length = 1 + Sizes[type];
            if (type >= 12 && type <= 14)
                whole = false;
            // The decoder reads a whole frame whatever is left: a short one is padded.
            std::array<std::uint8_t, 32> frame{};
            const std::size_t present = std::min(length, packet.size() - at);
            std::memcpy(frame.data(), packet.data() + at, present);
            whole = whole && present == length;
            const std::size_t start = samples.size();
            samples.resize(start + FrameSamples);
            Decoder_Interface_Decode(state_.get(), frame.data(), samples.data() + start, 0);
            at += length;
        }
        return whole;
    }

private:
    struct Closer
    {
        void operator()(void *state) const { Decoder_Interface_exit(state); }
    };
    std::unique_ptr<void, Closer> state_;
};

// Decodes the first audio stream into 16-bit mono samples at the player's rate.
class SoundReader
{
public:
    SoundReader(const std::filesystem::path &source, AVFormatContext &input, int stream,
                std::size_t sampleLimit)
        : source_(source), input_(input), stream_(stream), sampleLimit_(sampleLimit)
    {
        const AVCodecParameters &parameters = *input.streams[stream]->codecpar;
        codec_ = parameters.codec_id;
        if (!packet_ || !frame_)
            throw std::bad_alloc();
        if (codec_ == AV_CODEC_ID_AMR_NB) {
            amr_ = std::make_unique<AmrDecoder>();
            return;
        }
        const AVCodec *codec = avcodec_find_decoder(parameters.codec_id);
        decoder_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), &parameters) < 0 ||
            avcodec_open2(decoder_.get(), codec, nullptr) < 0)
            failUnknown(source);
    }

    std::vector<short> readAll()
    {
        int read = 0;
        while ((read = av_read_frame(&input_, packet_.get())) >= 0 && !full()) {
            if (packet_->stream_index == stream_) {
                ++packets_;
                if (amr_) {
                    decodeAmr();
                } else {
                    if (avcodec_send_packet(decoder_.get(), packet_.get()) < 0)
                        ++badPackets_;
                    receiveFrames();
                }
            }
            av_packet_unref(packet_.get());
        }
        av_packet_unref(packet_.get());
        if (read < 0 && read != AVERROR_EOF)
            failDamaged(source_);
        if (!full() && !amr_) {
            avcodec_send_packet(decoder_.get(), nullptr);
            receiveFrames();
        }
        if (resampler_ && !full())
            convert(nullptr, 0);
        // A few bad packets are a recorder's hiccup; many are a damaged file.
        if (samples_.empty() || badPackets_ * 10 > packets_ + 10)
            failDamaged(source_);
        return std::move(samples_);
    }

    bool cut() const { return cut_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    AVCodecID codec() const { return codec_; }

private:
    bool full() const { return cut_; }

    void receiveFrames()
    {
        while (!full() && avcodec_receive_frame(decoder_.get(), frame_.get()) == 0) {
            const auto format = static_cast<AVSampleFormat>(frame_->format);
            // A stream that changes its rate, channels or sample format midway (a damaged MP3
            // does) is resampled anew from there: the resampler reads the planes it was made for.
            if (resampler_ && (format != format_ || frame_->sample_rate != rate_ ||
                               frame_->ch_layout.nb_channels != channels_)) {
                convert(nullptr, 0);
                resampler_.reset();
            }
            if (!resampler_ && !full())
                startResampler(frame_->ch_layout, format, frame_->sample_rate);
            if (full())
                break;
            convert(const_cast<const std::uint8_t **>(frame_->extended_data), frame_->nb_samples);
            av_frame_unref(frame_.get());
        }
    }

    void decodeAmr()
    {
        amrSamples_.clear();
        if (!amr_->decode(std::span(packet_->data, static_cast<std::size_t>(packet_->size)),
                          amrSamples_))
            ++badPackets_;
        if (amrSamples_.empty() || full())
            return;
        if (!resampler_) {
            const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            startResampler(mono, AV_SAMPLE_FMT_S16, AmrDecoder::Rate);
        }
        const auto *data = reinterpret_cast<const std::uint8_t *>(amrSamples_.data());
        convert(&data, static_cast<int>(amrSamples_.size()));
    }

    void startResampler(const AVChannelLayout &from, AVSampleFormat format, int rate)
    {
        // No recorder samples faster than this; a damaged header that says hundreds of
        // megahertz would have the resampler build its filters for minutes.
        constexpr int HighestSourceRate = 768000;
        if (rate > HighestSourceRate)
            failUnknown(source_);
        AVChannelLayout layout{};
        if (from.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&layout, from.nb_channels);
        else
            av_channel_layout_copy(&layout, &from);
        channels_ = layout.nb_channels;
        rate_ = rate;
        format_ = format;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext *resampler = nullptr;
        const int made = swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16,
                                             PreparedSoundRate, &layout, format, rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        resampler_.reset(resampler);
        if (made < 0 || channels_ < 1 || rate_ < 1 || swr_init(resampler) < 0)
            failUnknown(source_);
    }

    void convert(const std::uint8_t **input, int count)
    {
        const int room = swr_get_out_samples(resampler_.get(), count);
        if (room <= 0)
            return;
        const std::size_t start = samples_.size();
        samples_.resize(start + static_cast<std::size_t>(room));
        auto *output = reinterpret_cast<std::uint8_t *>(samples_.data() + start);
        const int made = swr_convert(resampler_.get(), &output, room, input, count);
        samples_.resize(start + static_cast<std::size_t>(std::max(made, 0)));
        if (samples_.size() >= sampleLimit_) {
            samples_.resize(sampleLimit_);
            cut_ = true;
        }
    }

    const std::filesystem::path &source_;
    AVFormatContext &input_;
    int stream_;
    std::size_t sampleLimit_;
    AVCodecID codec_ = AV_CODEC_ID_NONE;
    std::unique_ptr<AVCodecContext, DecoderCloser> decoder_;
    std::unique_ptr<AmrDecoder> amr_;
    std::vector<short> amrSamples_;
    std::unique_ptr<SwrContext, ResamplerCloser> resampler_;
    std::unique_ptr<AVPacket, PacketCloser> packet_{av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameCloser> frame_{av_frame_alloc()};
    std::vector<short> samples_;
    int packets_ = 0;
    int badPackets_ = 0;
    int channels_ = 0;
    int rate_ = 0;
    AVSampleFormat format_ = AV_SAMPLE_FMT_NONE;
    bool cut_ = false;
};

std::string videoName(const std::filesystem::path &source)
{
    std::string extension = pathToUtf8(source.extension());
    if (extension.size() < 2 || extension.size() > 5)
        return "vídeo";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "vídeo " + extension.substr(1);
}

} // namespace

PreparedMedia media::convertSound(const std::filesystem::path &source)
{
    quietLibraries();
    DecoderMessages decoder;
    AVFormatContext *opened = nullptr;
    // "file:" keeps a name with a colon from being taken for another protocol.
    const std::string url = "file:" + pathToUtf8(source);
    // A playlist posing as a sound (HLS, say) could name addresses to fetch: the file and
    // what it names on the disk alone.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int openedInput = avformat_open_input(&opened, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (openedInput < 0) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(source, error))
            throw BuildError("No se puede leer el sonido " + quotedPath(source) + ".");
        failUnknown(source);
    }
    const std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        failUnknown(source);
    const bool video = hasMovingPictures(*input);
    const int stream = firstAudioStream(*input);
    if (stream < 0) {
        if (video || sniffFile(source) == ContentKind::Video)
            throw BuildError(silentVideoRefusal(source));
        failUnknown(source);
    }

    // One sample past the longest sound taken tells that there was more.
    const std::size_t limit =
        static_cast<std::size_t>(video ? VideoSeconds : MaxSoundSeconds) * PreparedSoundRate + 1;
    SoundReader reader(source, *input, stream, limit);
    std::vector<short> samples = reader.readAll();
    if (decoder.toldOfDamage())
        failDamaged(source);
    const std::string from = describeCodec(reader.codec(), *input) + " (" +
                             channelsText(reader.channels()) + ", " +
                             std::to_string(reader.rate()) + " Hz)";
    const std::string to = "WAV PCM (mono, 16 bits, " + std::to_string(PreparedSoundRate) + " Hz)";
    std::string note;
    if (video) {
        if (reader.cut())
            samples.resize(limit - 1);
        const std::string seconds = secondsText(double(samples.size()) / PreparedSoundRate);
        note = "sonido del " + videoName(source) + " en " + from + " convertido a " + to + ", " +
               seconds + " s" +
               (reader.cut() ? "; solo los primeros " + std::to_string(VideoSeconds) + " s" : "");
    } else {
        if (reader.cut())
            throw BuildError(tooLongSound(source));
        note = "convertido de " + from + " a " + to + ", " +
               secondsText(double(samples.size()) / PreparedSoundRate) + " s";
    }
    return {.action = PreparedMedia::Action::WriteConverted,
            .fileName = renamed(source, ".wav"),
            .bytes = pcmWave(std::span<const short>(samples), PreparedSoundRate),
            .note = std::move(note)};
}

} // namespace tornavela
