#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"
#include <QPointer>
#include <functional>

class PointerEvent;
class Stage;

// The touch-scrolling container of every list view: it scrolls one tall content object vertically
// inside a fixed visible rectangle, clips it there, drags it with the finger (at half speed beyond
// either end) and throws it when the finger lifts. It draws nothing itself.
//
// The content's parent is the owner, and the ScrollList sits in the owner too, at its origin, so
// that both share the owner's coordinates. It starts working when the owner adds it to the stage
// above the content. `isMoving` tells the owner whether the current gesture dragged the content,
// so that a tap on a row can be told from scrolling.
class ScrollList : public DisplayObject {
    Q_OBJECT
public:
    // itemHeight, the two colours and the callback are accepted and not used. Width and height are
    // taken as whole pixels. A contentHeight of 0 means the content's own height.
    ScrollList(DisplayObject* content, qreal width, qreal height, qreal x, qreal y, qreal itemHeight = 0,
               QRgb colour = 0x999999, QRgb highlightColour = 0x0066FF, int touchDelay = 50, qreal contentHeight = 0,
               std::function<void()> callback = {});
    ~ScrollList() override;

    // Whether the current or last gesture dragged the content: false from a press, true once the
    // finger has moved the content more than 7 pixels, false again when the throw comes to rest
    // or stopMoving ends it.
    bool isMoving() const { return m_isMoving; }

    // Takes a rebuilt content and its height, keeping the rectangle, the mask and the content's
    // position; with toEnd the content's end is brought into view.
    void listeyiGuncelle(DisplayObject* content, bool toEnd = true, qreal contentHeight = 0);
    // The content's end at the visible bottom, or its top at the visible top when it is shorter.
    void listeyiSonaGetir();
    // Ends the current drag and any throw still gliding, leaving the content where it stands:
    // isMoving is false afterwards and the next press starts afresh.
    void stopMoving();
    // Ends the component's work for good and lets go of the content; the owner then removes it.
    void destroy();
    // The content changed under a gesture: it is contentHeight tall now, and what it shows moved
    // down by shift (rows above the view grew). The content is moved up by shift, so that what
    // the member sees stays where it is, and the drag, the samples and a throw still gliding
    // follow it; a throw that was headed for the end glides on to the new end, and one whose end
    // is no longer within the bounds to the nearest bound.
    void adjustContent(qreal contentHeight, qreal shift);

    QRectF visibleRect() const { return QRectF(m_x, m_top, m_w, m_h); }
    qreal contentHeight() const { return m_contentHeight; }
    DisplayObject* content() const { return m_content; }

protected:
    void addedToStage() override;

private:
    static constexpr qreal DRAG_THRESHOLD = 7;
    static constexpr qint64 SAMPLE_SPACING_MS = 50;

    struct Sample {
        qreal y = 0;
        qint64 ms = 0;
    };

    void attach(DisplayObject* content);
    void detach();
    qreal resolveHeight(qreal given) const;
    qreal pointerY(const PointerEvent& e) const;
    QPointF pointerInOwner(const PointerEvent& e) const;
    qreal overlap() const { return qMax<qreal>(0, m_contentHeight - m_h); }
    void onPress(const PointerEvent& e);
    void onMove(const PointerEvent& e);
    void onRelease();
    void follow(bool on);
    void startTouchTimer();
    void cancelTouchTimer();

    QPointer<DisplayObject> m_content;
    QPointer<DisplayObject> m_mask;
    qreal m_x;
    qreal m_top;
    int m_w;
    int m_h;
    qreal m_contentHeight;
    int m_touchDelay;

    bool m_started = false;
    bool m_destroyed = false;
    bool m_isMoving = false;
    QPointer<DisplayObject> m_heldPress;
    qreal m_pressY = 0;
    qreal m_grabOffset = 0;
    Sample m_older;
    Sample m_newer;

    int m_pressListener = 0;
    Stage* m_followedStage = nullptr;
    int m_moveListener = 0;
    int m_releaseListener = 0;
    int m_touchTimer = 0;
    Tween m_throw;
};
