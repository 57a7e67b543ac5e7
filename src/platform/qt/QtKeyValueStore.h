#pragma once
#include "platform/KeyValueStore.h"
#include <QSettings>
#include <memory>

// The plain store "com.quenlad.zuk": an INI file in the user's configuration folder, or in the
// folder named by the environment variable ZUK_STORE_DIR (a demo run or a test keeps its own).
// Every write reaches the file at once. The file is readable and writable by its owner only
// (0600), and one found readable by others is tightened when the store opens.
//
// It never holds the member's password: that belongs to the protected store, and a write of it
// here is refused.
class QtKeyValueStore : public KeyValueStore {
public:
    static inline const QString NAME = QStringLiteral("com.quenlad.zuk");

    explicit QtKeyValueStore(const QString& directory = {});   // empty: ZUK_STORE_DIR, else the config folder
    ~QtKeyValueStore() override;

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;

    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
