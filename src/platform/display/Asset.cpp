#include "platform/display/Asset.h"
#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {
std::shared_ptr<QSvgRenderer> rendererFor(const QString& assetName)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(assetName);
    if (it != cache.end())
        return *it;
    auto r = std::make_shared<QSvgRenderer>(QStringLiteral(":/assets/%1.svg").arg(assetName));
    cache.insert(assetName, r);
    return r;
}

QString frameId(int frame) { return QStringLiteral("frame%1").arg(frame); }

// Rendered pictures shared by every asset object: a rebuilt grid or list makes new objects for
// the same icons, and rendering an SVG is far dearer than drawing a finished picture. Bounded by
// bytes, so that pictures no longer shown leave; a picture in use stays alive in its objects.
constexpr qsizetype RENDERED_CACHE_BYTES = 32 * 1024 * 1024;

// The raster engine hands any blend of 96 rows or more to its thread pool and waits for it: for
// a small picture, waking the pool costs far more than the blend itself; a large one gains by it.
constexpr int BLEND_BAND_ROWS = 64;
constexpr int POOLED_BLEND_MIN_ROWS = 4 * BLEND_BAND_ROWS;

QCache<QString, QImage>& renderedCache()
{
    static QCache<QString, QImage> cache(RENDERED_CACHE_BYTES);
    return cache;
}

QString renderedKey(const QString& assetName, int frame, const QSize& device, const std::optional<QColor>& tint)
{
    return QStringLiteral("%1/%2/%3x%4/%5")
        .arg(assetName)
        .arg(frame)
        .arg(device.width())
        .arg(device.height())
        .arg(tint ? QString::number(quint64(tint->rgba64()), 16) : QStringLiteral("-"));
}
}  // namespace

Asset::Asset(const QString& assetName, const QString& name)
    : DisplayObject(name.isEmpty() ? assetName : name), m_assetName(assetName), m_renderer(rendererFor(assetName))
{
    m_size = naturalSize();
}

Asset::~Asset() = default;

bool Asset::isValid() const { return m_renderer && m_renderer->isValid(); }

// The design size is the drawing's width and height; its view box only sets its coordinates.
QSizeF Asset::naturalSize() const { return isValid() ? QSizeF(m_renderer->defaultSize()) : QSizeF(); }

int Asset::frameCount() const
{
    if (!isValid())
        return 0;
    // A drawing's frames never change, and grids ask for them on every rebuild.
    static QHash<QString, int> counts;
    const auto known = counts.constFind(m_assetName);
    if (known != counts.constEnd())
        return known.value();
    int n = 0;
    while (m_renderer->elementExists(frameId(n + 1)))
        ++n;
    return counts[m_assetName] = qMax(1, n);
}

void Asset::setFrame(int frame)
{
    if (frame < 1 || frame > frameCount() || frame == m_frame)
        return;
    m_frame = frame;
    invalidate();
}

void Asset::setTint(const QColor& color)
{
    m_tint = color;
    invalidate();
}

void Asset::clearTint()
{
    m_tint.reset();
    invalidate();
}

void Asset::setSize(const QSizeF& size)
{
    contentAboutToChange();
    m_size = size;
    m_cache = QImage();
}

void Asset::invalidate()
{
    m_cache = QImage();
    update();
}

QRectF Asset::ownBounds() const { return QRectF(QPointF(0, 0), m_size); }

bool Asset::ownContains(const QPointF& local) const { return ownBounds().contains(local); }

void Asset::paintContent(QPainter* painter)
{
    if (!isValid() || m_size.isEmpty())
        return;
    // Rendered once per device size into a picture, so that tinting and moving are cheap.
    const QTransform t = painter->deviceTransform();
    const QSize device(qMax(1, qRound(m_size.width() * std::hypot(t.m11(), t.m12()))),
                       qMax(1, qRound(m_size.height() * std::hypot(t.m21(), t.m22()))));
    if (m_cache.size() != device)
        m_cache = rendered(device);
    // The picture is rendered at the target's size rounded to whole pixels, so it is put down as
    // it is, on whole pixels: scaling it by less than a pixel would only blur it, through the slow
    // smoothing path.
    const QTransform world = painter->worldTransform();
    const QRectF target = world.mapRect(QRectF(QPointF(0, 0), m_size));
    if (world.type() <= QTransform::TxScale && qAbs(target.width() - device.width()) <= 0.5
        && qAbs(target.height() - device.height()) <= 0.5) {
        painter->save();
        painter->setWorldTransform(QTransform::fromTranslate(qRound(target.x()), qRound(target.y())));
        drawUnscaled(painter);
        painter->restore();
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(QPointF(0, 0), m_size), m_cache);
}

void Asset::drawUnscaled(QPainter* painter) const
{
    if (m_cache.height() >= POOLED_BLEND_MIN_ROWS) {
        painter->drawImage(QPointF(0, 0), m_cache);
        return;
    }
    for (int y = 0; y < m_cache.height(); y += BLEND_BAND_ROWS)
        painter->drawImage(QPointF(0, y), m_cache, QRectF(0, y, m_cache.width(), BLEND_BAND_ROWS));
}

QImage Asset::rendered(const QSize& device) const
{
    const QString key = renderedKey(m_assetName, m_frame, device, m_tint);
    if (const QImage* shared = renderedCache().object(key))
        return *shared;
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool framed = m_renderer->elementExists(frameId(1));
    if (framed) {
        // A frame is drawn where it lies in the whole drawing.
        const QRectF vb = m_renderer->viewBoxF();
        p.scale(device.width() / vb.width(), device.height() / vb.height());
        p.translate(-vb.topLeft());
        const QRectF bounds = m_renderer->boundsOnElement(frameId(m_frame));
        const QTransform mt = m_renderer->transformForElement(frameId(m_frame));
        m_renderer->render(&p, frameId(m_frame), mt.mapRect(bounds));
    } else {
        m_renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    if (m_tint) {
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), *m_tint);
    }
    p.end();
    renderedCache().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
