#include "app/pictures.h"

#include "app/layout.h"

#include <QFile>
#include <QFontInfo>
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

QPixmap render(const QString &name, QSize size)
{
    QSvgRenderer renderer(inPageTypeface(readSource(name)));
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
    QXmlStreamReader svg(readSource(name));
    QStringList found;
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            found << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    return found.join(QLatin1Char(' '));
}

} // namespace tornavela
