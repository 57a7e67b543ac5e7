#pragma once
#include "platform/AnalyticsService.h"
#include "platform/AppLifecycle.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpTransport.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeDialogs.h"
#include "platform/ProtectedStore.h"
#include "platform/PushClient.h"
#include "platform/RatingPrompt.h"
#include "platform/ShareComposer.h"
#include "platform/UrlOpener.h"

// The one place through which the app reaches what the phone provides. The app installs the Qt
// implementations at start; a test installs its fakes, all at once.
class Platform {
public:
    HttpTransport* http = nullptr;
    KeyValueStore* store = nullptr;
    ProtectedStore* protectedStore = nullptr;
    Clock* clock = nullptr;
    DeviceInfo* device = nullptr;
    NativeDialogs* dialogs = nullptr;
    AnalyticsService* analytics = nullptr;
    PushClient* push = nullptr;
    ShareComposer* share = nullptr;
    RatingPrompt* rating = nullptr;
    UrlOpener* urls = nullptr;
    AppLifecycle* lifecycle = nullptr;

    static Platform& current();
    static void install(const Platform& platform);
};
