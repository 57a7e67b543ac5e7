/*
 * Keeps time and single-shot timers on Qt, and runs frame listeners only when frame() is called.
 * Timers and listeners draw their ids from one counter, so no id stands for both.
 */
#include "BenchClock.h"
#include <QTimer>

BenchClock::~BenchClock() { qDeleteAll(m_timers); }

qint64 BenchClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

QDateTime BenchClock::localNow() const { return QDateTime::currentDateTime(); }

int BenchClock::startTimer(int ms, Callback fire)
{
    const int id = ++m_next;
    auto* timer = new QTimer();
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [this, id, fire] {
        delete m_timers.take(id);
        fire();
    });
    m_timers.insert(id, timer);
    timer->start(ms);
    return id;
}

// An id that has fired or was never given makes take() return null, and deleting null does
// nothing.
void BenchClock::cancelTimer(int id) { delete m_timers.take(id); }

int BenchClock::addFrameListener(Callback onFrame)
{
    m_frames.insert(++m_next, std::move(onFrame));
    return m_next;
}

void BenchClock::removeFrameListener(int id) { m_frames.remove(id); }

void BenchClock::frame()
{
    // A listener may remove itself or others while the frame runs.
    const QList<int> ids = m_frames.keys();
    // Ids are looked up again before each call; a listener added meanwhile waits for the next
    // frame.
    for (int id : ids)
        if (auto it = m_frames.find(id); it != m_frames.end())
            it.value()();
}
