// Sounds converted on Windows: Media Foundation's source reader decodes whatever Windows has a
// decoder for (MP3, AAC in M4A, WMA, FLAC, WAV in its codings), and the samples are made the
// player's 16-bit mono PCM WAV at 22,050 Hz, as the other systems' conversion makes them.

#include "content_kind.h"
#include "media_common.h"
#include "sound_module.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "windows/com_apartment.h"
#include "windows/mono_resampler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mfapi.h>
#include <mferror.h>
#include <mfidl.h>
#include <mfreadwrite.h>
#include <vector>
#include <wrl/client.h>

namespace tornavela {
namespace {

using Microsoft::WRL::ComPtr;
using namespace media;

// Appended to each refusal that concerns the coding, so the user also learns which formats to save
// the sound as instead.
const char *const SupportedSounds = "Se admiten sonidos WAV, MP3, M4A (AAC), WMA, FLAC y MIDI.";

// Media Foundation's entry points, looked up when first needed: the N editions of Windows come
// without it until the Media Feature Pack is installed, and the rest of the module (the voice)
// works without it.
struct MediaFoundation
{
    // Each pointer stays null when its DLL or export is missing; complete() then reports false,
    // and MediaFoundationSession calls none of them.
    decltype(&MFStartup) startup = nullptr;
    decltype(&MFShutdown) shutdown = nullptr;
    decltype(&MFCreateFile) createFile = nullptr;
    decltype(&MFCreateMediaType) createMediaType = nullptr;
    decltype(&MFCreateSourceReaderFromByteStream) createReader = nullptr;

    // All five must be found: the session uses startup and shutdown, and convertSound uses the
    // other three.
    bool complete() const
    {
        return startup && shutdown && createFile && createMediaType && createReader;
    }
};

const MediaFoundation &mediaFoundation()
{
    // Built once, by the first caller. A function-local static is initialised only once, even
    // across threads. The library handles are not freed here, so the pointers stay valid for the
    // rest of the process.
    static const MediaFoundation calls = [] {
        // LOAD_LIBRARY_SEARCH_SYSTEM32 looks only in the system directory, so a DLL of the same
        // name beside the program or in the current directory is not loaded.
        const HMODULE platform =
            LoadLibraryExW(L"mfplat.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        const HMODULE readers =
            LoadLibraryExW(L"mfreadwrite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        MediaFoundation found;
        found.startup = systemFunction<decltype(&MFStartup)>(platform, "MFStartup");
        found.shutdown = systemFunction<decltype(&MFShutdown)>(platform, "MFShutdown");
        found.createFile = systemFunction<decltype(&MFCreateFile)>(platform, "MFCreateFile");
        found.createMediaType =
            systemFunction<decltype(&MFCreateMediaType)>(platform, "MFCreateMediaType");
        // The reader factory lives in mfreadwrite.dll; if that DLL is absent, its null handle
        // makes systemFunction return null, and complete() is false.
        found.createReader = systemFunction<decltype(&MFCreateSourceReaderFromByteStream)>(
            readers, "MFCreateSourceReaderFromByteStream");
        return found;
    }();
    return calls;
}

// Media Foundation started on this thread for as long as this lives.
class MediaFoundationSession
{
public:
    MediaFoundationSession() : calls_(mediaFoundation())
    {
        // Throwing here means the destructor, and so MFShutdown, never runs for a startup that did
        // not happen. MFSTARTUP_LITE starts Media Foundation without its sockets support, which
        // reading local files does not need.
        if (!apartment_.usable() || !calls_.complete() ||
            FAILED(calls_.startup(MF_VERSION, MFSTARTUP_LITE)))
            throw BuildError("No se pueden convertir sonidos: este Windows no tiene Media "
                             "Foundation. En las ediciones N de Windows se añade con el «Paquete "
                             "de características multimedia» (Configuración › Aplicaciones › "
                             "Características opcionales); mientras tanto, usa sonidos WAV PCM.");
    }
    MediaFoundationSession(const MediaFoundationSession &) = delete;
    MediaFoundationSession &operator=(const MediaFoundationSession &) = delete;
    // Pairs the one successful MFStartup of the constructor with one MFShutdown.
    ~MediaFoundationSession() { calls_.shutdown(); }

    const MediaFoundation &calls() const { return calls_; }

private:
    // Declared before calls_, so COM is entered before the constructor's body calls MFStartup, and
    // is left only after the destructor's body has called MFShutdown.
    ComApartment apartment_;
    const MediaFoundation &calls_;
};

// The reader's alias for its first audio stream, cast to the DWORD that the stream calls take.
constexpr auto AudioStream = static_cast<DWORD>(MF_SOURCE_READER_FIRST_AUDIO_STREAM);

// How the note names the source's coding. Media Foundation's audio subtypes are the wave
// format tags inside one base GUID.
std::string describeCoding(const GUID &subtype)
{
    // Copying Data1 from the base makes the two GUIDs equal exactly when every other field matches
    // the base. Any subtype built on the base therefore passes, and its tag is left in
    // subtype.Data1.
    GUID base = subtype;
    base.Data1 = MFAudioFormat_Base.Data1;
    if (!IsEqualGUID(base, MFAudioFormat_Base))
        return "otro formato";
    switch (subtype.Data1) {
    case WAVE_FORMAT_PCM:
        return "WAV";
    case WAVE_FORMAT_IEEE_FLOAT:
        return "WAV de coma flotante";
    case 0x0002: // Microsoft ADPCM
    case 0x0011: // IMA ADPCM
        return "WAV ADPCM";
    case 0x0055:
        return "MP3";
    case 0x0050:
        return "MPEG";
    case 0x00FF:
    case 0x1610:
        return "AAC";
    case 0x0160:
    case 0x0161:
    case 0x0162:
    case 0x0163:
        return "WMA";
    case 0xF1AC:
        return "FLAC";
    case 0x6C61:
        return "ALAC";
    case 0x704F:
        return "Opus";
    default:
        return "otro formato";
    }
}

// What a file holds, told from its first bytes: Wine's media source hands over the samples
// already decoded, so that its "native" type says PCM whatever the file holds.
std::string describeFromHead(const std::filesystem::path &path)
{
    // A missing or unreadable file, or one shorter than 12 bytes, leaves gcount smaller. byte()
    // gives 0 past the end, so short input fails every test and yields an empty string.
    std::ifstream file(path, std::ios::binary);
    char head[12] = {};
    file.read(head, sizeof head);
    const std::string_view bytes(head, static_cast<std::size_t>(file.gcount()));
    const auto byte = [&](std::size_t at) {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    // An MPEG audio frame begins with eleven set bits: 0xFF, then the top three bits of the next
    // byte.
    const bool frameSync = byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0;
    // Bits 1 and 2 of the second byte are the layer. For example, FF FB has layer bits 0x02 and is
    // taken as MP3, while FF F1 has layer 0, as an ADTS AAC header does, and falls through to the
    // next test.
    if (bytes.starts_with("ID3") || (frameSync && (byte(1) & 0x06) != 0))
        return "MP3";
    // An ISO base media file has "ftyp" at offset 4, so an M4A is reported as AAC from its
    // container alone.
    if (frameSync || (bytes.size() >= 8 && bytes.substr(4, 4) == "ftyp"))
        return "AAC";
    if (bytes.starts_with("fLaC"))
        return "FLAC";
    if (bytes.starts_with("\x30\x26\xB2\x75\x8E\x66\xCF\x11"))
        return "WMA";
    if (bytes.starts_with("OggS"))
        return "OGG";
    // Empty means unrecognised; describeSource then falls back to the subtype.
    return {};
}

// The source's coding for the note.
std::string describeSource(const GUID &subtype, const std::filesystem::path &path)
{
    // A compressed subtype names its own coding. Only PCM or float needs a closer look, because
    // that is also what a source that decodes by itself reports.
    if (!IsEqualGUID(subtype, MFAudioFormat_PCM) && !IsEqualGUID(subtype, MFAudioFormat_Float))
        return describeCoding(subtype);
    // For a WAV, its format tag is placed in the base GUID so that describeCoding names it as it
    // names a native subtype; tag 0x0011, for example, gives "WAV ADPCM".
    if (const SoundInfo wave = readSoundInfo(path);
        wave.format == SoundFormat::Wav && wave.formatTag != 0) {
        GUID coding = MFAudioFormat_Base;
        coding.Data1 = wave.formatTag;
        return describeCoding(coding);
    }
    std::string fromHead = describeFromHead(path);
    return fromHead.empty() ? describeCoding(subtype) : fromHead;
}

std::string channelsText(UINT32 channels)
{
    return channels == 1   ? "mono"
           : channels == 2 ? "estéreo"
                           : std::to_string(channels) + " canales";
}

struct SampleFormat
{
    UINT32 channels = 0;
    UINT32 rate = 0;
    bool floating = true; // 32-bit floats, else 16-bit integers
};

// The getters' results are not checked here; convertSound rejects a channel count or rate below 1
// afterwards.
SampleFormat formatOf(IMFMediaType &type)
{
    SampleFormat format;
    GUID subtype{};
    type.GetUINT32(MF_MT_AUDIO_NUM_CHANNELS, &format.channels);
    type.GetUINT32(MF_MT_AUDIO_SAMPLES_PER_SECOND, &format.rate);
    type.GetGUID(MF_MT_SUBTYPE, &subtype);
    format.floating = IsEqualGUID(subtype, MFAudioFormat_Float);
    return format;
}

// Asks the reader for decoded samples, 32-bit floats where the decoder gives them, else 16-bit
// integers; false when Windows has no decoder for the coding.
bool askForSamples(const MediaFoundation &calls, IMFSourceReader &reader)
{
    // Float is tried first, so no integer rounding happens before resampling. Rate and channel
    // count are left unset, so the decoder chooses them, and convertSound reads them back from the
    // current type.
    for (const GUID &subtype : {MFAudioFormat_Float, MFAudioFormat_PCM}) {
        ComPtr<IMFMediaType> wanted;
        // A failed allocation ends the search at once and is reported the same as a missing
        // decoder.
        if (FAILED(calls.createMediaType(&wanted)))
            return false;
        wanted->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio);
        wanted->SetGUID(MF_MT_SUBTYPE, subtype);
        if (IsEqualGUID(subtype, MFAudioFormat_PCM))
            wanted->SetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, 16);
        if (SUCCEEDED(reader.SetCurrentMediaType(AudioStream, nullptr, wanted.Get())))
            return true;
    }
    return false;
}

// The frames of one decoded sample as floats, interleaved.
bool appendFrames(IMFSample &sample, const SampleFormat &format, std::vector<float> &frames)
{
    ComPtr<IMFMediaBuffer> buffer;
    // A sample may hold several buffers; the contiguous copy lets a single Lock see every byte.
    if (FAILED(sample.ConvertToContiguousBuffer(&buffer)))
        return false;
    BYTE *data = nullptr;
    DWORD size = 0;
    if (FAILED(buffer->Lock(&data, nullptr, &size)))
        return false;
    frames.clear();
    if (format.floating) {
        // Integer division drops a trailing partial float.
        frames.resize(size / sizeof(float));
        std::memcpy(frames.data(), data, frames.size() * sizeof(float));
    } else {
        frames.resize(size / sizeof(std::int16_t));
        for (std::size_t k = 0; k < frames.size(); ++k) {
            std::int16_t value = 0;
            // memcpy reads each value without assuming the buffer's alignment. Dividing by 32768
            // maps -32768 to -1.0 and 32767 to just under 1.
            std::memcpy(&value, data + k * sizeof value, sizeof value);
            frames[k] = static_cast<float>(value) / 32768.0F;
        }
    }
    buffer->Unlock();
    // Trims a trailing partial frame so that size divided by channels is whole; 7 floats in stereo
    // leave 6, which is 3 frames. channels is at least 1 here, because convertSound rejects zero
    // before calling.
    frames.resize(frames.size() - frames.size() % format.channels);
    return true;
}

} // namespace

// Checks the file and opens a session, then reads the first audio stream through the source reader
// and hands each decoded block, with its channel count, to MonoResampler. The result is written as
// WAV, and every failure is a BuildError.
PreparedMedia media::convertSound(const std::filesystem::path &sourcePath)
{
    std::error_code error;
    // Checked before Media Foundation starts, so a missing file gets the plain "cannot read"
    // message even where Media Foundation is absent.
    if (!std::filesystem::is_regular_file(sourcePath, error))
        throw BuildError("No se puede leer el sonido " + quotedPath(sourcePath) + ".");
    // Declared before every ComPtr, so those are released before the session shuts Media
    // Foundation down and leaves COM.
    const MediaFoundationSession session;
    const MediaFoundation &calls = session.calls();

    ComPtr<IMFByteStream> stream;
    if (FAILED(calls.createFile(MF_ACCESSMODE_READ, MF_OPENMODE_FAIL_IF_NOT_EXIST,
                                MF_FILEFLAGS_NONE, sourcePath.c_str(), &stream)))
        throw BuildError("No se puede leer el sonido " + quotedPath(sourcePath) + ".");
    const std::string unknown = "No se puede usar el sonido " + quotedPath(sourcePath) +
                                ": su formato no se conoce o está dañado. " + SupportedSounds;
    ComPtr<IMFSourceReader> reader;
    if (FAILED(calls.createReader(stream.Get(), nullptr, &reader)))
        throw BuildError(unknown);
    // Only the sound: a video's pictures would be decoded for nothing.
    reader->SetStreamSelection(static_cast<DWORD>(MF_SOURCE_READER_ALL_STREAMS), FALSE);
    ComPtr<IMFMediaType> native;
    // When there is no audio stream, or none whose type can be read, the refusal speaks of a
    // silent video if the file sniffs as video, and of an unknown format otherwise.
    if (FAILED(reader->SetStreamSelection(AudioStream, TRUE)) ||
        FAILED(reader->GetNativeMediaType(AudioStream, 0, &native)))
        throw BuildError(media::sniffFile(sourcePath) == media::ContentKind::Video
                             ? media::silentVideoRefusal(sourcePath)
                             : unknown);
    GUID coding{};
    native->GetGUID(MF_MT_SUBTYPE, &coding);
    // The native channels and rate go only into the note; the decoded type read below may differ,
    // and it drives the conversion.
    const SampleFormat source = formatOf(*native.Get());
    if (!askForSamples(calls, *reader.Get()))
        throw BuildError("No se puede usar el sonido " + quotedPath(sourcePath) + ": Windows no " +
                         "tiene con qué descodificar su formato (" +
                         describeSource(coding, sourcePath) + "). " + SupportedSounds);

    ComPtr<IMFMediaType> decodedType;
    if (FAILED(reader->GetCurrentMediaType(AudioStream, &decodedType)))
        throw BuildError(unknown);
    SampleFormat decoded = formatOf(*decodedType.Get());
    if (decoded.channels < 1 || decoded.rate < 1)
        throw BuildError(unknown);

    const std::string damaged =
        "El sonido " + quotedPath(sourcePath) + " no contiene sonido o está dañado.";
    std::vector<float> output;
    // Held in a unique_ptr so that it can be replaced when the rate changes before any frame is
    // read; it appends into output.
    auto resampler =
        std::make_unique<MonoResampler>(static_cast<int>(decoded.rate), PreparedSoundRate, output);
    std::vector<float> frames;
    std::int64_t framesRead = 0;
    for (;;) {
        DWORD flags = 0;
        ComPtr<IMFSample> sample;
        if (FAILED(reader->ReadSample(AudioStream, 0, nullptr, &flags, nullptr, &sample)) ||
            (flags & MF_SOURCE_READERF_ERROR))
            throw BuildError(damaged);
        if (flags & MF_SOURCE_READERF_CURRENTMEDIATYPECHANGED) {
            // A decoder may learn the real layout from the first frames only.
            ComPtr<IMFMediaType> changed;
            if (FAILED(reader->GetCurrentMediaType(AudioStream, &changed)))
                throw BuildError(damaged);
            const SampleFormat now = formatOf(*changed.Get());
            // Channels may change at any point, since each block is pushed with its own count. A
            // rate change after frames have been read would mix two rates in one resampler, so it
            // counts as damage.
            if (now.channels < 1 || (now.rate != decoded.rate && framesRead > 0))
                throw BuildError(damaged);
            if (now.rate != decoded.rate)
                resampler = std::make_unique<MonoResampler>(static_cast<int>(now.rate),
                                                            PreparedSoundRate, output);
            decoded = now;
        }
        // A read can return flags without a sample, so the sample is checked before use.
        if (sample) {
            if (!appendFrames(*sample.Get(), decoded, frames))
                throw BuildError(damaged);
            const std::size_t count = frames.size() / decoded.channels;
            framesRead += static_cast<std::int64_t>(count);
            // The limit is counted in source frames at the decoded rate, so at 44100 Hz it is
            // MaxSoundSeconds × 44100. Anything longer is refused, not cut.
            if (framesRead > std::int64_t{MaxSoundSeconds} * decoded.rate)
                throw BuildError(tooLongSound(sourcePath));
            resampler->push(frames.data(), count, static_cast<int>(decoded.channels));
        }
        // The end flag may arrive with a last sample, which has been pushed above before the loop
        // stops.
        if (flags & MF_SOURCE_READERF_ENDOFSTREAM)
            break;
    }
    if (framesRead == 0)
        throw BuildError(damaged);
    // Flushes what the resampler still holds into output before output is written.
    resampler->finish();

    // The duration is framesRead over decoded.rate; 110250 frames at 44100 Hz give 2.5 s. The
    // channels and rate in the note are the native ones.
    return {.action = PreparedMedia::Action::WriteConverted,
            .fileName = renamed(sourcePath, ".wav"),
            .bytes = pcmWave(std::span<const float>(output), PreparedSoundRate),
            .note = "convertido de " + describeSource(coding, sourcePath) + " (" +
                    channelsText(source.channels) + ", " + std::to_string(source.rate) +
                    " Hz) a WAV PCM (mono, 16 bits, " + std::to_string(PreparedSoundRate) +
                    " Hz), " + secondsText(double(framesRead) / decoded.rate) + " s"};
}

} // namespace tornavela
