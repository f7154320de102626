#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tornavela {

// The languages Tornavela speaks, as ISO 639-1 codes, Spanish first: it is the language the
// texts are written in and the one used when the desktop's is none of the others.
const QStringList &supportedLanguages();

// The first of the desktop's preferred languages (BCP 47 or POSIX names, "ca-ES-valencia",
// "gl_ES.UTF-8") that Tornavela speaks, else Spanish.
QString chooseLanguage(const QStringList &preferred);

// chooseLanguage of what the desktop prefers: LANGUAGE, LC_ALL, LC_MESSAGES and LANG on
// Linux, the user's display languages on Windows.
QString desktopLanguage();

// Installs Tornavela's translation for the language and Qt's own for its standard dialogs.
// Spanish, too, has a translation: the forms of its sentences that change with a number.
// Returns false when Tornavela's own could not be installed (a language it does not speak).
bool installTranslations(QCoreApplication &application, const QString &language);

// The language installTranslations last installed: the one the wizard speaks; Spanish before.
QString installedLanguage();

} // namespace tornavela
