#include "app/wizard.h"

#include "app/app_folder.h"
#include "app/page.h"
#include "app/platform.h"

#include <QEventLoop>

namespace tornavela {

Wizard::Wizard(Platform &platform, WizardState &state, QObject *parent)
    : QObject(parent), platform_(platform), state_(state)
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
