/*
 * Checks the fake platform itself: form decoding, scripted and held service answers, the
 * hand-driven clock, dialogs and the protected store. A TestPlatform installs its fakes as the
 * current Platform for as long as it lives. Answers of the service are queued, and settle() runs
 * the queued work to its end without moving the fake time, while advance() moves that time and
 * fires what falls due. Most tests therefore issue a call, check that nothing has arrived too
 * early, settle and then compare.
 */
#include "support/TestPlatform.h"
#include <QTimer>
#include <QtTest>

// The fakes that every screen test leans on: if they deliver too early, decode a body wrongly or
// fire timers out of order, screen tests pass for the wrong reasons.
class TestPlatformHarness : public QObject {
    Q_OBJECT
private slots:
    void installsEveryFakeAndPutsBackThePrevious();
    void decodesFormBodies_data();
    void decodesFormBodies();
    void serviceAnswersByOperationOnALaterTurn_data();
    void serviceAnswersByOperationOnALaterTurn();
    void onceAnswersComeBeforeTheStandingOne();
    void heldRequestsWaitForRelease();
    void picturesComeFromTheTable();
    void clockFiresTimersAndFramesInTimeOrder();
    void clockTimersStartedOnTheWayFire();
    void clockReadsBackTheLocalTimeSet_data();
    void clockReadsBackTheLocalTimeSet();
    void settleRunsChainsOfZeroDelayWork();
    void dialogsAnswerNowOrLater();
    void dialogPickerAndNumberEntry();
    void protectedStoreAnswersLateOrFails();
};

void TestPlatformHarness::installsEveryFakeAndPutsBackThePrevious()
{
    // A copy, not a reference: current() changes when the fakes are installed, and the old
    // pointers are needed for the comparison after the block.
    const Platform before = Platform::current();
    {
        // The inner block limits the life of the fakes; its end must put the previous platform
        // back.
        TestPlatform p;
        const Platform& now = Platform::current();
        QCOMPARE(now.http, &p.service);
        QCOMPARE(now.store, &p.store);
        QCOMPARE(now.protectedStore, &p.protectedStore);
        QCOMPARE(now.clock, &p.clock);
        QCOMPARE(now.device, &p.device);
        QCOMPARE(now.dialogs, &p.dialogs);
        QCOMPARE(now.analytics, &p.analytics);
        QCOMPARE(now.push, &p.push);
        QCOMPARE(now.share, &p.share);
        QCOMPARE(now.rating, &p.rating);
        QCOMPARE(now.urls, &p.urls);
        QCOMPARE(now.lifecycle, &p.lifecycle);
    }
    QCOMPARE(Platform::current().http, before.http);
    QCOMPARE(Platform::current().clock, before.clock);
}

void TestPlatformHarness::decodesFormBodies_data()
{
    using Pairs = QList<QPair<QString, QString>>;
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Pairs>("pairs");
    QTest::newRow("ordered") << QByteArray("do=login&identid=123&pass=x")
                             << Pairs{{"do", "login"}, {"identid", "123"}, {"pass", "x"}};
    // The order of decoding matters: split at & and = first, then turn + into a space, then
    // resolve the percent codes. Otherwise %26 and %3D would split the field and %2B would end up
    // as a space.
    QTest::newRow("plus and percent") << QByteArray("msg=a+b%2Bc%26d%3De")
                                      << Pairs{{"msg", "a b+c&d=e"}};
    // Two encoded bytes make one letter here, %C3%87 being Ç, so bytes have to be collected before
    // they are read as UTF-8.
    QTest::newRow("UTF-8") << QByteArray("name=%C3%87a%C4%9Fr%C4%B1") << Pairs{{"name", QString("Çağrı")}};
    // A name without = counts as a field with an empty value, just like a name followed by = and
    // nothing.
    QTest::newRow("empty value and no value") << QByteArray("token=&flag") << Pairs{{"token", ""}, {"flag", ""}};
    // No pairs at all, rather than one pair with an empty name.
    QTest::newRow("empty body") << QByteArray() << Pairs{};
}

// The alias is needed because the comma in the pair type would split the argument of QFETCH.
void TestPlatformHarness::decodesFormBodies()
{
    using Pairs = QList<QPair<QString, QString>>;
    QFETCH(QByteArray, body);
    QFETCH(Pairs, pairs);
    QCOMPARE(FakeMemberService::decodeForm(body), pairs);
}

void TestPlatformHarness::serviceAnswersByOperationOnALaterTurn_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("reply") << "reply" << true << 200 << QByteArray("r=2");
    QTest::newRow("empty") << "empty" << true << 200 << QByteArray();
    // An operation without a script still succeeds, with status 200 and an empty body, so a test
    // has to script only the answers it cares about.
    QTest::newRow("unscripted") << "none" << true << 200 << QByteArray();
    QTest::newRow("http error") << "status" << true << 500 << QByteArray("hata");
    // A transport failure has no status, hence 0; an HTTP error such as 500 counts as ok at this
    // level and brings its body along.
    QTest::newRow("transport failure") << "fail" << false << 0 << QByteArray();
}

void TestPlatformHarness::serviceAnswersByOperationOnALaterTurn()
{
    QFETCH(QString, script);
    QFETCH(bool, ok);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    TestPlatform p;
    // A standing answer for another operation, there to show that answers are picked by the "do"
    // field of the body.
    p.service.reply("profile", "not this one");
    if (script == "reply")
        p.service.reply("login", "r=2");
    else if (script == "empty")
        p.service.reply("login", "");
    else if (script == "status")
        p.service.replyStatus("login", 500, "hata");
    else if (script == "fail")
        p.service.fail("login");

    std::optional<HttpTransport::Result> got;
    Platform::current().http->post(QUrl("https://example.invalid/service/index.php?v=1"),
                                   "application/x-www-form-urlencoded", "do=login&identid=1",
                                   [&](const HttpTransport::Result& r) { got = r; });
    // Empty right after the call: the answer must not arrive inside post(), or screens would be
    // tested in an order of events that a real network doesn't produce.
    QVERIFY(!got);
    QVERIFY(p.settle());
    QVERIFY(got);
    QCOMPARE(got->ok, ok);
    QCOMPARE(got->status, status);
    QCOMPARE(got->body, body);
    QCOMPARE(p.service.ops(), QStringList{"login"});
    QCOMPARE(p.service.last("login").value("identid"), QString("1"));
    QCOMPARE(p.service.last().url, QUrl("https://example.invalid/service/index.php?v=1"));
    QCOMPARE(p.service.last().contentType, QByteArray("application/x-www-form-urlencoded"));
}

// One-time answers are used up in the order they were scripted, ahead of the standing answer even
// though that was set first. Four posts thus get r=3, a failure with an empty body, and then r=2
// twice.
void TestPlatformHarness::onceAnswersComeBeforeTheStandingOne()
{
    TestPlatform p;
    p.service.reply("login", "r=2");
    p.service.replyOnce("login", "r=3");
    p.service.failOnce("login");
    QList<QByteArray> bodies;
    QList<bool> oks;
    for (int i = 0; i < 4; ++i)
        p.service.post(QUrl("https://x.invalid/"), "x", "do=login", [&](const HttpTransport::Result& r) {
            bodies << r.body;
            oks << r.ok;
        });
    QVERIFY(p.settle());
    QCOMPARE(bodies, (QList<QByteArray>{"r=3", "", "r=2", "r=2"}));
    QCOMPARE(oks, (QList<bool>{true, false, true, true}));
}

// Held requests stay unanswered through settle() until a test releases them, which lets a screen
// be examined while it waits. Other operations go on being answered.
void TestPlatformHarness::heldRequestsWaitForRelease()
{
    TestPlatform p;
    p.service.reply("profile", "standing");
    p.service.hold("profile");
    QStringList got;
    auto record = [&](const HttpTransport::Result& r) { got << (r.ok ? QString::fromUtf8(r.body) : "failed"); };
    p.service.post(QUrl("https://x.invalid/"), "x", "do=profile&n=1", record);
    p.service.post(QUrl("https://x.invalid/"), "x", "do=profile&n=2", record);
    p.service.post(QUrl("https://x.invalid/"), "x", "do=profile&n=3", record);
    p.service.post(QUrl("https://x.invalid/"), "x", "do=inbox", record);
    QVERIFY(p.settle());
    // The single entry is the empty answer to the unscripted inbox request.
    QCOMPARE(got, QStringList{""});
    QCOMPARE(p.service.heldCount("profile"), 3);

    QVERIFY(p.service.release("profile", "first"));
    QVERIFY2(got.size() == 1, "a released answer still comes on a later turn");
    QVERIFY(p.settle());
    QVERIFY(p.service.releaseFailure("profile"));
    // Releasing without a body falls back on the standing answer, so the last of the three gets
    // "standing".
    p.service.releaseAll();
    QVERIFY(p.settle());
    QCOMPARE(got, (QStringList{"", "first", "failed", "standing"}));
    // With nothing left on hold, release() reports false. The count stays at 3, because it counts
    // requests made, not those still waiting.
    QVERIFY(!p.service.release("profile"));
    QCOMPARE(p.service.count("profile"), 3);
}

void TestPlatformHarness::picturesComeFromTheTable()
{
    TestPlatform p;
    p.service.serve(QUrl("http://img.invalid/a.png"), "PNG");
    std::optional<HttpTransport::Result> known, unknown;
    p.service.get(QUrl("http://img.invalid/a.png"), [&](const HttpTransport::Result& r) { known = r; });
    p.service.get(QUrl("http://img.invalid/b.png"), [&](const HttpTransport::Result& r) { unknown = r; });
    QVERIFY(p.settle());
    QVERIFY(known && known->ok);
    QCOMPARE(known->body, QByteArray("PNG"));
    // An address missing from the table is a failed transfer, not an empty picture.
    QVERIFY(unknown && !unknown->ok);
    QCOMPARE(p.service.requests.size(), 2);
    QCOMPARE(p.service.requests.at(0).method, QString("GET"));
    // Pictures are recorded as requests but don't appear among the operations, so a test can
    // compare ops() without minding picture loading.
    QCOMPARE(p.service.ops(), QStringList{});
}

void TestPlatformHarness::clockFiresTimersAndFramesInTimeOrder()
{
    TestPlatform p;
    const qint64 start = p.clock.nowMs();
    QStringList log;
    // Logs the time seen inside the callback, which must be the moment the timer was due and not
    // the end of the advance() in progress.
    auto at = [&](const QString& what) { log << QStringLiteral("%1@%2").arg(what).arg(p.clock.nowMs() - start); };
    p.clock.startTimer(40, [&] { at("b"); });
    p.clock.startTimer(20, [&] { at("a"); });
    p.clock.startTimer(40, [&] { at("c"); });
    const int cancelled = p.clock.startTimer(30, [&] { at("never"); });
    p.clock.cancelTimer(cancelled);
    // Declared ahead of the assignment because the listener captures it by reference to remove
    // itself.
    int frame = 0;
    frame = p.clock.addFrameListener([&] {
        at("frame");
        // At 16 ms the listener stays, at 32 ms it takes itself off in the middle of its own call,
        // which the clock has to put up with.
        if (p.clock.nowMs() - start >= 32)
            p.clock.removeFrameListener(frame);
    });

    p.clock.advance(39);
    // Frames come every 16 ms and mix with the timers by due time. The timers for 40 ms are still
    // waiting, one millisecond short.
    QCOMPARE(log, (QStringList{"frame@16", "a@20", "frame@32"}));
    QCOMPARE(p.clock.nowMs() - start, 39);
    p.clock.advance(1);
    // Two timers due at the same moment fire in the order they were started.
    QCOMPARE(log.mid(3), (QStringList{"b@40", "c@40"}));
    QCOMPARE(p.clock.pendingTimers(), 0);
    QCOMPARE(p.clock.frameListeners(), 0);
}

// A timer started by another during advance() must fire in that same advance() if it falls due.
// The chain fires at 100, 200 and 300 within the first 350 ms; the long advance adds 400 and 500,
// where it ends itself at five.
void TestPlatformHarness::clockTimersStartedOnTheWayFire()
{
    TestPlatform p;
    int fired = 0;
    // Names itself in its own body, so it has to be a std::function captured by reference and must
    // stay alive while timers are pending.
    std::function<void()> again = [&] {
        if (++fired < 5)
            p.clock.startTimer(100, again);
    };
    p.clock.startTimer(100, again);
    p.clock.advance(350);
    QCOMPARE(fired, 3);
    p.clock.advance(301000);
    QCOMPARE(fired, 5);
}

void TestPlatformHarness::clockReadsBackTheLocalTimeSet_data()
{
    QTest::addColumn<QDateTime>("time");
    const QDate date(2024, 12, 31);
    const QTime time(10, 30, 0, 5);
    QTest::newRow("the machine's zone") << QDateTime(date, time);
    QTest::newRow("UTC") << QDateTime(date, time, QTimeZone::utc());
    // 10:30 at UTC+3 has to read back as 10:30, without conversion to the zone of the machine
    // running the test.
    QTest::newRow("UTC+3") << QDateTime(date, time, QTimeZone(3 * 3600));
}

void TestPlatformHarness::clockReadsBackTheLocalTimeSet()
{
    QFETCH(QDateTime, time);
    TestPlatform p;
    int fired = 0;
    // Started before the clock is set, to show that a jump in local time neither fires a timer nor
    // changes how long it still has to run: it goes off after 999 + 1 ms.
    p.clock.startTimer(1000, [&] { ++fired; });
    p.clock.setLocalNow(time);
    QCOMPARE(p.clock.nowMs(), time.toMSecsSinceEpoch());
    QCOMPARE(p.clock.localNow().date(), time.date());
    QCOMPARE(p.clock.localNow().time(), time.time());
    p.clock.advance(999);
    QCOMPARE(fired, 0);
    p.clock.advance(1);
    QCOMPARE(fired, 1);
    QCOMPARE(p.clock.localNow().time(), QTime(10, 30, 1, 5));
}

// Each step is started by the one before, going from Qt's event loop to the fake clock and back to
// a queued call. settle() has to keep switching between the two until neither has work left; one
// pass over each would miss the last step.
void TestPlatformHarness::settleRunsChainsOfZeroDelayWork()
{
    TestPlatform p;
    QObject context;
    QStringList log;
    QTimer::singleShot(0, &context, [&] {
        log << "qt";
        p.clock.startTimer(0, [&] {
            log << "fake clock";
            QMetaObject::invokeMethod(&context, [&] { log << "queued"; }, Qt::QueuedConnection);
        });
    });
    // One millisecond away and so not run, since settle() doesn't advance the time.
    p.clock.startTimer(1, [&] { log << "not due"; });
    QVERIFY(p.settle());
    QCOMPARE(log, (QStringList{"qt", "fake clock", "queued"}));
}

void TestPlatformHarness::dialogsAnswerNowOrLater()
{
    TestPlatform p;
    QStringList answers;
    p.dialogs.confirm("Çıkış", "Uygulamadan çıkmak istiyor musunuz?", "Evet", "Hayır",
                      [&](const QString& label) { answers << label; });
    QVERIFY(p.dialogs.isOpen());
    QCOMPARE(p.dialogs.current().buttons, (QStringList{"Evet", "Hayır"}));
    // With a dialog open the answer is delivered at once, so no settle() is needed before the
    // comparison.
    QVERIFY(p.dialogs.answer("Hayır"));
    QCOMPARE(answers, QStringList{"Hayır"});
    QVERIFY(!p.dialogs.isOpen());

    // Scripted before the dialog: it is dismissed on a later turn, like a real tap.
    p.dialogs.answer("Tamam");
    p.dialogs.alert("Bilgi!", "Mesajınız gönderildi.", "Tamam", [&](const QString& label) { answers << label; });
    QCOMPARE(answers.size(), 1);
    QVERIFY(p.settle());
    QCOMPARE(answers, (QStringList{"Hayır", "Tamam"}));

    p.dialogs.setAvailable(false);
    QVERIFY(!Platform::current().dialogs->available());
    // Closed dialogs stay in the list, so their texts can be checked afterwards.
    QCOMPARE(p.dialogs.shown.size(), 2);
    QCOMPARE(p.dialogs.shown.at(1).kind, QString("alert"));
    QCOMPARE(p.dialogs.shown.at(1).message, QString("Mesajınız gönderildi."));
}

void TestPlatformHarness::dialogPickerAndNumberEntry()
{
    TestPlatform p;
    QList<int> picked;
    p.dialogs.pick("Birim", {"mm", "cm", "m"}, 1, "Seç", "Vazgeç", [&](int index) { picked << index; });
    QCOMPARE(p.dialogs.current().selected, 1);
    QCOMPARE(p.dialogs.current().labels, (QStringList{"Seç", "Vazgeç"}));
    QVERIFY(p.dialogs.choose(2));
    p.dialogs.pick("Birim", {"mm", "cm"}, 0, "Seç", "Vazgeç", [&](int index) { picked << index; });
    // Closing the picker from the program is not a choice: its callback isn't called, and picked
    // still holds just the 2 from the first picker.
    p.dialogs.closePicker();
    QCOMPARE(p.dialogs.closedPickers, 1);
    QCOMPARE(picked, QList<int>{2});

    QList<QPair<bool, QString>> entered;
    auto record = [&](bool ok, const QString& text) { entered.append({ok, text}); };
    p.dialogs.numberEntry("Değer", "Bir sayı giriniz", "Tamam", "Vazgeç", "5", 3, record);
    QCOMPARE(p.dialogs.current().text, QString("5"));
    QCOMPARE(p.dialogs.current().maxDigits, 3);
    QVERIFY(p.dialogs.enter("12,5"));
    p.dialogs.numberEntry("Değer", "Bir sayı giriniz", "Tamam", "Vazgeç", QString(), 0, record);
    // A cancelled entry reports false with an empty text.
    QVERIFY(p.dialogs.cancel());
    QCOMPARE(entered, (QList<QPair<bool, QString>>{{true, "12,5"}, {false, ""}}));
}

void TestPlatformHarness::protectedStoreAnswersLateOrFails()
{
    TestPlatform p;
    QList<ProtectedStore::Status> statuses;
    QStringList values;
    auto read = [&](ProtectedStore::Status status, const QString& value) {
        statuses << status;
        values << value;
    };
    // Asked before the write, so it must report Missing even though the value is there by the time
    // of the comparison.
    p.protectedStore.read("user_pass", read);
    p.protectedStore.write("user_pass", "gizli");
    // Applies to reads asked from here on: the one below stays pending through settle() until it
    // is released.
    p.protectedStore.setHolding(true);
    p.protectedStore.read("user_pass", read);
    QVERIFY(p.settle());
    QCOMPARE(statuses, QList<ProtectedStore::Status>{ProtectedStore::Status::Missing});
    QCOMPARE(p.protectedStore.pending(), 1);
    p.protectedStore.setHolding(false);
    p.protectedStore.releaseAll();
    QVERIFY(p.settle());
    p.protectedStore.setFailing(true);
    // Starts as true so that a callback that is never called fails the check below as well.
    bool wrote = true;
    p.protectedStore.write("user_pass", "yeni", [&](bool ok) { wrote = ok; });
    p.protectedStore.read("user_pass", read);
    QVERIFY(p.settle());
    QVERIFY(!wrote);
    QCOMPARE(statuses, (QList<ProtectedStore::Status>{ProtectedStore::Status::Missing, ProtectedStore::Status::Found,
                                                      ProtectedStore::Status::Failed}));
    QCOMPARE(values, (QStringList{"", "gizli", ""}));
    // A failed write leaves the earlier value in place.
    QCOMPARE(p.protectedStore.values.value("user_pass"), QString("gizli"));
}

QTEST_MAIN(TestPlatformHarness)
#include "test_platform_harness.moc"
