#include "app/qt_platform.h"
#include "app/wizard.h"
#include "pages/all_pages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tornavela"));
    QApplication::setApplicationVersion(QStringLiteral(TORNAVELA_VERSION));
    // The wizard decides when the program ends: a hidden page still counts as open.
    QApplication::setQuitOnLastWindowClosed(false);

    tornavela::QtPlatform platform;
    tornavela::WizardState state;
    tornavela::Wizard wizard(platform, state);
    tornavela::registerAllPages(wizard);
    QObject::connect(&wizard, &tornavela::Wizard::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    wizard.start();
    return QApplication::exec();
}
