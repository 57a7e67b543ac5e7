// A member's whole way through the app against the demo service, in this process, over real
// loopback HTTP with the Qt transport: sign up, follow the activation link the service printed,
// log in, change the password, log out and log in with the new password.
#include "DemoData.h"
#include "DemoService.h"
#include "data/User_db.h"
#include "objects/Checkbox.h"
#include "platform/display/TextLabel.h"
#include "platform/qt/QtHttpTransport.h"
#include "screens/Hesabim.h"
#include "screens/Login.h"
#include "screens/PasswordChange.h"
#include "screens/Register.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "support/TestPlatform.h"
#include "utils/FormField.h"
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {
constexpr int WAIT_MS = 15000;

// The activation links the demo service prints, caught from the log on their way to the output.
QStringList g_links;
QtMessageHandler g_previousHandler = nullptr;

void catchLinks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression link(QStringLiteral("activation link: (\\S+)"));
    if (const auto match = link.match(message); match.hasMatch())
        g_links << match.captured(1);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

const QString IDENTITY = QStringLiteral("20000000218");   // in the chamber's records, not signed up
const QString EMAIL = QStringLiteral("ayse.demir@example.org");
const QString FIRST_PASSWORD = QStringLiteral("Ayse2024");
const QString NEW_PASSWORD = QStringLiteral("Yeni99");

// The real transport and the demo service it talks to. A base of the fixture so that both are
// there before the app starts and still there after it has gone.
struct LiveService {
    QtHttpTransport transport;
    std::unique_ptr<DemoService> service;

    void start()
    {
        Platform real = Platform::current();
        real.http = &transport;
        Platform::install(real);

        DemoData data;
        QString error;
        if (!data.load(DemoData::defaultDir(), &error))
            qFatal("demo data: %s", qPrintable(error));
        service = std::make_unique<DemoService>(std::move(data));
        if (!service->listen(0))
            qFatal("demo service: %s", qPrintable(service->errorString()));
        GeneralSettings::DOMAIN = service->serviceUrl().toString();
        GeneralSettings::IMG_PATH = service->imageUrl().toString();
    }
};

struct App : LiveService, ScreenTest {
    App()
        : ScreenTest(Device::Android, QStringLiteral("e2e-phone"), [this](TestPlatform&) { LiveService::start(); })
    {
    }

    // Waits until a dialog is open, checks it, and dismisses it with the label.
    bool answerDialog(const QString& message, const QString& label)
    {
        if (!QTest::qWaitFor([this] { return platform.dialogs.isOpen(); }, WAIT_MS)) {
            qWarning("no dialog came for: %s", qPrintable(message));
            return false;
        }
        if (platform.dialogs.current().message != message) {
            qWarning("dialog: %s", qPrintable(platform.dialogs.current().message));
            return false;
        }
        return platform.dialogs.answer(label);
    }

    void logIn(const QString& identity, const QString& password)
    {
        auto* login = screen<Login>(QStringLiteral("Login"));
        QVERIFY(login->isVisible());
        // What an earlier attempt left in the fields is cleared first, as a member would.
        login->identityField()->field()->setText(QString());
        login->passwordField()->field()->setText(QString());
        login->identityField()->field()->typeText(identity);
        login->passwordField()->field()->typeText(password);
        QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    }

    bool homeReady() const
    {
        return QTest::qWaitFor([this] { return shown("AnaSayfa") && User_db::REGISTER && !shown("Loader"); }, WAIT_MS);
    }
};
}  // namespace

class TestE2eMembership : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(catchLinks); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void signUpActivateChangePasswordAndLogInAgain();
};

void TestE2eMembership::signUpActivateChangePasswordAndLogInAgain()
{
    g_links.clear();
    App app;
    QVERIFY(app.shown("Login"));

    // Sign up.
    QVERIFY(Tap::on("uye_btn"));
    auto* form = app.screen<Register>("Register");
    QVERIFY(form->isVisible());
    form->tcField()->field()->typeText(IDENTITY);
    form->postaField()->field()->typeText(EMAIL);
    form->parolaField()->field()->typeText(FIRST_PASSWORD);
    QVERIFY(Tap::on("check_txt"));
    QVERIFY(Tap::on("sozlesme_btn"));
    QVERIFY(form->checkbox()->check);
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.answerDialog("E-Posta adresinize aktivasyon bağlantısı gönderildi. Aktivasyon bağlantısına "
                             "tıkladıktan sonra sisteme giriş yapabilirsiniz.",
                             "Tamam"));
    QVERIFY(QTest::qWaitFor([&] { return app.shown("Login"); }, WAIT_MS));
    QCOMPARE(g_links.size(), 1);

    // Until the link is followed, the account waits for its activation.
    app.logIn(IDENTITY, FIRST_PASSWORD);
    QVERIFY(app.answerDialog("Lütfen E-Posta adresinize gönderilen aktivasyon linkine tıklayınız. Eğer aktivasyon "
                             "postası hala gelmediyse tekrar istekte bulununuz.",
                             "Kapat"));

    // Follow the link as a browser would.
    std::optional<HttpTransport::Result> page;
    app.transport.get(QUrl(g_links.first()), [&](const HttpTransport::Result& result) { page = result; });
    QVERIFY(QTest::qWaitFor([&] { return page.has_value(); }, WAIT_MS));
    QVERIFY(page->ok);
    QVERIFY(QString::fromUtf8(page->body).contains("etkinleştirildi"));

    // Log in: the home page loads the profile and keeps the password in protected storage.
    app.logIn(IDENTITY, FIRST_PASSWORD);
    QVERIFY(app.homeReady());
    QCOMPARE(User_db::NAME, QString("Ayşe Demir"));

    // The account page, then the password change.
    QVERIFY(Tap::on("ayarlar_btn"));
    auto* account = app.screen<Hesabim>("Hesabim");
    QVERIFY(account->isVisible());
    QCOMPARE(account->values.first()->text(), QString("Ayşe Demir"));
    QVERIFY(Tap::on("sifre_mc"));
    auto* change = app.screen<PasswordChange>("PasswordChange");
    QVERIFY(change->isVisible());
    change->userField()->field()->typeText(FIRST_PASSWORD);
    change->parolaField()->field()->typeText(NEW_PASSWORD);
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.answerDialog("Şifreniz başarıyla değiştirildi.", "Tamam"));
    QVERIFY(QTest::qWaitFor([&] { return !change->isVisible(); }, WAIT_MS));
    QVERIFY(account->isVisible());
    QCOMPARE(User_db::PASS, NEW_PASSWORD);
    QVERIFY(QTest::qWaitFor([&] { return app.platform.protectedStore.values.value("user_pass") == NEW_PASSWORD; },
                            WAIT_MS));
    // The plain store never holds a password (the fake fails the test on a "user_pass" write).
    for (const QString& value : app.platform.store.values)
        QVERIFY(value != NEW_PASSWORD && value != FIRST_PASSWORD);

    // Log out.
    QVERIFY(Tap::on("kapat_btn"));
    QVERIFY(app.answerDialog("Oturumu kapatmak istediğinizden emin misiniz?", "Oturumu Kapat"));
    QVERIFY(QTest::qWaitFor([&] { return app.shown("Login"); }, WAIT_MS));
    QVERIFY(!account->isVisible());

    // The old password no longer lets the member in; the new one does.
    app.logIn(IDENTITY, FIRST_PASSWORD);
    QVERIFY(app.answerDialog("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız.",
                             "Tamam"));
    app.logIn(IDENTITY, NEW_PASSWORD);
    QVERIFY(app.homeReady());
    QVERIFY(!app.shown("Login"));
}

QTEST_MAIN(TestE2eMembership)
#include "test_e2e_membership.moc"
