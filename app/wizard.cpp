#include "app/wizard.h"

#include "app/app_folder.h"
#include "app/count_words.h"
#include "app/folders.h"
#include "app/page.h"
#include "app/platform.h"
#include "tornavela/package_builder.h"

#include <algorithm>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace tornavela {

Wizard::Wizard(Platform &platform, WizardState &state, const QString &draftFolder, QObject *parent)
    : QObject(parent), platform_(platform), state_(state), draft_(draftFolder)
{}

Wizard::~Wizard()
{
    for (auto &[id, page] : open_)
        delete page.data();
}

void Wizard::registerPage(PageId id, Factory factory)
{
    factories_[id] = std::move(factory);
}

QString Wizard::appFolder() const
{
    return appFolderOverride_.isEmpty() ? executableFolder() : appFolderOverride_;
}

void Wizard::start()
{
    showPage(PageId::Splash);
    offerSavedDraft();
}

namespace {

// The pages of the main path; the others are asides from one of them.
bool isPageToGoBackTo(PageId id)
{
    switch (id) {
    case PageId::Splash:
    case PageId::Introduction:
    case PageId::Destination:
    case PageId::NamesCount:
    case PageId::Requirements:
    case PageId::FormatHelp:
    case PageId::Resources:
    case PageId::Build:
        return true;
    default:
        return false;
    }
}

} // namespace

// After a crash, a power cut or STOP, what the teacher gathered is still there, and she is
// taken back to where she was.
void Wizard::offerSavedDraft()
{
    DraftStore::Saved saved = draft_.inspect();
    if (saved.foreign) {
        // Not what this program leaves: nothing in it is read, removed or offered.
        const QString kept = draft_.setAside();
        platform_.message(
            page(PageId::Splash),
            tr("Lo que quedó guardado la última vez había sido cambiado fuera de Tornavela, así "
               "que no se ha usado: queda apartado, sin tocar, en %1.")
                .arg(kept.isEmpty() ? QDir::toNativeSeparators(draft_.folder()) : kept),
            QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return;
    }
    if (!saved.state)
        return;
    const WizardState &draft = *saved.state;
    if (!draft.rows.isEmpty()) {
        const QString package =
            draft.packageName.isEmpty()
                ? QString::fromUtf8(DefaultPackageName.data(), DefaultPackageName.size())
                : draft.packageName;
        // The names count chosen, in words; else as many names as the rows.
        QString question;
        if (draft.namesCountWord.isEmpty())
            question = tr("Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres "
                          "seguir con él?",
                          "", static_cast<int>(draft.rows.size()))
                           .arg(package);
        else
            //: %2 is the number of names in words, as chosen on the names-count page.
            question = tr("Tienes un paquete a medio preparar: «%1», %2 nombres. ¿Quieres "
                          "seguir con él?")
                           .arg(package, shownCountWord(draft.namesCountWord));
        if (platform_.ask(page(PageId::Splash), question, QStringLiteral("Tornavela"),
                          Platform::SafeAnswer::Yes)) {
            state_ = std::move(*saved.state);
            showPage(resumePage(state_));
            close(PageId::Splash);
            return;
        }
    }
    // Not wanted: its files go, and so do the folders its run made and left empty.
    tornavela::removeEmptyFoldersMade(draft.foldersMade, draft.foldersMadeIdentity);
    draft_.discard();
}

PageId Wizard::resumePage(const WizardState &state)
{
    if (state.destinationFolder.isEmpty() || !QFileInfo(state.destinationFolder).isDir() ||
        state.lastPage == PageId::Destination)
        return PageId::Destination;
    if (state.namesCount <= 0)
        return PageId::NamesCount;
    switch (state.lastPage.value_or(PageId::Splash)) {
    case PageId::NamesCount:
    case PageId::Requirements:
    case PageId::Resources:
        return *state.lastPage;
    case PageId::Build: {
        // The build page takes rows that make the package; else they are still being filled.
        const bool ready = state.rows.size() >= state.namesCount &&
                           std::all_of(state.rows.cbegin(), state.rows.cbegin() + state.namesCount,
                                       [](const DraftRow &row) { return row.isComplete(); });
        return ready ? PageId::Build : PageId::Resources;
    }
    default:
        return PageId::NamesCount;
    }
}

void Wizard::saveDraft()
{
    if (draftFinished_)
        return;
    identifyFoldersMade();
    draft_.removeUnusedMedia(state_);
    if (draft_.save(state_) || draftFailureTold_)
        return;
    draftFailureTold_ = true;
    platform_.message(nullptr,
                      tr("No se puede guardar lo que llevas preparado en %1. Puedes seguir, pero "
                         "si el programa se cierra antes de crear el paquete, se perderá.")
                          .arg(QDir::toNativeSeparators(draft_.folder())),
                      QStringLiteral("Tornavela"), Platform::Icon::Warning);
}

void Wizard::finishDraft()
{
    draft_.discard();
    draftFinished_ = true;
}

void Wizard::keepDestination()
{
    state_.foldersMade.removeAll(state_.destinationFolder);
    saveDraft();
}

// A folder is listed by the page that made it, and identified here, at the next save, before
// anything else can be made at its path; the draft is saved on every move.
void Wizard::identifyFoldersMade()
{
    FolderIdentities &identities = state_.foldersMadeIdentity;
    for (auto folder = identities.begin(); folder != identities.end();)
        folder = state_.foldersMade.contains(folder.key()) ? std::next(folder)
                                                           : identities.erase(folder);
    for (const QString &folder : std::as_const(state_.foldersMade)) {
        if (identities.contains(folder))
            continue;
        if (const std::optional<FolderIdentity> identity = folderIdentity(folder))
            identities.insert(folder, *identity);
    }
}

void Wizard::removeEmptyFoldersMade()
{
    identifyFoldersMade();
    state_.foldersMade =
        tornavela::removeEmptyFoldersMade(state_.foldersMade, state_.foldersMadeIdentity);
    identifyFoldersMade();
}

Page *Wizard::showPage(PageId id)
{
    Page *shown = open(id);
    show(shown, false);
    return shown;
}

Page *Wizard::page(PageId id) const
{
    auto found = open_.find(id);
    return found == open_.end() ? nullptr : found->second.data();
}

QList<PageId> Wizard::openPages() const
{
    QList<PageId> ids;
    for (const auto &[id, page] : open_) {
        if (page)
            ids << id;
    }
    return ids;
}

void Wizard::playCue(Cue cue)
{
    if (cue != Cue::None)
        platform_.playCue(cuePath(appFolder(), cueFileName(cue)));
}

Page *Wizard::open(PageId id)
{
    if (Page *existing = page(id))
        return existing;
    auto factory = factories_.find(id);
    if (factory == factories_.end())
        return nullptr;
    Page *created = factory->second(*this);
    open_[id] = created;
    created->load();
    return created;
}

void Wizard::show(Page *page, bool modal)
{
    if (!page)
        return;
    if (modal)
        page->setWindowModality(Qt::ApplicationModal);
    page->show();
    page->raise();
    page->activateWindow();
    if (!modal)
        return;
    // The move that opened a modal page waits here until that page is closed.
    const PageId id = page->id();
    QEventLoop loop;
    connect(this, &Wizard::closed, &loop, [&loop, id](PageId closedId) {
        if (closedId == id)
            loop.quit();
    });
    connect(this, &Wizard::ended, &loop, &QEventLoop::quit);
    if (isOpen(id))
        loop.exec();
}

void Wizard::close(PageId id)
{
    auto found = open_.find(id);
    if (found == open_.end())
        return;
    QPointer<Page> page = found->second;
    open_.erase(found);
    if (!page)
        return;
    page->hide();
    // The page's own event routine is usually still running: destroy it from the loop.
    page->deleteLater();
    emit closed(id);
}

void Wizard::move(Page &from, Trigger trigger)
{
    const Transition *row = findTransition(from.id(), trigger);
    if (!row || ended_)
        return;
    const PageId fromId = from.id();
    // The page has done its work: whatever it changed is kept, with where the teacher goes.
    if (row->next && isPageToGoBackTo(*row->next))
        state_.lastPage = *row->next;
    saveDraft();

    auto leave = [&] {
        if (row->closeResources)
            close(PageId::Resources);
        switch (row->leave) {
        case Leave::Close:
            close(fromId);
            break;
        case Leave::Hide:
            from.hide();
            break;
        case Leave::Stay:
            break;
        }
    };
    auto cue = [&] {
        playCue(row->cue);
    };

    Page *next = nullptr;
    bool nextWasOpen = false;
    const auto openNext = [&] {
        if (!row->next)
            return;
        nextWasOpen = isOpen(*row->next);
        next = open(*row->next);
    };
    if (row->order == CueOrder::PagesFirst) {
        leave();
        openNext();
        cue();
    } else {
        cue();
        leave();
        openNext();
    }
    if (row->endProgram) {
        endProgram();
        return;
    }
    if (next && nextWasOpen)
        next->showAgain();
    show(next, row->modal);
    endIfNothingOpen();
}

void Wizard::endProgram()
{
    if (ended_)
        return;
    // A folder the wizard made and nothing filled is not left behind.
    removeEmptyFoldersMade();
    if (state_.rows.isEmpty())
        finishDraft();
    else
        saveDraft();
    const auto pages = open_;
    for (const auto &[id, page] : pages)
        close(id);
    ended_ = true;
    emit ended();
}

void Wizard::endIfNothingOpen()
{
    if (openPages().isEmpty())
        endProgram();
}

} // namespace tornavela
