#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"

std::unique_ptr<Main> TestApp::start(TestPlatform& platform)
{
    AppSharedObject::preload({});
    platform.settle();
    return std::make_unique<Main>();
}
