#pragma once
#include <QString>
#include <functional>
#include <optional>

// Local persistent storage: "user_object_id" (the member's identity number, "0" after logout)
// in the plain store, "user_pass" (the password) in the device's protected store.
//
// The protected store answers asynchronously, so the password is read once before the shell
// starts (preload) and kept; load("user_pass") answers from that copy. An empty password is never
// written: when the read failed or found nothing, the start-up's empty password must not replace
// the stored one.
class AppSharedObject {
public:
    static inline const QString USER_OBJECT_ID = QStringLiteral("user_object_id");
    static inline const QString USER_PASS = QStringLiteral("user_pass");

    // Reads "user_pass" from the protected store and calls done when it has answered (found,
    // missing or failed alike).
    static void preload(std::function<void()> done);

    static void save(const QString& key, const QString& value);
    static std::optional<QString> load(const QString& key);

    static void reset();

private:
    static std::optional<QString> s_pass;
};
