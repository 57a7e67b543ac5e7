#pragma once
#include "platform/PushClient.h"
#include <QList>
#include <QPair>

// The push service in a test: records how it was started and every tag call, and raises each of
// the service's events when the test says so.
class FakePushClient : public PushClient {
public:
    struct Start {
        QString appId;
        QString senderId;
        bool flag = false;
    };

    bool supported() const override { return m_supported; }
    bool notificationsAvailable() const override { return m_notifications; }
    void setSupported(bool supported) { m_supported = supported; }
    void setNotificationsAvailable(bool available) { m_notifications = available; }

    void start(const QString& appId, const QString& senderId, bool flag, Handlers handlers) override;
    void loadTags() override { ++loadTagsCalls; }
    void setTag(const QString& key, const QString& value) override;

    bool started() const { return !starts.isEmpty(); }

    // The service's events.
    void registerToken(const QString& token);
    void failRegistration();
    void deliverTags(const QMap<QString, QString>& tags);
    void deliverTags() { deliverTags(tags); }   // what the device holds
    void failTags();
    void notify();
    void resumeFromNotification();
    void dismissAlert();

    QList<Start> starts;
    int loadTagsCalls = 0;
    QList<QPair<QString, QString>> setTagCalls;
    QMap<QString, QString> tags;   // the device's tags, kept up to date by setTag

private:
    bool m_supported = true;
    bool m_notifications = true;
    Handlers m_handlers;
};
