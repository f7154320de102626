#include "tornavela/i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tornavela {

namespace {

QString &installed()
{
    static QString language = QStringLiteral("es");
    return language;
}

// Qt has no translation of its dialogs into Basque; Basque schools teach in Spanish too.
QString qtDialogsLanguage(const QString &language)
{
    return language == QLatin1String("eu") ? QStringLiteral("es") : language;
}

// Where Qt's own translations are: Qt's folder on Linux, the program's on Windows.
QStringList qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

// Qt's base module's file where there is one; Debian has Galician only in the older whole file
// of Qt's texts.
bool loadQtTranslation(QTranslator &translator, const QString &language)
{
    for (const QString &file : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        for (const QString &folder : qtTranslationFolders()) {
            if (translator.load(file + language, folder))
                return true;
        }
    }
    return false;
}

} // namespace

const QStringList &supportedLanguages()
{
    static const QStringList languages{QStringLiteral("es"), QStringLiteral("ca"),
                                       QStringLiteral("gl"), QStringLiteral("eu"),
                                       QStringLiteral("en")};
    return languages;
}

QString chooseLanguage(const QStringList &preferred)
{
    for (const QString &name : preferred) {
        // "ca-ES-valencia", "ca_ES@valencia", "gl_ES.UTF-8": the language is what comes first.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .section(QLatin1Char('@'), 0, 0)
                                     .toLower();
        if (supportedLanguages().contains(language))
            return language;
    }
    return supportedLanguages().first();
}

QString desktopLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages());
}

bool installTranslations(QCoreApplication &application, const QString &language)
{
    if (!supportedLanguages().contains(language))
        return false;
    // Owned by the application, so that they live as long as it does.
    auto *qtDialogs = new QTranslator(&application);
    if (loadQtTranslation(*qtDialogs, qtDialogsLanguage(language)))
        QCoreApplication::installTranslator(qtDialogs);
    auto *own = new QTranslator(&application);
    if (!own->load(QStringLiteral(":/i18n/tornavela_") + language))
        return false;
    QCoreApplication::installTranslator(own);
    installed() = language;
    return true;
}

QString installedLanguage()
{
    return installed();
}

} // namespace tornavela
