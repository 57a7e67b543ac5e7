#pragma once
#include "platform/display/EventDispatcher.h"
#include <QImage>
#include <QPointF>
#include <QSize>
#include <memory>

class DisplayObject;
class QGraphicsScene;
class QGraphicsView;
class QWidget;

// The phone's screen: the display tree on a scene, shown in a view of exactly the device's size
// with no scaling of its own, the pointer routed to the elements, and a layer for the native
// text-entry fields, which float above everything drawn.
//
// Pointer input: a press and a release are dispatched, bubbling, on the element hit; a release on
// the element that took the press, or on the place it had at the press when it has moved since, is
// followed by a click on it. A press outside the native fields takes the focus from them, after the
// element under the finger is found. Stage listeners get every move and every release, wherever
// they are (a list follows its gesture outside its own area).
class Stage : public EventDispatcher {
public:
    explicit Stage(const QSize& size);
    ~Stage() override;

    static Stage* current();   // the stage made last; screens reach it for their native fields

    DisplayObject* root() const;
    QSize size() const;
    QGraphicsScene* scene() const;
    QGraphicsView* view() const;
    QWidget* fieldHost() const;   // parent of the native text-entry fields

    void show();

    // Pointer input in stage pixels; the view calls these, and so do tests.
    void pointerPress(const QPointF& pos);
    void pointerMove(const QPointF& pos);
    void pointerRelease(const QPointF& pos);

    DisplayObject* hitTest(const QPointF& pos) const;
    // The topmost element of that name that is visible on the stage, or null.
    DisplayObject* findVisible(const QString& name) const;

    // The screen as drawn, native fields included.
    QImage render() const;

private:
    bool releaseClicksPressed(const QPointF& pos, const DisplayObject* hit) const;

    struct Private;
    std::unique_ptr<Private> d;
};
