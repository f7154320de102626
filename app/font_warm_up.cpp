#include "app/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#if defined(TORNAVELA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace tornavela {

std::jthread warmUpFontConfiguration()
{
#if defined(TORNAVELA_HAVE_FONTCONFIG)
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

std::jthread warmUpFonts()
{
    return std::jthread([] { QFontDatabase::families(); });
}

} // namespace tornavela
