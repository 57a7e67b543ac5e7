// The reference content end to end, through real HTTP on the loopback interface against the demo
// member service: each tile's rows from the demo data, a job ad and an institution with a link,
// the technical documents' groups, and a job status change that the next profile brings back.
// Pictures of the lists and details go to $ZUK_TEST_ARTEFACTS at two screen sizes.
#include "component/ScrollList/ListView.h"
#include "data/User_db.h"
#include "platform/display/TextLabel.h"
#include "screens/Ajanda.h"
#include "screens/FetchedListScreen.h"
#include "screens/Ilan.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
struct Road : DemoRoad {
    explicit Road(const QSize& size) : DemoRoad(size) { QVERIFY(waitFor([this] { return gridDrawn(); })); }

    ListView* view(const QString& screen) const { return this->screen<FetchedListScreen>(screen)->listView(); }
    int rowCount(const QString& screen) const
    {
        ListView* list = view(screen);
        return list->isVisible() ? list->list_mc->numChildren() : 0;
    }
    bool opened(int tile, const QString& screen)
    {
        return openTile(tile) && waitFor([&] { return rowCount(screen) > 0; });
    }
    void tapRow(const QString& screen, int position)
    {
        Tap::at(Tap::centreOf(view(screen)->list_mc->children().at(position)));
        QVERIFY(platform.settle());
    }
};
}  // namespace

class TestE2eReference : public QObject {
    Q_OBJECT
private slots:
    void everyTile_data();
    void everyTile();
    void jobStatusReachesTheNextProfile();
};

void TestE2eReference::everyTile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestE2eReference::everyTile()
{
    QFETCH(QSize, size);
    Road road(size);

    QVERIFY(road.opened(12, "Ilan"));
    QCOMPARE(road.rowCount("Ilan"), 12);
    QCOMPARE(road.screen<Ilan>("Ilan")->durumTitle_txt->text(), QString("İş Durumunuz : Çalışıyor"));
    road.savePicture("reference_ilan");
    road.tapRow("Ilan", 1);   // the ad whose phone lacks its "0"
    QVERIFY(road.shown("IlanOku"));
    road.savePicture("reference_ilan_oku");
    QVERIFY(Tap::on("telefon_btn"));
    QVERIFY(road.platform.settle());
    QCOMPARE(road.platform.urls.opened, QList<QUrl>{QUrl("tel:0532 000 10 40")});
    road.backKey();
    road.backKey();
    QVERIFY(road.shown("AnaSayfa"));

    QVERIFY(road.opened(13, "Kurum"));
    QCOMPARE(road.rowCount("Kurum"), 12);
    road.savePicture("reference_kurum");
    road.tapRow("Kurum", 0);
    QVERIFY(road.shown("KurumOku") && road.shown("Kurum"));
    road.savePicture("reference_kurum_oku");
    QVERIFY(Tap::on("web_btn"));
    QVERIFY(road.platform.settle());
    QCOMPARE(road.platform.urls.opened.last(), QUrl("http://saglikmerkezi.example.org"));
    road.backKey();
    road.backKey();

    QVERIFY(road.opened(11, "Mevzuat"));
    QCOMPARE(road.rowCount("Mevzuat"), 6);
    road.savePicture("reference_mevzuat");
    road.backKey();

    QVERIFY(road.opened(5, "Ajanda"));
    auto* ajanda = road.screen<Ajanda>("Ajanda");
    QCOMPARE(road.rowCount("Ajanda"), 7);   // A, B, a, Çevre, then the three of no group
    road.savePicture("reference_ajanda");
    road.tapRow("Ajanda", 3);
    QCOMPARE(ajanda->listType, QString("Çevre"));
    QCOMPARE(road.rowCount("Ajanda"), 14);
    road.savePicture("reference_ajanda_cevre");
    road.backKey();
    road.backKey();

    QVERIFY(road.opened(8, "Videolar"));
    QCOMPARE(road.rowCount("Videolar"), 5);
    road.savePicture("reference_videolar");
    road.backKey();
    QVERIFY(road.shown("AnaSayfa"));
}

void TestE2eReference::jobStatusReachesTheNextProfile()
{
    Road road(QSize(640, 1136));
    QVERIFY(road.opened(12, "Ilan"));
    QVERIFY(Tap::on("talep_btn"));
    QVERIFY(road.platform.settle());
    QVERIFY(road.platform.dialogs.choose(1));
    QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
    QCOMPARE(road.platform.dialogs.current().message, QString("İş durumunuz başarıyla değiştirildi."));
    QVERIFY(road.platform.dialogs.answer("Tamam"));
    QCOMPARE(road.demo().data().member(DemoRoad::MEMBER)->jobStatus, QString("2"));

    // The next profile, after a long pause, brings the new status back.
    User_db::IS_DURUM = QStringLiteral("0");
    road.platform.lifecycle.deactivate();
    road.platform.clock.advance(301000);
    road.platform.lifecycle.activate();
    QVERIFY(road.waitFor([&] { return road.gridDrawn() && User_db::IS_DURUM == QLatin1String("2"); }));
    QVERIFY(road.opened(12, "Ilan"));
    QCOMPARE(road.screen<Ilan>("Ilan")->durumTitle_txt->text(), QString("İş Durumunuz : İş Arıyorum"));
}

QTEST_MAIN(TestE2eReference)
#include "test_e2e_reference.moc"
