// The activation-mail page on the whole shell: its checks in their order, what it posts, every
// reply with its dialog, both dialog modes and the page's lifecycle.
#include "platform/display/Snapshot.h"
#include "platform/display/TextLabel.h"
#include "screens/ActivationCode.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
// Drives the activation page through its real controls and checks what reaches the test platform:
// posted requests, dialogs, navigation events and screen views. Each test builds its own App,
// which has the page open over Login before the test body starts. App::send then types both fields
// and taps the button, so replies, held requests and dialog availability have to be set up before
// it is called. What follows is read from the service, the dialogs and the recorder, next to the
// visibility of the inputs and screens.
const QString SUCCESS_MESSAGE = QStringLiteral(
    "Az önce E-Posta adresinize bir aktivasyon linki gönderdik. Uygulamayı kullanabilmeniz için, aktivasyon linkine "
    "tıklayarak hesabınızı doğrulamanız gerekmektedir.");

struct App : ScreenTest {
    // A phone, so that the screen views reach the analytics service.
    App() : ScreenTest(Device::Android)
    {
        // Recording starts before the page opens, yet the opening event is sent from Login, so
        // tests can expect an empty list until the page itself sends something.
        record(QStringLiteral("ActivationCode"));
        navigate(QStringLiteral("Login"), QStringLiteral("AktivasyonStart"));
    }

    NativeTextField* sicil() const { return page->sicilField()->field(); }
    NativeTextField* posta() const { return page->postaField()->field(); }
    bool inputsShown() const { return sicil()->isVisible() && posta()->isVisible(); }
    // Not the negation of inputsShown: with just one field visible both return false, so a
    // half-switched page fails either check.
    bool inputsHidden() const { return !sicil()->isVisible() && !posta()->isVisible(); }

    // Tests look for LoaderOff and dialogs straight after this returns, so a reply set beforehand
    // is expected to be handled by then.
    void send(const QString& identity, const QString& email)
    {
        sicil()->typeText(identity);
        posta()->typeText(email);
        tap(QStringLiteral("giris_btn"));
    }

    // Initialised after the ScreenTest base but before App's constructor body, so the screen is
    // looked up before navigate opens it.
    ActivationCode* page = screen<ActivationCode>(QStringLiteral("ActivationCode"));
};
}  // namespace

// Qt Test calls the slots in the order declared here, and a slot ending in _data fills the rows
// for the slot of the same name.
class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void inputsSitOverTheirBoxes_data();
    void inputsSitOverTheirBoxes();
    void opensEmptyAndReportsEveryView();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void identityAcceptsLettersAndDigits();
    void postsAsTyped();
    void successClosesOnlyWhenDismissed();
    void failures_data();
    void failures();
    void withoutDialogs_data();
    void withoutDialogs();
    void backButtonAndBackKey();
};

void TestActivation::opensEmptyAndReportsEveryView()
{
    App app;
    QVERIFY(app.page->isVisible());
    QVERIFY(app.inputsShown());
    QVERIFY(app.page->sicilField()->placeholder()->isVisible());
    QCOMPARE(app.page->sicilField()->placeholder()->name(), QString("sicil_txt"));
    QCOMPARE(app.page->postaField()->placeholder()->name(), QString("posta_txt"));
    QVERIFY(!Snapshot::save(*app.main->stage(), "activation").isEmpty());

    app.sicil()->typeText("123");
    QVERIFY(!app.page->sicilField()->placeholder()->isVisible());
    QVERIFY(Tap::on("back_btn"));
    // Closing the page must take the inputs away as well, or they would remain over Login.
    QVERIFY(app.inputsHidden());
    // Reopening starts afresh: the 123 typed earlier is gone and the placeholder is back.
    NavigationEvent::send(app.screen("Login"), "AktivasyonStart");
    QCOMPARE(app.sicil()->text(), QString());
    QVERIFY(app.page->sicilField()->placeholder()->isVisible());
    // One view comes from the opening in App's constructor, the other from the reopening above.
    QCOMPARE(app.platform.analytics.screenViews.count("Aktivasyon Gönder"), 2);
}

void TestActivation::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");

    const QString identityMessage = "Lütfen TC Kimlik numaranızı giriniz.";
    const QString emailMessage = "Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.";
    QTest::newRow("both wrong: only the identity message") << "" << "not-an-address" << identityMessage;
    QTest::newRow("identity empty") << "" << "ali@ornek.com" << identityMessage;
    QTest::newRow("e-mail empty") << "12345678901" << "" << emailMessage;
    // The e-mail check expects small letters: the address accepted by other tests is refused here
    // in capitals.
    QTest::newRow("e-mail in capitals") << "12345678901" << "ALI@ORNEK.COM" << emailMessage;
}

void TestActivation::checksInTheirOrder()
{
    QFETCH(QString, identity);
    QFETCH(QString, email);
    QFETCH(QString, message);

    App app;
    app.send(identity, email);
    // Exactly one dialog, even when both fields are wrong, shows that checking stops at the first
    // failure.
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList({"Tamam"}));
    QCOMPARE(app.platform.service.count("sendackey"), 0);
    QVERIFY(app.inputsShown());
    // A refused form must not even raise the loader, so no event at all is expected.
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestActivation::identityAcceptsLettersAndDigits()
{
    App app;
    // The dash and the blank are dropped before the limit counts: 8 kept characters plus 42 nines
    // make 50. Cutting the 70 typed characters to 50 first and filtering afterwards would leave
    // 48.
    app.sicil()->typeText("AB12cd-34 " + QString(60, '9'));
    QCOMPARE(app.sicil()->text().size(), 50);
    QVERIFY(app.sicil()->text().startsWith("AB12cd34999"));
    app.posta()->typeText(QString(70, 'x'));
    QCOMPARE(app.posta()->text().size(), 50);
}

void TestActivation::postsAsTyped()
{
    App app;
    // Holding the request keeps the page in its waiting state, so the loader and the hidden inputs
    // can be checked before any reply.
    app.platform.service.hold("sendackey");
    // Letters in the identity and blanks around the e-mail pass the checks and must be posted
    // untrimmed.
    app.send("AB123", "  ali@ornek.com ");

    QCOMPARE(app.platform.service.count("sendackey"), 1);
    // Comparing the whole list fixes the order of the pairs and rules out an extra one.
    const QList<QPair<QString, QString>> expected = {
        {"do", "sendackey"}, {"identid", "AB123"}, {"email", "  ali@ornek.com "}};
    QCOMPARE(app.platform.service.last("sendackey").pairs, expected);
    QVERIFY(app.inputsHidden());
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn"}));
    QCOMPARE(app.recorder->params.last().value("msg"),
             QString("Aktivasyon Kodu Gönderiliyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
}

void TestActivation::successClosesOnlyWhenDismissed()
{
    App app;
    app.platform.service.reply("sendackey", "r=s");
    app.send("12345678901", "ali@ornek.com");

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.current().message, SUCCESS_MESSAGE);
    QVERIFY(app.page->isVisible());
    // The inputs stay hidden behind the success dialog, since the page is about to close; a
    // failure brings them back instead.
    QVERIFY(app.inputsHidden());

    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // The answer's effects are settled first, because AktivasyonClose is expected only after the
    // dismissal.
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("AktivasyonClose"));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.screen("Login")->isVisible());
}

void TestActivation::failures_data()
{
    QTest::addColumn<bool>("transportFails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString unexpected = "Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.";
    QTest::newRow("r=x") << false << "r=x" << "Uyarı"
                         << "Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen tekrar deneyiniz.";
    // Any reply that is neither of the two known codes gets the general message, as an empty body
    // does.
    QTest::newRow("r=2") << false << "r=2" << "Uyarı" << unexpected;
    QTest::newRow("empty body") << false << "" << "Uyarı" << unexpected;
    // The reply is matched exactly: a leading blank turns r=s into an unexpected answer.
    QTest::newRow("success code with blanks") << false << " r=s" << "Uyarı" << unexpected;
    // The reply column is not used in this row, as the request itself is made to fail.
    QTest::newRow("transport failure") << true << "" << "Bağlantı Sağlanamadı!"
                                       << "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen "
                                          "daha sonra tekrar deneyiniz.";
}

void TestActivation::failures()
{
    QFETCH(bool, transportFails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);

    App app;
    if (transportFails)
        app.platform.service.fail("sendackey");
    else
        app.platform.service.reply("sendackey", reply);
    app.send("12345678901", "ali@ornek.com");

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.screen("Loader")->isVisible());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    // Checked while the dialog is still open: the inputs return without waiting for it, still
    // holding the typed text for another try.
    QVERIFY(app.inputsShown());
    QCOMPARE(app.sicil()->text(), QString("12345678901"));
    QCOMPARE(app.posta()->text(), QString("ali@ornek.com"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    // Dismissing a failure leaves the page open, unlike dismissing the success message.
    QVERIFY(app.page->isVisible());
}

void TestActivation::withoutDialogs_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("pageStays");
    // With no dialog to wait for, AktivasyonClose follows LoaderOff directly.
    QTest::newRow("success leaves at once") << "r=s" << QStringList({"LoaderOn", "LoaderOff", "AktivasyonClose"}) << false;
    QTest::newRow("refusal gives the inputs back") << "r=x" << QStringList({"LoaderOn", "LoaderOff"}) << true;
}

void TestActivation::withoutDialogs()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(bool, pageStays);

    App app;
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("sendackey", reply);
    // The empty identity is refused silently in this mode: no dialog, no loader, and the inputs
    // stay usable.
    app.send("", "ali@ornek.com");
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.inputsShown());

    // The e-mail is still in its field from the first attempt, and a single character is enough
    // for the identity check, so the next tap posts.
    app.sicil()->typeText("1");
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, ids);
    QCOMPARE(app.page->isVisible(), pageStays);
    // Login shows exactly when the page has gone, so the two are never both visible or both
    // hidden.
    QCOMPARE(app.screen("Login")->isVisible(), !pageStays);
    if (pageStays)
        QVERIFY(app.inputsShown());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestActivation::backButtonAndBackKey()
{
    App app;
    // The back key is ignored on this page; only the back button below closes it.
    app.main->shell()->checkKeypress();
    QVERIFY(app.page->isVisible());
    QVERIFY(app.recorder->ids.isEmpty());

    QVERIFY(Tap::on("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList({"AktivasyonClose"}));
    QVERIFY(app.screen("Login")->isVisible());
    QCOMPARE(app.platform.service.requests.size(), 0);
}

void TestActivation::inputsSitOverTheirBoxes_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<int>("keyboard");
    // The keyboard does not restrict the content: identityAcceptsLettersAndDigits shows that this
    // field keeps letters too.
    QTest::newRow("identity number") << false << int(NativeTextField::Keyboard::Number);
    QTest::newRow("e-mail") << true << int(NativeTextField::Keyboard::Email);
}

void TestActivation::inputsSitOverTheirBoxes()
{
    QFETCH(bool, email);
    QFETCH(int, keyboard);
    App app;
    const FormField* form = email ? app.page->postaField() : app.page->sicilField();
    QCOMPARE(int(form->field()->keyboard()), keyboard);
    const QRectF box = form->boxRect();
    const QRectF place = form->field()->viewPort();
    QCOMPARE(form->field()->returnKey(), NativeTextField::ReturnKey::Done);
    // 10 in from the box's left edge, centred on the box and as wide as it.
    QCOMPARE(place.x(), box.x() + 10 * GeneralSettings::scaleFactor);
    QCOMPARE(place.center().y(), box.center().y());
    // Equal width with a shifted left edge: at scale 1, a box from 100 to 500 gives a field from
    // 110 to 510.
    QCOMPARE(place.width(), box.width());
}

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
