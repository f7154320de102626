// The wizard's languages: which one a desktop's preferences choose, that each shipped
// translation is whole (nothing unfinished or left over, every value of a sentence kept) and
// that each is built into the program.

#include "tornavela/i18n/language.h"
#include "tornavela/names_count.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace tornavela;

namespace {

// One message element of a Linguist .ts file as readTs collects it, with the context name it sits
// under; plural is set from the message's numerus="yes" attribute.
struct Message
{
    QString context = {};
    QString source = {};
    QString type = {};             // "", "unfinished", "obsolete", "vanished"
    QStringList translations = {}; // one, or one per plural form
    bool plural = false;
};

// What readTs gives back; error stays empty unless the file would not open or its XML was
// malformed, so every caller checks it before trusting the other fields.
struct TsFile
{
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
    QString error;
};

// An element's text, with the characters Linguist writes as <byte value="xd"/> put back.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    // The caller has just read the element's start tag, so depth starts at 1; nested elements such
    // as byte raise and lower it, and the loop stops on the element's own end tag, leaving the
    // reader there.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                // The value attribute starts with x, which mid(1) drops; the rest is read as
                // hexadecimal, and a value that does not parse adds the character 0.
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Reads a .ts file by visiting start elements only, carrying the latest context name into each
// message it begins.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    // A file that will not open gives a TsFile with only error set, and no messages.
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = elementText(xml);
        } else if (name == QLatin1String("message")) {
            // Each message element starts afresh: the source, the type and the forms of the one
            // before are dropped, and the current context is kept.
            message = {.context = context,
                       .plural = xml.attributes().value(QLatin1String("numerus")) ==
                                 QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            // A translation with no type attribute gives an empty string, which
            // eachTranslationIsWhole takes as finished.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.plural) {
                // elementText leaves the reader on </translation>, so the message is complete and
                // is appended here.
                message.translations << elementText(xml);
                ts.messages << message;
            }
        } else if (name == QLatin1String("numerusform")) {
            message.translations << elementText(xml);
        }
        if (message.plural && xml.isEndElement() && xml.name() == QLatin1String("translation"))
            ts.messages << message;
    }
    // Messages read before a malformed spot stay in ts alongside the error.
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// %1 … %99 and %n, each as many times as it stands.
QStringList placeholders(const QString &text)
{
    // Matches % and one or two digits, or %n; "%100" is read as "%10". Sorting makes order
    // irrelevant, so "%2 de %1" and "%1 de %2" match, while a repeated value still counts twice:
    // "%1 y %1" gives %1 %1.
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QString tsPath(const QString &language)
{
    // The directory comes from a macro the build defines; "ca" gives tornavela_ca.ts inside it.
    return QDir(QStringLiteral(TORNAVELA_TRANSLATIONS_DIR))
        .filePath(QStringLiteral("tornavela_%1.ts").arg(language));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data fills the rows that slot X
// reads with QFETCH.
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void desktopPreferencesChooseTheLanguage_data();
    void desktopPreferencesChooseTheLanguage();
    void eachTranslationIsWhole_data();
    void eachTranslationIsWhole();
    void eachTranslationIsBuiltIn_data();
    void eachTranslationIsBuiltIn();
    void everyCountWordIsTranslated();
    void everyPaintedWordIsTranslated();
};

void TranslationsTest::desktopPreferencesChooseTheLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    // Each row pairs a desktop's preference list, in its order, with the language code it must
    // give.
    const auto row = [](const char *name, const QStringList &preferred, const char *chosen) {
        QTest::newRow(name) << preferred << QString::fromLatin1(chosen);
    };
    row("Catalan of Catalonia", {"ca-ES"}, "ca");
    row("Valencian, as BCP 47 names it", {"ca-ES-valencia", "es-ES"}, "ca");
    row("Valencian, as POSIX names it", {"ca_ES@valencia"}, "ca");
    row("Galician with a character set", {"gl_ES.UTF-8"}, "gl");
    row("Basque", {"eu-ES", "es-ES"}, "eu");
    row("English of Britain", {"en-GB"}, "en");
    row("Spanish of Mexico before English", {"es-MX", "en-US"}, "es");
    // French is not among the wizard's languages, so it is passed over, and Galician, the first
    // one that is, wins over English after it.
    row("the first one spoken wins over later ones", {"fr-FR", "gl", "en"}, "gl");
    row("none spoken gives Spanish", {"fr-FR", "pt-PT"}, "es");
    row("the C locale gives Spanish", {"C"}, "es");
    row("no preference gives Spanish", {}, "es");
    row("upper-case names", {"EU"}, "eu");
}

void TranslationsTest::desktopPreferencesChooseTheLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    // Every row goes through chooseLanguage alone, with no locale of the machine involved.
    QCOMPARE(chooseLanguage(preferred), chosen);
}

void TranslationsTest::eachTranslationIsWhole_data()
{
    QTest::addColumn<QString>("language");
    // One row per supported language, named by its code.
    for (const QString &language : supportedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::eachTranslationIsWhole()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The root element's language attribute must be the file's own code, and its source language
    // must be Spanish.
    QCOMPARE(ts.language, language);
    QCOMPARE(ts.sourceLanguage, QStringLiteral("es"));
    QStringList faults;
    for (const Message &message : ts.messages) {
        const QString where =
            message.context + QStringLiteral(" «") + message.source + QStringLiteral("»: ");
        // Any type at all (unfinished, obsolete, vanished) is a fault reported by that type, and
        // the message's forms are not checked further.
        if (!message.type.isEmpty()) {
            faults << where + message.type;
            continue;
        }
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                faults << where + QStringLiteral("an empty form");
            // A plural form may leave the number out ("una fila"), never another value.
            QStringList wanted = placeholders(message.source);
            QStringList got = placeholders(translation);
            // For plural messages %n drops out of both sides: source "%n filas de %1" and form
            // "una fila de %1" both leave %1 and pass, while a form losing %1 fails.
            if (message.plural) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            // Reported with both lists, e.g. «%1 filas» has %1 instead of %1 %2.
            if (got != wanted)
                faults << where + QStringLiteral("«%1» has %2 instead of %3")
                                      .arg(translation, got.join(u' '), wanted.join(u' '));
        }
    }
    // The first supported language is taken as the source language, whose file is expected to
    // carry plural forms only.
    if (language == supportedLanguages().first()) {
        // The source language's file holds the forms that change with a number, nothing else.
        for (const Message &message : ts.messages) {
            if (!message.plural)
                faults << message.context + QStringLiteral(" «") + message.source +
                              QStringLiteral("»: not a plural in the source language's file");
        }
    }
    // Faults are gathered across the whole file and reported together, one per line, so a single
    // run lists them all.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TranslationsTest::eachTranslationIsBuiltIn_data()
{
    // Same rows as eachTranslationIsWhole: one per supported language.
    eachTranslationIsWhole_data();
}

void TranslationsTest::eachTranslationIsBuiltIn()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Loading from the :/i18n resource path means the compiled translation was built into the
    // program, not read from disk.
    QVERIFY(translator.load(QStringLiteral(":/i18n/tornavela_") + language));
    QCOMPARE(translator.language(), language);
    // The source language's file holds only plural forms, so this non-plural sentence has no
    // translation in it and is checked only for the others.
    if (language != supportedLanguages().first()) {
        QVERIFY(
            !translator.translate("tornavela::TextLists", "%1 y %2", "the last two items of a list")
                 .isEmpty());
    }
}

// The wizard shows the counts in its language; the words are the builder's, listed again for
// the translators.
void TranslationsTest::everyCountWordIsTranslated()
{
    // The Catalan file stands for all the files; eachTranslationIsWhole already requires the
    // others to hold no unfinished or left-over messages.
    const TsFile ts = readTs(tsPath(QStringLiteral("ca")));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QSet<QString> listed;
    for (const Message &message : ts.messages) {
        if (message.context == QLatin1String("tornavela::CountWords"))
            listed << message.source;
    }
    // Each row's word is a UTF-8 byte view converted with its explicit size; a missing word fails
    // the test with that word as the message.
    for (const NamesCountRow &row : NamesCountTable) {
        const QString word = QString::fromUtf8(row.word.data(), row.word.size());
        QVERIFY2(listed.contains(word), qPrintable(word));
    }
}

// The buttons' and arrows' words are painted in the wizard's language; a picture whose words
// the translators never saw would stay Spanish. STOP is a road sign's word.
void TranslationsTest::everyPaintedWordIsTranslated()
{
    const TsFile ts = readTs(tsPath(QStringLiteral("ca")));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QSet<QString> listed;
    for (const Message &message : ts.messages) {
        if (message.context == QLatin1String("tornavela::Pictures"))
            listed << message.source;
    }
    const QDir pictures(QStringLiteral(TORNAVELA_PICTURES_DIR));
    int painted = 0;
    // Every SVG in the pictures directory is scanned, and each text element is one painted label.
    for (const QString &name : pictures.entryList({QStringLiteral("*.svg")})) {
        QFile file(pictures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement ||
                svg.name() != QLatin1String("text"))
                continue;
            // readElementText reads up to the text element's end tag; simplified() collapses line
            // breaks and runs of spaces, so a label split over lines in the SVG is looked up as
            // one single-spaced phrase.
            const QString words = svg.readElementText().simplified();
            ++painted;
            // STOP is the only label exempt from needing a translation.
            if (words != QLatin1String("STOP"))
                QVERIFY2(listed.contains(words), qPrintable(name + QStringLiteral(": ") + words));
        }
    }
    // Without this, an empty or wrong pictures directory would pass, having checked nothing.
    QVERIFY(painted > 0);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
