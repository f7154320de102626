#include "pages/names_count_page.h"

#include "app/count_words.h"
#include "app/platform.h"
#include "app/press_label.h"
#include "app/wizard.h"
#include "tornavela/activity_language.h"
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
    // Below the background's curve, under the count.
    {.name = "activityLanguageWords", .designedName = "", .at = {2280, 3270, 3600, 300}},
    {.name = "activityLanguageList", .designedName = "", .at = {2280, 3600, 1935, 390}},
    ForwardHotspot,
    BackHotspot,
    StopHotspot,
    HelpSign,
};

// A drop-down list of the page, in the page's small blue letters on white.
QComboBox *makeList(QWidget *parent, const ControlPlace &place, const QString &accessibleName,
                    const QString &description)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(place.name));
    combo->setGeometry(twips(place.at));
    combo->setEditable(false);
    combo->setAccessibleName(accessibleName);
    combo->setAccessibleDescription(description);
    combo->setFont(pageFont(TextStyle::Small));
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Text, colours::Blue);
    palette.setColor(QPalette::ButtonText, colours::Blue);
    palette.setColor(QPalette::Base, colours::White);
    palette.setColor(QPalette::Button, colours::White);
    combo->setPalette(palette);
    // The list that drops down shows the words in the same blue on white.
    combo->view()->setPalette(palette);
    return combo;
}

QComboBox *makeNumberList(QWidget *parent)
{
    QComboBox *combo = makeList(
        parent, placeOf(Layout, "countList"),
        QCoreApplication::translate("tornavela::NamesCountPage", "Número de nombres"),
        QCoreApplication::translate("tornavela::NamesCountPage",
                                    "Cuántos nombres se trabajan en el paquete de actividades."));
    for (const NamesCountRow &row : NamesCountTable)
        combo->addItem(shownCountWord(QString::fromUtf8(row.word.data(), row.word.size())),
                       row.count);
    return combo;
}

// Each language by its own name, as a teacher of that language looks for it.
QString ownName(ActivityLanguage language)
{
    switch (language) {
    case ActivityLanguage::Spanish:
        return QStringLiteral("Español");
    case ActivityLanguage::Catalan:
        return QStringLiteral("Català");
    case ActivityLanguage::Galician:
        return QStringLiteral("Galego");
    case ActivityLanguage::Basque:
        return QStringLiteral("Euskara");
    case ActivityLanguage::English:
        return QStringLiteral("English");
    }
    return {};
}

QComboBox *makeLanguageList(QWidget *parent)
{
    QComboBox *combo = makeList(
        parent, placeOf(Layout, "activityLanguageList"),
        QCoreApplication::translate("tornavela::NamesCountPage", "Idioma de las actividades"),
        QCoreApplication::translate("tornavela::NamesCountPage",
                                    "En qué idioma leen y oyen los niños las actividades."));
    for (ActivityLanguage language : ActivityLanguages)
        combo->addItem(ownName(language), static_cast<int>(language));
    return combo;
}

} // namespace

std::span<const ControlPlace> NamesCountPage::layout()
{
    return Layout;
}

NamesCountPage::NamesCountPage(Wizard &wizard)
    : Page(wizard, PageId::NamesCount, standardFrame()), countList_(makeNumberList(this)),
      languageList_(makeLanguageList(this))
{
    makeLabel(this, {.place = &placeOf(Layout, "instructions"),
                     .text = tr("Elige el número de nombres que quieres que se trabajen en este "
                                "paquete de actividades:"),
                     .ground = Ground::White,
                     .wrap = true});
    makeLabel(this, {.place = &placeOf(Layout, "activityLanguageWords"),
                     .text = tr("Idioma de las actividades:")});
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
    // The package's language, or the wizard's for a new one.
    languageList_->setCurrentIndex(
        languageList_->findData(static_cast<int>(activityLanguageOf(state))));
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
    state.activityLanguage = static_cast<ActivityLanguage>(languageList_->currentData().toInt());
    go(Trigger::Forward);
}

} // namespace tornavela
