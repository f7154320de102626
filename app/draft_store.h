#pragma once

#include "app/wizard_state.h"

#include <memory>
#include <optional>
#include <QString>
#include <string>

class QTemporaryDir;

namespace tornavela {

// Where the teacher's draft is kept between runs: one file describing it and a folder of the
// pictures and sounds it holds, already made into what the player takes. Nothing of it lies
// in the destination folder: the build copies the files there.
class DraftStore
{
public:
    // The draft in this folder; an empty folder keeps it in a temporary one for this run only.
    explicit DraftStore(const QString &folder);
    ~DraftStore();
    DraftStore(const DraftStore &) = delete;
    DraftStore &operator=(const DraftStore &) = delete;

    // The user's data folder of the program.
    static QString defaultFolder();

    QString folder() const { return folder_; }
    QString mediaFolder() const;
    // A draft file's full path.
    QString mediaPath(const QString &file) const;

    // Writes the draft whole (a temporary file, flushed, renamed over the old one). False when
    // it could not be written; the previous draft is then still there.
    bool save(const WizardState &state) const;
    // The draft left by an earlier run, or nothing. A damaged or foreign file gives nothing; a
    // row's picture or sound whose file is gone becomes a gap.
    std::optional<WizardState> load() const;
    // Forgets the draft and its files.
    void discard() const;

    // Stores a picture or sound under a new name of the media folder: the bytes when given, else
    // a copy of the source. Returns the file's name, or the empty text with the reason.
    QString addMedia(const QString &source, const std::optional<std::string> &bytes,
                     const QString &extension, QString *failure) const;
    // Removes the media files no row names any more.
    void removeUnusedMedia(const WizardState &state) const;

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString folder_;
};

} // namespace tornavela
