// The demo member service's member with long lists: the account logs in like the demo member,
// its notices, conversations, thread, legislation and courses are long, whole and always the same,
// each reply stays within what the app takes, and the demo member's own lists stay as they were.
#include "DemoData.h"
#include "DemoService.h"
#include "data/Bildirim_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "support/DemoAsk.h"
#include <QDate>
#include <QDir>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
using Fields = QList<QPair<QString, QString>>;
const QString LONG = QStringLiteral("50000000128");
const QString DEMO = QStringLiteral("10000000146");
const QString OFFICE = QStringLiteral("6");   // "Teknik Destek", where the long conversations are
const QString DEVICE = QStringLiteral("desktop-1");

// Logs the member in and opens the home page's profile, as the app does before any list.
void openHome(DemoService& service, const QString& member)
{
    QCOMPARE(ask(service, {{"do", "login"}, {"deviceid", DEVICE}, {"token", "t"}, {"identid", member}, {"pwd", "demo1234"}}),
             QString("r=2"));
    QVERIFY(ask(service, {{"do", "profile"}, {"identid", member}, {"deviceid", DEVICE}}).contains(member));
}

Fields noticesOf(const QString& member) { return {{"do", "notification"}, {"identid", member}, {"group", "Elektrik"}}; }
Fields conversationsOf(const QString& member) { return {{"do", "inbox"}, {"identid", member}, {"inbox", OFFICE}}; }
Fields coursesOf(const QString& member) { return {{"do", "courselist"}, {"identid", member}}; }
const Fields LEGISLATION = {{"do", "mevzuat"}};

// The thread's id: the newest of the member's conversations with the office.
QString threadId(DemoService& service)
{
    Inbox_db::reset();
    Inbox_db::readConversations(ask(service, conversationsOf(LONG)), LONG);
    return Inbox_db::list_ar.isEmpty() ? QString() : Inbox_db::list_ar.first().id;
}
}  // namespace

class TestDemoLongLists : public QObject {
    Q_OBJECT
private slots:
    void init() { GeneralSettings::IMG_PATH = QString(); }
    void logsInLikeTheDemoMember();
    void notices();
    void conversationsAndThread();
    void legislation();
    void courses();
    void everyReplyIsWithinTheLimit();
    void theSameOnEveryRun();
    void theDemoMembersListsStay();
};

void TestDemoLongLists::logsInLikeTheDemoMember()
{
    auto service = demoService();
    openHome(*service, LONG);
    const QStringList profile = ask(*service, {{"do", "profile"}, {"identid", LONG}, {"deviceid", DEVICE}}).split('~');
    QCOMPARE(profile.size(), 18);
    QCOMPARE(profile.at(3), QString("Deniz Arslan"));
    // The home page's badges agree with the lists: a dozen new notices of the 20,000, the
    // thread's last answer and two conversations unread.
    QCOMPARE(ask(*service, {{"do", "checknotification"}, {"identid", LONG}, {"group", "Elektrik"}}), QString("12"));
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", LONG}}), QString("6~3"));
    QCOMPARE(ask(*service, {{"do", "simitb"}, {"identid", LONG}}).split('~').size(), 6);
    // Bound to the device it came from, as every first login is.
    QCOMPARE(ask(*service, {{"do", "login"}, {"deviceid", "another"}, {"token", "t"}, {"identid", LONG}, {"pwd", "demo1234"}}),
             QString("r=3"));
}

void TestDemoLongLists::notices()
{
    auto service = demoService();
    openHome(*service, LONG);
    Bildirim_db::readNotifications(ask(*service, noticesOf(LONG)), 12);
    const QList<BildirimRecord>& list = Bildirim_db::list_ar;
    QCOMPARE(list.size(), 20000);
    QList<QDate> dates;
    int bold = 0, linked = 0, oneLine = 0, severalLines = 0;
    for (const BildirimRecord& notice : list) {
        dates << QDate::fromString(notice.tarih, "dd.MM.yyyy");
        QVERIFY2(notice.msg.startsWith("Duyuru "), qPrintable(notice.msg));
        bold += notice.bold;
        linked += notice.web.startsWith("https://www.example.org/");
        oneLine += notice.msg.size() < 80;
        severalLines += notice.msg.size() > 200;
    }
    QVERIFY(!dates.contains(QDate()));
    QVERIFY(std::is_sorted(dates.cbegin(), dates.cend(), std::greater<QDate>()));
    QCOMPARE(bold, 12);
    QCOMPARE(linked, 4000);
    QVERIFY(oneLine > 1000 && severalLines > 1000);
    // Asking marks them seen.
    QCOMPARE(ask(*service, {{"do", "checknotification"}, {"identid", LONG}, {"group", "Elektrik"}}), QString("0"));
}

void TestDemoLongLists::conversationsAndThread()
{
    auto service = demoService();
    openHome(*service, LONG);
    Inbox_db::reset();
    Inbox_db::readConversations(ask(*service, conversationsOf(LONG)), LONG);
    const QList<InboxMessage> rows = Inbox_db::list_ar;
    QCOMPARE(rows.size(), 5000);
    QStringList latest;
    QSet<QString> ids;
    int unread = 0;
    for (const InboxMessage& row : rows) {
        QCOMPARE(row.rcpid, OFFICE);
        QVERIFY(!row.msg.isEmpty());
        latest << row.tarih;
        ids.insert(row.id);
        unread += row.okundu == QLatin1String("0");
    }
    QVERIFY(std::is_sorted(latest.cbegin(), latest.cend(), std::greater<QString>()));
    QCOMPARE(ids.size(), 5000);
    QCOMPARE(unread, 3);
    // No other office has any.
    QCOMPARE(ask(*service, {{"do", "inbox"}, {"identid", LONG}, {"inbox", "2"}}), QString());

    // The newest is the thread: the member and the office in turn, opening it reads its answer.
    Inbox_db::readThread(ask(*service, {{"do", "read"}, {"msgid", rows.first().id}}), LONG);
    const QList<InboxReadMessage> thread = Inbox_db::read_ar;
    QCOMPARE(thread.size(), 10000);
    QCOMPARE(thread.first().msgId, QString());
    for (qsizetype i = 0; i < thread.size(); ++i) {
        QCOMPARE(thread.at(i).id, QString(i % 2 == 0 ? "0" : "1"));
        QVERIFY(!thread.at(i).msg.isEmpty());
        QVERIFY(i == 0 || thread.at(i).msgId.toInt() > thread.at(i - 1).msgId.toInt());
    }
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", LONG}}), QString("6~2"));

    // An answer in it is listed at its end.
    QCOMPARE(ask(*service, {{"do", "sendmsg"}, {"sdr", LONG}, {"sdrn", "Deniz Arslan"}, {"rcp", OFFICE},
                            {"title", "Konu"}, {"msg", "Son yanıt"}, {"replyid", rows.first().id}}),
             QString("r=s"));
    Inbox_db::readThread(ask(*service, {{"do", "read"}, {"msgid", rows.first().id}}), LONG);
    QCOMPARE(Inbox_db::read_ar.size(), 10001);
    QCOMPARE(Inbox_db::read_ar.last().msg, QString("Son yanıt"));
}

// The legislation request names no member: the list is the long one while the member with long
// lists is the one whose home page opened last.
void TestDemoLongLists::legislation()
{
    auto service = demoService();
    const qsizetype fromTheFile = ServiceReply::records(ask(*service, LEGISLATION)).size();
    QVERIFY(fromTheFile < 100);

    openHome(*service, LONG);
    const QList<ReplyRecord> rows = ServiceReply::records(ask(*service, LEGISLATION));
    QCOMPARE(rows.size(), 10000);
    QSet<QString> addresses;
    for (const ReplyRecord& row : rows) {
        QCOMPARE(row.size(), 2);
        QVERIFY(!row.field(0).isEmpty());
        QVERIFY(row.field(1).startsWith("http://docs.example.org/"));
        addresses.insert(row.field(1));
    }
    QCOMPARE(addresses.size(), 10000);

    openHome(*service, DEMO);
    QCOMPARE(ServiceReply::records(ask(*service, LEGISLATION)).size(), fromTheFile);
}

void TestDemoLongLists::courses()
{
    auto service = demoService();
    openHome(*service, LONG);
    const QString reply = ask(*service, coursesOf(LONG));
    const QList<KursRecord> list = Kurs_db::readCourseList(reply);
    QCOMPARE(list.size(), 2000);
    const QStringList jpegs =
        QDir(DemoData::defaultDir() + "/img").entryList({"*.jpg"}, QDir::Files, QDir::Name);
    QVERIFY(jpegs.size() >= 3);
    QSet<QString> ids;
    QStringList registered;
    int withoutLink = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const KursRecord& c = list.at(i);
        ids.insert(c.id);
        QCOMPARE(c.img, jpegs.at(i % jpegs.size()));   // the pictures in turn, every one of them
        QVERIFY(!c.name.isEmpty() && !c.yer.isEmpty());
        QVERIFY(!Kurs_db::startMonth(c.sbtarih).isEmpty());
        QVERIFY(c.katilim.toInt() <= c.kapasite.toInt());
        if (c.st != QLatin1String("0"))
            registered << c.id + "=" + c.st;
        withoutLink += c.link.isEmpty();
    }
    QCOMPARE(ids.size(), 2000);
    QCOMPARE(registered, QStringList({"200001=1", "200002=2", "200004=1"}));
    QCOMPARE(withoutLink, 200);
    QCOMPARE(ask(*service, {{"do", "coursestatus"}, {"identid", LONG}, {"courseid", "200001"}}), QString("r=1"));
}

void TestDemoLongLists::everyReplyIsWithinTheLimit()
{
    auto service = demoService();
    openHome(*service, LONG);
    const QString thread = threadId(*service);
    QVERIFY(!thread.isEmpty());
    const QList<Fields> asked = {noticesOf(LONG), conversationsOf(LONG), {{"do", "read"}, {"msgid", thread}}, LEGISLATION,
                                 coursesOf(LONG)};
    for (const Fields& fields : asked) {
        const qsizetype bytes = ask(*service, fields).toUtf8().size();
        QVERIFY2(bytes > 100'000 && bytes < GeneralSettings::DEFAULT_REPLY_LIMIT / 4,
                 qPrintable(QString("%1: %2 bytes").arg(fields.first().second).arg(bytes)));
    }
}

// Made, not read, the lists are still the same from one run to the next.
void TestDemoLongLists::theSameOnEveryRun()
{
    auto first = demoService();
    auto second = demoService();
    openHome(*first, LONG);
    openHome(*second, LONG);
    const QString thread = threadId(*first);
    QCOMPARE(threadId(*second), thread);
    const QList<Fields> asked = {noticesOf(LONG), conversationsOf(LONG), {{"do", "read"}, {"msgid", thread}}, LEGISLATION,
                                 coursesOf(LONG)};
    for (const Fields& fields : asked)
        QCOMPARE(ask(*first, fields), ask(*second, fields));
}

// The long lists are the one member's: the demo member's, in the same run, are the files'.
void TestDemoLongLists::theDemoMembersListsStay()
{
    auto service = demoService();
    openHome(*service, LONG);
    QCOMPARE(ServiceReply::records(ask(*service, noticesOf(LONG))).size(), 20000);

    openHome(*service, DEMO);
    QCOMPARE(ServiceReply::records(ask(*service, noticesOf(DEMO))).size(), 8);
    Inbox_db::reset();
    Inbox_db::readConversations(ask(*service, conversationsOf(DEMO)), DEMO);
    QCOMPARE(Inbox_db::list_ar.size(), 1);
    QCOMPARE(Inbox_db::list_ar.first().id, QString("1010"));
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", DEMO}}), QString("7~2|6~1"));
    QCOMPARE(ServiceReply::records(ask(*service, LEGISLATION)).size(), 6);
    QCOMPARE(Kurs_db::readCourseList(ask(*service, coursesOf(DEMO))).size(), 6);
}

QTEST_MAIN(TestDemoLongLists)
#include "test_demo_long_lists.moc"
