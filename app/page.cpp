#include "app/page.h"

#include "app/accessibility.h"
#include "app/focus_frame.h"
#include "app/pictures.h"
#include "app/press_label.h"
#include "app/wizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

namespace tornavela {

PageFrame standardFrame()
{
    return {.caption = QStringLiteral("Tornavela"), .background = QStringLiteral("background")};
}

PageFrame plainFrame()
{
    return {.caption = QStringLiteral("Tornavela")};
}

namespace {

// The keys of each page key, but Return and Enter, which the focused control may take first.
QList<QKeySequence> shortcutsOf(PageKey key)
{
    switch (key) {
    case PageKey::Forward:
        // Return stays with the focused control first (a name being corrected in the table);
        // Alt+Right goes on from anywhere, as Alt+Left goes back.
        return {QKeySequence(Qt::ALT | Qt::Key_Right)};
    case PageKey::Back:
        return {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace)};
    case PageKey::Stop:
        return {QKeySequence(Qt::Key_Escape)};
    case PageKey::Help:
        return {QKeySequence(Qt::Key_F1)};
    }
    return {};
}

bool isReturn(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

Page::Page(Wizard &wizard, PageId id, const PageFrame &frame)
    : QWidget(nullptr), wizard_(wizard), id_(id), frame_(frame), focusFrame_(new FocusFrame(this))
{
    installAccessibility();
    setObjectName(pageName(id));
    setAccessibleName(pageTitle(id));
    Qt::WindowFlags flags =
        (frame.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);
    setWindowTitle(frame.caption);
    if (frame.icon)
        setWindowIcon(Pictures::icon());
    setFixedSize(px(frame.clientWidth), px(frame.clientHeight));
    QPalette ground = palette();
    ground.setColor(QPalette::Window,
                    frame.ground == Ground::Highlight ? highlightedTextColour() : colours::White);
    setPalette(ground);
    setAutoFillBackground(true);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
            if (now && now->window() == this)
                focusFrame_->follow(now);
            else if (before && before->window() == this)
                focusFrame_->follow(nullptr);
        });
}

Page::~Page()
{
    disconnect(focusWatch_);
}

void Page::go(Trigger trigger)
{
    wizard_.move(*this, trigger);
}

void Page::makeNavigation(const Navigation &navigation)
{
    const auto wire = [this](PressLabel *hotspot, PageKey key, Trigger trigger,
                             const std::function<void()> &action) {
        if (action)
            connect(hotspot, &PressLabel::pressed, this, action);
        else
            connect(hotspot, &PressLabel::pressed, this, [this, trigger] { go(trigger); });
        bindKey(key, hotspot);
    };
    wire(makeForwardHotspot(this), PageKey::Forward, Trigger::Forward, navigation.onForward);
    if (navigation.back)
        wire(makeBackHotspot(this), PageKey::Back, Trigger::Back, navigation.onBack);
    if (navigation.stop)
        wire(makeStopHotspot(this), PageKey::Stop, Trigger::Stop, navigation.onStop);
    // The table says which pages have a help of their own; on the others the help sign stays
    // as the page picture has it, reacting to nothing.
    const bool hasHelp = findTransition(id_, Trigger::Help) != nullptr;
    if (!navigation.help && !hasHelp)
        return;
    PressLabel *help = makeHelpHotspot(this, hasHelp);
    if (hasHelp)
        connect(help, &PressLabel::pressed, this, [this] { go(Trigger::Help); });
    bindKey(PageKey::Help, help);
}

void Page::bindKey(PageKey key, std::function<void()> action)
{
    const bool bound = keys_.contains(key);
    keys_[key] = std::move(action);
    if (bound)
        return;
    for (const QKeySequence &sequence : shortcutsOf(key)) {
        auto *shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { runKey(key); });
    }
}

void Page::bindKey(PageKey key, QWidget *control)
{
    bindKey(key, [control = QPointer<QWidget>(control)] {
        if (control)
            pressControl(control);
    });
}

void Page::runKey(PageKey key)
{
    const auto found = keys_.find(key);
    if (found != keys_.end() && found->second)
        found->second();
}

void Page::keyPressEvent(QKeyEvent *event)
{
    if (!isReturn(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    // Pages are not dialogs, so a focused push button does not take Return by itself.
    if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
        button->click();
        return;
    }
    runKey(PageKey::Forward);
}

void Page::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (frame_.background.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(frame_.backgroundAt, Pictures::pixmap(frame_.background));
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The page itself takes the keys until the user moves to a control with Tab, so that
    // Return means Adelante rather than the first control's press.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    // Centred each time it is shown, whatever the user did with it before.
    if (const QScreen *screen =
            this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const QRect outer = frameGeometry();
        const QPoint offset = pos() - outer.topLeft();
        QRect centred(QPoint(0, 0), outer.size());
        centred.moveCenter(available.center());
        QWidget::move(centred.topLeft() + offset);
    }
}

} // namespace tornavela

namespace tornavela {

// The window has no control box: a page is left through its own hotspots and buttons,
// and a close asked by the window manager (Alt+F4) would leave the wizard without a way on.
void Page::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace tornavela
