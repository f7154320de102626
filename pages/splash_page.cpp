#include "pages/splash_page.h"

#include "app/press_label.h"

#include <QMouseEvent>

namespace tornavela {

namespace {

constexpr ControlPlace Layout[] = {
    {.name = "licenceLink", .designedName = "Label1", .at = {120, 4800, 1815, 255}},
};

PageFrame splashFrame()
{
    return {.caption = QStringLiteral("Tornavela"),
            .ground = Ground::Highlight,
            .background = QStringLiteral("splash_logo")};
}

// The licence notice is an opaque label that is also a link, so it is a PressLabel
// dressed like the page's other labels.
PressLabel *makeLicenceLabel(QWidget *parent)
{
    PressLabel *label =
        makeLink(parent, placeOf(Layout, "licenceLink"), SplashPage::tr("Licencia GPL-3.0+"));
    label->setAccessibleDescription(SplashPage::tr("Muestra los créditos de Tornavela."));
    label->setFont(pageFont(TextStyle::Small));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, highlightedTextColour());
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    narrowToFit(label);
    return label;
}

} // namespace

std::span<const ControlPlace> SplashPage::layout()
{
    return Layout;
}

SplashPage::SplashPage(Wizard &wizard)
    : Page(wizard, PageId::Splash, splashFrame()), licence_(makeLicenceLabel(this))
{
    connect(licence_, &PressLabel::pressed, this, [this] { go(Trigger::LicenceLabel); });
    bindKey(PageKey::Forward, [this] { go(Trigger::PagePress); });
}

// The logo is the page's own picture, so a press on it reaches the page itself.
void SplashPage::mousePressEvent(QMouseEvent *event)
{
    down_ = true;
    event->accept();
}

void SplashPage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasDown = down_;
    down_ = false;
    if (wasDown && rect().contains(event->position().toPoint()))
        go(Trigger::PagePress);
}

} // namespace tornavela
