#include "app/app_folder.h"
#include "app/font_warm_up.h"
#include "app/qt_platform.h"
#include "app/version.h"
#include "app/wizard.h"
#include "pages/all_pages.h"
#include "tornavela/i18n/language.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const std::jthread fontConfiguration = tornavela::warmUpFontConfiguration();
    QApplication app(argc, argv);
    tornavela::addBundledFonts(tornavela::executableFolder());
    const std::jthread fonts = tornavela::warmUpFonts();
    QApplication::setApplicationName(QStringLiteral("Tornavela"));
    QApplication::setApplicationVersion(QStringLiteral(TORNAVELA_VERSION));
    // The pages and Qt's standard dialogs speak the desktop's language where Tornavela speaks
    // it, Spanish otherwise.
    tornavela::installTranslations(app, tornavela::desktopLanguage());
    // The wizard decides when the program ends: a hidden page still counts as open.
    QApplication::setQuitOnLastWindowClosed(false);

    tornavela::QtPlatform platform;
    tornavela::WizardState state;
    tornavela::Wizard wizard(platform, state, tornavela::DraftStore::defaultFolder());
    tornavela::registerAllPages(wizard);
    QObject::connect(&wizard, &tornavela::Wizard::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    wizard.start();
    return QApplication::exec();
}
