#pragma once
#include "platform/display/DisplayObject.h"
#include <QImage>

// A picture, drawn at its own pixel size unless given another; smoothed when scaled.
class Bitmap : public DisplayObject {
    Q_OBJECT
public:
    explicit Bitmap(const QImage& image = {}, const QString& name = {});

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    void setSize(const QSizeF& size);
    QSizeF size() const { return m_size; }
    void setSmoothing(bool smooth);

protected:
    // A picture already.
    bool paintsFasterThanPicture() const override { return true; }
    QRectF ownBounds() const override;
    bool ownContains(const QPointF& local) const override;
    void paintContent(QPainter* painter) override;

private:
    QImage m_image;
    QSizeF m_size;
    bool m_smooth = true;
};
