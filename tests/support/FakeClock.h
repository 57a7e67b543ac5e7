#pragma once
#include "platform/Clock.h"
#include <QMap>
#include <QTimeZone>

// Time that only moves when the test says so. advance(ms) walks forward to every due timer in turn
// (earliest first, those due together in the order they were started) and hands out a frame every
// 16 ms of advanced time, each at its own moment; a timer started on the way fires too when it
// falls due within the step.
//
// The local time is the epoch time read in UTC, so a test gets the same calendar fields on every
// machine; after setLocalNow it is read in the zone of the time given, so the fields given are
// the fields read back.
class FakeClock : public Clock {
public:
    static constexpr int FRAME_MS = 16;
    static constexpr qint64 START_MS = 1700000000000;   // 14 Nov 2023 22:13:20 UTC

    qint64 nowMs() const override { return m_now; }
    QDateTime localNow() const override;
    int startTimer(int ms, Callback fire) override;
    void cancelTimer(int id) override;
    int addFrameListener(Callback onFrame) override;
    void removeFrameListener(int id) override;

    void advance(qint64 ms);
    bool fireDue();                       // the timers due now, as advance(0); true if any fired
    void setLocalNow(const QDateTime& time);   // jumps the clock; pending timers keep their delays

    int pendingTimers() const { return int(m_timers.size()); }
    int frameListeners() const { return int(m_frameListeners.size()); }
    qint64 framesHandedOut() const { return m_frames; }

private:
    struct Timer {
        qint64 due;
        Callback fire;
    };
    int nextDueTimer(qint64 until) const;   // id, or 0
    void handOutFrame();

    qint64 m_now = START_MS;
    bool m_systemLocal = false;
    QTimeZone m_zone = QTimeZone::utc();
    qint64 m_nextFrame = START_MS + FRAME_MS;
    qint64 m_frames = 0;
    int m_nextId = 1;
    QMap<int, Timer> m_timers;
    QMap<int, Callback> m_frameListeners;
};
