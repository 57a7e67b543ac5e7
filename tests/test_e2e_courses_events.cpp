// Courses and events end to end, through real HTTP on the loopback interface against the demo
// member service in this process: the course cards with their pictures fitted, a course detail,
// an attendance chosen, posted on back and read again on reopening, and the past events. Pictures
// of the screens go to $ZUK_TEST_ARTEFACTS.
#include "DemoData.h"
#include "DemoService.h"
#include "Main.h"
#include "StartProject.h"
#include "component/PictureArea/PictureArea.h"
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "platform/qt/QtHttpTransport.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikGecmisList.h"
#include "screens/EtkinlikList.h"
#include "screens/EtkinlikOku.h"
#include "screens/EtkinlikOkuList.h"
#include "screens/Kurs.h"
#include "screens/KursList.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/list/EtkinlikListClip.h"
#include "screens/list/EtkinlikOkuListClip.h"
#include "screens/list/KursListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include <QElapsedTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Every test builds its own Road on the stack, which brings up a fresh demo service and a fresh
// app with the demo member let in. The attendance one test posts therefore goes to a service no
// other test uses.
struct Road {
    Road()
    {
        // The tests run in one process and the data classes are static, so what an earlier test
        // loaded is dropped before the app starts.
        Holders::resetAll();
        platform.device.makeAndroid();
        platform.device.screen = QSize(1080, 1920);
        DemoData data;
        QVERIFY(data.load(DemoData::defaultDir()));
        service = std::make_unique<DemoService>(std::move(data));
        service->setLogging(false);
        // Port 0 lets the system pick a free port, so the service's addresses can be read only
        // after this call, and they must be in GeneralSettings before the app starts making
        // requests.
        QVERIFY(service->listen(0));
        // A copy of the current platform with only the transport replaced: requests travel over
        // real HTTP while the rest, the clock included, stays under the test's control.
        Platform real = Platform::current();
        real.http = &http;
        Platform::install(real);
        GeneralSettings::DOMAIN = service->serviceUrl().toString();
        GeneralSettings::IMG_PATH = service->imageUrl().toString();
        main = TestApp::start(platform);
        QVERIFY(platform.settle());
        // The demo member, let in as a login lets one in.
        User_db::IDENT_ID = QStringLiteral("10000000146");
        User_db::profile_refresh = false;
        navigate("Login", "LoginSuccess");
    }

    // The cast is unchecked, so T must be the class registered under that name.
    template <class T> T* screen(const QString& name) const { return static_cast<T*>(main->shell()->screen(name)); }
    // Settling does not wait for the service's answer; callers that need loaded data follow with
    // waitFor.
    void navigate(const QString& from, const QString& id)
    {
        NavigationEvent::send(screen<DisplayObject>(from), id);
        QVERIFY(platform.settle());
    }
    // Runs the network, the service and the frames until the condition holds.
    bool waitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        // Two clocks run here: the limit is measured in real time, while the app's own clock moves
        // one frame per pass. The condition is called again and again, so it must have no side
        // effects.
        while (!condition() && timer.elapsed() < ms) {
            // Client and service share this event loop, so a blocking wait would keep the reply
            // from ever being sent.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            platform.clock.advance(FakeClock::FRAME_MS);
            if (!platform.settle()) {
                // QVERIFY returns no value and cannot be used in a function returning bool, hence
                // the direct call.
                QTest::qFail("the platform did not settle", __FILE__, __LINE__);
                return false;
            }
        }
        return condition();
    }
    void tapOn(const DisplayObject* element)
    {
        Tap::at(Tap::centreOf(element));
        QVERIFY(platform.settle());
    }

    // Members are destroyed in reverse order, so the app goes first, while the transport it was
    // given by address, the service and the platform still exist.
    TestPlatform platform;
    QtHttpTransport http;
    std::unique_ptr<DemoService> service;
    std::unique_ptr<Main> main;
};

// Rows come in display order and stay owned by the list. Each child is cast unchecked, so the list
// must hold nothing but Row; call this again once a list has been filled anew.
template <class Row> QList<Row*> rowsOf(const ListView* list)
{
    QList<Row*> rows;
    for (DisplayObject* child : list->list_mc->children())
        rows << static_cast<Row*>(child);
    return rows;
}
}  // namespace

class TestE2eCoursesEvents : public QObject {
    Q_OBJECT
private slots:
    void coursesWithTheirPictures();
    void attendanceSeenOnReopening();
    void pastEvents();
};

void TestE2eCoursesEvents::coursesWithTheirPictures()
{
    Road road;
    auto* kurs = road.screen<Kurs>("Kurs");
    road.navigate("AnaSayfa", "MenuKursStart");
    QVERIFY(road.waitFor([&] { return kurs->state() == Kurs::State::List; }));
    const QList<KursListClip*> cards = rowsOf<KursListClip>(kurs->kursList());
    QCOMPARE(cards.size(), 6);
    // The first two cards in view: 16:9 fills the area, 4:3 fills its width.
    QVERIFY(road.waitFor([&] { return cards.at(0)->parts.picture->fitted() && cards.at(1)->parts.picture->fitted(); }));
    QCOMPARE(cards.at(0)->parts.picture->picture->size(), QSizeF(1013, 570));
    // The picture covers its area instead of fitting inside it: 1013 wide at 4:3 is 759.75 high,
    // well over the 570 that 16:9 takes.
    QCOMPARE(cards.at(1)->parts.picture->picture->size(), QSizeF(1013, 759));
    // A missing picture is known only after its request has failed, so the fourth card is awaited
    // as failed; it would never become fitted.
    QVERIFY(road.waitFor([&] { return cards.at(2)->parts.picture->fitted() && cards.at(3)->parts.picture->failed(); }));
    // At this height a 21:9 picture is 1330 wide, more than the card's 1013.
    QCOMPARE(cards.at(2)->parts.picture->picture->size().height(), 570.0);   // 21:9 fills the height
    QVERIFY(cards.at(3)->parts.picture->placeholder->isVisible());           // its picture is missing
    QVERIFY(cards.at(2)->parts.name_txt->text().endsWith("..."));
    Snapshot::save(*Stage::current(), "e2e-kurs-list");

    auto* oku = road.screen<KursOku>("KursOku");
    road.tapOn(cards.at(0));
    QVERIFY(road.waitFor([&] { return oku->kursOkuList()->kursBody() && oku->kursOkuList()->isVisible(); }));
    KursOkuListClip* body = oku->kursOkuList()->kursBody();
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("1"));
    QCOMPARE(body->kayit_txt->text(), QStringLiteral("Bu Kursa Kayıtlı Görünüyorsunuz."));
    QVERIFY(road.waitFor([&] { return body->header.picture->fitted(); }));
    // The header spans the 1080 screen width set in Road, and 16:9 makes that 607.5 high, expected
    // as 608.
    QCOMPARE(body->header.picture->picture->size(), QSizeF(1080, 608));
    Snapshot::save(*Stage::current(), "e2e-kurs-detail");
}

void TestE2eCoursesEvents::attendanceSeenOnReopening()
{
    Road road;
    auto* page = road.screen<Etkinlik>("Etkinlik");
    auto* oku = road.screen<EtkinlikOku>("EtkinlikOku");
    road.navigate("AnaSayfa", "MenuEtkinlikStart");
    QVERIFY(road.waitFor([&] { return page->eventsState() == Etkinlik::State::List; }));
    QCOMPARE(rowsOf<EtkinlikListClip>(page->etkinlikList()).size(), 6);   // the entry row and five events
    Snapshot::save(*Stage::current(), "e2e-etkinlik-list");

    const auto openFirst = [&] {
        // Row 0 leads to the past events, so the first event is row 1, though its record is at
        // index 0 of Etkinlik_db::list_ar.
        road.tapOn(rowsOf<EtkinlikListClip>(page->etkinlikList()).at(1));
        QVERIFY(road.waitFor([&] { return oku->etkinlikOkuList()->etkinlikBody() != nullptr; }));
    };
    openFirst();
    EtkinlikOkuListClip* body = oku->etkinlikOkuList()->etkinlikBody();
    // The demo member is going, one of 13.
    QCOMPARE(body->gidenler_txt->text(), QStringLiteral("13 Kişi"));
    QCOMPARE(body->dusunenler_txt->text(), QStringLiteral("5 Kişi"));
    QCOMPARE(body->gidiyorum_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
    // One button carries the choices side by side and the x of the tap selects one. Its centre
    // supplies only the height; x 1000 lies near the right edge of the 1080 screen.
    const QPointF band = Tap::centreOf(body->katilim_btn);
    Tap::at(QPointF(1000, band.y()));   // "Belki"
    QVERIFY(road.platform.settle());
    // Only settle has run since the tap, so the page itself moves the member from one count to the
    // other: 13 to 12 and 5 to 6.
    QCOMPARE(body->gidenler_txt->text(), QStringLiteral("12 Kişi"));
    QCOMPARE(body->dusunenler_txt->text(), QStringLiteral("6 Kişi"));
    QVERIFY(road.waitFor([&] { return body->header.picture->fitted(); }));
    Snapshot::save(*Stage::current(), "e2e-etkinlik-detail");
    road.tapOn(road.main->stage()->findVisible("back_btn"));
    QVERIFY(!oku->isVisible());

    // Closed and opened again: the list is fetched anew and the status read back from the service.
    road.navigate("Etkinlik", "EtkinlikClose");
    road.navigate("AnaSayfa", "MenuEtkinlikStart");
    QVERIFY(road.waitFor([&] { return page->eventsState() == Etkinlik::State::List; }));
    // The fetched list still says "0" after the choice, so the "2" checked below must come with
    // the event's detail.
    QCOMPARE(Etkinlik_db::list_ar.at(0).my, QStringLiteral("0"));
    openFirst();
    // The page was opened anew, so the body is asked for again instead of relying on the earlier
    // pointer.
    body = oku->etkinlikOkuList()->etkinlikBody();
    QCOMPARE(body->record().my, QStringLiteral("2"));
    QCOMPARE(body->gidenler_txt->text(), QStringLiteral("12 Kişi"));
    QCOMPARE(body->dusunenler_txt->text(), QStringLiteral("6 Kişi"));
    QCOMPARE(body->belki_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
}

void TestE2eCoursesEvents::pastEvents()
{
    Road road;
    auto* page = road.screen<Etkinlik>("Etkinlik");
    road.navigate("AnaSayfa", "MenuEtkinlikStart");
    QVERIFY(road.waitFor([&] { return page->eventsState() == Etkinlik::State::List; }));
    road.tapOn(rowsOf<EtkinlikListClip>(page->etkinlikList()).at(0));
    // The past events load inside the same page under a state of their own, apart from
    // eventsState.
    QVERIFY(road.waitFor([&] { return page->pastState() == Etkinlik::State::List; }));
    QVERIFY(page->gecmisList()->isVisible());
    QCOMPARE(page->gecmisList()->list_mc->numChildren(), 4);
    Snapshot::save(*Stage::current(), "e2e-etkinlik-past");
    road.tapOn(road.main->stage()->findVisible("back_btn"));
    // Back leaves only the past mode; the page stays open and its list of events shows again.
    QVERIFY(!page->pastMode());
    QVERIFY(page->etkinlikList()->isVisible());
}

QTEST_MAIN(TestE2eCoursesEvents)
#include "test_e2e_courses_events.moc"
