/*
 * Abstract push client whose results and events all come back through one set of callbacks, handed
 * over in start. Call start before loadTags, so that there are handlers to take its answer.
 */
#pragma once
#include <QMap>
#include <QString>
#include <functional>

// The push-notification service's client. Events come back through the handlers set on it.
class PushClient {
public:
    // Each handler is empty until assigned; test it before calling, since an empty std::function
    // throws.
    struct Handlers {
        std::function<void(const QString& token)> tokenRegistered;
        std::function<void()> registrationFailed;
        std::function<void(const QMap<QString, QString>& tags)> tagsLoaded;
        std::function<void()> tagsFailed;
        std::function<void()> notification;          // in the foreground
        std::function<void()> resumedFromNotification;
        std::function<void()> alertDismissed;
    };

    virtual ~PushClient() = default;
    virtual bool supported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void start(const QString& appId, const QString& senderId, bool flag, Handlers handlers) = 0;
    virtual void loadTags() = 0;
    virtual void setTag(const QString& key, const QString& value) = 0;
};
