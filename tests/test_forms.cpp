// The four forms that post what was typed and answer with a dialog (sign-up, the activation mail,
// the forgotten password, the password change), side by side on the whole shell: the wait while
// the request is out, success closing only once its dialog is dismissed, every refused or failed
// reply with its dialog and the inputs given back as typed, both outcomes without dialogs, back,
// and reopening. What only one form does is in its own test.
#include "data/User_db.h"
#include "objects/Checkbox.h"
#include "platform/display/TextLabel.h"
#include "screens/Register.h"
#include "settings/GeneralSettings.h"
#include "support/FormTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QtTest>

using Form = FormTest::Form;

namespace {
// What the service is asked and answers, and what the member is shown, form by form.
struct Expected {
    QString operation;
    QString closeId;
    bool coversBeneath;   // the page it is opened from is hidden while it is open
    QString waitMessage;
    QString successMessage;
    QString view;           // its screen view's name, where screen views are reported
    QStringList valid;      // a form its own check lets through
    QStringList refused;    // one its own check turns back...
    QStringList corrected;  // ...and that one put right
};

const Expected& expected(Form form)
{
    static const QString working = QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz.");
    // In the order of FormTest::ALL.
    static const QList<Expected> forms = {
        {.operation = "register",
         .closeId = "RegisterClose",
         .coversBeneath = true,
         .waitMessage = "Kaydınız Yapılıyor\n\nLütfen Bekleyiniz.",
         .successMessage = "E-Posta adresinize aktivasyon bağlantısı gönderildi. Aktivasyon bağlantısına tıkladıktan "
                           "sonra sisteme giriş yapabilirsiniz.",
         .view = "Kayit Ol",
         .valid = {"12345678901", "ali@ornek.com", "abcd"},
         .refused = {"", "ali@ornek.com", "abcd"},
         .corrected = {"1", "ali@ornek.com", "abcd"}},
        {.operation = "sendackey",
         .closeId = "AktivasyonClose",
         .coversBeneath = true,
         .waitMessage = "Aktivasyon Kodu Gönderiliyor\n\nLütfen Bekleyiniz.",
         .successMessage = "Az önce E-Posta adresinize bir aktivasyon linki gönderdik. Uygulamayı kullanabilmeniz "
                           "için, aktivasyon linkine tıklayarak hesabınızı doğrulamanız gerekmektedir.",
         .view = "Aktivasyon Gönder",
         .valid = {"12345678901", "ali@ornek.com"},
         .refused = {"", "ali@ornek.com"},
         .corrected = {"1", "ali@ornek.com"}},
        {.operation = "forgot",
         .closeId = "ForgotClose",
         .coversBeneath = true,
         .waitMessage = working,
         .successMessage = "Parolanız E-Posta adresine gönderildi.",
         .view = "Parolamı Unuttum",
         .valid = {"ali@ornek.com"},
         .refused = {"ALI@ORNEK.COM"},
         .corrected = {"ali@ornek.com"}},
        {.operation = "chpwd",
         .closeId = "ParolaDegistirClose",
         .coversBeneath = false,
         .waitMessage = working,
         .successMessage = "Şifreniz başarıyla değiştirildi.",
         .view = QString(),   // seen from the desktop
         .valid = {"demo1234", "Yeni99"},
         .refused = {"wrong", "Yeni99"},
         .corrected = {"demo1234", "Yeni99"}},
    };
    return forms.at(FormTest::ALL.indexOf(form));
}

// The start of a row of that form, named after it.
QTestData& row(Form form, const char* name) { return QTest::addRow("%s: %s", FormTest::label(form), name) << form; }

// One row a form, for the tests that take nothing else.
void onePerForm(const char* name)
{
    QTest::addColumn<Form>("form");
    for (Form form : FormTest::ALL)
        row(form, name);
}

struct App : FormTest {
    explicit App(Form form) : FormTest(form), want(expected(form))
    {
        // The agreement ticked, as every send here expects.
        if (form == Form::Register)
            tap(QStringLiteral("check_mc"));
    }

    bool pageShown() const { return shown(page()); }

    // A send that did not succeed leaves what the form holds besides its inputs, and the member's
    // password, as they were.
    void checkKeptAsItWas() const
    {
        if (kind == Form::Register)
            QVERIFY(screen<Register>(page())->checkbox()->check);
        QCOMPARE(User_db::PASS, kind == Form::Password ? QStringLiteral("demo1234") : QString());
        QVERIFY(!platform.protectedStore.values.contains("user_pass"));
    }

    const Expected& want;
};
}  // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void waitsUnderTheOverlay_data() { onePerForm("request out"); }
    void waitsUnderTheOverlay();
    void successClosesOnlyWhenDismissed_data() { onePerForm("r=s"); }
    void successClosesOnlyWhenDismissed();
    void failures_data();
    void failures();
    void withoutDialogs_data();
    void withoutDialogs();
    void backButtonLeavesWithoutPosting_data() { onePerForm("back button"); }
    void backButtonLeavesWithoutPosting();
    void backKey_data();
    void backKey();
    void reopensEmpty_data() { onePerForm("reopened"); }
    void reopensEmpty();
    void inputsSitOverTheirBoxes_data();
    void inputsSitOverTheirBoxes();
};

void TestForms::waitsUnderTheOverlay()
{
    QFETCH(Form, form);
    App app(form);
    app.platform.service.hold(app.want.operation);
    app.send(app.want.valid);

    QCOMPARE(app.platform.service.count(app.want.operation), 1);
    QVERIFY(app.inputsHidden());
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn"}));
    QCOMPARE(app.recorder->params.last().value("msg"), app.want.waitMessage);
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
    QVERIFY(app.shown("Loader"));
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestForms::successClosesOnlyWhenDismissed()
{
    QFETCH(Form, form);
    App app(form);
    app.platform.service.reply(app.want.operation, "r=s");
    app.send(app.want.valid);

    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.current().message, app.want.successMessage);
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList({"Tamam"}));
    // The page waits for the dismissal, without its inputs.
    QVERIFY(app.pageShown());
    QVERIFY(app.inputsHidden());

    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), app.want.closeId);
    QVERIFY(!app.pageShown());
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown(app.beneath()));
}

void TestForms::failures_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("transportFails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString unexpected = "Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.";
    row(Form::Register, "r=x") << false << "r=x" << "Uyarı"
                               << "Üye veritabanımızda kaydınız bulunamadı. Lütfen Oda yöneticileri ile iletişime "
                                  "geçiniz.";
    row(Form::Register, "r=1") << false << "r=1" << "Uyarı"
                               << "Aktivasyon maili gönderildi. Lütfen E-posta adresinizi kontrol ediniz.";
    row(Form::Register, "r=2") << false << "r=2" << "Uyarı"
                               << "Sisteme kayıtlı görünüyorsunuz. Lütfen giriş yapmayı deneyiniz.";
    row(Form::Register, "r=3") << false << "r=3" << "Önemli Uyarı"
                               << "Girmiş olduğunuz e-mail adresi zuk veritabanında kayıtlı e-mail adresi ile "
                                  "uyuşmuyor. Lütfen kayıtlı e-mail adresinizi giriniz.";
    row(Form::Register, "empty body") << false << "" << "Uyarı" << unexpected;
    row(Form::Register, "success code with a line break") << false << "r=s\n" << "Uyarı" << unexpected;
    row(Form::Register, "unknown code") << false << "r=9" << "Uyarı" << unexpected;

    row(Form::Activation, "r=x") << false << "r=x" << "Uyarı"
                                 << "Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen tekrar deneyiniz.";
    row(Form::Activation, "r=2") << false << "r=2" << "Uyarı" << unexpected;
    row(Form::Activation, "empty body") << false << "" << "Uyarı" << unexpected;
    row(Form::Activation, "success code with blanks") << false << " r=s" << "Uyarı" << unexpected;

    row(Form::Forgot, "r=x") << false << "r=x" << "Uyarı" << "Üye veritabanımızda kaydınız bulunmamaktadır.";
    row(Form::Forgot, "r=1") << false << "r=1" << "Uyarı" << unexpected;
    row(Form::Forgot, "empty body") << false << "" << "Uyarı" << unexpected;
    row(Form::Forgot, "success code with a line break") << false << "r=s\r\n" << "Uyarı" << unexpected;

    // The password change answers every reply but success with the same words.
    const QString wrongData = "Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız.";
    row(Form::Password, "r=x") << false << "r=x" << "Uyarı" << wrongData;
    row(Form::Password, "empty body") << false << "" << "Uyarı" << wrongData;
    row(Form::Password, "success code with a blank") << false << "r=s " << "Uyarı" << wrongData;

    for (Form form : FormTest::ALL)
        row(form, "transport failure") << true << "" << "Bağlantı Sağlanamadı!"
                                       << "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen "
                                          "daha sonra tekrar deneyiniz.";
}

void TestForms::failures()
{
    QFETCH(Form, form);
    QFETCH(bool, transportFails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);

    App app(form);
    if (transportFails)
        app.platform.service.fail(app.want.operation);
    else
        app.platform.service.reply(app.want.operation, reply);
    app.send(app.want.valid);

    QCOMPARE(app.platform.service.count(app.want.operation), 1);
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.shown("Loader"));
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList({"Tamam"}));
    // The form stays with what was typed.
    QVERIFY(app.inputsShown());
    QCOMPARE(app.typed(), app.want.valid);
    app.checkKeptAsItWas();

    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.pageShown());
    QVERIFY(app.inputsShown());
    QVERIFY(!app.recorder->ids.contains(app.want.closeId));
}

void TestForms::withoutDialogs_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("pageStays");
    for (Form form : FormTest::ALL) {
        row(form, "success leaves at once") << "r=s" << false;
        row(form, "refusal gives the inputs back") << "r=x" << true;
    }
}

void TestForms::withoutDialogs()
{
    QFETCH(Form, form);
    QFETCH(QString, reply);
    QFETCH(bool, pageStays);

    App app(form);
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply(app.want.operation, reply);
    // A failed check shows nothing and gives the inputs back.
    app.send(app.want.refused);
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.platform.service.count(app.want.operation), 0);

    app.send(app.want.corrected);
    QStringList ids = {"LoaderOn", "LoaderOff"};
    if (!pageStays)
        ids << app.want.closeId;
    QCOMPARE(app.recorder->ids, ids);
    QCOMPARE(app.pageShown(), pageStays);
    QCOMPARE(app.shown(app.beneath()), !pageStays || !app.want.coversBeneath);
    QVERIFY(pageStays ? app.inputsShown() : app.inputsHidden());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestForms::backButtonLeavesWithoutPosting()
{
    QFETCH(Form, form);
    App app(form);
    QVERIFY(Tap::on("back_btn"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList({app.want.closeId}));
    QVERIFY(!app.pageShown());
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown(app.beneath()));
    QCOMPARE(app.platform.service.requests.size(), 0);
}

// The login screen's forms ignore the back key; the password change closes as with its button.
void TestForms::backKey_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("closes");
    for (Form form : FormTest::ALL)
        row(form, "back key") << (form == Form::Password);
}

void TestForms::backKey()
{
    QFETCH(Form, form);
    QFETCH(bool, closes);
    App app(form);
    app.main->shell()->checkKeypress();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, closes ? QStringList({app.want.closeId}) : QStringList());
    QCOMPARE(app.pageShown(), !closes);
    QVERIFY(closes ? app.inputsHidden() : app.inputsShown());
    QCOMPARE(app.shown(app.beneath()), closes || !app.want.coversBeneath);
    QCOMPARE(app.platform.service.requests.size(), 0);
}

void TestForms::reopensEmpty()
{
    QFETCH(Form, form);
    App app(form);
    for (int i = 0; i < app.inputs().size(); ++i) {
        QVERIFY(app.fields().at(i)->placeholder()->isVisible());
        app.inputs().at(i)->typeText(app.want.valid.at(i));
        QVERIFY(!app.fields().at(i)->placeholder()->isVisible());
    }
    QVERIFY(Tap::on("back_btn"));
    QVERIFY(app.inputsHidden());

    app.reopen();
    QVERIFY(app.pageShown());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.typed(), QStringList(app.inputs().size(), QString()));
    for (const FormField* field : app.fields())
        QVERIFY(field->placeholder()->isVisible());
    // Each opening is a screen view, where they are reported.
    if (app.want.view.isEmpty())
        QVERIFY(app.platform.analytics.screenViews.isEmpty());
    else
        QCOMPARE(app.platform.analytics.screenViews.count(app.want.view), 2);
}

// The sign-up's fields sit otherwise (see its own test).
void TestForms::inputsSitOverTheirBoxes_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("index");
    QTest::addColumn<NativeTextField::Keyboard>("keyboard");
    row(Form::Activation, "identity number") << 0 << NativeTextField::Keyboard::Number;
    row(Form::Activation, "e-mail") << 1 << NativeTextField::Keyboard::Email;
    row(Form::Forgot, "e-mail") << 0 << NativeTextField::Keyboard::Email;
    row(Form::Password, "old password") << 0 << NativeTextField::Keyboard::Default;
    row(Form::Password, "new password") << 1 << NativeTextField::Keyboard::Default;
}

void TestForms::inputsSitOverTheirBoxes()
{
    QFETCH(Form, form);
    QFETCH(int, index);
    QFETCH(NativeTextField::Keyboard, keyboard);
    App app(form);
    const FormField* field = app.fields().at(index);
    QCOMPARE(field->field()->keyboard(), keyboard);
    QCOMPARE(field->field()->returnKey(), NativeTextField::ReturnKey::Done);
    const QRectF box = field->boxRect();
    const QRectF place = field->field()->viewPort();
    // 10 in from the box's left edge, centred on the box and as wide as it.
    QCOMPARE(place.x(), box.x() + 10 * GeneralSettings::scaleFactor);
    QCOMPARE(place.center().y(), box.center().y());
    QCOMPARE(place.width(), box.width());
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"
