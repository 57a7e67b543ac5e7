// The demo member service's surveys, without the network: the open surveys of a member, each
// survey's questions in the app's six fields, the answers it takes and refuses, and an accepted
// survey leaving that member's list for the run.
#include "DemoData.h"
#include "DemoService.h"
#include "support/DemoAsk.h"
#include <QtTest>
#include <memory>

namespace {
// The tests speak to the demo service only through ask(), and its text replies are cut into
// records at '|' and into fields at '~'. Each test function, and each data row of answers(),
// builds its own service, so a survey accepted in one cannot shorten the list another one sees.
// The expected ids and question counts come from the data in the default directory, so a change
// there has to be matched here.
const QString MEMBER = QStringLiteral("10000000146");
const QString OTHER = QStringLiteral("40000000462");

// Null when the data does not load, so callers check the pointer before they use it. Each call
// loads the data again and moves it into the new service, which shares no answers with an earlier
// one.
std::unique_ptr<DemoService> service()
{
    DemoData data;
    if (!data.load(DemoData::defaultDir()))
        return nullptr;
    auto s = std::make_unique<DemoService>(std::move(data));
    s->setLogging(false);
    return s;
}

QStringList surveyIds(DemoService& s, const QString& member)
{
    QStringList ids;
    // Skipping empty parts turns an empty reply into an empty list rather than a list with one
    // blank id. A reply like "11~x|12~y" gives 11 and 12.
    for (const QString& record : ask(s, {{"do", "surveylist"}, {"identid", member}}).split('|', Qt::SkipEmptyParts))
        ids << record.section('~', 0, 0);
    return ids;
}

QList<QStringList> questions(DemoService& s, const QString& survey)
{
    QList<QStringList> records;
    for (const QString& record : ask(s, {{"do", "surveyquestions"}, {"surveyid", survey}}).split('|', Qt::SkipEmptyParts))
        records << record.split('~');
    return records;
}
}  // namespace

class TestDemoSurveys : public QObject {
    Q_OBJECT
private slots:
    void listAndQuestions()
    {
        auto s = service();
        QVERIFY(s);
        QCOMPARE(surveyIds(*s, MEMBER), QStringList({"11", "12", "13", "14"}));
        // This split keeps empty parts, so a stray '|' would yield a record without '~' and fail
        // the count.
        for (const QString& record : ask(*s, {{"do", "surveylist"}, {"identid", MEMBER}}).split('|'))
            QCOMPARE(record.count('~'), 1);
        QCOMPARE(ask(*s, {{"do", "surveylist"}, {"identid", "99"}}), QString());

        const QList<QStringList> four = questions(*s, "11");
        QCOMPARE(four.size(), 4);
        for (const QStringList& q : four)
            QCOMPARE(q.size(), 6);
        QCOMPARE(four[1].mid(4), QStringList({"", ""}));   // only a and b
        QVERIFY(four[2][1].size() > 100);                  // wraps over three lines
        QCOMPARE(questions(*s, "12").size(), 1);
        QCOMPARE(questions(*s, "13").size(), 17);
        QCOMPARE(questions(*s, "14").size(), 2);
        QVERIFY(questions(*s, "99").isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("survey");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("reply");
        QTest::newRow("one per question") << "11" << "B,A,D,A" << "r=s";
        QTest::newRow("single question") << "12" << "C" << "r=s";
        QTest::newRow("one too few") << "11" << "B,A,D" << "r=x";
        QTest::newRow("one too many") << "12" << "C,A" << "r=x";
        QTest::newRow("lower case") << "12" << "c" << "r=x";
        QTest::newRow("no such option") << "12" << "E" << "r=x";
        QTest::newRow("spaces") << "11" << "B, A, D, A" << "r=x";
        QTest::newRow("trailing comma") << "12" << "C," << "r=x";
        QTest::newRow("empty") << "12" << "" << "r=x";
        // Survey 14 has two questions, so "A,B" fits in number and letters and is refused all the
        // same.
        QTest::newRow("refused survey") << "14" << "A,B" << "r=x";
        QTest::newRow("no such survey") << "99" << "A" << "r=x";
    }
    void answers()
    {
        QFETCH(QString, survey);
        QFETCH(QString, answers);
        QFETCH(QString, reply);
        auto s = service();
        QVERIFY(s);
        QCOMPARE(ask(*s, {{"do", "surveyanswer"}, {"identid", MEMBER}, {"surveyid", survey}, {"answers", answers}}),
                 reply);
        // An accepted survey must be gone and a refused one still listed. For "11" with "B,A,D"
        // the reply is r=x, so both sides are true; "99" is excepted because it is refused but was
        // never in the list.
        QCOMPARE(surveyIds(*s, MEMBER).contains(survey), reply != QLatin1String("r=s") && survey != "99");
    }

    void anAcceptedSurveyLeavesOnlyThatMembersList()
    {
        auto s = service();
        QVERIFY(s);
        QCOMPARE(ask(*s, {{"do", "surveyanswer"}, {"identid", MEMBER}, {"surveyid", "12"}, {"answers", "A"}}),
                 QStringLiteral("r=s"));
        QCOMPARE(surveyIds(*s, MEMBER), QStringList({"11", "13", "14"}));
        QCOMPARE(surveyIds(*s, OTHER), QStringList({"11", "12", "13", "14"}));
        // Survey and letter are acceptable here, so the unknown member alone causes the refusal.
        QCOMPARE(ask(*s, {{"do", "surveyanswer"}, {"identid", "99"}, {"surveyid", "12"}, {"answers", "A"}}),
                 QStringLiteral("r=x"));
        // A new run starts from the files.
        auto fresh = service();
        QVERIFY(fresh);
        QCOMPARE(surveyIds(*fresh, MEMBER).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestDemoSurveys)
#include "test_demo_surveys.moc"
