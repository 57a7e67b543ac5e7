/*
 * Shows a placeholder, asks the loader for a picture and swaps the two once the picture has a
 * size. After load, a frame listener polls through onFrame until the picture is fitted, while the
 * loader's failure callback ends the wait the other way. Both paths, and the destructor, go
 * through stopLooking. Meanwhile the loader can ask distanceToView how near the area is to what is
 * on screen.
 */
#include "component/PictureArea/PictureArea.h"
#include "platform/Platform.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "settings/GeneralSettings.h"
#include "utils/ImageLoader.h"
#include <QGraphicsScene>
#include <QPointer>
#include <algorithm>
#include <limits>

PictureArea::PictureArea(const QSizeF& area, const QString& placeholderAsset, const QPointF& placeholderCentre,
                         const QRectF& clip)
    : DisplayObject(QStringLiteral("picture_mc")), m_area(area)
{
    placeholder = new Asset(placeholderAsset, placeholderAsset);
    placeholder->setTapEnabled(false);
    placeholder->setScale(GeneralSettings::scaleFactor);
    placeholder->setPos(placeholderCentre.x() - placeholder->width() / 2,
                        placeholderCentre.y() - placeholder->height() / 2);
    addChild(placeholder);

    img_mc = new DisplayObject(QStringLiteral("img_mc"));
    // Not drawn at all until fitted: the picture landing then repaints nothing.
    img_mc->setVisible(false);
    addChild(img_mc);

    // A sibling of img_mc, not its child, so that moving img_mc when the picture is fitted leaves
    // the clip where it is.
    m_mask = new DisplayObject(QStringLiteral("img_mask"));
    m_mask->graphics().fillRect(clip, Qt::black);
    addChild(m_mask);
    img_mc->setMask(m_mask);
}

PictureArea::~PictureArea()
{
    // The frame listener holds a bare this, so it must be gone before the object is.
    stopLooking();
    if (picture && !picture->image().isNull()) {
        // QImage shares its pixels between copies. Emptying the bitmap first drops its share, so
        // this object keeps none once the image is moved to the loader.
        QImage pixels = picture->image();
        picture->setImage(QImage());
        ImageLoader::release(std::move(pixels));
    }
}

void PictureArea::load(const QString& url, std::function<void()> onFitted)
{
    m_onFitted = std::move(onFitted);
    // The loader may call back after the area is gone; the guarded pointer then makes a failure do
    // nothing and the distance the largest finite one.
    QPointer<PictureArea> self(this);
    picture = ImageLoader::clipImageLoader(
        img_mc, url,
        [self] {
            if (!self)
                return;
            self->m_failed = true;
            self->stopLooking();
            self->placeholder->setVisible(true);
        },
        m_area, [self] { return self ? self->distanceToView() : std::numeric_limits<qreal>::max(); });
    // Without a clock onFrame is never called and the placeholder stays.
    if (Clock* clock = Platform::current().clock)
        m_frameListener = clock->addFrameListener([this] { onFrame(); });
}

void PictureArea::onFrame()
{
    if (!picture || picture->width() <= 0)
        return;
    // Comes before the fitting, so the swap and onFitted happen once.
    stopLooking();
    // The loader has scaled the picture to cover the area already, from its own size.
    const QSizeF size = picture->image().size();
    picture->setSize(size);
    // Centres across: a picture 400 wide in an area 300 wide starts at -50, losing 50 on each side
    // if the clip is the area.
    img_mc->setPos((m_area.width() - size.width()) / 2, 0);
    img_mc->setVisible(true);
    placeholder->setVisible(false);
    // Set before the callback, which can therefore already use fittedImage().
    m_fitted = true;
    if (m_onFitted)
        m_onFitted();
}

QImage PictureArea::fittedImage() const
{
    if (!m_fitted || !picture)
        return QImage();
    return picture->image();
}

qreal PictureArea::distanceToView() const
{
    // Taken off the stage's tree: the row was dropped and waits to be freed.
    if (leftStage())
        return std::numeric_limits<qreal>::infinity();
    if (!isVisible() || !scene())
        return std::numeric_limits<qreal>::max();
    // Starts from the whole scene and narrows it to the nearest masked ancestor, so a part of a
    // list lying beyond the screen does not count as visible.
    QRectF view = scene()->sceneRect();
    for (const DisplayObject* o = parentObject(); o; o = o->parentObject()) {
        if (DisplayObject* clip = o->mask()) {
            view &= clip->mapRectToScene(clip->graphics().bounds());
            break;
        }
    }
    const QRectF area = mapRectToScene(QRectF(QPointF(), m_area));
    // A negative difference means overlap and becomes 0. With a view from 0 to 1000, an area from
    // 1200 to 1500 is 200 away; 30 more sideways makes 230, as the two gaps are added.
    const auto gap = [](qreal fromStart, qreal fromEnd) { return std::max<qreal>({0, fromStart, fromEnd}); };
    return gap(view.top() - area.bottom(), area.top() - view.bottom())
           + gap(view.left() - area.right(), area.left() - view.right());
}

void PictureArea::stopLooking()
{
    // 0 means no listener, which makes repeated calls harmless.
    if (m_frameListener == 0)
        return;
    if (Clock* clock = Platform::current().clock)
        clock->removeFrameListener(m_frameListener);
    m_frameListener = 0;
}
