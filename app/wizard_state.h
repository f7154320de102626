#pragma once

#include <QString>
#include <QStringList>

namespace tornavela {

// The choices of one run of the wizard, shared by the pages. Pages are made afresh on every
// visit; whatever must outlive a page lives here.
struct WizardState
{
    QString destinationFolder; // native form
    QString namesCountWord;    // "dos" ... "doce"; empty until chosen
    int namesCount = 0;        // the number namesCountWord names
    QString packageName;       // as the teacher gave it; empty until asked for

    // Entry i of each list belongs to name i + 1. Pictures and sounds are bare file names of
    // copies in the destination folder, names are as typed.
    QStringList pictureFiles;
    QStringList soundFiles;
    QStringList names;

    // The package the teacher chose to modify, native form; empty for a new package. Its count,
    // lists and name fill the fields above, and the pages show them instead of their defaults.
    QString openedIndexPath;

    QString builtIndexPath; // the package index the last build wrote, native form
};

} // namespace tornavela
