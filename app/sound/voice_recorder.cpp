#include "app/sound/voice_recorder.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QtEndian>
#include <QVBoxLayout>

namespace tornavela {

QByteArray monoWave(const QByteArray &samples, int sampleRate)
{
    QByteArray wave;
    const auto put32 = [&wave](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char *>(&little), 4);
    };
    const auto put16 = [&wave](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char *>(&little), 2);
    };
    wave.append("RIFF");
    put32(36 + static_cast<quint32>(samples.size()));
    wave.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<quint32>(sampleRate));
    put32(static_cast<quint32>(sampleRate) * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(static_cast<quint32>(samples.size()));
    wave.append(samples);
    return wave;
}

namespace {

// The player's rate; 16-bit mono is what every input device offers through Qt's conversion.
QAudioFormat voiceFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        format.setSampleRate(device.preferredFormat().sampleRate());
    return format;
}

class RecordDialog : public QDialog
{
public:
    RecordDialog(QWidget *parent, const QAudioDevice &device)
        : QDialog(parent), format_(voiceFormat(device)), source_(device, format_),
          status_(new QLabel(QStringLiteral("Pulsa «Grabar» y di el nombre."), this)),
          record_(new QPushButton(QStringLiteral("Grabar"), this)),
          stop_(new QPushButton(QStringLiteral("Parar"), this)),
          listen_(new QPushButton(QStringLiteral("Escuchar"), this)),
          buttons_(new QDialogButtonBox(this))
    {
        setObjectName(QStringLiteral("VoiceRecorder"));
        setWindowTitle(QStringLiteral("Grabar un nombre"));
        keep_ = buttons_->addButton(QStringLiteral("Guardar"), QDialogButtonBox::AcceptRole);
        buttons_->addButton(QStringLiteral("Descartar"), QDialogButtonBox::RejectRole);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(status_);
        auto *controls = new QHBoxLayout;
        for (QPushButton *button : {record_, stop_, listen_})
            controls->addWidget(button);
        layout->addLayout(controls);
        layout->addWidget(buttons_);
        connect(record_, &QPushButton::clicked, this, &RecordDialog::startRecording);
        connect(stop_, &QPushButton::clicked, this, &RecordDialog::stopRecording);
        connect(listen_, &QPushButton::clicked, this, &RecordDialog::listen);
        connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        updateButtons();
    }

    QByteArray wave() const { return monoWave(recorded_.data(), format_.sampleRate()); }

private:
    void startRecording()
    {
        sink_.reset();
        recorded_.close();
        recorded_.setData(QByteArray());
        recorded_.open(QIODevice::WriteOnly);
        source_.start(&recorded_);
        // A microphone that is there but busy or refused does not record: say so rather than
        // show a recording that stays empty.
        status_->setText(source_.error() == QAudio::NoError
                             ? QStringLiteral("Grabando… Pulsa «Parar» al terminar.")
                             : QStringLiteral("No se ha podido empezar a grabar: el micrófono no "
                                              "responde o lo está usando otro programa."));
        updateButtons();
    }

    void stopRecording()
    {
        source_.stop();
        recorded_.close();
        status_->setText(
            QStringLiteral("Grabación de %1 s. Escúchala, guárdala o descártala.")
                .arg(double(recorded_.size()) / (2.0 * format_.sampleRate()), 0, 'f', 1));
        updateButtons();
    }

    void listen()
    {
        playback_.close();
        playback_.setData(recorded_.data());
        playback_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_);
        sink_->start(&playback_);
    }

    void updateButtons()
    {
        const bool recording = source_.state() == QAudio::ActiveState;
        const bool recorded = !recording && recorded_.size() > 0;
        record_->setEnabled(!recording);
        stop_->setEnabled(recording);
        listen_->setEnabled(recorded);
        keep_->setEnabled(recorded);
    }

    QAudioFormat format_;
    QAudioSource source_;
    QBuffer recorded_;
    QBuffer playback_;
    std::unique_ptr<QAudioSink> sink_;
    QLabel *const status_;
    QPushButton *const record_;
    QPushButton *const stop_;
    QPushButton *const listen_;
    QDialogButtonBox *const buttons_;
    QPushButton *keep_ = nullptr;
};

} // namespace

} // namespace tornavela

extern "C" Q_DECL_EXPORT bool tornavela_record_voice(QWidget *parent, const QString &path)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        QMessageBox::warning(parent, QStringLiteral("Grabar un nombre"),
                             QStringLiteral("No se encuentra ningún micrófono en este equipo."));
        return false;
    }
    tornavela::RecordDialog dialog(parent, device);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(dialog.wave()) >= 0 && file.commit())
        return true;
    QMessageBox::warning(parent, QStringLiteral("Grabar un nombre"),
                         QStringLiteral("No se ha podido guardar la grabación en la carpeta "
                                        "temporal del sistema."));
    return false;
}
