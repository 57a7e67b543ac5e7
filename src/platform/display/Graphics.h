#pragma once
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <functional>
#include <optional>

class QPainter;

// The vector drawing of one display object: filled shapes, drawn in order. Every filled shape,
// even a fully transparent one, takes taps, which is how the app makes invisible hit areas.
class Graphics {
public:
    // Called before every change, so that the owner can announce its new geometry, and after it.
    void setAboutToChange(std::function<void()> hook) { m_aboutToChange = std::move(hook); }
    void setChanged(std::function<void()> hook) { m_changed = std::move(hook); }

    void clear();
    // A plain rectangle, drawn without anti-aliasing so that 1- and 2-pixel lines stay crisp.
    void fillRect(const QRectF& rect, const QColor& fill, qreal alpha = 1.0);
    // Any outline; the pen is drawn only when its width is above 0.
    void fillPath(const QPainterPath& path, const QColor& fill, qreal alpha = 1.0, const QPen& pen = QPen(Qt::NoPen));
    void fillCircle(const QPointF& centre, qreal radius, const QColor& fill, qreal alpha = 1.0);

    bool isEmpty() const { return m_shapes.isEmpty(); }
    // Only plain rectangles, which the painter fills faster than it could blend a picture of them.
    bool onlyPlainRects() const;
    QRectF bounds() const;
    bool contains(const QPointF& point) const;
    void paint(QPainter* painter) const;

private:
    struct Shape {
        QPainterPath path;
        QColor fill;
        QPen pen;
        bool antialias;
        std::optional<QRectF> rect;   // a plain rectangle, which the painter fills directly
    };
    void aboutToChange() { if (m_aboutToChange) m_aboutToChange(); }
    void changed() { if (m_changed) m_changed(); }
    QList<Shape> m_shapes;
    std::function<void()> m_aboutToChange;
    std::function<void()> m_changed;
};
