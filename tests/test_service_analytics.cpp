/*
 * Checks when tracking calls reach the analytics service. Each row of views sets the desktop flag
 * and the fake's support before trackStart, then compares what the fake recorded; the last test
 * runs the same calls with no service installed.
 */
#include "analytics/AnalyticsHelper.h"
#include "data/Holders.h"
#include "settings/GeneralSettings.h"
#include "support/TestPlatform.h"
#include <QTest>

class TestServiceAnalytics : public QObject {
    Q_OBJECT

private slots:
    void init() { Holders::resetAll(); }

    void views_data()
    {
        QTest::addColumn<bool>("desktopRun");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("phone with the service") << false << true << true;
        QTest::newRow("desktop run") << true << true << false;
        QTest::newRow("phone without the service") << false << false << false;
    }

    void views()
    {
        QFETCH(bool, desktopRun);
        QFETCH(bool, supported);
        QFETCH(bool, recorded);
        TestPlatform p;
        GeneralSettings::LOCALE_TEST = desktopRun;
        p.analytics.setSupported(supported);
        AnalyticsHelper::trackStart();
        AnalyticsHelper::trackScreenView("Login");
        AnalyticsHelper::trackScreenView("Parolamı Unuttum");
        if (recorded) {
            // Whole lists are compared, so a second tracker, a repeated view or a changed order
            // fails too.
            QCOMPARE(p.analytics.trackers, QStringList{GeneralSettings::ANALYTICS_ID});
            QCOMPARE(p.analytics.screenViews, (QStringList{"Login", "Parolamı Unuttum"}));
        } else {
            QVERIFY(p.analytics.trackers.isEmpty());
            QVERIFY(p.analytics.screenViews.isEmpty());
        }
    }

    void withoutAnyService()
    {
        TestPlatform p;
        // The edit is made on a local copy, so install has to run before the helper can meet the
        // null pointer. With no comparisons, the test passes if both calls return.
        Platform platform = Platform::current();
        platform.analytics = nullptr;
        Platform::install(platform);
        AnalyticsHelper::trackStart();
        AnalyticsHelper::trackScreenView("Bakim");
    }
};

QTEST_MAIN(TestServiceAnalytics)
#include "test_service_analytics.moc"
