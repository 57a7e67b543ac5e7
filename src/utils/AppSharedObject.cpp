#include "utils/AppSharedObject.h"
#include "platform/Platform.h"
#include <utility>

std::optional<QString> AppSharedObject::s_pass;
AppSharedObject::PasswordRead AppSharedObject::s_read = AppSharedObject::PasswordRead::NotBegun;
int AppSharedObject::s_readNumber = 0;
bool AppSharedObject::s_savedDuringRead = false;
QList<AppSharedObject::Waiter> AppSharedObject::s_waiters;

void AppSharedObject::readPassword()
{
    const int number = ++s_readNumber;
    s_read = PasswordRead::Out;
    s_savedDuringRead = false;
    ProtectedStore* secrets = Platform::current().protectedStore;
    if (!secrets) {
        answered(PasswordRead::Failed, QString());
        return;
    }
    secrets->read(USER_PASS, [number](ProtectedStore::Status status, const QString& value) {
        // An answer to a read that a later one (or a reset) replaced tells nothing any more.
        if (number != s_readNumber || s_read != PasswordRead::Out)
            return;
        switch (status) {
        case ProtectedStore::Status::Found:
            answered(PasswordRead::Found, value);
            break;
        case ProtectedStore::Status::Missing:
            answered(PasswordRead::Missing, QString());
            break;
        case ProtectedStore::Status::Failed:
            answered(PasswordRead::Failed, QString());
            break;
        }
    });
}

void AppSharedObject::answered(PasswordRead outcome, const QString& value)
{
    s_read = outcome;
    // Missing or failed: nothing is known, and the stored password stays as it is. A password
    // saved while the read was out is newer than the one the read found.
    if (outcome == PasswordRead::Found && !s_savedDuringRead)
        s_pass = value;
    // Taken first: a waiter may ask again, and is then answered at once.
    const QList<Waiter> waiters = std::exchange(s_waiters, {});
    for (const Waiter& waiter : waiters) {
        if (waiter.bound && !waiter.context)
            continue;
        waiter.then();
    }
}

void AppSharedObject::afterPasswordRead(QObject* context, std::function<void()> then)
{
    if (!then)
        return;
    if (s_read != PasswordRead::Out) {
        then();
        return;
    }
    s_waiters.append({context != nullptr, context, std::move(then)});
}

void AppSharedObject::save(const QString& key, const QString& value)
{
    if (key == USER_PASS) {
        if (value.isEmpty())
            return;
        s_pass = value;
        if (s_read == PasswordRead::Out)
            s_savedDuringRead = true;
        if (ProtectedStore* secrets = Platform::current().protectedStore)
            secrets->write(USER_PASS, value);
        return;
    }
    if (KeyValueStore* store = Platform::current().store)
        store->setValue(key, value);
}

std::optional<QString> AppSharedObject::load(const QString& key)
{
    if (key == USER_PASS)
        return s_pass;
    if (const KeyValueStore* store = Platform::current().store)
        return store->value(key);
    return std::nullopt;
}

void AppSharedObject::reset()
{
    s_pass.reset();
    s_read = PasswordRead::NotBegun;
    ++s_readNumber;   // a read still out answers nobody
    s_savedDuringRead = false;
    s_waiters.clear();
}
