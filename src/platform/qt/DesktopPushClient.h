#pragma once
#include "platform/PushClient.h"

// A desktop has no push service: nothing registers and no notification arrives.
class DesktopPushClient : public PushClient {
public:
    bool supported() const override { return false; }
    bool notificationsAvailable() const override { return false; }
    void start(const QString&, const QString&, bool, Handlers) override {}
    void loadTags() override {}
    void setTag(const QString&, const QString&) override {}
};
