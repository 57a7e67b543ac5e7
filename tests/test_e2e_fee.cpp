// The fee calculator end to end, through real HTTP on the loopback interface against the demo
// member service: the worked example typed into the real form, its fee rate from the service,
// and the result page. Pictures of the form and of both result views go to $ZUK_TEST_ARTEFACTS.
#include "data/Hesap_db.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

// A single pass drives the screens by taps, from the home grid through the calculator hub to the
// form and its result. Screens, dialogs and the result appear some time after the tap that asks
// for them, so the steps that depend on them first wait for them to show. The two expected amounts
// depend on every choice made in the form together with the rate the service returns.
class TestE2eFee : public QObject {
    Q_OBJECT

private slots:
    void workedExampleThroughTheForm();
};

void TestE2eFee::workedExampleThroughTheForm()
{
    DemoRoad road;
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QVERIFY(road.openTile(9));
    auto* hub = road.screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
    QVERIFY(road.waitFor([&] { return hub->isVisible(); }));
    QVERIFY(Tap::on(QStringLiteral("menu0")));
    HesapProjeBedel* form = hub->proje_mc;
    QVERIFY(road.waitFor([&] { return form->isVisible(); }));

    // Opens one choice box and picks a row by its index in the dialog. A QVERIFY that fails in
    // here records the failure but returns only from the lambda, so the steps after the call still
    // run.
    auto pick = [&](const QString& box, int index) {
        QVERIFY(Tap::on(box));
        QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
        QVERIFY(road.platform.dialogs.choose(index));
    };
    // Looked up by its text, so the row is found wherever it stands in the list; a missing entry
    // would give -1.
    pick(QStringLiteral("sube_mc"), int(Hesap_db::projeSube_vc.indexOf("Veskar")));
    pick(QStringLiteral("ilce_mc"), 0);
    pick(QStringLiteral("yapiGrup_mc"), int(Hesap_db::yapiGrubu_vc.indexOf("3-A")));
    pick(QStringLiteral("tasiyici_mc"), 1);
    pick(QStringLiteral("temel_mc"), 0);
    pick(QStringLiteral("projeYineleme_mc"), 1);
    // This box opens a list page instead of a dialog: three rows are tapped, then confirmed with
    // one button, and the list must be gone before the form is used again.
    QVERIFY(Tap::on(QStringLiteral("hizmet_mc")));
    QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("PickerList")); }));
    for (const char* row : {"PickerListClip0", "PickerListClip1", "PickerListClip2"})
        QVERIFY(Tap::on(QString::fromLatin1(row)));
    QVERIFY(Tap::on(QStringLiteral("tamam_btn")));
    QVERIFY(road.waitFor([&] { return !road.shown(QStringLiteral("PickerList")); }));
    form->yapi_st->setText(QStringLiteral("150"));
    QCOMPARE(form->ilce_txt->text(), QString("Veskar"));
    road.savePicture(QStringLiteral("fee_form"));

    QVERIFY(Tap::on(QStringLiteral("hesapla_btn")));
    HesapProjeSonuc* result = hub->projeSonuc_mc;
    QVERIFY(road.waitFor([&] { return result->isVisible(); }));
    // Compared as shown text, with a dot for thousands and a comma for decimals: 225.914,06 is
    // 225914.06.
    QCOMPARE(result->proje_txt->text(), QString("225.914,06 TL"));
    QVERIFY(!road.shown(QStringLiteral("Loader")));
    road.savePicture(QStringLiteral("fee_result"));
    // The second amount is awaited only after this tap, so the picture of the first view has to be
    // saved before it.
    QVERIFY(Tap::on(QStringLiteral("fenni_btn")));
    QVERIFY(road.waitFor([&] { return result->fenni_txt->isVisible(); }));
    QCOMPARE(result->fenni_txt->text(), QString("150.609,38 TL"));
    road.savePicture(QStringLiteral("fee_result_full"));
}

QTEST_MAIN(TestE2eFee)
#include "test_e2e_fee.moc"
