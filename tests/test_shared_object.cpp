/*
 * Checks where saved values go: the member identity lives in the plain store, the password only in
 * the protected one. load() answers at once, so a stored password has to be fetched first by
 * preload(), which calls back when the protected store has answered. Until then, and when the read
 * brings nothing, load() gives nullopt for it.
 */
#include "data/Holders.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QTest>

class TestSharedObject : public QObject {
    Q_OBJECT

private slots:
    void init() { Holders::resetAll(); }

    void identityInThePlainStore()
    {
        TestPlatform p;
        QCOMPARE(AppSharedObject::load("user_object_id"), std::nullopt);
        AppSharedObject::save("user_object_id", "12345678901");
        QCOMPARE(p.store.values.value("user_object_id"), QStringLiteral("12345678901"));
        QCOMPARE(AppSharedObject::load("user_object_id"), std::optional<QString>("12345678901"));
        // The text "0" is a stored value like any other and differs from the nullopt of a key that
        // was never saved.
        AppSharedObject::save("user_object_id", "0");
        QCOMPARE(AppSharedObject::load("user_object_id"), std::optional<QString>("0"));
        QCOMPARE(p.protectedStore.writes, 0);
    }

    void passwordOnlyInTheProtectedStore()
    {
        TestPlatform p;
        AppSharedObject::save("user_pass", "yeni+Şifre");
        QCOMPARE(p.protectedStore.values.value("user_pass"), QStringLiteral("yeni+Şifre"));
        // A password just saved can be loaded straight away; preload() is needed only for one
        // stored earlier.
        QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("yeni+Şifre"));
        QVERIFY(!p.store.values.contains("user_pass"));
    }

    // Start-up waits for the protected store, however late it answers.
    void preloadWaitsForALateAnswer()
    {
        TestPlatform p;
        p.protectedStore.values.insert("user_pass", "gizli");
        // Holding keeps the read pending, so settle() can run all other work and done must still
        // be false.
        p.protectedStore.setHolding(true);
        bool done = false;
        AppSharedObject::preload([&] { done = true; });
        QVERIFY(p.settle());
        QVERIFY(!done);
        // A pending read shows as not stored, not as an empty password.
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);
        p.protectedStore.releaseAll();
        QVERIFY(p.settle());
        QVERIFY(done);
        QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("gizli"));
    }

    // In the first row the store is empty; in the second it holds a password that cannot be read.
    // Start-up sees the same in both: the callback comes and load() gives nullopt.
    void preloadWithoutPassword_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("missing") << false;
        QTest::newRow("failed read") << true;
    }

    // A read that found nothing must not lead to the stored password being overwritten by the
    // empty one that start-up then holds.
    void preloadWithoutPassword()
    {
        QFETCH(bool, failing);
        TestPlatform p;
        if (failing) {
            p.protectedStore.values.insert("user_pass", "gizli");
            p.protectedStore.setFailing(true);
        }
        bool done = false;
        AppSharedObject::preload([&] { done = true; });
        QVERIFY(p.settle());
        QVERIFY(done);
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);

        const QString pass = AppSharedObject::load("user_pass").value_or(QString());
        // The store works again before the save, so a write would go through and be counted. That
        // none is counted shows that the empty value was held back.
        p.protectedStore.setFailing(false);
        AppSharedObject::save("user_pass", pass);   // what the home page does after the profile
        QVERIFY(p.settle());
        QCOMPARE(p.protectedStore.writes, 0);
        if (failing)
            QCOMPARE(p.protectedStore.values.value("user_pass"), QStringLiteral("gizli"));
    }

    void preloadWithoutProtectedStore()
    {
        TestPlatform p;
        Platform platform = Platform::current();
        platform.protectedStore = nullptr;
        Platform::install(platform);
        bool done = false;
        AppSharedObject::preload([&] { done = true; });
        // Checked without a settle(): with no store to ask, preload() calls back before it
        // returns.
        QVERIFY(done);
        QCOMPARE(AppSharedObject::load("user_pass"), std::nullopt);
    }
};

QTEST_MAIN(TestSharedObject)
#include "test_shared_object.moc"
