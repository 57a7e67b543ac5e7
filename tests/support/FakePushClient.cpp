/*
 * Stores the handlers given to start and lets the test call them one by one. Each event runs its
 * handler directly, inside the test's call, and does nothing if that handler is unset, as before
 * start. A later start replaces the handlers but adds to the list of starts.
 */
#include "support/FakePushClient.h"

void FakePushClient::start(const QString& appId, const QString& senderId, bool flag, Handlers handlers)
{
    starts.append({appId, senderId, flag});
    m_handlers = std::move(handlers);
}

void FakePushClient::setTag(const QString& key, const QString& value)
{
    setTagCalls.append({key, value});
    tags.insert(key, value);
}

void FakePushClient::registerToken(const QString& token)
{
    if (m_handlers.tokenRegistered)
        m_handlers.tokenRegistered(token);
}

void FakePushClient::failRegistration()
{
    if (m_handlers.registrationFailed)
        m_handlers.registrationFailed();
}

// Passes the map on without changing tags, so a test can deliver something other than what setTag
// stored.
void FakePushClient::deliverTags(const QMap<QString, QString>& delivered)
{
    if (m_handlers.tagsLoaded)
        m_handlers.tagsLoaded(delivered);
}

void FakePushClient::failTags()
{
    if (m_handlers.tagsFailed)
        m_handlers.tagsFailed();
}

void FakePushClient::notify()
{
    if (m_handlers.notification)
        m_handlers.notification();
}

void FakePushClient::resumeFromNotification()
{
    if (m_handlers.resumedFromNotification)
        m_handlers.resumedFromNotification();
}

void FakePushClient::dismissAlert()
{
    if (m_handlers.alertDismissed)
        m_handlers.alertDismissed();
}
