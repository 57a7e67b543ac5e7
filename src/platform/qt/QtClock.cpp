/*
 * Builds the clock on QTimer: a single-shot timer for each startTimer() call and one repeating
 * timer shared by the frame listeners. Both kinds of id come from the same counter.
 */
#include "platform/qt/QtClock.h"

QtClock::QtClock()
{
    m_frameTimer.setInterval(FRAME_INTERVAL_MS);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_frameTimer, &QTimer::timeout, &m_frameTimer, [this] { tick(); });
}

QtClock::~QtClock() = default;

qint64 QtClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

QDateTime QtClock::localNow() const { return QDateTime::currentDateTime(); }

int QtClock::startTimer(int ms, Callback fire)
{
    const int id = m_nextId++;
    auto* timer = new QTimer(&m_timerOwner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fire = std::move(fire)] {
        // Forgotten before the callback runs, so cancelling its own id from there does nothing.
        // The timer is deleted later because its signal is still being delivered.
        m_timers.remove(id);
        timer->deleteLater();
        if (fire)
            fire();
    });
    m_timers.insert(id, timer);
    // A negative delay counts as 0; the callback still waits for the event loop.
    timer->start(qMax(0, ms));
    return id;
}

void QtClock::cancelTimer(int id)
{
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}

int QtClock::addFrameListener(Callback onFrame)
{
    const int id = m_nextId++;
    m_frameListeners.insert(id, std::move(onFrame));
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
    return id;
}

void QtClock::removeFrameListener(int id)
{
    m_frameListeners.remove(id);
    if (m_frameListeners.isEmpty())
        m_frameTimer.stop();
}

void QtClock::tick()
{
    // A listener may add or remove listeners (itself too) while the frame is handed out.
    const QList<int> ids = m_frameListeners.keys();
    // Listeners added during this frame wait for the next; removed ones fail the lookup and are
    // skipped.
    for (int id : ids) {
        auto it = m_frameListeners.constFind(id);
        if (it == m_frameListeners.constEnd())
            continue;
        // A copy, since a listener that removes itself would otherwise destroy the function being
        // run.
        const Callback onFrame = it.value();
        if (onFrame)
            onFrame();
    }
}
