#include "app/page_id.h"

#include "app/cue.h"

#include <algorithm>
#include <QCoreApplication>

namespace tornavela {

namespace {

const PageName *find(PageId id)
{
    const auto found = std::find_if(AllPages.begin(), AllPages.end(),
                                    [id](const PageName &page) { return page.id == id; });
    return found == AllPages.end() ? nullptr : &*found;
}

} // namespace

QString pageName(PageId id)
{
    const PageName *page = find(id);
    return page ? QLatin1String(page->objectName) : QString();
}

QString pageTitle(PageId id)
{
    const PageName *page = find(id);
    return page ? QCoreApplication::translate("tornavela::Page", page->title) : QString();
}

QString cueFileName(Cue cue)
{
    switch (cue) {
    case Cue::None:
        break;
    case Cue::Forward:
        return QStringLiteral("IR_NEW.WAV");
    case Cue::Back:
        return QStringLiteral("IR_END.WAV");
    case Cue::Begin:
        return QStringLiteral("IR_begin.WAV");
    }
    return {};
}

} // namespace tornavela
