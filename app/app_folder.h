#pragma once

#include <QString>
#include <QStringList>

namespace tornavela {

// The folder that holds the running executable, without a trailing separator.
QString executableFolder();

// Where the program's data files are looked for: AppFolder itself, then the installed
// data folder (share/tornavela beside bin/), so the same program works from the build tree
// and installed.
QStringList dataFolders(const QString &appFolder);

// Where the program's own modules (the cue player) are looked for: AppFolder, then the
// installed module folder.
QStringList moduleFolders(const QString &appFolder);

// The folder of the sample pictures and sounds that come with the program: the first data
// folder that has one, else where the installed program has it.
QString samplesFolder(const QString &appFolder);

// The program's licence text, found as the samples are.
QString licenceFile(const QString &appFolder);

// The path of a cue file, found in the data folders without regard to letter case. When no
// such file exists, the path it would have in the executable's folder (playing it gives
// silence).
QString cuePath(const QString &appFolder, const QString &name);

} // namespace tornavela
