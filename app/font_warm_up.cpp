/*
 * Starts threads that read font configuration in the background, so font loading overlaps
 * start-up, and registers the bundled typefaces from the first data folder holding any. Each
 * thread goes back to the caller, whose destruction joins it.
 */
#include "app/font_warm_up.h"

#include "app/app_folder.h"

#include <QDir>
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
    // A default-constructed jthread holds no thread, so destroying it waits for nothing.
    return {};
#endif
}

std::jthread warmUpFonts()
{
    return std::jthread([] { QFontDatabase::families(); });
}

void addBundledFonts(const QString &appFolder)
{
    static bool added = false;
    if (added)
        return;
    // Set before searching, so a later call returns at once even when no fonts were found.
    added = true;
    for (const QString &data : dataFolders(appFolder)) {
        const QDir fonts(QDir(data).filePath(QStringLiteral("fonts")));
        const QStringList files = fonts.entryList(
            {QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        // Later data folders are searched only when earlier ones hold no .otf or .ttf file.
        if (!files.isEmpty())
            return;
    }
}

} // namespace tornavela
