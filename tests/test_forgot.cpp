// The forgotten-password page on the whole shell: its e-mail check, what it posts, every reply with
// its dialog, both dialog modes and the page's lifecycle.
#include "platform/display/Snapshot.h"
#include "platform/display/TextLabel.h"
#include "screens/Forgot.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
// Each test builds its own shell with the page already open. Forgot is recorded under its own name
// while ForgotStart is sent to Login, so the recorder is still empty when a test begins, and the
// ids found later come from the page.
struct App : ScreenTest {
    // A phone, so that the screen views reach the analytics service.
    App() : ScreenTest(Device::Android)
    {
        record(QStringLiteral("Forgot"));
        navigate(QStringLiteral("Login"), QStringLiteral("ForgotStart"));
    }

    NativeTextField* input() const { return page->userField()->field(); }

    void send(const QString& email)
    {
        input()->typeText(email);
        tap(QStringLiteral("giris_btn"));
    }

    // Default member initialisers run after the ScreenTest base and before the constructor body,
    // so the page has to exist as soon as the shell is built, not only once ForgotStart has been
    // sent.
    Forgot* page = screen<Forgot>(QStringLiteral("Forgot"));
};
}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test:
// it fills the table for the slot of the same name, which then runs once per row.
class TestForgot : public QObject {
    Q_OBJECT
private slots:
    void inputSitsOverItsBox();
    void opensEmptyAndReportsEveryView();
    void emailCheck_data();
    void emailCheck();
    void postsAsTyped();
    void successClosesOnlyWhenDismissed();
    void failures_data();
    void failures();
    void withoutDialogs_data();
    void withoutDialogs();
    void backButtonAndBackKey();
};

// Opens, leaves and reopens the page. The typed address is there to show that reopening starts
// from an empty field with its placeholder back, not from what the last visit left.
void TestForgot::opensEmptyAndReportsEveryView()
{
    App app;
    QVERIFY(app.page->isVisible());
    QVERIFY(app.input()->isVisible());
    QCOMPARE(app.page->userField()->placeholder()->name(), QString("user_txt"));
    QVERIFY(!Snapshot::save(*app.main->stage(), "forgot").isEmpty());

    app.input()->typeText("ali@ornek.com");
    QVERIFY(!app.page->userField()->placeholder()->isVisible());
    QVERIFY(Tap::on("back_btn"));
    QVERIFY(!app.input()->isVisible());
    NavigationEvent::send(app.screen("Login"), "ForgotStart");
    QCOMPARE(app.input()->text(), QString());
    QVERIFY(app.page->userField()->placeholder()->isVisible());
    // One view comes from the opening in App and one from the reopening above; a page that
    // reported only its first opening would give 1.
    QCOMPARE(app.platform.analytics.screenViews.count("Parolamı Unuttum"), 2);
}

void TestForgot::emailCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::newRow("empty") << "";
    QTest::newRow("no at sign") << "ali.ornek.com";
    QTest::newRow("capitals") << "ALI@ORNEK.COM";
}

void TestForgot::emailCheck()
{
    QFETCH(QString, email);
    App app;
    app.send(email);
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.last().message,
             QString("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."));
    // A refused address stops before anything goes out: there is no request, and the empty
    // recorder below shows that the wait overlay was not asked for either.
    QCOMPARE(app.platform.service.count("forgot"), 0);
    QVERIFY(app.input()->isVisible());
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestForgot::postsAsTyped()
{
    App app;
    // Holding the reply freezes the page between post and answer, so the checks below see the
    // state in flight. With an answer, LoaderOff would be recorded as well.
    app.platform.service.hold("forgot");
    app.send(" ali@ornek.com");
    // The list is compared whole, so the order of the pairs counts too. The leading blank passes
    // the e-mail check and is posted untrimmed.
    const QList<QPair<QString, QString>> expected = {{"do", "forgot"}, {"email", " ali@ornek.com"}};
    QCOMPARE(app.platform.service.last("forgot").pairs, expected);
    QVERIFY(!app.input()->isVisible());
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn"}));
    QCOMPARE(app.recorder->params.last().value("msg"), QString("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
}

void TestForgot::successClosesOnlyWhenDismissed()
{
    App app;
    app.platform.service.reply("forgot", "r=s");
    app.send("ali@ornek.com");

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.current().message, QString("Parolanız E-Posta adresine gönderildi."));
    QVERIFY(app.page->isVisible());
    // Unlike after a failure, the input stays hidden here, because the page only waits for the
    // dialog to be dismissed before it closes.
    QVERIFY(!app.input()->isVisible());

    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("ForgotClose"));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.screen("Login")->isVisible());
}

void TestForgot::failures_data()
{
    QTest::addColumn<bool>("transportFails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString unexpected = "Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.";
    QTest::newRow("r=x") << false << "r=x" << "Uyarı" << "Üye veritabanımızda kaydınız bulunmamaktadır.";
    QTest::newRow("r=1") << false << "r=1" << "Uyarı" << unexpected;
    QTest::newRow("empty body") << false << "" << "Uyarı" << unexpected;
    // The reply is matched exactly: r=s followed by a line break is not a success and gets the
    // general message.
    QTest::newRow("success code with a line break") << false << "r=s\r\n" << "Uyarı" << unexpected;
    QTest::newRow("transport failure") << true << "" << "Bağlantı Sağlanamadı!"
                                       << "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen "
                                          "daha sonra tekrar deneyiniz.";
}

void TestForgot::failures()
{
    QFETCH(bool, transportFails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);

    App app;
    if (transportFails)
        app.platform.service.fail("forgot");
    else
        app.platform.service.reply("forgot", reply);
    app.send("ali@ornek.com");

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.screen("Loader")->isVisible());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList({"Tamam"}));
    // The input and the typed address are back while the dialog is still open, so a second try
    // needs no retyping.
    QVERIFY(app.input()->isVisible());
    QCOMPARE(app.input()->text(), QString("ali@ornek.com"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.page->isVisible());
}

void TestForgot::withoutDialogs_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("pageStays");
    QTest::newRow("success leaves at once") << "r=s" << QStringList({"LoaderOn", "LoaderOff", "ForgotClose"}) << false;
    QTest::newRow("refusal gives the input back") << "r=x" << QStringList({"LoaderOn", "LoaderOff"}) << true;
}

void TestForgot::withoutDialogs()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(bool, pageStays);

    App app;
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("forgot", reply);
    app.send("ALI@ORNEK.COM");
    QVERIFY(app.recorder->ids.isEmpty());

    // Typing goes into whatever the field holds, so the refused address is cleared before send()
    // types the next one.
    app.input()->setText(QString());
    app.send("ali@ornek.com");
    QCOMPARE(app.recorder->ids, ids);
    QCOMPARE(app.page->isVisible(), pageStays);
    QCOMPARE(app.screen("Login")->isVisible(), !pageStays);
    if (pageStays)
        QVERIFY(app.input()->isVisible());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestForgot::backButtonAndBackKey()
{
    App app;
    app.main->shell()->checkKeypress();
    QVERIFY(app.page->isVisible());
    QVERIFY(app.recorder->ids.isEmpty());

    QVERIFY(Tap::on("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList({"ForgotClose"}));
    QVERIFY(app.screen("Login")->isVisible());
    QCOMPARE(app.platform.service.requests.size(), 0);
}

// The native field has to follow the drawn box. With a box at x 40 and a scale factor of 2 the
// field starts at 60; its width stays that of the box, so it is shifted, not narrowed.
void TestForgot::inputSitsOverItsBox()
{
    App app;
    const FormField* form = app.page->userField();
    QCOMPARE(form->field()->keyboard(), NativeTextField::Keyboard::Email);
    const QRectF box = form->boxRect();
    const QRectF place = form->field()->viewPort();
    QCOMPARE(form->field()->returnKey(), NativeTextField::ReturnKey::Done);
    // 10 in from the box's left edge, centred on the box and as wide as it.
    QCOMPARE(place.x(), box.x() + 10 * GeneralSettings::scaleFactor);
    QCOMPARE(place.center().y(), box.center().y());
    QCOMPARE(place.width(), box.width());
}

QTEST_MAIN(TestForgot)
#include "test_forgot.moc"
