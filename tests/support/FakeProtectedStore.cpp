/*
 * Keeps values in a map and settles each result at the moment of the request; only the callback is
 * deferred, through answer. That function either queues the callback while holding or posts it to
 * the event loop, with m_later as the context that drops it once the store is destroyed.
 */
#include "support/FakeProtectedStore.h"
#include <QTimer>

void FakeProtectedStore::read(const QString& key, ReadDone done)
{
    ++reads;
    // Requests are served in the order they came, however late the answer: a read sees what
    // the store held when it was asked.
    Status status = Status::Failed;
    QString value;
    if (!m_failing) {
        auto it = values.constFind(key);
        status = it == values.constEnd() ? Status::Missing : Status::Found;
        value = it == values.constEnd() ? QString() : it.value();
    }
    answer([status, value, done = std::move(done)] {
        if (done)
            done(status, value);
    });
}

void FakeProtectedStore::write(const QString& key, const QString& value, WriteDone done)
{
    ++writes;
    if (!m_failing)
        values.insert(key, value);
    // Captured now, so a later setFailing does not alter this result.
    const bool ok = !m_failing;
    answer([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

void FakeProtectedStore::answer(std::function<void()> deliver)
{
    if (m_holding)
        m_pending.append(std::move(deliver));
    else
        QTimer::singleShot(0, &m_later, std::move(deliver));
}

void FakeProtectedStore::releaseAll()
{
    // Emptying the list first means a second call cannot deliver the same answers twice.
    const auto pending = std::exchange(m_pending, {});
    for (const auto& deliver : pending)
        QTimer::singleShot(0, &m_later, deliver);
}
