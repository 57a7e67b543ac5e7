/*
 * Drives the app's screens in tests against a demo service that runs in the same process and is
 * reached over a real HTTP transport. The service must be listening before the platform setup
 * runs, because the setup reads its addresses. Tests then act through taps and the back key, and
 * wait by pumping events until a condition holds or time runs out.
 */
#include "support/DemoRoad.h"
#include "DemoData.h"
#include "data/Menu_db.h"
#include "platform/display/Stage.h"
#include "screens/AnaSayfa.h"
#include "screens/MenuList.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

DemoRoadService::DemoRoadService()
{
    DemoData data;
    if (!data.load(DemoData::defaultDir()))
        qFatal("the demo data set did not load");
    service = std::make_unique<DemoService>(std::move(data));
    service->setLogging(false);
    // Port 0 lets the system pick a free port, which is why the addresses are later asked of the
    // service.
    if (!service->listen(0))
        qFatal("the demo service did not listen: %s", qPrintable(service->errorString()));
}

DemoRoad::DemoRoad(const QSize& screen, bool storedIdentity, Device device)
    : ScreenTest(device, QStringLiteral("phone-1"), [this, screen, storedIdentity](TestPlatform& p) {
          p.device.screen = screen;
          if (storedIdentity) {
              p.store.values.insert(AppSharedObject::USER_OBJECT_ID, MEMBER);
              p.protectedStore.values.insert(AppSharedObject::USER_PASS, PASSWORD);
          }
          // Copies the installed test platform and swaps only the transport, so the other services
          // stay as the test set them up.
          Platform real = Platform::current();
          real.http = &http;
          Platform::install(real);
          GeneralSettings::DOMAIN = service->serviceUrl().toString();
          GeneralSettings::IMG_PATH = service->imageUrl().toString();
      })
{
}

bool DemoRoad::waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any events run, so one already true returns at once. The
    // limit is checked between passes, so a slow pass can overrun it.
    while (!condition() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A value is returned here, so a failure to settle is recorded rather than verified.
        if (!platform.settle()) {
            QTest::qFail("the platform did not settle", __FILE__, __LINE__);
            return false;
        }
    }
    return condition();
}

// The condition is never met, so events are pumped for the whole time.
void DemoRoad::idle(int ms) { waitFor([] { return false; }, ms); }

AnaSayfa* DemoRoad::home() const { return screen<AnaSayfa>(QStringLiteral("AnaSayfa")); }

bool DemoRoad::gridDrawn() const
{
    // list_mc may still be null, so it is tested before its children are counted.
    return home()->isVisible() && home()->menuList()->isVisible() && home()->menuList()->list_mc &&
           home()->menuList()->list_mc->numChildren() > 0 && !shown(QStringLiteral("Loader"));
}

bool DemoRoad::openTile(int entryId)
{
    MenuList* grid = home()->menuList();
    if (!grid->list_mc)
        return false;
    for (DisplayObject* child : grid->list_mc->children()) {
        // The cast is unchecked: the list may hold nothing but MenuListClip children.
        auto* clip = static_cast<MenuListClip*>(child);
        if (Menu_db::list_ar.value(clip->bg_num).id == entryId) {
            Tap::at(Tap::centreOf(clip));
            // False therefore means either no such tile or a platform that did not settle after
            // the tap.
            return platform.settle();
        }
    }
    return false;
}

void DemoRoad::backKey()
{
    platform.lifecycle.pressBack();
    QVERIFY(platform.settle());
}

void DemoRoad::savePicture(const QString& name) const
{
    const QString dir = qEnvironmentVariable("ZUK_TEST_ARTEFACTS", QDir::tempPath());
    QDir().mkpath(dir);
    const QSize size = main->stage()->size();
    // The stage size is part of the name, as in "home_1080x1920.png", so pictures taken at
    // different sizes do not overwrite each other.
    const QString file = QStringLiteral("%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height());
    QVERIFY2(main->stage()->render().save(QDir(dir).filePath(file)), qPrintable(file));
}
