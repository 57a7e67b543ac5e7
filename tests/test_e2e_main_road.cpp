// The main road end to end, through real HTTP on the loopback interface: the app's library with
// the Qt transport against the demo member service running in this process on a free port. From a
// stored identity and from the login screen to the drawn grid with its badges; the member's
// identity kept on the device and the password only in the protected store; a failed login and a
// long pause that bring back the login screen without loading a profile. Pictures of the login
// screen and the home grid go to $ZUK_TEST_ARTEFACTS.
#include "DemoService.h"
#include "Main.h"
#include "StartProject.h"
#include "data/Holders.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/Login.h"
#include "screens/MenuList.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include "support/DemoRoad.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include "utils/FormField.h"
#include <QDir>
#include <QtTest>

namespace {
QStringList s_operations;
void keepOperations(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("demo-service:")))
        s_operations << message.section(QLatin1Char(' '), 1, 1);
}

const QString& MEMBER = DemoRoad::MEMBER;
const QString& PASSWORD = DemoRoad::PASSWORD;

struct Road : DemoRoad {
    explicit Road(bool storedIdentity) : DemoRoad(QSize(640, 1136), storedIdentity)
    {
        login = screen<Login>(QStringLiteral("Login"));
        homePage = home();
    }

    bool gridDrawn() const { return DemoRoad::gridDrawn() && User_db::REGISTER; }
    QString badge(int entryId) const
    {
        for (DisplayObject* child : homePage->menuList()->list_mc->children()) {
            auto* clip = static_cast<MenuListClip*>(child);
            if (Menu_db::list_ar.value(clip->bg_num).id == entryId)
                return clip->counter_mc->isVisible() ? clip->my_txt->text() : QString();
        }
        return QStringLiteral("(no tile)");
    }
    void checkTheDemoMembersGrid() const
    {
        QCOMPARE(homePage->menuList()->list_mc->numChildren(), 14);
        QCOMPARE(Menu_db::list_ar.last().id, 15);   // the SİM certificate has 12 days left
        QCOMPARE(Menu_db::list_ar.at(10).id, 12);   // the profile allows the job ads
        QCOMPARE(badge(1), QStringLiteral("3"));    // 2 + 1 unread
        QCOMPARE(badge(4), QStringLiteral("4"));   // the four open surveys
        QCOMPARE(badge(6), QStringLiteral("2"));
        QCOMPARE(badge(2), QString());
        QCOMPARE(User_db::NAME, QStringLiteral("Mehmet Yılmaz"));
    }

    Login* login = nullptr;
    AnaSayfa* homePage = nullptr;
};
}  // namespace

class TestE2eMainRoad : public QObject {
    Q_OBJECT
private slots:
    void fromAStoredIdentityToTheGrid();
    void fromTheLoginScreenToTheGrid();
    void failedLoginAndALongPauseShowTheLoginScreen();
    void refusedLoginAfterLogoutNeverReopensTheMemberArea();
};

void TestE2eMainRoad::fromAStoredIdentityToTheGrid()
{
    Road road(true);
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QVERIFY(!road.login->isVisible());
    road.checkTheDemoMembersGrid();
    QVERIFY(road.platform.dialogs.shown.isEmpty());
}

void TestE2eMainRoad::fromTheLoginScreenToTheGrid()
{
    Road road(false);
    QVERIFY(road.waitFor([&] { return road.login->isVisible(); }));
    road.login->identityField()->field()->typeText(MEMBER);
    road.login->passwordField()->field()->typeText(PASSWORD);
    road.savePicture(QStringLiteral("main_road_login"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QVERIFY(!road.login->isVisible());
    road.checkTheDemoMembersGrid();
    road.savePicture(QStringLiteral("main_road_home"));
    // The first login bound the account to this device.
    QCOMPARE(road.demo().data().member(MEMBER)->deviceId, QStringLiteral("phone-1"));
    // The identity in the plain store, the password only in the protected one.
    QCOMPARE(road.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), MEMBER);
    for (auto it = road.platform.store.values.cbegin(); it != road.platform.store.values.cend(); ++it)
        QVERIFY2(it.value() != PASSWORD, qPrintable(it.key()));
    QCOMPARE(road.platform.protectedStore.values.value(AppSharedObject::USER_PASS), PASSWORD);
}

void TestE2eMainRoad::failedLoginAndALongPauseShowTheLoginScreen()
{
    Road road(false);
    QVERIFY(road.waitFor([&] { return road.login->isVisible(); }));
    road.login->identityField()->field()->typeText(MEMBER);
    road.login->passwordField()->field()->typeText(QStringLiteral("wrong1"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(road.waitFor([&] { return !road.platform.dialogs.shown.isEmpty(); }));
    QCOMPARE(road.platform.dialogs.last().message,
             QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız."));
    QVERIFY(road.platform.dialogs.answer(QStringLiteral("Tamam")));
    QCOMPARE(User_db::IDENT_ID, MEMBER);   // the attempt stays in the member record

    s_operations.clear();
    road.demo().setLogging(true);
    const QtMessageHandler previous = qInstallMessageHandler(keepOperations);
    road.platform.lifecycle.deactivate();
    road.platform.clock.advance(301000);
    road.platform.lifecycle.activate();
    road.waitFor([] { return false; }, 1000);   // let anything that was started arrive
    qInstallMessageHandler(previous);
    QVERIFY2(!s_operations.contains(QStringLiteral("profile")), qPrintable(s_operations.join(' ')));
    QVERIFY(road.login->isVisible());
    QVERIFY(!road.homePage->isVisible());
    QVERIFY(road.login->identityField()->text().isEmpty());
    QVERIFY(!road.platform.store.values.contains(AppSharedObject::USER_OBJECT_ID) ||
            road.platform.store.values.value(AppSharedObject::USER_OBJECT_ID) == QLatin1String("0"));
    QVERIFY(road.demo().data().member(MEMBER)->deviceId.isEmpty());   // no profile or login went through
}

void TestE2eMainRoad::refusedLoginAfterLogoutNeverReopensTheMemberArea()
{
    // The home page has ended its chain in this run, the member logs out, and a login with the
    // right number but a wrong password is refused: the number is in memory, not on the device.
    Road road(true);
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    NavigationEvent::send(road.homePage, QStringLiteral("OturumuKapat"));
    QVERIFY(road.waitFor([&] { return road.login->isVisible(); }));
    road.login->identityField()->field()->typeText(MEMBER);
    road.login->passwordField()->field()->typeText(QStringLiteral("wrong1"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(road.waitFor([&] { return !road.platform.dialogs.shown.isEmpty(); }));
    QCOMPARE(road.platform.dialogs.last().message,
             QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız."));
    QVERIFY(road.platform.dialogs.answer(QStringLiteral("Tamam")));
    QCOMPARE(User_db::IDENT_ID, MEMBER);
    QVERIFY(User_db::REGISTER);

    s_operations.clear();
    road.demo().setLogging(true);
    const QtMessageHandler previous = qInstallMessageHandler(keepOperations);
    road.platform.lifecycle.deactivate();
    road.platform.clock.advance(301000);
    road.platform.lifecycle.activate();
    road.waitFor([] { return false; }, 1000);   // let anything that was started arrive
    qInstallMessageHandler(previous);
    QVERIFY2(!s_operations.contains(QStringLiteral("profile")), qPrintable(s_operations.join(' ')));
    QVERIFY(road.login->isVisible());
    QVERIFY(!road.homePage->isVisible());
    QCOMPARE(road.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), QStringLiteral("0"));
}

QTEST_MAIN(TestE2eMainRoad)
#include "test_e2e_main_road.moc"
