/*
 * Routes saved values to one of two stores by key. The password is served from a copy in memory
 * that preload or save fills, so a load before preload has answered finds nothing; other keys go
 * straight to the plain store.
 */
#include "utils/AppSharedObject.h"
#include "platform/Platform.h"

std::optional<QString> AppSharedObject::s_pass;

void AppSharedObject::preload(std::function<void()> done)
{
    ProtectedStore* secrets = Platform::current().protectedStore;
    // Without a protected store done still runs, at once, so start-up goes on.
    if (!secrets) {
        if (done)
            done();
        return;
    }
    secrets->read(USER_PASS, [done](ProtectedStore::Status status, const QString& value) {
        if (status == ProtectedStore::Status::Found)
            s_pass = value;
        // Missing or failed: nothing is known, and the stored password stays as it is.
        if (done)
            done();
    });
}

void AppSharedObject::save(const QString& key, const QString& value)
{
    if (key == USER_PASS) {
        if (value.isEmpty())
            return;
        s_pass = value;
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

// Forgets only the copy in memory; neither store is touched.
void AppSharedObject::reset() { s_pass.reset(); }
