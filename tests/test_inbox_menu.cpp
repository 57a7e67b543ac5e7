// The contacts grid on the whole shell: when it asks for the offices itself, where its tiles lie
// on two screens and when it scrolls, the badges it shows, a tile's tap and a drag that opens
// nothing, and the way back.
#include "component/ScrollList/ScrollList.h"
#include "data/Inbox_db.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxMenu.h"
#include "screens/InboxMenuList.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
QRectF onStage(const DisplayObject* o) { return o->mapRectToScene(o->contentBounds()); }

// "2~Office 2|3~Office 3|..." for that many offices.
QString offices(int count)
{
    QStringList records;
    for (int i = 0; i < count; ++i)
        records << QStringLiteral("%1~Birim %1").arg(i + 2);
    return records.join('|');
}

// A logged-in member on the home page, the grid opened from it.
struct App : ScreenTest {
    explicit App(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        logInMember();
        record(QStringLiteral("InboxMenu"));
    }
    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuMesajlarStart")); }

    QList<MenuListClip*> tiles() const
    {
        QList<MenuListClip*> clips;
        for (DisplayObject* child : page->list()->list_mc->children())
            clips << static_cast<MenuListClip*>(child);
        return clips;
    }
    QStringList names() const
    {
        QStringList shown;
        for (const MenuListClip* tile : tiles())
            shown << tile->name_txt->text();
        return shown;
    }

    InboxMenu* page = screen<InboxMenu>(QStringLiteral("InboxMenu"));
};
}  // namespace

class TestInboxMenu : public QObject {
    Q_OBJECT
private slots:
    void contactsAskedOnlyWhileNotLoaded_data();
    void contactsAskedOnlyWhileNotLoaded();
    void tilePlaces_data();
    void tilePlaces();
    void scrollsOnlyWhenTheTilesDoNotFit_data();
    void scrollsOnlyWhenTheTilesDoNotFit();
    void badgesOfTheLastRebuild();
    void tileOpensItsConversations();
    void dragEndOpensNothing();
    void back();
};

void TestInboxMenu::contactsAskedOnlyWhileNotLoaded_data()
{
    QTest::addColumn<bool>("loaded");        // the home page read the contacts
    QTest::addColumn<int>("outcome");        // 0 a reply, 1 an empty reply, 2 a transport failure
    QTest::addColumn<QStringList>("names");  // the tiles after the reply
    QTest::addColumn<bool>("askedAgain");    // the next opening asks again
    const QStringList builtIn{"Başkan",      "Örgütlenme Sekreteri", "Hukuk Bürosu",
                              "Mali Müşavir", "Teknik Destek",       "Eğitim / Kurs Talebi"};
    QTest::newRow("loaded: the grid from the holder") << true << 0 << builtIn << false;
    QTest::newRow("a reply") << false << 0 << QStringList{"Birim 2", "Birim 3"} << false;
    QTest::newRow("an empty reply: no offices, loaded") << false << 1 << QStringList{} << false;
    QTest::newRow("a failure: no grid, asked again") << false << 2 << QStringList{} << true;
}

void TestInboxMenu::contactsAskedOnlyWhileNotLoaded()
{
    QFETCH(bool, loaded);
    QFETCH(int, outcome);
    QFETCH(QStringList, names);
    QFETCH(bool, askedAgain);
    App app;
    Inbox_db::contactListService = loaded;
    if (outcome == 2)
        app.platform.service.fail("contactlist");
    else
        app.platform.service.reply("contactlist", outcome == 0 ? offices(2) : QString());
    app.platform.service.hold("contactlist");
    app.open();
    QVERIFY(app.page->isVisible());
    QVERIFY(app.page->prompt()->isVisible());
    QCOMPARE(app.page->prompt()->text(), QString("Lütfen iletişim kurmak istediğiniz birimi seçiniz."));
    QCOMPARE(app.platform.service.count("contactlist"), loaded ? 0 : 1);
    if (!loaded) {
        QCOMPARE(app.platform.service.last("contactlist").pairs, (QList<QPair<QString, QString>>{{"do", "contactlist"}}));
        // No overlay, no grid while the reply is out.
        QVERIFY(!app.page->list()->isVisible());
        QVERIFY(!app.shown("Loader"));
        QVERIFY(app.platform.service.release("contactlist"));
        QVERIFY(app.platform.settle());
    }
    QCOMPARE(app.page->list()->isVisible(), outcome != 2);
    QCOMPARE(app.names(), names);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QVERIFY(app.recorder->ids.isEmpty());

    app.platform.service.hold("contactlist", false);
    app.platform.service.clearRequests();
    app.navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxMenuClose"));
    app.open();
    QCOMPARE(app.platform.service.count("contactlist"), askedAgain ? 1 : 0);
}

void TestInboxMenu::tilePlaces_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

// Three to a row under the prompt: the grid's top 200 below the screen's, its first row 20 lower.
void TestInboxMenu::tilePlaces()
{
    QFETCH(QSize, screen);
    App app(screen);
    Inbox_db::contactListService = true;
    app.open();
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = (screen.width() - 80 * s) / 3;
    const QList<MenuListClip*> tiles = app.tiles();
    QCOMPARE(tiles.size(), 6);
    for (int i = 0; i < tiles.size(); ++i) {
        const QRectF place = onStage(tiles.at(i));
        QVERIFY2(qAbs(place.x() - (20 * s + (i % 3) * (w + 20 * s))) < 0.01, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(place.y() - (220 * s + (i / 3) * (w + 40 * s))) < 0.01, qPrintable(QString::number(i)));
        QVERIFY(qAbs(place.width() - w) < 0.01);
        QVERIFY(qAbs(place.height() - (w + 20 * s)) < 0.01);
        QCOMPARE(tiles.at(i)->mode(), MenuListClip::INBOX);
        QCOMPARE(tiles.at(i)->icon->frame(), 16);
    }
    // The prompt lies 30 below the title bar and, in two lines in the embedded face, still above
    // the first row of tiles.
    QVERIFY(qAbs(onStage(app.page->prompt()).y() - 130 * s) < 0.01);
    QVERIFY(onStage(app.page->prompt()).bottom() < 220 * s);
    // Six offices fit: the grid does not scroll.
    QVERIFY(!app.page->list()->scrollList());
    const QString name = QStringLiteral("inbox_menu_%1x%2").arg(screen.width()).arg(screen.height());
    QVERIFY(!Snapshot::save(*app.main->stage(), name).isEmpty());
}

void TestInboxMenu::scrollsOnlyWhenTheTilesDoNotFit_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrolls");
    // At 640x1136 a row is 206.7 high: four rows (773) fit the 936 below the grid's top, five (1033)
    // do not.
    QTest::newRow("12 offices fit") << QSize(640, 1136) << 12 << false;
    QTest::newRow("13 offices scroll") << QSize(640, 1136) << 13 << true;
    QTest::newRow("13 offices at 1080x1920") << QSize(1080, 1920) << 13 << true;
}

void TestInboxMenu::scrollsOnlyWhenTheTilesDoNotFit()
{
    QFETCH(QSize, screen);
    QFETCH(int, count);
    QFETCH(bool, scrolls);
    App app(screen);
    Inbox_db::readContactList(offices(count));
    app.open();
    QCOMPARE(app.tiles().size(), count);
    ScrollList* scroll = app.page->list()->scrollList();
    QCOMPARE(scroll != nullptr, scrolls);
    if (!scrolls)
        return;
    const qreal s = GeneralSettings::scaleFactor;
    // The window: the full width from the grid's top to the screen's foot.
    const QRectF window = app.page->list()->mapRectToScene(scroll->visibleRect());
    QVERIFY(qAbs(window.top() - 200 * s) < 0.01);
    QVERIFY(qAbs(window.bottom() - screen.height()) < 1);
    QCOMPARE(window.width(), qreal(screen.width()));
    const qreal w = (screen.width() - 80 * s) / 3;
    const int rows = (count + 2) / 3;
    QVERIFY(qAbs(scroll->contentHeight() - (rows * (w + 20 * s) + (rows - 1) * 20 * s + 40 * s)) < 1);

    // A later opening with fewer offices keeps the scrolling list and shows the first row.
    Inbox_db::readContactList(offices(3));
    app.navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxMenuClose"));
    app.open();
    QCOMPARE(app.page->list()->scrollList(), scroll);
    QCOMPARE(app.tiles().size(), 3);
    QVERIFY(qAbs(onStage(app.tiles().first()).y() - 220 * s) < 0.01);
}

// Each opening draws the counts the offices have then; a count of 0 shows no badge.
void TestInboxMenu::badgesOfTheLastRebuild()
{
    App app;
    Inbox_db::contactListService = true;
    Inbox_db::new_ar[0].count = 3;
    Inbox_db::new_ar[4].count = 1;
    app.open();
    QList<bool> badges;
    for (const MenuListClip* tile : app.tiles())
        badges << tile->counter_mc->isVisible();
    QCOMPARE(badges, (QList<bool>{true, false, false, false, true, false}));
    QCOMPARE(app.tiles().at(0)->my_txt->text(), QString("3"));

    Inbox_db::new_ar[0].count = 0;
    QVERIFY(app.tiles().at(0)->counter_mc->isVisible());
    app.navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxMenuClose"));
    app.open();
    QVERIFY(!app.tiles().at(0)->counter_mc->isVisible());
}

void TestInboxMenu::tileOpensItsConversations()
{
    App app;
    Inbox_db::contactListService = true;
    app.platform.service.hold("inbox");
    app.open();
    // On the office's name: labels take no taps, the tile beneath does.
    Tap::at(onStage(app.tiles().at(4)->name_txt).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"InboxStart"});
    QCOMPARE(Inbox_db::kime_selected, 4);
    QCOMPARE(Inbox_db::kime_id, QString("6"));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("Inbox"));
    QCOMPARE(app.platform.service.last("inbox").value("inbox"), QString("6"));
}

void TestInboxMenu::dragEndOpensNothing()
{
    App app;
    Inbox_db::readContactList(offices(15));
    app.open();
    QVERIFY(app.page->list()->scrollList());
    const QPointF start = onStage(app.tiles().at(7)).center();
    Tap::drag(start, start - QPointF(0, 120));
    QVERIFY(app.platform.settle());
    QVERIFY(app.recorder->ids.isEmpty());
    QCOMPARE(Inbox_db::kime_id, QString("0"));
    app.platform.clock.advance(3000);
    QVERIFY(app.platform.settle());
    Tap::at(onStage(app.tiles().at(1)).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"InboxStart"});
    QCOMPARE(Inbox_db::kime_id, QString("3"));
}

void TestInboxMenu::back()
{
    App app;
    Inbox_db::contactListService = true;
    app.open();
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"InboxMenuClose"});
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("AnaSayfa"));
    app.open();
    app.main->shell()->checkKeypress();
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->count("InboxMenuClose"), 2);
    QVERIFY(app.shown("AnaSayfa"));
}

QTEST_MAIN(TestInboxMenu)
#include "test_inbox_menu.moc"
