// The demo member service's forum and suggestions: the topics and threads from the demo data in
// the layouts the app reads, the data the screens are shown with, and new topics, answers and
// suggestions accepted for a known member but never listed in the run, of which the run keeps
// only the newest.
#include "DemoData.h"
#include "DemoService.h"
#include "support/DemoAsk.h"
#include <QtTest>
#include <memory>

namespace {
const QString MEMBER = QStringLiteral("10000000146");

// Skipping empty parts makes an empty reply count as no records; a plain split would give one
// empty string.
QStringList records(const QString& reply) { return reply.split('|', Qt::SkipEmptyParts); }
}  // namespace

class TestDemoForum : public QObject {
    Q_OBJECT
private slots:
    void topicsAndThreads();
    void sendsAreAcceptedButNotListed_data();
    void sendsAreAcceptedButNotListed();
    void suggestions_data();
    void suggestions();
    void postsBeyondTheBoundPushOutTheOldest_data();
    void postsBeyondTheBoundPushOutTheOldest();
};

void TestDemoForum::topicsAndThreads()
{
    auto service = demoService();
    QVERIFY(service);
    QCOMPARE(ask(*service, {{"do", "forum"}, {"identid", "99999999999"}}), QString());

    const QStringList topics = records(ask(*service, {{"do", "forum"}, {"identid", MEMBER}}));
    QCOMPARE(topics.size(), 6);
    int own = 0, withoutAnswers = 0, longest = 0, scrolls = 0;
    QSet<QString> answerAuthors;
    bool ownAnswer = false;
    for (const QString& record : topics) {
        const QStringList fields = record.split('~');
        QCOMPARE(fields.size(), 6);   // id, date, author's id, name, title, read flag
        own += fields[2] == MEMBER;
        longest = qMax(longest, int(fields[4].size()));

        const QStringList pieces = ask(*service, {{"do", "forumread"}, {"msgid", fields[0]}}).split('|');
        QVERIFY(!pieces.first().isEmpty());
        const QStringList head = pieces.first().split('~');
        QCOMPARE(head.size(), 5);   // date, author's id, name, title, text
        QCOMPARE(head[0], fields[1]);
        QCOMPARE(head[3], fields[4]);
        withoutAnswers += pieces.size() == 1;
        scrolls += pieces.size() > 8;
        for (const QString& piece : pieces.mid(1)) {
            const QStringList answer = piece.split('~');
            QCOMPARE(answer.size(), 5);   // id, date, author's id, name, text
            answerAuthors << answer[2];
            ownAnswer = ownAnswer || answer[2] == MEMBER;
        }
    }
    QCOMPARE(own, 1);
    QVERIFY(withoutAnswers >= 1);
    QVERIFY(longest > 80);   // wider than its row at any size
    QVERIFY(scrolls >= 1);
    QVERIFY(ownAnswer);
    QVERIFY(answerAuthors.size() >= 4);
    QCOMPARE(ask(*service, {{"do", "forumread"}, {"msgid", "999"}}), QString());
}

void TestDemoForum::sendsAreAcceptedButNotListed_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("replyId");
    QTest::addColumn<QString>("reply");
    // A replyId of 0 opens a new topic; another value names the topic being answered.
    QTest::newRow("new topic") << MEMBER << "0" << "r=s";
    QTest::newRow("answer") << MEMBER << "106" << "r=s";
    QTest::newRow("unknown member") << "99999999999" << "106" << "r=x";
    // A known sender is not enough: the topic answered must exist too.
    QTest::newRow("unknown topic") << MEMBER << "999" << "r=x";
}

void TestDemoForum::sendsAreAcceptedButNotListed()
{
    QFETCH(QString, sender);
    QFETCH(QString, replyId);
    QFETCH(QString, reply);
    auto service = demoService();
    QVERIFY(service);
    const QString topicsBefore = ask(*service, {{"do", "forum"}, {"identid", MEMBER}});
    const QString threadBefore = ask(*service, {{"do", "forumread"}, {"msgid", "106"}});
    QCOMPARE(ask(*service, {{"do", "sendtoforum"}, {"sdr", sender}, {"sdrn", "Mehmet Yılmaz"},
                            {"title", replyId == "0" ? "Yeni konu" : ""}, {"msg", "Metin"}, {"replyid", replyId}}),
             reply);
    QCOMPARE(ask(*service, {{"do", "forum"}, {"identid", MEMBER}}), topicsBefore);
    QCOMPARE(ask(*service, {{"do", "forumread"}, {"msgid", "106"}}), threadBefore);
}

void TestDemoForum::suggestions_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("reply");
    QTest::newRow("member") << MEMBER << "r=s";
    QTest::newRow("unknown") << "99999999999" << "r=x";
    QTest::newRow("none") << "" << "r=x";
}

void TestDemoForum::suggestions()
{
    QFETCH(QString, sender);
    QFETCH(QString, reply);
    auto service = demoService();
    QVERIFY(service);
    QCOMPARE(ask(*service, {{"do", "helpmsg"}, {"sdr", sender}, {"title", ""}, {"msg", "Öneri"}}), reply);
}

void TestDemoForum::postsBeyondTheBoundPushOutTheOldest_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("replyId");   // "" for a suggestion
    QTest::addColumn<QString>("table");     // where the run keeps them
    QTest::addColumn<int>("textField");
    QTest::newRow("new topics") << "sendtoforum" << "0" << "forum_awaiting_approval" << 4;
    QTest::newRow("answers") << "sendtoforum" << "106" << "forum_awaiting_approval" << 4;
    QTest::newRow("suggestions") << "helpmsg" << "" << "suggestions" << 2;
}

// Each member's posts are kept up to a bound and everyone's up to another; past either, a post is
// still confirmed and takes the place of the oldest it counts against.
void TestDemoForum::postsBeyondTheBoundPushOutTheOldest()
{
    QFETCH(QString, operation);
    QFETCH(QString, replyId);
    QFETCH(QString, table);
    QFETCH(int, textField);
    constexpr int perMember = DemoData::POSTS_PER_MEMBER;
    constexpr int inTotal = DemoData::POSTS_IN_TOTAL;
    static_assert(inTotal >= perMember && inTotal - perMember <= perMember);
    auto service = demoService();
    QVERIFY(service);
    const auto post = [&](const QString& sender, const QString& text) {
        QList<QPair<QString, QString>> fields{{"do", operation}, {"sdr", sender}, {"sdrn", "Üye"}, {"title", "Konu"},
                                              {"msg", text + QString(2000, QLatin1Char(' '))}};
        if (!replyId.isEmpty())
            fields.append({"replyid", replyId});
        return ask(*service, fields);
    };
    const auto kept = [&] {
        QStringList texts;
        for (const QStringList& record : std::as_const(service->data().table(table)))
            texts << record.value(textField).trimmed();
        return texts;
    };

    for (int i = 0; i < perMember + 10; ++i)
        QCOMPARE(post(MEMBER, QStringLiteral("m%1").arg(i)), QString("r=s"));
    QCOMPARE(kept().size(), perMember);
    QCOMPARE(kept().first(), QString("m10"));
    QCOMPARE(kept().last(), QStringLiteral("m%1").arg(perMember + 9));

    for (int i = 0; i < inTotal - perMember; ++i)
        QCOMPARE(post("40000000462", QStringLiteral("o%1").arg(i)), QString("r=s"));
    QCOMPARE(kept().size(), inTotal);
    // Everyone's bound reached: the oldest of all goes, whoever posted it.
    QCOMPARE(post("30000000390", "t"), QString("r=s"));
    QCOMPARE(kept().size(), inTotal);
    QCOMPARE(kept().first(), QString("m11"));
    QCOMPARE(kept().last(), QString("t"));
}

QTEST_MAIN(TestDemoForum)
#include "test_demo_forum.moc"
