#pragma once

#include "app/platform.h"

#include <memory>

class QObject;

namespace tornavela {

class CuePlayer;

class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    using Platform::ask;
    bool ask(QWidget *parent, const QString &text, const QString &title, SafeAnswer safe) override;
    QString prompt(QWidget *parent, const QString &prompt, const QString &title,
                   const QString &defaultAnswer) override;
    QStringList openFiles(QWidget *parent, const QString &filter) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &suggestedPath) override;
    void playCue(const QString &path) override;
    bool openDocument(const QString &path) override;
    bool openDocumentOfType(const QString &path, const QString &mimeType) override;
    bool showFolder(const QString &path) override;
    bool moveToTrash(const QString &path) override;
    QStringList volumes() override;
    bool recordVoice(QWidget *parent, const QString &path) override;

    // "Imagen(*.gif;*.bmp)|*.gif;*.bmp" in the form QFileDialog takes, with patterns that
    // match any letter case ("*.[gG][iI][fF]"), since Linux file names are case-sensitive.
    static QString toQtFilter(const QString &filter);

    // Makes a window no larger than the free area of its screen, title bar included, and
    // moves it wholly inside. Every dialog shown while a QtPlatform lives gets this as it
    // appears.
    enum class Fit
    {
        SizeAndPlace,
        SizeOnly,
    };
    static void fitToScreen(QWidget &window, Fit fit = Fit::SizeAndPlace);

private:
    CuePlayer *soundPreview();

    // Loaded on the first cue that has a file to play; null when the module is missing.
    std::unique_ptr<CuePlayer> cues_;
    bool cuesLoaded_ = false;
    // The file dialog's "Escuchar", loaded on its first use; null when the module is missing.
    std::unique_ptr<CuePlayer> preview_;
    bool previewLoaded_ = false;
    std::unique_ptr<QObject> dialogFitter_;
};

} // namespace tornavela
