// The demo member service's reference content: every list from its data file with the shapes
// the screens are shown with, and the job status a change leaves for the next profile.
#include "DemoData.h"
#include "DemoService.h"
#include "net/service/ServiceReply.h"
#include "support/DemoAsk.h"
#include <QtTest>
#include <memory>

namespace {
const QString MEMBER = QStringLiteral("10000000146");

// Hands the fields straight to the service's answer(), with no socket between, and splits the
// reply with the same parser type the client code under net/service provides.
QList<ReplyRecord> records(DemoService& service, const QList<QPair<QString, QString>>& fields)
{
    return ServiceReply::records(service.answer(DemoRequest(fields)));
}
}  // namespace

// The slots check the shape of the demo data as much as the service: they fail when an edit of a
// data file drops a case that a screen has to cope with.
class TestDemoReference : public QObject {
    Q_OBJECT
private slots:
    void jobAds();
    void institutions();
    void documentsAndVideos();
    void jobStatusReachesTheNextProfile_data();
    void jobStatusReachesTheNextProfile();
};

void TestDemoReference::jobAds()
{
    auto service = demoService();
    QVERIFY(service);
    const QList<ReplyRecord> ads = records(*service, {{"do", "joblist2"}, {"identid", MEMBER}, {"v", "1.0.0"}});
    // A lower bound, so ads can be added to the data without touching the test.
    QVERIFY(ads.size() >= 12);
    // Each flag stays true once any ad has set it; the check after the loop therefore asks for at
    // least one ad of each shape, not for all shapes in one ad.
    bool phoneWithoutZero = false, webWithHttp = false, webWithout = false;
    for (const ReplyRecord& ad : ads) {
        QCOMPARE(ad.size(), 9);
        QVERIFY(!ad.field(2).isEmpty());
        const QString phone = ad.field(6), web = ad.field(8);
        phoneWithoutZero = phoneWithoutZero || (!phone.isEmpty() && !phone.startsWith('0'));
        webWithHttp = webWithHttp || web.contains("http");
        // An empty address does not count here: the ad must have an address that is written
        // without "http".
        webWithout = webWithout || (!web.isEmpty() && !web.contains("http"));
        for (const QString& link : {ad.field(7), web})
            QVERIFY2(link.isEmpty() || link.contains("example.org"), qPrintable(link));
    }
    QVERIFY(phoneWithoutZero && webWithHttp && webWithout);
}

void TestDemoReference::institutions()
{
    auto service = demoService();
    QVERIFY(service);
    const QList<ReplyRecord> all = records(*service, {{"do", "foundations"}});
    QVERIFY(all.size() >= 12);
    bool onlyMail = false, fax = false;
    for (const ReplyRecord& r : all) {
        QCOMPARE(r.size(), 8);
        // True for a record whose fields 3, 4 and 5 are all empty while field 7 is filled; one
        // such record is enough.
        onlyMail = onlyMail || (r.field(3).isEmpty() && r.field(4).isEmpty() && r.field(5).isEmpty() && !r.field(7).isEmpty());
        fax = fax || !r.field(5).isEmpty();
    }
    QVERIFY(onlyMail && fax);
}

void TestDemoReference::documentsAndVideos()
{
    auto service = demoService();
    QVERIFY(service);
    QVERIFY(records(*service, {{"do", "mevzuat"}}).size() >= 3);

    // Counts the records by their first field. QMap compares keys by case, so "A" and "a" stay two
    // groups, and the empty string is a key like the others.
    QMap<QString, int> groups;
    for (const ReplyRecord& r : records(*service, {{"do", "teknik"}})) {
        QCOMPARE(r.size(), 3);
        QVERIFY(r.field(2).startsWith("http://docs.example.org/"));
        ++groups[r.field(0)];
    }
    for (const QString& g : QStringList{"A", "B", "a", "Çevre", "", "-"})
        QVERIFY2(groups.contains(g), qPrintable(g));
    // value() gives 0 for a missing key, so a lost group fails here as well.
    QVERIFY2(groups.value("Çevre") >= 12, "one group is long enough to scroll");

    const QList<ReplyRecord> videos = records(*service, {{"do", "videos"}, {"v", "1.0.0"}});
    QVERIFY(videos.size() >= 3);
    QVERIFY(std::any_of(videos.cbegin(), videos.cend(), [](const ReplyRecord& v) { return v.field(2).isEmpty(); }));
}

// Rows with "r=x" expect status "1" afterwards, the value the member has before a change: a
// refused request must leave the profile as it was.
void TestDemoReference::jobStatusReachesTheNextProfile_data()
{
    QTest::addColumn<QString>("identid");
    QTest::addColumn<QString>("st");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("profileStatus");
    QTest::newRow("looking") << MEMBER << "2" << "r=s" << "2";
    QTest::newRow("not working") << MEMBER << "3" << "r=s" << "3";
    QTest::newRow("no such code") << MEMBER << "7" << "r=x" << "1";
    QTest::newRow("not stated is never set") << MEMBER << "0" << "r=x" << "1";
    // The profile is still read for MEMBER, so this row shows that a change for an unknown number
    // does not land on another member.
    QTest::newRow("no such member") << "99999999999" << "2" << "r=x" << "1";
}

void TestDemoReference::jobStatusReachesTheNextProfile()
{
    QFETCH(QString, identid);
    QFETCH(QString, st);
    QFETCH(QString, reply);
    QFETCH(QString, profileStatus);
    auto service = demoService();
    QVERIFY(service);
    // The change and the profile request must go to the same service object, since the new status
    // is kept in that object's data.
    QCOMPARE(service->answer(DemoRequest({{"do", "chjobst"}, {"identid", identid}, {"st", st}})), reply);
    const QString profile =
        service->answer(DemoRequest({{"do", "profile"}, {"identid", MEMBER}, {"deviceid", ""}}));
    QCOMPARE(ServiceReply::single(profile).field(13), profileStatus);
}

// Runs with a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestDemoReference)
#include "test_demo_reference.moc"
