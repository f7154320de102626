// Shows an empty window of the splash's size and prints the wall-clock time, in
// microseconds, at which it is on screen; then quits.

#include "first_paint.h"

#include <cstdio>
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    speed::FirstPaint watch;
    app.installEventFilter(&watch);
    watch.arm(QStringLiteral("empty"), [] {
        std::printf("%lld\n", speed::wallMicroseconds());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QWidget window;
    window.setObjectName(QStringLiteral("empty"));
    window.setWindowTitle(QStringLiteral("Tornavela"));
    window.resize(517, 351);
    window.show();
    return QApplication::exec();
}
