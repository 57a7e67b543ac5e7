#include "component/PictureArea/PictureArea.h"
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "screens/InboxReadList.h"
#include "screens/KursList.h"
#include "screens/list/InboxReadListClip.h"
#include "screens/list/PictureCard.h"
#include "settings/GeneralSettings.h"
#include "support/TestPlatform.h"
#include <QPointer>
#include <QtTest>
#include <functional>

namespace {
constexpr qreal TOP = 100;       // the title bar
constexpr qreal VISIBLE = 936;   // 1136 - 100 above - 100 below
constexpr qreal FOOT = TOP + VISIBLE;

// A list of records of known heights: each row a box as tall as its record that reports its
// position when tapped, 20 below the container's top and 40 of filler under the last. The rows'
// heights are guessed by `guess` before they are drawn (the true height without one).
class RecordList : public ListView {
public:
    QList<qreal> heights;
    std::function<qreal(int)> guess;
    bool opensAtEnd = false;
    QHash<int, int> made;   // rows made, by position

    RecordList()
    {
        titleBgHeight = TOP;
        titleBottomHeight = 100;
        container->setY(TOP);
    }
    QRectF onStage(int position) const
    {
        const DisplayObject* row = liveRow(position);
        return row ? row->mapRectToScene(row->contentBounds()) : QRectF();
    }
    qreal lowest() const { return TOP - qMax<qreal>(0, containerHeight - VISIBLE); }
    qreal trueContentHeight() const
    {
        qreal rows = 0;
        for (qreal h : heights)
            rows += h;
        return qMax(20 + rows + 40, VISIBLE);
    }

protected:
    int rowCount() const override { return int(heights.size()); }
    DisplayObject* makeRow(int position) override
    {
        ++made[position];
        auto* row = new DisplayObject(QStringLiteral("row%1").arg(position));
        row->graphics().fillRect(QRectF(0, 0, 600, heights.at(position)), Qt::white);
        row->setX(20);
        row->addEventListener(PointerEvent::CLICK, [row, position](Event&) {
            DataEvent tap(QStringLiteral("row%1").arg(position));
            row->dispatchEvent(tap);
        });
        return row;
    }
    qreal estimatedPitch(int position) const override { return guess ? guess(position) : heights.at(position); }
    qreal fitContent(qreal rowsEnd) override
    {
        drawFiller(rowsEnd + 40, VISIBLE);
        return qMax(rowsEnd + 40, VISIBLE);
    }
    void listLoader() override
    {
        showRows(20);
        scrolListGuncelle();
        if (opensAtEnd && containerHeight > VISIBLE)
            scrollList()->listeyiSonaGetir();
    }
};

QList<qreal> varied(int count)
{
    QList<qreal> heights;
    for (int i = 0; i < count; ++i)
        heights << 40 + (i * 37) % 190;
    return heights;
}
}  // namespace

// The rows of a long list near its view: drawn as they come near, dropped once far, placed by
// guessed heights corrected as rows are drawn without moving what the member sees, and the
// previous build's rows freed a few at a time. A 640 x 1136 screen, a view from 100 to 1036.
class TestKitListRows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void onlyRowsNearTheViewExist_data();
    void onlyRowsNearTheViewExist();
    void correctedHeightsKeepTheViewInPlace_data();
    void correctedHeightsKeepTheViewInPlace();
    void throwsComeToRestOnTheCorrectedBounds_data();
    void throwsComeToRestOnTheCorrectedBounds();
    void listOpensAtItsEnd_data();
    void listOpensAtItsEnd();
    void threadOpensWithItsLastBubbleAtTheFoot();
    void rebuildWhileRowsAreBeingFreed();
    void picturesAskedOncePerApproach();

private:
    RecordList* makeList(const QList<qreal>& heights, std::function<qreal(int)> guess = {});
    // Moves the content by dy as a drag does, and checks that every row that stays drawn moves
    // with it: nothing in view jumps while guesses are corrected.
    void step(qreal dy);
    // A drag of dy in four moves msPerMove apart, released, and the throw left to come to rest.
    void fling(qreal dy, int msPerMove);
    QStringList taps;

    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<Stage> stage;
    RecordList* list = nullptr;
};

void TestKitListRows::init()
{
    platform = std::make_unique<TestPlatform>();
    stage = std::make_unique<Stage>(QSize(640, 1136));
    Holders::resetAll();
    GeneralSettings::scaleFactor = 1;
    taps.clear();
    list = nullptr;
}

void TestKitListRows::cleanup()
{
    stage.reset();
    platform.reset();
}

RecordList* TestKitListRows::makeList(const QList<qreal>& heights, std::function<qreal(int)> guess)
{
    list = new RecordList();
    list->heights = heights;
    list->guess = std::move(guess);
    stage->root()->addChild(list);
    list->addEventListener(DataEvent::DATA, [this](Event& e) { taps << static_cast<DataEvent&>(e).text(); });
    return list;
}

void TestKitListRows::step(qreal dy)
{
    QHash<int, qreal> before;   // by position
    for (int i = 0; i < list->rowsLive(); ++i)
        before.insert(list->firstLiveRow() + i, list->liveRow(list->firstLiveRow() + i)->scenePos().y());
    const qreal target = qBound(list->lowest(), list->container->y() + dy, TOP);
    const qreal moved = target - list->container->y();
    list->container->setY(target);
    for (int i = 0; i < list->rowsLive(); ++i) {
        const int position = list->firstLiveRow() + i;
        if (before.contains(position))
            QCOMPARE(list->liveRow(position)->scenePos().y(), before.value(position) + moved);
    }
}

void TestKitListRows::fling(qreal dy, int msPerMove)
{
    // From near the view's foot upwards, from near its top downwards.
    const qreal from = dy < 0 ? FOOT - 20 : TOP + 20;
    stage->pointerPress(QPointF(320, from));
    for (int i = 1; i <= 4; ++i) {
        platform->clock.advance(msPerMove);
        stage->pointerMove(QPointF(320, from + dy * i / 4));
    }
    stage->pointerRelease(QPointF(320, from + dy));
    platform->clock.advance(3000);
}

void TestKitListRows::onlyRowsNearTheViewExist_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("300 rows") << 300;
    QTest::newRow("100,000 rows") << 100000;
}

void TestKitListRows::onlyRowsNearTheViewExist()
{
    QFETCH(int, count);
    makeList(QList<qreal>(count, 100));
    list->initialize();
    // The first frame: the rows in view; then the view and two more below it, nothing above.
    QCOMPARE(list->rowsLive(), int(std::ceil((VISIBLE - 20) / 100)));
    QVERIFY(platform->settle());
    QCOMPARE(list->firstLiveRow(), 0);
    QCOMPARE(list->rowsLive(), int(std::ceil((3 * VISIBLE - 20) / 100)));
    QCOMPARE(list->list_mc->children().size(), list->rowsLive());
    QCOMPARE(list->list_mc->children().first()->name(), QString("row0"));
    QCOMPARE(list->containerHeight, 20 + count * 100 + 40.0);
    QPointer<DisplayObject> first = list->liveRow(0);

    // In the middle: the rows within two views of it, and no others; in order in the holder.
    const int middle = count / 2;
    list->container->setY(TOP - (20 + middle * 100));
    QVERIFY(!first);
    QCOMPARE(list->onStage(middle).top(), TOP);
    const qreal viewTop = TOP - list->container->y();
    for (int i = 0; i < list->rowsLive(); ++i) {
        const int position = list->firstLiveRow() + i;
        const qreal top = 20 + position * 100;
        QVERIFY(top + 100 > viewTop - 2.5 * VISIBLE && top < viewTop + 3.5 * VISIBLE);
        QCOMPARE(list->liveRow(position)->y(), top);
        QCOMPARE(list->list_mc->children().at(i), list->liveRow(position));
    }
    QVERIFY(list->firstLiveRow() <= middle - int(2 * VISIBLE / 100));
    QVERIFY(list->firstLiveRow() + list->rowsLive() >= middle + int(3 * VISIBLE / 100));
    QVERIFY(list->rowsLive() < 70);

    // Half a view on and back: the rows above stay drawn and are not made again.
    const int made = list->made.value(middle - 3);
    list->container->setY(list->container->y() - VISIBLE / 2);
    list->container->setY(list->container->y() + VISIBLE / 2);
    QCOMPARE(list->made.value(middle - 3), made);

    // Back at the top the first rows are drawn afresh, and a tap on one reports its own record.
    list->container->setY(TOP);
    QCOMPARE(list->firstLiveRow(), 0);
    QCOMPARE(list->made.value(0), 2);
    QCOMPARE(list->onStage(3).top(), TOP + 20 + 300);
    platform->clock.advance(1000);
    stage->pointerPress(list->onStage(3).center());
    stage->pointerRelease(list->onStage(3).center());
    QCOMPARE(taps, QStringList{"row3"});
    // How far down rows were drawn: a little past the middle, not to the end.
    QVERIFY(list->rowsDrawn() > middle + 28 && list->rowsDrawn() < middle + 40);
}

void TestKitListRows::correctedHeightsKeepTheViewInPlace_data()
{
    QTest::addColumn<QList<qreal>>("heights");
    QTest::addColumn<qreal>("guess");
    QTest::newRow("taller than guessed") << QList<qreal>(400, 150) << 100.0;
    QTest::newRow("shorter than guessed") << QList<qreal>(400, 60) << 100.0;
    QTest::newRow("varied") << varied(400) << 100.0;
}

void TestKitListRows::correctedHeightsKeepTheViewInPlace()
{
    QFETCH(QList<qreal>, heights);
    QFETCH(qreal, guess);
    makeList(heights, [guess](int) { return guess; });
    list->initialize();
    QCOMPARE(list->onStage(0).top(), TOP + 20);

    // Straight to the end: the last row over the filler's 40 at the view's foot.
    list->scrollList()->listeyiSonaGetir();
    const int last = int(heights.size()) - 1;
    QVERIFY(list->liveRow(last));
    QCOMPARE(list->onStage(last).bottom() + 40, FOOT);
    QCOMPARE(list->container->y(), list->lowest());
    QCOMPARE(list->scrollList()->contentHeight(), list->containerHeight);
    // Straight back to the top and to the end again: the first row under the title bar.
    list->container->setY(TOP);
    QCOMPARE(list->container->y(), TOP);
    QCOMPARE(list->onStage(0).top(), TOP + 20);
    list->scrollList()->listeyiSonaGetir();
    QCOMPARE(list->onStage(last).bottom() + 40, FOOT);

    // Up to the top, as a finger drags: rows above the view draw and correct their guesses, and
    // what is in view moves only with the finger.
    while (list->container->y() < TOP)
        step(70);
    QCOMPARE(list->container->y(), TOP);
    QCOMPARE(list->onStage(0).top(), TOP + 20);
    QCOMPARE(list->liveRow(1)->y(), 20 + heights.at(0));
    // And down again: every row has been drawn once, the content is as tall as its rows.
    while (list->container->y() > list->lowest())
        step(-90);
    QCOMPARE(list->containerHeight, list->trueContentHeight());
    QCOMPARE(list->scrollList()->contentHeight(), list->trueContentHeight());
    QCOMPARE(list->onStage(last).bottom() + 40, FOOT);
}

void TestKitListRows::throwsComeToRestOnTheCorrectedBounds_data()
{
    QTest::addColumn<qreal>("guess");
    QTest::newRow("rows taller than guessed") << 60.0;
    QTest::newRow("rows shorter than guessed") << 300.0;
}

void TestKitListRows::throwsComeToRestOnTheCorrectedBounds()
{
    QFETCH(qreal, guess);
    const QList<qreal> heights = varied(600);   // about 81,000 pixels of rows
    makeList(heights, [guess](int) { return guess; });
    list->initialize();
    const int last = int(heights.size()) - 1;
    const auto inBounds = [&] { return list->container->y() >= list->lowest() && list->container->y() <= TOP; };

    // A throw quick enough for the end as guessed (about 42,000 pixels): where the rows turn
    // out taller, it glides on to the end they make.
    fling(-850, 1);
    QVERIFY(!list->isMoving());
    QVERIFY(inBounds());
    if (guess < 100) {
        QCOMPARE(list->container->y(), list->lowest());
        QCOMPARE(list->onStage(last).bottom() + 40, FOOT);
    }
    // Flung on: each throw comes to rest within the bounds as they stand, the last on the end.
    for (int throws = 0; throws < 100 && list->container->y() > list->lowest(); ++throws) {
        fling(-400, 10);
        QVERIFY(!list->isMoving());
        QVERIFY(inBounds());
    }
    QCOMPARE(list->container->y(), list->lowest());
    QCOMPARE(list->onStage(last).bottom() + 40, FOOT);
    // Released beyond the end, it comes back to it.
    fling(-300, 10);
    QCOMPARE(list->container->y(), list->lowest());

    // And back to the top: the first row 20 below the title bar, not short of it or past it.
    for (int throws = 0; throws < 100 && list->container->y() < TOP; ++throws) {
        fling(850, 1);
        QVERIFY(!list->isMoving());
        QVERIFY(inBounds());
    }
    QCOMPARE(list->container->y(), TOP);
    QCOMPARE(list->onStage(0).top(), TOP + 20);
}

void TestKitListRows::listOpensAtItsEnd_data()
{
    QTest::addColumn<qreal>("guess");   // 0: the true heights
    QTest::newRow("heights known") << 0.0;
    QTest::newRow("guessed too low") << 30.0;
    QTest::newRow("guessed too high") << 300.0;
}

void TestKitListRows::listOpensAtItsEnd()
{
    QFETCH(qreal, guess);
    const QList<qreal> heights = varied(5000);
    std::function<qreal(int)> guessing;
    if (guess > 0)
        guessing = [guess](int) { return guess; };
    makeList(heights, guessing);
    list->opensAtEnd = true;
    list->initialize();
    const int last = int(heights.size()) - 1;
    QVERIFY(list->liveRow(last));
    QCOMPARE(list->onStage(last).bottom() + 40, FOOT);
    QCOMPARE(list->container->y(), list->lowest());
    QVERIFY(!list->liveRow(0));
    QVERIFY(list->rowsLive() < 150);
    // Taps reach the rows at the end.
    stage->pointerPress(list->onStage(last).center());
    stage->pointerRelease(list->onStage(last).center());
    QCOMPARE(taps, QStringList{QStringLiteral("row%1").arg(last)});
}

// The message thread itself: bubbles of every length, their heights guessed from their texts,
// the last one's foot 20 above the view's foot as its list opens, the first ones not drawn.
void TestKitListRows::threadOpensWithItsLastBubbleAtTheFoot()
{
    User_db::IDENT_ID = QStringLiteral("10000000146");
    User_db::NAME = QStringLiteral("Mehmet Yılmaz");
    for (int i = 0; i < 3000; ++i) {
        const bool own = i % 3 == 0;
        const QString text = QString(QStringLiteral("Bilirkişilik başvurusu ")).repeated(1 + (i * 7) % 11)
                             + (i % 5 == 0 ? QStringLiteral("\nson satır\n") : QString());
        Inbox_db::read_ar.append(InboxReadMessage{QString::number(i), QStringLiteral("2026-12-03 12:00"),
                                                  own ? User_db::IDENT_ID : QStringLiteral("2"), QStringLiteral("Başkan"),
                                                  text, own ? QStringLiteral("0") : QStringLiteral("1")});
    }
    auto* thread = new InboxReadList();
    stage->root()->addChild(thread);
    thread->setOtherName(QStringLiteral("Başkan"));
    thread->setHeaderHeight(300);
    thread->initialize();
    const qreal foot = 1136 - InboxReadList::BOTTOM;
    auto* lastBubble = static_cast<InboxReadListClip*>(thread->list_mc->children().last());
    QCOMPARE(lastBubble->bg_num, 2999);
    QCOMPARE(lastBubble->bubble->mapRectToScene(lastBubble->bubble->contentBounds()).bottom() + 20, foot);
    QVERIFY(thread->list_mc->children().size() < 100);
    // Dragged up by two views, as a finger moves: the bubbles drawn on the way correct their
    // guesses above the view, and the last one moves with the finger, no more.
    const qreal y = lastBubble->scenePos().y();
    for (int i = 0; i < 18; ++i)
        thread->container->setY(thread->container->y() + 100);
    QCOMPARE(lastBubble->scenePos().y(), y + 1800);
}

void TestKitListRows::rebuildWhileRowsAreBeingFreed()
{
    makeList(QList<qreal>(10000, 100));
    list->initialize();
    list->container->setY(TOP - 500000);
    QList<QPointer<DisplayObject>> firstBuild;
    for (DisplayObject* row : list->list_mc->children())
        firstBuild << row;
    QVERIFY(firstBuild.size() > 30);

    // Rebuilt: the rows of the last build are out of the list and hidden, not freed yet.
    list->heights = QList<qreal>(8000, 120);
    list->initialize();
    QCOMPARE(list->container->y(), TOP);
    QVERIFY(std::all_of(firstBuild.cbegin(), firstBuild.cend(),
                        [](const QPointer<DisplayObject>& row) { return row && !row->isVisible() && !row->onStage(); }));
    QCOMPARE(list->list_mc->children().first()->name(), QString("row0"));
    QCOMPARE(list->onStage(1).top(), TOP + 20 + 120);

    // Again before their turn came: both builds' rows wait, the list shows the newest.
    list->container->setY(TOP - 300000);
    QList<QPointer<DisplayObject>> secondBuild;
    for (DisplayObject* row : list->list_mc->children())
        secondBuild << row;
    list->heights = QList<qreal>(5, 100);
    list->initialize();
    QCOMPARE(list->list_mc->children().size(), 5);
    QCOMPARE(stage->hitTest(list->onStage(2).center()), list->liveRow(2));
    // A press where rows of the old builds stood finds the filler, not an old row.
    QCOMPARE(stage->hitTest(QPointF(320, 1000)), list->container);

    QVERIFY(platform->settle());
    QVERIFY(std::none_of(firstBuild.cbegin(), firstBuild.cend(), [](const QPointer<DisplayObject>& row) { return row; }));
    QVERIFY(std::none_of(secondBuild.cbegin(), secondBuild.cend(), [](const QPointer<DisplayObject>& row) { return row; }));
    stage->pointerPress(list->onStage(4).center());
    stage->pointerRelease(list->onStage(4).center());
    QCOMPARE(taps, QStringList{"row4"});

    // The list going while rows still wait frees them with it.
    list->heights = QList<qreal>(100, 100);
    list->initialize();
    list->heights = QList<qreal>(1, 100);
    list->initialize();
    delete list;
    QVERIFY(platform->settle());
}

// A course card asks for its picture when it comes near the view, and once more only when it
// comes back after it was dropped far from the view.
void TestKitListRows::picturesAskedOncePerApproach()
{
    GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
    for (int i = 0; i < 200; ++i) {
        KursRecord course;
        course.id = QString::number(i);
        course.name = QStringLiteral("Kurs %1").arg(i);
        course.sbtarih = QStringLiteral("2027-04-05 09:00:00");
        course.kapasite = QStringLiteral("30");
        course.img = GeneralSettings::IMG_PATH + QStringLiteral("%1.png").arg(i);
        Kurs_db::list_ar.append(course);
    }
    const auto asked = [&](int card) {
        const QUrl url(QStringLiteral("http://img.example/%1.png").arg(card));
        int n = 0;
        for (const auto& request : std::as_const(platform->service.requests))
            n += request.method == QLatin1String("GET") && request.url == url ? 1 : 0;
        return n;
    };
    auto* cards = new KursList();
    stage->root()->addChild(cards);
    cards->initialize();
    QVERIFY(platform->settle());
    const int near = cards->rowsLive();
    QVERIFY(near >= 3 && near < 20);
    for (int i = 0; i < near; ++i)
        QCOMPARE(asked(i), 1);
    QCOMPARE(asked(near), 0);
    QCOMPARE(asked(100), 0);

    // A view down and back: the first cards never left the wider band and ask nothing again.
    const qreal top = cards->container->y();
    const qreal view = cards->scrollList()->visibleRect().height();
    cards->container->setY(top - view);
    QVERIFY(platform->settle());
    QVERIFY(cards->liveRow(0));
    cards->container->setY(top);
    QVERIFY(platform->settle());
    QCOMPARE(asked(0), 1);
    QCOMPARE(asked(near), 1);   // came near on the way

    // To the middle and back: the first cards were dropped, and ask once more.
    cards->container->setY(top - 100 * (PictureCard::estimatedHeight(14) + 20));
    QVERIFY(platform->settle());
    QVERIFY(!cards->liveRow(0));
    QCOMPARE(asked(100), 1);
    cards->container->setY(top);
    QVERIFY(platform->settle());
    QCOMPARE(asked(0), 2);
    QCOMPARE(asked(100), 1);
    QCOMPARE(asked(50), 0);   // passed by in one jump, never near

    // A rebuild's dropped cards wait to be freed, off the stage: a picture of theirs still
    // waiting for its turn is never asked for.
    platform->service.holdGets();
    cards->container->setY(top - 150 * (PictureCard::estimatedHeight(14) + 20));
    QCOMPARE(platform->service.getsOut(), 6);
    auto* dropped = new PictureArea(QSizeF(600, 337), QStringLiteral("kursIcon"), QPointF(300, 168), QRectF(0, 0, 600, 337));
    stage->root()->addChild(dropped);
    dropped->load(QStringLiteral("http://img.example/dropped.png"));
    stage->root()->removeChild(dropped);
    QVERIFY(dropped->leftStage());
    cards->initialize();
    while (!platform->service.heldGets().isEmpty()) {
        QVERIFY(platform->service.releaseGet(platform->service.heldGets().first()));
        QVERIFY(platform->settle());
    }
    for (const auto& request : std::as_const(platform->service.requests))
        QVERIFY(request.url.fileName() != QLatin1String("dropped.png"));
    delete dropped;
}

QTEST_MAIN(TestKitListRows)
#include "test_kit_list_rows.moc"
