/*
 * Drives AppSharedObject against a fake platform and checks which of two stores a key lands in and
 * how the asynchronous password read behaves. The plain key goes through p.store, while
 * "user_pass" goes through p.protectedStore, whose answers a test can hold, release or make fail.
 * The read moves from NotBegun through Out to Found, Missing or Failed, and callbacks handed to
 * afterPasswordRead() wait for that end. Tests that read the password call settle() before judging
 * the late results.
 */
#include "data/Holders.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QTest>
#include <memory>

class TestSharedObject : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function and every data row, so the holders filled by
    // one case do not reach the next.
    void init() { Holders::resetAll(); }

    void identityInThePlainStore()
    {
        TestPlatform p;
        QCOMPARE(AppSharedObject::load("user_object_id"), std::nullopt);
        AppSharedObject::save("user_object_id", "12345678901");
        QCOMPARE(p.store.values.value("user_object_id"), QStringLiteral("12345678901"));
        QCOMPARE(AppSharedObject::load("user_object_id"), std::optional<QString>("12345678901"));
        // A stored "0" must come back as a value. The optional keeps it apart from the nullopt
        // that a missing key gave above.
        AppSharedObject::save("user_object_id", "0");
        QCOMPARE(AppSharedObject::load("user_object_id"), std::optional<QString>("0"));
        QCOMPARE(p.protectedStore.writes, 0);
    }

    void passwordOnlyInTheProtectedStore()
    {
        // No readPassword() is needed here: save() alone makes the password available to load().
        TestPlatform p;
        AppSharedObject::save("user_pass", "yeni+Şifre");
        QCOMPARE(p.protectedStore.values.value("user_pass"), QStringLiteral("yeni+Şifre"));
        QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("yeni+Şifre"));
        QVERIFY(!p.store.values.contains("user_pass"));
    }

    // The read answers later; what waits for it runs then, in the order it asked, unless what it
    // belonged to is gone; once it has answered, a waiter runs at once.
    void waitersRunAtTheLateAnswer()
    {
        TestPlatform p;
        p.protectedStore.values.insert("user_pass", "gizli");
        p.protectedStore.setHolding(true);
        AppSharedObject::readPassword();
        QCOMPARE(AppSharedObject::passwordRead(), AppSharedObject::PasswordRead::Out);

        QStringList ran;
        QObject screen;
        auto login = std::make_unique<QObject>();
        // A null context ties the waiter to no object, so nothing can cancel it. Loading inside
        // the callback proves that the password is in place before the first waiter runs.
        AppSharedObject::afterPasswordRead(nullptr, [&] { ran << "application:" + AppSharedObject::load("user_pass").value_or("?"); });
        AppSharedObject::afterPasswordRead(login.get(), [&] { ran << "ended login"; });
        AppSharedObject::afterPasswordRead(&screen, [&] { ran << "screen"; });
        login.reset();
        // Settling while the store still holds its answer shows that running the event loop alone
        // does not release the waiters.
        QVERIFY(p.settle());
        QVERIFY(ran.isEmpty());
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);

        p.protectedStore.releaseAll();
        QVERIFY(p.settle());
        QCOMPARE(AppSharedObject::passwordRead(), AppSharedObject::PasswordRead::Found);
        QCOMPARE(ran, (QStringList{"application:gizli", "screen"}));
        // No settle() follows, so the callback has to run inside this very call.
        AppSharedObject::afterPasswordRead(&screen, [&] { ran << "later"; });
        QCOMPARE(ran.last(), QString("later"));
    }

    void readWithoutPassword_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("outcome");
        QTest::newRow("missing") << "missing" << int(AppSharedObject::PasswordRead::Missing);
        QTest::newRow("failed read") << "failing" << int(AppSharedObject::PasswordRead::Failed);
        QTest::newRow("no protected store") << "none" << int(AppSharedObject::PasswordRead::Failed);
    }

    // A read that found nothing still answers its waiters, and must not lead to the stored password
    // being overwritten by the empty one that start-up then holds.
    void readWithoutPassword()
    {
        QFETCH(QString, store);
        QFETCH(int, outcome);
        TestPlatform p;
        if (store == "failing") {
            // The store does contain a password here although reading it fails; the last check of
            // the test needs it to prove that nothing was overwritten.
            p.protectedStore.values.insert("user_pass", "gizli");
            p.protectedStore.setFailing(true);
        } else if (store == "none") {
            // Only the protected store is taken out of a copy of the current platform, so the
            // other services stay installed.
            Platform platform = Platform::current();
            platform.protectedStore = nullptr;
            Platform::install(platform);
        }
        bool ran = false;
        AppSharedObject::readPassword();
        AppSharedObject::afterPasswordRead(nullptr, [&] { ran = true; });
        QVERIFY(p.settle());
        QVERIFY(ran);
        QCOMPARE(int(AppSharedObject::passwordRead()), outcome);
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);

        const QString pass = AppSharedObject::load("user_pass").value_or(QString());
        // The store works again from here, so zero writes must come from save() turning the empty
        // password away and not from a failing store.
        p.protectedStore.setFailing(false);
        AppSharedObject::save("user_pass", pass);   // what the home page does after the profile
        QVERIFY(p.settle());
        QCOMPARE(p.protectedStore.writes, 0);
        if (store == "failing")
            QCOMPARE(p.protectedStore.values.value("user_pass"), QStringLiteral("gizli"));
    }

    // A password saved while the read is out is newer than what the read finds.
    void saveDuringTheReadWins()
    {
        TestPlatform p;
        p.protectedStore.values.insert("user_pass", "eski");
        p.protectedStore.setHolding(true);
        AppSharedObject::readPassword();
        AppSharedObject::save("user_pass", "yeni");
        p.protectedStore.releaseAll();
        QVERIFY(p.settle());
        // The read still ends as Found, although its "eski" is dropped in favour of the "yeni"
        // saved in between.
        QCOMPARE(AppSharedObject::passwordRead(), AppSharedObject::PasswordRead::Found);
        QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("yeni"));
        QCOMPARE(p.protectedStore.values.value("user_pass"), QString("yeni"));
    }

    // After a reset (the next test, the next run) the answer of a read begun before tells nothing.
    void resetForgetsTheReadStillOut()
    {
        TestPlatform p;
        p.protectedStore.values.insert("user_pass", "gizli");
        p.protectedStore.setHolding(true);
        AppSharedObject::readPassword();
        bool ran = false;
        AppSharedObject::afterPasswordRead(nullptr, [&] { ran = true; });
        // The reset comes while the answer is held, so both the queued waiter and the state have
        // to be cleared before releaseAll() delivers it.
        AppSharedObject::reset();
        p.protectedStore.releaseAll();
        QVERIFY(p.settle());
        QVERIFY(!ran);
        QCOMPARE(AppSharedObject::passwordRead(), AppSharedObject::PasswordRead::NotBegun);
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestSharedObject)
#include "test_shared_object.moc"
