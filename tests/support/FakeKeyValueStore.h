#pragma once
#include "platform/KeyValueStore.h"
#include <QMap>

// The plain store in a test. The member's password must never come here: writing "user_pass"
// fails the running test.
class FakeKeyValueStore : public KeyValueStore {
public:
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;

    QMap<QString, QString> values;
    int writes = 0;
};
