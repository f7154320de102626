#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tornavela {

// A picture or sound of the draft: a file in the draft's own media folder, and the name its
// copy is to have in the package.
struct DraftMedia
{
    QString file; // bare name inside the draft's media folder; empty for a gap
    QString name; // the name wanted in the package folder
    QString note; // what was done to the teacher's file to make it; empty when nothing
    // A picture's copy for the web version (a JPEG within 1024 pixels, made from the teacher's
    // file when the player's copy is a small one), another bare name of the media folder; empty
    // when there is none, and then the web version shows the player's copy.
    QString webPicture = {};

    bool isEmpty() const { return file.isEmpty(); }
    friend bool operator==(const DraftMedia &, const DraftMedia &) = default;
};

// One name of the package: its picture, its sound and the name as typed. Any of the three may
// be missing while the teacher gathers them.
struct DraftRow
{
    DraftMedia picture;
    DraftMedia sound;
    QString name;

    bool isComplete() const { return !picture.isEmpty() && !sound.isEmpty() && !name.isEmpty(); }
    bool isEmpty() const { return picture.isEmpty() && sound.isEmpty() && name.isEmpty(); }
    friend bool operator==(const DraftRow &, const DraftRow &) = default;
};

using DraftRows = QList<DraftRow>;

enum class RowColumn
{
    Picture,
    Sound,
    Name
};

// The edits of the rows. Each keeps what belongs together together: a cell is filled or
// emptied in its own row, and whole rows move or go, never one column apart from the others.

// Fills the first rows that lack this column, in order, then appends new rows. Returns the
// rows that received something.
QList<int> addMedia(DraftRows &rows, RowColumn column, const QList<DraftMedia> &media);
QList<int> addNames(DraftRows &rows, const QStringList &names);
// Empties the column in the given rows, leaving a gap; returns the media taken out (none for
// names).
QList<DraftMedia> clearCells(DraftRows &rows, RowColumn column, const QList<int> &which);
// Removes whole rows; returns them.
DraftRows removeRows(DraftRows &rows, const QList<int> &which);
// Moves the given rows one place up (-1) or down (+1) together, keeping their order. Nothing
// moves when one of them is already at that end. Returns where they are afterwards.
QList<int> moveRows(DraftRows &rows, const QList<int> &which, int step);
// Moves the given rows, in their order, to stand before row `before` of the rows as they
// are now (rows.size() for the end). Returns where they are afterwards.
QList<int> moveRowsTo(DraftRows &rows, const QList<int> &which, int before);
// Puts the complete rows first, keeping the order within each group.
void completeRowsFirst(DraftRows &rows);

int completeRowCount(const DraftRows &rows);
// What a row lacks, in words: "falta el sonido", "faltan la imagen y el nombre"; empty when
// complete.
QString whatIsMissing(const DraftRow &row);

} // namespace tornavela
