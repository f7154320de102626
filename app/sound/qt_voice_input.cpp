/*
 * Records speech from the default input device into memory and plays it back. One format is chosen
 * per device and shared by the source and the sink, so recorded samples play at the rate they were
 * taken. start() clears and reopens the recording buffer, stop() returns its bytes, and listen()
 * plays a copy through a fresh sink.
 */
#include "app/sound/voice_input.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>

namespace tornavela {
namespace {

// The player's rate; 16-bit mono is what every input device offers through Qt's conversion.
QAudioFormat voiceFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Only the rate gives way when the device refuses 22050 Hz; mono and 16-bit stay as set.
    if (!device.isFormatSupported(format))
        format.setSampleRate(device.preferredFormat().sampleRate());
    return format;
}

class QtVoiceInput final : public VoiceInput
{
public:
    explicit QtVoiceInput(const QAudioDevice &device)
        : format_(voiceFormat(device)), source_(device, format_)
    {}

    int sampleRate() const override { return format_.sampleRate(); }

    bool start() override
    {
        // Dropping the sink ends any playback before recording starts again.
        sink_.reset();
        recorded_.close();
        recorded_.setData(QByteArray());
        recorded_.open(QIODevice::WriteOnly);
        source_.start(&recorded_);
        return source_.error() == QAudio::NoError;
    }

    QByteArray stop() override
    {
        source_.stop();
        recorded_.close();
        return recorded_.data();
    }

    bool recording() const override { return source_.state() == QAudio::ActiveState; }

    void listen(const QByteArray &samples) override
    {
        playback_.close();
        playback_.setData(samples);
        playback_.open(QIODevice::ReadOnly);
        // A new sink per call, always in format_, so earlier playback stops and replays start from
        // the beginning.
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_);
        sink_->start(&playback_);
    }

private:
    QAudioFormat format_;
    QAudioSource source_;
    QBuffer recorded_;
    QBuffer playback_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

std::unique_ptr<VoiceInput> defaultVoiceInput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    // With no input device there is nothing to record from, so callers get null instead of a
    // recorder.
    if (device.isNull())
        return nullptr;
    return std::make_unique<QtVoiceInput>(device);
}

} // namespace tornavela
