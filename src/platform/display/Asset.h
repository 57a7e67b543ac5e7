#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>
#include <QImage>
#include <memory>
#include <optional>

class QSvgRenderer;

// A drawn asset of the app: an SVG file of ours, ":/assets/<name>.svg", drawn at its design size
// (scale it by the scale factor like any display object). An asset with frames holds one group
// per frame, with the ids "frame1", "frame2", ...; an asset without them has one frame.
// A tint paints every drawn pixel in one colour and keeps its transparency.
class Asset : public DisplayObject {
    Q_OBJECT
public:
    explicit Asset(const QString& assetName, const QString& name = {});
    ~Asset() override;

    QString assetName() const { return m_assetName; }
    bool isValid() const;
    QSizeF naturalSize() const;

    int frame() const { return m_frame; }
    int frameCount() const;
    void setFrame(int frame);   // 1-based; a frame the asset lacks leaves it as it is

    void setTint(const QColor& color);
    void clearTint();
    std::optional<QColor> tint() const { return m_tint; }

    // Draws the asset stretched to this size in its own coordinates (its natural size by default).
    void setSize(const QSizeF& size);
    QSizeF size() const { return m_size; }

protected:
    // The rendering is kept already, at the size it is drawn.
    bool paintsFasterThanPicture() const override { return true; }
    QRectF ownBounds() const override;
    bool ownContains(const QPointF& local) const override;
    void paintContent(QPainter* painter) override;

private:
    QString m_assetName;
    std::shared_ptr<QSvgRenderer> m_renderer;
    int m_frame = 1;
    std::optional<QColor> m_tint;
    QSizeF m_size;
    QImage m_cache;   // the current frame, tinted, at the last painted device size
    void invalidate();
    // The current frame, tinted, rendered at that device size (or taken from the shared cache).
    QImage rendered(const QSize& device) const;
    void drawUnscaled(QPainter* painter) const;   // the cached picture, 1:1 at the origin
};
