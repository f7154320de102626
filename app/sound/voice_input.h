#pragma once

#include <memory>
#include <QByteArray>

namespace tornavela {

// The microphone and the loudspeaker the recording dialog uses: Qt Multimedia where the
// program has it, the Windows wave calls on Windows.
class VoiceInput
{
public:
    virtual ~VoiceInput() = default;
    // Samples are 16-bit mono at this rate: the player's own where the device takes it.
    virtual int sampleRate() const = 0;
    // Starts recording from nothing; false when the microphone does not respond or another
    // program holds it.
    virtual bool start() = 0;
    // Stops, and gives the samples recorded since start.
    virtual QByteArray stop() = 0;
    virtual bool recording() const = 0;
    // Plays a recording back, cutting the one playing; returns at once.
    virtual void listen(const QByteArray &samples) = 0;
};

// The computer's default microphone, or nothing when it has none.
std::unique_ptr<VoiceInput> defaultVoiceInput();

} // namespace tornavela
