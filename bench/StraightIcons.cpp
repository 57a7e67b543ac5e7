/*
 * Renders an SVG asset on first use and keeps the image in a static hash keyed by name, frame and
 * tint, so a repeated request only costs a lookup.
 */
#include "StraightIcons.h"
#include "settings/GeneralSettings.h"
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

const QImage& StraightIcons::get(const QString& assetName, int frame, const QColor& tint)
{
    static QHash<QString, QImage> kept;
    const QString key = QStringLiteral("%1/%2/%3").arg(assetName).arg(frame).arg(tint.isValid() ? tint.rgba() : 0);
    if (auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    QSvgRenderer svg(QStringLiteral(":/assets/%1.svg").arg(assetName));
    const QSize size = (QSizeF(svg.defaultSize()) * GeneralSettings::scaleFactor).toSize();
    // At least one pixel each way, because a painter cannot open on an empty image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QString id = QStringLiteral("frame%1").arg(frame);
    if (svg.elementExists(id)) {
        const QRectF vb = svg.viewBoxF();
        // Maps view box units to pixels: a box 24 wide drawn 48 pixels wide scales by 2.
        p.scale(size.width() / vb.width(), size.height() / vb.height());
        p.translate(-vb.topLeft());
        svg.render(&p, id, svg.transformForElement(id).mapRect(svg.boundsOnElement(id)));
    } else {
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (tint.isValid()) {
        p.resetTransform();
        // SourceIn keeps the icon's alpha and replaces its colour, so only the drawn shape takes
        // the tint.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), tint);
    }
    p.end();
    return *kept.insert(key, image);
}
