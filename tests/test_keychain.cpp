#include "platform/qt/QtProtectedStore.h"
#include <qt6keychain/keychain.h>
#include <QtTest>

// The member's password through the desktop's real keychain. scripts/test runs this inside a
// private session with its own unlocked keyring and insists on it (ZUK_REQUIRE_KEYCHAIN); run by
// hand without a Secret Service it skips.
// The entries live under a service of their own, so a developer's own keyring is left alone.
namespace {
const QString SERVICE = QStringLiteral("com.quenlad.zuk.test");

struct ReadOutcome {
    bool arrived = false;
    ProtectedStore::Status status = ProtectedStore::Status::Failed;
    QString value;
};

ReadOutcome readNow(QtProtectedStore& store, const QString& key)
{
    ReadOutcome outcome;
    store.read(key, [&](ProtectedStore::Status status, const QString& value) { outcome = {true, status, value}; });
    (void)QTest::qWaitFor([&] { return outcome.arrived; }, 15000);
    return outcome;
}

std::optional<bool> writeNow(QtProtectedStore& store, const QString& key, const QString& value)
{
    std::optional<bool> ok;
    store.write(key, value, [&](bool written) { ok = written; });
    (void)QTest::qWaitFor([&] { return ok.has_value(); }, 15000);
    return ok;
}

void forget(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(SERVICE);
    job->setInsecureFallback(false);
    job->setKey(key);
    QSignalSpy done(job, &QKeychain::Job::finished);
    job->start();
    done.wait(15000);
}
}  // namespace

class TestKeychain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storesReadsAndReplacesThePassword();
    void missingKeyIsMissing();
    void cleanupTestCase();
};

void TestKeychain::initTestCase()
{
    QtProtectedStore store(SERVICE);
    const std::optional<bool> ok = writeNow(store, "probe", "1");
    if (!ok || !*ok) {
        if (qEnvironmentVariableIsSet("ZUK_REQUIRE_KEYCHAIN"))
            QFAIL("the keyring session was started, yet its Secret Service takes no entry");
        QSKIP("no Secret Service with an unlocked keyring is reachable (scripts/test provides one)");
    }
    forget("probe");
}

void TestKeychain::storesReadsAndReplacesThePassword()
{
    forget("user_pass");
    QtProtectedStore store(SERVICE);
    QCOMPARE(writeNow(store, "user_pass", "ilk Parola-1"), std::optional<bool>(true));
    ReadOutcome read = readNow(store, "user_pass");
    QVERIFY(read.arrived);
    QCOMPARE(read.status, ProtectedStore::Status::Found);
    QCOMPARE(read.value, QString("ilk Parola-1"));

    QCOMPARE(writeNow(store, "user_pass", "Yeni şifre ğüı 2"), std::optional<bool>(true));
    // A store made afresh, as at the next start, finds the replacement.
    QtProtectedStore later(SERVICE);
    read = readNow(later, "user_pass");
    QCOMPARE(read.status, ProtectedStore::Status::Found);
    QCOMPARE(read.value, QString("Yeni şifre ğüı 2"));
}

void TestKeychain::missingKeyIsMissing()
{
    forget("never_stored");
    QtProtectedStore store(SERVICE);
    const ReadOutcome read = readNow(store, "never_stored");
    QVERIFY(read.arrived);
    QCOMPARE(read.status, ProtectedStore::Status::Missing);
    QCOMPARE(read.value, QString());
}

void TestKeychain::cleanupTestCase() { forget("user_pass"); }

QTEST_MAIN(TestKeychain)
#include "test_keychain.moc"
