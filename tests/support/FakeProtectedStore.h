#pragma once
#include "platform/ProtectedStore.h"
#include <QList>
#include <QMap>
#include <QObject>

// The protected store in a test. It answers on a later turn of the event loop, as the real one
// does; held, it keeps its answers until released; failing, it finds and keeps nothing.
class FakeProtectedStore : public ProtectedStore {
public:
    void read(const QString& key, ReadDone done) override;
    void write(const QString& key, const QString& value, WriteDone done = {}) override;

    void setHolding(bool holding) { m_holding = holding; }
    void setFailing(bool failing) { m_failing = failing; }
    int pending() const { return int(m_pending.size()); }
    void releaseAll();   // the held answers, each on a later turn

    QMap<QString, QString> values;
    int reads = 0;
    int writes = 0;

private:
    void answer(std::function<void()> deliver);

    bool m_holding = false;
    bool m_failing = false;
    QList<std::function<void()>> m_pending;
    QObject m_later;
};
