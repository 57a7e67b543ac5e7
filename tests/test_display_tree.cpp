#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include <QApplication>
#include <QtTest>

// The display tree's hit rules: the topmost visible element that takes taps, labels that take
// none letting the tap through, and press/release/click bubbling from the element hit.
class TestDisplayTree : public QObject {
    Q_OBJECT
private slots:
    void tapGoesToTopmostTarget();
    void hiddenAndMaskedElementsTakeNoTaps();
};

void TestDisplayTree::tapGoesToTopmostTarget()
{
    Stage stage(QSize(640, 1136));
    auto* screen = new DisplayObject("screen");
    stage.root()->addChild(screen);
    auto* button = new DisplayObject("giris_btn");
    button->graphics().fillRect(QRectF(0, 0, 200, 90), Qt::blue);
    button->setPos(100, 500);
    screen->addChild(button);
    auto* label = new TextLabel("label");
    label->setText("Giriş Yapın");
    label->setTapEnabled(false);
    label->setPos(10, 10);
    button->addChild(label);

    QStringList seen;
    screen->addEventListener(PointerEvent::CLICK, [&](Event& e) {
        seen << static_cast<DisplayObject*>(e.target())->name();
    });
    stage.pointerPress(QPointF(120, 520));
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
    content->graphics().fillRect(QRectF(0, 0, 640, 2000), Qt::white, 0);
    owner->addChild(content);
    auto* mask = new DisplayObject("mask");
    mask->graphics().fillRect(QRectF(0, 100, 640, 500), Qt::black);
    owner->addChild(mask);
    content->setMask(mask);

    QCOMPARE(stage.hitTest(QPointF(50, 300)), content);
    QCOMPARE(stage.hitTest(QPointF(50, 50)), nullptr);
    QCOMPARE(stage.hitTest(QPointF(50, 700)), nullptr);
    content->setY(-200);
    QCOMPARE(stage.hitTest(QPointF(50, 300)), content);
    owner->setVisible(false);
    QCOMPARE(stage.hitTest(QPointF(50, 300)), nullptr);
}

QTEST_MAIN(TestDisplayTree)
#include "test_display_tree.moc"
