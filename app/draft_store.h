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
    // it could not be written, or when the draft file is not a plain file of the folder; the
    // previous draft is then still there.
    bool save(const WizardState &state) const;

    // The draft left by an earlier run, judged before anything is done with it.
    struct Saved
    {
        // The draft to offer; nothing when there is none, it is damaged, or it is foreign.
        std::optional<WizardState> state;
        // Someone else made or changed it: the draft file or the media folder is a link or
        // not a plain file and folder of this folder, or it names a file outside the media
        // folder, a folder where the wizard makes none, or something this program never
        // writes. It is to be set aside, never acted on.
        bool foreign = false;
    };
    // Reads the draft file and its media folder without following a link. A row's picture or
    // sound whose file is gone becomes a gap; a folder made whose identity no longer matches
    // (removed, and made again by someone else) is dropped from the list, left alone.
    Saved inspect() const;
    // What inspect() offers, or nothing.
    std::optional<WizardState> load() const { return inspect().state; }
    // Renames a foreign draft's file and media folder (or the draft folder itself when it is
    // not a plain folder) to "…-apartado-<time>", kept as they are for the teacher. Returns
    // the folder they are in, native form, or the empty text when they could not be moved.
    QString setAside() const;
    // Forgets the draft and its files: the draft file and the regular files of the media
    // folder, each by its name, nothing a link leads to.
    void discard() const;

    // Stores a picture or sound under a new name of the media folder: the bytes when given, else
    // a copy of the source. Returns the file's name, or the empty text with the reason.
    QString addMedia(const QString &source, const std::optional<std::string> &bytes,
                     const QString &extension, QString *failure) const;
    // A copy of a web picture of the media folder that outlives discard(), in a folder of this
    // run's own that goes with the store: the build discards the draft, and the web versions
    // are made after it. Read without following a link, a regular file of bounded size only.
    // Returns the copy's full path, or the empty text when there is nothing to copy.
    QString keepWebPictureForThisRun(const QString &file) const;
    // Removes the media files no row names any more: regular files of the media folder only,
    // and only while it is a plain folder.
    void removeUnusedMedia(const WizardState &state) const;

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    mutable std::unique_ptr<QTemporaryDir> kept_; // the web pictures past the build
    QString folder_;
};

} // namespace tornavela
