#pragma once

#include "app/package_type.h"
#include "app/platform.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace tornavela::test {

// A platform whose answers are queued by the test in advance and whose every call is
// recorded, so a test can check what a person was asked and told.
class FakePlatform final : public Platform
{
public:
    struct Message
    {
        QString text;
        QString title;
        Icon icon;
    };
    struct Question
    {
        QString text;
        QString title;
        SafeAnswer safe = SafeAnswer::No;
    };
    struct Prompt
    {
        QString prompt;
        QString title;
        QString defaultAnswer;
    };

    // Answers, used in order. A question, prompt, file or folder dialog with nothing queued is
    // recorded in unexpected and answered no, or with the empty text (Cancel).
    QQueue<bool> askAnswers;
    QQueue<QString> promptAnswers;
    QQueue<QStringList> fileAnswers;
    QQueue<QString> folderAnswers; // chooseFolder
    QQueue<QString> saveAnswers;   // saveFileName
    bool openDocumentResult = true;
    // The desktop's program for each document type; a program registered for another type
    // does not open a document asked for by its type. The player is there unless a test
    // takes it away.
    QMap<QString, QString> programs{{PackageMimeType, QStringLiteral("reproductor.desktop")}};
    bool showFolderResult = true;
    // Whether the trash takes what is moved to it (it goes from its place as the real one
    // takes it there), and what was moved.
    bool trashWorks = true;
    QStringList trashed;
    QQueue<QByteArray> recordingAnswers; // the WAV bytes of each kept recording
    QStringList recordings;              // where each recording was asked to go
    // The drives of the folder picker; a root that does not exist is a drive not ready.
    QStringList volumeRoots{QDir::toNativeSeparators(QDir::rootPath())};
    // Runs as each cue is asked for, to look at the wizard at that moment.
    std::function<void()> onCue;

    QList<Message> messages;
    QList<Question> questions;
    QList<Prompt> prompts;
    QStringList fileFilters;
    QStringList savedSuggestions; // the suggested path of each file-save dialog
    QStringList cues;
    QStringList openedDocuments;
    QStringList shownFolders;
    QStringList unexpected;

    void message(QWidget *, const QString &text, const QString &title, Icon icon) override
    {
        messages.append({text, title, icon});
    }
    using Platform::ask;
    bool ask(QWidget *, const QString &text, const QString &title, SafeAnswer safe) override
    {
        questions.append({text, title, safe});
        if (askAnswers.isEmpty()) {
            unexpected << QStringLiteral("question: ") + text;
            return false;
        }
        return askAnswers.dequeue();
    }
    QString prompt(QWidget *, const QString &prompt, const QString &title,
                   const QString &defaultAnswer) override
    {
        prompts.append({prompt, title, defaultAnswer});
        if (promptAnswers.isEmpty()) {
            unexpected << QStringLiteral("prompt: ") + prompt;
            return {};
        }
        return promptAnswers.dequeue();
    }
    QStringList openFiles(QWidget *, const QString &filter) override
    {
        fileFilters << filter;
        if (fileAnswers.isEmpty()) {
            unexpected << QStringLiteral("file dialog: ") + filter;
            return {};
        }
        return fileAnswers.dequeue();
    }
    QString chooseFolder(QWidget *, const QString &title) override
    {
        if (folderAnswers.isEmpty()) {
            unexpected << QStringLiteral("folder dialog: ") + title;
            return {};
        }
        return folderAnswers.dequeue();
    }
    QString saveFileName(QWidget *, const QString &title, const QString &filter,
                         const QString &suggestedPath) override
    {
        fileFilters << filter;
        savedSuggestions << suggestedPath;
        if (saveAnswers.isEmpty()) {
            unexpected << QStringLiteral("save dialog: ") + title;
            return {};
        }
        return saveAnswers.dequeue();
    }
    void playCue(const QString &path) override
    {
        cues << path;
        if (onCue)
            onCue();
    }
    bool openDocument(const QString &path) override
    {
        openedDocuments << path;
        return openDocumentResult;
    }
    bool openDocumentOfType(const QString &path, const QString &mimeType) override
    {
        openedDocuments << path;
        return programs.contains(mimeType) && openDocumentResult;
    }
    bool showFolder(const QString &path) override
    {
        shownFolders << path;
        return showFolderResult;
    }
    bool moveToTrash(const QString &path) override
    {
        trashed << path;
        return trashWorks && QDir(path).removeRecursively();
    }
    QStringList volumes() override { return volumeRoots; }
    // A kept recording is this WAV; nothing queued means the teacher discarded it.
    bool recordVoice(QWidget *, const QString &path) override
    {
        recordings << path;
        if (recordingAnswers.isEmpty())
            return false;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(recordingAnswers.dequeue()) >= 0;
    }
};

} // namespace tornavela::test
