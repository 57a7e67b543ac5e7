#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

// Local persistent storage: "user_object_id" (the member's identity number, "0" after logout)
// in the plain store, "user_pass" (the password) in the device's protected store.
//
// The protected store answers asynchronously, and its first read can take several milliseconds
// (a round of messages with the keyring's service). The start-up therefore begins the read
// (readPassword) and goes on without it: the first screen is built and painted meanwhile, and the
// few places that need the password (the password change's comparison, the home page's re-save)
// wait for the answer with afterPasswordRead. load("user_pass") answers from the copy the read
// brought, or from the latest save.
//
// An empty password is never written: when the read failed or found nothing, the start-up's
// empty password must not replace the stored one.
class AppSharedObject {
public:
    static inline const QString USER_OBJECT_ID = QStringLiteral("user_object_id");
    static inline const QString USER_PASS = QStringLiteral("user_pass");

    // Where the read of "user_pass" stands.
    enum class PasswordRead { NotBegun, Out, Found, Missing, Failed };

    // Begins reading "user_pass" from the protected store and returns at once. A read begun
    // again replaces the one before: only the latest one's answer counts. Without a protected
    // store the read has failed at once.
    static void readPassword();
    static PasswordRead passwordRead() { return s_read; }

    // Runs `then` once the latest read has answered (found, missing or failed alike): at once when
    // it has already or none was begun, otherwise at its answer, in the order asked. A `context`
    // that is gone by then drops it (a screen's opening or a member's login that has ended);
    // without a context it always runs.
    static void afterPasswordRead(QObject* context, std::function<void()> then);

    static void save(const QString& key, const QString& value);
    static std::optional<QString> load(const QString& key);

    static void reset();

private:
    struct Waiter {
        bool bound = false;   // dropped once its context is gone
        QPointer<QObject> context;
        std::function<void()> then;
    };

    static void answered(PasswordRead outcome, const QString& value);

    static std::optional<QString> s_pass;
    static PasswordRead s_read;
    static int s_readNumber;           // which read an answer belongs to
    static bool s_savedDuringRead;     // a save while the read was out holds the newer password
    static QList<Waiter> s_waiters;
};
