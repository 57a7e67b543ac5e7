#pragma once
#include "platform/ProtectedStore.h"
#include <QObject>

// The protected store of the desktop's keychain (the Secret Service on Linux) through QtKeychain.
// Its plain-text fallback is switched off: where no keychain is reachable a read or a write fails,
// and the secret is never put into a plain file instead.
class QtProtectedStore : public ProtectedStore {
public:
    explicit QtProtectedStore(const QString& service = QStringLiteral("com.quenlad.zuk"));
    ~QtProtectedStore() override;

    void read(const QString& key, ReadDone done) override;
    void write(const QString& key, const QString& value, WriteDone done = {}) override;

private:
    QString m_service;
    QObject m_answers;   // context of the pending answers: none arrives after this store is gone
};
