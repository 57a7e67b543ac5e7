// The app's entry and the shell's life: the platform record and the scale factor, the screen
// stack and the first screen, the services started, the event share, coming back after an
// absence, logout and maintenance. Checks look at visibility, holders and what reached the fake
// platform, so they hold for stand-ins and for the real screens alike.
#include "Main.h"
#include "StartProject.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "objects/Loader.h"
#include "platform/display/TextLabel.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include "screens/Login.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// The stack, lowest first.
const QStringList STACK = {
    "Background", "Login",    "Register",  "Forgot",   "ActivationCode", "AnaSayfa", "Hesabim",  "HesapMakinesi",
    "Inbox",      "InboxMenu", "InboxRead", "Ilan",    "IlanOku",        "Mevzuat",  "Kurum",    "KurumOku",
    "Kurs",       "BildirimAyarlari", "Videolar", "Uyari", "Etkinlik",   "EtkinlikOku", "KursOku", "Bildirim",
    "Anket",      "AnketOku", "Ajanda",    "SSS",      "SSSOku",         "Agreement", "InboxNew", "PasswordChange",
    "Help",       "PickerList", "Loader",  "Bakim",    "Welcome"};

const QString MEMBER = QStringLiteral("12345678901");

// The app on the fake platform; arrange runs before the start, on the fresh platform.
struct Shell {
    // The order matters: the holders are reset before arrange can fill them, and arrange runs
    // before the start so that the app finds the prepared stores and device. The final settle()
    // lets the start-up work finish before a test looks.
    explicit Shell(const std::function<void(TestPlatform&)>& arrange = {})
    {
        Holders::resetAll();
        if (arrange)
            arrange(platform);
        main = TestApp::start(platform);
        // A failed QVERIFY leaves the constructor only: the case is marked as failed, but its body
        // still runs.
        QVERIFY(platform.settle());
    }

    StartProject* shell() const { return main->shell(); }
    // Looking a screen up builds it if it was not used before, so this call can add a child to the
    // shell.
    DisplayObject* screen(const QString& name) const { return shell()->screen(name); }

    // The visible screens but the background and the wait overlay.
    QStringList visible() const
    {
        // Asking for each screen by name builds the ones not used yet; they come up hidden and so
        // do not change the result. The names follow STACK and not the order of opening.
        QStringList names;
        for (const QString& name : STACK) {
            if (name != QLatin1String("Background") && name != QLatin1String("Loader") && screen(name)->isVisible())
                names << name;
        }
        return names;
    }

    void arrange(const QStringList& names)
    {
        // Leaves the screens of the start first, so that only the named ones show. Those are made
        // visible directly instead of through navigation events, which gives a case an exact
        // picture to begin with.
        shell()->appExit();
        for (const QString& name : names)
            screen(name)->setVisible(true);
    }

    // The background serves as the sender because it is on the stage from the first frame.
    void send(const QString& id) { NavigationEvent::send(screen(QStringLiteral("Background")), id); }

    // The clock moves between the two lifecycle calls, so the absence is exactly ms long and no
    // real time passes.
    void awayFor(qint64 ms)
    {
        platform.lifecycle.deactivate();
        platform.clock.advance(ms);
        platform.lifecycle.activate();
        QVERIFY(platform.settle());
    }

    // Declared before main: members are destroyed in reverse order, so the app goes while its fake
    // platform still exists.
    TestPlatform platform;
    std::unique_ptr<Main> main;
};

// Has the signature of Shell's arrange parameter and can be passed to it by name.
void storeMember(TestPlatform& p)
{
    p.store.values.insert(AppSharedObject::USER_OBJECT_ID, MEMBER);
}

// Called just before the action under test, so that a flag found set afterwards comes from that
// action and not from the start.
void clearReloadFlags()
{
    User_db::profile_refresh = false;
    Kurs_db::list_refresh = Etkinlik_db::list_refresh = Anket_db::list_refresh = false;
    Bildirim_db::list_refresh = Uyari_db::list_refresh = Ilan_db::list_refresh = false;
}

// courses, events, surveys, notifications, warnings, job ads
QList<bool> reloadFlags()
{
    // The expected lists in the tests are written place by place in this order with six entries; a
    // change here has to be carried into them.
    return {Kurs_db::list_refresh,     Etkinlik_db::list_refresh, Anket_db::list_refresh,
            Bildirim_db::list_refresh, Uyari_db::list_refresh,    Ilan_db::list_refresh};
}

// The profile is marked for loading, or the home page has already asked for it.
bool profileReloads(const TestPlatform& p)
{
    // The count covers requests since the last clearRequests(), so a test clears them first, or
    // the profile request of the start would count as a reload.
    return User_db::profile_refresh || p.service.count(QStringLiteral("profile")) > 0;
}
}  // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row. The platform
// record and the scale factor are checked through static functions of Main; the other cases each
// start an app of their own through Shell.
class TestShellLifecycle : public QObject {
    Q_OBJECT
private slots:
    void platformRecord_data();
    void platformRecord();
    void scaleFactor_data();
    void scaleFactor();
    void stageTakesTheScreenSize();
    void stackOrder();
    void firstScreen_data();
    void firstScreen();
    void identityPasswordAndDevice_data();
    void identityPasswordAndDevice();
    void servicesAtStart_data();
    void servicesAtStart();
    void eventShare_data();
    void eventShare();
    void resume_data();
    void resume();
    void firstActivationIsNoAbsence();
    void refusedLoginNeverOpensTheMemberArea();
    void resumeClosesOverlaysAndMaintenance_data();
    void resumeClosesOverlaysAndMaintenance();
    void logout();
    void maintenance();
};

void TestShellLifecycle::platformRecord_data()
{
    QTest::addColumn<QString>("platformText");
    QTest::addColumn<bool>("ios");
    QTest::addColumn<bool>("android");
    QTest::addColumn<QString>("id");

    QTest::newRow("iOS") << "iOS 17.2" << true << false << "2";
    QTest::newRow("Android") << "Android Linux 13" << false << true << "1";
    QTest::newRow("desktop") << "linux debian 12" << false << false << "0";
    QTest::newRow("empty") << "" << false << false << "0";
}

void TestShellLifecycle::platformRecord()
{
    QFETCH(QString, platformText);
    QFETCH(bool, ios);
    QFETCH(bool, android);
    QFETCH(QString, id);

    Holders::resetAll();
    Main::recordPlatform(platformText);
    QCOMPARE(GeneralSettings::IOS, ios);
    QCOMPARE(GeneralSettings::ANDROID, android);
    QCOMPARE(GeneralSettings::PLATFORM_ID, id);
    // LOCALE_TEST is on just where neither phone system was recognised, which includes the empty
    // text.
    QCOMPARE(GeneralSettings::LOCALE_TEST, id == QLatin1String("0"));
}

// The factor is the smaller of width / 640 and height / 1136. For 1080 x 1920 these are 1.6875 and
// about 1.690, so the width decides; for 1536 x 2048 they are 2.4 and about 1.803, so the height
// does.
void TestShellLifecycle::scaleFactor_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");

    QTest::newRow("the design") << QSize(640, 1136) << 1.0;
    QTest::newRow("taller than the design: by the width") << QSize(1080, 1920) << 1080.0 / 640;
    // The sides are taken as upright first, so 1920 x 1080 gives the same factor as the row above.
    QTest::newRow("reported landscape") << QSize(1920, 1080) << 1080.0 / 640;
    QTest::newRow("wider than the design: by the height") << QSize(1536, 2048) << 2048.0 / 1136;
    QTest::newRow("small and wide") << QSize(320, 480) << 480.0 / 1136;
}

void TestShellLifecycle::scaleFactor()
{
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    QCOMPARE(Main::scaleFor(screen), factor);
}

void TestShellLifecycle::stageTakesTheScreenSize()
{
    Shell app([](TestPlatform& p) { p.device.screen = QSize(1536, 2048); });
    QCOMPARE(app.main->stage()->size(), QSize(1536, 2048));
    // At this factor the 640 wide layout covers about 1154 of the 1536 pixels, which is why the
    // width of the background is checked as well.
    QCOMPARE(GeneralSettings::scaleFactor, 2048.0 / 1136);
    // Full-screen screens still span the whole screen, though the scaled layout is narrower.
    QCOMPARE(app.screen("Background")->width(), 1536.0);
}

void TestShellLifecycle::stackOrder()
{
    Shell app;
    // Reads the children as they lie on the stage, lowest first. Unlike screen() it builds
    // nothing, so it can tell which screens exist.
    const auto onStage = [&app] {
        QStringList order;
        for (DisplayObject* child : app.shell()->children())
            order << child->name();
        return order;
    };
    // The first frame pays only for what it shows: the rest is built at its first use.
    QCOMPARE(onStage(), QStringList({"Background", "Login", "Welcome"}));
    // The calculators listen on the one picker before it is first shown.
    QVERIFY(AppScene::PICKER_LIST);
    // The picker exists from the start although it is not on the stage yet. Pointer and lookup
    // have to give the same object, or listeners added early would wait on a different picker.
    QCOMPARE(AppScene::PICKER_LIST, app.shell()->screen(QStringLiteral("PickerList")));

    // Whatever order they are first used in, each screen goes into its own place of the stack,
    // hidden like every screen after the start.
    for (auto it = STACK.crbegin(); it != STACK.crend(); ++it) {
        // childByName() only looks, while screen() builds. Going through the stack from the top
        // means that a new screen mostly belongs below ones already there, so simply adding it on
        // top would fail the final comparison.
        if (!app.shell()->childByName(*it))
            QVERIFY2(!app.screen(*it)->isVisible(), qPrintable(*it));
    }
    QCOMPARE(onStage(), STACK);
}

void TestShellLifecycle::firstScreen_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("opened");

    // A missing key, an empty text and "0" all mean that no member is stored, and all three end
    // with the identity "0".
    QTest::newRow("first start") << std::optional<QString>() << "0" << "Login";
    QTest::newRow("stored empty") << std::optional<QString>(QString()) << "0" << "Login";
    QTest::newRow("after logout") << std::optional<QString>("0") << "0" << "Login";
    QTest::newRow("member stored") << std::optional<QString>(MEMBER) << MEMBER << "AnaSayfa";
}

void TestShellLifecycle::firstScreen()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, identity);
    QFETCH(QString, opened);

    Shell app([&stored](TestPlatform& p) {
        if (stored)
            p.store.values.insert(AppSharedObject::USER_OBJECT_ID, *stored);
        // Keeps the home page in its loading state; with an answer, settle() would run on past the
        // moment that is checked here.
        p.service.hold(QStringLiteral("profile"));
    });
    QCOMPARE(User_db::IDENT_ID, identity);
    // The splash is gone again at once; only the first screen shows.
    QCOMPARE(app.visible(), QStringList({opened}));
    QVERIFY(app.screen("Background")->isVisible());
    // A stored member's home page opens under the wait overlay while it loads the profile.
    const bool member = opened == QLatin1String("AnaSayfa");
    auto* loader = static_cast<Loader*>(app.screen("Loader"));
    QCOMPARE(loader->isVisible(), member);
    if (member)
        QVERIFY(loader->msg_txt->text().startsWith(QStringLiteral("Bilgileriniz Kontrol Ediliyor.")));
    // Held and counted are both 1 for a member: the profile was asked for once and is still
    // waiting. Without a member it is not asked for.
    QCOMPARE(app.platform.service.heldCount(QStringLiteral("profile")), member ? 1 : 0);
    QCOMPARE(app.platform.service.count(QStringLiteral("profile")), member ? 1 : 0);
}

void TestShellLifecycle::identityPasswordAndDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("passwordStored");
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("password");

    QTest::newRow("Android, password kept") << "android" << true << "android-device-1" << "gizli-parola";
    QTest::newRow("iOS, no password") << "ios" << false << "ios-device-1" << "";
    QTest::newRow("desktop: no device id") << "desktop" << true << "" << "gizli-parola";
}

void TestShellLifecycle::identityPasswordAndDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, passwordStored);
    QFETCH(QString, deviceId);
    QFETCH(QString, password);

    Shell app([&](TestPlatform& p) {
        storeMember(p);
        if (device == QLatin1String("android"))
            p.device.makeAndroid();
        else if (device == QLatin1String("ios"))
            p.device.makeIos();
        else
            p.device.id = QStringLiteral("not-a-phone-id");   // an id from no phone's provider is not taken
        if (passwordStored)
            p.protectedStore.values.insert(AppSharedObject::USER_PASS, QStringLiteral("gizli-parola"));
    });
    QCOMPARE(User_db::IDENT_ID, MEMBER);
    QCOMPARE(User_db::DEVICE_ID, deviceId);
    // A password that was never stored reads as empty text, and the member's identity is taken all
    // the same.
    QCOMPARE(User_db::PASS, password);
}

// Analytics needs a phone and a supported service, the rating prompt only a supported one. The
// desktop row therefore expects no tracker but one prompt.
void TestShellLifecycle::servicesAtStart_data()
{
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("supported");

    QTest::newRow("phone with every service") << true << true;
    QTest::newRow("phone without the services") << true << false;
    QTest::newRow("desktop run") << false << true;
}

void TestShellLifecycle::servicesAtStart()
{
    QFETCH(bool, phone);
    QFETCH(bool, supported);

    Shell app([&](TestPlatform& p) {
        if (phone)
            p.device.makeAndroid();
        p.device.version = QStringLiteral("3.4.5");
        p.analytics.setSupported(supported);
        p.rating.setSupported(supported);
    });
    QCOMPARE(GeneralSettings::APP_VERSION, QStringLiteral("3.4.5"));
    // Holds in all rows: watching the app come and go depends neither on the device nor on the
    // optional services.
    QVERIFY(app.platform.lifecycle.hooked());

    // A desktop run records no analytics.
    const bool tracked = phone && supported;
    QCOMPARE(app.platform.analytics.trackers, tracked ? QStringList({GeneralSettings::ANALYTICS_ID}) : QStringList());

    QCOMPARE(app.platform.rating.created.size(), supported ? 1 : 0);
    if (supported) {
        const RatingPrompt::Settings s = app.platform.rating.created.first();
        QCOMPARE(s.storeId, GeneralSettings::STORE_ID);
        QCOMPARE(s.title, QStringLiteral("Uygulamayı Oylayın"));
        QCOMPARE(s.message, QStringLiteral("Uygulamamızı beğendiniz mi? Lütfen görüş ve önerilerinizi bize bildirin"));
        QCOMPARE(s.rateLabel, QStringLiteral("Şimdi Oy Ver"));
        QCOMPARE(s.laterLabel, QStringLiteral("Daha sonra hatırlat"));
        QCOMPARE(s.neverLabel, QStringLiteral("Bir daha asla uyarma!"));
        QCOMPARE(QList<int>({s.a, s.b, s.c}), QList<int>({0, 0, 9}));
    }
}

// A share needs both the sharing service and the Facebook composer; with either one missing
// nothing is sent.
void TestShellLifecycle::eventShare_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("facebook");
    QTest::addColumn<int>("shares");

    QTest::newRow("composer available") << true << true << 1;
    QTest::newRow("no Facebook composer") << true << false << 0;
    QTest::newRow("no sharing service") << false << true << 0;
}

void TestShellLifecycle::eventShare()
{
    QFETCH(bool, supported);
    QFETCH(bool, facebook);
    QFETCH(int, shares);

    Shell app([&](TestPlatform& p) {
        p.share.setSupported(supported);
        p.share.setFacebookAvailable(facebook);
    });
    app.arrange({"Etkinlik", "EtkinlikOku"});
    QImage picture(4, 3, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the comparison further down goes by content, so the
    // picture is filled first.
    picture.fill(Qt::red);
    // The navigation event carries only the name of the action. What is shared comes from these
    // static fields, so they are set before it is sent.
    Etkinlik_db::share_msg = QStringLiteral("Deprem Yönetmeliği Semineri");
    Etkinlik_db::share_img = picture;
    Etkinlik_db::share_link = GeneralSettings::IMG_PATH + QStringLiteral("etkinlik/12.jpg");

    NavigationEvent::send(app.screen("EtkinlikOku"), QStringLiteral("EtkinlikPaylas"));
    QVERIFY(app.platform.settle());

    QCOMPARE(app.platform.share.shares.size(), shares);
    if (shares) {
        const ShareRecorder::Share shared = app.platform.share.shares.first();
        QCOMPARE(shared.message, Etkinlik_db::share_msg);
        QCOMPARE(shared.image, picture);
        QCOMPARE(shared.link, Etkinlik_db::share_link);
    }
    // Sharing shows nothing and changes no screen, whatever the composer does.
    QCOMPARE(app.platform.dialogs.shown.size(), 0);
    QCOMPARE(app.visible(), QStringList({"Etkinlik", "EtkinlikOku"}));
}

// The limit lies at 301 seconds: 300999 ms leaves everything as it was, 301000 ms starts over. The
// home page opens only with a stored member and an ended chain, and then all lists reload; with
// either one missing the login screen opens and no flag is set.
void TestShellLifecycle::resume_data()
{
    QTest::addColumn<qint64>("awayMs");
    QTest::addColumn<bool>("memberStored");
    QTest::addColumn<bool>("chainEnded");
    QTest::addColumn<QString>("shown");        // empty: nothing changed
    QTest::addColumn<QList<bool>>("flags");    // see reloadFlags(); the profile reloads with them

    const QList<bool> none(6, false);
    const QList<bool> all(6, true);
    QTest::newRow("300.999 s") << qint64(300999) << true << true << QString() << none;
    QTest::newRow("301 s, member, chain ended") << qint64(301000) << true << true << "AnaSayfa" << all;
    QTest::newRow("an hour, member, chain ended") << qint64(3600000) << true << true << "AnaSayfa" << all;
    QTest::newRow("301 s, chain never ended") << qint64(301000) << true << false << "Login" << none;
    QTest::newRow("301 s, no member stored") << qint64(301000) << false << true << "Login" << none;
    QTest::newRow("300.999 s, no member stored") << qint64(300999) << false << true << QString() << none;
}

void TestShellLifecycle::resume()
{
    QFETCH(qint64, awayMs);
    QFETCH(bool, memberStored);
    QFETCH(bool, chainEnded);
    QFETCH(QString, shown);
    QFETCH(QList<bool>, flags);

    Shell app([memberStored](TestPlatform& p) {
        if (memberStored)
            storeMember(p);
    });
    // Set after the start, so that the row's value holds whatever the start-up did with the field.
    User_db::REGISTER = chainEnded;
    app.arrange({"Kurs", "KursOku"});
    // Flags and requests left by the start are wiped before the absence, so what is seen
    // afterwards belongs to the return.
    clearReloadFlags();
    app.platform.service.clearRequests();
    // The home page's own chain, once the profile arrives, is none of the shell's business.
    app.platform.service.hold(QStringLiteral("profile"));

    app.awayFor(awayMs);

    QCOMPARE(app.visible(), shown.isEmpty() ? QStringList({"Kurs", "KursOku"}) : QStringList({shown}));
    QCOMPARE(reloadFlags(), flags);
    // The profile reloads exactly when the home page opens, so a row needs no column of its own
    // for it.
    QCOMPARE(profileReloads(app.platform), shown == QLatin1String("AnaSayfa"));
}

void TestShellLifecycle::firstActivationIsNoAbsence()
{
    // The clock counts from the epoch: an activation with no deactivation before it must not read
    // as decades away.
    Shell app(storeMember);
    // With a stored member and an ended chain, an absence measured by mistake would open the home
    // page and set the flags. The courses screen still showing is therefore a real proof.
    User_db::REGISTER = true;
    app.arrange({"Kurs"});
    clearReloadFlags();
    app.platform.service.clearRequests();

    app.platform.lifecycle.activate();
    QVERIFY(app.platform.settle());

    QCOMPARE(app.visible(), QStringList({"Kurs"}));
    QCOMPARE(reloadFlags(), QList<bool>(6, false));
    QVERIFY(!profileReloads(app.platform));
}

void TestShellLifecycle::refusedLoginNeverOpensTheMemberArea()
{
    Shell app;
    // A member logs in and the home page ends its start-up chain.
    User_db::IDENT_ID = MEMBER;
    app.send("LoginSuccess");
    QVERIFY(app.platform.settle());
    // A logout leaves this flag set, so it still says that the chain has ended when the second
    // login is tried.
    User_db::REGISTER = true;
    // Logout, then a login that the service refuses.
    NavigationEvent::send(app.screen("Hesabim"), QStringLiteral("OturumuKapat"));
    QVERIFY(app.platform.settle());
    auto* login = static_cast<Login*>(app.screen("Login"));
    login->identityField()->field()->typeText(QStringLiteral("99999999999"));
    login->passwordField()->field()->typeText(QStringLiteral("yanlis1"));
    app.platform.service.reply(QStringLiteral("login"), QStringLiteral("r=9"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(app.platform.settle());
    // The refusal shows a message, which is answered before the app goes to the background.
    QVERIFY(app.platform.dialogs.answer(Dialogs::OK));
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("99999999999"));   // the attempt stays in the member record
    // Drops the requests of the first, successful login, so the count at the end covers the return
    // alone.
    app.platform.service.clearRequests();

    // By now the chain flag is true and the member record holds a full identity, though nobody is
    // logged in. What tells the truth is the stored identity, which the logout set to "0".
    app.awayFor(301000);

    QCOMPARE(app.visible(), QStringList({"Login"}));
    QCOMPARE(app.platform.service.count("profile"), 0);
}

// The rows put the app on screens that lie high in the stack or replace the others, to show that a
// long absence clears these as well.
void TestShellLifecycle::resumeClosesOverlaysAndMaintenance_data()
{
    QTest::addColumn<QStringList>("before");

    QTest::newRow("agreement over the sign-up") << QStringList({"Register", "Agreement"});
    QTest::newRow("maintenance") << QStringList({"Bakim"});
    QTest::newRow("splash") << QStringList({"Welcome"});
}

void TestShellLifecycle::resumeClosesOverlaysAndMaintenance()
{
    QFETCH(QStringList, before);

    Shell app;
    app.arrange(before);
    // Switched on in each row, since a wait overlay left over the login screen would cover it.
    app.screen("Loader")->setVisible(true);

    app.awayFor(301000);

    QCOMPARE(app.visible(), QStringList({"Login"}));
    // visible() leaves out the overlay and the background, so both are checked on their own.
    QVERIFY(!app.screen("Loader")->isVisible());
    QVERIFY(app.screen("Background")->isVisible());
}

void TestShellLifecycle::logout()
{
    Shell app([](TestPlatform& p) {
        storeMember(p);
        p.protectedStore.values.insert(AppSharedObject::USER_PASS, QStringLiteral("gizli-parola"));
    });
    // These three fields get values that can be recognised again, so the checks at the end can
    // tell a field left alone from one that was reset.
    User_db::REGISTER = true;
    User_db::TOKEN = QStringLiteral("push-token");
    User_db::TOKEN_SUCCESS = QStringLiteral("2");
    app.arrange({"Hesabim", "PasswordChange"});
    // Shown before the logout so that its closing can be seen; arrange() was not asked for it.
    app.screen("Loader")->setVisible(true);
    clearReloadFlags();

    NavigationEvent::send(app.screen("Hesabim"), QStringLiteral("OturumuKapat"));
    QVERIFY(app.platform.settle());

    QCOMPARE(app.visible(), QStringList({"Login"}));
    QVERIFY(!app.screen("Loader")->isVisible());
    // The identity goes to "0" in memory and in the plain store. The stored one is what makes the
    // next start open the login screen.
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("0"));
    QCOMPARE(app.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), QStringLiteral("0"));
    // The profile, courses, events, surveys, notifications and warnings reload; the job ads do not.
    QVERIFY(User_db::profile_refresh);
    QCOMPARE(reloadFlags(), QList<bool>({true, true, true, true, true, false}));
    // What logout leaves as it was.
    QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), QStringLiteral("gizli-parola"));
    QVERIFY(User_db::REGISTER);
    QCOMPARE(User_db::TOKEN, QStringLiteral("push-token"));
    QCOMPARE(User_db::TOKEN_SUCCESS, QStringLiteral("2"));
}

void TestShellLifecycle::maintenance()
{
    Shell app(storeMember);
    app.arrange({"AnaSayfa", "Help"});
    app.screen("Loader")->setVisible(true);
    // Cleared after the screens are arranged, so the final comparison sees only what the
    // maintenance event does.
    clearReloadFlags();

    NavigationEvent::send(app.screen("AnaSayfa"), QStringLiteral("BakimStart"));
    QVERIFY(app.platform.settle());

    QCOMPARE(app.visible(), QStringList({"Bakim"}));
    QVERIFY(!app.screen("Loader")->isVisible());
    // Maintenance is no logout: the member stays known and no list is marked for reloading.
    QCOMPARE(User_db::IDENT_ID, MEMBER);
    QCOMPARE(reloadFlags(), QList<bool>(6, false));
    // The maintenance screen has no way out but a later return after a long absence.
    app.platform.lifecycle.pressBack();
    QCOMPARE(app.visible(), QStringList({"Bakim"}));
}

QTEST_MAIN(TestShellLifecycle)
#include "test_shell_lifecycle.moc"
