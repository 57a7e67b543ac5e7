/*
 * Creates the desktop services as members of one object and publishes their addresses through
 * Platform::install(). QtPlatform::install() keeps that object in g_installed and replaces it when
 * called again.
 */
#include "platform/qt/QtPlatform.h"
#include "platform/Platform.h"
#include "platform/qt/DesktopAnalytics.h"
#include "platform/qt/DesktopPushClient.h"
#include "platform/qt/DesktopRatingPrompt.h"
#include "platform/qt/DesktopShareComposer.h"
#include "platform/qt/QtAppLifecycle.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDeviceInfo.h"
#include "platform/qt/QtHttpTransport.h"
#include "platform/qt/QtKeyValueStore.h"
#include "platform/qt/QtNativeDialogs.h"
#include "platform/qt/QtProtectedStore.h"
#include "platform/qt/QtUrlOpener.h"
#include <QCoreApplication>
#include <QPointer>

namespace {
// Owned by the application object, so the services go before Qt does.
struct DesktopServices : QObject {
    // The application object becomes the parent and later deletes this one, so it has to exist by
    // now.
    explicit DesktopServices(const QSize& screenSize) : QObject(QCoreApplication::instance()), device(screenSize)
    {
        Platform platform;
        platform.http = &http;
        platform.store = &store;
        platform.protectedStore = &protectedStore;
        platform.clock = &clock;
        platform.device = &device;
        platform.dialogs = &dialogs;
        platform.analytics = &analytics;
        platform.push = &push;
        platform.share = &share;
        platform.rating = &rating;
        platform.urls = &urls;
        platform.lifecycle = &lifecycle;
        Platform::install(platform);
    }
    ~DesktopServices() override
    {
        // The http address tells whether the published set is still this one; a set installed by
        // someone else stays. This body runs before the members are destroyed, so the pointers are
        // withdrawn while they are still valid.
        if (Platform::current().http == &http)
            Platform::install(Platform());
    }

    QtHttpTransport http;
    QtKeyValueStore store;
    QtProtectedStore protectedStore;
    QtClock clock;
    QtDeviceInfo device;
    QtNativeDialogs dialogs;
    DesktopAnalytics analytics;
    DesktopPushClient push;
    DesktopShareComposer share;
    DesktopRatingPrompt rating;
    QtUrlOpener urls;
    QtAppLifecycle lifecycle;
};

QPointer<DesktopServices> g_installed;
}  // namespace

void QtPlatform::install(const QSize& screenSize)
{
    // The old set goes first, since its destructor empties Platform and the new constructor then
    // fills it. On the first call, or after the application has deleted the set, the QPointer is
    // null and the delete does nothing.
    delete g_installed.data();
    g_installed = new DesktopServices(screenSize);
}
