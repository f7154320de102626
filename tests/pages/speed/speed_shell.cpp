// Times the wizard as a person meets it, under a real display:
//   speed_shell splash      starts the wizard as the program does and prints the wall-clock
//                           time, in microseconds, at which the splash is on screen;
//   speed_shell empty       the same for an empty window, in this program with all its libraries;
//   speed_shell moves [N]   walks N times round the opening and information pages and prints,
//                           for each move, the time from the press to the next page on screen.

#include "app/font_warm_up.h"
#include "app/page.h"
#include "app/qt_platform.h"
#include "app/wizard.h"
#include "first_paint.h"
#include "pages/all_pages.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <vector>

using namespace tornavela;

namespace {

struct Step
{
    PageId from;
    const char *control; // nullptr: the page itself
    PageId next;
    const char *label;
};

// Round the opening and information pages and back to the splash.
const Step Walk[] = {
    {PageId::Splash, nullptr, PageId::Introduction, "splash -> introduction"},
    {PageId::Introduction, "infoLink", PageId::Information, "introduction -> information"},
    {PageId::Information, "playerLink", PageId::AboutPlayer, "information -> about the player"},
    {PageId::AboutPlayer, "returnPicture", PageId::Information, "about the player -> information"},
    {PageId::Information, "programLink", PageId::AboutProgram, "information -> about this program"},
    {PageId::AboutProgram, "returnPicture", PageId::Information,
     "about this program -> information"},
    {PageId::Information, "backHotspot", PageId::Introduction, "information -> introduction"},
    {PageId::Introduction, "backHotspot", PageId::Splash, "introduction -> splash"},
};

void press(QWidget *target, QPoint at)
{
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(target, &up);
}

// Milliseconds from the press to the next page on screen, or -1 when it never came.
double timeMove(Wizard &wizard, speed::FirstPaint &watch, const Step &step)
{
    Page *from = wizard.page(step.from);
    if (!from)
        return -1;
    QWidget *target = step.control ? from->findChild<QWidget *>(QLatin1String(step.control))
                                   : static_cast<QWidget *>(from);
    if (!target)
        return -1;
    QEventLoop loop;
    bool shown = false;
    watch.arm(pageName(step.next), [&] {
        shown = true;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    press(target, step.control ? target->rect().center() : QPoint(200, 100));
    if (!shown) {
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    // Let the page just left be destroyed before the next press, as between two presses.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return shown ? elapsed : -1;
}

int runMoves(Wizard &wizard, speed::FirstPaint &watch, int rounds)
{
    QEventLoop first;
    watch.arm(pageName(PageId::Splash), [&] { first.quit(); });
    wizard.start();
    first.exec();

    std::vector<std::vector<double>> times(std::size(Walk));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < std::size(Walk); ++i) {
            const double ms = timeMove(wizard, watch, Walk[i]);
            if (ms < 0) {
                std::fprintf(stderr, "no page after: %s\n", Walk[i].label);
                return 1;
            }
            times[i].push_back(ms);
        }
    }
    std::printf("%-36s %9s %9s %9s\n", "move", "first ms", "median", "max");
    for (std::size_t i = 0; i < std::size(Walk); ++i) {
        std::vector<double> later(times[i].begin() + 1, times[i].end());
        std::sort(later.begin(), later.end());
        const double median = later.empty() ? times[i][0] : later[later.size() / 2];
        const double worst = later.empty() ? times[i][0] : later.back();
        std::printf("%-36s %9.2f %9.2f %9.2f\n", Walk[i].label, times[i][0], median, worst);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::jthread fontConfiguration = warmUpFontConfiguration();
    QApplication app(argc, argv);
    const std::jthread fonts = warmUpFonts();
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("splash");

    speed::FirstPaint watch;
    app.installEventFilter(&watch);

    // As the program starts: nothing but the splash is built before it shows.
    QtPlatform platform;
    WizardState state;
    Wizard wizard(platform, state);
    registerAllPages(wizard);

    // The yardstick linked as the wizard is: what loading the wizard's libraries costs.
    QWidget empty;
    if (mode == QLatin1String("empty")) {
        empty.setObjectName(QStringLiteral("empty"));
        empty.resize(517, 351);
        watch.arm(empty.objectName(), [] {
            std::printf("%lld\n", speed::wallMicroseconds());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        empty.show();
        return QApplication::exec();
    }
    if (mode == QLatin1String("moves"))
        return runMoves(wizard, watch, argc > 2 ? std::max(2, std::atoi(argv[2])) : 10);

    // exit, not quit: a quit asks the open pages to close, and pages refuse a close that
    // does not come from the wizard.
    watch.arm(pageName(PageId::Splash), [] {
        std::printf("%lld\n", speed::wallMicroseconds());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    wizard.start();
    return QApplication::exec();
}
