// The calculators end to end over loopback HTTP against the demo member service: a conversion
// shows the service's text, and the device's own once the service is out of reach; the two
// reinforcement pages have the service fill the missing value. Pictures of the list and of each
// kind of page go to $ZUK_TEST_ARTEFACTS.
#include "data/Hesap_db.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapAlan.h"
#include "screens/HesapDonati.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapMakinesiList.h"
#include "screens/HesapPKDA.h"
#include "settings/GeneralSettings.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
constexpr int CALCULATORS_TILE = 9;

struct Road : DemoRoad {
    Road()
    {
        [&] {
            QVERIFY(waitFor([&] { return gridDrawn(); }));
            QVERIFY(openTile(CALCULATORS_TILE));
            QVERIFY(waitFor([&] { return shown(QStringLiteral("HesapMakinesi")); }));
        }();
        hub = screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
    }
    bool tapRow(int row)
    {
        if (!Tap::on(QStringLiteral("menu%1").arg(row)))
            return false;
        idle(50);
        return true;
    }
    HesapMakinesi* hub = nullptr;
};
}  // namespace

class TestE2eCalculators : public QObject {
    Q_OBJECT
private slots:
    void conversionFromTheServiceThenTheDevice();
    void reinforcementFilledByTheService();
};

void TestE2eCalculators::conversionFromTheServiceThenTheDevice()
{
    Road road;
    QCOMPARE(road.hub->title_mc->text(), QStringLiteral("Hesaplama Araçları"));
    road.savePicture(QStringLiteral("calculators_list"));

    Hesap_db::tekilYuk_1_selected = 4;   // Kilogram f
    Hesap_db::tekilYuk_2_selected = 0;   // Newton
    QVERIFY(road.tapRow(3));
    HesapAlan* page = road.hub->tekilYuk_mc;
    QVERIFY(page->isVisible());
    QVERIFY(Tap::on(QStringLiteral("cevir_btn")));
    QVERIFY(road.waitFor([&] { return page->resultShown(); }));
    QCOMPARE(page->resultText(), QStringLiteral("9.80665"));
    road.savePicture(QStringLiteral("calculators_converter"));

    // The service out of reach: nothing listens there any more.
    GeneralSettings::DOMAIN = QStringLiteral("http://127.0.0.1:1/service/index.php");
    page->amountField()->setText(QString());
    page->amountField()->typeText(QStringLiteral("2"));
    QVERIFY(Tap::on(QStringLiteral("cevir_btn")));
    QVERIFY(road.waitFor([&] { return page->resultText() != QLatin1String("9.80665"); }));
    QCOMPARE(page->resultText(), QStringLiteral("19.613300000000546"));
}

void TestE2eCalculators::reinforcementFilledByTheService()
{
    Road road;
    QVERIFY(road.tapRow(1));
    HesapDonati* gdt = road.hub->gdt_mc;
    gdt->field(1)->setText(QStringLiteral("12"));
    gdt->field(2)->setText(QStringLiteral("4"));
    QVERIFY(Tap::on(QStringLiteral("cevir_btn")));
    QVERIFY(road.waitFor([&] { return gdt->resultShown(); }));
    QCOMPARE(gdt->resultText(), QStringLiteral("4.52 cm2"));
    QCOMPARE(gdt->field(0)->text(), QStringLiteral("4.52"));
    road.savePicture(QStringLiteral("calculators_gdt"));

    road.backKey();
    QVERIFY(road.waitFor([&] { return road.hub->list_mc->isVisible(); }));
    QVERIFY(road.tapRow(2));
    HesapDonati* pkda = road.hub->pkda_mc;
    pkda->field(1)->setText(QStringLiteral("12"));
    pkda->field(2)->setText(QStringLiteral("20"));
    QVERIFY(Tap::on(QStringLiteral("cevir_btn")));
    QVERIFY(road.waitFor([&] { return pkda->resultShown(); }));
    QCOMPARE(pkda->resultText(), QStringLiteral("5.65 cm2\n\nÇubuk Sayısı = 5"));
    road.savePicture(QStringLiteral("calculators_pkda"));
}

QTEST_MAIN(TestE2eCalculators)
#include "test_e2e_calculators.moc"
