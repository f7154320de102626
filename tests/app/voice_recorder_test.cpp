// The voice recorder's file and, where the machine has a microphone, a real recording.

#include "app/sound/voice_input.h"
#include "app/sound/voice_recorder.h"

#include <QtEndian>
#include <QTest>

using namespace tornavela;

class VoiceRecorderTest : public QObject
{
    Q_OBJECT

private slots:
    void waveHeaderDescribesTheSamples();
    void recordsFromARealMicrophone();
};

namespace {

quint32 field32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 field16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

void VoiceRecorderTest::waveHeaderDescribesTheSamples()
{
    const QByteArray samples("\x01\x00\xff\x7f\x00\x80", 6);
    const QByteArray wave = monoWave(samples, 22050);
    QCOMPARE(wave.size(), 44 + 6);
    QCOMPARE(wave.left(4), QByteArray("RIFF"));
    QCOMPARE(field32(wave, 4), quint32(wave.size() - 8));
    QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(field16(wave, 20), quint16(1)); // PCM
    QCOMPARE(field16(wave, 22), quint16(1)); // mono
    QCOMPARE(field32(wave, 24), quint32(22050));
    QCOMPARE(field32(wave, 28), quint32(44100)); // bytes a second
    QCOMPARE(field16(wave, 34), quint16(16));
    QCOMPARE(wave.mid(36, 4), QByteArray("data"));
    QCOMPARE(field32(wave, 40), quint32(6));
    QCOMPARE(wave.mid(44), samples);
}

void VoiceRecorderTest::recordsFromARealMicrophone()
{
    const std::unique_ptr<VoiceInput> input = defaultVoiceInput();
    if (!input)
        QSKIP("This machine has no audio input device; the recording itself is not tried.");
    if (!input->start())
        QSKIP("The audio input device does not record here (busy, or a sound server without a "
              "microphone); the recording itself is not tried.");
    QVERIFY(input->recording());
    QTest::qWait(500);
    const QByteArray samples = input->stop();
    QVERIFY(!input->recording());
    QVERIFY(samples.size() > 0);
    QCOMPARE(samples.size() % 2, 0);
    QCOMPARE(monoWave(samples, input->sampleRate()).size(), 44 + samples.size());
}

QTEST_MAIN(VoiceRecorderTest)
#include "voice_recorder_test.moc"
