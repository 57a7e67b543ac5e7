/*
 * Turns pointer events into the content's y. A press on the content records where it stood and
 * starts listening on the stage, moves place the content by the finger, and a release either
 * counts as a tap or hands the recent speed to a Tween. The resting range runs from m_top -
 * overlap(), with the end in view, up to m_top, with the start in view. m_heldPress is what tells
 * a tap from a throw: a move or the touch timer clears it. attach and detach tie the mask and the
 * press listener to the current content.
 */
#include "component/ScrollList/ScrollList.h"
#include "platform/Platform.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include <cmath>

namespace {
qint64 now() { return Platform::current().clock->nowMs(); }
}  // namespace

ScrollList::ScrollList(DisplayObject* content, qreal width, qreal height, qreal x, qreal y, qreal, QRgb, QRgb,
                       int touchDelay, qreal contentHeight, std::function<void()>)
    : DisplayObject(QStringLiteral("scrollList")),
      m_content(content),
      m_x(x),
      m_top(y),
      m_w(int(width)),
      m_h(int(height)),
      m_contentHeight(0),
      m_touchDelay(touchDelay)
{
    m_contentHeight = resolveHeight(contentHeight);
}

ScrollList::~ScrollList() { destroy(); }

qreal ScrollList::resolveHeight(qreal given) const
{
    if (given != 0 || !m_content)
        return given;
    return m_content->height();
}

void ScrollList::addedToStage()
{
    if (m_destroyed || m_started)
        return;
    m_started = true;
    attach(m_content);
}

// May run again for the same content after a rebuild: the mask is made once and the listener id
// keeps a second press listener from being added. The mask goes to the content's parent because
// its rectangle is in that parent's coordinates.
void ScrollList::attach(DisplayObject* content)
{
    m_content = content;
    if (!m_content)
        return;
    if (!m_mask) {
        auto* mask = new DisplayObject(QStringLiteral("scrollMask"));
        mask->graphics().fillRect(QRectF(m_x, m_top, m_w, m_h), Qt::black);
        m_mask = mask;
    }
    if (DisplayObject* owner = m_content->parentObject())
        if (m_mask->parentObject() != owner)
            owner->addChild(m_mask);
    m_content->setMask(m_mask);
    if (m_pressListener == 0)
        m_pressListener = m_content->addEventListener(PointerEvent::PRESS, [this](Event& e) {
            onPress(static_cast<PointerEvent&>(e));
        });
}

void ScrollList::detach()
{
    if (m_content) {
        if (m_pressListener)
            m_content->removeEventListener(m_pressListener);
        if (m_content->mask() == m_mask)
            m_content->setMask(nullptr);
    }
    m_pressListener = 0;
}

void ScrollList::listeyiGuncelle(DisplayObject* content, bool toEnd, qreal contentHeight)
{
    if (m_destroyed)
        return;
    if (content != m_content) {
        // The listener id belongs to the old content, so it has to be removed before m_content
        // changes.
        detach();
        m_content = content;
    }
    if (m_started)
        attach(content);
    // Comes after the content is set, since a height of 0 is read from the new content, and before
    // the jump to the end, which depends on it.
    m_contentHeight = resolveHeight(contentHeight);
    if (toEnd)
        listeyiSonaGetir();
}

void ScrollList::listeyiSonaGetir()
{
    // With the top at 100, 400 visible and a height of 1000, the overlap is 600 and y becomes
    // -500.
    if (m_content)
        m_content->setY(m_top - overlap());
}

void ScrollList::stopMoving()
{
    follow(false);
    cancelTouchTimer();
    m_throw.stop();
    m_heldPress = nullptr;
    m_isMoving = false;
}

void ScrollList::adjustContent(qreal contentHeight, qreal shift)
{
    if (m_destroyed)
        return;
    // Taken before the height changes, to recognise a throw that was planned to stop at the old
    // end.
    const qreal oldLowest = m_top - overlap();
    m_contentHeight = contentHeight;
    if (shift != 0 && m_content) {
        // Moving the grab offset the opposite way makes the next move yield a y that is smaller by
        // shift, so the content does not jump back under the finger. The press position and
        // samples move too, or the shift would count as dragging and as speed.
        m_pressY -= shift;
        m_grabOffset += shift;
        m_older.y -= shift;
        m_newer.y -= shift;
        m_throw.shift(-shift);
        m_content->setY(m_content->y() - shift);
    }
    if (!m_throw.isRunning())
        return;
    const qreal lowest = m_top - overlap();
    const qreal end = m_throw.target();
    // Half a pixel: the end was planned on a bound, and moved by the shift with the content.
    const bool headedForEnd = std::abs(end - (oldLowest - shift)) < 0.5;
    const bool headedForTop = std::abs(end - (m_top - shift)) < 0.5;
    // Top 100, 400 visible, height 1000, a throw headed for -500: a shift of 50 with a new height
    // of 1080 moves the target to -550, while the new end is -580, so the throw is sent on to
    // -580.
    if (headedForTop || end > m_top)
        m_throw.retarget(m_top);
    else if ((headedForEnd && lowest != end) || end < lowest)
        m_throw.retarget(lowest);
}

void ScrollList::destroy()
{
    if (m_destroyed)
        return;
    // Set first, so that later calls return early. detach comes before the mask is deleted because
    // it compares the content's mask with m_mask.
    m_destroyed = true;
    stopMoving();
    detach();
    if (m_mask) {
        if (DisplayObject* owner = m_mask->parentObject())
            owner->removeChild(m_mask);
        delete m_mask.data();
    }
    m_content = nullptr;
}

QPointF ScrollList::pointerInOwner(const PointerEvent& e) const
{
    // The rectangle and the content's y are in the owner's coordinates; the pointer is in the stage's.
    if (m_content && m_content->parentItem())
        return m_content->parentItem()->mapFromScene(e.stagePos());
    return e.stagePos();
}

qreal ScrollList::pointerY(const PointerEvent& e) const { return pointerInOwner(e).y(); }

void ScrollList::onPress(const PointerEvent& e)
{
    if (m_destroyed || !m_content)
        return;
    // The row's own handlers have run by now: the press bubbles from the row up to the content.
    m_heldPress = e.hit();
    startTouchTimer();
    m_isMoving = false;
    m_throw.stop();
    m_pressY = m_content->y();
    // The distance from the content's top to the finger; each move subtracts it again, so the
    // content keeps its place under the finger.
    m_grabOffset = pointerY(e) - m_content->y();
    m_older = m_newer = Sample{m_content->y(), now()};
    follow(true);
}

void ScrollList::onMove(const PointerEvent& e)
{
    if (!m_content)
        return;
    const QPointF p = pointerInOwner(e);
    const qreal raw = p.y() - m_grabOffset;
    // The difference of the absolute values, not the absolute difference: while the content's top
    // passes the owner's origin a drag counts less than its length.
    if (!m_isMoving && std::abs(std::abs(raw) - std::abs(m_pressY)) > DRAG_THRESHOLD)
        m_isMoving = true;

    const qreal lowest = m_top - overlap();
    // Half the overshoot is kept: a finger 40 pixels beyond the top shows 20. raw comes from the
    // pointer and not from the shown y, so the halving does not build up from move to move.
    if (raw > m_top)
        m_content->setY((raw + m_top) / 2);
    else if (raw < lowest)
        m_content->setY((raw + lowest) / 2);
    else
        m_content->setY(raw);

    const qint64 t = now();
    // Keeps two samples so that the speed covers a recent stretch, not the whole drag. After a
    // press at 0 ms, a move at 60 leaves the press as the older sample, and one at 70 makes the
    // sample of 60 the older.
    if (t - m_older.ms > SAMPLE_SPACING_MS) {
        m_older = m_newer;
        m_newer = Sample{m_content->y(), t};
    }

    // Leaving the visible rectangle ends the gesture as a lift would; the edges still count as
    // inside.
    if (p.x() < m_x || p.x() > m_x + m_w || p.y() < m_top || p.y() > m_top + m_h)
        onRelease();
    // A press that moves is no tap.
    m_heldPress = nullptr;
}

void ScrollList::onRelease()
{
    follow(false);
    if (!m_content)
        return;
    if (m_heldPress) {
        // Lifted within the touch delay without moving: a tap. A gliding list stops where it is.
        m_heldPress = nullptr;
        return;
    }
    const qint64 t = now();
    const qreal seconds = qreal(t - m_older.ms) / 1000;
    Tween::Throw glide;
    glide.start = m_content->y();
    // Pixels per second: 30 pixels in 60 ms give 500. A release in the same millisecond as the
    // sample gets 0 instead of a division by zero.
    glide.velocity = seconds > 0 ? (m_content->y() - m_older.y) / seconds : 0;
    glide.lowest = m_top - overlap();
    glide.highest = m_top;
    m_throw.throwValue(
        glide,
        [this](qreal y) {
            if (m_content)
                m_content->setY(y);
        },
        [this] {
            if (!m_destroyed)
                m_isMoving = false;
        });
}

// Drops the earlier listeners before adding new ones, so repeated presses never follow twice.
// Listening on the stage keeps the drag going when the finger leaves the content.
void ScrollList::follow(bool on)
{
    if (m_followedStage) {
        m_followedStage->removeEventListener(m_moveListener);
        m_followedStage->removeEventListener(m_releaseListener);
        m_followedStage = nullptr;
        m_moveListener = m_releaseListener = 0;
    }
    if (!on)
        return;
    m_followedStage = Stage::current();
    if (!m_followedStage)
        return;
    m_moveListener = m_followedStage->addEventListener(PointerEvent::MOVE, [this](Event& e) {
        onMove(static_cast<PointerEvent&>(e));
    });
    m_releaseListener = m_followedStage->addEventListener(PointerEvent::RELEASE, [this](Event&) { onRelease(); });
}

void ScrollList::startTouchTimer()
{
    if (m_touchTimer != 0)
        return;
    // The id also marks a running timer, so it is cleared on expiry to let the next press start
    // one.
    m_touchTimer = Platform::current().clock->startTimer(m_touchDelay, [this] {
        m_touchTimer = 0;
        m_heldPress = nullptr;
    });
}

void ScrollList::cancelTouchTimer()
{
    if (m_touchTimer != 0)
        Platform::current().clock->cancelTimer(m_touchTimer);
    m_touchTimer = 0;
}
