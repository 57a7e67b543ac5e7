/*
 * Animates a number over time: on a frame of the platform clock the value is computed from the
 * milliseconds elapsed since the start and handed to a callback. start and loop replace whatever
 * ran before and register through listen; throwValue plans an end and a duration, then goes
 * through start. The listener id is the running state: listen sets it, stop returns it to 0.
 */
#include "platform/display/Tween.h"
#include "platform/Platform.h"
#include <QtMath>
#include <cmath>

namespace {
Clock* frameClock() { return Platform::current().clock; }
}  // namespace

Tween::~Tween() { stop(); }

qreal Tween::linear(qreal t) { return t; }

qreal Tween::quinticOut(qreal t)
{
    const qreal rest = 1 - t;
    return 1 - rest * rest * rest * rest * rest;
}

void Tween::start(qreal from, qreal to, qreal durationMs, Easing easing, Apply apply, Done done)
{
    // The old listener has to go first: listen overwrites its id, after which nothing could remove
    // it.
    stop();
    m_from = from;
    m_to = to;
    m_durationMs = durationMs;
    m_easing = easing ? easing : &Tween::linear;
    m_endless = false;
    m_backAndForth = false;
    m_apply = std::move(apply);
    m_done = std::move(done);
    listen();
}

void Tween::throwValue(const Throw& glide, Apply apply, Done done)
{
    const ThrowPlan plan = planThrow(glide);
    start(glide.start, plan.end, plan.durationMs, &Tween::quinticOut, std::move(apply), std::move(done));
}

void Tween::loop(qreal from, qreal to, qreal periodMs, bool backAndForth, Apply apply)
{
    stop();
    m_from = from;
    m_to = to;
    m_durationMs = periodMs;
    m_easing = &Tween::linear;
    m_endless = true;
    m_backAndForth = backAndForth;
    m_apply = std::move(apply);
    m_done = {};
    listen();
}

void Tween::listen()
{
    Clock* c = frameClock();
    // Without a clock the id stays 0: the animation does not run and neither callback is called.
    if (!c)
        return;
    m_startMs = c->nowMs();
    m_frameListener = c->addFrameListener([this] { onFrame(); });
}

void Tween::stop()
{
    if (m_frameListener == 0)
        return;
    if (Clock* c = frameClock())
        c->removeFrameListener(m_frameListener);
    m_frameListener = 0;
}

void Tween::shift(qreal delta)
{
    m_from += delta;
    m_to += delta;
}

void Tween::retarget(qreal to)
{
    if (to == m_to)
        return;
    Clock* c = frameClock();
    if (!isRunning() || m_endless || !c || m_durationMs <= 0) {
        m_to = to;
        return;
    }
    const qreal t = qMin(1.0, qreal(c->nowMs() - m_startMs) / m_durationMs);
    const qreal done = m_easing(t);
    const qreal now = m_from + (m_to - m_from) * done;
    constexpr qreal LITTLE_LEFT = 0.02;
    // A linear run from 0 to 100 stands at 50 halfway; sent to 200, its start becomes (50 - 200 *
    // 0.5) / 0.5 = -100, and -100 + 300 * 0.5 is 50 again. Near the end 1 - done approaches 0 and
    // the division would throw the start far away.
    if (1 - done > LITTLE_LEFT) {
        // The start that puts the eased value where it is now, on the way to the new end.
        m_from = (now - to * done) / (1 - done);
        m_to = to;
        return;
    }
    constexpr qreal REST_MS = 300;
    m_from = now;
    m_to = to;
    m_startMs = c->nowMs();
    m_durationMs = REST_MS;
}

void Tween::onFrame()
{
    Clock* c = frameClock();
    if (!c)
        return;
    const qreal elapsed = qreal(c->nowMs() - m_startMs);
    if (m_endless) {
        if (m_durationMs <= 0)
            return;
        // Back and forth with a period of 1000, 1500 ms gives phase 1.5, folded to 0.5 on the way
        // back.
        qreal phase = std::fmod(elapsed, m_backAndForth ? 2 * m_durationMs : m_durationMs) / m_durationMs;
        if (phase > 1)
            phase = 2 - phase;
        m_apply(m_from + (m_to - m_from) * phase);
        return;
    }
    const qreal t = m_durationMs <= 0 ? 1.0 : qMin(1.0, elapsed / m_durationMs);
    if (t < 1) {
        m_apply(m_from + (m_to - m_from) * m_easing(t));
        return;
    }
    // Take the callbacks out first: `done` may start this Tween again.
    Apply apply = std::move(m_apply);
    Done done = std::move(m_done);
    // Stopped before the callbacks run, so that an animation started by done is not stopped here.
    stop();
    apply(m_to);
    if (done)
        done();
}

Tween::ThrowPlan Tween::planThrow(const Throw& glide)
{
    const qreal speed = std::abs(glide.velocity);
    const qreal naturalSeconds =
        qBound(glide.minDuration, glide.resistance > 0 ? speed / glide.resistance : glide.maxDuration, glide.maxDuration);
    const qreal naturalEnd = glide.start + glide.velocity * naturalSeconds / 5;
    const qreal end = qBound(glide.lowest, naturalEnd, glide.highest);
    if (qFuzzyCompare(1 + end, 1 + naturalEnd))
        return {end, naturalSeconds * 1000};

    const qreal distance = end - glide.start;
    const bool headsForEnd = speed > 0 && (distance == 0 || (distance > 0) == (glide.velocity > 0));
    // From 0 at 600 per second, with the default resistance and durations, the natural glide ends
    // at 120 after 1 s; a highest of 60 makes it 5 * 60 / 600 = 0.5 s.
    const qreal seconds = headsForEnd ? 5 * std::abs(distance) / speed : naturalSeconds;
    return {end, qBound(glide.minDuration, seconds, glide.maxDuration + glide.overshootTolerance) * 1000};
}
