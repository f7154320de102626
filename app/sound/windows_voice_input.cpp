// The microphone through the Windows wave calls (winmm): the Qt for Windows the program is built
// with has no Qt Multimedia. The wave mapper converts whatever the device records into the
// player's 16-bit mono 22,050 Hz.

#include "app/sound/voice_input.h"
#include "app/sound/voice_recorder.h"
#include "tornavela/windows_header.h"

#include <array>
#include <mmsystem.h>
#include <QTimer>

namespace tornavela {
namespace {

constexpr int Rate = 22050;
// Eight buffers of a tenth of a second each, handed back as the device fills them.
constexpr int BufferCount = 8;
constexpr DWORD BufferBytes = Rate / 10 * 2;
constexpr int CollectEveryMs = 40;

class WindowsVoiceInput final : public VoiceInput
{
public:
    WindowsVoiceInput()
    {
        QObject::connect(&collect_, &QTimer::timeout, [this] { collectFilled(); });
    }

    ~WindowsVoiceInput() override
    {
        if (device_)
            stop();
        // The sound being listened to plays from memory this object owns.
        PlaySoundW(nullptr, nullptr, 0);
    }

    int sampleRate() const override { return Rate; }

    bool start() override
    {
        PlaySoundW(nullptr, nullptr, 0);
        if (device_)
            stop();
        samples_.clear();
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = Rate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = Rate * 2;
        if (waveInOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            return false;
        }
        for (std::size_t k = 0; k < buffers_.size(); ++k) {
            headers_[k] = WAVEHDR{};
            headers_[k].lpData = buffers_[k].data();
            headers_[k].dwBufferLength = BufferBytes;
            waveInPrepareHeader(device_, &headers_[k], sizeof(WAVEHDR));
            waveInAddBuffer(device_, &headers_[k], sizeof(WAVEHDR));
        }
        if (waveInStart(device_) != MMSYSERR_NOERROR) {
            stop();
            return false;
        }
        collect_.start(CollectEveryMs);
        return true;
    }

    QByteArray stop() override
    {
        collect_.stop();
        if (!device_)
            return samples_;
        // Reset hands back every buffer, the one being filled with what it holds so far.
        waveInReset(device_);
        collectFilled(false);
        for (WAVEHDR &header : headers_)
            waveInUnprepareHeader(device_, &header, sizeof(WAVEHDR));
        waveInClose(device_);
        device_ = nullptr;
        return samples_;
    }

    bool recording() const override { return device_ != nullptr; }

    void listen(const QByteArray &samples) override
    {
        PlaySoundW(nullptr, nullptr, 0);
        listening_ = monoWave(samples, Rate);
        PlaySoundW(reinterpret_cast<LPCWSTR>(listening_.constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }

private:
    // Takes what the device has filled, in order, and gives the buffers back when recording
    // goes on.
    void collectFilled(bool requeue = true)
    {
        for (std::size_t k = 0; k < headers_.size(); ++k) {
            WAVEHDR &header = headers_[next_];
            if (!(header.dwFlags & WHDR_DONE))
                break;
            samples_.append(header.lpData, static_cast<qsizetype>(header.dwBytesRecorded));
            header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            header.dwBytesRecorded = 0;
            if (requeue)
                waveInAddBuffer(device_, &header, sizeof(WAVEHDR));
            next_ = (next_ + 1) % headers_.size();
        }
    }

    HWAVEIN device_ = nullptr;
    std::array<std::array<char, BufferBytes>, BufferCount> buffers_{};
    std::array<WAVEHDR, BufferCount> headers_{};
    std::size_t next_ = 0;
    QByteArray samples_;
    QByteArray listening_;
    QTimer collect_;
};

} // namespace

std::unique_ptr<VoiceInput> defaultVoiceInput()
{
    if (waveInGetNumDevs() == 0)
        return nullptr;
    return std::make_unique<WindowsVoiceInput>();
}

} // namespace tornavela
