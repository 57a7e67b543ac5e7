/*
 * Builds small element trees on a 640 by 1136 stage and checks who gets a tap, how labels measure
 * themselves and what cached rows look like. Most tests feed press, move and release points
 * straight to the stage, which finds the element hit and sends events from it up through its
 * containers; listeners write down what they get. One test goes through a real window instead,
 * because it needs the focus to move. The drawing tests render the stage to an image and compare
 * pixels. Points are in stage coordinates, while an element's position counts from its parent.
 */
#include "platform/display/DisplayObject.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <QtTest>
#include <memory>

// The display tree's hit rules: the topmost visible element that takes taps, labels that take
// none letting the tap through, press/release/click bubbling from the element hit, and the click
// going to what was pressed even when the press itself moved it.
class TestDisplayTree : public QObject {
    Q_OBJECT
private slots:
    void tapGoesToTopmostTarget();
    void hiddenAndMaskedElementsTakeNoTaps();
    void tapRules_data();
    void tapRules();
    void pointerEventsBubbleFromTheHitElement();
    void stageListenersFollowMovesAndReleasesAnywhere();
    void clickGoesToWhatWasPressed_data();
    void clickGoesToWhatWasPressed();
    void pressThroughTheWindowFindsItsTargetBeforeTheFocusMoves();
    void findVisibleTakesTheTopmostShown();
    void labelMeasuresWhatItDraws_data();
    void labelMeasuresWhatItDraws();
    void keptPicturesShowWhatIsDrawn_data();
    void keptPicturesShowWhatIsDrawn();
};

void TestDisplayTree::tapGoesToTopmostTarget()
{
    Stage stage(QSize(640, 1136));
    auto* screen = new DisplayObject("screen");
    stage.root()->addChild(screen);
    auto* button = new DisplayObject("giris_btn");
    button->graphics().fillRect(QRectF(0, 0, 200, 90), Qt::blue);
    // The button now covers (100,500) to (300,590). The label set 10 units inside it starts at
    // (110,510), so the press at (120,520) falls on the label's area and has to go through to the
    // button.
    button->setPos(100, 500);
    screen->addChild(button);
    auto* label = new TextLabel("label");
    label->setText("Giriş Yapın");
    label->setTapEnabled(false);
    label->setPos(10, 10);
    button->addChild(label);

    QStringList seen;
    // Listens on the container, not on the button: the click has to climb up, and its target must
    // still name the element that was hit.
    screen->addEventListener(PointerEvent::CLICK, [&](Event& e) {
        seen << static_cast<DisplayObject*>(e.target())->name();
    });
    stage.pointerPress(QPointF(120, 520));
    // Released one unit away from the press, as a finger would; that is still a click.
    stage.pointerRelease(QPointF(121, 521));
    QCOMPARE(seen, QStringList{"giris_btn"});

    // Released elsewhere: no click.
    stage.pointerPress(QPointF(120, 520));
    stage.pointerRelease(QPointF(10, 10));
    QCOMPARE(seen.size(), 1);
}

void TestDisplayTree::hiddenAndMaskedElementsTakeNoTaps()
{
    Stage stage(QSize(640, 1136));
    auto* owner = new DisplayObject("owner");
    stage.root()->addChild(owner);
    auto* content = new DisplayObject("content");
    // Filled with an opacity of 0: the area can't be seen but still takes taps, which lets a list
    // be tapped between its rows.
    content->graphics().fillRect(QRectF(0, 0, 640, 2000), Qt::white, 0);
    owner->addChild(content);
    auto* mask = new DisplayObject("mask");
    mask->graphics().fillRect(QRectF(0, 100, 640, 500), Qt::black);
    owner->addChild(mask);
    // The content reaches down to 2000, but the mask leaves only 100 to 600 open. A point at 300
    // hits it, while 50 and 700 lie on the content but outside the mask.
    content->setMask(mask);

    QCOMPARE(stage.hitTest(QPointF(50, 300)), content);
    QCOMPARE(stage.hitTest(QPointF(50, 50)), nullptr);
    QCOMPARE(stage.hitTest(QPointF(50, 700)), nullptr);
    // The mask belongs to the owner and stays where it is while the content scrolls under it.
    // Stage height 300 is now the content's own 500, still inside the window.
    content->setY(-200);
    QCOMPARE(stage.hitTest(QPointF(50, 300)), content);
    // Hiding the container is enough: the content's own flag is untouched, yet it takes no more
    // taps.
    owner->setVisible(false);
    QCOMPARE(stage.hitTest(QPointF(50, 300)), nullptr);
}

void TestDisplayTree::tapRules_data()
{
    // A screen with a button "giris_btn" (0,0)-(200,100) and above it a child "cover" of the
    // same size, set up per row; the cover's label "cover_txt" lies inside it.
    QTest::addColumn<bool>("coverTaps");
    QTest::addColumn<bool>("coverChildren");
    QTest::addColumn<bool>("coverVisible");
    QTest::addColumn<qreal>("coverAlpha");
    QTest::addColumn<bool>("labelTaps");
    QTest::addColumn<QString>("hit");
    // The fill's opacity of 0 doesn't matter, and the label, lying above it, is hit first.
    QTest::newRow("a transparent fill takes taps") << true << true << true << 0.0 << true << "cover_txt";
    QTest::newRow("a label taking none lets its box have it") << true << true << true << 0.0 << false << "cover";
    // With its children closed the container answers for them, even at a point where a label that
    // takes taps lies.
    QTest::newRow("children closed: the container is the target") << true << false << true << 1.0 << true << "cover";
    QTest::newRow("closed and untappable: the tap falls through") << false << false << true << 1.0 << true
                                                                   << "giris_btn";
    // Taking no taps itself doesn't close the box for its children. That needs the second switch,
    // as the row above this one shows.
    QTest::newRow("untappable box, its label still takes taps") << false << true << true << 1.0 << true
                                                                << "cover_txt";
    QTest::newRow("untappable box and label: falls through") << false << true << true << 1.0 << false << "giris_btn";
    QTest::newRow("hidden cover: the button below") << true << true << false << 1.0 << true << "giris_btn";
}

void TestDisplayTree::tapRules()
{
    QFETCH(bool, coverTaps);
    QFETCH(bool, coverChildren);
    QFETCH(bool, coverVisible);
    QFETCH(qreal, coverAlpha);
    QFETCH(bool, labelTaps);
    QFETCH(QString, hit);

    Stage stage(QSize(640, 1136));
    auto* screen = new DisplayObject("screen");
    stage.root()->addChild(screen);
    auto* button = new DisplayObject("giris_btn");
    button->graphics().fillRect(QRectF(0, 0, 200, 100), Qt::blue);
    screen->addChild(button);
    auto* cover = new DisplayObject("cover");
    cover->graphics().fillRect(QRectF(0, 0, 200, 100), Qt::red, coverAlpha);
    cover->setTapEnabled(coverTaps);
    cover->setTapChildren(coverChildren);
    cover->setVisible(coverVisible);
    screen->addChild(cover);
    auto* label = new TextLabel("cover_txt");
    label->setFont(FontSettings::font(FontSettings::regularFont, 28));
    label->setText("Giriş");
    // Makes the label's area reach from 10 to 190 whatever the font measures, so the first point
    // below lies on it and the second beside it.
    label->setBoxWidth(180);
    label->setPos(10, 10);
    label->setTapEnabled(labelTaps);
    cover->addChild(label);

    QCOMPARE(stage.hitTest(QPointF(20, 20))->name(), hit);
    // Outside the label but inside the boxes, the label plays no part.
    const QString belowLabel = hit == "cover_txt" ? (coverTaps ? "cover" : "giris_btn") : hit;
    // The point is right of the label's edge at 190 but within both boxes. Where the label was hit
    // before, the cover takes this tap if it takes any, otherwise the button below; in the other
    // rows the answer stays the same.
    QCOMPARE(stage.hitTest(QPointF(195, 95))->name(), belowLabel);
}

void TestDisplayTree::pointerEventsBubbleFromTheHitElement()
{
    Stage stage(QSize(640, 1136));
    auto* screen = new DisplayObject("screen");
    stage.root()->addChild(screen);
    auto* list = new DisplayObject("list");
    screen->addChild(list);
    auto* row = new DisplayObject("row0");
    row->graphics().fillRect(QRectF(0, 0, 640, 100), Qt::white);
    // The row covers 200 to 300 on the stage, so the press at 210 is 10 units inside it.
    row->setY(200);
    list->addChild(row);
    auto* label = new TextLabel("row_txt");
    label->setText("Satır");
    label->setTapEnabled(false);
    row->addChild(label);

    QStringList seen;
    // Every element in the chain listens to all three events. The lambda copies the element and
    // the event name, because both change with the loop, and refers to the shared list.
    for (DisplayObject* o : {static_cast<DisplayObject*>(row), list, screen})
        for (const QString& type : {PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK})
            o->addEventListener(type, [&seen, o, type](Event& e) {
                // Written as listener, event, target. The target has to read row0 in every line,
                // whoever is listening.
                seen << QStringLiteral("%1:%2:%3")
                            .arg(o->name(), type, static_cast<DisplayObject*>(e.target())->name());
            });
    stage.addEventListener(PointerEvent::RELEASE, [&](Event&) { seen << "stage:release"; });

    stage.pointerPress(QPointF(10, 210));
    stage.pointerRelease(QPointF(12, 212));
    // The row's own handlers before its list's; the stage's release after the element's, and
    // the click last.
    QCOMPARE(seen, (QStringList{"row0:press:row0", "list:press:row0", "screen:press:row0", "row0:release:row0",
                                "list:release:row0", "screen:release:row0", "stage:release", "row0:click:row0",
                                "list:click:row0", "screen:click:row0"}));

    // A listener that stops the propagation keeps the event from the containers above.
    seen.clear();
    // A second click listener on the list, next to the one that writes. The list's own entry is
    // therefore still written, and only the screen above it misses the click.
    list->addEventListener(PointerEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    stage.pointerPress(QPointF(10, 210));
    stage.pointerRelease(QPointF(10, 210));
    QVERIFY(seen.contains("list:click:row0"));
    QVERIFY(!seen.contains("screen:click:row0"));
    // Stopping the click has no effect on the press, which reached the screen before.
    QVERIFY(seen.contains("screen:press:row0"));
}

void TestDisplayTree::stageListenersFollowMovesAndReleasesAnywhere()
{
    Stage stage(QSize(640, 1136));
    auto* row = new DisplayObject("row0");
    row->graphics().fillRect(QRectF(0, 0, 640, 100), Qt::white);
    stage.root()->addChild(row);
    int rowClicks = 0;
    row->addEventListener(PointerEvent::CLICK, [&](Event&) { ++rowClicks; });
    QList<QPointF> moves;
    QList<DisplayObject*> hits;
    stage.addEventListener(PointerEvent::MOVE, [&](Event& e) {
        // The stage tells where the pointer is and which element lies under it; off every element
        // that is null, so a listener must not use it unchecked.
        moves << static_cast<PointerEvent&>(e).stagePos();
        hits << static_cast<PointerEvent&>(e).hit();
    });
    int releases = 0;
    stage.addEventListener(PointerEvent::RELEASE, [&](Event&) { ++releases; });

    stage.pointerPress(QPointF(50, 50));
    stage.pointerMove(QPointF(50, 80));
    stage.pointerMove(QPointF(50, 700));   // off every element
    stage.pointerRelease(QPointF(50, 700));
    // The second move is off the row and is still reported, so a drag can be followed beyond the
    // element it began on.
    QCOMPARE(moves, (QList<QPointF>{QPointF(50, 80), QPointF(50, 700)}));
    QCOMPARE(hits, (QList<DisplayObject*>{row, nullptr}));
    QCOMPARE(releases, 1);
    // The press was on the row but the release wasn't, so there is no click.
    QCOMPARE(rowClicks, 0);

    // A press on nothing still ends with the stage's release, and clicks nothing.
    stage.pointerPress(QPointF(50, 700));
    // The reverse case: the release is on the row, but the row was never pressed.
    stage.pointerRelease(QPointF(50, 50));
    QCOMPARE(releases, 2);
    QCOMPARE(rowClicks, 0);
}

void TestDisplayTree::clickGoesToWhatWasPressed_data()
{
    // A button (100,500)-(300,590) with another element right below it, (100,600)-(300,690),
    // pressed at the button's centre (200,545); between the press and the release the row's change
    // is made, as a press handler or a field's focus-out would make it.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("released on it") << "none" << QPointF(210, 550) << "giris_btn";
    QTest::newRow("released off it") << "none" << QPointF(10, 10) << "";
    // The element below wasn't pressed and the button wasn't released on, so neither is clicked.
    QTest::newRow("released on the one below") << "none" << QPointF(200, 645) << "";
    // Moved up by 110, the button covers 390 to 480 and the one below it 490 to 580. The release
    // at 545 is therefore over the other element, yet it is where the button was when pressed, and
    // the click goes to the button.
    QTest::newRow("moved up: released where it was, on the one below now")
        << "up" << QPointF(200, 545) << "giris_btn";
    // The new place counts as well: 435 is the middle of 390 to 480.
    QTest::newRow("moved up: released on its new place") << "up" << QPointF(200, 435) << "giris_btn";
    QTest::newRow("moved up: released where neither was") << "up" << QPointF(10, 10) << "";
    // At 495 the pointer is over the other element, above the button's old place, which began at
    // 500, and below its new one, which ends at 480. Nothing is clicked, above all not the element
    // that was never pressed.
    QTest::newRow("moved up: released on the one below, off its old place") << "up" << QPointF(200, 495) << "";
    // Both elements are now at 700 and below, so nothing lies under the release. The place of the
    // press alone is enough for the click.
    QTest::newRow("moved down: released where it was, on nothing now") << "down" << QPointF(200, 545)
                                                                        << "giris_btn";
    // In this row and the two after it the release is again where the press was, but that doesn't
    // help a button that is hidden, gone from the stage or under an overlay.
    QTest::newRow("hidden") << "hidden" << QPointF(200, 545) << "";
    QTest::newRow("taken off the stage") << "removed" << QPointF(200, 545) << "";
    QTest::newRow("covered by an overlay that came up") << "covered" << QPointF(200, 545) << "";
}

void TestDisplayTree::clickGoesToWhatWasPressed()
{
    QFETCH(QString, change);
    QFETCH(QPointF, release);
    QFETCH(QString, clicked);

    Stage stage(QSize(640, 1136));
    auto* screen = new DisplayObject("screen");
    stage.root()->addChild(screen);
    auto* button = new DisplayObject("giris_btn");
    button->graphics().fillRect(QRectF(0, 0, 200, 90), Qt::blue);
    button->setPos(100, 500);
    screen->addChild(button);
    auto* below = new DisplayObject("check_mc");
    below->graphics().fillRect(QRectF(0, 0, 200, 90), Qt::gray);
    below->setPos(100, 600);
    screen->addChild(below);
    // Owns the button once it has been taken off the stage; otherwise it belongs to the tree.
    std::unique_ptr<DisplayObject> removed;

    QStringList seen;
    for (DisplayObject* o : {button, below})
        o->addEventListener(PointerEvent::CLICK, [&seen, o](Event&) { seen << o->name(); });

    stage.pointerPress(QPointF(200, 545));
    if (change == "up") {
        // Everything below a folded notice moves up by the same step.
        button->setY(390);
        below->setY(490);
    } else if (change == "down") {
        button->setY(700);
        below->setY(800);
    } else if (change == "hidden") {
        button->setVisible(false);
    } else if (change == "removed") {
        screen->removeChild(button);
        // The button lives on until the test ends, so the release meets an element that is off the
        // stage but not deleted.
        removed.reset(button);
    } else if (change == "covered") {
        auto* overlay = new DisplayObject("overlay");
        overlay->graphics().fillRect(QRectF(0, 0, 640, 1136), Qt::black, 0.5);
        // Added to the root after the screen, so it lies above everything on it and also covers
        // the place the button is in now.
        stage.root()->addChild(overlay);
    }
    stage.pointerRelease(release);
    QCOMPARE(seen, clicked.isEmpty() ? QStringList() : QStringList{clicked});

    // The next tap starts afresh: a press on nothing clicks nothing, wherever it is released.
    seen.clear();
    stage.pointerPress(QPointF(10, 10));
    // Released where the button was pressed before: if the stage still remembered that press, this
    // would click a second time.
    stage.pointerRelease(QPointF(200, 545));
    QVERIFY(seen.isEmpty());
}

void TestDisplayTree::pressThroughTheWindowFindsItsTargetBeforeTheFocusMoves()
{
    // A field whose focus-out moves the button away, the way a notice shown while it is edited
    // folds away: a real press on the button, outside the field, must still tap the button.
    Stage stage(QSize(640, 1136));
    auto* button = new DisplayObject("giris_btn");
    button->graphics().fillRect(QRectF(0, 0, 200, 90), Qt::blue);
    button->setPos(100, 500);
    stage.root()->addChild(button);
    int clicks = 0;
    button->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
    // Lives on the stage's field host, so it is declared after the stage and destroyed before it.
    NativeTextField field(false, stage.fieldHost());
    field.setViewPort(QRectF(100, 100, 400, 60));
    // Runs inside the handling of the press, before the release comes. It moves the button from
    // 500 to 380, away from under the pointer.
    field.onFocusOut = [button] { button->setY(button->y() - 120); };

    QGraphicsView* view = stage.view();
    stage.show();
    view->activateWindow();
    // A field can hold the focus only in an active window, so the test waits for the window first
    // and for the field after that.
    QVERIFY(QTest::qWaitForWindowActive(view));
    field.assignFocus();
    QVERIFY(QTest::qWaitFor([&] { return field.hasFocus(); }, 1000));

    // The mouse functions take positions in the view's own pixels, so the stage point is
    // converted. It is worked out once and used for press and release, as a finger that doesn't
    // move.
    const QPoint centre = view->mapFromScene(QPointF(200, 545));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(!field.hasFocus());
    // Both checks come between press and release and show that the case really arose: the focus is
    // gone and the button now covers 380 to 470, while the pointer is still at 545.
    QCOMPARE(button->y(), qreal(380));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    // The stage had found the button before the focus moved. Had it looked afterwards, it would
    // have found nothing at 545 and there would be no click.
    QCOMPARE(clicks, 1);

    // With the field no longer focused, a tap on the button where it is now is a plain tap.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(200, 425)));
    QCOMPARE(clicks, 2);
    // 425 is the middle of the button's new place. It hasn't moved again, because the field had no
    // focus left to lose.
    QCOMPARE(button->y(), qreal(380));
}

void TestDisplayTree::findVisibleTakesTheTopmostShown()
{
    Stage stage(QSize(640, 1136));
    auto* lower = new DisplayObject("login");
    auto* upper = new DisplayObject("overlay");
    stage.root()->addChild(lower);
    stage.root()->addChild(upper);
    // Two elements with the same name, one in each container, and neither has a drawing: the
    // search goes by name, order and visibility.
    auto* a = new DisplayObject("gonder_btn");
    auto* b = new DisplayObject("gonder_btn");
    lower->addChild(a);
    upper->addChild(b);
    QCOMPARE(stage.findVisible("gonder_btn"), b);
    // Hides the container and not the element itself; the search must then skip the upper one and
    // take the one below.
    upper->setVisible(false);
    QCOMPARE(stage.findVisible("gonder_btn"), a);
    lower->setVisible(false);
    QCOMPARE(stage.findVisible("gonder_btn"), nullptr);
    QCOMPARE(stage.findVisible("none"), nullptr);
}

namespace {
// The columns that hold ink of the text colour, as [first, last] in stage pixels.
QPair<int, int> inkColumns(const QImage& image, const QRect& area)
{
    // Stays -1 when no dark pixel is found, which callers use to tell an empty area from ink in
    // column 0.
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 200) {
                // Set at the first column with ink, while the last one moves on with each further
                // column. Ink from 120 to 180 gives {120, 180}, whatever gaps lie between.
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough for a column, so the rest of it needn't be read.
                break;
            }
    return {first, last};
}
}  // namespace

void TestDisplayTree::labelMeasuresWhatItDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("lines");
    QTest::newRow("left") << "Giriş Yapılıyor" << int(TextLabel::Align::Left) << true << 1;
    QTest::newRow("centre") << "Lütfen Bekleyiniz." << int(TextLabel::Align::Center) << true << 1;
    QTest::newRow("right") << "ŞUBAT" << int(TextLabel::Align::Right) << true << 1;
    QTest::newRow("unwrapped centre") << "VAZGEÇ" << int(TextLabel::Align::Center) << false << 1;
    // The empty line between the two breaks counts as a line and takes up height, hence three.
    QTest::newRow("a break") << "Giriş Yapılıyor\n\nLütfen Bekleyiniz." << int(TextLabel::Align::Center) << true << 3;
    // The two characters of the break count as one; taken apart they would give an empty line and
    // a count of three.
    QTest::newRow("a Windows break is one") << "Birinci satır\r\nİkinci satır" << int(TextLabel::Align::Left) << true
                                            << 2;
    QTest::newRow("long text wraps in the width")
        << "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz." << int(TextLabel::Align::Left) << true
        << 4;
}

void TestDisplayTree::labelMeasuresWhatItDraws()
{
    QFETCH(QString, text);
    QFETCH(int, align);
    QFETCH(bool, wrap);
    QFETCH(int, lines);

    Stage stage(QSize(640, 1136));
    auto* page = new DisplayObject("page");
    // A white ground, so that every dark pixel found later belongs to the label.
    page->graphics().fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    stage.root()->addChild(page);
    auto* label = new TextLabel("label");
    label->setFont(FontSettings::font(FontSettings::semiBoldFont, 30));
    label->setAlign(TextLabel::Align(align));
    label->setWrap(wrap);
    label->setBoxWidth(400);
    label->setText(text);
    label->setPos(100, 100);
    page->addChild(label);

    QCOMPARE(label->lineCount(), lines);
    QVERIFY(label->textWidth() <= 400);
    // The height follows the text, but the width below is that of the box, even when the text is
    // narrower.
    QCOMPARE(label->height(), label->textHeight());
    QCOMPARE(label->width(), 400.0);
    const qreal lineHeight = QFontMetricsF(label->font()).height();
    // Allows one unit per line, since the label may round each line's height on its own.
    QVERIFY(qAbs(label->textHeight() - lines * lineHeight) <= lines);

    // The ink lies inside the measured width, and at the side the alignment asks for.
    const QImage image = stage.render();
    // The area begins 10 pixels left of the box and ends 10 right of it, so ink that runs out of
    // the box is found too and not cut off unseen.
    const auto [first, last] = inkColumns(image, QRect(90, 100, 420, qCeil(label->textHeight())));
    QVERIFY(first >= 0);
    // Where the text should begin in a box from 100 to 500. A text 200 wide starts at 100 when set
    // left, at 300 when set right and at 200 when centred.
    const qreal measuredLeft = align == int(TextLabel::Align::Left)     ? 100
                               : align == int(TextLabel::Align::Right) ? 500 - label->textWidth()
                                                                        : 300 - label->textWidth() / 2;
    if (lines == 1) {
        // Letters don't fill their measured width to the edge, so the ink may start up to 4 pixels
        // late, but no more than 1 early. The right end is checked the same way.
        QVERIFY2(first >= measuredLeft - 1 && first <= measuredLeft + 4, qPrintable(QString::number(first)));
        QVERIFY2(last <= measuredLeft + label->textWidth() + 1 && last >= measuredLeft + label->textWidth() - 4,
                 qPrintable(QString::number(last)));
    } else {
        // Lines of different length start at different places, so with several lines only the box
        // itself is checked, with one pixel to spare on each side.
        QVERIFY(first >= 99);
        QVERIFY(last <= 501);
    }
    // Nothing is drawn below the measured height.
    const int bottom = 100 + qCeil(label->textHeight());
    // Looks at 40 pixel rows under the text. -1 means no ink, so a list that stacks elements by
    // textHeight() gets no overlap.
    QCOMPARE(inkColumns(image, QRect(90, bottom + 1, 420, 40)).first, -1);
}

namespace {
// A list row as the lists draw theirs: a drawing of its own and a label above it.
DisplayObject* sampleRow(bool rounded)
{
    // The caller gets the row without a parent and has to add it to a stage, which then owns it.
    auto* row = new DisplayObject("row");
    if (rounded) {
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, 600, 120), 16, 16);
        row->graphics().fillPath(card, QColor(0xF2F2F2));
    } else {
        row->graphics().fillRect(QRectF(0, 0, 600, 120), Qt::white);
    }
    // A thin line along the lower edge, in both forms. It is a plain rectangle, so in the rounded
    // row the card alone makes the difference.
    row->graphics().fillRect(QRectF(0, 118, 600, 2), QColor(0xDDDDDD));
    auto* label = new TextLabel("title_txt");
    label->setBoxWidth(560);
    label->setText("Topraklama ve Yıldırımdan Korunma Semineri");
    label->setPos(20, 30);
    row->addChild(label);
    return row;
}
}  // namespace

void TestDisplayTree::keptPicturesShowWhatIsDrawn_data()
{
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<bool>("redrawn");   // the drawing changed after the row was kept as a picture
    QTest::addColumn<bool>("keptFirst");
    QTest::addColumn<bool>("keptAfter");
    // Rectangles aren't kept as a picture even when that is asked for; a rounded card is. The last
    // two rows change the drawing from one kind to the other, and the choice has to follow.
    QTest::newRow("plain rectangles") << false << false << false << false;
    QTest::newRow("rounded card") << true << false << true << true;
    QTest::newRow("rectangles become a card") << false << true << false << true;
    QTest::newRow("card becomes rectangles") << true << true << true << false;
}

void TestDisplayTree::keptPicturesShowWhatIsDrawn()
{
    QFETCH(bool, rounded);
    QFETCH(bool, redrawn);
    QFETCH(bool, keptFirst);
    QFETCH(bool, keptAfter);

    // The same rows, one kept as a picture and one painted each time, must look the same at every
    // position, also once the kept one has been put down and its drawing changed.
    Stage kept(QSize(640, 400));
    Stage painted(QSize(640, 400));
    // Two separate but equal rows, since an element can be on one stage only.
    DisplayObject* rows[] = {sampleRow(rounded), sampleRow(rounded)};
    kept.root()->addChild(rows[0]);
    painted.root()->addChild(rows[1]);
    // Just a request. Whether the row is really kept shows in its cache mode, which the next line
    // compares with the data row.
    rows[0]->setCacheAsBitmap(true);
    QCOMPARE(rows[0]->cacheMode() == QGraphicsItem::DeviceCoordinateCache, keptFirst);
    for (DisplayObject* row : rows)
        row->setPos(20, 40);
    // Drawn after the row was moved, so a kept picture that is put down in the wrong place or
    // blurred would show as a difference.
    QCOMPARE(kept.render(), painted.render());

    if (redrawn) {
        for (DisplayObject* row : rows) {
            // Removes the row's own drawing and leaves its label. The new drawing has another form
            // and another colour, so an outdated picture can't pass for it.
            row->graphics().clear();
            if (rounded) {
                row->graphics().fillRect(QRectF(0, 0, 600, 120), QColor(0xFFEEDD));
            } else {
                QPainterPath card;
                card.addRoundedRect(QRectF(0, 0, 600, 120), 16, 16);
                row->graphics().fillPath(card, QColor(0xDDEEFF));
            }
        }
    }
    // Nobody has asked for the cache again: the row has to choose anew when its drawing changes.
    QCOMPARE(rows[0]->cacheMode() == QGraphicsItem::DeviceCoordinateCache, keptAfter);
    for (DisplayObject* row : rows)
        row->setPos(20, 200);
    // Compares once more at another position, after the change, so that both a stale picture and a
    // misplaced one would be noticed.
    QCOMPARE(kept.render(), painted.render());
    // The request stays as it was set, also in the rows where rectangles are painted each time.
    // The getter therefore tells what was asked for, not what is in use.
    QVERIFY(rows[0]->cacheAsBitmap());
}

QTEST_MAIN(TestDisplayTree)
#include "test_display_tree.moc"
