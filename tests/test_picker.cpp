/*
 * Drives the multi-choice picker through a fake platform and a Stage, with taps sent as pointer
 * events at scene positions. The picker works on an array it is handed by pointer through
 * PickerOptions, so a tap shows up both in that array and in the rows' marks, while listeners log
 * the result and the navigation event in order. The tests compare array, log, rows and rendered
 * pixels. The fake platform must be installed before a stage is built, and time passes as the
 * tests advance its clock.
 */
#include "component/PickerList/PickerList.h"
#include "component/PickerList/PickerListClip.h"
#include "component/PickerList/PickerOptions.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"
#include "support/TestPlatform.h"
#include <QtTest>

// The multi-choice picker: which rows tick together, what it reports and in which order, when
// its rows scroll, and where its parts lie on the screen.
class TestPicker : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test function, and again around each row of
    // a _data table, so each row starts with a new platform and an empty log.
    void init();
    void cleanup();

    void rowsScrollOnlyWhenTheyOverflow_data();
    void rowsScrollOnlyWhenTheyOverflow();
    void exclusiveAndCombinableRows();
    void retappingARow_data();
    void retappingARow();
    void openingShowsTheGivenState();
    void cancelReportsAndKeepsTheTaps_data();
    void cancelReportsAndKeepsTheTaps();
    void emptyListReportsEmptyText();
    void dragOverRowsTicksNothing();
    void geometryAtDesignSize();

private:
    // The default of 1000 lies above the row counts used here, so all rows are combinable unless a
    // test passes a smaller index.
    void open(const QSize& screen, int count, int exclusiveFrom = 1000);
    void tapRow(int i);
    void tapAt(const QPointF& p);

    // Declared before the stage, so that member destruction too takes the stage down first and the
    // platform after it.
    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<Stage> stage;
    // Nothing here deletes these two. They belong to the stage last built, so don't use them after
    // stage.reset() until a new stage has set them.
    DisplayObject* shell = nullptr;
    PickerList* picker = nullptr;
    // PickerOptions::ARRAY_DATA holds the address of this list, which is why ticks made in the
    // picker can be read here.
    QList<PickerItem> items;
    QStringList log;   // "result:<text>" and "nav:<id>", in the order they came
    // Tells whether the array was still reachable while the result event was being handled.
    bool arraySetAtResult = false;
};

void TestPicker::init()
{
    platform = std::make_unique<TestPlatform>();
    log.clear();
    items.clear();
}

void TestPicker::cleanup()
{
    // Reverse of the order of creation: the stage goes while the fake platform is still installed.
    // The static state cleared after it would otherwise carry over into the next test.
    stage.reset();
    platform.reset();
    PickerOptions::clearData();
    AppScene::reset();
    GeneralSettings::reset();
}

// Builds stage, shell and picker and opens the picker with `count` rows. The scale is the smaller
// of the two ratios: 750x1334 gives 750 / 640 = 1.1719 and 1334 / 1136 = 1.1743, so 1.1719 counts.
// Rows are appended to items, so a second call in one test needs the list cleared first.
void TestPicker::open(const QSize& screen, int count, int exclusiveFrom)
{
    GeneralSettings::scaleFactor = qMin(screen.width() / 640.0, screen.height() / 1136.0);
    stage = std::make_unique<Stage>(screen);
    shell = new DisplayObject("shell");
    stage->root()->addChild(shell);
    picker = new PickerList();
    shell->addChild(picker);
    picker->disposeTemporarily();
    // The picker must have registered itself by now, since nothing here sets PICKER_LIST and the
    // result listener is attached through it.
    QCOMPARE(AppScene::PICKER_LIST, picker);

    // The shell's part: "PickerClose" hides the overlay.
    shell->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& e) {
        const QString id = static_cast<NavigationEvent&>(e).id();
        log << "nav:" + id;
        if (id == "PickerClose")
            picker->disposeTemporarily();
    });
    // Checked inside the listener because closing sets ARRAY_DATA to null; after the tap it would
    // be too late to see what a receiver of the result finds.
    AppScene::PICKER_LIST->addEventListener(DataEvent::DATA, [this](Event& e) {
        log << "result:" + static_cast<DataEvent&>(e).text();
        arraySetAtResult = PickerOptions::ARRAY_DATA == &items;
    });

    // "1" makes a row combinable and "0" exclusive. With count 9 and exclusiveFrom 5, rows 0 to 4
    // get "1" and rows 5 to 8 get "0".
    for (int i = 0; i < count; ++i)
        items << PickerItem{QStringLiteral("Hizmet %1").arg(i), i >= exclusiveFrom ? "0" : "1", std::nullopt};
    PickerOptions::SELECT_DATA = -1;
    PickerOptions::ARRAY_DATA = &items;
    picker->initialize();
}

// A press of 20 ms, then a second of fake time for whatever the tap set going. No real time is
// spent waiting.
void TestPicker::tapAt(const QPointF& p)
{
    stage->pointerPress(p);
    platform->clock.advance(20);
    stage->pointerRelease(p);
    platform->clock.advance(1000);
}

// Taps the middle of a row. With scale 1 and the container at 40, row 2 is hit at 40 + 250 = 290.
// Reading the container's y keeps this right after scrolling.
void TestPicker::tapRow(int i)
{
    const qreal s = GeneralSettings::scaleFactor;
    tapAt(QPointF(320 * s, picker->container->y() + (i * 100 + 50) * s));
}

// Indices of the ticked rows; an unset secim counts as not ticked.
static QList<int> ticked(const QList<PickerItem>& items)
{
    QList<int> result;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].secim.value_or(false))
            result << i;
    return result;
}

void TestPicker::rowsScrollOnlyWhenTheyOverflow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("scrolls");
    // 1136 - 170 leaves 966 pixels for the rows.
    QTest::newRow("design, 9 rows stand still") << QSize(640, 1136) << 9 << false;
    QTest::newRow("design, 10 rows scroll") << QSize(640, 1136) << 10 << true;
    QTest::newRow("design, none") << QSize(640, 1136) << 0 << false;
    // The scale is 1.1719 here, leaving int(1334 - 199.2) = 1134 pixels: 9 rows take 1054.7 and
    // fit, 10 take 1171.9 and don't.
    QTest::newRow("750x1334, 9 rows stand still") << QSize(750, 1334) << 9 << false;
    QTest::newRow("750x1334, 10 rows scroll") << QSize(750, 1334) << 10 << true;
}

void TestPicker::rowsScrollOnlyWhenTheyOverflow()
{
    QFETCH(QSize, screen);
    QFETCH(int, rows);
    QFETCH(bool, scrolls);
    open(screen, rows);
    QCOMPARE(picker->rows().size(), rows);
    QCOMPARE(picker->scrollList() != nullptr, scrolls);
    const qreal s = GeneralSettings::scaleFactor;
    // At design size this is 640 wide and 966 high, starting at 40.
    if (scrolls)
        QCOMPARE(picker->scrollList()->visibleRect(),
                 QRectF(0, 40 * s, screen.width(), int(screen.height() - 170 * s)));

    // Closing and opening with few rows takes the scrolling list away again.
    tapAt(stage->findVisible("tamam_btn")->mapToScene(QPointF(10, 10)));
    // Closing also resets the static options, so the array has to be handed over again before the
    // next initialize().
    QVERIFY(!picker->isVisible());
    QCOMPARE(picker->rows().size(), 0);
    QCOMPARE(PickerOptions::ARRAY_DATA, nullptr);
    QCOMPARE(PickerOptions::SELECT_DATA, -1);
    items = {PickerItem{"tek", "1", std::nullopt}};
    PickerOptions::ARRAY_DATA = &items;
    picker->initialize();
    QCOMPARE(picker->scrollList(), nullptr);
    QCOMPARE(picker->container->y(), 40 * s);
}

void TestPicker::exclusiveAndCombinableRows()
{
    open(QSize(640, 1136), 9, 5);   // 0-4 combinable, 5-8 exclusive
    tapRow(0);
    tapRow(2);
    QCOMPARE(ticked(items), (QList<int>{0, 2}));
    // An exclusive row clears the ticks of all others, and a combinable one tapped next clears the
    // exclusive row. The cleared row holds an explicit false, not an unset value.
    tapRow(6);
    QCOMPARE(ticked(items), QList<int>{6});
    tapRow(1);
    QCOMPARE(ticked(items), QList<int>{1});
    QCOMPARE(items[6].secim, std::optional<bool>(false));
    // The marks follow the state.
    QVERIFY(picker->rows()[1]->checkOnIcon->isVisible());
    QVERIFY(!picker->rows()[1]->checkOffIcon->isVisible());
    QVERIFY(picker->rows()[6]->checkOffIcon->isVisible());

    tapRow(3);
    tapAt(stage->findVisible("tamam_btn")->mapToScene(QPointF(10, 10)));
    QCOMPARE(log, (QStringList{"result:1,3,", "nav:PickerClose"}));
    QVERIFY(arraySetAtResult);
}

void TestPicker::retappingARow_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("tickedAfterSecondTap");
    QTest::newRow("exclusive stays ticked") << "0" << true;
    QTest::newRow("combinable unticks") << "1" << false;
}

void TestPicker::retappingARow()
{
    QFETCH(QString, select);
    QFETCH(bool, tickedAfterSecondTap);
    open(QSize(640, 1136), 3);
    // Changed after the rows were built: the case "0" passes only if a tap goes by the array's
    // present value.
    items[1].select = select;
    tapRow(1);
    QVERIFY(picker->rows()[1]->selectSecim);
    tapRow(1);
    QCOMPARE(picker->rows()[1]->selectSecim, tickedAfterSecondTap);
    QCOMPARE(items[1].secim.value_or(false), tickedAfterSecondTap);
}

void TestPicker::openingShowsTheGivenState()
{
    // This test skips open(), as it needs rows with given states, so it sets the scale itself.
    GeneralSettings::scaleFactor = 1;
    items = {PickerItem{"a", "1", std::nullopt}, PickerItem{"b", "1", true}, PickerItem{"c", "0", false},
             PickerItem{"d", "1", std::nullopt}};
    stage = std::make_unique<Stage>(QSize(640, 1136));
    picker = new PickerList();
    stage->root()->addChild(picker);
    picker->disposeTemporarily();
    QString result;
    picker->addEventListener(DataEvent::DATA, [&](Event& e) { result = static_cast<DataEvent&>(e).text(); });
    PickerOptions::ARRAY_DATA = &items;
    // Row 3 has no state of its own and is ticked through this index, while row 1 is ticked by its
    // secim.
    PickerOptions::SELECT_DATA = 3;
    picker->initialize();
    QList<bool> shown;
    for (PickerListClip* row : picker->rows())
        shown << row->selectSecim;
    QCOMPARE(shown, (QList<bool>{false, true, false, true}));
    QCOMPARE(picker->rows()[2]->name(), QStringLiteral("PickerListClip2"));
    tapAt(stage->findVisible("tamam_btn")->mapToScene(QPointF(10, 10)));
    QCOMPARE(result, QStringLiteral("1,3,"));
}

void TestPicker::cancelReportsAndKeepsTheTaps_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::newRow("VAZGEÇ") << false;
    QTest::newRow("back key") << true;
}

void TestPicker::cancelReportsAndKeepsTheTaps()
{
    QFETCH(bool, backKey);
    open(QSize(640, 1136), 4);
    tapRow(0);
    tapRow(3);
    if (backKey)
        picker->backClick();
    else
        tapAt(stage->findVisible("vazgec_btn")->mapToScene(QPointF(10, 10)));
    QCOMPARE(log, (QStringList{"result:vazgec", "nav:PickerClose"}));
    QVERIFY(arraySetAtResult);
    // Cancelling doesn't roll back: the array still holds both ticks although the result said
    // "vazgec".
    QCOMPARE(ticked(items), (QList<int>{0, 3}));
    QVERIFY(!picker->isVisible());
}

void TestPicker::emptyListReportsEmptyText()
{
    open(QSize(640, 1136), 3);
    tapAt(stage->findVisible("tamam_btn")->mapToScene(QPointF(10, 10)));
    QCOMPARE(log, (QStringList{"result:", "nav:PickerClose"}));
    // A tap on the backdrop or the panel does nothing.
    items.clear();
    PickerOptions::ARRAY_DATA = &items;
    picker->initialize();
    QCOMPARE(picker->rows().size(), 0);
    QCOMPARE(picker->scrollList(), nullptr);
    tapAt(QPointF(20, 20));
    tapAt(QPointF(320, 500));
    QCOMPARE(log.size(), 2);
    // An empty item array reports the empty text too.
    tapAt(stage->findVisible("tamam_btn")->mapToScene(QPointF(10, 10)));
    QCOMPARE(log, (QStringList{"result:", "nav:PickerClose", "result:", "nav:PickerClose"}));
}

void TestPicker::dragOverRowsTicksNothing()
{
    open(QSize(640, 1136), 12);
    QVERIFY(picker->scrollList());
    // Press on row 2, drag 60 pixels up, lift while still over row 2.
    stage->pointerPress(QPointF(320, 290));
    // Three steps of 20 pixels end at 230. Row 2 lies at 240 to 340 before the drag and at 180 to
    // 280 once moved by 60, so the finger never leaves it.
    for (int i = 1; i <= 3; ++i) {
        platform->clock.advance(20);
        stage->pointerMove(QPointF(320, 290 - 20 * i));
    }
    stage->pointerRelease(QPointF(320, 230));
    platform->clock.advance(2000);
    QCOMPARE(ticked(items), QList<int>{});
    // Once at rest, a tap counts again.
    tapRow(2);
    QCOMPARE(ticked(items), QList<int>{2});
}

void TestPicker::geometryAtDesignSize()
{
    open(QSize(640, 1136), 5);
    tapRow(1);
    tapRow(4);
    DisplayObject* cancel = stage->findVisible("vazgec_btn");
    DisplayObject* done = stage->findVisible("tamam_btn");
    QCOMPARE(cancel->mapRectToScene(cancel->contentBounds()), QRectF(40, 1007, 280, 90));
    QCOMPARE(done->mapRectToScene(done->contentBounds()), QRectF(320, 1007, 280, 90));
    PickerListClip* row = picker->rows()[2];
    QCOMPARE(row->mapToScene(QPointF(0, 0)), QPointF(40, 240));
    const QRectF mark = row->checkOffIcon->mapRectToScene(row->checkOffIcon->contentBounds());
    QCOMPARE(mark.right(), 600 - 50.0);
    QCOMPARE(mark.center().y(), 290.0);

    const QImage image = stage->render();
    Snapshot::save(image, "kit_picker_640x1136");
    // Masks out alpha. For the backdrop, a fifth of 255 is 51, or 0x33.
    auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    QCOMPARE(rgb(20, 20), 0x333333u);           // the backdrop, 80 % black over the white stage
    QCOMPARE(rgb(100, 40), 0xD7D7D7u);           // row 0's top line, one pixel
    QCOMPARE(rgb(100, 41), 0xFFFFFFu);
    QCOMPARE(rgb(100, 539), 0xD7D7D7u);          // the last row's bottom line, inside the row
    QCOMPARE(rgb(100, 538), 0xFFFFFFu);
    QCOMPARE(rgb(100, 540), 0xFFFFFFu);          // the panel below the rows
    QCOMPARE(rgb(60, 1050), 0xB7003Cu);          // VAZGEÇ
    QCOMPARE(rgb(340, 1050), 0x024899u);         // BİTTİ
    // 1007 + 90 = 1097 is the first line past the button, so 1096 is its last.
    QCOMPARE(rgb(60, 1096), 0xB7003Cu);          // the buttons end 39 above the foot
    QCOMPARE(rgb(60, 1097), 0x333333u);
    QCOMPARE(rgb(320, 1125), 0x333333u);         // the backdrop below the panel

    // Looked at the two densities a member would meet.
    stage.reset();
    PickerOptions::clearData();
    items.clear();
    open(QSize(1080, 1920), 14, 10);
    tapRow(2);
    Snapshot::save(*stage, "kit_picker_1080x1920");
}

QTEST_MAIN(TestPicker)
#include "test_picker.moc"
