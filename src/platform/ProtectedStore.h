/*
 * Abstract key-to-text store whose reads and writes report through callbacks.
 */
#pragma once
#include <QString>
#include <functional>
#include <optional>

// The device's protected store for secrets. It answers asynchronously.
class ProtectedStore {
public:
    // Lets a reader tell an absent key from a failed read.
    enum class Status { Found, Missing, Failed };
    using ReadDone = std::function<void(Status, const QString& value)>;
    using WriteDone = std::function<void(bool ok)>;

    virtual ~ProtectedStore() = default;
    virtual void read(const QString& key, ReadDone done) = 0;
    // done may be empty, and calling an empty std::function throws, so test it first.
    virtual void write(const QString& key, const QString& value, WriteDone done = {}) = 0;
};
