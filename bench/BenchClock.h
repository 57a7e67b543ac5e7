#pragma once
#include "platform/Clock.h"
#include <QHash>
#include <QMap>

class QTimer;

// The benchmarks' clock: wall time and timers as Qt keeps them, and frames handed out only when
// a benchmark says a frame has come, so that what moves on frames (throws, pictures fitted as
// they land, whatever a list does on its frames) moves once per measured frame.
class BenchClock : public Clock {
public:
    ~BenchClock() override;

    qint64 nowMs() const override;
    QDateTime localNow() const override;
    int startTimer(int ms, Callback fire) override;
    void cancelTimer(int id) override;
    int addFrameListener(Callback onFrame) override;
    void removeFrameListener(int id) override;

    // One frame: every frame listener called once, in the order they came.
    void frame();

private:
    int m_next = 0;
    QMap<int, Callback> m_frames;
    QHash<int, QTimer*> m_timers;
};
