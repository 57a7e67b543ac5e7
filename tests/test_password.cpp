// The password change over the account page: what it draws, its checks in their order, what it
// takes and posts (never the old password), where the new password is kept, its boxes' taps, and a
// reply that comes after the back key. Its replies, with dialogs and without, back and reopening
// are in test_forms with the other forms'.
#include "data/User_db.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/PasswordChange.h"
#include "support/FormTest.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include "utils/FormField.h"
#include <QGraphicsView>
#include <QtTest>

namespace {
// A logged-in member on the account page, the password page opened over it.
struct App : FormTest {
    App() : FormTest(Form::Password) {}

    NativeTextField* oldInput() const { return page->userField()->field(); }
    NativeTextField* newInput() const { return page->parolaField()->field(); }

    void change(const QString& oldPassword, const QString& newPassword) { send({oldPassword, newPassword}); }

    // Looked up before the body of App() runs, thus before the page is opened, and valid through
    // every closing and reopening.
    PasswordChange* page = screen<PasswordChange>(QStringLiteral("PasswordChange"));
};
}  // namespace

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void opensOverTheAccountPage();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void typingLimits();
    void postsOnlyTheNewPassword_data();
    void postsOnlyTheNewPassword();
    void successKeepsTheNewPasswordProtected();
    void boxesFocusTheirInputs();
    void replyAfterTheBackKeyClosedThePage_data();
    void replyAfterTheBackKeyClosedThePage();
};

void TestPassword::opensOverTheAccountPage()
{
    App app;
    QVERIFY(app.page->isVisible());
    QVERIFY(app.shown("Hesabim"));
    QVERIFY(app.inputsShown());
    QVERIFY(app.oldInput()->displayAsPassword());
    QVERIFY(app.newInput()->displayAsPassword());
    QVERIFY(!Snapshot::save(*app.main->stage(), "password_change").isEmpty());
}

void TestPassword::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("message");

    const QString empty = "Lütfen bilgileri doğru girdiğinizden emin olunuz.";
    const QString wrongOld = "Eski parolanızı yanlış girdiğiniz.";
    QTest::newRow("both empty") << "demo1234" << "" << "" << empty;
    // Both checks would fail here, so the message shows which comes first: emptiness is looked at
    // before the old password is compared.
    QTest::newRow("new empty, old also wrong") << "demo1234" << "yanlis" << "" << empty;
    QTest::newRow("old empty") << "demo1234" << "" << "Yeni99" << empty;
    // The typed text is the beginning of the held password, which is not enough; only the full
    // text passes.
    QTest::newRow("old wrong") << "demo1234" << "demo123" << "Yeni99" << wrongOld;
    QTest::newRow("old differs in case") << "demo1234" << "Demo1234" << "Yeni99" << wrongOld;
    // With nothing held no old password can be right, not even the one that works in the other
    // tests.
    QTest::newRow("no password held") << "" << "demo1234" << "Yeni99" << wrongOld;
}

void TestPassword::checksInTheirOrder()
{
    QFETCH(QString, held);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, message);

    App app;
    User_db::PASS = held;
    app.change(oldPassword, newPassword);
    app.checkTurnedBack(message);
    QCOMPARE(User_db::PASS, held);
}

void TestPassword::typingLimits()
{
    App app;
    // Everything but plain letters and digits is dropped: "çok gizli ŞİFRE_1" shrinks to the 11
    // characters "okgizliFRE1". Four of the twenty "x" then fill it up to 15, so dropped
    // characters take no room.
    app.newInput()->typeText("çok gizli ŞİFRE_1" + QString(20, 'x'));
    QCOMPARE(app.newInput()->text(), QString("okgizliFRE1xxxx"));
    app.oldInput()->typeText(QString(20, '7'));
    QCOMPARE(app.oldInput()->text().size(), 15);
}

void TestPassword::postsOnlyTheNewPassword_data()
{
    QTest::addColumn<QString>("newPassword");
    // The page sets no minimum length for the new password, and the next row shows that it may
    // equal the old one.
    QTest::newRow("one character") << "a";
    QTest::newRow("the same as the old") << "demo1234";
}

void TestPassword::postsOnlyTheNewPassword()
{
    QFETCH(QString, newPassword);
    App app;
    app.platform.service.hold("chpwd");
    app.change("demo1234", newPassword);

    QCOMPARE(app.platform.service.count("chpwd"), 1);
    const QList<QPair<QString, QString>> expected = {{"do", "chpwd"}, {"identid", "10000000146"}, {"st", newPassword}};
    QCOMPARE(app.platform.service.last("chpwd").pairs, expected);
}

void TestPassword::successKeepsTheNewPasswordProtected()
{
    App app;
    app.platform.service.reply("chpwd", "r=s");
    app.change("demo1234", "Yeni99");

    // Kept before the success dialog is dismissed, in the protected store only.
    QCOMPARE(User_db::PASS, QString("Yeni99"));
    QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("Yeni99"));
    QCOMPARE(app.platform.protectedStore.values.value("user_pass"), QString("Yeni99"));
    for (const QString& value : app.platform.store.values)
        QVERIFY(value != "Yeni99");
    QVERIFY(app.platform.dialogs.isOpen());

    // The next change is compared with the new password.
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QVERIFY(Tap::on("sifre_mc"));
    app.change("demo1234", "Ucuncu3");
    QCOMPARE(app.platform.dialogs.last().message, QString("Eski parolanızı yanlış girdiğiniz."));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    app.change("Yeni99", "Ucuncu3");
    QCOMPARE(app.platform.service.count("chpwd"), 2);
}

void TestPassword::boxesFocusTheirInputs()
{
    App app;
    QGraphicsView* view = Stage::current()->view();
    // Qt gives the keyboard focus only inside an active window, so the view has to be shown and
    // active before the taps.
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));

    // A tap on the box beside its input (at the far right, past the input's end).
    const auto tapBoxEnd = [](const FormField* form) {
        const QRectF box = form->boxRect();
        Tap::at(QPointF(box.right() - 2, box.bottom() - 4));
    };
    // The new input is first and the old one second, so the second wait also proves that the focus
    // moves from one to the other.
    tapBoxEnd(app.page->parolaField());
    // The focus may arrive only after some events have run, hence a wait of up to a second and not
    // a direct check.
    QVERIFY(QTest::qWaitFor([&] { return app.newInput()->hasFocus(); }, 1000));
    tapBoxEnd(app.page->userField());
    QVERIFY(QTest::qWaitFor([&] { return app.oldInput()->hasFocus(); }, 1000));
}

// The back key under the wait overlay closes the page; its reply still does its work when it
// comes, but the page's inputs never show over the account page.
void TestPassword::replyAfterTheBackKeyClosedThePage_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::newRow("success") << "r=s";
    QTest::newRow("refusal") << "r=x";
    // This row carries no reply text, and the test takes that as the sign to call
    // releaseFailure().
    QTest::newRow("transport failure") << "";
}

void TestPassword::replyAfterTheBackKeyClosedThePage()
{
    QFETCH(QString, outcome);
    App app;
    // Keeps the request open while the page is closed under it; an immediate reply would come
    // before the back key.
    app.platform.service.hold("chpwd");
    app.change("demo1234", "Yeni99");
    QVERIFY(app.shown("Loader"));
    QVERIFY(app.inputsHidden());

    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("Hesabim"));

    QVERIFY(outcome.isEmpty() ? app.platform.service.releaseFailure("chpwd")
                              : app.platform.service.release("chpwd", outcome));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.inputsHidden());
    // The result is reported even though its page is gone, for all three outcomes.
    QVERIFY(app.platform.dialogs.isOpen());
    const bool changed = outcome == QLatin1String("r=s");
    QCOMPARE(User_db::PASS, changed ? QString("Yeni99") : QString("demo1234"));
    // value() gives an empty string for a key that is not there, which is what the two failing
    // outcomes expect.
    QCOMPARE(app.platform.protectedStore.values.value("user_pass"), changed ? QString("Yeni99") : QString());
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    // Checked again after the answer, because a refusal on an open page gives the inputs back, and
    // here they must stay hidden over the account page.
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown("Hesabim"));
    QVERIFY(!app.page->isVisible());
}

QTEST_MAIN(TestPassword)
#include "test_password.moc"
