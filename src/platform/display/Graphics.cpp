/*
 * Keeps a list of shapes and uses that one list to draw, measure and hit-test. An edit runs the
 * about-to-change hook, alters the list, then runs the changed hook, so an owner can still read
 * the old bounds in the first and the new ones in the second.
 */
#include "platform/display/Graphics.h"
#include <QPainter>
#include <algorithm>

void Graphics::clear()
{
    aboutToChange();
    m_shapes.clear();
    changed();
}

void Graphics::fillRect(const QRectF& rect, const QColor& fill, qreal alpha)
{
    aboutToChange();
    QPainterPath path;
    path.addRect(rect);
    // The alpha argument replaces whatever alpha the colour carried; 1.5 is clamped to 1.0.
    QColor c = fill;
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    m_shapes.append({path, c, QPen(Qt::NoPen), false, rect});
    changed();
}

void Graphics::fillPath(const QPainterPath& path, const QColor& fill, qreal alpha, const QPen& pen)
{
    aboutToChange();
    QColor c = fill;
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    m_shapes.append({path, c, pen, true, std::nullopt});
    changed();
}

void Graphics::fillCircle(const QPointF& centre, qreal radius, const QColor& fill, qreal alpha)
{
    // No hooks are run here, since fillPath runs both.
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    fillPath(path, fill, alpha);
}

bool Graphics::onlyPlainRects() const
{
    return std::all_of(m_shapes.cbegin(), m_shapes.cend(), [](const Shape& s) { return s.rect.has_value(); });
}

QRectF Graphics::bounds() const
{
    QRectF r;
    for (const Shape& s : m_shapes) {
        QRectF b = s.rect ? s.rect->normalized() : s.path.boundingRect();
        if (s.pen.style() != Qt::NoPen) {
            // Half the pen's width lies outside the path: a 10 by 10 box at 0,0 with a 4-wide pen
            // spans -2,-2 to 12,12.
            const qreal half = s.pen.widthF() / 2;
            b.adjust(-half, -half, half, half);
        }
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

bool Graphics::contains(const QPointF& point) const
{
    for (const Shape& s : m_shapes)
        if (s.path.contains(point))
            return true;
    return false;
}

void Graphics::paint(QPainter* painter) const
{
    for (const Shape& s : m_shapes) {
        // Nothing would show, though contains() still finds the shape.
        if (s.fill.alpha() == 0 && s.pen.style() == Qt::NoPen)
            continue;
        painter->setRenderHint(QPainter::Antialiasing, s.antialias);
        // A rectangle as a path would go through the general rasteriser, many times slower.
        if (s.rect) {
            painter->fillRect(*s.rect, s.fill);
            continue;
        }
        painter->setPen(s.pen);
        painter->setBrush(s.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(s.fill));
        painter->drawPath(s.path);
    }
}
