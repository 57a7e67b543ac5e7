#pragma once
#include <QtGlobal>
#include <functional>

// A value animated on the app's frame clock (Platform::current().clock): every displayed frame
// hands the current value to `apply`. Time is read from the clock, never counted in frames, so
// a test that steps the clock gets the same values a phone would.
//
// One Tween runs one animation at a time; starting another stops the first. Destroying a running
// Tween stops it without calling its `done`.
class Tween {
public:
    using Easing = qreal (*)(qreal);
    using Apply = std::function<void(qreal)>;
    using Done = std::function<void()>;

    // What a throw starts from and where it must end up.
    struct Throw {
        qreal start = 0;
        qreal velocity = 0;            // units per second at the release
        qreal lowest = 0;              // the end never lies outside [lowest, highest]
        qreal highest = 0;
        qreal resistance = 300;        // units per second lost per second of glide
        qreal minDuration = 0.3;       // seconds
        qreal maxDuration = 1.0;
        qreal overshootTolerance = 1.0;  // extra seconds allowed when the glide had to be pulled back into the bounds
    };
    struct ThrowPlan {
        qreal end = 0;
        qreal durationMs = 0;
    };

    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // From `from` to `to` in durationMs, shaped by the easing. The last frame applies `to` exactly,
    // then `done` runs.
    void start(qreal from, qreal to, qreal durationMs, Easing easing, Apply apply, Done done = {});

    // A glide with the release velocity that slows down with a quintic ease-out and comes to rest
    // inside the bounds; see planThrow for where and when.
    void throwValue(const Throw& glide, Apply apply, Done done = {});

    // Endless: the value runs from `from` to `to` in periodMs and starts again at `from` (a
    // spinner), or, with backAndForth, runs back to `from` (a pulsing fade), until stop().
    void loop(qreal from, qreal to, qreal periodMs, bool backAndForth, Apply apply);

    void stop();
    bool isRunning() const { return m_frameListener != 0; }

    // Where a running animation ends.
    qreal target() const { return m_to; }
    // Moves a running animation by delta, start and end alike: what it moves was moved under it
    // (a list whose content shifted to keep its rows in place).
    void shift(qreal delta);
    // Sends a running animation to another end from the value it has reached, without a jump:
    // the rest of the way follows the same easing, so the value glides on to the new end. Near
    // its end, where the easing has little way left, the rest runs again as a short glide.
    void retarget(qreal to);

    // The throw model. A quintic ease-out 1 - (1 - t)^5 starts with slope 5, so a glide from s to
    // e over T seconds leaves s at 5 (e - s) / T. The glide is planned to leave at the release
    // velocity v:
    //   natural duration  T0 = clamp(|v| / resistance, minDuration, maxDuration)
    //   natural end       e0 = s + v T0 / 5
    // When e0 lies inside the bounds, the throw ends there after T0. Otherwise it ends on the
    // bound nearest e0, and takes the time that keeps the start speed, 5 |e - s| / |v| (or T0 when
    // v does not head for that bound, as after a release past an end), kept between minDuration
    // and maxDuration + overshootTolerance.
    static ThrowPlan planThrow(const Throw& glide);

    static qreal linear(qreal t);
    static qreal quinticOut(qreal t);

private:
    void onFrame();
    void listen();

    int m_frameListener = 0;
    qint64 m_startMs = 0;
    qreal m_from = 0;
    qreal m_to = 0;
    qreal m_durationMs = 0;
    Easing m_easing = &Tween::linear;
    bool m_endless = false;
    bool m_backAndForth = false;
    Apply m_apply;
    Done m_done;
};
