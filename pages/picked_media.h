#pragma once

#include "tornavela/activity_language.h"

#include <functional>
#include <optional>
#include <QList>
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
    // A converted picture's copy for the web version (a JPEG), made from the picked file while
    // it is at hand; none when the player's copy is the file itself or it could not be made.
    std::optional<std::string> webPicture = {};
};

// A teacher's file and what it is to be made into.
struct PickedFile
{
    QString path;
    MediaKind kind;
};

// The file dialog's filter for every picture or sound the program can make into one the
// player takes.
QString mediaDialogFilter(MediaKind kind);

// Runs step(0) … step(count - 1) on a worker thread, in order, while the interface keeps
// painting: a busy pointer meanwhile, and a progress dialog over parent when there are several
// steps. Input is held back until the work is done, so nothing on the page changes under it.
void runOffInterface(QWidget *parent, int count, const std::function<void(int)> &step);

// Decodes and converts each picked file off the interface thread, in the order given.
std::vector<PreparedPick> preparePicks(QWidget *parent, const QList<PickedFile> &files);

// A row a folder gives: a picture and a sound whose file names say the same name, or either
// alone. The paths are empty where there is none.
struct FolderRow
{
    QString name;
    QString picture;
    QString sound;
};

// What the teacher dragged onto the rows or chose as a folder, sorted out: files dropped one
// by one go by their kind; each folder's pictures and sounds are paired by file name.
struct DroppedFiles
{
    QList<PickedFile> files;     // in the order dropped
    QList<FolderRow> rows;       // folder by folder, each in the order of the names
    QStringList skipped;         // file names that are neither picture nor sound
    QStringList emptyFolders;    // folder names that gave no row
    bool subfoldersLeft = false; // a folder held folders, which are not looked into
};

// Looks at each path's content (not only at its name) to tell pictures from sounds, as the
// intake does; a folder's own files only, not those of the folders inside it. Runs on any
// thread.
DroppedFiles sortDropped(const QStringList &paths);

// The name a file's name says, written as the teacher writes names: "perro_pequeño.png"
// gives "PERRO PEQUEÑO".
QString nameFromFileName(const QString &fileName);

// A recording of the name said by the computer's voice in the activities' language (or the
// nearest one there is, which the note then names), named after the name in plain letters
// ("árbol" gives "arbol.wav").
PreparedPick speakName(QWidget *parent, const QString &name, ActivityLanguage language);

// The file name a recording of the name is kept under.
QString recordingFileName(const QString &name);

} // namespace tornavela
