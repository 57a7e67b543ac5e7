/*
 * Starts the app on the fake platform and drives it for a test. Navigation and taps go through the
 * running shell and then settle, so the caller looks at a finished state, not a half-done one.
 */
#include "support/ScreenTest.h"
#include "data/Holders.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/display/DisplayObject.h"
#include "support/Tap.h"
#include "support/TestApp.h"
#include <QtTest>

ScreenTest::ScreenTest(Device device, const QString& deviceId, const BeforeStart& beforeStart)
{
    // The holders are static, so values left by an earlier test in the same process would
    // otherwise reach this one.
    Holders::resetAll();
    if (device == Device::Android)
        platform.device.makeAndroid();
    else if (device == Device::Ios)
        platform.device.makeIos();
    if (!deviceId.isEmpty())
        platform.device.id = deviceId;
    if (beforeStart)
        beforeStart(platform);
    main = TestApp::start(platform);
    QVERIFY(platform.settle());
}

bool ScreenTest::shown(const QString& name) const { return screen(name)->isVisible(); }

NavigationRecorder& ScreenTest::record(const QString& name)
{
    // Replacing the pointer destroys the former recorder: a reference returned by an earlier call
    // must not be used after this.
    recorder = std::make_unique<NavigationRecorder>(screen(name));
    return *recorder;
}

void ScreenTest::navigate(const QString& sender, const QString& id)
{
    NavigationEvent::send(screen(sender), id);
    QVERIFY(platform.settle());
}

void ScreenTest::tap(const QString& name)
{
    QVERIFY(Tap::on(name));
    QVERIFY(platform.settle());
}

void ScreenTest::logInMember(const QString& identity)
{
    User_db::IDENT_ID = identity;
    // The home page then only redraws when it opens, so nothing else is posted.
    User_db::profile_refresh = false;
    navigate(QStringLiteral("Login"), QStringLiteral("LoginSuccess"));
    // Forgets what the start and the login sent, so a test counts requests from zero.
    platform.service.clearRequests();
}
