/*
 * Checks how PhpData turns name and value pairs into a form POST and hands the outcome to
 * listeners or callbacks, how RequestOwner ends requests together with the life they belong to,
 * and how User_db::tokenUpdate() sends its fields. A typical test builds a TestPlatform, scripts
 * or holds the fake service's answer for one "do" value, sends, and calls settle() before it reads
 * what arrived. Results come on a later turn, so the tests look for silence right after the send
 * and for the outcome after settle(). Clients made with new are deleted by the test; those made by
 * PhpData::request() have to go by themselves.
 */
#include "crypto/Crypto.h"
#include "data/Holders.h"
#include "data/User_db.h"
#include "net/service/DataReturnEvent.h"
#include "net/service/PhpData.h"
#include "net/service/RequestOwner.h"
#include "settings/GeneralSettings.h"
#include "support/TestPlatform.h"
#include <QPointer>
#include <QTest>
#include <QTimeZone>
#include <stdexcept>

using Pairs = PhpData::Pairs;
// addColumn() and QFETCH carry an Answer through Qt's metatype system, which needs this
// declaration at namespace scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(FakeMemberService::Answer)

class TestServiceClient : public QObject {
    Q_OBJECT

    // What one client delivered, in order: "loaded:<body>" or "error".
    struct Outcome {
        // One list instead of counters, so a single comparison checks kind, order and number: a
        // second delivery makes the list longer and fails the test.
        QStringList events;
    };
    // The listeners keep a reference to outcome, so it must exist for as long as one of them can
    // run. The client is only registered with; its ownership stays with the caller.
    static void record(PhpData* data, Outcome& outcome)
    {
        data->addEventListener(DataReturnEvent::DATA_LOADED, [&outcome](Event& e) {
            outcome.events << QStringLiteral("loaded:") + static_cast<DataReturnEvent&>(e).item;
        });
        data->addEventListener(DataReturnEvent::DATA_ERROR, [&outcome](Event& e) {
            // An error event has to carry no text. A failing QVERIFY returns from this lambda
            // alone, so "error" is then missing from the list too.
            QVERIFY(static_cast<DataReturnEvent&>(e).item.isEmpty());
            outcome.events << QStringLiteral("error");
        });
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so a row does
    // not start with holder state left by the one before.
    void init() { Holders::resetAll(); }

    void bodyBytes_data()
    {
        // The input is a list of pairs and not a map: its order decides the order in the body, and
        // a name may occur twice.
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("plain") << Pairs{{"do", "login"}, {"identid", "12345678901"}}
                               << QByteArray("do=login&identid=12345678901");
        // In a form a raw + reads back as a space and a raw & starts the next field, so a+b&c=d
        // has to travel as a%2Bb%26c%3Dd.
        QTest::newRow("plus and ampersand are encoded")
            << Pairs{{"do", "chpwd"}, {"pass", "a+b&c=d"}} << QByteArray("do=chpwd&pass=a%2Bb%26c%3Dd");
        // A space becomes %20 and not +, the percent sign %25, and the dotless ı its two UTF-8
        // bytes, C4 B1.
        QTest::newRow("percent and space")
            << Pairs{{"do", "helpmsg"}, {"msg", "100% tamam mı"}}
            << QByteArray("do=helpmsg&msg=100%25%20tamam%20m%C4%B1");
        QTest::newRow("Turkish letters as UTF-8")
            << Pairs{{"do", "sendmsg"}, {"sdrn", "Şükrü Ğİ"}}
            << QByteArray("do=sendmsg&sdrn=%C5%9E%C3%BCkr%C3%BC%20%C4%9E%C4%B0");
        // The name a is seen before b and stays ahead of it, though its final value comes last:
        // a=1, b=2, a=3 gives a=3&b=2.
        QTest::newRow("a repeated name keeps its first place and takes the later value")
            << Pairs{{"do", "x"}, {"a", "1"}, {"b", "2"}, {"a", "3"}} << QByteArray("do=x&a=3&b=2");
        QTest::newRow("names are encoded too") << Pairs{{"do", "x"}, {"a&b", "="}} << QByteArray("do=x&a%26b=%3D");
        // The name and its equals sign are sent even without a value, so the service can tell an
        // empty field from an absent one.
        QTest::newRow("empty value") << Pairs{{"do", "x"}, {"token", ""}} << QByteArray("do=x&token=");
    }

    // The exact bytes that reach the transport, and that the service reads back unchanged.
    void bodyBytes()
    {
        QFETCH(Pairs, pairs);
        QFETCH(QByteArray, body);
        TestPlatform p;
        auto* data = new PhpData;
        data->sendData(GeneralSettings::DOMAIN, pairs);
        // No settle() is needed here: the request has reached the transport by the time sendData()
        // returns; it is the result that comes later.
        QCOMPARE(p.service.requests.size(), 1);
        const auto request = p.service.requests.first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.body, body);
        // Read back as a form, each name once with its last value.
        for (const auto& [name, value] : pairs)
            QCOMPARE(request.value(name), [&] {
                // The loop's own value is not enough for a repeated name: at the first a of a=1,
                // b=2, a=3 it is 1, while the form holds 3. The whole list is searched and the
                // last match wins.
                QString last;
                for (const auto& [n, v] : pairs)
                    if (n == name) last = v;
                return last;
            }());
        delete data;
    }

    void stamp_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("stamp");
        // Year, month counted from 0, day, hour, minute and milliseconds are joined without
        // padding: 31 December 2024, 10:30:00.005 gives 2024, 11, 31, 10, 30 and 5.
        QTest::newRow("no leading zeros; seconds left out")
            << QDateTime(QDate(2024, 12, 31), QTime(10, 30, 0, 5), QTimeZone::utc()) << QStringLiteral("2024113110305");
        QTest::newRow("January is 0") << QDateTime(QDate(2025, 1, 5), QTime(9, 7, 5, 42), QTimeZone::utc())
                                      << QStringLiteral("2025059742");
        // Hour 0 and minute 0 leave one digit each and the 59 seconds do not appear: 2025, 2, 1,
        // 0, 0, 999.
        QTest::newRow("midnight") << QDateTime(QDate(2025, 3, 1), QTime(0, 0, 59, 999), QTimeZone::utc())
                                  << QStringLiteral("20252100999");
    }

    void stamp()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, stamp);
        TestPlatform p;
        // The clock has to be set before the stamp is read. It includes milliseconds, so with a
        // running clock neither check below could expect a fixed text.
        p.clock.setLocalNow(time);
        QCOMPARE(PhpData::getNoCacheData(), stamp);
        PhpData data;
        // The URL is passed without a query; sendData() itself appends ?v= and the stamp.
        data.sendData(QStringLiteral("https://service.example/service/index.php"), {{"do", "profile"}});
        QCOMPARE(p.service.requests.first().url.toString(),
                 QStringLiteral("https://service.example/service/index.php?v=") + stamp);
    }

    void resultForms_data()
    {
        // In these rows the first field of the answer decides the event: {true, 500, ...} is
        // loaded with its text, {false, 0, ""} is an error.
        QTest::addColumn<FakeMemberService::Answer>("answer");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("reply") << FakeMemberService::Answer{true, 200, "r=s"} << QStringList{"loaded:r=s"};
        QTest::newRow("line break kept") << FakeMemberService::Answer{true, 200, "r=s\n"} << QStringList{"loaded:r=s\n"};
        // No text is not a failure at this level: the listener gets a loaded event with an empty
        // item and has to handle that itself.
        QTest::newRow("empty body") << FakeMemberService::Answer{true, 200, ""} << QStringList{"loaded:"};
        // The bytes C5 9F decode to ş. The hex escape ends at k, which is no hex digit, so the
        // literal need not be split there.
        QTest::newRow("UTF-8 body") << FakeMemberService::Answer{true, 200, "2~Ba\xC5\x9Fkan|"}
                                    << QStringList{"loaded:2~Başkan|"};
        // The status is not read: the body of an error page is a reply like any other.
        QTest::newRow("error status delivers its body")
            << FakeMemberService::Answer{true, 500, "Internal Server Error"} << QStringList{"loaded:Internal Server Error"};
        QTest::newRow("transport failure") << FakeMemberService::Answer{false, 0, ""} << QStringList{"error"};
    }

    // One result per request, never inside sendData.
    void resultForms()
    {
        QFETCH(FakeMemberService::Answer, answer);
        QFETCH(QStringList, events);
        TestPlatform p;
        p.service.answer("op", answer);
        PhpData data;
        Outcome outcome;
        data.sendData(GeneralSettings::DOMAIN, {{"do", "op"}});
        record(&data, outcome);   // listening after the call is in time
        QVERIFY(outcome.events.isEmpty());
        QVERIFY(p.settle());
        QCOMPARE(outcome.events, events);
    }

    // Even a transport that answers inside post() reaches the listeners on a later turn.
    void immediateTransportStillLater()
    {
        // Declared before the TestPlatform, and locals are destroyed in reverse order, so the
        // transport outlives the platform that points to it.
        struct Immediate : HttpTransport {
            void post(const QUrl&, const QByteArray&, const QByteArray&, Done done) override
            {
                // Calls done before post() returns, so a delivery on a later turn can only come
                // from PhpData putting it off.
                done(Result{true, 200, "r=2"});
            }
            void get(const QUrl&, Done done) override { done(Result{}); }
        } immediate;
        TestPlatform p;
        // Takes a copy of the platform in force once p exists and swaps the transport alone. Done
        // before p is built, the copy would not hold p's parts.
        Platform platform = Platform::current();
        platform.http = &immediate;
        Platform::install(platform);
        PhpData data;
        Outcome outcome;
        data.sendData(GeneralSettings::DOMAIN, {{"do", "login"}});
        record(&data, outcome);
        QVERIFY(outcome.events.isEmpty());
        QVERIFY(p.settle());
        QCOMPARE(outcome.events, QStringList{"loaded:r=2"});
    }

    // A listener that fails gets the empty reply once more, and no third time.
    void failingListenerGetsEmptySecondReply_data()
    {
        // Both rows expect the same two events. With 1 the second call returns normally; with 99
        // it throws as well, and still no third call follows.
        QTest::addColumn<int>("failures");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("fails once") << 1 << QStringList{"loaded:1~a", "loaded:"};
        QTest::newRow("fails every time") << 99 << QStringList{"loaded:1~a", "loaded:"};
    }

    void failingListenerGetsEmptySecondReply()
    {
        QFETCH(int, failures);
        QFETCH(QStringList, events);
        TestPlatform p;
        p.service.reply("contactlist", "1~a");
        PhpData data;
        data.sendData(GeneralSettings::DOMAIN, {{"do", "contactlist"}});
        QStringList seen;
        int left = failures;
        data.addEventListener(DataReturnEvent::DATA_LOADED, [&](Event& e) {
            // Noted before the throw, so failing calls are listed too. With failures at 1, left is
            // 1 on the first call, which throws, and 0 on the second, which does not.
            seen << QStringLiteral("loaded:") + static_cast<DataReturnEvent&>(e).item;
            if (left-- > 0)
                throw std::runtime_error("a short record");
        });
        QVERIFY(p.settle());
        QCOMPARE(seen, events);
    }

    // A client dropped before its reply delivers nothing and does not crash.
    void droppedClientDeliversNothing()
    {
        TestPlatform p;
        // Holding the answer opens a gap between the send and the reply, in which the client can
        // be deleted.
        p.service.hold("inbox");
        Outcome outcome;
        auto* data = new PhpData;
        data->sendData(GeneralSettings::DOMAIN, {{"do", "inbox"}});
        record(data, outcome);
        delete data;
        // The answer now comes for a client that is gone. Its listeners wrote to outcome, which
        // still exists, so a stray delivery would show up in the list.
        p.service.release("inbox", "x");
        QVERIFY(p.settle());
        QVERIFY(outcome.events.isEmpty());
    }

    // A listener may drop its client while the reply is delivered.
    void listenerDeletesClient()
    {
        TestPlatform p;
        p.service.reply("inbox", "x");
        // A QPointer turns null when its object is deleted, so the last check can see that the
        // listener's delete took place.
        QPointer<PhpData> data = new PhpData;
        data->sendData(GeneralSettings::DOMAIN, {{"do", "inbox"}});
        int calls = 0;
        data->addEventListener(DataReturnEvent::DATA_LOADED, [&](Event&) {
            ++calls;
            // Has to stay the last statement: deleting the client can destroy this lambda with its
            // captures, so nothing captured may be used afterwards.
            delete data.data();
        });
        QVERIFY(p.settle());
        QCOMPARE(calls, 1);
        QVERIFY(data.isNull());
    }

    void request_data()
    {
        QTest::addColumn<FakeMemberService::Answer>("answer");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("loaded") << FakeMemberService::Answer{true, 200, "r=2"} << QStringList{"loaded:r=2"};
        QTest::newRow("failed") << FakeMemberService::Answer{false, 0, ""} << QStringList{"failed"};
    }

    // The convenience posts to the service URL and drops its client after the result.
    void request()
    {
        QFETCH(FakeMemberService::Answer, answer);
        QFETCH(QStringList, events);
        TestPlatform p;
        p.service.answer("login", answer);
        QStringList seen;
        // Held by the client's listeners: released when the client is gone.
        auto clientAlive = std::make_shared<int>(0);
        // Each callback holds a copy of clientAlive, so its count stays above 1 while either
        // exists. The final count of 1 shows that the callback that did not run was released along
        // with the one that did.
        PhpData::request(nullptr, {{"do", "login"}, {"pass", Crypto::encrypt("p+w")}},
                         [&seen, clientAlive](const QString& reply) { seen << "loaded:" + reply; },
                         [&seen, clientAlive] { seen << "failed"; });
        QVERIFY(seen.isEmpty());
        const auto sent = p.service.last("login");
        QVERIFY(sent.url.toString().startsWith(GeneralSettings::DOMAIN + "?v="));
        QCOMPARE(sent.value("pass"), QStringLiteral("p+w"));
        QVERIFY(p.settle());
        QCOMPARE(seen, events);
        QCOMPARE(clientAlive.use_count(), 1);
    }

    // The push token hand-over is a background request: fields in order, and nothing shown
    // whatever comes back.
    // A reply, or a failure, that comes after its receiver is gone runs nothing and leaves no
    // client behind.
    void requestOutlivesItsReceiver_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::newRow("reply") << false;
        QTest::newRow("transport failure") << true;
    }
    void requestOutlivesItsReceiver()
    {
        QFETCH(bool, failure);
        TestPlatform p;
        p.service.reply("profile", "1~2~3");
        // Held so that the receiver can be deleted while its request is still open; the held count
        // of 1 below proves that the request got that far.
        p.service.hold("profile");
        auto* receiver = new QObject;
        int ran = 0;
        auto clientAlive = std::make_shared<int>(0);
        PhpData::request(receiver, {{"do", "profile"}}, [&ran, clientAlive](const QString&) { ++ran; },
                         [&ran, clientAlive] { ++ran; });
        QVERIFY(p.settle());
        QCOMPARE(p.service.heldCount("profile"), 1);
        delete receiver;
        // Checked before the answer is released: the callbacks go with the receiver at once and do
        // not wait for a reply.
        QCOMPARE(clientAlive.use_count(), 1);
        // Both calls must return true, which shows that the fake still had a request to answer. A
        // ran of 0 then means a dropped result and not one that was never sent.
        QVERIFY(failure ? p.service.releaseFailure("profile") : p.service.release("profile"));
        QVERIFY(p.settle());
        QCOMPARE(ran, 0);
    }

    // A life ends by renewal, by its end, by the end of every login or with its holder; its
    // requests then run nothing and leave no client behind, while the other kind of life and a
    // renewed one still act.
    void ownerLives_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("openingRuns");
        QTest::addColumn<int>("loginRuns");
        QTest::newRow("nothing ends") << "none" << 1 << 1;
        // The request was made under the old life. Renewing drops it and does not carry it over to
        // the new life.
        QTest::newRow("the opening renewed") << "renew" << 0 << 1;
        QTest::newRow("the opening ended") << "end" << 0 << 1;
        QTest::newRow("every login ended") << "logins" << 1 << 0;
        QTest::newRow("the holder gone") << "holder" << 0 << 0;
    }
    void ownerLives()
    {
        QFETCH(QString, ending);
        QFETCH(int, openingRuns);
        QFETCH(int, loginRuns);
        TestPlatform p;
        p.service.hold("profile");
        auto* holder = new QObject;
        auto* opening = new RequestOwner(holder, RequestOwner::Life::Opening);
        auto* login = new RequestOwner(holder, RequestOwner::Life::Login);
        int openingRan = 0;
        int loginRan = 0;
        PhpData::request(opening->receiver(), {{"do", "profile"}}, [&](const QString&) { ++openingRan; });
        PhpData::request(login->receiver(), {{"do", "profile"}}, [&](const QString&) { ++loginRan; });
        // Watches the opening's life object. It must be null as soon as the ending step returns,
        // before a single answer is released.
        const QPointer<QObject> openingLife = opening->current();
        QVERIFY(p.settle());
        if (ending == "renew")
            opening->renew();
        else if (ending == "end")
            opening->end();
        else if (ending == "logins")
            RequestOwner::endLogins();
        // Owners are deleted before their holder. The other rows do the same at the end, so on
        // either path the three objects are deleted once.
        if (ending == "holder") {
            delete opening;
            delete login;
            delete holder;
        }
        QCOMPARE(bool(openingLife), openingRuns == 1);
        // Holding is switched off and then the waiting requests are answered, so a count of 0
        // below comes from the ended life and not from a missing reply.
        p.service.hold("profile", false);
        p.service.releaseAll();
        QVERIFY(p.settle());
        QCOMPARE(openingRan, openingRuns);
        QCOMPARE(loginRan, loginRuns);
        if (ending != "holder") {
            delete opening;
            delete login;
            delete holder;
        }
    }

    // A reply may end the very life it belongs to (a reply that logs the member out): it runs
    // to its end, the client goes afterwards, and the life's other requests are dropped.
    void replyEndsItsOwnLife()
    {
        TestPlatform p;
        p.service.hold("profile");
        // Declared before login, so it is destroyed after it, and it is still there at the end to
        // be searched for leftover clients.
        QObject holder;
        RequestOwner login(&holder, RequestOwner::Life::Login);
        int after = 0;
        int other = 0;
        PhpData::request(login.receiver(), {{"do", "profile"}}, [&](const QString&) {
            // Ends the life from inside its own callback. The line after it still uses a captured
            // reference, so the callback's captures have to survive until it returns.
            RequestOwner::endLogins();
            ++after;
        });
        PhpData::request(login.receiver(), {{"do", "profile"}}, [&](const QString&) { ++other; });
        QVERIFY(p.settle());
        // The request sent first is answered first, so after becomes 1. The second release also
        // returns true although its client was dropped, and other stays 0.
        QVERIFY(p.service.release("profile", "r=b"));
        QVERIFY(p.settle());
        QCOMPARE(after, 1);
        QVERIFY(p.service.release("profile", "r=b"));
        QVERIFY(p.settle());
        QCOMPARE(other, 0);
        // findChildren() searches the whole tree below holder, so a client sitting under a life
        // object would be found too.
        QVERIFY(holder.findChildren<PhpData*>().isEmpty());
    }

    void tokenUpdate_data()
    {
        QTest::addColumn<FakeMemberService::Answer>("answer");
        QTest::newRow("reply") << FakeMemberService::Answer{true, 200, "r=s"};
        QTest::newRow("unreachable") << FakeMemberService::Answer{false, 0, ""};
        QTest::newRow("error status") << FakeMemberService::Answer{true, 503, ""};
    }

    void tokenUpdate()
    {
        QFETCH(FakeMemberService::Answer, answer);
        TestPlatform p;
        p.service.answer("updatetoken", answer);
        User_db::IDENT_ID = "12345678901";
        // The + is the telling character: sent unencoded it would read back as a space and the
        // comparison below would fail.
        User_db::TOKEN = "tok+en/1";
        User_db::tokenUpdate();
        QVERIFY(p.settle());
        const auto sent = p.service.last("updatetoken");
        QCOMPARE(sent.names(), (QStringList{"do", "identid", "token"}));
        QCOMPARE(sent.value("identid"), QStringLiteral("12345678901"));
        QCOMPARE(sent.value("token"), QStringLiteral("tok+en/1"));
        QVERIFY(p.dialogs.shown.isEmpty());
        // Expected to read "0" in all three rows, the r=s reply included.
        QCOMPARE(User_db::TOKEN_SUCCESS, QStringLiteral("0"));
    }
};

// Generates main(), which runs the private slots. The .moc include has to follow the class:
// Q_OBJECT stands in a .cpp file, so moc's output must be compiled in this same unit.
QTEST_MAIN(TestServiceClient)
#include "test_service_client.moc"
