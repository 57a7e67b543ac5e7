// The demo member service's notices: the member's group's and everyone's, newest first, each as
// long as its line in the data file; asking marks the member's new ones seen.
#include "DemoData.h"
#include "DemoService.h"
#include "support/DemoAsk.h"
#include <QtTest>
#include <memory>

namespace {
const QString MEMBER = QStringLiteral("10000000146");

}  // namespace

// Each slot builds its own service, so notices that one test marks as seen still count as new in
// the next.
class TestDemoNotifications : public QObject {
    Q_OBJECT
private slots:
    void theMembersNotices();
    void askingMarksThemSeen();
    void otherGroups();
};

void TestDemoNotifications::theMembersNotices()
{
    auto service = demoService();
    QVERIFY(service);
    const QStringList notices =
        ask(*service, {{"do", "notification"}, {"identid", MEMBER}, {"group", "Elektrik"}}).split('|');
    // QString::split gives one element even for an empty reply and an extra one for a trailing
    // '|', so 8 also proves that the records are separated and not terminated by the bar.
    QCOMPARE(notices.size(), 8);
    QStringList dates;
    int httpLinks = 0;
    int otherLinks = 0;
    int bare = 0;
    int iconZero = 0;
    for (const QString& notice : notices) {
        const QStringList fields = notice.split('~');
        QVERIFY2(fields.size() >= 2 && fields.size() <= 4, qPrintable(notice));
        dates << fields.at(0);
        // A notice with four fields has its link in the last one; whatever lacks "http" there
        // counts as an other link.
        if (fields.size() == 4)
            (fields.at(3).contains("http") ? httpLinks : otherLinks) += 1;
        bare += fields.size() == 2;
        iconZero += fields.size() >= 3 && fields.at(2) == QLatin1String("0");
    }
    QCOMPARE(httpLinks, 1);
    QCOMPARE(otherLinks, 1);
    QCOMPARE(bare, 1);
    QCOMPARE(iconZero, 1);
    // Newest first.
    QList<QDate> parsed;
    // QDate::fromString gives a null date for text that does not match the pattern; the
    // contains(QDate()) check below turns that into a failure.
    for (const QString& date : dates)
        parsed << QDate::fromString(date, "dd.MM.yyyy");
    // With std::greater the order only breaks where a later date is newer than the one before it,
    // so two notices of the same day pass.
    QVERIFY(std::is_sorted(parsed.cbegin(), parsed.cend(), std::greater<QDate>()));
    QVERIFY(!parsed.contains(QDate()));
}

void TestDemoNotifications::askingMarksThemSeen()
{
    auto service = demoService();
    QVERIFY(service);
    // The lambda holds the service by reference, so both counts and the request between them meet
    // the same seen marks.
    const auto count = [&] {
        return ask(*service, {{"do", "checknotification"}, {"identid", MEMBER}, {"group", "Elektrik"}});
    };
    QCOMPARE(count(), QStringLiteral("2"));
    // The reply is dropped on purpose: this request is made for its side effect, which takes the
    // count from 2 to 0.
    ask(*service, {{"do", "notification"}, {"identid", MEMBER}, {"group", "Elektrik"}});
    QCOMPARE(count(), QStringLiteral("0"));
}

void TestDemoNotifications::otherGroups()
{
    auto service = demoService();
    QVERIFY(service);
    const QString elektrik = ask(*service, {{"do", "notification"}, {"identid", MEMBER}, {"group", "Elektrik"}});
    const QString makine = ask(*service, {{"do", "notification"}, {"identid", MEMBER}, {"group", "Makine"}});
    // An unknown number with an empty group still gets a list: 6 notices against the 8 for
    // Elektrik.
    const QString none = ask(*service, {{"do", "notification"}, {"identid", "99"}, {"group", ""}});
    QVERIFY(makine.contains("asansör"));
    QVERIFY(!elektrik.contains("asansör"));
    QVERIFY(!makine.contains("Elektrik tesisatı"));
    // Everyone's notices reach a member of no group too.
    QCOMPARE(none.split('|').size(), 6);
}

QTEST_MAIN(TestDemoNotifications)
#include "test_demo_notifications.moc"
