/*
 * Checks the fee tables in Hesap_db and the calculations that ProjeBedelHesabi makes from them.
 * Some cases pin the table data itself, such as costs, coefficients, branches and services, and
 * others run a calculation and compare its number or text. Input reaches the full formula by two
 * routes: a Girdi struct carries the area, indexes and unit factor, while the chosen services are
 * secim flags in the global Hesap_db::hizmet_ar, so they must be set before yaz is called. yaz
 * leaves its fees and detail texts in Hesap_db, where the test reads them back.
 */
#include "data/Hesap_db.h"
#include "data/Holders.h"
#include "data/ProjeBedelHesabi.h"
#include "utils/FormatUtil.h"
#include <QSet>
#include <QTest>

namespace {
// Turkish alphabetical order: ç after c, ğ after g, dotless ı before i, ö after o, ş after s, ü after u.
const QString ALPHABET = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz");

QString folded(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'I')
            out += u'ı';
        else if (c == u'İ')
            out += u'i';
        else
            out += c.toLower();
    }
    return out;
}

// Strict order by position in ALPHABET: equal strings give false, and a prefix comes before the
// longer string. Plain code point order would put ç after z, while here c is 2, ç is 3 and d is 4.
bool turkishLess(const QString& a, const QString& b)
{
    const QString x = folded(a), y = folded(b);
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        const qsizetype p = ALPHABET.indexOf(x[i]), q = ALPHABET.indexOf(y[i]);
        // indexOf gives -1 for a character outside the alphabet. Adding 1000 to its code puts it
        // after the 29 letters, so a space counts as 1032 against 28 for z.
        if (p != q)
            return (p < 0 ? 1000 + x[i].unicode() : p) < (q < 0 ? 1000 + y[i].unicode() : q);
    }
    return x.size() < y.size();
}

// The services by row index, chosen as the overlay leaves them.
void chooseServices(const QList<int>& rows)
{
    // Clearing first makes each call replace the earlier choice. Otherwise {0, 2, 4} followed by
    // {1, 2} would leave rows 0, 1, 2 and 4 chosen.
    for (PickerItem& item : Hesap_db::hizmet_ar)
        item.secim = false;
    // The rows are used as list indexes unchecked, so they must lie within hizmet_ar.
    for (int row : rows)
        Hesap_db::hizmet_ar[row].secim = true;
}

// indexOf returns -1 for a year that is not in the list; formula() checks for that before it
// calculates.
int yearIndex(const QString& year) { return int(Hesap_db::yapiGrubu_yil_vc.indexOf(year)); }
int groupIndex(const QString& group) { return int(Hesap_db::yapiGrubu_vc.indexOf(group)); }
}  // namespace

class TestFeeTables : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so choices and
    // results held in the globals do not carry over from one row to the next.
    void init() { Holders::resetAll(); }

    void unitCostByYearAndGroup_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("cost");
        QTest::newRow("2016 3-A") << "2016" << "3-A" << 630.0;
        QTest::newRow("2016 5-D") << "2016" << "5-D" << 2150.0;
        QTest::newRow("2011 2-C, the first year it has one") << "2011" << "2-C" << 343.0;
        // A group without a cost in some year still has a cell, holding 0, so that the group index
        // means the same in each year's list.
        QTest::newRow("2010 2-C") << "2010" << "2-C" << 0.0;
        QTest::newRow("2003 2-C") << "2003" << "2-C" << 0.0;
        QTest::newRow("2006 1-A") << "2006" << "1-A" << 54.0;
        QTest::newRow("2005 1-A, old currency as it stands") << "2005" << "1-A" << 51000000.0;
        QTest::newRow("2003 5-D") << "2003" << "5-D" << 922000000.0;
    }

    void unitCostByYearAndGroup()
    {
        QFETCH(QString, year);
        QFETCH(QString, group);
        QFETCH(double, cost);
        // The costs are found by year text and then by group position. Neither value() call fails
        // on a missing entry: an absent year gives an empty list, and an index outside it gives
        // 0.0.
        QCOMPARE(Hesap_db::yapiGrubu_maliyet.value(year).value(groupIndex(group)), cost);
    }

    // Pins the years as 14 entries from 2016 down to 2003, and each cost list to the length of the
    // group list. A shorter list would make the groups at its end read as 0.
    void everyYearHasEveryGroup()
    {
        QCOMPARE(Hesap_db::yapiGrubu_yil_vc.size(), 14);
        QCOMPARE(Hesap_db::yapiGrubu_yil_vc.first(), "2016");
        QCOMPARE(Hesap_db::yapiGrubu_yil_vc.last(), "2003");
        for (const QString& year : Hesap_db::yapiGrubu_yil_vc)
            QCOMPARE(Hesap_db::yapiGrubu_maliyet.value(year).size(), Hesap_db::yapiGrubu_vc.size());
    }

    void structureCoefficient_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<QString>("foundation");
        QTest::addColumn<double>("ysk");
        QTest::newRow("Kagir, shallow") << "Kagir" << "Yüzeysel Temel" << 1.0;
        QTest::newRow("Kagir, deep") << "Kagir" << "Derin Temel" << 1.0;
        QTest::newRow("Betorname, shallow") << "Betorname" << "Yüzeysel Temel" << 1.0;
        QTest::newRow("Betorname, deep") << "Betorname" << "Derin Temel" << 1.1;
        QTest::newRow("Çelik, shallow") << "Çelik" << "Yüzeysel Temel" << 1.1;
        QTest::newRow("Çelik, deep") << "Çelik" << "Derin Temel" << 1.2;
    }

    void structureCoefficient()
    {
        QFETCH(QString, structure);
        QFETCH(QString, foundation);
        QFETCH(double, ysk);
        const qsizetype s = Hesap_db::tasiyici_vc.indexOf(structure);
        const qsizetype t = Hesap_db::temel_vc.indexOf(foundation);
        QVERIFY(s >= 0 && t >= 0);
        // The table is addressed by the sum of both indexes plus 2, so different pairs can share a
        // cell. Betorname (1) with a deep foundation (1) and Çelik (2) with a shallow one (0) both
        // reach index 4, which holds 1.1.
        QCOMPARE(Hesap_db::tasiyici_katsayi.at(s + t + 2), ysk);
    }

    // Compared bit for bit: the detail text prints the shortest digits of the very double.
    void repetitionCoefficient_data()
    {
        // From the fourth application on, each further one adds 0.15: 5 gives 1.9 + 0.15 = 2.05,
        // and 12 gives 1.9 + 8 x 0.15 = 3.1. Up to 99 the clean decimals are expected; from 100
        // the rounding error of repeated adding is part of the expected value.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pyk");
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("2") << 2 << "1.5";
        QTest::newRow("3") << 3 << "1.75";
        QTest::newRow("4") << 4 << "1.9";
        QTest::newRow("5") << 5 << "2.05";
        QTest::newRow("12, not 3.0999999999999996") << 12 << "3.1";
        QTest::newRow("99, the table's last") << 99 << "16.15";
        QTest::newRow("100, the running sum") << 100 << "16.300000000000022";
        QTest::newRow("101") << 101 << "16.45000000000002";
    }

    void repetitionCoefficient()
    {
        QFETCH(int, count);
        QFETCH(QString, pyk);
        // QCOMPARE on two doubles is approximate and would accept 3.0999999999999996 for 3.1, so
        // the printed digits are compared instead.
        QCOMPARE(FormatUtil::numberText(ProjeBedelHesabi::yinelemeKatsayisi(count)), pyk);
    }

    // Checks the branch list and the records behind it, which must match by index. A record keeps
    // its districts and their coefficients as two comma-separated strings, paired by position,
    // with the branch's own centre first.
    void branches()
    {
        QCOMPARE(Hesap_db::projeSube_vc.size(), 26);
        QCOMPARE(Hesap_db::projeSubeIl_ar.size(), 26);
        // Compared as text, so the two-decimal spelling counts too: 0.5 would be refused where
        // 0.50 passes.
        const QSet<QString> allowed{"0.50", "0.55", "0.60", "0.70", "0.75", "0.80", "0.85", "1.00"};
        int districts = 0, single = 0, centreWhole = 0;
        for (int b = 0; b < 26; ++b) {
            const ProjeSubeRecord& sube = Hesap_db::projeSubeIl_ar.at(b);
            QCOMPARE(sube.sehir, Hesap_db::projeSube_vc.at(b));
            // The order is strict, so this refuses a repeated branch name as well as a misplaced
            // one.
            if (b > 0)
                QVERIFY2(turkishLess(Hesap_db::projeSube_vc.at(b - 1), sube.sehir), qPrintable(sube.sehir));
            const QStringList names = sube.ilce.split(u',');
            const QStringList coefficients = sube.katsayi.split(u',');
            QCOMPARE(names.size(), coefficients.size());
            QVERIFY(names.size() >= 1 && names.size() <= 15);
            QCOMPARE(names.first(), sube.sehir);
            // A set drops duplicates, so equal sizes mean that no district is listed twice in a
            // branch.
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
            for (const QString& name : names)
                QVERIFY2(!name.isEmpty() && name.trimmed() == name, qPrintable(sube.sehir));
            for (const QString& k : coefficients)
                QVERIFY2(allowed.contains(k), qPrintable(sube.sehir + ": " + k));
            const double centre = coefficients.first().toDouble();
            // Every other district must be strictly below the centre, so 1.00 can stand only in
            // first place. A branch with a single entry skips this loop.
            for (const QString& k : coefficients.mid(1))
                QVERIFY2(k.toDouble() < centre, qPrintable(sube.sehir));
            // Comparing with == is sound here because 1.00 converts to a double exactly. The
            // remaining 12 centres must lie from 0.70 to 0.80.
            if (centre == 1.0)
                ++centreWhole;
            else
                QVERIFY2(centre >= 0.70 && centre <= 0.80, qPrintable(sube.sehir));
            districts += int(names.size());
            if (names.size() == 1)
                ++single;
        }
        QCOMPARE(single, 5);
        QCOMPARE(centreWhole, 14);
        QVERIFY(districts >= 140 && districts <= 160);
    }

    void serviceRows()
    {
        QCOMPARE(Hesap_db::hizmet_ar.size(), 9);
        QCOMPARE(Hesap_db::hizmet_num.size(), 9);
        QCOMPARE(Hesap_db::hizmet_ar.at(6).name, "Performans Analizi");
        QCOMPARE(Hesap_db::hizmet_ar.at(8).name, "Tadilat");
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(Hesap_db::hizmet_ar.at(i).select, i < 5 ? "1" : "0");
            // secim is an optional, so this asks for a stored false; an empty optional would fail.
            QCOMPARE(Hesap_db::hizmet_ar.at(i).secim, std::optional<bool>(false));
        }
    }

    void buildingClass_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("bms");
        // The rows come from the group list itself, so a new group is covered at once. The
        // expected class is the first character: 3-A gives 3.
        for (const QString& group : Hesap_db::yapiGrubu_vc)
            QTest::newRow(qPrintable(group)) << group << group.left(1);
    }

    void buildingClass()
    {
        QFETCH(QString, group);
        QFETCH(QString, bms);
        QCOMPARE(ProjeBedelHesabi::bms(groupIndex(group)), bms);
    }

    void serviceShareAddsInRowOrder()
    {
        chooseServices({0, 2, 4});
        // The last digits of a floating-point sum depend on the order of adding, and this text
        // reaches the user through the HB line. Summing in another order or rounding the sum can
        // change it.
        QCOMPARE(FormatUtil::numberText(ProjeBedelHesabi::hizmetKatsayisi()), "1.2999999999999998");
        chooseServices({1, 2});
        QCOMPARE(FormatUtil::numberText(ProjeBedelHesabi::hizmetKatsayisi()), "0.75");
        chooseServices({});
        // With no service chosen the share is 0, not a neutral 1.
        QCOMPARE(ProjeBedelHesabi::hizmetKatsayisi(), 0.0);
    }

    void formula_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("foundation");
        QTest::addColumn<int>("repetition");
        QTest::addColumn<QList<int>>("services");
        QTest::addColumn<double>("puo");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("district");
        QTest::addColumn<QString>("pu");
        QTest::addColumn<QString>("fu");
        QTest::addColumn<QString>("puDetail");
        QTest::addColumn<QString>("fuDetail");

        // Akvadi's centre has the coefficient 1.00.
        QTest::newRow("the worked example")
            << "150" << "2016" << "3-A" << 1 << 0 << 1 << QList<int>{0, 1, 2} << 2.5 << 0 << 0 << "225.914,06 TL"
            << "150.609,38 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 150 m2\nBM = 630,00 TL \nYSK = 1\n"
               "PÜO = 2.5\nİMHO = 0.75\nPYK = 1.5\nHB = 0.85\nBK = 1\n"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nFÜ = YA x BM x YSK x FÜO x İMHO x FYK x HB x BK\n\n"
               "YA = 150 m2\nBM = 630 TL\nYSK = 1\nPÜO = 2.5\nFÜO = 2.5\nİMHO = 0.75\nPYK = 1.5\nFYK = 1\nHB = 0.85\nBK = 1\n";
        // The project fee is 265.781,25 x 0.1, although its detail text prints HB = 0.5; the
        // supervision fee is 177.187,50 x 0.5.
        QTest::newRow("Performans Analizi: 0.1 for the project, HB for the supervision")
            << "150" << "2016" << "3-A" << 1 << 0 << 1 << QList<int>{6} << 2.5 << 0 << 0 << "26.578,13 TL"
            << "88.593,75 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 150 m2\nBM = 630,00 TL \nYSK = 1\n"
               "PÜO = 2.5\nİMHO = 0.75\nPYK = 1.5\nHB = 0.5\nBK = 1\n"
            << QString();
        // HB stops just short of 1.3, so the project fee falls just under 345.515,625 and ends in
        // ,62.
        QTest::newRow("rows 0, 2, 4")
            << "150" << "2016" << "3-A" << 1 << 0 << 1 << QList<int>{0, 2, 4} << 2.5 << 0 << 0 << "345.515,62 TL"
            << "230.343,75 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 150 m2\nBM = 630,00 TL \nYSK = 1\n"
               "PÜO = 2.5\nİMHO = 0.75\nPYK = 1.5\nHB = 1.2999999999999998\nBK = 1\n"
            << QString();
        // The repetition value 100 is the count itself, not a row: 100 x 118 x 0.75 = 8.850, times
        // 16.3 = 144.255.
        QTest::newRow("a hundred applications")
            << "100" << "2016" << "1-A" << 0 << 0 << 100 << QList<int>{7} << 1.0 << 0 << 0 << "144.255,00 TL"
            << "8.850,00 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 100 m2\nBM = 118,00 TL \nYSK = 1\n"
               "PÜO = 1\nİMHO = 0.75\nPYK = 16.300000000000022\nHB = 1\nBK = 1\n"
            << QString();
        // An empty expected detail means the text is not compared in this row, not that it must be
        // empty.
        QTest::newRow("2-C before 2011 costs nothing")
            << "150" << "2010" << "2-C" << 1 << 0 << 1 << QList<int>{0, 1, 2} << 2.5 << 0 << 0 << "0,00 TL"
            << "0,00 TL" << QString() << QString();
        QTest::newRow("an area of 00")
            << "00" << "2016" << "3-A" << 1 << 0 << 1 << QList<int>{0, 1, 2} << 2.5 << 0 << 0 << "0,00 TL"
            << "0,00 TL" << QString() << QString();
        // Belemir's centre: 0.80, shown as the shortest digits.
        QTest::newRow("a district coefficient below 1")
            << "150" << "2016" << "3-A" << 1 << 0 << 1 << QList<int>{0, 1, 2} << 2.5 << 1 << 0 << "180.731,25 TL"
            << "120.487,50 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 150 m2\nBM = 630,00 TL \nYSK = 1\n"
               "PÜO = 2.5\nİMHO = 0.75\nPYK = 1.5\nHB = 0.85\nBK = 0.8\n"
            << QString();
        // Repetition 0 is the first picker row, meaning one application, so PYK is 1 and both fees
        // are equal. Structure 2 with foundation 1 gives YSK 1.2.
        QTest::newRow("the old currency of 2005, leading zeros of the area dropped")
            << "0150" << "2005" << "3-A" << 2 << 1 << 0 << QList<int>{0} << 2.5 << 0 << 0 << "10.631.250.000,00 TL"
            << "10.631.250.000,00 TL"
            << "PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\nYA = 150 m2\nBM = 315.000.000,00 TL \n"
               "YSK = 1.2\nPÜO = 2.5\nİMHO = 0.75\nPYK = 1\nHB = 0.1\nBK = 1\n"
            << QString();
    }

    void formula()
    {
        QFETCH(QString, alan);
        QFETCH(QString, year);
        QFETCH(QString, group);
        QFETCH(int, structure);
        QFETCH(int, foundation);
        QFETCH(int, repetition);
        QFETCH(QList<int>, services);
        QFETCH(double, puo);
        QFETCH(int, branch);
        QFETCH(int, district);
        // The services are not part of Girdi, so they have to be flagged before yaz runs.
        chooseServices(services);

        ProjeBedelHesabi::Girdi girdi;
        girdi.alan = alan;
        girdi.yil = year;
        girdi.yapiGrup = groupIndex(group);
        girdi.tasiyici = structure;
        girdi.temel = foundation;
        girdi.yineleme = repetition;   // the picker row, or the typed count from 5
        girdi.sube = branch;
        girdi.ilce = district;
        girdi.puo = puo;
        QVERIFY(yearIndex(year) >= 0);
        ProjeBedelHesabi::yaz(girdi);

        // QTEST compares the value with the named column of the current data row. The fees are
        // formatted strings, so separators, rounding and the TL suffix are checked too.
        QTEST(Hesap_db::projeUcreti, "pu");
        QTEST(Hesap_db::fenniMesuliyetUcreti, "fu");
        QFETCH(QString, puDetail);
        QFETCH(QString, fuDetail);
        // The comparison is exact, including the space that follows TL in the BM line of the
        // project text.
        if (!puDetail.isEmpty())
            QCOMPARE(Hesap_db::hesapCarpanPuDetay, puDetail);
        if (!fuDetail.isEmpty())
            QCOMPARE(Hesap_db::hesapCarpanFuDetay, fuDetail);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file
// has to be included after the class because Q_OBJECT is used in a source file, and the slots are
// found through the code moc generates.
QTEST_GUILESS_MAIN(TestFeeTables)
#include "test_fee_tables.moc"
