// The notification settings on the whole shell: one switch per topic, switched on the press,
// each change set on the push service only while its client runs, never a request to the member
// service; the way back by origin, long lists that scroll, and the white rows on the grey screen.
#include "data/Tags_db.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/BildirimAyarlari.h"
#include "screens/BildirimAyarlariList.h"
#include "screens/list/BildirimAyarlariListClip.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "component/ScrollList/ScrollList.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
using Calls = QList<QPair<QString, QString>>;

// The states of the push client the tests tell apart: Unsupported switches off push itself,
// NoNotifications leaves it supported but without notifications, and Running has both.
enum class Push { Running, Unsupported, NoNotifications };

// Replaces the whole list. Row i gets the tag "tag" followed by i + 1, so row 0 is tag1 and row 2
// is tag3, which the expected calls below depend on. Call it before the page opens, as the rows
// take their values at that moment.
void topics(const QStringList& values)
{
    Tags_db::list_ar.clear();
    for (int i = 0; i < values.size(); ++i)
        Tags_db::list_ar.append({QStringLiteral("tag%1").arg(i + 1), values.at(i), QStringLiteral("Konu %1 Bildirimleri").arg(i + 1)});
}

const QColor LINE_GREY(0xB8, 0xBB, 0xBC);

// Within one step a channel: a colour drawn in full, not the blended edge of another.
bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) <= 1 && qAbs(qGreen(pixel) - colour.green()) <= 1
        && qAbs(qBlue(pixel) - colour.blue()) <= 1;
}

// A logged-in member on the home page; the push client as the device has it.
struct App : ScreenTest {
    explicit App(Push push = Push::Running, const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Android, QString(), [push, screenSize](TestPlatform& p) {
              p.push.setSupported(push != Push::Unsupported);
              p.push.setNotificationsAvailable(push != Push::NoNotifications);
              p.device.screen = screenSize;
          })
    {
        logInMember();
        record(QStringLiteral("BildirimAyarlari"));
        platform.push.setTagCalls.clear();
    }

    void openFromMenu() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuBildirimAyar_Start")); }

    // Read from the display on each call, so an index refers to the rows as they are now. The cast
    // is unchecked and needs list_mc to hold row clips only.
    QList<BildirimAyarlariListClip*> rows() const
    {
        QList<BildirimAyarlariListClip*> rows;
        for (DisplayObject* child : page->list()->list_mc->children())
            rows << static_cast<BildirimAyarlariListClip*>(child);
        return rows;
    }
    // The row's centre is looked up separately for the press and the release, so the release
    // follows a row that has moved in between. A failed settle ends this helper only, not the
    // calling test.
    void press(int row)
    {
        Stage::current()->pointerPress(Tap::centreOf(rows().at(row)));
        Stage::current()->pointerRelease(Tap::centreOf(rows().at(row)));
        QVERIFY(platform.settle());
    }
    // Reads the drawn switch, where frame 2 is "on". values() reads the stored topics instead, and
    // the tests check both so that the two cannot drift apart.
    bool looksOn(int row) const { return rows().at(row)->switch_mc->frame() == 2; }
    QStringList values() const
    {
        QStringList values;
        for (const TagRecord& topic : std::as_const(Tags_db::list_ar))
            values << topic.value;
        return values;
    }

    // Initialized after the base class but before the constructor's body, so the screen has to
    // exist before the member logs in.
    BildirimAyarlari* page = screen<BildirimAyarlari>(QStringLiteral("BildirimAyarlari"));
};
}  // namespace

class TestNotificationSettings : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheTopics();
    void pressSwitches_data();
    void pressSwitches();
    void pushClient_data();
    void pushClient();
    void twoPressesTwoCalls();
    void pressWithoutReleaseSwitches();
    void closeIdByOrigin_data();
    void closeIdByOrigin();
    void emptyTopics();
    void longListScrolls();
    void rowsOnTheGreyScreen_data();
    void rowsOnTheGreyScreen();
};

void TestNotificationSettings::rowsShowTheTopics()
{
    App app;
    topics({"1", "0", "1"});
    app.openFromMenu();
    QVERIFY(app.shown("BildirimAyarlari"));
    QVERIFY(!app.shown("AnaSayfa"));
    QCOMPARE(app.rows().size(), 3);
    const qreal s = GeneralSettings::scaleFactor;
    for (int i = 0; i < 3; ++i) {
        const QRectF r = app.rows().at(i)->mapRectToScene(app.rows().at(i)->contentBounds());
        // Rows are 110 high and start under the header of 100: row 2 begins at 320 in design
        // units.
        QCOMPARE(r.top(), (100 + 110 * i) * s);
        QCOMPARE(r.height(), 110 * s);
        QCOMPARE(r.width(), 640 * s);
        QCOMPARE(app.rows().at(i)->name_txt->text(), QStringLiteral("Konu %1 Bildirimleri").arg(i + 1));
    }
    // The additional parentheses keep the commas inside the braces from being read as further
    // macro arguments.
    QCOMPARE((QList<bool>{app.looksOn(0), app.looksOn(1), app.looksOn(2)}), (QList<bool>{true, false, true}));
    // The rows fit: no scrolling list.
    QVERIFY(!app.page->list()->scrollList());

    // Each opening shows the values held at that moment.
    app.navigate(QStringLiteral("BildirimAyarlari"), QStringLiteral("BildirimAyarlari1Close"));
    // Changed while the page is closed, so the new look can only come from reading the topics
    // again on opening.
    Tags_db::list_ar[0].value = QStringLiteral("0");
    app.openFromMenu();
    QVERIFY(!app.looksOn(0));
    QVERIFY(app.platform.service.requests.isEmpty());
}

// Only "1" counts as on. Anything else, "x" and the empty text included, shows as off and becomes
// "1" on a press, so an odd value is not sent on.
void TestNotificationSettings::pressSwitches_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shownOn");
    QTest::addColumn<QString>("after");
    QTest::newRow("1") << "1" << true << "0";
    QTest::newRow("0") << "0" << false << "1";
    QTest::newRow("x") << "x" << false << "1";
    QTest::newRow("empty") << "" << false << "1";
}

void TestNotificationSettings::pressSwitches()
{
    QFETCH(QString, before);
    QFETCH(bool, shownOn);
    QFETCH(QString, after);
    App app;
    // The first topic stays at "1" throughout and shows that a press on the second row leaves its
    // neighbour alone.
    topics({"1", before});
    app.openFromMenu();
    QCOMPARE(app.looksOn(1), shownOn);
    app.press(1);
    QCOMPARE(app.values(), (QStringList{"1", after}));
    QCOMPARE(app.looksOn(1), after == QLatin1String("1"));
    QCOMPARE(app.platform.push.setTagCalls, (Calls{{"tag2", after}}));
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestNotificationSettings::pushClient_data()
{
    QTest::addColumn<int>("push");
    QTest::addColumn<bool>("sent");
    QTest::newRow("running") << int(Push::Running) << true;
    QTest::newRow("push unsupported") << int(Push::Unsupported) << false;
    QTest::newRow("notifications unavailable") << int(Push::NoNotifications) << false;
}

void TestNotificationSettings::pushClient()
{
    QFETCH(int, push);
    QFETCH(bool, sent);
    App app{Push(push)};
    // Confirms the starting state first; without it, an empty list of calls below could have
    // another cause.
    QCOMPARE(app.platform.push.started(), sent);
    topics({"1", "1"});
    app.openFromMenu();
    app.press(0);
    // The switch and the topic change in any case.
    QCOMPARE(app.values(), (QStringList{"0", "1"}));
    QVERIFY(!app.looksOn(0));
    QCOMPARE(app.platform.push.setTagCalls, (sent ? Calls{{"tag1", "0"}} : Calls{}));
}

void TestNotificationSettings::twoPressesTwoCalls()
{
    App app;
    topics({"0", "1", "1"});
    app.openFromMenu();
    app.press(2);
    app.press(2);
    QCOMPARE(app.values(), (QStringList{"0", "1", "1"}));
    QVERIFY(app.looksOn(2));
    // The value ends where it began, yet both changes have to be sent, in order: the calls are
    // neither merged nor held back.
    QCOMPARE(app.platform.push.setTagCalls, (Calls{{"tag3", "0"}, {"tag3", "1"}}));
}

void TestNotificationSettings::pressWithoutReleaseSwitches()
{
    App app;
    topics({"1"});
    app.openFromMenu();
    Stage::current()->pointerPress(Tap::centreOf(app.rows().first()));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.values(), QStringList{"0"});
    QCOMPARE(app.platform.push.setTagCalls, (Calls{{"tag1", "0"}}));
    // The release that follows switches nothing more.
    Stage::current()->pointerRelease(Tap::centreOf(app.rows().first()));
    // A second switch on the release would bring the value back to "1", which the comparison below
    // would show.
    QVERIFY(app.platform.settle());
    QCOMPARE(app.values(), QStringList{"0"});
}

void TestNotificationSettings::closeIdByOrigin_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("closeId");
    QTest::addColumn<QString>("then");
    QTest::newRow("menu") << "menu" << "BildirimAyarlari1Close" << "AnaSayfa";
    QTest::newRow("bildirim") << "bildirim" << "BildirimAyarlari2Close" << "Bildirim";
    // An unknown origin is treated like "bildirim" and leads back to the notifications, not to the
    // home page.
    QTest::newRow("no origin") << "" << "BildirimAyarlari2Close" << "Bildirim";
}

void TestNotificationSettings::closeIdByOrigin()
{
    QFETCH(QString, origin);
    QFETCH(QString, closeId);
    QFETCH(QString, then);
    App app;
    topics({"1"});
    if (origin == QLatin1String("menu")) {
        app.openFromMenu();
    } else if (origin == QLatin1String("bildirim")) {
        app.navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuBildirimStart"));
        app.navigate(QStringLiteral("Bildirim"), QStringLiteral("BildirimAyarStart"));
    } else {
        // No menu step leads to an empty origin, so the page is opened directly. Home is put away
        // by hand here, which the navigation does in the other two cases.
        app.screen<Screen>(QStringLiteral("AnaSayfa"))->disposeTemporarily();
        app.page->open(origin);
    }
    QVERIFY(app.shown("BildirimAyarlari"));
    QCOMPARE(app.page->screen, origin);
    // Opening by way of the notifications may already have made requests; cleared here, the count
    // below covers only the reload on the way back.
    app.platform.service.clearRequests();
    // The back arrow and the phone's back key go the same way.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{closeId});
    QVERIFY(!app.shown("BildirimAyarlari"));
    QVERIFY(app.shown(then));
    if (then == QLatin1String("Bildirim")) {
        QCOMPARE(app.platform.service.count(QStringLiteral("notification")), 1);   // the notifications reload
        // Opens the page a second time to try the arrow. In the row without an origin it now comes
        // from Bildirim, which is on screen, and the expected id is the same.
        app.navigate(QStringLiteral("Bildirim"), QStringLiteral("BildirimAyarStart"));
    } else {
        app.openFromMenu();
    }
    // Drops the id of the first close, so that the comparison sees the arrow's alone.
    app.recorder->clear();
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList{then == QLatin1String("Bildirim") ? QStringLiteral("BildirimAyarlari2Close")
                                                                               : QStringLiteral("BildirimAyarlari1Close")});
}

// No topics must give an open but empty page, without a scrolling list and without a call to the
// push service.
void TestNotificationSettings::emptyTopics()
{
    App app;
    Tags_db::list_ar.clear();
    app.openFromMenu();
    QVERIFY(app.shown("BildirimAyarlari"));
    QVERIFY(app.rows().isEmpty());
    QVERIFY(!app.page->list()->scrollList());
    QVERIFY(app.platform.push.setTagCalls.isEmpty());
}

// With more topics than fit, the list scrolls; a press counts unless the scrolling list still
// reports the drag of the gesture before (a throw under way), and a drag that starts on a row
// switches that row, since the press comes before any movement.
void TestNotificationSettings::longListScrolls()
{
    App app;
    QStringList many;
    // 14 rows of 110 take 1540 design units, more than the design's whole height of 1136, so the
    // list has to scroll.
    for (int i = 0; i < 14; ++i)
        many << QStringLiteral("1");
    topics(many);
    app.openFromMenu();
    ScrollList* scroll = app.page->list()->scrollList();
    QVERIFY(scroll);

    const QPointF from = Tap::centreOf(app.rows().at(3));
    Stage* stage = Stage::current();
    stage->pointerPress(from);
    // Eight steps of 40 make a real drag of 320. The release comes at the place of the last move,
    // so it adds no distance of its own.
    for (int i = 1; i <= 8; ++i)
        stage->pointerMove(from - QPointF(0, 40 * i));
    QVERIFY(scroll->isMoving());
    stage->pointerRelease(from - QPointF(0, 320));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.values().at(3), QStringLiteral("0"));   // the drag's press switched its row
    QCOMPARE(app.platform.push.setTagCalls.size(), 1);

    // During the throw the list still moves: a press is ignored.
    QVERIFY(app.page->list()->isMoving());
    const BildirimAyarlariListClip* under = nullptr;
    // A fixed point in the middle of the list, in design units times the scale. The loop finds the
    // row lying there now, whose index is not known beforehand.
    const QPointF mid(320 * GeneralSettings::scaleFactor, 600 * GeneralSettings::scaleFactor);
    for (const BildirimAyarlariListClip* row : app.rows())
        if (row->mapRectToScene(row->contentBounds()).contains(mid))
            under = row;
    QVERIFY(under);
    stage->pointerPress(mid);
    stage->pointerRelease(mid);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.push.setTagCalls.size(), 1);
    // The one "0" is still the row switched by the drag, so the ignored press changed neither the
    // topics nor the calls.
    QCOMPARE(app.values().count(QStringLiteral("0")), 1);

    // Once at rest, the next press counts.
    app.platform.clock.advance(3000);
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->list()->isMoving());
    stage->pointerPress(mid);
    stage->pointerRelease(mid);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.push.setTagCalls.size(), 2);
    // bg_num is the row's index in the topic list and leads to its tag. Expecting "0" requires
    // that the row found during the throw still lies under the point, and that it is not row 3,
    // which would go back to "1".
    QCOMPARE(app.platform.push.setTagCalls.last(), (QPair<QString, QString>{Tags_db::list_ar.at(under->bg_num).tag, "0"}));
}

void TestNotificationSettings::rowsOnTheGreyScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

// Each row white from edge to edge with the grey line along its foot, the screen light grey below
// the last one down to its foot, read from the picture.
void TestNotificationSettings::rowsOnTheGreyScreen()
{
    QFETCH(QSize, screen);
    App app(Push::Running, screen);
    topics({"1", "0", "1"});
    app.openFromMenu();
    const QImage image = app.main->stage()->render();
    QVERIFY(!Snapshot::save(image, QStringLiteral("notification_settings_%1x%2").arg(screen.width()).arg(screen.height()))
                 .isEmpty());
    const qreal s = GeneralSettings::scaleFactor;
    QVERIFY(near(image.pixel(image.width() / 2, 3), ColorSettings::navigation_bar_bg));
    for (const BildirimAyarlariListClip* row : app.rows()) {
        const QRectF r = row->mapRectToScene(row->contentBounds());
        const QRectF name = row->name_txt->mapRectToScene(row->name_txt->contentBounds());
        const QRectF toggle = row->switch_mc->mapRectToScene(row->switch_mc->contentBounds());
        // Below the line above it and above its own: white at both edges, beside and between the
        // name and the switch.
        const int top = int(std::ceil(r.top())) + 1;
        const int middle = int(r.center().y());
        const int line = int(std::ceil(r.bottom() - 2));
        for (const int y : {top, middle, int(r.bottom() - 2) - 1}) {
            for (const int x : {0, int(name.left() / 2), int(name.right() + toggle.left()) / 2, image.width() - 1})
                QVERIFY2(near(image.pixel(x, y), Qt::white), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
        // The line is 2 pixels high: the pixel row wholly inside it, wherever the row lands.
        for (const int x : {0, image.width() / 2, image.width() - 1})
            QVERIFY2(near(image.pixel(x, line), LINE_GREY), qPrintable(QStringLiteral("%1,%2").arg(x).arg(line)));
    }
    const int foot = int(std::ceil(app.rows().last()->mapRectToScene(app.rows().last()->contentBounds()).bottom()));
    for (const int y : {foot, (foot + image.height()) / 2, int(800 * s), image.height() - 1})
        for (const int x : {0, int(320 * s), image.width() - 1})
            QVERIFY2(near(image.pixel(x, y), BildirimAyarlariListClip::SCREEN_GREY),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

QTEST_MAIN(TestNotificationSettings)
#include "test_notification_settings.moc"
