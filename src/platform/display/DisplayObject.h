#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Graphics.h"
#include <QGraphicsObject>

// One element of the display tree: a container with a drawing of its own, a name, children above
// its drawing, and events. Screens, lists, rows and controls are display objects; labels, pictures
// and drawn assets are display objects that draw something more.
//
// Coordinates are device pixels; x and y place an object in its parent. Hiding an object hides
// everything in it. A tap hits the topmost visible element under the point that takes taps.
class DisplayObject : public QGraphicsObject, public EventDispatcher {
    Q_OBJECT
public:
    explicit DisplayObject(const QString& name = {});
    ~DisplayObject() override;

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // The tree. addChild puts the child above its siblings; a child that had another parent is
    // moved. removeChild detaches the child, which its caller then owns; deleting an object
    // removes it from its parent.
    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);
    void removeChild(DisplayObject* child);
    void moveToTop(DisplayObject* child);
    QList<DisplayObject*> children() const;
    int numChildren() const { return int(childItems().size()); }
    DisplayObject* parentObject() const;
    DisplayObject* childByName(const QString& name) const;    // a direct child
    DisplayObject* findByName(const QString& name) const;     // any descendant, depth first
    bool onStage() const;

    // Size in the parent's coordinates, of the drawing and every child (as drawn, scale included).
    qreal width() const;
    qreal height() const;
    QRectF contentBounds() const;   // in this object's own coordinates

    Graphics& graphics() { return m_graphics; }

    // Taps: whether this object is a tap target itself, and whether its children are (when they
    // are not, a tap on a child hits this object).
    bool tapEnabled() const { return m_tapEnabled; }
    void setTapEnabled(bool enabled) { m_tapEnabled = enabled; }
    bool tapChildren() const { return m_tapChildren; }
    void setTapChildren(bool enabled) { m_tapChildren = enabled; }
    // The topmost tap target at a point given in this object's coordinates, or null.
    DisplayObject* hitTest(const QPointF& local);

    // What a tap on this object does, bound where the object is made. It runs when this object is
    // the one a tap hits (hitTest): a child that takes taps takes its own, one that takes none
    // passes them here, and a hidden object is never hit. A later binding replaces the earlier
    // one; an empty action removes it. onTapAt is told where the tap landed, in stage pixels,
    // for an element whose parts do different things.
    void onTap(std::function<void()> action);
    void onTapAt(std::function<void(const QPointF& stagePos)> action);

    // Clips this object and its children to the drawing of another object (its mask), which is
    // not drawn itself and is usually a sibling. Null removes the mask.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return m_mask; }

    // Keeps the object's own drawing as a finished picture, so that moving it repaints nothing.
    // A drawing that paints faster than its picture would blend is painted as it is.
    void setCacheAsBitmap(bool cache);
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // Called once, the first time the object becomes part of the stage's tree: where an object
    // builds its display. Children added here reach the stage right after it.
    virtual void addedToStage() {}

    virtual QRectF ownBounds() const;                  // the object's own drawing, local coordinates
    virtual bool ownContains(const QPointF& local) const;
    virtual void paintContent(QPainter* painter);      // drawn below the children

    // Subclasses that change what they draw call this before the change.
    void contentAboutToChange();
    // Whether the own drawing paints at least as fast as a kept picture of it would be put down.
    virtual bool paintsFasterThanPicture() const { return m_graphics.onlyPlainRects(); }
    // Keeps the picture only where it saves work; called when the drawing has changed.
    void updateCacheMode();

    EventDispatcher* bubbleParent() const override { return parentObject(); }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class Stage;
    void reachStage();
    bool maskContains(const QPointF& parentPoint) const;

    Graphics m_graphics;
    bool m_tapEnabled = true;
    bool m_tapChildren = true;
    bool m_reachedStage = false;
    bool m_cacheAsBitmap = false;
    bool m_isStageRoot = false;
    int m_tapListener = 0;
    DisplayObject* m_mask = nullptr;
    DisplayObject* m_maskedBy = nullptr;   // set on a mask object: the object it clips
};
