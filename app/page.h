#pragma once

#include "app/layout.h"
#include "app/page_id.h"
#include "app/transitions.h"

#include <functional>
#include <map>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace tornavela {

class FocusFrame;
class Wizard;

// The common frame of every page: a fixed client size, centred whenever shown, a title
// bar with the caption only, a plain ground and, on most pages, a painted picture.
struct PageFrame
{
    QString caption = {};
    int clientWidth = 7755; // twips
    int clientHeight = 5265;
    Ground ground = Ground::White;
    QString background = {};   // picture name, or empty
    QPoint backgroundAt{0, 0}; // pixels
    bool icon = true;
    bool dialog = false; // fixed dialog border, no task bar button
};

PageFrame standardFrame(); // "Tornavela", white, with the page background picture
PageFrame plainFrame();    // the same without the picture

// The hotspots over the page picture's arrows, stop sign and help sign. An empty action asks
// the wizard for the move of that hotspot's trigger.
struct Navigation
{
    bool back = true;
    bool stop = true;
    bool help = false; // the help sign reacts to nothing
    std::function<void()> onForward = {};
    std::function<void()> onBack = {};
    std::function<void()> onStop = {};
};

// The keys every page understands, each standing for a sign or button of the page.
enum class PageKey
{
    Forward, // Return or Enter: Adelante, or the page's default choice
    Back,    // Alt+Left or Backspace: Atrás
    Stop,    // Escape: STOP, or the page's cancel choice
    Help,    // F1: the help sign
};

class Page : public QWidget
{
    Q_OBJECT
public:
    Page(Wizard &wizard, PageId id, const PageFrame &frame);
    ~Page() override;

    PageId id() const { return id_; }

    // Runs once after the page is created, with its controls at their design values.
    virtual void load() {}
    // Runs when a move comes back to this page while it is still open (a hidden page, or the
    // page under a modal one): the state may have changed meanwhile.
    virtual void showAgain() {}

protected:
    Wizard &wizard() const { return wizard_; }
    // Asks the wizard for the move of this page started by the trigger.
    void go(Trigger trigger);
    // Makes the navigation hotspots: forward always, the others as asked, each answering
    // its key.
    void makeNavigation(const Navigation &navigation);
    // What a key does on this page; a key left unbound does nothing. Return goes to the
    // focused control first when that control takes it (a hotspot, a button).
    void bindKey(PageKey key, std::function<void()> action);
    // Binds a key to a control: the key presses it.
    void bindKey(PageKey key, QWidget *control);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runKey(PageKey key);

    Wizard &wizard_;
    const PageId id_;
    const PageFrame frame_;
    FocusFrame *const focusFrame_;
    // Dropped first when the page goes: QWidget's own destructor moves the focus, and the
    // page is no longer a Page by then.
    QMetaObject::Connection focusWatch_;
    std::map<PageKey, std::function<void()>> keys_;
};

} // namespace tornavela
