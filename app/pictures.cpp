#include "app/pictures.h"

#include "app/layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace tornavela {

namespace {

QString sourceOf(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QByteArray readSource(const QString &name)
{
    QFile file(sourceOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SVG renderer takes a font-family list as one family name, which no font has, and
// falls back to the system's default face: the words on the buttons would not match the
// pages' texts. The family the pages really got is put in instead.
QByteArray inPageTypeface(QByteArray source)
{
    const QString family = QFontInfo(pageFont(TextStyle::Body)).family().toHtmlEscaped();
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"[^\"]*\""));
    return QString::fromUtf8(source)
        .replace(familyAttribute, QStringLiteral("font-family=\"%1\"").arg(family))
        .toUtf8();
}

// The words painted on the buttons and arrows, for the translators. STOP stays as the road
// sign says it. A test checks that every picture's words are here.
[[maybe_unused]] constexpr const char *PaintedWords[] = {
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Añadir una carpeta…"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Agregar imágenes"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Agregar sonidos"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Agregar textos"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Eliminar imágenes"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Eliminar sonidos"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Eliminar textos"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Atrás"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Adelante"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Ponerle otro nombre al paquete (recomendado)"),
    QT_TRANSLATE_NOOP("tornavela::Pictures", "Seleccionar otra carpeta"),
};

// The words of each <text> in the wizard's language. Words longer than the Spanish ones get
// a smaller size, so that they stay on the button they were drawn for.
QByteArray inWizardLanguage(const QByteArray &source)
{
    static const QRegularExpression textElement(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    static const QRegularExpression sizeAttribute(QStringLiteral("font-size=\"([0-9.]+)\""));
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString svg = QString::fromUtf8(source);
    QString translated;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &text : textElement.globalMatch(svg)) {
        QString attributes = text.captured(1);
        const QString words = text.captured(2).simplified();
        const QString shown =
            QCoreApplication::translate("tornavela::Pictures", words.toUtf8().constData());
        translated += svg.mid(done, text.capturedStart() - done);
        done = text.capturedEnd();
        if (shown == words) {
            translated += text.captured();
            continue;
        }
        const QRegularExpressionMatch size = sizeAttribute.match(attributes);
        if (size.hasMatch()) {
            QFont font(familyAttribute.match(attributes).captured(1));
            font.setPixelSize(qRound(size.captured(1).toDouble() * 10));
            font.setBold(attributes.contains(QLatin1String("font-weight=\"bold\"")));
            const QFontMetricsF metrics(font);
            const qreal wider = metrics.horizontalAdvance(shown) / metrics.horizontalAdvance(words);
            if (wider > 1.0) {
                attributes.replace(size.capturedStart(), size.capturedLength(),
                                   QStringLiteral("font-size=\"%1\"")
                                       .arg(size.captured(1).toDouble() / wider, 0, 'f', 2));
            }
        }
        translated += QStringLiteral("<text%1>%2</text>").arg(attributes, shown.toHtmlEscaped());
    }
    translated += svg.mid(done);
    return translated.toUtf8();
}

QPixmap render(const QString &name, QSize size)
{
    QSvgRenderer renderer(inWizardLanguage(inPageTypeface(readSource(name))));
    if (!renderer.isValid())
        return {};
    if (!size.isValid())
        size = renderer.defaultSize();
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

QPixmap Pictures::pixmap(const QString &name)
{
    return pixmap(name, QSize());
}

QPixmap Pictures::pixmap(const QString &name, QSize size)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QPixmap rendered = render(name, size);
    cache.insert(key, rendered);
    return rendered;
}

QIcon Pictures::icon()
{
    // The SVG icon engine draws each size only when the window system asks for it.
    return QIcon(sourceOf(QStringLiteral("icon")));
}

QString Pictures::words(const QString &name)
{
    QXmlStreamReader svg(inWizardLanguage(readSource(name)));
    QStringList found;
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            found << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    return found.join(QLatin1Char(' '));
}

} // namespace tornavela
