/*
 * Draws one image stretched to a size of its own, which also serves as its bounds and tap area; a
 * null image has no bounds and paints nothing.
 */
#include "platform/display/Bitmap.h"
#include <QPainter>

Bitmap::Bitmap(const QImage& image, const QString& name) : DisplayObject(name), m_image(image), m_size(image.size()) {}

void Bitmap::setImage(const QImage& image)
{
    contentAboutToChange();
    m_image = image;
    // A new image resets the size, so call setSize after setImage, not before.
    m_size = image.size();
}

void Bitmap::setSize(const QSizeF& size)
{
    contentAboutToChange();
    m_size = size;
}

void Bitmap::setSmoothing(bool smooth)
{
    // The bounds stay the same, so a repaint is enough.
    m_smooth = smooth;
    update();
}

QRectF Bitmap::ownBounds() const { return m_image.isNull() ? QRectF() : QRectF(QPointF(0, 0), m_size); }

bool Bitmap::ownContains(const QPointF& local) const { return ownBounds().contains(local); }

void Bitmap::paintContent(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    painter->drawImage(QRectF(QPointF(0, 0), m_size), m_image);
}
