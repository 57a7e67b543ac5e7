// What the demo member service answers the unit converters and the reinforcement calculators:
// the conversion with twelve significant digits, the missing reinforcement value from one bar's
// area, and the empty reply to anything it cannot compute.
#include "DemoData.h"
#include "DemoService.h"
#include "support/DemoAsk.h"
#include <QtTest>

namespace {
// Each question to a fresh service, so that none remembers another.
QString ask(const QList<QPair<QString, QString>>& fields)
{
    // The local service is built from newly read demo data and destroyed on return, so rows can
    // run in any order. Logging goes off before the question is asked.
    DemoService service{DemoData()};
    service.setLogging(false);
    return ask(service, fields);
}
}  // namespace

// Qt Test pairs a test with its table by name: conversion_data() runs first, then conversion()
// once for each row, so the two names must change together.
class TestDemoCalculatorService : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void reinforcement_data();
    void reinforcement();
};

void TestDemoCalculatorService::conversion_data()
{
    QTest::addColumn<QString>("b1");
    QTest::addColumn<QString>("b2");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("reply");
    // Twelve digits: not the device's 9.806650000000273.
    QTest::newRow("kgf to newton") << "1000" << "101.97162129779" << "1" << "9.80665";
    // The reply is b1 / b2 * m: 1e30 / 1e-30 * 1 gives 1e60, which is sent in exponent form rather
    // than as 61 digits.
    QTest::newRow("large") << "1000000000000000000000000000000" << "0.000000000000000000000000000001" << "1"
                           << "1e+60";
    QTest::newRow("leading zeros") << "1" << "1" << "007" << "7";
    // An empty amount counts as 0 and is still answered, unlike the unreadable amount in the next
    // row, which gets an empty reply.
    QTest::newRow("empty amount") << "100" << "1" << "" << "0";
    QTest::newRow("no number") << "1" << "1" << "x" << "";
    QTest::newRow("division by zero") << "1" << "0" << "1" << "";
}

void TestDemoCalculatorService::conversion()
{
    QFETCH(QString, b1);
    QFETCH(QString, b2);
    QFETCH(QString, m);
    QFETCH(QString, reply);
    QCOMPARE(ask({{"do", "gethesap"}, {"b1", b1}, {"b2", b2}, {"m", m}}), reply);
}

void TestDemoCalculatorService::reinforcement_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("values");   // s, d, and n or ds
    QTest::addColumn<QString>("reply");
    // One 12 mm bar has π/4 * 1.2² = 1.131 cm², so four have 4.524, sent as 4.52. The diameter is
    // in mm and the area in cm².
    QTest::newRow("gdt: area of four 12 mm bars") << "gdt" << QStringList{"", "12", "4"} << "4.52";
    // Solving back from the rounded area gives 11.99, not 12: 4.52 / 4 = 1.13 cm², and sqrt(4 *
    // 1.13 / π) = 1.1995 cm.
    QTest::newRow("gdt: diameter") << "gdt" << QStringList{"4.52", "", "4"} << "11.99";
    // 5 / 1.131 = 4.42 bars, and a part of a bar must become a whole one.
    QTest::newRow("gdt: count rounded up") << "gdt" << QStringList{"5", "12", ""} << "5";
    // This area is four bars to the last digit, so rounding up must not turn floating-point noise
    // just above 4 into 5.
    QTest::newRow("gdt: an exact count stays") << "gdt" << QStringList{"4.523893421169302", "12", ""} << "4";
    // With ds the area is per metre of width: 1.131 * 100 / 20 = 5.65.
    QTest::newRow("pkda: area at 20 cm") << "pkda" << QStringList{"", "12", "20"} << "5.65";
    QTest::newRow("pkda: spacing") << "pkda" << QStringList{"5.65", "12", ""} << "20.02";
    QTest::newRow("pkda: diameter") << "pkda" << QStringList{"5.65", "", "20"} << "11.99";
    QTest::newRow("nothing missing") << "gdt" << QStringList{"4.52", "12", "4"} << "";
    QTest::newRow("two missing") << "pkda" << QStringList{"", "12", ""} << "";
    QTest::newRow("no number") << "gdt" << QStringList{"1..2", "12", ""} << "";
    // "0." reads as zero, and the spacing is a divisor here, so there is no area to send.
    QTest::newRow("zero spacing") << "pkda" << QStringList{"", "12", "0."} << "";
}

void TestDemoCalculatorService::reinforcement()
{
    QFETCH(QString, op);
    QFETCH(QStringList, values);
    QFETCH(QString, reply);
    // The third value travels under a different field name in each operation. The value to be
    // found is still posted, as an empty field.
    const QString third = op == QLatin1String("gdt") ? QStringLiteral("n") : QStringLiteral("ds");
    QCOMPARE(ask({{"do", op}, {"s", values[0]}, {"d", values[1]}, {third, values[2]}}), reply);
}

QTEST_MAIN(TestDemoCalculatorService)
#include "test_demo_calculator_service.moc"
