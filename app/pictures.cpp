#include "app/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace tornavela {

namespace {

QString sourceOf(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QPixmap render(const QString &name, QSize size)
{
    QSvgRenderer renderer(sourceOf(name));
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

} // namespace tornavela
