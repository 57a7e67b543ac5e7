/*
 * Callbacks run from single-shot timers, never inside the asking call, and pending drops just
 * before each one.
 */
#include "PictureTransport.h"
#include <QTimer>
#include <algorithm>

void PictureTransport::post(const QUrl&, const QByteArray&, const QByteArray&, Done done)
{
    ++pending;
    QTimer::singleShot(0, [this, done] {
        --pending;
        done(Result{});
    });
}

void PictureTransport::get(const QUrl&, Done done)
{
    if (holdPictures) {
        m_held.append(std::move(done));
        return;
    }
    ++pending;
    const qint64 now = m_clock.isValid() ? m_clock.elapsed() : (m_clock.start(), 0);
    // With a spacing of 50, three requests at 0 ms are answered at 50, 100 and 150.
    m_nextAnswer = std::max(m_nextAnswer, now) + spacingMs;
    QTimer::singleShot(int(m_nextAnswer - now), [this, done, bytes = body] {
        --pending;
        done(Result{true, 200, bytes});
    });
}
