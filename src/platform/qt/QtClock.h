/*
 * Declares a clock that runs on Qt's event loop, with one-shot timers and frame callbacks kept by
 * id.
 */
#pragma once
#include "platform/Clock.h"
#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>

class QtClock : public Clock {
public:
    static constexpr int FRAME_INTERVAL_MS = 16;   // about 60 frames a second

    QtClock();
    ~QtClock() override;

    qint64 nowMs() const override;
    QDateTime localNow() const override;
    int startTimer(int ms, Callback fire) override;
    void cancelTimer(int id) override;
    int addFrameListener(Callback onFrame) override;
    void removeFrameListener(int id) override;

private:
    void tick();

    // Parent of the one-shot timers, so those still pending are deleted with the clock.
    QObject m_timerOwner;
    QHash<int, QTimer*> m_timers;
    QTimer m_frameTimer;   // runs only while someone listens
    // Sorted by id, so listeners run in the order they were added.
    QMap<int, Callback> m_frameListeners;
    int m_nextId = 1;
};
