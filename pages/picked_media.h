#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace tornavela {

enum class MediaKind
{
    Picture,
    Sound
};

// A picked picture or sound made ready for the package folder: copied as it is, or written
// from converted bytes under a name of its own.
struct PreparedPick
{
    QString source;                   // the picked file, as the dialog gave it
    QString fileName;                 // the name wanted in the package folder
    std::optional<std::string> bytes; // the converted file; none when copied as it is
    QString note;                     // what was done to it; empty when copied as it is
    QString refusal;                  // why it cannot be used, naming it; empty when it can
};

// The file dialog's filter for every picture or sound the program can make into one the
// player takes.
QString mediaDialogFilter(MediaKind kind);

// Runs step(0) … step(count - 1) on a worker thread, in order, while the interface keeps
// painting: a busy pointer meanwhile, and a progress dialog over parent when there are several
// steps. Input is held back until the work is done, so nothing on the page changes under it.
void runOffInterface(QWidget *parent, int count, const std::function<void(int)> &step);

// Decodes and converts each picked file off the interface thread, in the order given.
std::vector<PreparedPick> preparePicks(QWidget *parent, const QStringList &paths, MediaKind kind);

// A recording of the name said by the computer's Spanish voice, named after the name in plain
// letters ("árbol" gives "arbol.wav").
PreparedPick speakName(QWidget *parent, const QString &name);

// The file name a recording of the name is kept under.
QString recordingFileName(const QString &name);

} // namespace tornavela
