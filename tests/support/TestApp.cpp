#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QtTest>

std::unique_ptr<Main> TestApp::start(TestPlatform& platform)
{
    AppSharedObject::preload({});
    // Called where a test cannot stop at once: the failure is recorded and the app still made.
    if (!platform.settle())
        QTest::qFail("the platform did not settle before the start", __FILE__, __LINE__);
    return std::make_unique<Main>();
}
