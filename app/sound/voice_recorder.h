#pragma once

#include <QString>

class QWidget;

namespace tornavela {

// Records the teacher's voice into a PCM WAV file through a small dialog (record, stop, listen,
// keep or discard). It lives in the sound module with the cue player, loaded when first used.
// True when a recording was kept and written to `path`; false when discarded, or when there is
// no microphone (the dialog says so).
using RecordVoice = bool (*)(QWidget *parent, const QString &path);
inline constexpr const char *RecordVoiceSymbol = "tornavela_record_voice";

// A WAV file of 16-bit mono samples.
QByteArray monoWave(const QByteArray &samples, int sampleRate);

} // namespace tornavela
