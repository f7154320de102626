#pragma once

#include "app/draft_rows.h"
#include "app/folders.h"
#include "app/page_id.h"
#include "tornavela/activity_language.h"

#include <optional>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tornavela {

// The teacher's draft and the choices of one run of the wizard, shared by the pages. Pages are
// made afresh on every visit; whatever must outlive a page lives here. Everything but
// builtIndexPath is the draft, saved on every change and offered again at the next start.
struct WizardState
{
    QString destinationFolder; // native form
    QString namesCountWord;    // "dos" ... "doce"; empty until chosen
    int namesCount = 0;        // the number namesCountWord names
    QString packageName;       // as the teacher gave it; empty until asked for
    // The language of the package's activities: chosen on the names-count page or read from
    // the package being modified; until then, the wizard's own (activityLanguageOf).
    std::optional<ActivityLanguage> activityLanguage;

    // One row per name, in the package's order. Rows past namesCount are kept aside: shown,
    // not built.
    DraftRows rows;

    // The package the teacher chose to modify, native form; empty for a new package. Its count,
    // rows and name fill the fields above, and the pages show them instead of their defaults.
    QString openedIndexPath;

    // Folders the wizard made for this draft, native form. While one of them is empty it is the
    // wizard's to reuse or to remove; the teacher's own folders are never in here.
    QStringList foldersMade;
    // What identifies each of them, taken when the wizard made it: only a folder that still
    // matches is removed, never one made at the same path since.
    FolderIdentities foldersMadeIdentity;

    // The page of the main path the last move went to: the next start takes the teacher back
    // there.
    std::optional<PageId> lastPage;

    QString builtIndexPath; // the package index the last build wrote, native form
    // The web pictures of that package's pictures, by the names its list gives them: copies
    // of the draft's, which the build discarded, kept for this run's web versions.
    QMap<QString, QString> builtWebPictures;
};

// The state's activity language, or the wizard's own when none was chosen yet.
ActivityLanguage activityLanguageOf(const WizardState &state);

} // namespace tornavela
