// The demo member service's calculator operations, from the demo data set.
#include "DemoData.h"
#include "DemoService.h"
#include <QtTest>

// Loads the demo data once, keeps one service for the run and asks it for the rate of several
// classes. The requests hold the year field ya at 0150, so bms alone decides the rate, and a class
// without one must give an empty reply.
class TestDemoCalculators : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DemoData data;
        // When this fails, Qt Test skips the test functions, so feeRate() does not meet a null
        // m_service.
        QVERIFY(data.load(DemoData::defaultDir()));
        m_service = std::make_unique<DemoService>(std::move(data));
        m_service->setLogging(false);
    }

    void feeRate_data()
    {
        QTest::addColumn<QString>("bms");
        QTest::addColumn<QString>("rate");
        QTest::newRow("1") << "1" << "1.8";
        QTest::newRow("3, the worked example's") << "3" << "2.5";
        QTest::newRow("5") << "5" << "3.75";
        QTest::newRow("no such class") << "6" << "";
        QTest::newRow("none given") << "" << "";
    }

    void feeRate()
    {
        QFETCH(QString, bms);
        QFETCH(QString, rate);
        QCOMPARE(m_service->answer(DemoRequest({{"do", "getpuo"}, {"ya", "0150"}, {"bms", bms}})), rate);
    }

private:
    std::unique_ptr<DemoService> m_service;
};

QTEST_GUILESS_MAIN(TestDemoCalculators)
#include "test_demo_calculators.moc"
