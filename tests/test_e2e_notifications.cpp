// Notifications, their settings and the certificate warnings end to end, through real HTTP on
// the loopback interface against the demo member service: the two new notices in bold and the
// badge gone from the home grid afterwards, a web link opened, the settings and back (which
// reloads the notices, none bold now), and the warnings tile to its two cards. Pictures of each
// screen go to $ZUK_TEST_ARTEFACTS, at two screen sizes.
#include "data/Bildirim_db.h"
#include "data/Menu_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/Bildirim.h"
#include "screens/BildirimAyarlari.h"
#include "screens/BildirimAyarlariList.h"
#include "screens/BildirimList.h"
#include "screens/MenuList.h"
#include "screens/Uyari.h"
#include "screens/UyariList.h"
#include "screens/list/BildirimAyarlariListClip.h"
#include "screens/list/BildirimListClip.h"
#include "screens/list/MenuListClip.h"
#include "screens/list/UyariListClip.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
template <class Row> QList<Row*> rowsOf(const DisplayObject* listMc)
{
    QList<Row*> rows;
    for (DisplayObject* child : listMc->children())
        rows << static_cast<Row*>(child);
    return rows;
}

struct Road : DemoRoad {
    explicit Road(const QSize& size) : DemoRoad(size) {}

    QString badge(int entryId) const
    {
        for (MenuListClip* clip : rowsOf<MenuListClip>(home()->menuList()->list_mc))
            if (Menu_db::list_ar.value(clip->bg_num).id == entryId)
                return clip->counter_mc->isVisible() ? clip->my_txt->text() : QString();
        return QStringLiteral("(no tile)");
    }
    QList<BildirimListClip*> notices() const { return rowsOf<BildirimListClip>(notifications->list()->list_mc); }
    QList<bool> bold() const
    {
        QList<bool> marks;
        for (const BildirimListClip* row : notices())
            marks << (row->msg_txt->font().weight() > QFont::Normal);
        return marks;
    }

    Bildirim* notifications = screen<Bildirim>(QStringLiteral("Bildirim"));
    BildirimAyarlari* settings = screen<BildirimAyarlari>(QStringLiteral("BildirimAyarlari"));
    Uyari* warnings = screen<Uyari>(QStringLiteral("Uyari"));
};
}  // namespace

class TestE2eNotifications : public QObject {
    Q_OBJECT
private slots:
    void notificationsSettingsAndWarnings_data();
    void notificationsSettingsAndWarnings();
};

void TestE2eNotifications::notificationsSettingsAndWarnings_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestE2eNotifications::notificationsSettingsAndWarnings()
{
    QFETCH(QSize, size);
    Road road(size);
    QVERIFY(road.waitFor([&] { return road.gridDrawn() && User_db::REGISTER; }));
    QCOMPARE(road.badge(6), QStringLiteral("2"));

    // The notices: eight for the member's group and everyone, newest first, the two new ones bold.
    QVERIFY(road.openTile(6));
    QVERIFY(road.waitFor([&] { return road.shown("Bildirim") && !Bildirim_db::list_refresh; }));
    QCOMPARE(road.notices().size(), 8);
    QCOMPARE(road.bold(), (QList<bool>{true, true, false, false, false, false, false, false}));
    const QList<BildirimListClip*> rows = road.notices();
    QCOMPARE(rows.at(0)->tarih_txt->text(), QStringLiteral("24.12.2026"));
    QVERIFY(rows.at(0)->linkMarked());   // https
    QVERIFY(rows.at(1)->linkMarked());   // www, no http
    QVERIFY(!rows.at(2)->linkMarked());  // neither icon nor link
    QCOMPARE(rows.at(2)->icon->frame(), 1);
    QCOMPARE(rows.at(3)->icon->frame(), 8);      // icon "0"
    road.savePicture(QStringLiteral("bildirim"));
    Tap::at(Tap::centreOf(rows.at(1)));
    Tap::at(Tap::centreOf(rows.at(0)));
    QVERIFY(road.platform.settle());
    QCOMPARE(road.platform.urls.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/egitim-takvimi"))}));

    // The settings: the member's three topics, switched on the push service.
    road.tap(QStringLiteral("ayarlar_btn"));
    QVERIFY(road.shown("BildirimAyarlari"));
    const auto switches = rowsOf<BildirimAyarlariListClip>(road.settings->list()->list_mc);
    QCOMPARE(switches.size(), 3);
    QCOMPARE(switches.at(2)->name_txt->text(), QStringLiteral("Duyuru Bildirimleri"));
    road.platform.push.setTagCalls.clear();
    Tap::at(Tap::centreOf(switches.at(1)));
    QVERIFY(road.platform.settle());
    QCOMPARE(Tags_db::list_ar.at(1).value, QStringLiteral("0"));
    QCOMPARE(road.platform.push.setTagCalls, (QList<QPair<QString, QString>>{{"tag2", "0"}}));
    road.savePicture(QStringLiteral("bildirim_ayarlari"));

    // Back to the notices, reloaded behind the held rows: nothing is new any more.
    road.backKey();
    QVERIFY(road.shown("Bildirim"));
    QVERIFY(road.waitFor([&] { return road.bold() == QList<bool>(8, false); }));
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QCOMPARE(road.badge(6), QString());

    // The warnings tile: the SİM card with its alert and the İTB card.
    QVERIFY(road.openTile(15));
    QVERIFY(road.waitFor([&] { return road.warnings->list()->isVisible(); }));
    const auto cards = rowsOf<UyariListClip>(road.warnings->list()->list_mc);
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.at(0)->alert_txt->text(), QStringLiteral("Son 12 Gün"));
    QVERIFY(cards.at(0)->alert_mc->isVisible());
    QCOMPARE(cards.at(1)->btarih_txt->text(), QStringLiteral("45"));
    QVERIFY(!cards.at(1)->alert_mc->isVisible());
    road.savePicture(QStringLiteral("uyari"));
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
}

QTEST_MAIN(TestE2eNotifications)
#include "test_e2e_notifications.moc"
