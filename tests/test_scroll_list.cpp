#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "support/TestPlatform.h"
#include <QtTest>


// The gestures of the scrolling list, driven on a stepped clock: a 640 x 1136 screen, a list
// whose visible rectangle starts below a 100-pixel title bar and ends 100 above the bottom.
class TestScrollList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tapStaysATap();
    void dragThreshold_data();
    void dragThreshold();
    void pullPastAnEndFollowsAtHalfSpeed_data();
    void pullPastAnEndFollowsAtHalfSpeed();
    void throwGlidesAndComesToRest();
    void releaseBeyondAnEndReturnsToIt();
    void quickTapStopsAGlideWhereItIs();
    void heldPressAndTouchDelay_data();
    void heldPressAndTouchDelay();
    void leavingTheVisibleRectangleEndsTheGesture_data();
    void leavingTheVisibleRectangleEndsTheGesture();
    void pressDuringAThrowStopsItAndRowsSeeTheOldFlag();
    void toEndAndWholePixels();
    void destroyLetsGo();
    void listViewRebuildsAndDropsDraggedTaps();
    void rebuildWhileMovingShowsTheTop_data();
    void rebuildWhileMovingShowsTheTop();

private:
    static constexpr int TOP = 100;
    static constexpr int VISIBLE = 936;   // 1136 - 100 - 100
    void build(qreal contentHeight);
    void drag(qreal fromY, qreal toY, int steps, int msPerStep);

    std::unique_ptr<TestPlatform> platform;
    FakeClock* clock = nullptr;
    std::unique_ptr<Stage> stage;
    DisplayObject* owner = nullptr;
    DisplayObject* content = nullptr;
    DisplayObject* row = nullptr;
    ScrollList* list = nullptr;
};

void TestScrollList::init()
{
    platform = std::make_unique<TestPlatform>();
    clock = &platform->clock;
    stage = std::make_unique<Stage>(QSize(640, 1136));
}

void TestScrollList::cleanup()
{
    stage.reset();
    platform.reset();
}

void TestScrollList::build(qreal contentHeight)
{
    owner = new DisplayObject("owner");
    stage->root()->addChild(owner);
    content = new DisplayObject("container");
    content->graphics().fillRect(QRectF(0, 0, 640, contentHeight), Qt::black, 0.0);
    content->setY(TOP);
    owner->addChild(content);
    row = new DisplayObject("row0");
    row->graphics().fillRect(QRectF(20, 20, 600, 100), Qt::white);
    content->addChild(row);
    list = new ScrollList(content, 640, VISIBLE, 0, TOP, 0, 0x999999, 0x0066FF, 50, contentHeight);
    owner->addChild(list);
}

void TestScrollList::drag(qreal fromY, qreal toY, int steps, int msPerStep)
{
    stage->pointerPress(QPointF(300, fromY));
    for (int i = 1; i <= steps; ++i) {
        clock->advance(msPerStep);
        stage->pointerMove(QPointF(300, fromY + (toY - fromY) * i / steps));
    }
}

void TestScrollList::tapStaysATap()
{
    build(3000);
    int clicks = 0;
    row->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
    stage->pointerPress(QPointF(300, 170));
    clock->advance(20);
    stage->pointerRelease(QPointF(300, 170));
    QCOMPARE(clicks, 1);
    QVERIFY(!list->isMoving());
    clock->advance(1000);
    QCOMPARE(content->y(), TOP);
    // The mask clips the content to the rectangle: nothing of it takes taps in the title bar.
    QCOMPARE(stage->hitTest(QPointF(300, 50)), nullptr);
}

void TestScrollList::dragThreshold_data()
{
    QTest::addColumn<qreal>("startY");
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<bool>("moving");
    QTest::newRow("7 up stays a tap") << qreal(TOP) << -7.0 << false;
    QTest::newRow("8 up is a drag") << qreal(TOP) << -8.0 << true;
    QTest::newRow("7 down stays a tap") << qreal(TOP - 500) << 7.0 << false;
    QTest::newRow("8 down is a drag") << qreal(TOP - 500) << 8.0 << true;
    // The measure compares the absolute positions: while the content's top passes the owner's
    // origin, from -4 to 6, a move of 10 counts as 2.
    QTest::newRow("10 down across the origin stays a tap") << -4.0 << 10.0 << false;
    QTest::newRow("20 down across the origin is a drag") << -4.0 << 20.0 << true;
}

void TestScrollList::dragThreshold()
{
    QFETCH(qreal, startY);
    QFETCH(qreal, distance);
    QFETCH(bool, moving);
    build(3000);
    content->setY(startY);
    // An element of the content under the finger, wherever the content stands.
    const qreal fingerY = 500;
    auto* under = new DisplayObject("under");
    under->graphics().fillRect(QRectF(0, fingerY - startY - 50, 640, 100), Qt::white);
    content->addChild(under);
    int clicks = 0;
    under->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });

    drag(fingerY, fingerY + distance, 1, 10);
    QCOMPARE(list->isMoving(), moving);
    QCOMPARE(content->y(), startY + distance);
    stage->pointerRelease(QPointF(300, fingerY + distance));
    // The element still gets its click; its list view tells a drag from a tap by isMoving.
    QCOMPARE(clicks, 1);
    QCOMPARE(list->isMoving(), moving);
}

void TestScrollList::pullPastAnEndFollowsAtHalfSpeed_data()
{
    QTest::addColumn<qreal>("contentHeight");
    QTest::addColumn<qreal>("startY");
    QTest::addColumn<qreal>("fingerDelta");
    QTest::addColumn<qreal>("expectedY");
    QTest::newRow("inside the range") << 3000.0 << qreal(TOP) << -200.0 << qreal(TOP - 200);
    QTest::newRow("down past the top") << 3000.0 << qreal(TOP) << 100.0 << qreal(TOP + 50);
    // overlap 3000 - 936 = 2064: the end is at 100 - 2064.
    QTest::newRow("up past the end") << 3000.0 << qreal(TOP - 2064) << -100.0 << qreal(TOP - 2064 - 50);
    QTest::newRow("short content, up") << 500.0 << qreal(TOP) << -100.0 << qreal(TOP - 50);
    QTest::newRow("short content, down") << 500.0 << qreal(TOP) << 100.0 << qreal(TOP + 50);
}

void TestScrollList::pullPastAnEndFollowsAtHalfSpeed()
{
    QFETCH(qreal, contentHeight);
    QFETCH(qreal, startY);
    QFETCH(qreal, fingerDelta);
    QFETCH(qreal, expectedY);
    build(contentHeight);
    content->setY(startY);
    drag(500, 500 + fingerDelta, 4, 20);
    QCOMPARE(content->y(), expectedY);
    QVERIFY(list->isMoving());
}

void TestScrollList::throwGlidesAndComesToRest()
{
    build(3000);
    drag(900, 300, 6, 20);   // 600 px up in 120 ms
    const qreal released = content->y();
    QCOMPARE(released, TOP - 600.0);
    stage->pointerRelease(QPointF(300, 300));
    QVERIFY(list->isMoving());
    clock->advance(200);
    QVERIFY(content->y() < released);   // still gliding upwards
    QVERIFY(list->isMoving());
    clock->advance(2500);
    QVERIFY(!list->isMoving());
    const qreal rest = content->y();
    QVERIFY(rest >= TOP - 2064 && rest <= TOP);
    QVERIFY(rest < released - 100);
    clock->advance(500);
    QCOMPARE(content->y(), rest);
    QCOMPARE(clock->frameListeners(), 0);   // nothing ticks at rest
}

void TestScrollList::releaseBeyondAnEndReturnsToIt()
{
    build(500);   // shorter than the rectangle: the only resting place is the top
    drag(500, 300, 4, 20);
    clock->advance(120);   // a still finger: the samples catch up, the release speed is 0
    stage->pointerMove(QPointF(300, 300));
    clock->advance(60);
    stage->pointerMove(QPointF(300, 300));
    QCOMPARE(content->y(), TOP - 100.0);
    stage->pointerRelease(QPointF(300, 300));
    clock->advance(2000);
    QCOMPARE(content->y(), qreal(TOP));
    QVERIFY(!list->isMoving());
}

void TestScrollList::quickTapStopsAGlideWhereItIs()
{
    build(3000);
    drag(500, 700, 4, 20);   // pulled down past the top, moving fast
    stage->pointerRelease(QPointF(300, 700));
    clock->advance(32);
    const qreal gliding = content->y();
    QVERIFY(gliding > TOP);
    stage->pointerPress(QPointF(300, 600));
    clock->advance(20);
    stage->pointerRelease(QPointF(300, 600));
    clock->advance(2000);
    QCOMPARE(content->y(), gliding);   // beyond the top, and it stays there
    // A later press that is held past the touch delay and released throws it back.
    stage->pointerPress(QPointF(300, 600));
    clock->advance(80);
    stage->pointerRelease(QPointF(300, 600));
    clock->advance(2000);
    QCOMPARE(content->y(), qreal(TOP));
}

void TestScrollList::heldPressAndTouchDelay_data()
{
    QTest::addColumn<QList<int>>("script");   // press at, release at, [press at, release at] in ms
    QTest::addColumn<bool>("returned");
    QTest::newRow("released within the delay") << QList<int>{0, 40} << false;
    QTest::newRow("held past the delay") << QList<int>{0, 60} << true;
    // The timer of the first press keeps running through its release; it drops the second press.
    QTest::newRow("second tap inside the first one's delay") << QList<int>{0, 10, 30, 70} << true;
    QTest::newRow("second tap after the first delay") << QList<int>{0, 10, 100, 120} << false;
}

void TestScrollList::heldPressAndTouchDelay()
{
    QFETCH(QList<int>, script);
    QFETCH(bool, returned);
    build(3000);
    content->setY(TOP + 120);   // left beyond the top, as by a quick tap on a glide
    int at = 0;
    for (int i = 0; i < script.size(); ++i) {
        clock->advance(script[i] - at);
        at = script[i];
        if (i % 2 == 0)
            stage->pointerPress(QPointF(300, 600));
        else
            stage->pointerRelease(QPointF(300, 600));
    }
    clock->advance(2000);
    QCOMPARE(content->y(), returned ? qreal(TOP) : qreal(TOP + 120));
    QVERIFY(!list->isMoving());
}

void TestScrollList::leavingTheVisibleRectangleEndsTheGesture_data()
{
    // The finger moves 50 a step from 400 (up) or from 700 (down) and then leaves the rectangle
    // into the title bar above it or the bar below it.
    QTest::addColumn<qreal>("startY");
    QTest::addColumn<qreal>("fromY");
    QTest::addColumn<qreal>("step");
    QTest::addColumn<qreal>("leaveAt");
    QTest::newRow("up into the title bar") << qreal(TOP) << 400.0 << -50.0 << 60.0;
    QTest::newRow("down into the bar below") << qreal(TOP - 1500) << 700.0 << 50.0 << 1060.0;
}

void TestScrollList::leavingTheVisibleRectangleEndsTheGesture()
{
    QFETCH(qreal, startY);
    QFETCH(qreal, fromY);
    QFETCH(qreal, step);
    QFETCH(qreal, leaveAt);
    build(3000);
    content->setY(startY);
    drag(fromY, fromY + 5 * step, 5, 20);
    QCOMPARE(content->y(), startY + 5 * step);
    clock->advance(20);
    stage->pointerMove(QPointF(300, leaveAt));
    const qreal left = startY + (leaveAt - fromY);
    QCOMPARE(content->y(), left);   // that move still counts
    clock->advance(20);
    stage->pointerMove(QPointF(300, leaveAt + step));
    // No longer follows the finger: the throw, with the speed so far, has it.
    QVERIFY(step < 0 ? content->y() <= left : content->y() >= left);
    QVERIFY(qAbs(content->y() - left) < qAbs(step));
    clock->advance(2000);
    QVERIFY(step < 0 ? content->y() < left : content->y() > left);
    QVERIFY(!list->isMoving());
    // The real release later changes nothing.
    const qreal rest = content->y();
    stage->pointerRelease(QPointF(300, leaveAt + step));
    clock->advance(2000);
    QCOMPARE(content->y(), rest);
}

void TestScrollList::pressDuringAThrowStopsItAndRowsSeeTheOldFlag()
{
    build(3000);
    QList<bool> seenByRow;
    row->addEventListener(PointerEvent::PRESS, [&](Event&) { seenByRow << list->isMoving(); });
    content->setY(TOP - 300);
    drag(300, 700, 4, 20);
    stage->pointerRelease(QPointF(300, 700));
    clock->advance(48);
    QVERIFY(list->isMoving());
    // Press where the row now is: the row's handler runs first, with the drag's flag.
    const qreal rowTop = content->y() + 20;
    QVERIFY(rowTop > TOP);
    stage->pointerPress(QPointF(300, rowTop + 50));
    QCOMPARE(seenByRow, QList<bool>{true});
    QVERIFY(!list->isMoving());
    const qreal stopped = content->y();
    clock->advance(40);
    stage->pointerRelease(QPointF(300, rowTop + 50));
    clock->advance(1000);
    QCOMPARE(content->y(), stopped);
    // The next press, with the list at rest, counts.
    stage->pointerPress(QPointF(300, stopped + 70));
    QCOMPARE(seenByRow, (QList<bool>{true, false}));
    stage->pointerRelease(QPointF(300, stopped + 70));
}

void TestScrollList::toEndAndWholePixels()
{
    build(VISIBLE + 300);
    list->listeyiSonaGetir();
    QCOMPARE(content->y(), TOP - 300.0);

    ScrollList fractional(content, 640.9, 930.6, 0, TOP);
    QCOMPARE(fractional.visibleRect(), QRectF(0, TOP, 640, 930));
    // Content height 0 takes the content's own height.
    QCOMPARE(fractional.contentHeight(), qreal(VISIBLE + 300));
    fractional.destroy();

    // listeyiGuncelle keeps the position unless asked for the end.
    content->setY(TOP - 10);
    list->listeyiGuncelle(content, false, 5000);
    QCOMPARE(content->y(), TOP - 10.0);
    list->listeyiGuncelle(content, true, 5000);
    QCOMPARE(content->y(), TOP - (5000.0 - VISIBLE));
}

void TestScrollList::destroyLetsGo()
{
    build(3000);
    QVERIFY(content->mask());
    const int before = owner->numChildren();
    list->destroy();
    QCOMPARE(content->mask(), nullptr);
    QCOMPARE(owner->numChildren(), before - 1);   // the mask is gone
    drag(600, 300, 4, 20);
    QCOMPARE(content->y(), qreal(TOP));
    QVERIFY(!list->isMoving());
    stage->pointerRelease(QPointF(300, 300));
}

namespace {
// The smallest list view: rows 100 high, 20 apart, reporting "row<i>" when tapped.
class NumberList : public ListView {
public:
    int rows = 0;
    NumberList()
    {
        titleBgHeight = 100;
        titleBottomHeight = 100;
    }

protected:
    void listLoader() override
    {
        for (int i = 0; i < rows; ++i) {
            auto* r = new DisplayObject(QStringLiteral("row%1").arg(i));
            r->graphics().fillRect(QRectF(0, 0, 600, 100), QColor(0xDC, 0xDE, 0xE3));
            r->setPos(20, 20 + i * 120);
            r->addEventListener(PointerEvent::CLICK, [r, i](Event&) {
                DataEvent tap(QStringLiteral("row%1").arg(i));
                r->dispatchEvent(tap);
            });
            addRow(r);
        }
        drawFiller(rowsBottom() + 40, 936);
        finishBuild();
    }
};
}  // namespace

void TestScrollList::listViewRebuildsAndDropsDraggedTaps()
{
    auto* view = new NumberList();
    stage->root()->addChild(view);
    QStringList taps;
    view->addEventListener(DataEvent::DATA, [&](Event& e) { taps << static_cast<DataEvent&>(e).text(); });
    view->rows = 20;
    view->initialize();
    QCOMPARE(view->container->y(), 100.0);
    QCOMPARE(view->containerHeight, 20 + 19 * 120 + 100 + 40.0);   // the last row's bottom and 40 more
    QVERIFY(view->scrollList());
    QCOMPARE(view->scrollList()->visibleRect(), QRectF(0, 100, 640, 936));

    stage->pointerPress(QPointF(300, 180));   // row0
    clock->advance(20);
    stage->pointerRelease(QPointF(300, 180));
    QCOMPARE(taps, QStringList{"row0"});

    drag(700, 160, 6, 20);   // ends on row0 after a drag
    stage->pointerRelease(QPointF(300, 160));
    clock->advance(2000);
    QCOMPARE(taps, QStringList{"row0"});
    QVERIFY(view->container->y() < 100);
    Snapshot::save(*stage, "kit_list_view_scrolled");   // rows clipped to the visible rectangle

    // Reopening shows the first row at the top, with the same scrolling list.
    ScrollList* before = view->scrollList();
    view->rows = 3;
    view->initialize();
    QCOMPARE(view->container->y(), 100.0);
    QCOMPARE(view->scrollList(), before);
    QCOMPARE(view->list_mc->numChildren(), 3);
    // A short list: the filler takes the minimum height, so a press below the rows drags.
    QCOMPARE(view->containerHeight, 936.0);
    QCOMPARE(stage->hitTest(QPointF(300, 900)), view->container);

    view->scrollRemove();
    QCOMPARE(view->scrollList(), nullptr);
    QCOMPARE(view->container->mask(), nullptr);
}

void TestScrollList::rebuildWhileMovingShowsTheTop_data()
{
    QTest::addColumn<bool>("released");
    QTest::newRow("during a throw") << true;
    QTest::newRow("during a drag") << false;
}

void TestScrollList::rebuildWhileMovingShowsTheTop()
{
    QFETCH(bool, released);
    auto* view = new NumberList();
    stage->root()->addChild(view);
    QStringList taps;
    view->addEventListener(DataEvent::DATA, [&](Event& e) { taps << static_cast<DataEvent&>(e).text(); });
    view->rows = 20;
    view->initialize();

    drag(900, 300, 6, 20);   // fast upwards
    if (released) {
        stage->pointerRelease(QPointF(300, 300));
        clock->advance(100);
    }
    QVERIFY(view->isMoving());
    QVERIFY(view->container->y() < 100);

    view->initialize();
    QCOMPARE(view->container->y(), 100.0);
    QVERIFY(!view->isMoving());
    // The finger that is still down moves on and lifts; the glide would have ended long since.
    clock->advance(20);
    stage->pointerMove(QPointF(300, 200));
    stage->pointerRelease(QPointF(300, 200));
    clock->advance(2000);
    QCOMPARE(view->container->y(), 100.0);
    QVERIFY(!view->isMoving());

    stage->pointerPress(QPointF(300, 180));   // row0, at the top again
    clock->advance(20);
    stage->pointerRelease(QPointF(300, 180));
    QCOMPARE(taps, QStringList{"row0"});
}

QTEST_MAIN(TestScrollList)
#include "test_scroll_list.moc"
