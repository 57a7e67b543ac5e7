// The calculators' rows and unit tables in Hesap_db: each page key's table, its size and base unit,
// the names the picker lists matching the rows, the defaults, and the run's choices reset.
#include "data/Hesap_db.h"
#include "data/Holders.h"
#include <QtTest>

class TestCalculatorTables : public QObject {
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void unknownKeyHasNoTable();
    void resetBringsBackTheDefaults();
};

void TestCalculatorTables::tables_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("last");
    QTest::newRow("alan") << "alan" << 15 << "Metrekare" << 0 << 1 << "1000000000000000000000000000000";
    QTest::newRow("hacim") << "hacim" << 9 << "Litre" << 0 << 1 << "1000000";
    QTest::newRow("uzun") << "uzun" << 15 << "Metre" << 0 << 1 << "1000000000000000";
    QTest::newRow("tekilYuk") << "tekilYuk" << 6 << "Gram f" << 0 << 3 << "1000000";
    QTest::newRow("duzgunYayili: the line-load table") << "duzgunYayili" << 12 << "gf/cm" << 0 << 6 << "10000";
    QTest::newRow("duzgunAlan: the area-load table") << "duzgunAlan" << 12 << "gf/cm2" << 0 << 6 << "100";
    QTest::newRow("gerilim") << "gerilim" << 9 << "gf/cm2" << 0 << 3 << "100";
    QTest::newRow("moment") << "moment" << 5 << "kgf.m" << 0 << 2 << "1000";
}

void TestCalculatorTables::tables()
{
    QFETCH(QString, key);
    QFETCH(int, units);
    QFETCH(QString, base);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, last);
    Holders::resetAll();
    const std::optional<HesapBirimTablosu> table = Hesap_db::birimTablosu(key);
    QVERIFY(table);
    QCOMPARE(table->count(), units);
    QStringList names;
    QStringList bases;
    for (const HesapBirimRecord& row : *table->ar) {
        names << row.name;
        if (row.sonuc == QLatin1String("1"))
            bases << row.name;
    }
    QCOMPARE(*table->vc, names);
    QCOMPARE(bases, QStringList{base});
    QCOMPARE(*table->fromSelected, from);
    QCOMPARE(*table->toSelected, to);
    QCOMPARE(table->ar->last().sonuc, last);
}

void TestCalculatorTables::unknownKeyHasNoTable()
{
    QVERIFY(!Hesap_db::birimTablosu(QStringLiteral("duzgunYuk")));
    QVERIFY(!Hesap_db::birimTablosu(QString()));
}

void TestCalculatorTables::resetBringsBackTheDefaults()
{
    Hesap_db::menu_selected = 7;
    Hesap_db::duzgunYuk_1_selected = 11;
    Hesap_db::moment_2_selected = 4;
    Holders::resetAll();
    QCOMPARE(Hesap_db::menu_selected, 0);
    QCOMPARE(Hesap_db::duzgunYuk_1_selected, 0);
    QCOMPARE(Hesap_db::moment_2_selected, 2);
    QCOMPARE(Hesap_db::menu_ar.size(), 11);
}

QTEST_MAIN(TestCalculatorTables)
#include "test_calculator_tables.moc"
