#include "pages/names_count_page.h"

#include "app/count_words.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "tornavela/names_count.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

namespace tornavela {
namespace {

constexpr ControlPlace Layout[] = {
    {.name = "instructions",
     .designedName = "Label1",
     .at = {240, 600, 6255, 735},
     .placing = Placing::GrowsToText},
    {.name = "countList", .designedName = "Combo1", .at = {2280, 1680, 1935, 390}},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};

QComboBox *makeNumberList(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    const ControlPlace &place = placeOf(Layout, "countList");
    combo->setObjectName(QLatin1String(place.name));
    combo->setGeometry(twips(place.at));
    combo->setEditable(false);
    combo->setAccessibleName(
        QCoreApplication::translate("tornavela::NamesCountPage", "Número de nombres"));
    combo->setAccessibleDescription(QCoreApplication::translate(
        "tornavela::NamesCountPage", "Cuántos nombres se trabajan en el paquete de actividades."));
    combo->setFont(pageFont(TextStyle::Small));
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Text, colours::Blue);
    palette.setColor(QPalette::ButtonText, colours::Blue);
    palette.setColor(QPalette::Base, colours::White);
    palette.setColor(QPalette::Button, colours::White);
    combo->setPalette(palette);
    // The list that drops down shows the words in the same blue on white.
    combo->view()->setPalette(palette);
    for (const NamesCountRow &row : NamesCountTable)
        combo->addItem(shownCountWord(QString::fromUtf8(row.word.data(), row.word.size())),
                       row.count);
    return combo;
}

} // namespace

std::span<const ControlPlace> NamesCountPage::layout()
{
    return Layout;
}

NamesCountPage::NamesCountPage(Wizard &wizard)
    : Page(wizard, PageId::NamesCount, standardFrame()), countList_(makeNumberList(this))
{
    makeLabel(this, {.place = &placeOf(Layout, "instructions"),
                     .text = tr("Elige el número de nombres que quieres que se trabajen en este "
                                "paquete de actividades:"),
                     .ground = Ground::White,
                     .wrap = true});
    makeNavigation({.help = true, .onForward = [this] {
                        forward();
                    }});
}

void NamesCountPage::load()
{
    const WizardState &state = wizard().state();
    // The draft's count once there is one: going back to change it keeps the rows. Four by
    // default. The list shows the words in the wizard's language and holds the counts.
    const NamesCountRow *chosen = findNamesCount(state.namesCountWord.toStdString());
    countList_->setCurrentIndex(countList_->findData(chosen ? chosen->count : 4));
    // The page's one choice takes the keys at once: Up and Down change the count, Return
    // still goes on (a closed list leaves it to the page).
    countList_->setFocus(Qt::OtherFocusReason);
}

void NamesCountPage::forward()
{
    WizardState &state = wizard().state();
    // The state keeps the builder's word for the count, as the draft does.
    const NamesCountRow *chosen = findNamesCount(countList_->currentData().toInt());
    state.namesCountWord =
        chosen ? QString::fromUtf8(chosen->word.data(), chosen->word.size()) : QString();
    if (!chosen) {
        wizard().platform().message(
            this,
            tr("Tienes que elegir el número de nombres que quieres que se trabajen en este "
               "paquete"),
            QStringLiteral("Tornavela"), Platform::Icon::Warning);
        return;
    }
    state.namesCount = static_cast<std::int16_t>(chosen->count);
    go(Trigger::Forward);
}

} // namespace tornavela
