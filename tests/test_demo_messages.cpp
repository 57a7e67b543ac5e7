// The demo member service's messages: the demo member's conversations with each office, a thread
// in the app's two layouts and marked read, the unread counts that follow, new messages and
// answers with the codes of the ones refused, and what the run keeps of them bounded.
#include "DemoData.h"
#include "DemoService.h"
#include "data/Inbox_db.h"
#include "support/DemoAsk.h"
#include <QtTest>
#include <memory>

namespace {
const QString MEMBER = QStringLiteral("10000000146");

QString inbox(DemoService& service, const QString& office)
{
    return ask(service, {{"do", "inbox"}, {"identid", MEMBER}, {"inbox", office}});
}
QString send(DemoService& service, const QString& sender, const QString& office, const QString& replyId,
             const QString& text = QStringLiteral("Merhaba"))
{
    return ask(service, {{"do", "sendmsg"}, {"sdr", sender}, {"sdrn", "Mehmet Yılmaz"}, {"rcp", office},
                         {"title", "Yeni konu"}, {"msg", text}, {"replyid", replyId}});
}
}  // namespace

class TestDemoMessages : public QObject {
    Q_OBJECT
private slots:
    void conversationsWithEachOffice_data();
    void conversationsWithEachOffice();
    void threadInTheAppsLayoutsMarksItRead();
    void sending_data();
    void sending();
    void newMessageAndAnswerAreListed();
    void messagesBeyondTheBoundAreRefused_data();
    void messagesBeyondTheBoundAreRefused();
};

void TestDemoMessages::conversationsWithEachOffice_data()
{
    QTest::addColumn<QString>("office");
    QTest::addColumn<QStringList>("ids");     // newest activity first
    QTest::addColumn<QStringList>("flags");
    // The flag belongs to the conversation, so two unread answers still make one row, with 0 for
    // unread.
    QTest::newRow("Eğitim / Kurs Talebi: two unread answers") << "7" << QStringList{"1001"} << QStringList{"0"};
    QTest::newRow("Teknik Destek: one") << "6" << QStringList{"1010"} << QStringList{"0"};
    QTest::newRow("Başkan: two read threads") << "2" << QStringList{"1020", "1030"} << QStringList{"1", "1"};
    QTest::newRow("Hukuk Bürosu: nothing") << "4" << QStringList{} << QStringList{};
}

// Read through the app's own reader: one row per conversation, the office as the other party.
void TestDemoMessages::conversationsWithEachOffice()
{
    QFETCH(QString, office);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, flags);
    auto service = demoService();
    QVERIFY(service);
    Inbox_db::reset();
    Inbox_db::readConversations(inbox(*service, office), MEMBER);
    QStringList shownIds;
    QStringList shownFlags;
    for (const InboxMessage& row : std::as_const(Inbox_db::list_ar)) {
        shownIds << row.id;
        shownFlags << row.okundu;
        QCOMPARE(row.rcpid, office);
        QCOMPARE(row.name, Inbox_db::contactName(office));
    }
    QCOMPARE(shownIds, ids);
    QCOMPARE(shownFlags, flags);
}

void TestDemoMessages::threadInTheAppsLayoutsMarksItRead()
{
    auto service = demoService();
    QVERIFY(service);
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", MEMBER}}), QString("7~2|6~1"));

    // The long read thread with "Başkan": its first message, an empty answer among the others.
    Inbox_db::reset();
    Inbox_db::readThread(ask(*service, {{"do", "read"}, {"msgid", "1020"}}), MEMBER);
    QCOMPARE(Inbox_db::read_ar.size(), 8);
    QCOMPARE(Inbox_db::read_ar.first().msgId, QString());
    QCOMPARE(Inbox_db::read_ar.first().id, QString("0"));
    QVERIFY(Inbox_db::read_ar.first().msg.startsWith("Yapı denetimi"));
    QCOMPARE(Inbox_db::read_ar.at(1).msgId, QString("1021"));
    QCOMPARE(Inbox_db::read_ar.at(1).id, QString("1"));
    QCOMPARE(Inbox_db::read_ar.at(1).msg, QString());

    // Opening the office's thread reads its two answers; the other office's count stays.
    Inbox_db::readThread(ask(*service, {{"do", "read"}, {"msgid", "1001"}}), MEMBER);
    QCOMPARE(Inbox_db::read_ar.size(), 3);
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", MEMBER}}), QString("6~1"));
    QCOMPARE(inbox(*service, "7").split('~').last(), QString("1"));
    // An answer's id is no thread, and nothing answers an unknown one.
    QCOMPARE(ask(*service, {{"do", "read"}, {"msgid", "1002"}}), QString());
    QCOMPARE(ask(*service, {{"do", "read"}, {"msgid", "999"}}), QString());
}

void TestDemoMessages::sending_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("replyId");
    QTest::addColumn<QString>("code");
    QTest::newRow("a new message") << MEMBER << "4" << "0" << "r=s";
    QTest::newRow("an answer in the member's thread") << MEMBER << "2" << "1030" << "r=s";
    QTest::newRow("a course request") << MEMBER << "7" << "0" << "r=s";
    QTest::newRow("an unknown member") << "99999999999" << "4" << "0" << "r=x";
    QTest::newRow("an unknown office") << MEMBER << "99" << "0" << "r=x";
    // Thread 1030 exists but belongs to office 2, so the office and the thread must match for an
    // answer to be taken.
    QTest::newRow("an answer to another office's thread") << MEMBER << "4" << "1030" << "r=x";
    QTest::newRow("an answer to no thread") << MEMBER << "2" << "1031" << "r=x";
}

void TestDemoMessages::sending()
{
    QFETCH(QString, sender);
    QFETCH(QString, office);
    QFETCH(QString, replyId);
    QFETCH(QString, code);
    auto service = demoService();
    QVERIFY(service);
    QCOMPARE(send(*service, sender, office, replyId), code);
}

void TestDemoMessages::newMessageAndAnswerAreListed()
{
    auto service = demoService();
    QVERIFY(service);
    QCOMPARE(send(*service, MEMBER, "4", "0", "İlk mesajım"), QString("r=s"));
    Inbox_db::reset();
    Inbox_db::readConversations(inbox(*service, "4"), MEMBER);
    QCOMPARE(Inbox_db::list_ar.size(), 1);
    QCOMPARE(Inbox_db::list_ar.first().msg, QString("Yeni konu"));
    QCOMPARE(Inbox_db::list_ar.first().okundu, QString("1"));
    const QString id = Inbox_db::list_ar.first().id;

    QCOMPARE(send(*service, MEMBER, "4", id, "Ek bilgi"), QString("r=s"));
    Inbox_db::readThread(ask(*service, {{"do", "read"}, {"msgid", id}}), MEMBER);
    QCOMPARE(Inbox_db::read_ar.size(), 2);
    QCOMPARE(Inbox_db::read_ar.at(0).msg, QString("İlk mesajım"));
    QCOMPARE(Inbox_db::read_ar.at(1).msg, QString("Ek bilgi"));
    QCOMPARE(Inbox_db::read_ar.at(1).id, QString("0"));
    // The newest conversation of an office comes first.
    QCOMPARE(send(*service, MEMBER, "2", "0", "Yeni"), QString("r=s"));
    Inbox_db::readConversations(inbox(*service, "2"), MEMBER);
    QCOMPARE(Inbox_db::list_ar.size(), 3);
    QCOMPARE(Inbox_db::list_ar.first().msg, QString("Yeni konu"));
}

void TestDemoMessages::messagesBeyondTheBoundAreRefused_data()
{
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("replyId");   // of the demo member's messages
    QTest::newRow("new conversations") << "4" << "0";
    QTest::newRow("answers in a thread") << "2" << "1030";
}

// Each member keeps so many messages for the run, and all of them together so many; beyond
// that a message is refused and neither kept nor listed.
void TestDemoMessages::messagesBeyondTheBoundAreRefused()
{
    QFETCH(QString, office);
    QFETCH(QString, replyId);
    auto service = demoService();
    QVERIFY(service);
    const qsizetype fromTheFile = service->data().table("messages").size();
    const QString big(2000, QLatin1Char('x'));

    for (int i = 0; i < DemoData::POSTS_PER_MEMBER; ++i)
        QCOMPARE(send(*service, MEMBER, office, replyId, big), QString("r=s"));
    const QString listed = inbox(*service, office);
    const QString thread = ask(*service, {{"do", "read"}, {"msgid", replyId}});
    QCOMPARE(send(*service, MEMBER, office, replyId, big), QString("r=x"));
    QCOMPARE(inbox(*service, office), listed);
    QCOMPARE(ask(*service, {{"do", "read"}, {"msgid", replyId}}), thread);
    QCOMPARE(service->data().table("messages").size(), fromTheFile + DemoData::POSTS_PER_MEMBER);

    // The other members fill what is left of the run's bound; past it nobody's message is taken.
    int kept = DemoData::POSTS_PER_MEMBER;
    for (const QString other : {"40000000462", "30000000390", "20000000218"}) {
        while (kept < DemoData::POSTS_IN_TOTAL && send(*service, other, "4", "0", big) == QLatin1String("r=s"))
            ++kept;
    }
    QCOMPARE(kept, DemoData::POSTS_IN_TOTAL);
    QCOMPARE(send(*service, "20000000218", "4", "0"), QString("r=x"));
    QCOMPARE(service->data().table("messages").size(), fromTheFile + DemoData::POSTS_IN_TOTAL);
}

QTEST_MAIN(TestDemoMessages)
#include "test_demo_messages.moc"
