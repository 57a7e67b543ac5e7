// Who a reply belongs to, over every screen of the home page, the account, the messages, the
// forum, the notices, the warnings and the reference lists that sends a request: its reply is
// held, the member then (a) steps back, (b) opens another record, or (c) logs out and another
// member logs in; then the reply comes. A row per screen and case says what it may still change:
// nothing for an ended opening or login, and what the screen keeps doing for its own login (the
// notices rebuilt, the sent-message dialog after closing, the reference lists filled while
// hidden).
#include "component/ReplyBar/ReplyBar.h"
#include "data/Bildirim_db.h"
#include "data/Ilan_db.h"
#include "data/Inbox_db.h"
#include "data/Kurum_db.h"
#include "data/Menu_db.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "objects/Spinner.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include "screens/Hesabim.h"
#include "screens/InboxRead.h"
#include "screens/MessageForm.h"
#include "screens/PasswordChange.h"
#include "screens/SSSOku.h"
#include "support/ReferenceApp.h"
#include "support/Tap.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include <QtTest>
#include <functional>

namespace {
// Stands above THREAD because that constant is built from it while the globals of this file are
// initialised, which goes from top to bottom.
const QString ME = QStringLiteral("10000000146");
const QString NEXT = QStringLiteral("20000000010");
// Both numbers are menu entry ids, as Menu_db::setCount and Menu_db::indexOf take them, not
// positions in Menu_db::list_ar.
constexpr int INBOX_ENTRY = 1;
constexpr int NOTIFICATION_ENTRY = 6;

// One conversation row of office 2 with that subject.
QString conversation(const QString& id, const QString& subject)
{
    return id + "~2026-12-03 12:00~2~x~" + ME + "~" + subject + "~0";
}
// Records are parted by "|" and fields by "~". The opening question starts with its date and
// carries the subject; the answer after it starts with an id, here 2002.
const QString THREAD = "2026-12-01 09:00~" + ME + "~Mehmet Yılmaz~Aidat~Aidat borcum var mı?|"
    + "2002~2026-12-02 10:00~2~Muhasebe~Yok.";
// Two topics, so that openTopic(0) and openTopic(1) select different records, 108 and 107. The
// same text is also the late reply of the "forum topics" row.
const QString TOPICS = QStringLiteral("108~22.12.2026~10000000146~Mehmet Yılmaz~Belge yenileme~1|"
                                      "107~20.12.2026~20000000218~Ayşe Demir~Sprinkler hesabı~0");
const QString FORUM_THREAD = QStringLiteral("20.12.2026 14:05~20000000218~Ayşe Demir~Sprinkler hesabı~Soru?|"
                                            "2004~20.12.2026 15:40~60000000606~Zeynep Arslan~Cevap.");
// Two records, which is the list size the "notices" check expects once the reply is read.
const QString NOTICES = QStringLiteral("01.12.2026~Aidat hatırlatması~1~|02.12.2026~Seminer~2~");
const QString CARDS = QStringLiteral("1~31.12.2026~12~İTB-2024-0117~30.06.2027~45");
const QString FOUNDATIONS = QStringLiteral("Kurum A~Adres~0212~~~~~|Kurum B~Adres~0212~~~~~");

// The count is a double, so the checks compare it with 5.0 or 0.0: QCOMPARE wants the same type on
// both sides. The entry must be in the menu, since at() takes no index of -1.
double badge(int entry) { return Menu_db::list_ar.at(Menu_db::indexOf(entry)).count; }

enum class Then { Back, Reopen, OtherMember };
}  // namespace
// The macro specialises a Qt template and so must stand at global scope, which is why the unnamed
// namespace closes before it and opens again after. Without it Then could not be a test data
// column.
Q_DECLARE_METATYPE(Then)
namespace {

// The whole application for one data row. The helpers that use QVERIFY return void because the
// macro leaves the function with a plain return; after a failure it ends the helper, not the test
// function that called it.
struct App : ReferenceApp {
    App()
    {
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        // The "contacts" row sets this back to false before it opens the messages, and its
        // "contactlist" request is then sent.
        Inbox_db::contactListService = true;
    }

    void backKey()
    {
        main->shell()->checkKeypress();
        QVERIFY(platform.settle());
    }
    // The member logs out from the account page, and the next one is let in as a login does.
    void otherMember()
    {
        // The event goes out through the AnaSayfa screen whichever screen the row left open, so
        // one helper serves every row.
        NavigationEvent::send(screen(QStringLiteral("AnaSayfa")), QStringLiteral("OturumuKapat"));
        QVERIFY(platform.settle());
        QVERIFY(shown(QStringLiteral("Login")));
        logInMember(NEXT);
    }
    // lateReplies clears the record just before the release, so in a check this counts only the
    // dialogs raised from the reply on.
    int dialogs() const { return int(platform.dialogs.shown.size()); }
    // Matches the whole message text, among closed dialogs as well as open ones.
    bool dialogSaid(const QString& message) const
    {
        for (const auto& d : platform.dialogs.shown)
            if (d.message == message)
                return true;
        return false;
    }
    bool spinnerTurning(const QString& name) const { return turning(screen(name)); }
    // Searches the whole tree below the given object, depth first, and stops at the first visible
    // Spinner. It goes down through hidden containers too, and does not test the object it starts
    // from.
    static bool turning(const DisplayObject* in)
    {
        for (const DisplayObject* child : in->children())
            if ((dynamic_cast<const Spinner*>(child) && child->isVisible()) || turning(child))
                return true;
        return false;
    }

    // The screens, each opened as its tile or row opens it.
    void openInbox(int office)
    {
        // Position and id are set together so that both name the same office when the inbox opens.
        Inbox_db::kime_selected = office;
        Inbox_db::kime_id = Inbox_db::new_ar.at(office).id;
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuMesajlarStart"));
        navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxStart"));
    }
    void openThread(int row)
    {
        // The two conversations are put straight into the data, so no inbox request is needed
        // first: row 0 is id 41, row 1 is id 42. Reading them before setting the selection gives
        // the index a list to point into.
        Inbox_db::readConversations(conversation("41", "Aidat") + "|" + conversation("42", "Bilirkişilik"), ME);
        Inbox_db::list_selected = row;
        navigate(QStringLiteral("Inbox"), QStringLiteral("InboxReadStart"));
    }
    void openTopic(int row)
    {
        SSS_db::readTopics(TOPICS);
        SSS_db::list_selected = row;
        navigate(QStringLiteral("SSS"), QStringLiteral("SSSOkuStart"));
    }
    void typeAndSend(const QString& formName)
    {
        // The cast is unchecked, so the name must be that of a MessageForm screen; the callers
        // pass "InboxNew" and "Help".
        auto* form = static_cast<MessageForm*>(screen(formName));
        form->konu()->field()->typeText(QStringLiteral("Merhaba"));
        form->mesaj()->field()->typeText(QStringLiteral("Merhaba dünya"));
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(platform.settle());
    }
};

// One scenario of the table. lateReplies runs its parts in the order open, leave, reopen where the
// case asks for it, before, release, check.
struct Row {
    QString op;                          // the request whose reply is held
    std::function<void(App&)> open;      // opens the screen, which sends it
    // Left empty where there is no other record to open; lateReplies_data then adds no "another
    // record" case.
    std::function<void(App&)> reopen;    // opens it again with another record
    QString reply;                       // what is released
    // May be empty. It runs after the reopening or the next login, so the values it sets are not
    // overwritten by those steps.
    std::function<void(App&)> before;    // the state the release must (not) change, set after leaving
    std::function<void(App&, Then)> check;
};

// The table is filled on the first call and shared by the later ones. Its lambdas capture nothing
// and get the App of the running case as an argument, so no state passes from one case to the next
// through them.
QHash<QString, Row>& rows()
{
    static QHash<QString, Row> table;
    if (!table.isEmpty())
        return table;

    // The badge is set to 5 after leaving, and the late reply carries one conversation. Had the
    // reply been applied, the list would hold a row; a 5 and an empty list show that it was
    // dropped, in all three cases.
    table["conversations"] = {
        "inbox", [](App& a) { a.openInbox(0); }, [](App& a) { a.openInbox(1); },
        conversation("41", "Eski ofisin konusu"), [](App&) { Menu_db::setCount(INBOX_ENTRY, 5); },
        [](App& a, Then then) {
            QCOMPARE(badge(INBOX_ENTRY), 5.0);
            QVERIFY(Inbox_db::list_ar.isEmpty());
            if (then == Then::Reopen)
                QVERIFY(a.spinnerTurning("Inbox"));   // the second opening still waits for its own
        }};
    table["thread"] = {
        "read", [](App& a) { a.openThread(0); }, [](App& a) { a.openThread(1); }, THREAD, {},
        [](App& a, Then then) {
            QVERIFY(Inbox_db::read_ar.isEmpty());
            QVERIFY(!static_cast<InboxRead*>(a.screen("InboxRead"))->headerShown());
            // After a reopening the second request is still held, so its spinner may rightly turn
            // and is not checked here.
            if (then != Then::Reopen)
                QVERIFY(!a.spinnerTurning("InboxRead"));
        }};
    // The list has no record to choose, so reopening is the same navigation again. It is emptied
    // after leaving, so a topic found in it later can only come from the late reply.
    table["forum topics"] = {
        "forum", [](App& a) { a.navigate("AnaSayfa", "MenuSSS_Start"); },
        [](App& a) { a.navigate("AnaSayfa", "MenuSSS_Start"); }, TOPICS, [](App&) { SSS_db::list_ar.clear(); },
        [](App& a, Then then) {
            QVERIFY(SSS_db::list_ar.isEmpty());
            if (then != Then::Reopen)
                QVERIFY(!a.spinnerTurning("SSS"));
        }};
    table["forum thread"] = {
        "forumread", [](App& a) { a.openTopic(0); }, [](App& a) { a.openTopic(1); }, FORUM_THREAD, {},
        [](App& a, Then then) {
            QVERIFY(SSS_db::read_ar.isEmpty());
            if (then != Then::Reopen)
                QVERIFY(!a.spinnerTurning("SSSOku"));   // a load dropped by closing stops its spinner
        }};
    // The badge of 3 tells the outcomes apart: reading the reply brings it to 0, dropping it
    // leaves 3. With no reopen step, the else branch below is the other member's case.
    table["notices"] = {
        "notification", [](App& a) { a.navigate("AnaSayfa", "MenuBildirimStart"); }, {}, NOTICES,
        [](App&) { Menu_db::setCount(NOTIFICATION_ENTRY, 3); },
        [](App& a, Then then) {
            if (then == Then::Back) {   // the login's own reply is read after closing
                QCOMPARE(Bildirim_db::list_ar.size(), 2);
                QCOMPARE(badge(NOTIFICATION_ENTRY), 0.0);
                QVERIFY(!Bildirim_db::list_refresh);
            } else {
                QVERIFY(Bildirim_db::list_ar.isEmpty());
                QCOMPARE(badge(NOTIFICATION_ENTRY), 3.0);
                QVERIFY(Bildirim_db::list_refresh);
            }
            QVERIFY(!a.shown("Bildirim"));
        }};
    table["warnings"] = {
        "simitb", [](App& a) { a.navigate("AnaSayfa", "MenuUyariStart"); }, {}, CARDS, {},
        [](App&, Then then) { QCOMPARE(Uyari_db::list_ar.isEmpty(), then == Then::OtherMember); }};
    table["warnings' no record"] = {
        "simitb", [](App& a) { a.navigate("AnaSayfa", "MenuUyariStart"); }, {}, "r=x", {},
        [](App& a, Then) { QCOMPARE(a.dialogs(), 0); }};   // said only to a member still looking
    // The list may already hold other offices, so the check looks for the name from the reply in
    // first place and not just for a filled list. The emptiness test comes first because first()
    // needs an element.
    table["contacts"] = {
        "contactlist",
        [](App& a) {
            Inbox_db::contactListService = false;
            a.navigate("AnaSayfa", "MenuMesajlarStart");
        },
        {}, QStringLiteral("9~Yeni Ofis~0"), {},
        [](App&, Then then) {
            const bool read = !Inbox_db::new_ar.isEmpty() && Inbox_db::new_ar.first().name == "Yeni Ofis";
            QCOMPARE(read, then == Then::Back);
        }};
    table["profile update"] = {
        "profileupdate",
        [](App& a) {
            // Starts at "0" so that the "1" expected after stepping back can only come from the
            // accepted request.
            User_db::PROFILE_UPDATE = "0";
            a.navigate("AnaSayfa", "MenuHesabim_Start");
            QVERIFY(Tap::on("guncelle_btn"));
            QVERIFY(a.platform.settle());
            // The button only raises a question; the request goes out once this answer is given.
            QVERIFY(a.platform.dialogs.answer("Güncelleme İsteği Gönder"));
            QVERIFY(a.platform.settle());
        },
        {}, "r=s", {},
        [](App&, Then then) { QCOMPARE(User_db::PROFILE_UPDATE, QString(then == Then::Back ? "1" : "0")); }};
    // The password becomes "ikinci" after leaving. Within the same login the late "r=s" replaces
    // it with the typed "yeni5678"; after another login "ikinci" must stay, or the new member
    // would carry the first one's password.
    table["password change"] = {
        "chpwd",
        [](App& a) {
            // The same text is typed into the page's first field below, so the entry agrees with
            // the password the login holds.
            User_db::PASS = "demo1234";
            a.navigate("AnaSayfa", "MenuHesabim_Start");
            QVERIFY(Tap::on("sifre_mc"));
            QVERIFY(a.platform.settle());
            auto* page = static_cast<PasswordChange*>(a.screen("PasswordChange"));
            page->userField()->field()->typeText("demo1234");
            page->parolaField()->field()->typeText("yeni5678");
            QVERIFY(Tap::on("giris_btn"));
            QVERIFY(a.platform.settle());
        },
        {}, "r=s", [](App&) { User_db::PASS = "ikinci"; },
        [](App&, Then then) { QCOMPARE(User_db::PASS, QString(then == Then::Back ? "yeni5678" : "ikinci")); }};
    // Only "sendmsg" is held here, so the inbox opened on the way to the form does not add to the
    // held count.
    table["message form"] = {
        "sendmsg",
        [](App& a) {
            a.openInbox(0);
            a.navigate("Inbox", "YeniMesajGonder");
            a.typeAndSend("InboxNew");
        },
        {}, "r=s", {},
        [](App& a, Then then) {   // the sent-message dialog still tells its outcome after closing
            QCOMPARE(a.dialogSaid(Dialogs::MESSAGE_SENT), then == Then::Back);
        }};
    table["suggestion form"] = {
        "helpmsg",
        [](App& a) {
            a.navigate("AnaSayfa", "MenuHelp_Start");
            a.typeAndSend("Help");
        },
        {}, "r=s", {}, [](App& a, Then then) { QCOMPARE(a.dialogs() > 0, then == Then::Back); }};
    table["thread answer"] = {
        "sendmsg",
        [](App& a) {
            // Only the answer is held, so the thread's own load gets this reply at once and the
            // page is filled before the answer is typed.
            a.platform.service.reply("read", THREAD);
            a.openThread(0);
            static_cast<InboxRead*>(a.screen("InboxRead"))->replyBar()->setText("Teşekkürler");
            QVERIFY(Tap::on("gonder_btn"));
            QVERIFY(a.platform.settle());
            // Forgets the load of the thread itself, so that the count of "read" in the check sees
            // only a reload made after the answer. The held "sendmsg" survives this, as
            // lateReplies still expects one.
            a.platform.service.clearRequests();
        },
        {}, "r=s", {},
        [](App& a, Then then) {
            QCOMPARE(a.dialogSaid(Dialogs::MESSAGE_SENT), then == Then::Back);
            QCOMPARE(a.platform.service.count("read"), 0);   // no reload for a thread left
        }};
    // Built like the "thread answer" row, with the forum's own load answered first and then
    // cleared from the request record.
    table["forum answer"] = {
        "sendtoforum",
        [](App& a) {
            a.platform.service.reply("forumread", FORUM_THREAD);
            a.openTopic(0);
            static_cast<SSSOku*>(a.screen("SSSOku"))->replyBar()->setText("Bence de");
            QVERIFY(Tap::on("gonder_btn"));
            QVERIFY(a.platform.settle());
            a.platform.service.clearRequests();
        },
        {}, "r=s", {},
        [](App& a, Then then) {
            QCOMPARE(a.dialogs() > 0, then == Then::Back);
            QCOMPARE(a.platform.service.count("forumread"), 0);
        }};
    table["job status"] = {
        "chjobst",
        [](App& a) {
            // Opening the screen also asks for the ads; an empty reply settles that request,
            // leaving "chjobst" as the one under test.
            a.platform.service.reply("joblist2", QString());
            a.open("Ilan");
            QVERIFY(Tap::on("talep_btn"));
            QVERIFY(a.platform.settle());
            QVERIFY(a.platform.dialogs.choose(1));
            QVERIFY(a.platform.settle());
        },
        {}, "r=s", {},
        [](App& a, Then then) {   // every change gets its own dialog within its login
            QCOMPARE(a.dialogSaid("İş durumunuz başarıyla değiştirildi."), then == Then::Back);
        }};
    // Data, reload flag and rows on the screen are checked together: the two records give 2, false
    // and 2 after stepping back, and 0, true and 0 after another login.
    table["partner institutions"] = {
        "foundations", [](App& a) { a.open("Kurum"); }, {}, FOUNDATIONS, {},
        [](App& a, Then then) {   // filled while hidden, within its login
            QCOMPARE(Kurum_db::list_ar.size(), then == Then::Back ? 2 : 0);
            QCOMPARE(Kurum_db::list_refresh, then != Then::Back);
            QCOMPARE(a.rows("Kurum").size(), then == Then::Back ? 2 : 0);
        }};
    table["job ads"] = {
        "joblist2", [](App& a) { a.open("Ilan"); }, {}, QStringLiteral("1~İnşaat Mühendisi~Firma~Veskar~x~y~z~w"),
        {},
        [](App&, Then then) {
            QCOMPARE(Ilan_db::list_ar.isEmpty(), then != Then::Back);
            QCOMPARE(Ilan_db::list_refresh, then != Then::Back);
        }};
    // Starts from the login and not from a tile. The profile request gets an empty reply, so the
    // chain moves on to "checkinbox" and stops there while that is held. The late "2~4" must leave
    // the badge at 7 and must not set off "checknotification".
    table["home chain"] = {
        "checkinbox",
        [](App& a) {
            User_db::profile_refresh = true;
            a.platform.service.reply("profile", QString());
            a.navigate("Login", "LoginSuccess");
        },
        {}, "2~4", [](App&) { Menu_db::setCount(INBOX_ENTRY, 7); },
        [](App& a, Then) {
            QCOMPARE(badge(INBOX_ENTRY), 7.0);
            QCOMPARE(a.platform.service.count("checknotification"), 0);   // the chain goes no further
        }};
    return table;
}
}  // namespace

class TestRequestLives : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the data function by its "_data" suffix and runs lateReplies once for each row
    // it adds.
    void lateReplies_data();
    void lateReplies();
};

void TestRequestLives::lateReplies_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Then>("then");
    // A scenario added to rows() runs only when its key is listed here too. A key missing from the
    // table would yield an empty Row, and calling its open would throw std::bad_function_call.
    const QList<QString> keys = {"conversations", "thread", "forum topics", "forum thread", "notices", "warnings",
                                 "warnings' no record", "contacts", "profile update", "password change",
                                 "message form", "suggestion form", "thread answer", "forum answer", "job status",
                                 "partner institutions", "job ads", "home chain"};
    for (const QString& key : keys) {
        // value() returns a temporary; binding it to a const reference keeps it alive to the end
        // of the loop body.
        const Row& row = rows().value(key);
        // The 18 keys give 39 cases: 17 for stepping back, 4 with another record and 18 with
        // another member.
        if (key != "home chain")
            QTest::addRow("%s, back", qPrintable(key)) << key << Then::Back;
        if (row.reopen)
            QTest::addRow("%s, another record", qPrintable(key)) << key << Then::Reopen;
        QTest::addRow("%s, another member", qPrintable(key)) << key << Then::OtherMember;
    }
}

void TestRequestLives::lateReplies()
{
    QFETCH(QString, screen);
    QFETCH(Then, then);
    const Row row = rows().value(screen);
    App app;
    // Must come before open, which sends the request; otherwise the service could answer it before
    // the member leaves.
    app.platform.service.hold(row.op);
    row.open(app);
    QVERIFY(app.platform.settle());
    // Exactly one request proves that the screen really asked, and that the release below answers
    // the first opening.
    QCOMPARE(app.platform.service.heldCount(row.op), 1);

    switch (then) {
    case Then::Back:
        app.backKey();
        break;
    case Then::Reopen:
        app.backKey();
        // The hold is still on, so the second opening's request waits as well and cannot cover up
        // what the first reply does.
        row.reopen(app);
        QVERIFY(app.platform.settle());
        break;
    case Then::OtherMember:
        app.otherMember();
        break;
    }
    if (row.before)
        row.before(app);
    // Drops the dialogs raised while opening and leaving, such as the profile question, so that
    // the checks count only what the reply caused.
    app.platform.dialogs.shown.clear();
    // Lets later requests through, while those already held go on waiting for release().
    app.platform.service.hold(row.op, false);
    QVERIFY(app.platform.service.release(row.op, row.reply));
    QVERIFY(app.platform.settle());
    // Closes each dialog with its first button, because closing one may start more work or raise
    // another. The record of shown dialogs is kept, so the checks can still read their messages.
    while (app.platform.dialogs.isOpen())
        app.platform.dialogs.answer(app.platform.dialogs.current().buttons.value(0));
    QVERIFY(app.platform.settle());
    row.check(app, then);
    // Whatever the reply did, it took down no overlay but its own.
    if (then == Then::OtherMember)
        QVERIFY(!app.shown("Loader"));
}

// Supplies main() for this test. The include after it brings in the code moc makes for a Q_OBJECT
// class declared in a .cpp, and must follow that class.
QTEST_MAIN(TestRequestLives)
#include "test_request_lives_1_3.moc"
