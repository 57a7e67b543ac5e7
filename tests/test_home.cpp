// The home page's start-up chain on the whole shell with a stored member: the requests in order
// with their fields, what each reply writes, every step failing or answering unexpectedly, the
// profile's status replies, the tiles that come and go, the badges and when the wait ends.
#include "Main.h"
#include "StartProject.h"
#include "data/Anket_db.h"
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/Login.h"
#include "screens/MenuList.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/FormField.h"
#include "support/NavigationRecorder.h"
#include "support/Tap.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>

namespace {
// Eighteen fields joined by "~". Some tests change them by position after a split: index 9 is the
// group, index 16 the comma-separated topics, and index 17, the last one, the flag that decides
// the job ads tile.
const QString PROFILE = QStringLiteral(
    "48217~10000000146~m@example.org~Mehmet Yılmaz~0532~A Rh+~Adres 1~x8~x9~Elektrik~2008~Lisans~0~2~2.1~2.2~Kurs,Etkinlik~1");
// The operations in the order the chain must send them. Tests compare whole lists against this, so
// a step moved in the page fails here even if its reply still works.
const QStringList CHAIN = {"profile", "contactlist", "simitb", "surveylist", "checkinbox", "checknotification"};

// The app started with a stored member: the home page opens and runs its chain.
struct Home {
    // The script runs after the default profile reply is set and before the app starts. A test can
    // therefore replace that reply, or hold or fail an operation, in time for the very first
    // chain.
    explicit Home(const std::function<void(TestPlatform&)>& script = {})
    {
        // The data holders are static and outlive a Home, so they are put back before the stored
        // member is set up. Without this, menu counts, flags and lists from an earlier test row
        // would leak into the next one.
        Holders::resetAll();
        platform.device.makeIos(QStringLiteral("device-7"));
        // The identity goes in the plain store and the password in the protected one, the same
        // split that profileRecordFillsTheMember checks after the chain.
        platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, QStringLiteral("10000000146"));
        platform.protectedStore.values.insert(AppSharedObject::USER_PASS, QStringLiteral("pw1"));
        platform.service.reply("profile", PROFILE);
        if (script)
            script(platform);
        main = TestApp::start(platform);
        home = static_cast<AnaSayfa*>(main->shell()->screen(QStringLiteral("AnaSayfa")));
        // The recorder is attached after the start but before settle(), so it is in place for
        // events such as "TagsLoader" and "LoaderOff" that tests look for after the first chain.
        recorder = std::make_unique<NavigationRecorder>(home);
        // Runs the chain until nothing more can happen; a held operation leaves it waiting at that
        // step. QVERIFY needs a void return, which a constructor satisfies, and a failure is
        // recorded against the running test.
        QVERIFY(platform.settle());
    }

    // The requests sent so far, reduced to the chain's own steps, so that others such as
    // "updatetoken" or "login" do not disturb the comparison. Repeats are kept: a failed profile
    // followed by a full chain gives "profile" twice.
    QStringList chainOps() const
    {
        QStringList ops;
        for (const QString& op : platform.service.ops()) {
            if (CHAIN.contains(op))
                ops << op;
        }
        return ops;
    }
    bool visible(const QString& screen) const { return main->shell()->screen(screen)->isVisible(); }
    bool loaderUp() const { return visible(QStringLiteral("Loader")); }
    QList<int> entryIds() const
    {
        QList<int> ids;
        for (const MenuEntry& e : Menu_db::list_ar)
            ids << e.id;
        return ids;
    }
    // The drawn tile of an entry, or null.
    MenuListClip* tile(int entryId) const
    {
        // A clip holds the position of its entry in Menu_db::list_ar, not the id, so the id is
        // looked up through the list. The lookup is right only while the drawn grid and the list
        // agree. value() returns a default entry for a position out of range instead of asserting,
        // as at() would.
        for (DisplayObject* child : home->menuList()->list_mc->children()) {
            auto* clip = static_cast<MenuListClip*>(child);
            if (Menu_db::list_ar.value(clip->bg_num).id == entryId)
                return clip;
        }
        return nullptr;
    }
    // The badge as drawn: its text, or "" when hidden.
    QString badge(int entryId) const
    {
        MenuListClip* clip = tile(entryId);
        // A missing tile gives the same empty result as a hidden badge. A test that must tell the
        // two apart has to check tile() as well.
        if (!clip || !clip->counter_mc || !clip->counter_mc->isVisible())
            return QString();
        return clip->my_txt->text();
    }

    // Members are destroyed in reverse order: the recorder goes first, then the app, then the
    // platform. Keep the platform declared before main, so that it outlives the app started on it,
    // and the recorder after main, because it is built on a screen the shell gave out.
    TestPlatform platform;
    std::unique_ptr<Main> main;
    AnaSayfa* home = nullptr;
    std::unique_ptr<NavigationRecorder> recorder;
};

// Counts instead of searching, because indexOf() gives one position and would not show that a tile
// had been added twice.
int entriesWithId(int id)
{
    return int(std::count_if(Menu_db::list_ar.cbegin(), Menu_db::list_ar.cend(),
                             [id](const MenuEntry& e) { return e.id == id; }));
}

QList<int> builtInIds()
{
    // The order matters, not just the set: 5 comes after 9, and 12 sits at position 10 between 11
    // and 13. The warnings entry, 15, is last. These are the 14 entries present before a
    // certificates reply or a job ads flag changes the list.
    return {1, 2, 3, 4, 6, 7, 8, 9, 5, 11, 12, 13, 14, 15};
}
}  // namespace

// Each test builds its own Home, so the tests do not depend on the order in which they run. Qt
// Test calls a slot ending in _data first and then runs the slot of the same name once per row;
// the pairs must keep matching names.
class TestHome : public QObject {
    Q_OBJECT
private slots:
    void chainRunsInOrderWithItsFields();
    void profileRecordFillsTheMember();
    void jobAdsTile_data();
    void jobAdsTile();
    void emptyTopicsGiveOneTopic();
    void tokenHandOver_data();
    void tokenHandOver();
    void profileStatusReplies_data();
    void profileStatusReplies();
    void profileTransportFailureEndsTheChainEarly();
    void laterStepFailures_data();
    void laterStepFailures();
    void unexpectedLaterReplies_data();
    void unexpectedLaterReplies();
    void certificates_data();
    void certificates();
    void overlayStaysUpWithoutCertificates();
    void surveysBadgeKeepsItsNumberWithoutSurveys();
    void unreadCounts_data();
    void unreadCounts();
    void notificationCount_data();
    void notificationCount();
    void countsShowInPlainDigits_data();
    void countsShowInPlainDigits();
    void contactsLoadedOncePerRun_data();
    void contactsLoadedOncePerRun();
    void gridFirstDrawnWithTheUnreadCounts();
    void openingWithoutReloadOnlyRedraws();
    void updateServiceRefreshesTheBadges();
    void titleBarAreas_data();
    void titleBarAreas();
    void chainOfALoginThatEndedChangesNothing();
};

void TestHome::chainRunsInOrderWithItsFields()
{
    Home app;
    // Compares the whole list at once, so a missing, repeated or swapped step fails.
    QCOMPARE(app.chainOps(), CHAIN);
    using Pairs = QList<QPair<QString, QString>>;
    const auto& s = app.platform.service;
    QCOMPARE(s.last("profile").pairs, (Pairs{{"do", "profile"}, {"identid", "10000000146"}, {"deviceid", "device-7"}}));
    QCOMPARE(s.last("contactlist").pairs, (Pairs{{"do", "contactlist"}}));
    QCOMPARE(s.last("simitb").pairs, (Pairs{{"do", "simitb"}, {"identid", "10000000146"}}));
    QCOMPARE(s.last("surveylist").pairs, (Pairs{{"do", "surveylist"}, {"identid", "10000000146"}}));
    QCOMPARE(s.last("checkinbox").pairs, (Pairs{{"do", "checkinbox"}, {"identid", "10000000146"}}));
    // The group is field 10 of the profile reply, so this request also shows that the profile was
    // read before the last step was built.
    QCOMPARE(s.last("checknotification").pairs,
             (Pairs{{"do", "checknotification"}, {"identid", "10000000146"}, {"group", "Elektrik"}}));
    QVERIFY(User_db::REGISTER);
    QVERIFY(!app.loaderUp());
    QVERIFY(app.home->menuList()->isVisible());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestHome::profileRecordFillsTheMember()
{
    Home app;
    QCOMPARE(User_db::SICIL_NO, QStringLiteral("48217"));
    QCOMPARE(User_db::TC_NO, QStringLiteral("10000000146"));
    QCOMPARE(User_db::E_POSTA, QStringLiteral("m@example.org"));
    QCOMPARE(User_db::NAME, QStringLiteral("Mehmet Yılmaz"));
    QCOMPARE(User_db::TELEFON, QStringLiteral("0532"));
    QCOMPARE(User_db::KAN_GRUBU, QStringLiteral("A Rh+"));
    QCOMPARE(User_db::ADRES, QStringLiteral("Adres 1"));
    QCOMPARE(User_db::GROUP, QStringLiteral("Elektrik"));
    QCOMPARE(User_db::GRADUATE, QStringLiteral("2008"));
    QCOMPARE(User_db::EDUCATION, QStringLiteral("Lisans"));
    QCOMPARE(User_db::PROFILE_UPDATE, QStringLiteral("0"));
    QCOMPARE(User_db::IS_DURUM, QStringLiteral("2"));
    QCOMPARE(GeneralSettings::APPLE_VERSION, QStringLiteral("2.1"));
    QCOMPARE(GeneralSettings::ANDROID_VERSION, QStringLiteral("2.2"));
    QCOMPARE(User_db::TAGS_NAME, QStringLiteral("Kurs,Etkinlik"));
    // A completed profile clears the flag, and with it cleared the next initialize() sends
    // nothing. Tests that want a second chain set it again themselves.
    QVERIFY(!User_db::profile_refresh);
    // "Kurs,Etkinlik" splits at the comma into two topics. Tags are numbered from 1 and the name
    // is the topic followed by " Bildirimleri", so the second one becomes "tag2" with "Etkinlik
    // Bildirimleri".
    QCOMPARE(Tags_db::list_ar.size(), 2);
    QCOMPARE(Tags_db::list_ar[0].tag, QStringLiteral("tag1"));
    QCOMPARE(Tags_db::list_ar[0].value, QStringLiteral("1"));
    QCOMPARE(Tags_db::list_ar[0].name, QStringLiteral("Kurs Bildirimleri"));
    QCOMPARE(Tags_db::list_ar[1].tag, QStringLiteral("tag2"));
    QCOMPARE(Tags_db::list_ar[1].name, QStringLiteral("Etkinlik Bildirimleri"));
    QVERIFY(app.recorder->ids.contains("TagsLoader"));
    // The identity in the plain store, the password only in the protected one.
    QCOMPARE(app.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), QStringLiteral("10000000146"));
    QVERIFY(!app.platform.store.values.contains(AppSharedObject::USER_PASS));
    QCOMPARE(app.platform.protectedStore.values.value(AppSharedObject::USER_PASS), QStringLiteral("pw1"));
}

void TestHome::jobAdsTile_data()
{
    QTest::addColumn<QString>("firstFlag");    // field 18 of the first chain's profile; "-" leaves it out
    QTest::addColumn<QString>("secondFlag");
    QTest::addColumn<bool>("shownAfterFirst");
    QTest::addColumn<bool>("shownAfterSecond");
    QTest::newRow("0 removes, 1 restores") << "0" << "1" << false << true;
    QTest::newRow("0 twice stays removed") << "0" << "0" << false << false;
    QTest::newRow("a short record restores") << "0" << "-" << false << true;
    // Only "0" takes the tile away. Neither "x" nor an empty flag counts as "0", so the tile stays
    // through both chains.
    QTest::newRow("any other value keeps it") << "x" << "" << true << true;
}

void TestHome::jobAdsTile()
{
    QFETCH(QString, firstFlag);
    QFETCH(QString, secondFlag);
    QFETCH(bool, shownAfterFirst);
    QFETCH(bool, shownAfterSecond);
    // Builds a profile that differs from PROFILE in the last field alone. With "-" the field is
    // dropped, leaving 17 fields, which is not the same input as an empty eighteenth field.
    const auto record = [](const QString& flag) {
        QStringList f = PROFILE.split('~');
        if (flag == QLatin1String("-"))
            f.removeLast();
        else
            f.last() = flag;
        return f.join('~');
    };
    Home app([&](TestPlatform& p) {
        p.service.reply("profile", record(firstFlag));
        // Without a certificate record the warnings tile is removed too. That makes the sizes
        // exact: 14 built-in entries less the warnings give 13, and less the job ads 12.
        p.service.reply("simitb", "r=x");
    });
    QCOMPARE(Menu_db::indexOf(12) == 10, shownAfterFirst);
    QCOMPARE(Menu_db::list_ar.size(), shownAfterFirst ? 13 : 12);
    // Checks the drawn grid as well as the list behind it, since a list changed without a redraw
    // would pass the two checks above.
    QCOMPARE(app.tile(12) != nullptr, shownAfterFirst);
    // With 12 gone the entries behind it move up one place, so 13 takes position 10.
    if (!shownAfterFirst)
        QCOMPARE(Menu_db::list_ar.at(10).id, 13);

    app.platform.service.reply("profile", record(secondFlag));
    // The first chain cleared this flag. Without setting it, initialize() would only redraw and
    // the second profile reply would not be requested.
    User_db::profile_refresh = true;
    app.home->initialize();
    QVERIFY(app.platform.settle());
    QCOMPARE(Menu_db::indexOf(12) == 10, shownAfterSecond);
    // In the row where the tile stays through both chains, this shows that the second chain does
    // not insert another copy.
    QCOMPARE(entriesWithId(12), shownAfterSecond ? 1 : 0);
    if (shownAfterSecond) {
        // The restored tile must return to its old place between 11 and 13, not to the end of the
        // list.
        QCOMPARE(Menu_db::list_ar.at(9).id, 11);
        QCOMPARE(Menu_db::list_ar.at(10).name, QStringLiteral("İş İlanları"));
        QCOMPARE(Menu_db::list_ar.at(11).id, 13);
    }
}

void TestHome::emptyTopicsGiveOneTopic()
{
    QStringList f = PROFILE.split('~');
    // Splitting an empty text at the comma still yields one part, the empty one. The result is a
    // single topic whose name is just the suffix, with its leading space.
    f[16] = QString();
    Home app([&](TestPlatform& p) { p.service.reply("profile", f.join('~')); });
    QCOMPARE(Tags_db::list_ar.size(), 1);
    QCOMPARE(Tags_db::list_ar[0].tag, QStringLiteral("tag1"));
    QCOMPARE(Tags_db::list_ar[0].name, QStringLiteral(" Bildirimleri"));
}

void TestHome::tokenHandOver_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("tokenPosts");
    // The state moves from "0" to "2" without a request. In "1" the chain posts the token itself
    // and leaves the state alone, and "2" is left as it is.
    QTest::newRow("no token yet: posted when it comes") << "0" << "2" << 0;
    QTest::newRow("token came first: posted now") << "1" << "1" << 1;
    QTest::newRow("already waiting") << "2" << "2" << 0;
}

void TestHome::tokenHandOver()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, tokenPosts);
    TestPlatform* platform = nullptr;
    Home app([&](TestPlatform& p) {
        platform = &p;
        // Holding the profile lets the hand-over state be set as the push service would.
        p.service.hold("profile");
    });
    User_db::TOKEN_SUCCESS = before;
    // The token is set in all three rows, so it is the state and not the presence of a token that
    // decides whether a request is sent.
    User_db::TOKEN = QStringLiteral("tok-1");
    // Empties the request log so the count below covers what the released profile reply causes.
    // The held reply itself is still there to be released.
    app.platform.service.clearRequests();
    QVERIFY(app.platform.service.release("profile"));
    QVERIFY(app.platform.settle());
    QCOMPARE(User_db::TOKEN_SUCCESS, after);
    QCOMPARE(app.platform.service.count("updatetoken"), tokenPosts);
    if (tokenPosts) {
        using Pairs = QList<QPair<QString, QString>>;
        QCOMPARE(app.platform.service.last("updatetoken").pairs,
                 (Pairs{{"do", "updatetoken"}, {"identid", "10000000146"}, {"token", "tok-1"}}));
    }
    Q_UNUSED(platform);
}

void TestHome::profileStatusReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("dialogs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    const QString maintenance = QStringLiteral(
        "Sizlere daha iyi hizmet verebilmek için bakım çalışması yapıyoruz. Lütfen daha sonra tekrar deneyiniz.");
    const QString notMember = QStringLiteral("Üye veritabanımızda kaydınız bulunmamaktadır.");
    const QString otherDevice = QStringLiteral("Bu hesap başka bir cihaz tarafından etkinleştirildiğinden giriş "
                                               "yapılamıyor. Lütfen sistem yöneticisiyle iletişime geçiniz.");
    // Maintenance leads to its own page, while the two refusals lead to the login page. The rows
    // without dialogs expect the same pages, because opening them must not depend on a dialog
    // being shown.
    QTest::newRow("maintenance") << "r=e" << true << maintenance << "Kapat" << "Bakim";
    QTest::newRow("not a member") << "r=x" << true << notMember << "Tamam" << "Login";
    QTest::newRow("bound to another device") << "r=b" << true << otherDevice << "Tamam" << "Login";
    QTest::newRow("maintenance, no dialogs") << "r=e" << false << "" << "" << "Bakim";
    QTest::newRow("not a member, no dialogs") << "r=x" << false << "" << "" << "Login";
    QTest::newRow("another device, no dialogs") << "r=b" << false << "" << "" << "Login";
}

void TestHome::profileStatusReplies()
{
    QFETCH(QString, reply);
    QFETCH(bool, dialogs);
    QFETCH(QString, message);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    Home app([&](TestPlatform& p) {
        p.service.reply("profile", reply);
        p.dialogs.setAvailable(dialogs);
    });
    // A status code in place of the record stops the chain after its first request.
    QCOMPARE(app.chainOps(), QStringList{"profile"});
    QVERIFY(!app.loaderUp());
    QVERIFY2(app.visible(opens), qPrintable(opens));
    QVERIFY(!app.visible("AnaSayfa"));
    QVERIFY(!User_db::REGISTER);
    // The flag stays set because no profile was read, unlike after a complete chain.
    QVERIFY(User_db::profile_refresh);
    if (dialogs) {
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Uyarı"));
        QCOMPARE(app.platform.dialogs.last().message, message);
        QCOMPARE(app.platform.dialogs.last().buttons, QStringList{button});
        // The page does not wait for the dialog: dismissing it changes nothing.
        QVERIFY(app.platform.dialogs.answer(button));
        QVERIFY(app.platform.settle());
        QVERIFY(app.visible(opens));
    } else {
        QCOMPARE(app.platform.dialogs.openCount(), 0);
    }
    // A refusal ends the stored login: the identity becomes "0" both in memory and in the store.
    // Maintenance is temporary, so the member stays known and can carry on later.
    if (opens == QLatin1String("Login")) {
        QCOMPARE(User_db::IDENT_ID, QStringLiteral("0"));
        QCOMPARE(app.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), QStringLiteral("0"));
    } else {
        QCOMPARE(User_db::IDENT_ID, QStringLiteral("10000000146"));
    }
}

void TestHome::profileTransportFailureEndsTheChainEarly()
{
    // failOnce() spoils a single request, which lets the second opening at the end of this test
    // succeed without any new setup.
    Home app([](TestPlatform& p) { p.service.failOnce("profile"); });
    QCOMPARE(app.chainOps(), QStringList{"profile"});
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    QVERIFY(!app.loaderUp());
    // Unlike a status reply, a lost connection leaves the member registered and on the home page.
    QVERIFY(User_db::REGISTER);
    QVERIFY(User_db::profile_refresh);
    // Every built-in tile, the job ads and the warnings included, none with a badge.
    QVERIFY(app.home->menuList()->isVisible());
    QCOMPARE(app.entryIds(), builtInIds());
    // The certificates step did not run, so nothing removed the warnings entry and all 14 tiles
    // are drawn.
    QCOMPARE(app.home->menuList()->list_mc->numChildren(), 14);
    for (int id : builtInIds())
        QCOMPARE(app.badge(id), QString());

    // The next opening tries again.
    app.home->initialize();
    QVERIFY(app.platform.settle());
    // The log was not cleared, so it holds the failed request and then the whole second chain:
    // seven operations with "profile" twice. The flag was still set after the failure, which is
    // why initialize() alone was enough.
    QCOMPARE(app.chainOps(), (QStringList{"profile"} + CHAIN));
    QVERIFY(!User_db::profile_refresh);
}

void TestHome::laterStepFailures_data()
{
    QTest::addColumn<QString>("failing");
    // Starts at 1 because a failing profile, step 0, ends the chain and has its own test.
    for (int i = 1; i < CHAIN.size(); ++i)
        QTest::newRow(qPrintable(CHAIN[i])) << CHAIN[i];
}

void TestHome::laterStepFailures()
{
    QFETCH(QString, failing);
    Home app([&](TestPlatform& p) {
        // The replies give the steps traces that can be told apart: two contacts, a certificate,
        // two surveys, two unread messages and four notifications. Whichever step fails, the
        // others can still be seen to have worked.
        p.service.reply("contactlist", "2~Başkan|7~Eğitim");
        p.service.reply("simitb", "1~31.12.2025~12~0~x~0");
        p.service.reply("surveylist", "11~A|12~B");
        p.service.reply("checkinbox", "7~2");
        p.service.reply("checknotification", "4");
        p.service.fail(failing);
    });
    // Silent, and the chain goes on to its end.
    QCOMPARE(app.chainOps(), CHAIN);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(!app.loaderUp());
    QVERIFY(User_db::REGISTER);
    QVERIFY(app.home->menuList()->isVisible());
    QCOMPARE(Inbox_db::contactListService, failing != QLatin1String("contactlist"));
    // When the contacts fail, the 6 entries that were there before the request remain; otherwise
    // the 2 from the reply replace them.
    QCOMPARE(Inbox_db::new_ar.size(), failing == QLatin1String("contactlist") ? 6 : 2);
    // A failed certificates step leaves the built-in warnings tile in place.
    QCOMPARE(Menu_db::list_ar.last().id, 15);
    QCOMPARE(app.badge(4), failing == QLatin1String("surveylist") ? QString() : QStringLiteral("2"));
    // In the contacts row the unread total is still 2, so the badge does not depend on the contact
    // list having been loaded.
    QCOMPARE(app.badge(1), failing == QLatin1String("checkinbox") ? QString() : QStringLiteral("2"));
    QCOMPARE(app.badge(6), failing == QLatin1String("checknotification") ? QString() : QStringLiteral("4"));
}

void TestHome::unexpectedLaterReplies_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("reply");
    QTest::newRow("contacts") << "contactlist" << "r=e";
    QTest::newRow("certificates") << "simitb" << "r=e";
    QTest::newRow("surveys") << "surveylist" << "r=x";
    QTest::newRow("unread") << "checkinbox" << "r=e";
    QTest::newRow("notifications") << "checknotification" << "r=e";
}

void TestHome::unexpectedLaterReplies()
{
    QFETCH(QString, op);
    QFETCH(QString, reply);
    Home app([&](TestPlatform& p) {
        // This reply comes first so that in the notifications row the next line replaces it. The
        // expected count there is 0, the value before the chain, and not 3.
        p.service.reply("checknotification", "3");
        p.service.reply(op, reply);
    });
    QCOMPARE(app.chainOps(), CHAIN);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(!app.loaderUp());
    QVERIFY(User_db::REGISTER);
    if (op == QLatin1String("contactlist")) {
        // Read as records with no status code: one office named "".
        QCOMPARE(Inbox_db::new_ar.size(), 1);
        QVERIFY(Inbox_db::contactListService);
    } else if (op == QLatin1String("simitb")) {
        QVERIFY(Uyari_db::list_ar.isEmpty());
        // A reply that was received but holds no record removes the warnings tile. This differs
        // from a transport failure, after which laterStepFailures expects the tile to stay.
        QVERIFY(Menu_db::indexOf(15) < 0);
    } else if (op == QLatin1String("surveylist")) {
        // The status code is read as one survey record, so it counts as 1 on the badge.
        QCOMPARE(Anket_db::list_ar.size(), 1);
        QCOMPARE(app.badge(4), QStringLiteral("1"));
    } else if (op == QLatin1String("checkinbox")) {
        QCOMPARE(app.badge(1), QString());
    } else {
        QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(6)).count, 0.0);
        QCOMPARE(app.badge(6), QString());
    }
}

void TestHome::certificates_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<bool>("tile");
    const QString sim = QStringLiteral("Serbest DORANE Belgesi (SİM)");
    const QString itb = QStringLiteral("İşyeri Tescil Belgesi (İTB)");
    QTest::newRow("no record") << "r=x" << QStringList{} << QStringList{} << false;
    QTest::newRow("SIM 45 days") << "1~31.12.2025~45~0~x~0" << QStringList{sim} << QStringList{""} << true;
    // The first three fields belong to the SİM card: a flag that must be "1", a date and the days
    // left. The last three belong to the İTB card: its number, a date and the days left. Here the
    // 12 days appear in the alert.
    QTest::newRow("SIM 12 days") << "1~31.12.2025~12~0~x~0" << QStringList{sim} << QStringList{"Son 12 Gün"} << true;
    // The SİM flag is "0", so only the İTB card appears even though the SİM days read 5. The alert
    // uses the days as sent, keeping the leading zero of "07".
    QTest::newRow("ITB 07 days") << "0~x~5~ITB-1~30.06.2026~07" << QStringList{itb} << QStringList{"Son 07 Gün"} << true;
    // Shows the limit of the alert: 29 days gives one and 30 gives an empty text. With both cards
    // present, SİM comes first.
    QTest::newRow("both") << "1~a~29~ITB-1~b~30" << QStringList{sim, itb} << QStringList{"Son 29 Gün", ""} << true;
    // SİM fails on its flag although it has 12 days left, and İTB fails on 0 days although it has
    // a number. With no card left there is no warnings tile.
    QTest::newRow("both fail their tests") << "0~a~12~ITB-1~b~0" << QStringList{} << QStringList{} << false;
    QTest::newRow("days no number") << "1~a~x~0~b~c" << QStringList{} << QStringList{} << false;
}

void TestHome::certificates()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, names);
    QFETCH(QStringList, alerts);
    QFETCH(bool, tile);
    Home app([&](TestPlatform& p) {
        p.service.reply("simitb", reply);
        // Cleared before the app starts, so finding it set afterwards shows that the chain did it.
        Uyari_db::list_refresh = false;
    });
    QStringList gotNames;
    QStringList gotAlerts;
    for (const UyariRecord& r : Uyari_db::list_ar) {
        gotNames << r.name;
        gotAlerts << r.alert;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotAlerts, alerts);
    if (!names.isEmpty() && names.first().contains("SİM")) {
        QCOMPARE(Uyari_db::list_ar.first().btarih, QStringLiteral("Durum : Aktif"));
        QCOMPARE(Uyari_db::list_ar.first().dtarih, reply.split('~').at(1));
    }
    // The İTB card shows its number where the SİM card shows a fixed status text, so btarih is
    // compared with field 4 of the reply here.
    if (!names.isEmpty() && names.last().contains("İTB")) {
        QCOMPARE(Uyari_db::list_ar.last().btarih, reply.split('~').at(3));
        QCOMPARE(Uyari_db::list_ar.last().dtarih, reply.split('~').at(4));
    }
    // A record (even one without a card) marks the warnings screen for reloading.
    if (reply != QLatin1String("r=x"))
        QVERIFY(Uyari_db::list_refresh);
    QCOMPARE(Menu_db::list_ar.last().id == 15, tile);
    QCOMPARE(app.tile(15) != nullptr, tile);
    // A later chain with a record does not add a second warnings tile.
    app.platform.service.reply("simitb", "1~a~12~0~b~0");
    User_db::profile_refresh = true;
    app.home->initialize();
    QVERIFY(app.platform.settle());
    // In the rows where the first chain removed the tile, this one puts it back at the end; in the
    // others it must find the existing entry and leave it single.
    QCOMPARE(Menu_db::list_ar.last().id, 15);
    QCOMPARE(entriesWithId(15), 1);
}

void TestHome::overlayStaysUpWithoutCertificates()
{
    Home app([](TestPlatform& p) {
        p.service.reply("simitb", "r=x");
        // Holding the surveys stops the chain just after the certificates reply has been handled,
        // the moment at which the two cases differ.
        p.service.hold("surveylist");
    });
    QVERIFY(app.loaderUp());
    // The overlay could be visible for another reason, so the event is checked too: no "LoaderOff"
    // has been sent at this point.
    QVERIFY(!app.recorder->ids.contains("LoaderOff"));
    QVERIFY(app.platform.service.release("surveylist"));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.loaderUp());

    // With a certificate record the overlay comes down at the certificates' reply.
    Home second([](TestPlatform& p) {
        p.service.reply("simitb", "1~a~12~0~b~0");
        p.service.hold("surveylist");
    });
    // Building the second Home reset the holders shared with the first app, so from there on only
    // the second one is checked.
    QVERIFY(!second.loaderUp());
    QVERIFY(second.recorder->ids.contains("LoaderOff"));
}

void TestHome::surveysBadgeKeepsItsNumberWithoutSurveys()
{
    Home app([](TestPlatform& p) { p.service.reply("surveylist", "11~A|12~B|13~C|"); });
    // The trailing separator must not count as a fourth, empty survey.
    QCOMPARE(Anket_db::list_ar.size(), 3);
    QCOMPARE(Anket_db::list_ar[1].id, QStringLiteral("12"));
    QCOMPARE(Anket_db::list_ar[1].name, QStringLiteral("B"));
    QVERIFY(!Anket_db::list_refresh);
    QCOMPARE(app.badge(4), QStringLiteral("3"));

    app.platform.service.reply("surveylist", "");
    // Set by hand so that the check below shows that even an empty reply clears it.
    Anket_db::list_refresh = true;
    User_db::profile_refresh = true;
    app.home->initialize();
    QVERIFY(app.platform.settle());
    QVERIFY(Anket_db::list_ar.isEmpty());
    QVERIFY(!Anket_db::list_refresh);
    // An empty reply empties the list but does not write a count to the menu, so the entry keeps
    // the 3 from the first chain.
    QCOMPARE(app.badge(4), QStringLiteral("3"));
}

void TestHome::unreadCounts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("contact7");
    QTest::addColumn<QString>("badge");
    // Contact 99 is not in the list, so no contact gets its 3, yet the badge adds it: 2 + 3 = 5.
    QTest::newRow("a known and an unknown contact") << "7~2|99~3" << 2.0 << "5";
    QTest::newRow("trailing separator") << "7~2|99~3|" << 2.0 << "5";
    QTest::newRow("empty clears every count") << "" << 0.0 << "";
    QTest::newRow("120") << "7~120" << 120.0 << "120";
}

void TestHome::unreadCounts()
{
    QFETCH(QString, reply);
    QFETCH(double, contact7);
    QFETCH(QString, badge);
    Home app([&](TestPlatform& p) {
        p.service.reply("contactlist", "2~Başkan|7~Eğitim");
        // The first chain gives contact 2 a count of 4. The replies in the rows leave contact 2
        // out, so they must bring it back to 0 and not merely add new counts.
        p.service.reply("checkinbox", "2~4");
    });
    QCOMPARE(app.badge(1), QStringLiteral("4"));
    app.platform.service.reply("checkinbox", reply);
    // Refreshes the two badge counts without running the chain, so the contacts loaded at the
    // start stay as they are.
    app.home->updateService();
    QVERIFY(app.platform.settle());
    QCOMPARE(Inbox_db::new_ar[1].id, QStringLiteral("7"));
    QCOMPARE(Inbox_db::new_ar[1].count, contact7);
    QCOMPARE(Inbox_db::new_ar[0].count, 0.0);
    QCOMPARE(app.badge(1), badge);
}

void TestHome::notificationCount_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("badge");
    QTest::newRow("a number") << "7" << "7";
    QTest::newRow("empty reads as 0") << "" << "";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("a status code keeps the count") << "r=e" << "3";
    // The text begins with a digit, but it must not be read as 4: the whole reply has to be a
    // number.
    QTest::newRow("a record keeps the count") << "4~x" << "3";
}

void TestHome::notificationCount()
{
    QFETCH(QString, reply);
    QFETCH(QString, badge);
    Home app([](TestPlatform& p) { p.service.reply("checknotification", "3"); });
    // A starting value other than 0 is needed to tell a kept count from a cleared one.
    QCOMPARE(app.badge(6), QStringLiteral("3"));
    app.platform.service.reply("checknotification", reply);
    app.home->updateService();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.badge(6), badge);
    QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(6)).count, badge.isEmpty() ? 0.0 : badge.toDouble());
}

void TestHome::countsShowInPlainDigits_data()
{
    // The same text as the notification count and as the unread count of contact 7 ("2~4|7~" +
    // count). A text that is no count keeps the notifications badge at 5 and leaves the contact
    // with no count (NaN), adding nothing to the inbox badge's 4; a total beyond 2^53 is no count
    // either and shows no badge.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("notifications");
    QTest::addColumn<double>("contact7");
    QTest::addColumn<QString>("inbox");
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("3") << "3" << "3" << 3.0 << "7";
    QTest::newRow("0") << "0" << "" << 0.0 << "4";
    QTest::newRow("empty") << "" << "" << 0.0 << "4";
    QTest::newRow("blank before") << " 7" << "7" << 7.0 << "11";
    // A negative count is accepted as a number. It hides the notifications badge, and in the inbox
    // it is added to the total: 4 - 1 = 3.
    QTest::newRow("negative") << "-1" << "" << -1.0 << "3";
    QTest::newRow("with an exponent") << "1e3" << "1000" << 1000.0 << "1004";
    // 2^53 alone is still a count and is written out in full. The inbox adds the 4 of contact 2,
    // which takes the total past the limit, so that badge is hidden.
    QTest::newRow("2^53") << "9007199254740992" << "9007199254740992" << 9007199254740992.0 << "";
    // As a double this text rounds to 2^53, the accepted value of the row above. Looking at the
    // converted number alone cannot tell the two apart, yet this one must be refused.
    QTest::newRow("2^53 + 1") << "9007199254740993" << "5" << none << "4";
    QTest::newRow("fraction") << "3.5" << "5" << none << "4";
    QTest::newRow("1e308") << "1e308" << "5" << none << "4";
    // Too large for a double at all, while 1e308 in an earlier row still fits one but lies far
    // beyond 2^53. Both must be refused.
    QTest::newRow("1e400") << "1e400" << "5" << none << "4";
    QTest::newRow("Infinity") << "Infinity" << "5" << none << "4";
    QTest::newRow("NaN") << "NaN" << "5" << none << "4";
}

void TestHome::countsShowInPlainDigits()
{
    QFETCH(QString, count);
    QFETCH(QString, notifications);
    QFETCH(double, contact7);
    QFETCH(QString, inbox);
    Home app([](TestPlatform& p) {
        p.service.reply("contactlist", "2~Başkan|7~Eğitim");
        p.service.reply("checknotification", "5");
    });
    QCOMPARE(app.badge(6), QStringLiteral("5"));
    app.platform.service.reply("checkinbox", "2~4|7~" + count);
    app.platform.service.reply("checknotification", count);
    app.home->updateService();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.badge(6), notifications);
    // QCOMPARE treats two NaN values as equal, which a plain == would not, so the rows that expect
    // no count can use the same line as the others.
    QCOMPARE(Inbox_db::new_ar[1].count, contact7);
    QCOMPARE(app.badge(1), inbox);
}

void TestHome::contactsLoadedOncePerRun_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("an empty reply counts as loaded") << false << false;
    QTest::newRow("a transport failure asks again") << true << true;
}

void TestHome::contactsLoadedOncePerRun()
{
    QFETCH(bool, fails);
    QFETCH(bool, askedAgain);
    Home app([&](TestPlatform& p) {
        if (fails)
            p.service.failOnce("contactlist");
        else
            p.service.reply("contactlist", "");
    });
    // An empty reply is an answer and replaces the 6 initial contacts with none. A transport
    // failure leaves those 6 alone and the flag unset.
    QCOMPARE(Inbox_db::new_ar.size(), fails ? 6 : 0);
    QCOMPARE(Inbox_db::contactListService, !fails);

    app.platform.service.clearRequests();
    User_db::profile_refresh = true;
    app.home->initialize();
    QVERIFY(app.platform.settle());
    QStringList expected = CHAIN;
    if (!askedAgain)
        expected.removeAll(QStringLiteral("contactlist"));
    QCOMPARE(app.chainOps(), expected);
    // Holds in both rows: either the first chain loaded the contacts, or the second one did
    // because failOnce() had spoiled just one request.
    QVERIFY(Inbox_db::contactListService);
}

void TestHome::gridFirstDrawnWithTheUnreadCounts()
{
    Home app([](TestPlatform& p) {
        p.service.reply("checkinbox", "7~2");
        p.service.reply("checknotification", "5");
        p.service.hold("checkinbox");
    });
    // The chain is waiting for the unread counts, and the grid stays hidden until they arrive so
    // that it does not first appear without them.
    QVERIFY(!app.home->menuList()->isVisible());
    QVERIFY(app.platform.service.release("checkinbox"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.home->menuList()->isVisible());
    QCOMPARE(app.badge(1), QStringLiteral("2"));
    // The notifications are asked for after the unread counts, so this badge arrives with a later
    // step than the one that first shows the grid.
    QCOMPARE(app.badge(6), QStringLiteral("5"));

    // A later chain keeps the grid with its earlier badges until the unread counts come.
    app.platform.service.reply("checknotification", "0");
    app.platform.service.hold("checkinbox");
    User_db::profile_refresh = true;
    app.home->initialize();
    QVERIFY(app.platform.settle());
    QVERIFY(app.home->menuList()->isVisible());
    QCOMPARE(app.badge(6), QStringLiteral("5"));
    QVERIFY(app.platform.service.release("checkinbox"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.badge(6), QString());
}

void TestHome::openingWithoutReloadOnlyRedraws()
{
    Home app;
    app.platform.service.clearRequests();
    // Changes the stored count behind the grid's back. The 7 can appear as a badge only if
    // initialize() draws the grid again, since no request is sent that could bring it.
    Menu_db::setCount(4, 7);
    app.home->initialize();
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.service.requests.isEmpty());
    QCOMPARE(app.badge(4), QStringLiteral("7"));
    QVERIFY(!app.loaderUp());
}

void TestHome::updateServiceRefreshesTheBadges()
{
    Home app;
    app.platform.service.clearRequests();
    app.platform.service.reply("checkinbox", "7~1");
    app.platform.service.reply("checknotification", "2");
    // Another screen's wait overlay is taken down at the end as well.
    NavigationEvent::loaderOn(app.home, QStringLiteral("x"));
    QVERIFY(app.loaderUp());
    app.home->updateService();
    QVERIFY(app.platform.settle());
    // Compared with the full operation list and not chainOps(), so an extra request of another
    // kind would fail too.
    QCOMPARE(app.platform.service.ops(), (QStringList{"checkinbox", "checknotification"}));
    QCOMPARE(app.badge(1), QStringLiteral("1"));
    QCOMPARE(app.badge(6), QStringLiteral("2"));
    QVERIFY(!app.loaderUp());
}

void TestHome::titleBarAreas_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("id");
    QTest::newRow("help icon") << QPointF(52, 50) << "MenuHelp_Start";
    // The areas reach well beyond the icons. The points lie close to opposite corners, so an area
    // that shrinks to its icon's size is noticed.
    QTest::newRow("help area's left end") << QPointF(1, 2) << "MenuHelp_Start";
    QTest::newRow("help area's right end") << QPointF(103, 98) << "MenuHelp_Start";
    QTest::newRow("settings icon") << QPointF(588, 50) << "MenuHesabim_Start";
    QTest::newRow("settings area's right end") << QPointF(639, 2) << "MenuHesabim_Start";
    QTest::newRow("settings area's left end") << QPointF(527, 98) << "MenuHesabim_Start";
    QTest::newRow("the title") << QPointF(320, 50) << "";
}

void TestHome::titleBarAreas()
{
    QFETCH(QPointF, point);
    QFETCH(QString, id);
    Home app;
    // The start-up chain has already left events in the recorder; without this they would be
    // compared along with the tap's.
    app.recorder->clear();
    Tap::at(point);
    // The title row expects an empty list, which shows that a tap between the two areas sends
    // nothing.
    QCOMPARE(app.recorder->ids, id.isEmpty() ? QStringList{} : QStringList{id});
    const DisplayObject* title = app.home->findByName(QStringLiteral("title_txt"));
    QCOMPARE(static_cast<const TextLabel*>(title)->text(), QStringLiteral("ZUK Veskar"));
}

// A chain still under way when the member logs out belongs to that login: its later replies
// neither take down the next login's wait overlay nor become the next member's badges.
void TestHome::chainOfALoginThatEndedChangesNothing()
{
    Home app([](TestPlatform& p) { p.service.hold("checkinbox"); });
    // Confirms that the old chain really is waiting at the unread counts; otherwise the rest of
    // the test would pass without checking anything.
    QCOMPARE(app.platform.service.heldCount("checkinbox"), 1);
    NavigationEvent::send(app.home, QStringLiteral("OturumuKapat"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.visible("Login"));

    // The next member logs in and waits.
    auto* login = static_cast<Login*>(app.main->shell()->screen(QStringLiteral("Login")));
    // The login request is held so that its wait overlay stays up while the old reply arrives. If
    // the old chain still acted, it would take this overlay down.
    app.platform.service.hold("login");
    login->identityField()->field()->typeText(QStringLiteral("20000000010"));
    login->passwordField()->field()->typeText(QStringLiteral("pw2"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(app.platform.settle());
    QVERIFY(app.loaderUp());

    app.platform.service.clearRequests();
    // Read as live data, this reply would put 5 + 3 = 8 on the inbox badge.
    QVERIFY(app.platform.service.release("checkinbox", QStringLiteral("1~5|2~3")));
    QVERIFY(app.platform.settle());
    QVERIFY(app.loaderUp());
    // The log was cleared before the release, so an empty list shows that the old chain did not go
    // on to ask for notifications.
    QCOMPARE(app.chainOps(), QStringList());
    for (const MenuEntry& entry : std::as_const(Menu_db::list_ar))
        QCOMPARE(entry.count, 0.0);
}

// The test class is declared in this source file and not in a header, so the moc code for its
// Q_OBJECT has to be included here, after the class.
QTEST_MAIN(TestHome)
#include "test_home.moc"
