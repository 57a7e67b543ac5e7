#pragma once
#include <QDateTime>
#include <functional>

// Wall time, one-shot timers and the frame tick. Everything that moves or waits in the app goes
// through here, so that tests step time instead of sleeping.
class Clock {
public:
    using Callback = std::function<void()>;
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;            // milliseconds since the epoch; keeps counting in the background
    virtual QDateTime localNow() const = 0;      // the device's local time
    virtual int startTimer(int ms, Callback fire) = 0;  // one shot; returns an id > 0
    virtual void cancelTimer(int id) = 0;
    virtual int addFrameListener(Callback onFrame) = 0;  // called once per displayed frame
    virtual void removeFrameListener(int id) = 0;
};
