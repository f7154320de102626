#pragma once

#include "app/draft_store.h"
#include "app/page_id.h"
#include "app/transitions.h"
#include "app/wizard_state.h"

#include <functional>
#include <map>
#include <QObject>
#include <QPointer>

namespace tornavela {

class Page;
class Platform;

// Opens, shows, hides and closes the pages, runs the moves of the transition table and
// ends the program by its rules. Pages are created afresh when opened and destroyed when
// closed; a page never builds the next one itself.
class Wizard : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<Page *(Wizard &)>;

    // The draft is kept in draftFolder; an empty one keeps it for this run only.
    Wizard(Platform &platform, WizardState &state, const QString &draftFolder = {},
           QObject *parent = nullptr);
    ~Wizard() override;

    void registerPage(PageId id, Factory factory);

    Platform &platform() const { return platform_; }
    WizardState &state() const { return state_; }
    const DraftStore &draft() const { return draft_; }

    // Saves the draft after a change; every move saves it too. A draft that cannot be written
    // is said once, and the wizard goes on.
    void saveDraft();
    // The package is built: the draft is done with and is removed.
    void finishDraft();
    // Marks the destination as the teacher's to keep, though the wizard made it.
    void keepDestination();

    // The executable's folder, taken afresh at every use; tests may point it elsewhere.
    QString appFolder() const;
    void setAppFolder(const QString &folder) { appFolderOverride_ = folder; }

    // Opens and shows the splash, then offers a draft an earlier run left; taken up, the
    // draft's page is shown in the splash's place.
    void start();
    // The page a draft taken up again goes back to: the page of the main path it was left on
    // when the state has what that page needs, else the destination or names-count page.
    static PageId resumePage(const WizardState &state);
    // Opens a page (unless open) and shows it; the start of the program and tests use it.
    Page *showPage(PageId id);
    // Runs the move of the table started by a trigger on a page. The page's own work
    // (checks, folder creation, the build) is done by the page before it asks.
    void move(Page &from, Trigger trigger);

    Page *page(PageId id) const;
    bool isOpen(PageId id) const { return page(id) != nullptr; }
    QList<PageId> openPages() const;
    bool hasEnded() const { return ended_; }

    // Plays a cue from the program's data folder, without waiting for it.
    void playCue(Cue cue);

signals:
    // The program's last page is gone, or the completion page ended it.
    void ended();
    void closed(tornavela::PageId id);

private:
    Page *open(PageId id);
    void show(Page *page, bool modal);
    void close(PageId id);
    void endProgram();
    void endIfNothingOpen();
    void offerSavedDraft();
    void identifyFoldersMade();
    void removeEmptyFoldersMade();

    Platform &platform_;
    WizardState &state_;
    DraftStore draft_;
    bool draftFinished_ = false;
    bool draftFailureTold_ = false;
    QString appFolderOverride_;
    std::map<PageId, Factory> factories_;
    std::map<PageId, QPointer<Page>> open_;
    bool ended_ = false;
};

} // namespace tornavela
