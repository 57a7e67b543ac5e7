#pragma once
#include "DemoService.h"
#include "platform/qt/QtHttpTransport.h"
#include "support/ScreenTest.h"
#include <QSize>
#include <functional>
#include <memory>

class AnaSayfa;

// What a road needs before the app starts: the demo member service on a free loopback port and
// the Qt transport that reaches it.
struct DemoRoadService {
    DemoRoadService();
    QtHttpTransport http;
    std::unique_ptr<DemoService> service;
};

// The whole app against the demo member service over real HTTP on the loopback interface, the
// service running in this process with the demo data set, through the real scene:
//
//   DemoRoad road;                                   // the demo member's identity on the device
//   QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
//   QVERIFY(road.openTile(4));                       // the tile of that Menu_db id
//   QVERIFY(road.waitFor([&] { return road.shown("Inbox"); }));
//   road.savePicture("inbox");                       // $ZUK_TEST_ARTEFACTS/inbox_640x1136.png
//
// Each road starts from fresh demo data, so what one test sends is not seen by the next.
class DemoRoad : private DemoRoadService, public ScreenTest {
public:
    static inline const QString MEMBER = QStringLiteral("10000000146");   // the demo member's identity number
    static inline const QString PASSWORD = QStringLiteral("demo1234");    // and password

    // With storedIdentity the device holds the member's identity and password, so the app opens
    // the home grid by itself; without, the login screen.
    explicit DemoRoad(const QSize& screen = QSize(640, 1136), bool storedIdentity = true, Device device = Device::Ios);

    // Runs the event loop (the network and the service) until the condition holds or ms pass.
    bool waitFor(const std::function<bool()>& condition, int ms = 10000);
    // Lets whatever was started arrive, for a while, whatever it is.
    void idle(int ms);

    // The home grid drawn with the member's tiles, nothing waited on.
    bool gridDrawn() const;
    AnaSayfa* home() const;
    // Taps the home grid's tile of that Menu_db id; false when the grid has none.
    bool openTile(int entryId);
    // The back key, as the phone sends it.
    void backKey();

    // Writes the stage to $ZUK_TEST_ARTEFACTS (or the temporary folder) as <name>_<w>x<h>.png.
    void savePicture(const QString& name) const;

    DemoService& demo() { return *service; }
};
