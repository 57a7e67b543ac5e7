// Push through the shell: how the client is started, the token's hand-over to the member
// service, the reconciliation of the device's tags with the member and the topics, and what a
// notification marks and refreshes.
#include "Main.h"
#include "StartProject.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Kurs_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "objects/Screen.h"
#include "settings/GeneralSettings.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using Tags = QMap<QString, QString>;
using TagCalls = QList<QPair<QString, QString>>;

// The app on the fake platform, at the login screen.
struct Shell {
    // The arrange callback runs after the reset and before the start: earlier, its holder values
    // would be wiped; later, the shell would already have decided whether to start push. The
    // default argument is an empty std::function, which is tested first because calling it would
    // throw.
    explicit Shell(const std::function<void(TestPlatform&)>& arrange = {})
    {
        Holders::resetAll();
        if (arrange)
            arrange(platform);
        main = TestApp::start(platform);
        QVERIFY(platform.settle());
    }

    DisplayObject* screen(const QString& name) const { return main->shell()->screen(name); }
    void send(const QString& id) { NavigationEvent::send(screen(QStringLiteral("Background")), id); }

    TestPlatform platform;
    std::unique_ptr<Main> main;
};

// A member with three topics, as the home page leaves them after a profile record: all on.
void setMember()
{
    // Fills the holders directly, so no profile request is needed. Call it after the Shell is
    // built, because its constructor resets the holders.
    User_db::IDENT_ID = QStringLiteral("12345678901");
    User_db::GROUP = QStringLiteral("3");
    User_db::KAN_GRUBU = QStringLiteral("A Rh+");
    User_db::GRADUATE = QStringLiteral("2004");
    User_db::EDUCATION = QStringLiteral("Lisans");
    Tags_db::list_ar = {{QStringLiteral("tag1"), QStringLiteral("1"), QStringLiteral("Kurs Bildirimleri")},
                        {QStringLiteral("tag2"), QStringLiteral("1"), QStringLiteral("Etkinlik Bildirimleri")},
                        {QStringLiteral("tag3"), QStringLiteral("1"), QStringLiteral("Duyuru Bildirimleri")}};
}

// Everything the device would hold for that member, all topics on.
Tags inStep()
{
    // The first four tags mirror GROUP, KAN_GRUBU, GRADUATE and EDUCATION as set by setMember(),
    // the others its topics. A change to one function has to be made in the other, or the "in
    // step" row would report tags to set.
    return {{"group", "3"}, {"blood", "A Rh+"}, {"graduate", "2004"}, {"edu", "Lisans"},
            {"tag1", "1"},  {"tag2", "1"},      {"tag3", "1"}};
}

// Returns the topics' on and off values in list order, so a test can compare them in one go, for
// example "1", "0", "1" with the second switched off.
QStringList topicValues()
{
    QStringList values;
    for (const TagRecord& topic : std::as_const(Tags_db::list_ar))
        values << topic.value;
    return values;
}
}  // namespace

// The tests play the push service through platform.push: they register tokens, deliver tags or
// raise notifications, then look at the holders, at the calls made back to the client and at the
// requests sent to the member service.
class TestShellPush : public QObject {
    Q_OBJECT
private slots:
    void start_data();
    void start();
    void tokenHandOver_data();
    void tokenHandOver();
    void registrationFailure();
    void tagsRequest_data();
    void tagsRequest();
    void tagsLoaded_data();
    void tagsLoaded();
    void tagsFailed();
    void notification_data();
    void notification();
    void eventsAfterTheShellIsGone();
};

// The client is started only if the service is supported and notifications are available; either
// one missing is enough to prevent it.
void TestShellPush::start_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("notifications");
    QTest::addColumn<bool>("started");

    QTest::newRow("push available") << true << true << true;
    QTest::newRow("notifications off") << true << false << false;
    QTest::newRow("no push service") << false << true << false;
}

void TestShellPush::start()
{
    QFETCH(bool, supported);
    QFETCH(bool, notifications);
    QFETCH(bool, started);

    Shell app([&](TestPlatform& p) {
        p.push.setSupported(supported);
        p.push.setNotificationsAvailable(notifications);
        // Values as an earlier run could leave them. The start has to clear both, even in the rows
        // where the client is not started at all.
        User_db::TOKEN = QStringLiteral("left over");
        User_db::TOKEN_SUCCESS = QStringLiteral("2");
    });
    QCOMPARE(User_db::TOKEN, QString());
    QCOMPARE(User_db::TOKEN_SUCCESS, QStringLiteral("0"));
    QCOMPARE(app.platform.push.starts.size(), started ? 1 : 0);
    // The guard also protects first(), which must not be called on an empty list.
    if (started) {
        const FakePushClient::Start s = app.platform.push.starts.first();
        QCOMPARE(s.appId, GeneralSettings::PUSH_APP_ID);
        QCOMPARE(s.senderId, GeneralSettings::PUSH_SENDER);
        QVERIFY(s.flag);
    }
}

// TOKEN_SUCCESS records which came first: "0" is the state after start, "1" a token that arrived
// before the profile, "2" a profile that arrived before the token. Only in state "2" does the
// arrival of a token post it to the member service.
void TestShellPush::tokenHandOver_data()
{
    QTest::addColumn<QString>("stateBefore");
    QTest::addColumn<QString>("stateAfter");
    QTest::addColumn<int>("posts");

    QTest::newRow("token first") << "0" << "1" << 0;
    QTest::newRow("another token before the profile") << "1" << "1" << 0;
    QTest::newRow("token after the profile") << "2" << "2" << 1;
}

void TestShellPush::tokenHandOver()
{
    QFETCH(QString, stateBefore);
    QFETCH(QString, stateAfter);
    QFETCH(int, posts);

    Shell app;
    setMember();
    User_db::TOKEN_SUCCESS = stateBefore;
    // Requests sent during start-up are dropped, so the counts below cover the token alone.
    app.platform.service.clearRequests();

    app.platform.push.registerToken(QStringLiteral("device-token-1"));
    QVERIFY(app.platform.settle());

    QCOMPARE(User_db::TOKEN, QStringLiteral("device-token-1"));
    QCOMPARE(User_db::TOKEN_SUCCESS, stateAfter);
    QCOMPARE(app.platform.service.count(QStringLiteral("updatetoken")), posts);
    if (posts) {
        const FakeMemberService::Request request = app.platform.service.last(QStringLiteral("updatetoken"));
        QCOMPARE(request.value(QStringLiteral("identid")), User_db::IDENT_ID);
        QCOMPARE(request.value(QStringLiteral("token")), QStringLiteral("device-token-1"));
    }

    // Every later token while the profile came first is handed over again.
    app.platform.push.registerToken(QStringLiteral("device-token-2"));
    QVERIFY(app.platform.settle());
    // The count doubles where the first token was posted, 1 becoming 2, and stays 0 where it was
    // not.
    QCOMPARE(app.platform.service.count(QStringLiteral("updatetoken")), posts * 2);
}

// A failed registration is silent: no token, no change of state and no dialog for the member.
void TestShellPush::registrationFailure()
{
    Shell app;
    app.platform.push.failRegistration();
    QVERIFY(app.platform.settle());
    QCOMPARE(User_db::TOKEN, QString());
    QCOMPARE(User_db::TOKEN_SUCCESS, QStringLiteral("0"));
    QCOMPARE(app.platform.dialogs.shown.size(), 0);
}

// Loading tags depends on the service being supported and not on notifications being available,
// which is a looser condition than the one for starting the client.
void TestShellPush::tagsRequest_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("notifications");
    QTest::addColumn<int>("loads");

    QTest::newRow("push running") << true << true << 1;
    QTest::newRow("supported, notifications off") << true << false << 1;
    QTest::newRow("no push service") << false << false << 0;
}

void TestShellPush::tagsRequest()
{
    QFETCH(bool, supported);
    QFETCH(bool, notifications);
    QFETCH(int, loads);

    Shell app([&](TestPlatform& p) {
        p.push.setSupported(supported);
        p.push.setNotificationsAvailable(notifications);
    });
    // The counter is compared with its value before the id, so tag loads made during start-up do
    // not count.
    const int before = app.platform.push.loadTagsCalls;
    NavigationEvent::send(app.screen("AnaSayfa"), QStringLiteral("TagsLoader"));
    QCOMPARE(app.platform.push.loadTagsCalls - before, loads);
}

// Two rules meet in this table. For the member's own data the app's value wins, so a device
// holding group "7" is told "3". For topics the device wins wherever it holds a value: "0" for
// tag2 causes no call and switches the record to "0" instead. A topic the device does not know is
// set from the record.
void TestShellPush::tagsLoaded_data()
{
    QTest::addColumn<Tags>("device");
    QTest::addColumn<TagCalls>("calls");
    QTest::addColumn<QStringList>("topics");

    QTest::newRow("in step") << inStep() << TagCalls() << QStringList({"1", "1", "1"});

    Tags noGraduate = inStep();
    noGraduate.remove("graduate");
    QTest::newRow("education held, graduation missing")
        << noGraduate << TagCalls({{"graduate", "2004"}}) << QStringList({"1", "1", "1"});

    Tags otherGroup = inStep();
    otherGroup["group"] = "7";
    QTest::newRow("another group") << otherGroup << TagCalls({{"group", "3"}}) << QStringList({"1", "1", "1"});

    // An empty value counts as different from the member's, just as a missing one does.
    Tags emptyBlood = inStep();
    emptyBlood["blood"] = "";
    QTest::newRow("empty value held") << emptyBlood << TagCalls({{"blood", "A Rh+"}}) << QStringList({"1", "1", "1"});

    Tags secondOff = inStep();
    secondOff["tag2"] = "0";
    QTest::newRow("second topic switched off") << secondOff << TagCalls() << QStringList({"1", "0", "1"});

    Tags thirdMissing = inStep();
    thirdMissing.remove("tag3");
    QTest::newRow("third topic unknown to the device")
        << thirdMissing << TagCalls({{"tag3", "1"}}) << QStringList({"1", "1", "1"});

    // The tag4 entry matches no record, so it is neither changed on the device nor added to the
    // topics.
    Tags formerTopic = inStep();
    formerTopic["tag4"] = "0";
    QTest::newRow("a topic the member no longer has stays") << formerTopic << TagCalls() << QStringList({"1", "1", "1"});

    // With nothing on the device every tag is set. TagCalls is a list and not a map, so the order
    // is checked too: member data first, then the topics in list order.
    QTest::newRow("a new device")
        << Tags()
        << TagCalls({{"group", "3"}, {"blood", "A Rh+"}, {"graduate", "2004"}, {"edu", "Lisans"},
                     {"tag1", "1"}, {"tag2", "1"}, {"tag3", "1"}})
        << QStringList({"1", "1", "1"});
}

void TestShellPush::tagsLoaded()
{
    QFETCH(Tags, device);
    QFETCH(TagCalls, calls);
    QFETCH(QStringList, topics);

    Shell app;
    setMember();
    app.platform.push.setTagCalls.clear();

    // The calls are compared right after the delivery without a settle(), so the reconciliation
    // has to happen inside it.
    app.platform.push.deliverTags(device);

    QCOMPARE(app.platform.push.setTagCalls, calls);
    QCOMPARE(topicValues(), topics);
}

// Here the device's state is unknown, so nothing can be compared with it. The second topic shows
// the difference from a normal load: its record says "0", yet "1" is sent for it, and the record
// keeps its "0".
void TestShellPush::tagsFailed()
{
    Shell app;
    setMember();
    Tags_db::list_ar[1].value = QStringLiteral("0");   // switched off earlier
    app.platform.push.setTagCalls.clear();

    app.platform.push.failTags();

    // Everything is set anew, every topic on at the device; the records are left as they are.
    QCOMPARE(app.platform.push.setTagCalls,
             TagCalls({{"group", "3"}, {"blood", "A Rh+"}, {"graduate", "2004"}, {"edu", "Lisans"},
                       {"tag1", "1"}, {"tag2", "1"}, {"tag3", "1"}}));
    QCOMPARE(topicValues(), QStringList({"1", "0", "1"}));
}

// All three events are expected to have the same effect, so each is paired with both states of the
// home page's chain.
void TestShellPush::notification_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("chainEnded");

    for (const char* event : {"foreground", "resumed", "alert dismissed"}) {
        QTest::addRow("%s, before the home page's chain ended", event) << QString(event) << false;
        QTest::addRow("%s, after it ended", event) << QString(event) << true;
    }
}

void TestShellPush::notification()
{
    QFETCH(QString, event);
    QFETCH(bool, chainEnded);

    Shell app;
    // On the login screen after a logout: the badges still refresh once the chain has ended.
    User_db::REGISTER = chainEnded;
    // All flags start out false, so a true one at the end was set by the event. Ilan_db is
    // included to show that a notification leaves it alone.
    Kurs_db::list_refresh = Etkinlik_db::list_refresh = Anket_db::list_refresh = false;
    Bildirim_db::list_refresh = Uyari_db::list_refresh = Ilan_db::list_refresh = false;
    app.platform.service.clearRequests();
    // Holding the refresh's requests keeps the home page's own replies out of the flags.
    app.platform.service.hold(QStringLiteral("checkinbox"));

    if (event == QLatin1String("foreground"))
        app.platform.push.notify();
    else if (event == QLatin1String("resumed"))
        app.platform.push.resumeFromNotification();
    else
        app.platform.push.dismissAlert();
    QVERIFY(app.platform.settle());

    // Five holders are marked for a refresh whether or not the chain has ended; only the badge
    // request further down depends on that.
    QCOMPARE(QList<bool>({Kurs_db::list_refresh, Etkinlik_db::list_refresh, Anket_db::list_refresh,
                          Bildirim_db::list_refresh, Uyari_db::list_refresh}),
             QList<bool>(5, true));
    QVERIFY(!Ilan_db::list_refresh);
    QVERIFY(app.screen("Login")->isVisible());   // no screen opens for a notification

    // The badge refresh starts with the unread counts.
    QCOMPARE(app.platform.service.heldCount(QStringLiteral("checkinbox")), chainEnded ? 1 : 0);
    if (chainEnded)   // nobody is logged in: the refresh asks for the identity number "0"
        QCOMPARE(app.platform.service.last(QStringLiteral("checkinbox")).value(QStringLiteral("identid")),
                 QStringLiteral("0"));
}

// Registers a token, raises a notification and delivers tags after the shell has been destroyed.
// The shell must have let go of the client by then, or the client would call into a deleted
// object.
void TestShellPush::eventsAfterTheShellIsGone()
{
    Shell app;
    // Destroys the app ahead of the platform, which stays alive in the Shell struct and can still
    // raise events.
    app.main.reset();
    // The push client outlives the shell here; its late events must reach nothing.
    app.platform.push.registerToken(QStringLiteral("late"));
    app.platform.push.notify();
    app.platform.push.deliverTags(inStep());
    // Still empty as start-up left it, so the late token was not stored.
    QCOMPARE(User_db::TOKEN, QString());
}

QTEST_MAIN(TestShellPush)
#include "test_shell_push.moc"
