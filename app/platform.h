#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tornavela {

// Everything a person or the desktop answers goes through here, so that pages stay
// testable: the program uses QtPlatform, tests a scripted fake.
class Platform
{
public:
    enum class Icon
    {
        Information,
        Question,
        Warning
    };

    virtual ~Platform() = default;

    // A modal message box with one OK button.
    virtual void message(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // Which answer Return and Escape give: the one that loses nothing.
    enum class SafeAnswer
    {
        No,
        Yes
    };
    // A modal question with the buttons Sí and No; true for Sí. Closing it gives the safe answer.
    virtual bool ask(QWidget *parent, const QString &text, const QString &title,
                     SafeAnswer safe) = 0;
    bool ask(QWidget *parent, const QString &text, const QString &title)
    {
        return ask(parent, text, title, SafeAnswer::No);
    }
    // A modal input prompt with OK and Cancel; Cancel gives the empty text.
    virtual QString prompt(QWidget *parent, const QString &prompt, const QString &title,
                           const QString &defaultAnswer) = 0;
    // A modal file-open dialog taking one or several files. The filter has the form
    // "Description|*.a;*.b"; extensions match whatever their letter case. Returns full paths
    // in the order the dialog gives them, or none when cancelled.
    virtual QStringList openFiles(QWidget *parent, const QString &filter) = 0;
    // A modal dialog to choose a folder. Returns its full path, or the empty text when
    // cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title) = 0;
    // A modal file-save dialog, with a filter as openFiles takes it, starting at the suggested
    // path. Returns the full path chosen, or the empty text when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &suggestedPath) = 0;
    // Starts playing a WAV file and returns at once; a new cue cuts the one playing.
    // A missing or unplayable file gives silence.
    virtual void playCue(const QString &path) = 0;
    // Hands a document to the program associated with it. False when nothing started.
    virtual bool openDocument(const QString &path) = 0;
    // Hands a document to the program the desktop registers for exactly this type. A program
    // registered only for a type the document also is, as a text editor is for plain text,
    // does not count: false when there is no program for the type, or it did not start.
    virtual bool openDocumentOfType(const QString &path, const QString &mimeType) = 0;
    // Shows a folder selected inside its parent in the file manager, without waiting.
    // False when no file manager could be started.
    virtual bool showFolder(const QString &path) = 0;
    // Moves a file or folder to the desktop's trash. False where there is none, or when the
    // move failed.
    virtual bool moveToTrash(const QString &path) = 0;
    // The roots of the mounted volumes, in native form: the drives of the folder picker.
    // A root that cannot be read is a drive that is not ready.
    virtual QStringList volumes() = 0;
    // Records the teacher's voice into a PCM WAV file through a small dialog. True when a
    // recording was kept and written; false when discarded or when there is no microphone.
    virtual bool recordVoice(QWidget *parent, const QString &path) = 0;
};

} // namespace tornavela
