// The service grid and its tiles on a stage of their own: the grid's geometry at the design size
// and on a wider screen, when it scrolls, the badges, the taps and their navigation ids, a drag
// that opens nothing, and the tile's office mode.
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/MenuList.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/NavigationRecorder.h"
#include "support/Tap.h"
#include "support/TestPlatform.h"
#include "component/ScrollList/ScrollList.h"
#include <QtTest>
#include <memory>

namespace {
// The home page alone on a stage, its grid drawn from Menu_db.
struct Grid {
    // The body runs after the members are constructed, so the platform is already in place when
    // the holders are reset. The reset comes first so that a test starts from the default menu and
    // not from entries the test before it changed. The scale is the smaller of the two ratios:
    // 1200x1136 gives min(1.875, 1) = 1, so the design always fits in both directions.
    explicit Grid(QSize size = {640, 1136})
    {
        Holders::resetAll();
        GeneralSettings::scaleFactor = qMin(size.width() / 640.0, size.height() / 1136.0);
        User_db::profile_refresh = false;
        stage = std::make_unique<Stage>(size);
        home = new AnaSayfa();
        stage->root()->addChild(home);
        recorder = std::make_unique<NavigationRecorder>(home);
    }
    ~Grid() { recorder.reset(); }

    // Tests edit Menu_db between construction and this call, because the grid takes its entries
    // when the home page initializes. Calling it again on the same Grid rebuilds the tiles. A
    // QVERIFY failing in here returns from this helper only, and the test goes on with its next
    // line.
    void draw()
    {
        home->initialize();
        QVERIFY(platform.settle());
    }
    MenuList* list() const { return home->menuList(); }
    // Reads the tiles afresh in child order, which the tests treat as entry order. The cast is
    // unchecked, so list_mc may hold nothing but MenuListClip children.
    QList<MenuListClip*> tiles() const
    {
        QList<MenuListClip*> clips;
        for (DisplayObject* child : list()->list_mc->children())
            clips << static_cast<MenuListClip*>(child);
        return clips;
    }
    QRectF onStage(const DisplayObject* o) const { return o->mapRectToScene(o->contentBounds()); }

    // Declaration order matters: the platform is built before the stage and the recorder, and
    // outlives them both on the way out.
    TestPlatform platform;
    std::unique_ptr<Stage> stage;
    // A plain pointer that Grid itself never deletes; the page is handed to the stage's root.
    AnaSayfa* home = nullptr;
    std::unique_ptr<NavigationRecorder> recorder;
};

// Only shortens the list. A count above the present size leaves it as it is, which geometry()
// would notice when it compares the number of tiles.
void keepEntries(int count)
{
    while (Menu_db::list_ar.size() > count)
        Menu_db::list_ar.removeLast();
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row of it.
// Each test resets the holders itself, so the order of the tests does not matter.
class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void badges_data();
    void badges();
    void tileTapsOpenTheirService_data();
    void tileTapsOpenTheirService();
    void dragOpensNothing();
    void rebuildShowsTheFirstRowAndMovedTiles();
    void officeTileReportsItsContact();
    void longNameWrapsUnderTheIcon();
};

// Whether the grid scrolls depends on its rows against the height under the header. At the design
// size 12 entries need 926.67 of the 1036 available, while a 13th opens a fifth row and the rows
// alone take 1113.33. At 900x1136 the scale stays 1 but the tiles grow to 273.33 wide, so even
// four rows are too high.
void TestMenu::geometry_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("design, 12 entries") << QSize(640, 1136) << 12 << false;
    QTest::newRow("design, 13 entries") << QSize(640, 1136) << 13 << true;
    QTest::newRow("design, 14 entries") << QSize(640, 1136) << 14 << true;
    QTest::newRow("wider, 12 entries") << QSize(1080, 1920) << 12 << false;
    QTest::newRow("wider, 14 entries") << QSize(1080, 1920) << 14 << true;
    QTest::newRow("short and wide, 12 entries") << QSize(900, 1136) << 12 << true;
    // Wider than the design's proportions: the scale comes from the height, the tiles take the width.
    QTest::newRow("wide 1200x1136, 12 entries") << QSize(1200, 1136) << 12 << true;
    QTest::newRow("wide 1200x1136, 14 entries") << QSize(1200, 1136) << 14 << true;
}

void TestMenu::geometry()
{
    QFETCH(QSize, screen);
    QFETCH(int, entries);
    QFETCH(bool, scrolls);
    Grid grid(screen);
    keepEntries(entries);
    grid.draw();
    const qreal s = GeneralSettings::scaleFactor;
    // Three columns leave four gaps of 20, two at the edges and two between the tiles: (640 - 80)
    // / 3 = 186.667 at the design size. The height follows the width, so a wider screen also makes
    // the rows taller.
    const qreal w = (screen.width() - 80 * s) / 3;
    const qreal h = w + 20 * s;
    if (screen == QSize(640, 1136)) {
        QVERIFY(qAbs(w - 186.667) < 0.01);
        QVERIFY(qAbs(h - 206.667) < 0.01);
    }
    const auto tiles = grid.tiles();
    QCOMPARE(tiles.size(), entries);
    for (int i = 0; i < entries; ++i) {
        const QRectF r = grid.onStage(tiles[i]->findByName(QStringLiteral("menu_bg")));
        // Tiles fill row by row. At the design size tile 4 is in column 1 of row 1: x = 20 +
        // 206.667 = 226.667 and y = 120 + 226.667 = 346.667, where 120 is the header of 100 and
        // one gap.
        const qreal x = 20 * s + (i % 3) * (w + 20 * s);
        const qreal y = 100 * s + 20 * s + (i / 3) * (h + 20 * s);
        QVERIFY2(qAbs(r.x() - x) < 0.01 && qAbs(r.y() - y) < 0.01, qPrintable(QStringLiteral("tile %1").arg(i)));
        QVERIFY(qAbs(r.width() - w) < 0.01 && qAbs(r.height() - h) < 0.01);
    }
    // Rounds up in whole numbers: 12 entries give 14 / 3 = 4 rows, 13 give 15 / 3 = 5.
    const int rows = (entries + 2) / 3;
    const qreal span = rows * h + (rows - 1) * 20 * s;
    if (entries == 12 && screen == QSize(640, 1136))
        QVERIFY(qAbs(span - 886.667) < 0.01);
    QCOMPARE(grid.list()->scrollList() != nullptr, scrolls);
    if (scrolls) {
        ScrollList* scroll = grid.list()->scrollList();
        // The visible height is cut to a whole number: at 1080x1920 the scale is 1.6875, and 1920
        // - 168.75 = 1751.25 becomes 1751.
        QCOMPARE(scroll->visibleRect(), QRectF(0, 100 * s, screen.width(), int(screen.height() - 100 * s)));
        QVERIFY(qAbs(scroll->contentHeight() - (span + 40 * s)) < 0.01);
    }
}

void TestMenu::badges_data()
{
    // A double, so that a row can also carry a value that is not a number. An empty "shown" means
    // the badge must be hidden.
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0.0 << "";
    QTest::newRow("3") << 3.0 << "3";
    QTest::newRow("120") << 120.0 << "120";
    QTest::newRow("negative") << -2.0 << "";
    QTest::newRow("no number") << qQNaN() << "";
}

void TestMenu::badges()
{
    QFETCH(double, count);
    QFETCH(QString, shown);
    Grid grid;
    // Has to come before draw(). The test reads the first tile, so it relies on the entry with id
    // 1 leading the default menu.
    Menu_db::setCount(1, count);
    grid.draw();
    MenuListClip* tile = grid.tiles().first();
    QCOMPARE(tile->counter_mc->isVisible(), !shown.isEmpty());
    if (shown.isEmpty())
        return;
    QCOMPARE(tile->my_txt->text(), shown);
    // Centred on the icon's top-right corner, the number inside the badge.
    const QRectF icon = grid.onStage(tile->icon);
    const QRectF badge = grid.onStage(tile->counter_mc);
    QVERIFY(qAbs(badge.center().x() - icon.right()) < 0.5);
    QVERIFY(qAbs(badge.center().y() - icon.top()) < 0.5);
    QVERIFY(tile->my_txt->textWidth() <= badge.width());
}

void TestMenu::tileTapsOpenTheirService_data()
{
    QTest::addColumn<int>("entryId");
    QTest::addColumn<QString>("id");
    const QList<QPair<int, QString>> table = {
        {1, "MenuMesajlarStart"},  {2, "MenuKursStart"},       {3, "MenuEtkinlikStart"},
        {4, "MenuAnketStart"},     {5, "MenuAjandaStart"},     {6, "MenuBildirimStart"},
        {7, "MenuSSS_Start"},      {8, "MenuVideolarStart"},   {9, "MenuHesapMakinesiStart"},
        {11, "MenuMevzuat_Start"}, {12, "MenuisilanStart"},    {13, "MenuKurum_Start"},
        {14, "MenuBildirimAyar_Start"}, {15, "MenuUyariStart"}, {10, ""}};
    for (const auto& [entry, id] : table)
        QTest::newRow(qPrintable(QString::number(entry))) << entry << id;
}

void TestMenu::tileTapsOpenTheirService()
{
    QFETCH(int, entryId);
    QFETCH(QString, id);
    Grid grid;
    // The first tile carries the entry id under test (10 has no service).
    Menu_db::list_ar[0].id = entryId;
    grid.draw();
    MenuListClip* tile = grid.tiles().at(0);
    // On the tile's name: labels take no taps, the tile beneath does.
    Tap::at(grid.onStage(tile->name_txt).center());
    // Compares the whole list, so a tap that reported its id twice would fail as well. Entry 10
    // must report nothing at all.
    QCOMPARE(grid.recorder->ids, id.isEmpty() ? QStringList{} : QStringList{id});
}

void TestMenu::dragOpensNothing()
{
    Grid grid;
    grid.draw();
    // The drag means something only on a grid that scrolls. The default 14 entries make 1153.33 of
    // content for a window of 1036, which leaves 117.33 to travel.
    QVERIFY(grid.list()->scrollList());
    MenuListClip* tile = grid.tiles().at(6);
    const QPointF start = grid.onStage(tile).center();
    Tap::drag(start, start - QPointF(0, 120));
    QVERIFY(grid.platform.settle());
    QVERIFY(grid.recorder->ids.isEmpty());
    // After the throw has come to rest a plain tap opens again.
    grid.platform.clock.advance(3000);
    QVERIFY(grid.platform.settle());
    // The position is worked out again after the scroll, since the tile no longer lies where it
    // was first drawn.
    Tap::at(grid.onStage(grid.tiles().at(0)).center());
    QCOMPARE(grid.recorder->ids, QStringList{"MenuMesajlarStart"});
}

void TestMenu::rebuildShowsTheFirstRowAndMovedTiles()
{
    Grid grid;
    grid.draw();
    const QPointF start = grid.onStage(grid.tiles().at(9)).center();
    Tap::drag(start, start - QPointF(0, 150));
    grid.platform.clock.advance(3000);
    // The container rests at y = 100, under the header; a smaller value proves the list really
    // scrolled, without which the check after the rebuild would show nothing.
    QVERIFY(grid.list()->container->y() < 100);
    // The job ads go: from the eleventh tile on, every tile moves up a place.
    Menu_db::list_ar.removeAt(10);
    grid.draw();
    // The 13 entries left still fill five rows and still scroll, so the return to 100 comes from
    // the rebuild and not from a list that now fits.
    QCOMPARE(grid.list()->container->y(), 100.0);
    const auto tiles = grid.tiles();
    QCOMPARE(tiles.size(), 13);
    QCOMPARE(tiles.at(10)->name_txt->text(), QStringLiteral("Anlaşmalı Kurumlar"));
    QVERIFY(qAbs(grid.onStage(tiles.at(10)).x() - (20 + 186.667 + 20)) < 0.01);
}

void TestMenu::officeTileReportsItsContact()
{
    Holders::resetAll();
    GeneralSettings::scaleFactor = 1;
    TestPlatform platform;
    Stage stage(QSize(640, 1136));
    // Set before the tile is built, since the badge is checked without any later refresh.
    Inbox_db::new_ar[2].count = 4;
    auto* tile = new MenuListClip(2, 186, 206, MenuListClip::INBOX);
    stage.root()->addChild(tile);
    QString reported;
    // The cast to DataEvent relies on DATA being dispatched with that type. The text it carries is
    // the office's count, while the index of the office goes to Inbox_db::kime_selected.
    tile->addEventListener(DataEvent::DATA, [&](Event& e) { reported = static_cast<DataEvent&>(e).text(); });
    QCOMPARE(tile->name_txt->text(), QStringLiteral("Hukuk Bürosu"));
    QCOMPARE(tile->icon->frame(), 16);
    QCOMPARE(tile->my_txt->text(), QStringLiteral("4"));
    // The tile sits at the stage's origin, 186 by 206, so this point is halfway across and 16
    // above its lower edge.
    Tap::at(QPointF(93, 190));
    QCOMPARE(reported, QStringLiteral("4"));
    QCOMPARE(Inbox_db::kime_selected, 2);
}

void TestMenu::longNameWrapsUnderTheIcon()
{
    Grid grid;
    Menu_db::list_ar[0].name = QStringLiteral("Çok Uzun Bir Hizmet Adı Satırlara Bölünür");
    grid.draw();
    MenuListClip* tile = grid.tiles().first();
    QVERIFY(tile->name_txt->lineCount() > 1);
    const QRectF name = grid.onStage(tile->name_txt);
    // The name starts 30 below the icon; the missing 0.1 allows for rounding.
    QVERIFY(name.top() >= grid.onStage(tile->icon).bottom() + 29.9);
    QVERIFY(name.width() <= grid.onStage(tile).width() + 0.01);
    QCOMPARE(tile->icon->frame(), 1);
    QCOMPARE(tile->icon->tint(), std::optional<QColor>(QColor(0x00, 0x9C, 0xDE)));
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
