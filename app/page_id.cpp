#include "app/page_id.h"

namespace tornavela {

QString pageName(PageId id)
{
    switch (id) {
    case PageId::Form1:
        return QStringLiteral("Form1");
    case PageId::frmAbout:
        return QStringLiteral("frmAbout");
    case PageId::Form2:
        return QStringLiteral("Form2");
    case PageId::Form3:
        return QStringLiteral("Form3");
    case PageId::Form4:
        return QStringLiteral("Form4");
    case PageId::Form5:
        return QStringLiteral("Form5");
    case PageId::Form6:
        return QStringLiteral("Form6");
    case PageId::Form7:
        return QStringLiteral("Form7");
    case PageId::Form8:
        return QStringLiteral("Form8");
    case PageId::Form9:
        return QStringLiteral("Form9");
    case PageId::Form11:
        return QStringLiteral("Form11");
    case PageId::Form12:
        return QStringLiteral("Form12");
    case PageId::Form13:
        return QStringLiteral("Form13");
    case PageId::Form14:
        return QStringLiteral("Form14");
    case PageId::Form16:
        return QStringLiteral("Form16");
    }
    return {};
}

} // namespace tornavela
