// Every Qt test reads the wizard in the language TORNAVELA_TEST_LANGUAGE names, Spanish by
// default: the language its texts are written in, with the forms of its sentences that change
// with a number.

#include "tornavela/i18n/language.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>

namespace {

void installTestLanguage()
{
    const QString language =
        qEnvironmentVariable("TORNAVELA_TEST_LANGUAGE", tornavela::supportedLanguages().first());
    if (!tornavela::installTranslations(*QCoreApplication::instance(), language)) {
        std::fprintf(stderr, "No translation for TORNAVELA_TEST_LANGUAGE=%s\n",
                     qPrintable(language));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)
