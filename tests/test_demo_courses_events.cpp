// The demo service's course and event operations, asked directly: what the lists hold for the
// app to show, the member's registrations and attendance with the counts, a changed attendance
// holding for the rest of the run, and the pictures the lists point at.
#include "DemoData.h"
#include "DemoService.h"
#include "data/Etkinlik_db.h"
#include "data/Kurs_db.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "support/DemoAsk.h"
#include <QDir>
#include <QImageReader>
#include <QtTest>
#include <memory>

namespace {
using Fields = QList<QPair<QString, QString>>;
const QString MEMBER = QStringLiteral("10000000146");

}  // namespace

class TestDemoCoursesEvents : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. The image path is a shared
    // static, and pictures() joins each record's img to the demo image folder itself, so no other
    // prefix may be set.
    void init() { GeneralSettings::IMG_PATH = QString(); }
    void courses();
    void courseStatus_data();
    void courseStatus();
    void events();
    void pastEvents();
    void attendanceHoldsForTheRun();
    void attendanceIsKeptForKnownEventsOnly_data();
    void attendanceIsKeptForKnownEventsOnly();
    void pictures();
};

void TestDemoCoursesEvents::courses()
{
    auto service = demoService();
    const QString reply = ask(*service, {{"do", "courselist"}, {"identid", MEMBER}});
    const QList<KursRecord> courses = Kurs_db::readCourseList(reply);
    QCOMPARE(courses.size(), 6);
    QStringList states;
    QStringList months;
    int withoutLink = 0;
    int cut = 0;
    for (const KursRecord& c : courses) {
        states << c.st;
        months << Kurs_db::startMonth(c.sbtarih);
        // The comparison's bool adds 0 or 1, so these sums count the matching courses.
        withoutLink += c.link.isEmpty();
        cut += c.name.size() > 60;
    }
    QVERIFY(states.contains("0") && states.contains("1") && states.contains("2"));
    // Course months carry the dotted İ, while events() expects NIS and EKI. The comparison is
    // exact, so the two spellings can't be exchanged.
    QVERIFY(months.contains("NİS") && months.contains("EKİ"));
    QVERIFY(withoutLink >= 1);
    QCOMPARE(cut, 1);   // one long name, to be cut on its card
    const QStringList pieces = reply.split('|');
    // Twelve separators mean thirteen fields; at least one course record must have that full
    // length.
    QVERIFY(std::any_of(pieces.cbegin(), pieces.cend(), [](const QString& p) { return p.count('~') == 12; }));
    // Another member sees no registration of this one.
    for (const KursRecord& c : Kurs_db::readCourseList(ask(*service, {{"do", "courselist"}, {"identid", "20000000218"}})))
        QCOMPARE(c.st, QStringLiteral("0"));
    // An unknown member gets an empty reply, not the list with every state at 0. QString equality
    // treats null and empty alike, so QString() matches either.
    QCOMPARE(ask(*service, {{"do", "courselist"}, {"identid", "1"}}), QString());
}

void TestDemoCoursesEvents::courseStatus_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("reply");
    QTest::newRow("registered") << "101" << "r=1";
    QTest::newRow("not registered") << "102" << "r=0";
    QTest::newRow("pre-registration offered") << "103" << "r=0";
    // A course without a record for the member is answered like an unregistered one, with r=0 and
    // not with an empty reply.
    QTest::newRow("no record") << "104" << "r=0";
}

void TestDemoCoursesEvents::courseStatus()
{
    QFETCH(QString, course);
    QFETCH(QString, reply);
    auto service = demoService();
    QCOMPARE(ask(*service, {{"do", "coursestatus"}, {"identid", MEMBER}, {"courseid", course}}), reply);
}

void TestDemoCoursesEvents::events()
{
    auto service = demoService();
    const QList<EtkinlikRecord> events = Etkinlik_db::readEvents(ask(*service, {{"do", "eventlist"}}), false);
    QCOMPARE(events.size(), 5);
    QStringList months;
    int leadingBlank = 0;
    int short_ = 0;
    int withoutLink = 0;
    for (const EtkinlikRecord& e : events) {
        months << Etkinlik_db::startMonth(e.btarih);
        // One start date keeps its leading blank through the reader, so code that cuts the month
        // or time out by position has to cope with it.
        leadingBlank += e.btarih.startsWith(' ');
        // One event has a date from which no start time can be read; startTime() then returns an
        // empty string.
        short_ += Etkinlik_db::startTime(e.btarih).isEmpty();
        withoutLink += e.link.isEmpty();
    }
    QVERIFY(months.contains("NIS") && months.contains("EKI"));
    QCOMPARE(leadingBlank, 1);
    QCOMPARE(short_, 1);
    QCOMPARE(withoutLink, 1);
}

void TestDemoCoursesEvents::pastEvents()
{
    auto service = demoService();
    const QList<EtkinlikRecord> past = Etkinlik_db::readEvents(ask(*service, {{"do", "pastevents"}}), true);
    QCOMPARE(past.size(), 4);
    QCOMPARE(std::count_if(past.cbegin(), past.cend(), [](const EtkinlikRecord& e) { return !e.videoLink.isEmpty(); }),
             2);
}

void TestDemoCoursesEvents::attendanceHoldsForTheRun()
{
    auto service = demoService();
    // Each call asks the service again and fills a new record, so nothing from an earlier reply
    // can linger. The result is the member's own status, the number going and the number of
    // maybes. The field is eventId here but eventid in seteventstatus.
    const auto status = [&](const QString& eventId) {
        EtkinlikRecord e;
        Etkinlik_db::readEventStatus(ask(*service, {{"do", "eventstatus"}, {"identid", MEMBER}, {"eventId", eventId}}), e);
        return QStringList{e.my, e.katilim, e.belki};
    };
    QCOMPARE(status("201"), QStringList({"1", "13", "5"}));   // the member is one of those going
    QCOMPARE(status("202"), QStringList({"0", "40", "18"}));
    // The odd events send the maybe count first.
    QVERIFY(ask(*service, {{"do", "eventstatus"}, {"identid", MEMBER}, {"eventId", "201"}}).startsWith("1~2:"));

    QCOMPARE(ask(*service, {{"do", "seteventstatus"}, {"identid", MEMBER}, {"eventid", "201"}, {"status", "2"}}),
             QStringLiteral("r=s"));
    // Changing from 1 to 2 moves the member between the counts: going falls from 13 to 12 and
    // maybe rises from 5 to 6.
    QCOMPARE(status("201"), QStringList({"2", "12", "6"}));
    QCOMPARE(ask(*service, {{"do", "seteventstatus"}, {"identid", MEMBER}, {"eventid", "202"}, {"status", "1"}}),
             QStringLiteral("r=s"));
    // With no earlier status there is nothing to take off: going rises from 40 to 41 and maybe
    // stays at 18.
    QCOMPARE(status("202"), QStringList({"1", "41", "18"}));
    QCOMPARE(ask(*service, {{"do", "seteventstatus"}, {"identid", "1"}, {"eventid", "202"}, {"status", "1"}}),
             QStringLiteral("r=0"));
    // For an unknown member, setting the status is refused with r=0, while asking for it gets an
    // empty reply.
    QCOMPARE(ask(*service, {{"do", "eventstatus"}, {"identid", "1"}, {"eventId", "202"}}), QString());
}

void TestDemoCoursesEvents::attendanceIsKeptForKnownEventsOnly_data()
{
    QTest::addColumn<QString>("eventId");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("added");   // rows the run keeps beyond the file's
    QTest::newRow("a change of the member's row") << "203" << "3" << "r=s" << 0;
    // The first of the three posts adds the row and the next two replace it, so the table grows by
    // one, not three.
    QTest::newRow("a new row") << "204" << "1" << "r=s" << 1;
    QTest::newRow("a past event") << "301" << "1" << "r=0" << 0;
    QTest::newRow("an unknown event") << "999" << "1" << "r=0" << 0;
    QTest::newRow("no event") << "" << "1" << "r=0" << 0;
    QTest::newRow("an unknown status") << "204" << "9" << "r=0" << 0;
    // The value starts with a valid "1", so the whole text has to be checked, not just its first
    // character.
    QTest::newRow("a long status") << "204" << QString(10000, QLatin1Char('1')) << "r=0" << 0;
}

// One row per member and upcoming event at most, whatever is posted.
void TestDemoCoursesEvents::attendanceIsKeptForKnownEventsOnly()
{
    QFETCH(QString, eventId);
    QFETCH(QString, status);
    QFETCH(QString, reply);
    QFETCH(int, added);
    auto service = demoService();
    // Counted before posting and on the same service, since its table already holds the rows read
    // from the demo data.
    const qsizetype before = service->data().table("event_attendance").size();
    // Repeating the post shows that a row is replaced rather than appended, and that a refused
    // post stays refused.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ask(*service, {{"do", "seteventstatus"}, {"identid", MEMBER}, {"eventid", eventId}, {"status", status}}),
                 reply);
    QCOMPARE(service->data().table("event_attendance").size(), before + added);
}

void TestDemoCoursesEvents::pictures()
{
    auto service = demoService();
    const QDir images(service->data().imageDir());
    QStringList paths;
    for (const KursRecord& c : Kurs_db::readCourseList(ask(*service, {{"do", "courselist"}, {"identid", MEMBER}})))
        paths << c.img;
    // Both lists are read with the past-event flag set; only the picture path is used from these
    // records.
    for (const QString& op : {QStringLiteral("eventlist"), QStringLiteral("pastevents")})
        for (const EtkinlikRecord& e : Etkinlik_db::readEvents(ask(*service, {{"do", op}}), true))
            paths << e.img;
    QSet<QString> shapes;
    int missing = 0;
    for (const QString& path : paths) {
        QImageReader reader(images.filePath(path));
        // A missing file has no valid size or format, so it is counted and skipped before the
        // checks and the division below.
        if (!reader.canRead()) {
            ++missing;
            continue;
        }
        const QSize size = reader.size();
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // Integer division names the shape by whole ninths: 1280 x 720 gives 1280 * 9 / 720 = 16,
        // so "16:9". Fractions are dropped, so 2560 x 1080, at 21.33, would become "21:9".
        shapes << QStringLiteral("%1:%2").arg(size.width() * 9 / size.height()).arg(9);
        // Cross-multiplying tests for exactly 16:9 without the rounding above. 1290 x 720 would
        // also be named "16:9" but isn't held to the fixed size.
        if (size.width() * 9 == size.height() * 16)
            QCOMPARE(size, QSize(1280, 720));
    }
    QVERIFY(missing >= 1);   // one picture is missing, to show the placeholder
    // "12:9" is 4:3 in ninths. The demo pictures must keep all three shapes, so replacing one can
    // fail here even if the new file reads well.
    QVERIFY(shapes.contains("16:9") && shapes.contains("12:9") && shapes.contains("21:9"));
}

QTEST_MAIN(TestDemoCoursesEvents)
#include "test_demo_courses_events.moc"
