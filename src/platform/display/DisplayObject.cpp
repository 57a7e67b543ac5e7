/*
 * Builds the display tree on QGraphicsItem: parenting sets the stacking order, and a subtree that
 * joins the stage gets its addedToStage calls from the top down. Taps search that order in
 * reverse, topmost child first and the object's own drawing last. A mask and the object it clips
 * point at each other through m_mask and m_maskedBy; hit tests, bounds, clipping and painting read
 * these links, so both ends must change together.
 */
#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include <QGraphicsScene>
#include <QPainter>

DisplayObject::DisplayObject(const QString& name)
{
    setName(name);
    setFlag(ItemHasNoContents, false);
    // Without this flag Qt reports no position changes to itemChange, and a masked object's clip
    // would go stale.
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptedMouseButtons(Qt::NoButton);   // the stage routes pointer input itself
    m_graphics.setAboutToChange([this] { contentAboutToChange(); });
    m_graphics.setChanged([this] { updateCacheMode(); });
}

// Either end of a mask pair may die first, so both links are cut here; setMask also lifts the
// survivor's clip flags.
DisplayObject::~DisplayObject()
{
    if (m_mask)
        m_mask->m_maskedBy = nullptr;
    if (m_maskedBy)
        m_maskedBy->setMask(nullptr);
}

void DisplayObject::addChild(DisplayObject* child)
{
    if (!child)
        return;
    // Re-parenting puts the child last in the stacking order, above its siblings.
    if (child->parentItem() == this)
        child->setParentItem(nullptr);
    child->setParentItem(this);
    if (onStage())
        child->reachStage();
}

// The index counts after the child is appended: adding C to A and B at index 1 gives A, C, B,
// while a negative index, or one past the siblings, leaves it on top.
void DisplayObject::addChildAt(DisplayObject* child, int index)
{
    addChild(child);
    const QList<DisplayObject*> kids = children();
    if (index >= 0 && index < kids.size() - 1)
        child->stackBefore(kids.at(index));
}

void DisplayObject::removeChild(DisplayObject* child)
{
    if (child && child->parentItem() == this) {
        child->setParentItem(nullptr);
        // An item without a parent stays in its scene as a top-level item and would still be
        // drawn.
        if (QGraphicsScene* s = child->scene())
            s->removeItem(child);
    }
}

void DisplayObject::moveToTop(DisplayObject* child)
{
    if (child && child->parentItem() == this) {
        child->setParentItem(nullptr);
        child->setParentItem(this);
    }
}

QList<DisplayObject*> DisplayObject::children() const
{
    QList<DisplayObject*> result;
    for (QGraphicsItem* item : childItems())
        if (auto* d = dynamic_cast<DisplayObject*>(item))
            result.append(d);
    return result;
}

DisplayObject* DisplayObject::parentObject() const { return dynamic_cast<DisplayObject*>(parentItem()); }

DisplayObject* DisplayObject::childByName(const QString& name) const
{
    for (DisplayObject* c : children())
        if (c->name() == name)
            return c;
    return nullptr;
}

DisplayObject* DisplayObject::findByName(const QString& name) const
{
    for (DisplayObject* c : children()) {
        if (c->name() == name)
            return c;
        if (DisplayObject* d = c->findByName(name))
            return d;
    }
    return nullptr;
}

bool DisplayObject::onStage() const
{
    for (const DisplayObject* o = this; o; o = o->parentObject())
        if (o->m_isStageRoot)
            return true;
    return false;
}

// The flag is never cleared, so an object taken off the stage and put back is not built again.
// Children that addedToStage adds have already come through here when the loop visits them; their
// own flags prevent a second build.
void DisplayObject::reachStage()
{
    if (!m_reachedStage) {
        m_reachedStage = true;
        addedToStage();
    }
    for (DisplayObject* c : children())
        c->reachStage();
}

// A drawing from 0 to 40 with a child at x 30, 20 wide at scale 2, gives a width of 70, as the
// child covers 30 to 70. Mask objects are left out, but hidden children count.
QRectF DisplayObject::contentBounds() const
{
    QRectF r = ownBounds();
    for (DisplayObject* c : children()) {
        if (c->m_maskedBy)
            continue;
        const QRectF cb = c->contentBounds();
        if (cb.isNull() && c->numChildren() == 0)
            continue;
        const QRectF mapped = c->mapRectToParent(cb);
        r = r.isNull() ? mapped : r.united(mapped);
    }
    return r;
}

qreal DisplayObject::width() const { return mapRectToParent(contentBounds()).width(); }
qreal DisplayObject::height() const { return mapRectToParent(contentBounds()).height(); }

DisplayObject* DisplayObject::hitTest(const QPointF& local)
{
    if (!isVisible() || m_maskedBy)
        return nullptr;
    if (m_mask && !maskContains(mapToParent(local)))
        return nullptr;
    const QList<DisplayObject*> kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        DisplayObject* child = *it;
        if (DisplayObject* hit = child->hitTest(child->mapFromParent(local))) {
            if (m_tapChildren)
                return hit;
            // With tapChildren off, the first child hit ends the search: lower siblings and the
            // own drawing are not tried, and with tapEnabled off too this subtree yields no
            // target.
            return m_tapEnabled ? this : nullptr;
        }
    }
    if (m_tapEnabled && ownContains(local))
        return this;
    return nullptr;
}

void DisplayObject::onTap(std::function<void()> action)
{
    // Once wrapped in the lambda below, an empty action would look real to onTapAt, which would
    // bind it instead of removing the listener.
    if (!action) {
        onTapAt({});
        return;
    }
    onTapAt([action = std::move(action)](const QPointF&) { action(); });
}

void DisplayObject::onTapAt(std::function<void(const QPointF&)> action)
{
    if (m_tapListener)
        removeEventListener(m_tapListener);
    m_tapListener = 0;
    if (!action)
        return;
    // The stage clicks the element it hit, and the click bubbles: only a click on this object
    // itself is this object's tap, not one that rises from a child taking taps of its own.
    m_tapListener = addEventListener(PointerEvent::CLICK, [this, action = std::move(action)](Event& e) {
        if (e.target() != this)
            return;
        const auto* tap = dynamic_cast<const PointerEvent*>(&e);
        action(tap ? tap->stagePos() : QPointF());
    });
}

void DisplayObject::setMask(DisplayObject* mask)
{
    if (m_mask == mask)
        return;
    // Must precede the change of m_mask: boundingRect depends on it, and the scene needs the old
    // area first.
    prepareGeometryChange();
    if (m_mask) {
        m_mask->m_maskedBy = nullptr;
        m_mask->update();
    }
    m_mask = mask;
    if (m_mask) {
        m_mask->m_maskedBy = this;
        m_mask->update();
    }
    setFlag(ItemClipsToShape, m_mask != nullptr);
    setFlag(ItemClipsChildrenToShape, m_mask != nullptr);
    update();
}

bool DisplayObject::maskContains(const QPointF& parentPoint) const
{
    if (!m_mask)
        return true;
    const QPointF inMask = m_mask->mapFromItem(parentItem(), parentPoint);
    return m_mask->m_graphics.contains(inMask);
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    m_cacheAsBitmap = cache;
    updateCacheMode();
}

// m_cacheAsBitmap keeps the request even while the picture is refused, so a later change of the
// drawing can still switch it on.
void DisplayObject::updateCacheMode()
{
    // A kept picture costs a blend of every pixel it covers at each frame; a white row with its
    // separator line fills several times faster than that.
    const CacheMode wanted = m_cacheAsBitmap && !paintsFasterThanPicture() ? DeviceCoordinateCache : NoCache;
    if (cacheMode() != wanted)
        setCacheMode(wanted);
}

QRectF DisplayObject::boundingRect() const
{
    // A masked object draws nothing outside its mask, children included; the scene culls by this.
    if (m_mask)
        return shape().boundingRect();
    return ownBounds();
}

QPainterPath DisplayObject::shape() const
{
    if (!m_mask) {
        QPainterPath p;
        p.addRect(ownBounds());
        return p;
    }
    // The mask's drawing in this object's coordinates.
    QPainterPath inMask;
    inMask.addRect(m_mask->m_graphics.bounds());
    return mapFromItem(m_mask, inMask);
}

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_maskedBy)
        return;
    paintContent(painter);
}

QRectF DisplayObject::ownBounds() const { return m_graphics.bounds(); }

bool DisplayObject::ownContains(const QPointF& local) const { return m_graphics.contains(local); }

void DisplayObject::paintContent(QPainter* painter) { m_graphics.paint(painter); }

void DisplayObject::contentAboutToChange()
{
    prepareGeometryChange();
    update();
}

// With an unscaled sibling mask at x 0, moving this object from x 0 to -50 shifts the clip's left
// edge in its own coordinates from 0 to 50, so its bounding rectangle changes although its drawing
// does not.
QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The clip follows the mask, which stays where it is while this object moves under it.
    if (change == ItemPositionChange && m_mask)
        prepareGeometryChange();
    return QGraphicsObject::itemChange(change, value);
}
