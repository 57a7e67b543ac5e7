// The stored password, which the protected store gives some time after the start: the first
// screen opens without it, a password typed meanwhile is not replaced by the stored one, and the
// two places that need it (the password change's comparison, the home page's re-save) wait for it
// and then do what they always did. The fake store holds its answer until the test lets it go.
#include "data/User_db.h"
#include "screens/Login.h"
#include "screens/PasswordChange.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
const QString MEMBER = QStringLiteral("10000000146");
const QString STORED = QStringLiteral("demo1234");
const QString PROFILE = QStringLiteral(
    "48217~10000000146~m@example.org~Mehmet Yılmaz~0532~A Rh+~Adres 1~x8~x9~Elektrik~2008~Lisans~0~2~2.1~2.2~Kurs~1");
const QString WRONG_OLD = QStringLiteral("Eski parolanızı yanlış girdiğiniz.");

enum class Store { Answers, Fails };

// The app started with the password "demo1234" in the protected store, whose answer is held; with
// a member stored, the home page opens and (unless told not to) runs its chain.
struct App : ScreenTest {
    App(bool memberStored, Store store, bool chain = true)
        : ScreenTest(Device::Desktop, QString(), [=](TestPlatform& platform) {
              platform.protectedStore.values.insert(AppSharedObject::USER_PASS, STORED);
              platform.protectedStore.setHolding(true);
              platform.protectedStore.setFailing(store == Store::Fails);
              if (memberStored)
                  platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, MEMBER);
              platform.service.reply("profile", PROFILE);
              if (!chain)
                  User_db::profile_refresh = false;
          })
    {
    }

    // The store's answer arrives.
    void answer()
    {
        QCOMPARE(platform.protectedStore.pending(), 1);
        platform.protectedStore.setHolding(false);
        platform.protectedStore.releaseAll();
        QVERIFY(platform.settle());
    }

    void openPasswordChange()
    {
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesabim_Start"));
        tap(QStringLiteral("sifre_mc"));
        QVERIFY(shown("PasswordChange"));
    }
    void sendChange(const QString& oldPassword, const QString& newPassword)
    {
        auto* page = screen<PasswordChange>(QStringLiteral("PasswordChange"));
        page->userField()->field()->typeText(oldPassword);
        page->parolaField()->field()->typeText(newPassword);
        tap(QStringLiteral("giris_btn"));
    }
};
}  // namespace

class TestPasswordRead : public QObject {
    Q_OBJECT
private slots:
    void firstScreenOpensWithoutTheStore_data();
    void firstScreenOpensWithoutTheStore();
    void loginTypedBeforeTheStoreAnswers_data();
    void loginTypedBeforeTheStoreAnswers();
    void reSaveBelongsToTheLogin();
    void passwordChangeWaitsForTheStore_data();
    void passwordChangeWaitsForTheStore();
    void passwordChangeWaitingIsOneSendOfThePage_data();
    void passwordChangeWaitingIsOneSendOfThePage();
};

void TestPasswordRead::firstScreenOpensWithoutTheStore_data()
{
    QTest::addColumn<bool>("memberStored");
    QTest::addColumn<Store>("store");
    QTest::newRow("login, late answer") << false << Store::Answers;
    QTest::newRow("login, late failure") << false << Store::Fails;
    QTest::newRow("home, late answer") << true << Store::Answers;
    QTest::newRow("home, late failure") << true << Store::Fails;
}

// The first screen opens and its work runs while the store has not answered; the answer then
// brings the password (the home page's re-save writes it back, as after every profile), a failure
// leaves it empty and the stored one untouched.
void TestPasswordRead::firstScreenOpensWithoutTheStore()
{
    QFETCH(bool, memberStored);
    QFETCH(Store, store);
    App app(memberStored, store);
    const QString first = memberStored ? QStringLiteral("AnaSayfa") : QStringLiteral("Login");
    QVERIFY(app.shown(first));
    QVERIFY(!app.shown(memberStored ? "Login" : "AnaSayfa"));
    QVERIFY(!app.shown("Welcome"));
    QCOMPARE(User_db::PASS, QString());
    if (memberStored) {
        // The whole chain ran, exactly as it always has; only the re-save of the password waits.
        QVERIFY(User_db::REGISTER);
        QCOMPARE(app.platform.service.last("profile").pairs,
                 (QList<QPair<QString, QString>>{{"do", "profile"}, {"identid", MEMBER}, {"deviceid", ""}}));
        QCOMPARE(app.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), MEMBER);
        QVERIFY(!app.shown("Loader"));
    } else {
        QCOMPARE(app.platform.service.requests.size(), 0);
    }
    QCOMPARE(app.platform.protectedStore.writes, 0);

    app.answer();
    const bool found = store == Store::Answers;
    QCOMPARE(User_db::PASS, found ? STORED : QString());
    QCOMPARE(AppSharedObject::passwordRead(),
             found ? AppSharedObject::PasswordRead::Found : AppSharedObject::PasswordRead::Failed);
    QCOMPARE(app.platform.protectedStore.writes, memberStored && found ? 1 : 0);
    QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), STORED);
    QVERIFY(!app.platform.store.values.contains(AppSharedObject::USER_PASS));
    QVERIFY(app.shown(first));
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestPasswordRead::loginTypedBeforeTheStoreAnswers_data()
{
    QTest::addColumn<bool>("answerBeforeTheReply");
    QTest::newRow("answer between the login and its reply") << true;
    QTest::newRow("answer after the home chain") << false;
}

// What the member typed is newer than the stored password: the answer does not replace it, and
// the home page's re-save stores the typed one.
void TestPasswordRead::loginTypedBeforeTheStoreAnswers()
{
    QFETCH(bool, answerBeforeTheReply);
    App app(false, Store::Answers);
    app.platform.service.reply("login", "r=2");
    app.platform.service.hold("login");
    auto* login = app.screen<Login>(QStringLiteral("Login"));
    login->identityField()->field()->typeText(MEMBER);
    login->passwordField()->field()->typeText(QStringLiteral("Yeni22"));
    app.tap(QStringLiteral("giris_btn"));
    QCOMPARE(app.platform.service.last("login").value("pwd"), QStringLiteral("Yeni22"));

    if (answerBeforeTheReply)
        app.answer();
    QVERIFY(app.platform.service.release("login"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.shown("AnaSayfa"));
    QVERIFY(User_db::REGISTER);
    if (!answerBeforeTheReply) {
        QCOMPARE(app.platform.protectedStore.writes, 0);
        app.answer();
    }
    QCOMPARE(User_db::PASS, QStringLiteral("Yeni22"));
    QCOMPARE(app.platform.protectedStore.writes, 1);
    QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), QStringLiteral("Yeni22"));
    QCOMPARE(AppSharedObject::load(AppSharedObject::USER_PASS), std::optional<QString>("Yeni22"));
}

// A re-save still waiting when the member logs out is dropped with the rest of that login.
void TestPasswordRead::reSaveBelongsToTheLogin()
{
    App app(true, Store::Answers);
    QVERIFY(User_db::REGISTER);
    app.navigate(QStringLiteral("AnaSayfa"), QStringLiteral("OturumuKapat"));
    QVERIFY(app.shown("Login"));
    app.answer();
    QCOMPARE(app.platform.protectedStore.writes, 0);
    // Logout leaves the password held, as it does once the store has answered.
    QCOMPARE(User_db::PASS, STORED);
}

void TestPasswordRead::passwordChangeWaitsForTheStore_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("dialog");   // empty: the change is posted
    QTest::newRow("right old password") << Store::Answers << STORED << "";
    QTest::newRow("wrong old password") << Store::Answers << "demo12345" << WRONG_OLD;
    // A store that fails gives no password, so no old one is right.
    QTest::newRow("store fails") << Store::Fails << STORED << WRONG_OLD;
}

// Sent before the store answered, the change waits, showing nothing new, and then goes on as it
// would have with the password known: it is posted under the wait overlay, or turned back.
void TestPasswordRead::passwordChangeWaitsForTheStore()
{
    QFETCH(Store, store);
    QFETCH(QString, oldPassword);
    QFETCH(QString, dialog);
    App app(true, store, false);
    app.platform.service.hold("chpwd");
    app.openPasswordChange();
    app.sendChange(oldPassword, QStringLiteral("Yeni99"));
    QCOMPARE(app.platform.service.count("chpwd"), 0);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(!app.shown("Loader"));

    app.answer();
    if (dialog.isEmpty()) {
        QCOMPARE(app.platform.service.count("chpwd"), 1);
        QCOMPARE(app.platform.service.last("chpwd").pairs,
                 (QList<QPair<QString, QString>>{{"do", "chpwd"}, {"identid", MEMBER}, {"st", "Yeni99"}}));
        QVERIFY(app.shown("Loader"));
        QVERIFY(app.platform.dialogs.shown.isEmpty());
        // The success stores the new password; the answer that came before it changes nothing.
        QVERIFY(app.platform.service.release("chpwd", QStringLiteral("r=s")));
        QVERIFY(app.platform.settle());
        QCOMPARE(User_db::PASS, QStringLiteral("Yeni99"));
        QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), QStringLiteral("Yeni99"));
    } else {
        QCOMPARE(app.platform.service.count("chpwd"), 0);
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bilgi!"));
        QCOMPARE(app.platform.dialogs.last().message, dialog);
        QVERIFY(!app.shown("Loader"));
        QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), STORED);
    }
}

void TestPasswordRead::passwordChangeWaitingIsOneSendOfThePage_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("second tap") << "tap";
    QTest::newRow("back key") << "back";
}

// While the change waits for the store, a second tap adds no second change, and a page closed
// before the answer sends nothing at all.
void TestPasswordRead::passwordChangeWaitingIsOneSendOfThePage()
{
    QFETCH(QString, meanwhile);
    App app(true, Store::Answers, false);
    app.platform.service.hold("chpwd");
    app.openPasswordChange();
    app.sendChange(STORED, QStringLiteral("Yeni99"));
    if (meanwhile == "tap") {
        app.tap(QStringLiteral("giris_btn"));
        app.answer();
        QCOMPARE(app.platform.service.count("chpwd"), 1);
        return;
    }
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("PasswordChange"));
    app.answer();
    QCOMPARE(app.platform.service.count("chpwd"), 0);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(!app.shown("Loader"));
    // Opened again, the page compares at once, the password now being known.
    app.openPasswordChange();
    app.sendChange(STORED, QStringLiteral("Yeni99"));
    QCOMPARE(app.platform.service.count("chpwd"), 1);
}

QTEST_MAIN(TestPasswordRead)
#include "test_password_read.moc"
