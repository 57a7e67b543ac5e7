#pragma once
#include "platform/Platform.h"
#include "support/AnalyticsRecorder.h"
#include "support/FakeAppLifecycle.h"
#include "support/FakeClock.h"
#include "support/FakeDeviceInfo.h"
#include "support/FakeKeyValueStore.h"
#include "support/FakeMemberService.h"
#include "support/FakeProtectedStore.h"
#include "support/FakePushClient.h"
#include "support/RatingRecorder.h"
#include "support/ScriptedDialogs.h"
#include "support/ShareRecorder.h"
#include "support/UrlRecorder.h"

// Every platform service as a fake, installed for as long as this object lives:
//
//   TestPlatform p;
//   p.service.reply("login", "r=2");
//   ... QVERIFY(p.settle());
//   p.dialogs.answer("Evet");
//   p.clock.advance(301000);
//
// The platform installed before is put back on destruction.
class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    // Runs what is pending (posted events, zero-delay timers, the fake clock's timers due now)
    // until nothing is left. Returns false if it had to give up on work that never ends; a test
    // that ignored that would go on checking a half-run app, so the result must be looked at.
    [[nodiscard]] bool settle();

    FakeMemberService service;
    FakeKeyValueStore store;
    FakeProtectedStore protectedStore;
    FakeClock clock;
    FakeDeviceInfo device;
    ScriptedDialogs dialogs;
    AnalyticsRecorder analytics;
    FakePushClient push;
    ShareRecorder share;
    RatingRecorder rating;
    UrlRecorder urls;
    FakeAppLifecycle lifecycle;

private:
    Platform m_previous;
};
