#include "app/page_id.h"

#include <algorithm>

namespace tornavela {

QString pageName(PageId id)
{
    const auto found = std::find_if(AllPages.begin(), AllPages.end(),
                                    [id](const PageName &page) { return page.id == id; });
    return found == AllPages.end() ? QString() : QLatin1String(found->objectName);
}

} // namespace tornavela
