// The login screen on the whole shell and the fake platform: what may be typed, what is posted,
// every reply of "login" and "chdevice" with its dialog and where it leads, with and without
// native dialogs, and that the screen keeps nothing on the device.
#include "data/Holders.h"
#include "data/User_db.h"
#include "objects/Loader.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Login.h"
#include "screens/Welcome.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "support/TestPlatform.h"
#include "settings/FontSettings.h"
#include "utils/FormField.h"
#include "utils/FormatUtil.h"
#include <cmath>
#include <QtTest>

namespace {
// The dialog texts the tests expect, written out a second time here and compared whole with
// QCOMPARE. A change of wording in the app, even of one character, has to be made here too or the
// rows that use the text fail.
const QString MAINTENANCE =
    QStringLiteral("Sizlere daha iyi hizmet verebilmek için bakım çalışması yapıyoruz. Lütfen daha sonra tekrar deneyiniz.");
// Expected for "r=4" and also for replies that match no known code, including an empty one.
const QString WRONG_DATA =
    QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız.");
const QString NOT_REGISTERED =
    QStringLiteral("Veritabanımızda kaydınız bulunamadı. Lütfen giriş yapmadan önce kaydınızı yapınız.");
const QString ACTIVATION = QStringLiteral("Lütfen E-Posta adresinize gönderilen aktivasyon linkine tıklayınız. Eğer "
                                          "aktivasyon postası hala gelmediyse tekrar istekte bulununuz.");
const QString OTHER_DEVICE = QStringLiteral(
    "Bu hesap başka bir cihazda etkin görünüyor. Cihaz değişikliği talebinde bulunmak istiyor musunuz?");
const QString FORWARDED = QStringLiteral(
    "Cihaz değişikliği talebiniz sistem yöneticisine iletildi. En kısa sürede sizinle iletişime geçilecektir.");
// Expected for the answers to "chdevice" other than exactly "r=s"; a failed transport gives
// CONNECTION instead, as it does for "login".
const QString UNEXPECTED = QStringLiteral("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
const QString CONNECTION =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");

// The app started with no member stored: the login screen is open.
struct App : ScreenTest {
    // A phone with the id "device-7"; the desktop run still reports that id, so that the posted
    // platform is "iOS".
    explicit App(bool android = false)
        : ScreenTest(android ? Device::Android : Device::Ios, QStringLiteral("device-7"),
                     [android](TestPlatform& platform) {
                         if (!android)
                             platform.device.platform = QStringLiteral("Linux 6.1");
                     })
    {
        // Runs after the base class has started the app and after the member below has found the
        // screen, so events sent during start-up are not in the recorder. Tests can therefore
        // compare its whole list with what their own taps caused.
        record(QStringLiteral("Login"));
    }

    bool loaderUp() const { return shown(QStringLiteral("Loader")); }
    bool fieldsShown() const
    {
        // True only when both fields are visible. A false result may mean that just one is hidden,
        // so a test that needs both hidden checks each field by itself, as loginPostsTheAttempt
        // does.
        return login->identityField()->field()->isVisible() && login->passwordField()->field()->isVisible();
    }

    void type(const QString& identity, const QString& password)
    {
        login->identityField()->field()->typeText(identity);
        login->passwordField()->field()->typeText(password);
    }
    // Types and taps but does not wait: the caller runs settle() afterwards before it looks at the
    // result. Replies, holds and failures of the service have to be set before this call. The
    // QVERIFY leaves only this helper when it fails; the failure is recorded, yet the calling test
    // goes on with its next line.
    void submit(const QString& identity = QStringLiteral("10000000146"), const QString& password = QStringLiteral("pw1"))
    {
        type(identity, password);
        QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    }

    // Not owned here. It is set once the base class has built the screens and is valid only while
    // `main` lives; after main.reset() it points to a deleted screen.
    Login* login = screen<Login>(QStringLiteral("Login"));
};
}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test of
// its own: it is called before the test of the same name, which then runs once for each row. Each
// test builds its own App, except the splash test, which puts the splash on a bare stage, so no
// test needs another to have run before it.
class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void replyAfterTheAppIsGone_data();
    void replyAfterTheAppIsGone();
    void opensWithEmptyFieldsAndTheirSettings();
    void typedCharacters_data();
    void typedCharacters();
    void emptyFieldAsksForBoth_data();
    void emptyFieldAsksForBoth();
    void loginPostsTheAttempt_data();
    void loginPostsTheAttempt();
    void replies_data();
    void replies();
    void repliesWithoutNativeDialogs_data();
    void repliesWithoutNativeDialogs();
    void loginSuccessTakesTheOverlayDownFirst();
    void transportFailureGivesTheFieldsBack();
    void deviceChange_data();
    void deviceChange();
    void forgotZoneAndSignUp();
    void reopeningEmptiesTheFields();
    void screenViewReported();
    void splashShowsTheLogoAndItsText();
};

// Checks the state right after the start, before any input: limits, keyboards and return keys
// first, then the layout in design pixels.
void TestLogin::opensWithEmptyFieldsAndTheirSettings()
{
    App app;
    QVERIFY(app.shown("Login"));
    QVERIFY(!app.shown("Welcome"));
    NativeTextField* identity = app.login->identityField()->field();
    NativeTextField* password = app.login->passwordField()->field();
    QCOMPARE(identity->text(), QString());
    QCOMPARE(identity->keyboard(), NativeTextField::Keyboard::Number);
    QCOMPARE(identity->maxChars(), 12);
    QVERIFY(!identity->displayAsPassword());
    QCOMPARE(identity->returnKey(), NativeTextField::ReturnKey::Done);
    QCOMPARE(password->maxChars(), 15);
    QVERIFY(password->displayAsPassword());
    QCOMPARE(password->returnKey(), NativeTextField::ReturnKey::Done);

    // Design size: boxes of 500 x 100 from 70, the identity box's top 200 above the middle.
    const QRectF idBox = app.login->identityField()->boxRect();
    // The top is 568 - 200 = 368, with 568 the middle of a stage 1136 high. The password box
    // follows without a gap at 368 + 100 = 468, and both boxes end at 70 + 500 = 570, the right
    // edge expected of the link below.
    QCOMPARE(idBox, QRectF(70, 368, 500, 100));
    QCOMPARE(app.login->passwordField()->boxRect(), QRectF(70, 468, 500, 100));
    // The text starts 10 inside the box, which begins at 70. The field keeps the full width of 500
    // and so reaches to 580; only the password field is made narrower, for the link.
    QCOMPARE(identity->viewPort().x(), 80.0);
    QCOMPARE(identity->viewPort().width(), 500.0);
    // Both fields: 32 px regular text, the top half a line above the box's middle, two lines less
    // the font size high.
    for (FormField* form : {app.login->identityField(), app.login->passwordField()}) {
        NativeTextField* field = form->field();
        QCOMPARE(field->font().pixelSize(), 32);
        QCOMPARE(field->font().family(), FontSettings::regularFont);
        // The line height depends on the font found on the machine, so the expected place is
        // computed from it and not fixed. With a line of 40, the identity field would start at 418
        // - 20 = 398 and be 2 * 40 - 32 = 48 high. The tolerance of one pixel leaves room for
        // rounding.
        const qreal line = FormatUtil::getTotalFontHeight(field);
        QCOMPARE(field->viewPort().x(), 80.0);
        QVERIFY(qAbs(field->viewPort().y() - (form->boxRect().center().y() - line / 2)) < 1);
        QVERIFY(qAbs(field->viewPort().height() - std::round(2 * line - 32)) < 1);
    }
    // The password field leaves the link free.
    const DisplayObject* link = Stage::current()->findVisible(QStringLiteral("forgot_txt"));
    QVERIFY(link);
    // The field must end before the link begins, otherwise the two would overlap and a tap meant
    // for the link could reach the field.
    QVERIFY(password->viewPort().right() < link->scenePos().x());
    QCOMPARE(link->mapRectToScene(link->contentBounds()).right(), 570.0);
    const DisplayObject* giris = Stage::current()->findVisible(QStringLiteral("giris_btn"));
    const DisplayObject* uye = Stage::current()->findVisible(QStringLiteral("uye_btn"));
    // The boxes end at 568, so the first button starts 40 below them; it ends at 698 and the
    // second one starts 30 below that.
    QCOMPARE(giris->mapRectToScene(giris->contentBounds()), QRectF(70, 608, 500, 90));
    QCOMPARE(uye->mapRectToScene(uye->contentBounds()), QRectF(70, 728, 500, 90));
    QVERIFY(Stage::current()->findVisible(QStringLiteral("tc_bg_placeholder")));
    QVERIFY(Stage::current()->findVisible(QStringLiteral("parola_bg_placeholder")));
}

// Rows for the filter and the length limit. "12a-3 4.5" has nine characters, under the limit of
// 12, so it is the filter alone that makes it "12345". In the password only the unaccented letters
// and the digits of the Turkish row remain, and the sixteenth character of the last row is cut.
void TestLogin::typedCharacters_data()
{
    QTest::addColumn<bool>("identityField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("twelve digits") << true << "123456789012" << "123456789012";
    QTest::newRow("a thirteenth digit") << true << "1234567890123" << "123456789012";
    QTest::newRow("letters and signs") << true << "12a-3 4.5" << "12345";
    QTest::newRow("password letters and digits") << false << "abcXYZ019" << "abcXYZ019";
    QTest::newRow("Turkish letters and signs") << false << "çğıöşüÇĞİÖŞÜAb1!@ #" << "Ab1";
    QTest::newRow("sixteen characters") << false << "abcdefghij123456" << "abcdefghij12345";
}

void TestLogin::typedCharacters()
{
    QFETCH(bool, identityField);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    App app;
    FormField* form = identityField ? app.login->identityField() : app.login->passwordField();
    form->field()->typeText(typed);
    QCOMPARE(form->text(), kept);
    // Each row keeps at least one character, so the placeholder must have gone in all of them.
    QVERIFY(!form->placeholder()->isVisible());
}

void TestLogin::emptyFieldAsksForBoth_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("password");
    QTest::newRow("no identity number") << "" << "pw1";
    QTest::newRow("no password") << "10000000146" << "";
    QTest::newRow("neither") << "" << "";
}

void TestLogin::emptyFieldAsksForBoth()
{
    QFETCH(QString, identity);
    QFETCH(QString, password);
    App app;
    // Values from an earlier attempt, so that the comparison below can tell "left alone" from
    // "overwritten", also in the rows where the new value is empty.
    User_db::IDENT_ID = QStringLiteral("earlier");
    User_db::PASS = QStringLiteral("earlierpw");
    app.submit(identity, password);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bilgi!"));
    QCOMPARE(app.platform.dialogs.last().message, QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."));
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{QStringLiteral("Tamam")});
    // The check comes before the request: nothing is posted and the member record keeps the
    // earlier attempt, while what was typed stays in the fields.
    QCOMPARE(app.platform.service.count("login"), 0);
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("earlier"));
    QCOMPARE(User_db::PASS, QStringLiteral("earlierpw"));
    QVERIFY(app.fieldsShown());
    QCOMPARE(app.login->identityField()->text(), identity);
    QVERIFY(!app.loaderUp());
}

void TestLogin::loginPostsTheAttempt_data()
{
    QTest::addColumn<bool>("android");
    QTest::addColumn<QString>("platformText");
    QTest::newRow("desktop") << false << "iOS";
    QTest::newRow("Android") << true << "Android";
}

void TestLogin::loginPostsTheAttempt()
{
    QFETCH(bool, android);
    QFETCH(QString, platformText);
    App app(android);
    User_db::TOKEN = QStringLiteral("push-token-1");
    // Has to come before submit(). The request then stays open, which is the only way to look at
    // the overlay and the hidden fields; with a reply at hand settle() would run on past that
    // state.
    app.platform.service.hold("login");
    app.submit(QStringLiteral("123456789012"), QStringLiteral("Secret9"));
    QVERIFY(app.platform.settle());

    const auto request = app.platform.service.last("login");
    // A list of pairs and not a map, so the order of the posted fields is checked as well as their
    // values. The token is the one put into User_db above; the other values come from the device
    // and from what was typed.
    const QList<QPair<QString, QString>> expected = {
        {"do", "login"},          {"deviceid", "device-7"}, {"token", "push-token-1"},
        {"platform", platformText}, {"identid", "123456789012"}, {"pwd", "Secret9"}};
    QCOMPARE(request.pairs, expected);
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("123456789012"));
    QCOMPARE(User_db::PASS, QStringLiteral("Secret9"));
    // While the request runs: the overlay with its text and spinner, the native fields hidden.
    QVERIFY(app.loaderUp());
    // The cast is not checked at run time and relies on the screen registered as "Loader" being a
    // Loader.
    auto* loader = static_cast<Loader*>(app.main->shell()->screen(QStringLiteral("Loader")));
    QCOMPARE(loader->msg_txt->text(), QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QStringLiteral("1"));
    QVERIFY(!app.login->identityField()->field()->isVisible());
    QVERIFY(!app.login->passwordField()->field()->isVisible());
    // The overlay takes the taps: a second login cannot start.
    QVERIFY(!Tap::on(QStringLiteral("giris_btn")) || app.platform.service.count("login") == 1);
    QCOMPARE(app.platform.service.count("login"), 1);
}

// One row for each reply and button. "r=2" is the code of success, yet with a line break or a
// blank around it the reply counts as wrong data: the text is compared whole and not trimmed.
// "r=s" means success only for "chdevice" and is an unknown code here. "Evet" for "r=3" has no
// row, since deviceChange() follows that path.
void TestLogin::replies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("message");     // of the dialog shown
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("opens");       // the screen shown afterwards
    QTest::newRow("not registered, sign up") << "r=0" << NOT_REGISTERED << QStringList{"Kayıt Ol", "Kapat"}
                                             << "Kayıt Ol" << "Register";
    QTest::newRow("not registered, close") << "r=0" << NOT_REGISTERED << QStringList{"Kayıt Ol", "Kapat"} << "Kapat"
                                           << "Login";
    QTest::newRow("activation pending, resend")
        << "r=1" << ACTIVATION << QStringList{"Aktivasyon Maili Tekrar Gönder", "Kapat"}
        << "Aktivasyon Maili Tekrar Gönder" << "ActivationCode";
    QTest::newRow("activation pending, close")
        << "r=1" << ACTIVATION << QStringList{"Aktivasyon Maili Tekrar Gönder", "Kapat"} << "Kapat" << "Login";
    QTest::newRow("other device, no") << "r=3" << OTHER_DEVICE << QStringList{"Evet", "Hayır"} << "Hayır" << "Login";
    QTest::newRow("maintenance") << "r=e" << MAINTENANCE << QStringList{"Kapat"} << "Kapat" << "Login";
    QTest::newRow("wrong data") << "r=4" << WRONG_DATA << QStringList{"Tamam"} << "Tamam" << "Login";
    QTest::newRow("empty reply") << "" << WRONG_DATA << QStringList{"Tamam"} << "Tamam" << "Login";
    QTest::newRow("code and a line break") << "r=2\n" << WRONG_DATA << QStringList{"Tamam"} << "Tamam" << "Login";
    QTest::newRow("code after a blank") << " r=2" << WRONG_DATA << QStringList{"Tamam"} << "Tamam" << "Login";
    QTest::newRow("an unknown code") << "r=s" << WRONG_DATA << QStringList{"Tamam"} << "Tamam" << "Login";
}

void TestLogin::replies()
{
    QFETCH(QString, reply);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QFETCH(QString, answer);
    QFETCH(QString, opens);
    App app;
    // Taken after the start and before the attempt, so what the app stores while starting does not
    // count as a change made by the login.
    const auto storedBefore = app.platform.store.values;
    app.platform.service.reply("login", reply);
    app.submit(QStringLiteral("10000000146"), QStringLiteral("pw1"));
    QVERIFY(app.platform.settle());

    // Looks twice: first with the dialog still open, then after the answer has been given and
    // settled. The dialog must not hold up the return of the fields, so their state is checked
    // before the answer.
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Uyarı"));
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, buttons);
    // Under the question: the overlay is down and the fields are back with what was typed.
    QVERIFY(!app.loaderUp());
    QVERIFY(app.fieldsShown());
    QCOMPARE(app.login->identityField()->text(), QStringLiteral("10000000146"));
    QCOMPARE(app.login->passwordField()->text(), QStringLiteral("pw1"));

    QVERIFY(app.platform.dialogs.answer(answer));
    QVERIFY(app.platform.settle());
    QVERIFY2(app.shown(opens), qPrintable(opens));
    // When the answer leads on, it is not enough that the new screen is open; the login must have
    // closed too.
    if (opens != QLatin1String("Login"))
        QVERIFY(!app.shown("Login"));
    QVERIFY(!app.shown("AnaSayfa"));
    QVERIFY(!app.shown("Bakim"));
    // Shows that "Hayır" on the question about the other device sends no request for a change.
    QCOMPARE(app.platform.service.count("chdevice"), 0);
    QCOMPARE(app.platform.service.count("profile"), 0);
    // The attempt stays in the member record, and nothing reaches the device's storage.
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("10000000146"));
    QCOMPARE(User_db::PASS, QStringLiteral("pw1"));
    QCOMPARE(app.platform.store.values, storedBefore);
    QCOMPARE(app.platform.protectedStore.writes, 0);
}

// Without native dialogs, "r=0" and "r=1" go on as if the first button had been pressed. "r=3"
// does not: a change of device needs a real yes, so the screen only gives the fields back.
void TestLogin::repliesWithoutNativeDialogs_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("opens");
    QTest::newRow("not registered signs up at once") << "r=0" << "Register";
    QTest::newRow("activation pending resends at once") << "r=1" << "ActivationCode";
    QTest::newRow("other device asks nothing") << "r=3" << "Login";
    QTest::newRow("maintenance") << "r=e" << "Login";
    QTest::newRow("wrong data") << "r=9" << "Login";
}

void TestLogin::repliesWithoutNativeDialogs()
{
    QFETCH(QString, reply);
    QFETCH(QString, opens);
    App app;
    // Set before submit(), as the screen meets this state when the reply arrives.
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("login", reply);
    app.submit();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.openCount(), 0);
    QVERIFY2(app.shown(opens), qPrintable(opens));
    QVERIFY(!app.loaderUp());
    // Guards the "r=3" row: going on as for the other two questions would post a change nobody
    // agreed to.
    QCOMPARE(app.platform.service.count("chdevice"), 0);
    if (opens == QLatin1String("Login"))
        QVERIFY(app.fieldsShown());
}

void TestLogin::loginSuccessTakesTheOverlayDownFirst()
{
    App app;
    app.platform.service.reply("login", "r=2");
    // Keeps the home page waiting for its profile, so that its overlay is still up when the test
    // looks. With an answer the overlay could be gone again.
    app.platform.service.hold("profile");
    app.submit();
    QVERIFY(app.platform.settle());
    const int off = int(app.recorder->ids.indexOf("LoaderOff"));
    const int success = int(app.recorder->ids.indexOf("LoginSuccess"));
    // indexOf gives -1 for an event that was not recorded. Without this line a missing "LoaderOff"
    // would make the next check ask for index 0, and a "LoginSuccess" in first place would pass.
    QVERIFY(off >= 0);
    // The success must follow the first "LoaderOff" directly. The home page puts the overlay up
    // again for its own wait, and a "LoaderOff" coming after that would take the new one down.
    QCOMPARE(success, off + 1);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(!app.shown("Login"));
    QVERIFY(app.shown("AnaSayfa"));
    QVERIFY(!app.login->identityField()->field()->isVisible());
    // The home page takes over with its own wait and its profile request.
    QCOMPARE(app.platform.service.count("profile"), 1);
    QVERIFY(app.loaderUp());
}

void TestLogin::transportFailureGivesTheFieldsBack()
{
    App app;
    app.platform.service.fail("login");
    // Two digits and three letters are enough to be sent: the limits of 12 and 15 are upper
    // bounds, and only an empty field stops the attempt.
    app.submit(QStringLiteral("42"), QStringLiteral("abc"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    QCOMPARE(app.platform.dialogs.last().message, CONNECTION);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{QStringLiteral("Tamam")});
    QVERIFY(!app.loaderUp());
    QVERIFY(app.fieldsShown());
    QCOMPARE(app.login->identityField()->text(), QStringLiteral("42"));
    // The failure is reported once and the request is not repeated by itself.
    QCOMPARE(app.platform.service.count("login"), 1);
}

// Only the exact text "r=s" counts as forwarded; with a line break it is unexpected, just like an
// empty reply. In the last row the reply is unused, because releaseFailure() takes none.
void TestLogin::deviceChange_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("forwarded") << false << "r=s" << "Uyarı" << FORWARDED;
    QTest::newRow("no record") << false << "r=x" << "Uyarı" << UNEXPECTED;
    QTest::newRow("forwarded and a line break") << false << "r=s\n" << "Uyarı" << UNEXPECTED;
    QTest::newRow("empty") << false << "" << "Uyarı" << UNEXPECTED;
    QTest::newRow("transport failure") << true << "" << "Bağlantı Sağlanamadı!" << CONNECTION;
}

void TestLogin::deviceChange()
{
    QFETCH(bool, fails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);
    App app;
    app.platform.service.reply("login", "r=3");
    // The login is answered at once, but the second request is held, so that its overlay and text
    // can be checked before the reply of the row is handed over by release().
    app.platform.service.hold("chdevice");
    app.submit(QStringLiteral("555"), QStringLiteral("pw"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.dialogs.answer("Evet"));
    QVERIFY(app.platform.settle());

    // The number comes from the attempt just made, and the password is not sent along.
    const QList<QPair<QString, QString>> expected = {{"do", "chdevice"}, {"deviceid", "device-7"}, {"identid", "555"}};
    QCOMPARE(app.platform.service.last("chdevice").pairs, expected);
    QVERIFY(app.loaderUp());
    auto* loader = static_cast<Loader*>(app.main->shell()->screen(QStringLiteral("Loader")));
    QCOMPARE(loader->msg_txt->text(), QStringLiteral("Talebiniz gönderiliyor\n\nLütfen Bekleyiniz."));
    QVERIFY(!app.login->identityField()->field()->isVisible());

    if (fails)
        QVERIFY(app.platform.service.releaseFailure("chdevice"));
    else
        QVERIFY(app.platform.service.release("chdevice", reply));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{QStringLiteral("Tamam")});
    QVERIFY(!app.loaderUp());
    QVERIFY(app.fieldsShown());
    QVERIFY(app.shown("Login"));
    // Both the fields and the member record still hold the attempt after the detour through two
    // requests, whatever the outcome, so the user can try again without typing.
    QCOMPARE(app.login->identityField()->text(), QStringLiteral("555"));
    QCOMPARE(app.login->passwordField()->text(), QStringLiteral("pw"));
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("555"));
    QCOMPARE(User_db::PASS, QStringLiteral("pw"));
    QCOMPARE(app.platform.service.count("chdevice"), 1);
    QCOMPARE(app.platform.service.count("login"), 1);
}

void TestLogin::forgotZoneAndSignUp()
{
    App app;
    const DisplayObject* box = Stage::current()->findVisible(QStringLiteral("parola_bg"));
    const DisplayObject* link = Stage::current()->findVisible(QStringLiteral("forgot_txt"));
    const QRectF boxRect = box->mapRectToScene(box->contentBounds());
    // Left of the link: nothing at all.
    Tap::at(QPointF(link->scenePos().x() - 20, boxRect.center().y()));
    QVERIFY(app.platform.settle());
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.shown("Login"));
    // On the link (its label takes no taps, the box beneath does).
    QVERIFY(Tap::on(QStringLiteral("forgot_txt")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"ForgotStart"});
    QVERIFY(app.shown("Forgot"));
    QVERIFY(!app.shown("Login"));

    // The first app has left the login screen, so a fresh one is started for the other way out.
    // From here on the checks read the recorder and platform of `second`.
    App second;
    QVERIFY(Tap::on(QStringLiteral("uye_btn_txt")));
    QVERIFY(second.platform.settle());
    QCOMPARE(second.recorder->ids, QStringList{"RegisterStart"});
    QVERIFY(second.shown("Register"));
}

void TestLogin::reopeningEmptiesTheFields()
{
    App app;
    app.type(QStringLiteral("123"), QStringLiteral("abc"));
    QVERIFY(Tap::on(QStringLiteral("uye_btn")));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.login->identityField()->field()->isVisible());
    // Closes the registration by sending its event directly, without a tap on that screen, as only
    // the return to the login matters here.
    NavigationEvent::send(app.main->shell()->screen(QStringLiteral("Register")), QStringLiteral("RegisterClose"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.shown("Login"));
    // Coming back from another screen empties both fields, unlike a refused or failed login, which
    // keeps what was typed. The placeholders must return with the empty text.
    QCOMPARE(app.login->identityField()->text(), QString());
    QCOMPARE(app.login->passwordField()->text(), QString());
    QVERIFY(app.fieldsShown());
    QVERIFY(app.login->identityField()->placeholder()->isVisible());
    QVERIFY(app.login->passwordField()->placeholder()->isVisible());
}

void TestLogin::screenViewReported()
{
    App app(true);
    // Exactly one: opening the app reports the screen, and reports it no second time.
    QCOMPARE(app.platform.analytics.screenViews.count(QStringLiteral("Login")), 1);
}

// Builds the splash without the shell, so the shared state is reset by hand and the platform made
// first. The scale factor is set before the stage and the splash are created, since the sizes
// expected below are those at 1.5.
void TestLogin::splashShowsTheLogoAndItsText()
{
    Holders::resetAll();
    TestPlatform platform;
    GeneralSettings::scaleFactor = 1.5;
    Stage stage(QSize(960, 1704));
    auto* splash = new Welcome();
    stage.root()->addChild(splash);
    const DisplayObject* logo = splash->findByName(QStringLiteral("logo_mc"));
    const auto* label = static_cast<const TextLabel*>(splash->findByName(QStringLiteral("load_txt")));
    // A static_cast of a null pointer stays null, so this one check covers both lookups before
    // either pointer is used.
    QVERIFY(logo && label);
    const QRectF logoRect = logo->mapRectToScene(logo->contentBounds());
    // The middle of the 960 x 1704 stage, which is 640 x 1136 times 1.5. Half a pixel is allowed
    // for rounding.
    QVERIFY(qAbs(logoRect.center().x() - 480) < 0.5);
    QVERIFY(qAbs(logoRect.center().y() - 852) < 0.5);
    QCOMPARE(label->text(), QStringLiteral("Yükleniyor.."));
    QCOMPARE(label->font().pixelSize(), 60);
    QCOMPARE(label->color(), ColorSettings::logo_color);
    QCOMPARE(label->align(), TextLabel::Align::Center);
    QVERIFY(qAbs(label->y() - (logoRect.bottom() + 45)) < 0.5);
    // The same object is hidden and shown again, so disposeTemporarily() must leave it fit for
    // another initialize().
    splash->disposeTemporarily();
    QVERIFY(!splash->isVisible());
    splash->initialize();
    QVERIFY(splash->isVisible());
}

// A reply that comes after the app was taken down (its screens deleted) runs nothing of theirs:
// the login's own reply, and the profile that a successful login goes on to load.
void TestLogin::replyAfterTheAppIsGone_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("fails");
    QTest::newRow("login reply") << "login" << false;
    QTest::newRow("login failure") << "login" << true;
    QTest::newRow("profile reply") << "profile" << false;
    QTest::newRow("profile failure") << "profile" << true;
}

void TestLogin::replyAfterTheAppIsGone()
{
    QFETCH(QString, held);
    QFETCH(bool, fails);
    App app;
    app.platform.service.reply("login", "r=2");
    app.platform.service.reply("profile", "48217~10000000146");
    // Only the named request is held. With "login" the profile is not asked for yet; with
    // "profile" the login passes with "r=2" and the next request is the one left open.
    app.platform.service.hold(held);
    app.submit();
    QVERIFY(app.platform.settle());
    // Makes sure a request is really open when the app goes; without one the rest of the test
    // would prove nothing.
    QCOMPARE(app.platform.service.heldCount(held), 1);

    app.recorder.reset();
    // From here app.login points to a deleted screen and must not be used. The platform is a
    // separate member of App and lives on, so it can still deliver the held reply.
    app.main.reset();
    QVERIFY(fails ? app.platform.service.releaseFailure(held) : app.platform.service.release(held));
    QVERIFY(app.platform.settle());
    // A handler that still ran would show itself here in the failure rows, where a living login
    // screen opens the connection dialog.
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

// Supplies main() with the application object that the tests run under. The moc file is included
// below because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
