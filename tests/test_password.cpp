// The password change over the account page: its checks in their order, what it posts (never the
// old password), every reply with its dialog, where the new password is kept, and both dialog
// modes.
#include "data/User_db.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/PasswordChange.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include "utils/FormField.h"
#include <QGraphicsView>
#include <QtTest>

namespace {
// Shared by the rows of failures_data() in which the server did answer, but not with the success
// code.
const QString WRONG_DATA =
    QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız.");

// A logged-in member on the account page, the password page opened over it.
struct App : ScreenTest {
    // Ends with the password page open over the account page, so each test starts from there. The
    // old password is set before the login and is the one the tests type as the correct one.
    App()
    {
        record(QStringLiteral("PasswordChange"));
        User_db::PASS = QStringLiteral("demo1234");
        User_db::PROFILE_UPDATE = QStringLiteral("0");
        logInMember();
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesabim_Start"));
        tap(QStringLiteral("sifre_mc"));
    }

    // The names do not tell the two apart: userField() holds the old password and parolaField()
    // the new one.
    NativeTextField* oldInput() const { return page->userField()->field(); }
    NativeTextField* newInput() const { return page->parolaField()->field(); }
    bool inputsShown() const { return oldInput()->isVisible() && newInput()->isVisible(); }
    // Not the opposite of inputsShown(): with one input visible and the other hidden both are
    // false, so a test that asks for either also catches a half-done switch.
    bool inputsHidden() const { return !oldInput()->isVisible() && !newInput()->isVisible(); }

    // Empties both inputs first, since they keep their text after a refusal and a second call
    // would otherwise add to it. The new text goes through typeText(), so the filter and the
    // length limit apply as they do for a user.
    void change(const QString& oldPassword, const QString& newPassword)
    {
        oldInput()->setText(QString());
        newInput()->setText(QString());
        oldInput()->typeText(oldPassword);
        newInput()->typeText(newPassword);
        tap(QStringLiteral("giris_btn"));
    }

    // Looked up before the body of App() runs, thus before the page is opened, and valid through
    // every closing and reopening.
    PasswordChange* page = screen<PasswordChange>(QStringLiteral("PasswordChange"));
};
}  // namespace

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void inputsSitOverTheirBoxes();
    void opensEmptyOverTheAccountPage();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void typingLimits();
    void postsOnlyTheNewPassword_data();
    void postsOnlyTheNewPassword();
    void successKeepsTheNewPasswordProtected();
    void failures_data();
    void failures();
    void withoutDialogs_data();
    void withoutDialogs();
    void boxesFocusTheirInputs();
    void backButton();
    void replyAfterTheBackKeyClosedThePage_data();
    void replyAfterTheBackKeyClosedThePage();
};

void TestPassword::opensEmptyOverTheAccountPage()
{
    App app;
    QVERIFY(app.page->isVisible());
    // The password page lies over the account page and does not replace it, so both are shown at
    // the same time.
    QVERIFY(app.shown("Hesabim"));
    QVERIFY(app.inputsShown());
    QVERIFY(app.oldInput()->displayAsPassword());
    QVERIFY(app.newInput()->displayAsPassword());
    QVERIFY(app.page->userField()->placeholder()->isVisible());
    QVERIFY(!Snapshot::save(*app.main->stage(), "password_change").isEmpty());

    // Reopened, it starts empty again.
    app.oldInput()->typeText("abc");
    // One typed text is enough to hide the placeholder. The reopening below has to bring it back
    // together with the empty input.
    QVERIFY(!app.page->userField()->placeholder()->isVisible());
    QVERIFY(Tap::on("back_btn"));
    // The inputs are checked apart from the page, as they have to be hidden in their own right
    // when it closes.
    QVERIFY(app.inputsHidden());
    QVERIFY(Tap::on("sifre_mc"));
    QCOMPARE(app.oldInput()->text(), QString());
    QVERIFY(app.page->userField()->placeholder()->isVisible());
    // Opening the page twice must not report a screen view.
    QVERIFY(app.platform.analytics.screenViews.isEmpty());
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
    // Replaced after the login and before the change, so the comparison runs against the value of
    // the data row.
    User_db::PASS = held;
    app.change(oldPassword, newPassword);
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList({"Tamam"}));
    // A failed check stops before the service is called and, as the empty id list shows, before
    // the wait overlay is asked for.
    QCOMPARE(app.platform.service.count("chpwd"), 0);
    // The inputs stay visible beside this dialog, unlike after a success, where they are gone when
    // the message comes up.
    QVERIFY(app.inputsShown());
    QVERIFY(app.recorder->ids.isEmpty());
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
    // The reply is held so that the state during the wait can be checked: the overlay is up,
    // LoaderOff has not come and the inputs are hidden.
    app.platform.service.hold("chpwd");
    app.change("demo1234", newPassword);

    QCOMPARE(app.platform.service.count("chpwd"), 1);
    // Three pairs in this order and nothing else; the old password is compared on the device and
    // never leaves it.
    const QList<QPair<QString, QString>> expected = {{"do", "chpwd"}, {"identid", "10000000146"}, {"st", newPassword}};
    QCOMPARE(app.platform.service.last("chpwd").pairs, expected);
    QVERIFY(app.inputsHidden());
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn"}));
    QCOMPARE(app.recorder->params.last().value("msg"), QString("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
    QVERIFY(app.shown("Loader"));
}

void TestPassword::successKeepsTheNewPasswordProtected()
{
    App app;
    app.platform.service.reply("chpwd", "r=s");
    app.change("demo1234", "Yeni99");

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    // A success is kept in two places: in User_db for this session and in the protected store
    // under "user_pass".
    QCOMPARE(User_db::PASS, QString("Yeni99"));
    QCOMPARE(AppSharedObject::load("user_pass"), std::optional<QString>("Yeni99"));
    QCOMPARE(app.platform.protectedStore.values.value("user_pass"), QString("Yeni99"));
    // Goes through the values of the ordinary store, whatever their keys, as the new password must
    // not end up there as well.
    for (const QString& value : app.platform.store.values)
        QVERIFY(value != "Yeni99");
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.current().message, QString("Şifreniz başarıyla değiştirildi."));
    // The page waits for the dismissal, without its inputs.
    QVERIFY(app.page->isVisible());
    QVERIFY(app.inputsHidden());

    // The page closes on the dismissal and not on the reply, so the close event comes only after
    // this answer.
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("ParolaDegistirClose"));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("Hesabim"));

    // The next change is compared with the new password.
    QVERIFY(Tap::on("sifre_mc"));
    // The former password is refused at once by the local check. The dialog has to be answered
    // before the next attempt.
    app.change("demo1234", "Ucuncu3");
    QCOMPARE(app.platform.dialogs.last().message, QString("Eski parolanızı yanlış girdiğiniz."));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    app.change("Yeni99", "Ucuncu3");
    // The first change and the last one. The refused attempt between them posted nothing.
    QCOMPARE(app.platform.service.count("chpwd"), 2);
}

void TestPassword::failures_data()
{
    QTest::addColumn<bool>("transportFails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("r=x") << false << "r=x" << "Uyarı" << WRONG_DATA;
    QTest::newRow("empty body") << false << "" << "Uyarı" << WRONG_DATA;
    // The reply is compared as a whole: "r=s" with a blank after it is no success.
    QTest::newRow("success code with a blank") << false << "r=s " << "Uyarı" << WRONG_DATA;
    // Only this row never gets a reply, so it has the connection message and not the one about
    // wrong data.
    QTest::newRow("transport failure") << true << "" << "Bağlantı Sağlanamadı!"
                                       << "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen "
                                          "daha sonra tekrar deneyiniz.";
}

void TestPassword::failures()
{
    QFETCH(bool, transportFails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);

    App app;
    if (transportFails)
        app.platform.service.fail("chpwd");
    else
        app.platform.service.reply("chpwd", reply);
    app.change("demo1234", "Yeni99");

    // The overlay is taken away on every outcome, before the user reads the dialog.
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.shown("Loader"));
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QVERIFY(app.inputsShown());
    // Both texts survive the failure, so the user can try again without typing them anew.
    QCOMPARE(app.oldInput()->text(), QString("demo1234"));
    QCOMPARE(app.newInput()->text(), QString("Yeni99"));
    QCOMPARE(User_db::PASS, QString("demo1234"));
    // Neither the held password nor the protected store may change unless the server confirmed the
    // new password.
    QVERIFY(!app.platform.protectedStore.values.contains("user_pass"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    // Dismissing the dialog leaves the page open here, whereas after a success the same answer
    // closes it.
    QVERIFY(app.page->isVisible());
}

void TestPassword::withoutDialogs_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("pageStays");
    // Normally the close waits for the message to be dismissed. With no message to dismiss, it has
    // to follow the reply directly or the page would stay open for good.
    QTest::newRow("success closes at once") << "r=s" << QStringList({"LoaderOn", "LoaderOff", "ParolaDegistirClose"})
                                            << false;
    QTest::newRow("refusal gives the inputs back") << "r=x" << QStringList({"LoaderOn", "LoaderOff"}) << true;
}

void TestPassword::withoutDialogs()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(bool, pageStays);

    App app;
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("chpwd", reply);
    // The local check still refuses a wrong old password when it cannot say so: no overlay, and
    // the inputs stay.
    app.change("wrong", "Yeni99");
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.inputsShown());

    app.change("demo1234", "Yeni99");
    QCOMPARE(app.recorder->ids, ids);
    QCOMPARE(app.page->isVisible(), pageStays);
    QVERIFY(app.shown("Hesabim"));
    if (pageStays)
        QVERIFY(app.inputsShown());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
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

void TestPassword::backButton()
{
    App app;
    QVERIFY(Tap::on("back_btn"));
    // A single close event and no overlay events: going back is no attempt to change the password,
    // and nothing is sent.
    QCOMPARE(app.recorder->ids, QStringList({"ParolaDegistirClose"}));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown("Hesabim"));
    QCOMPARE(app.platform.service.requests.size(), 0);
}

void TestPassword::inputsSitOverTheirBoxes()
{
    App app;
    // Both fields have to keep the same placing against their own box, so the loop checks them
    // alike.
    for (const FormField* form : {app.page->userField(), app.page->parolaField()}) {
        const QRectF box = form->boxRect();
        const QRectF place = form->field()->viewPort();
        QCOMPARE(form->field()->returnKey(), NativeTextField::ReturnKey::Done);
        // 10 in from the box's left edge, centred on the box and as wide as it.
        QCOMPARE(place.x(), box.x() + 10 * GeneralSettings::scaleFactor);
        QCOMPARE(place.center().y(), box.center().y());
        QCOMPARE(place.width(), box.width());
    }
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
