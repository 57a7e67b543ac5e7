// The demo service's membership operations, asked directly: the codes each answers from the demo
// data, and how sign-up, activation, password change and profile-update requests change that
// data for the requests that follow.
#include "support/DemoAsk.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>
#include <memory>

namespace {
using Fields = QList<QPair<QString, QString>>;

// The password has a default because only the sign-ups that are followed by a login need to know
// it. The replies expected for this request are r=s for a new sign-up, r=1 for an account still
// waiting for activation, r=2 for an active one, r=3 for a differing e-mail and r=x for an unknown
// identity.
Fields signUp(const QString& identId, const QString& email, const QString& password = QStringLiteral("abcd1"))
{
    return {{"do", "register"}, {"deviceid", "d"}, {"token", ""}, {"identid", identId},
            {"email", email},   {"pwd", password}, {"platform", "iOS"}};
}

// The codes mean something else here than in a sign-up: r=2 is a successful login, r=1 a right
// password on an account not yet activated, and r=4 a wrong password.
Fields login(const QString& identId, const QString& password)
{
    return {{"do", "login"}, {"deviceid", "d"}, {"token", ""}, {"platform", "iOS"}, {"identid", identId},
            {"pwd", password}};
}
}  // namespace

// Qt Test runs the slots in the order declared and calls replies() once for each row of
// replies_data(), pairing the two by name. No slot may lean on what an earlier one changed.
class TestE2eMembershipService : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void signUpWaitsForItsActivationLink();
    void passwordChangeIsWhatTheNextLoginChecks();
    void profileUpdateIsRemembered();
};

void TestE2eMembershipService::replies_data()
{
    // The column names and types must match the QFETCH lines in replies(), which look them up by
    // name.
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("reply");

    QTest::newRow("register: unknown identity") << signUp("99999999999", "x@example.org") << "r=x";
    QTest::newRow("register: e-mail differs from the records") << signUp("20000000218", "baska@example.org") << "r=3";
    QTest::newRow("register: already active") << signUp("10000000146", "mehmet.yilmaz@example.org") << "r=2";
    QTest::newRow("register: waiting for activation") << signUp("30000000390", "can.kaya@example.org") << "r=1";
    // The capitals are deliberate input: the other tests sign the same member up with the address
    // in lower case, and both spellings must be accepted.
    QTest::newRow("register: new sign-up") << signUp("20000000218", "Ayse.Demir@example.org") << "r=s";
    QTest::newRow("sendackey: pending account")
        << Fields{{"do", "sendackey"}, {"identid", "30000000390"}, {"email", "can.kaya@example.org"}} << "r=s";
    QTest::newRow("sendackey: wrong e-mail")
        << Fields{{"do", "sendackey"}, {"identid", "30000000390"}, {"email", "can@example.org"}} << "r=x";
    // Identity and e-mail both match here, so the refusal comes from the account being active
    // already.
    QTest::newRow("sendackey: already active")
        << Fields{{"do", "sendackey"}, {"identid", "10000000146"}, {"email", "mehmet.yilmaz@example.org"}} << "r=x";
    QTest::newRow("forgot: member with an account")
        << Fields{{"do", "forgot"}, {"email", "mehmet.yilmaz@example.org"}} << "r=s";
    // This address is in the records, as the sign-up row shows, yet it gets the same r=x as an
    // unknown one.
    QTest::newRow("forgot: not signed up") << Fields{{"do", "forgot"}, {"email", "ayse.demir@example.org"}} << "r=x";
    QTest::newRow("forgot: unknown address") << Fields{{"do", "forgot"}, {"email", "kimse@example.org"}} << "r=x";
    // "st" carries the new password. One capital letter is enough for the service, so no minimum
    // length is expected from it.
    QTest::newRow("chpwd: active member") << Fields{{"do", "chpwd"}, {"identid", "10000000146"}, {"st", "Q"}} << "r=s";
    QTest::newRow("chpwd: letters outside a-z refused")
        << Fields{{"do", "chpwd"}, {"identid", "10000000146"}, {"st", "şifre1"}} << "r=x";
    QTest::newRow("chpwd: unknown member") << Fields{{"do", "chpwd"}, {"identid", "1"}, {"st", "abcd"}} << "r=x";
    // The expected reply is empty, not r=x: the name of a page sent as "do" gets no code at all.
    QTest::newRow("a page is never an operation") << Fields{{"do", "GET /activate"}, {"key", "x"}} << "";
}

void TestE2eMembershipService::replies()
{
    QFETCH(Fields, fields);
    QFETCH(QString, reply);
    // Every row needs untouched demo data. The new sign-up row registers 20000000218, and a later
    // test expects r=s for that identity again, which would be r=1 if the data were shared.
    auto service = demoService();
    QCOMPARE(ask(*service, fields), reply);
}

void TestE2eMembershipService::signUpWaitsForItsActivationLink()
{
    auto service = demoService();
    // Port 0 lets the system pick a free port. Only this test listens, because the activation page
    // is fetched over HTTP while ask() needs no connection.
    QVERIFY(service->listen(0));
    QCOMPARE(ask(*service, signUp("20000000218", "ayse.demir@example.org", "Ayse2024")), QString("r=s"));
    QCOMPARE(ask(*service, login("20000000218", "Ayse2024")), QString("r=1"));

    // The link is the one the activation table holds for the member; a wrong key changes nothing.
    const QList<QStringList>& keys = service->data().table("activations");
    // One row in all, so the member who was already pending in the demo data, 30000000390, has no
    // key here.
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().value(0), QString("20000000218"));
    const QString key = keys.first().value(1);
    QVERIFY(key.size() >= 32);

    QNetworkAccessManager network;
    // Returns the page's text, or an empty string after ten seconds, which fails the contains()
    // checks instead of hanging. The wait runs the event loop that moves the request along.
    const auto open = [&](const QString& query) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(service->serviceUrl().resolved(QUrl("/activate?" + query)))));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return QString();
        // Deletion waits for the event loop, so the body can still be read on the next line.
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    };
    QVERIFY(open("key=0000").contains("geçersiz"));
    QCOMPARE(ask(*service, login("20000000218", "Ayse2024")), QString("r=1"));
    QVERIFY(open("key=" + key).contains("etkinleştirildi"));
    QCOMPARE(ask(*service, login("20000000218", "Ayse2024")), QString("r=2"));
    // A link works once.
    QVERIFY(open("key=" + key).contains("geçersiz"));
    QCOMPARE(ask(*service, signUp("20000000218", "ayse.demir@example.org")), QString("r=2"));
}

void TestE2eMembershipService::passwordChangeIsWhatTheNextLoginChecks()
{
    auto service = demoService();
    // Shows that the old password worked beforehand; without it, the r=4 below would prove nothing
    // about the change.
    QCOMPARE(ask(*service, login("10000000146", "demo1234")), QString("r=2"));
    QCOMPARE(ask(*service, {{"do", "chpwd"}, {"identid", "10000000146"}, {"st", "Yeni99"}}), QString("r=s"));
    QCOMPARE(ask(*service, login("10000000146", "demo1234")), QString("r=4"));
    QCOMPARE(ask(*service, login("10000000146", "Yeni99")), QString("r=2"));
}

void TestE2eMembershipService::profileUpdateIsRemembered()
{
    auto service = demoService();
    // The flag is a string, "0" or "1", and is read from the service's data because the reply only
    // says r=s.
    QCOMPARE(service->data().member("10000000146")->profileUpdate, QString("0"));
    QCOMPARE(ask(*service, {{"do", "profileupdate"}, {"identid", "10000000146"}}), QString("r=s"));
    QCOMPARE(service->data().member("10000000146")->profileUpdate, QString("1"));
    QCOMPARE(ask(*service, {{"do", "profileupdate"}, {"identid", "5"}}), QString("r=x"));
}

QTEST_MAIN(TestE2eMembershipService)
#include "test_e2e_membership_service.moc"
