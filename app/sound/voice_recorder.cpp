#include "app/sound/voice_recorder.h"

#include "app/sound/voice_input.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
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

class RecordDialog : public QDialog
{
public:
    RecordDialog(QWidget *parent, VoiceInput &input)
        : QDialog(parent), input_(input),
          //: "Grabar" is the name of the button that starts recording.
          status_(new QLabel(QCoreApplication::translate("tornavela::RecordDialog",
                                                         "Pulsa «Grabar» y di el nombre."),
                             this)),
          record_(new QPushButton(
              QCoreApplication::translate("tornavela::RecordDialog", "Grabar", "button"), this)),
          stop_(new QPushButton(
              QCoreApplication::translate("tornavela::RecordDialog", "Parar", "button"), this)),
          listen_(new QPushButton(
              QCoreApplication::translate("tornavela::RecordDialog", "Escuchar", "button"), this)),
          buttons_(new QDialogButtonBox(this))
    {
        setObjectName(QStringLiteral("VoiceRecorder"));
        setWindowTitle(QCoreApplication::translate("tornavela::RecordDialog", "Grabar un nombre"));
        keep_ = buttons_->addButton(
            QCoreApplication::translate("tornavela::RecordDialog", "Guardar", "button"),
            QDialogButtonBox::AcceptRole);
        buttons_->addButton(
            QCoreApplication::translate("tornavela::RecordDialog", "Descartar", "button"),
            QDialogButtonBox::RejectRole);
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

    QByteArray wave() const { return monoWave(recorded_, input_.sampleRate()); }

private:
    void startRecording()
    {
        recorded_.clear();
        // A microphone that is there but busy or refused does not record: say so rather than
        // show a recording that stays empty.
        //: "Parar" is the name of the button that stops recording.
        status_->setText(
            input_.start()
                ? QCoreApplication::translate("tornavela::RecordDialog",
                                              "Grabando… Pulsa «Parar» al terminar.")
                : QCoreApplication::translate("tornavela::RecordDialog",
                                              "No se ha podido empezar a grabar: el micrófono no "
                                              "responde o lo está usando otro programa."));
        updateButtons();
    }

    void stopRecording()
    {
        recorded_ = input_.stop();
        status_->setText(
            //: %1 is the length of the recording in seconds.
            QCoreApplication::translate("tornavela::RecordDialog",
                                        "Grabación de %1 s. Escúchala, guárdala o descártala.")
                .arg(double(recorded_.size()) / (2.0 * input_.sampleRate()), 0, 'f', 1));
        updateButtons();
    }

    void listen() { input_.listen(recorded_); }

    void updateButtons()
    {
        const bool recording = input_.recording();
        const bool recorded = !recording && recorded_.size() > 0;
        record_->setEnabled(!recording);
        stop_->setEnabled(recording);
        listen_->setEnabled(recorded);
        keep_->setEnabled(recorded);
    }

    VoiceInput &input_;
    QByteArray recorded_;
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
    const std::unique_ptr<tornavela::VoiceInput> input = tornavela::defaultVoiceInput();
    if (!input) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("tornavela::RecordDialog", "Grabar un nombre"),
            QCoreApplication::translate("tornavela::RecordDialog",
                                        "No se encuentra ningún micrófono en este equipo."));
        return false;
    }
    tornavela::RecordDialog dialog(parent, *input);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(dialog.wave()) >= 0 && file.commit())
        return true;
    QMessageBox::warning(
        parent, QCoreApplication::translate("tornavela::RecordDialog", "Grabar un nombre"),
        QCoreApplication::translate("tornavela::RecordDialog",
                                    "No se ha podido guardar la grabación en la carpeta "
                                    "temporal del sistema."));
    return false;
}
