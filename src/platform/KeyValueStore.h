#pragma once
#include <QString>
#include <optional>

// The plain persistent store of one named store on the device, written through at once.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
};
