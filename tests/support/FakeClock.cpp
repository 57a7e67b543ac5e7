/*
 * Simulates time with one counter, m_now, that moves only through advance and setLocalNow. Timers
 * and frame listeners draw their ids from the same counter. The advance loop picks the earliest
 * timer or frame, sets m_now to its moment and runs the callback, so code called there reads its
 * own due time.
 */
#include "support/FakeClock.h"

QDateTime FakeClock::localNow() const
{
    return m_systemLocal ? QDateTime::fromMSecsSinceEpoch(m_now) : QDateTime::fromMSecsSinceEpoch(m_now, m_zone);
}

int FakeClock::startTimer(int ms, Callback fire)
{
    const int id = m_nextId++;
    m_timers.insert(id, {m_now + qMax(0, ms), std::move(fire)});
    return id;
}

void FakeClock::cancelTimer(int id) { m_timers.remove(id); }

int FakeClock::addFrameListener(Callback onFrame)
{
    const int id = m_nextId++;
    m_frameListeners.insert(id, std::move(onFrame));
    return id;
}

void FakeClock::removeFrameListener(int id) { m_frameListeners.remove(id); }

int FakeClock::nextDueTimer(qint64 until) const
{
    int found = 0;
    qint64 foundDue = 0;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        // Ids grow with every start, so the first of equal due times is the one started first.
        if (it->due <= until && (found == 0 || it->due < foundDue)) {
            found = it.key();
            foundDue = it->due;
        }
    }
    return found;
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_now + qMax<qint64>(0, ms);
    for (;;) {
        const int timer = nextDueTimer(target);
        // With no timer due, target + 1 lets a frame falling exactly on the target still run. From
        // the start, advance(40) gives frames at +16 and +32 and leaves the next at +48.
        const qint64 timerDue = timer ? m_timers.value(timer).due : target + 1;
        // The strict comparison runs a timer before a frame due at the same moment.
        if (m_nextFrame <= target && m_nextFrame < timerDue) {
            m_now = m_nextFrame;
            m_nextFrame += FRAME_MS;
            handOutFrame();
            continue;
        }
        if (!timer)
            break;
        m_now = qMax(m_now, timerDue);
        // Taken out before it runs, so the callback can start or cancel timers freely.
        const Callback fire = m_timers.take(timer).fire;
        if (fire)
            fire();
    }
    m_now = target;
}

bool FakeClock::fireDue()
{
    bool fired = false;
    while (const int timer = nextDueTimer(m_now)) {
        const Callback fire = m_timers.take(timer).fire;
        fired = true;
        if (fire)
            fire();
    }
    return fired;
}

void FakeClock::setLocalNow(const QDateTime& time)
{
    m_systemLocal = time.timeSpec() == Qt::LocalTime;
    if (!m_systemLocal)
        m_zone = time.timeZone();
    const qint64 jump = time.toMSecsSinceEpoch() - m_now;
    m_now += jump;
    // The frame schedule shifts with the clock, so a jump hands out no frames.
    m_nextFrame += jump;
    for (Timer& timer : m_timers)
        timer.due += jump;
}

void FakeClock::handOutFrame()
{
    ++m_frames;
    // Iterating over a snapshot lets listeners add or remove others; one added now waits for the
    // next frame.
    const QList<int> ids = m_frameListeners.keys();
    for (int id : ids) {
        auto it = m_frameListeners.constFind(id);
        if (it == m_frameListeners.constEnd())
            continue;
        const Callback onFrame = it.value();
        if (onFrame)
            onFrame();
    }
}
