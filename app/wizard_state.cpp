/*
 * Picks the activity language: the state's choice, else the installed language, else Spanish.
 */
#include "app/wizard_state.h"

#include "tornavela/i18n/language.h"

namespace tornavela {

ActivityLanguage activityLanguageOf(const WizardState &state)
{
    if (state.activityLanguage)
        return *state.activityLanguage;
    // An installed code outside the five yields Spanish.
    return activityLanguageFromCode(installedLanguage().toStdString())
        .value_or(ActivityLanguage::Spanish);
}

} // namespace tornavela
