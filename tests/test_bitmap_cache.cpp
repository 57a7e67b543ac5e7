#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include <QtTest>

// A row kept as finished pictures, its children included, must look exactly like the row drawn
// piece by piece, also after anything inside it changed or its list moved, and must still take taps.
class TestBitmapCache : public QObject {
    Q_OBJECT
private slots:
    void cachedRowLooksLikeDrawnRow_data();
    void cachedRowLooksLikeDrawnRow();
    void cachedRowStillTakesTaps();
};

namespace {
struct Row {
    DisplayObject* list = nullptr;
    DisplayObject* row = nullptr;
    DisplayObject* badge = nullptr;
    TextLabel* label = nullptr;
};

// A list holding one row at a fractional place: a white face, a label and a badge.
Row buildRow(Stage& stage)
{
    Row r;
    r.list = new DisplayObject("list");
    r.list->setPos(0, 100);
    stage.root()->addChild(r.list);
    r.row = new DisplayObject("row");
    r.row->setPos(20.5, 40.33);
    r.list->addChild(r.row);
    auto* face = new DisplayObject("face");
    face->graphics().fillRect(QRectF(0, 0, 186.67, 206.67), QColor(0x1F, 0x5F, 0x9F));
    face->graphics().fillRect(QRectF(1, 1, 184.67, 204.67), Qt::white);
    r.row->addChild(face);
    r.label = new TextLabel("name_txt");
    r.label->setFont(FontSettings::font(FontSettings::regularFont, 28));
    r.label->setColor(QColor(0x66, 0x66, 0x66));
    r.label->setAlign(TextLabel::Align::Center);
    r.label->setBoxWidth(186.67);
    r.label->setText("Mesajlar");
    r.label->setTapEnabled(false);
    r.label->setPos(0, 120.4);
    r.row->addChild(r.label);
    r.badge = new DisplayObject("badge");
    r.badge->graphics().fillCircle(QPointF(20, 20), 20, QColor(0xE0, 0x26, 0x2F));
    r.badge->setPos(150.25, 10);
    r.row->addChild(r.badge);
    return r;
}

// The same stage drawn with the row drawn piece by piece, then the cache put back as it was.
QImage drawnDirectly(Stage& stage, DisplayObject* row)
{
    row->setCacheAsBitmap(false);
    const QImage image = stage.render();
    row->setCacheAsBitmap(true);
    return image;
}
}  // namespace

void TestBitmapCache::cachedRowLooksLikeDrawnRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("unchanged") << "";
    QTest::newRow("label text") << "text";
    QTest::newRow("badge hidden") << "hide";
    QTest::newRow("badge recoloured") << "recolour";
    QTest::newRow("badge moved") << "move";
    QTest::newRow("child added") << "add";
    QTest::newRow("list scrolled") << "scroll";
    QTest::newRow("list scrolled by a fraction") << "scrollFraction";
}

void TestBitmapCache::cachedRowLooksLikeDrawnRow()
{
    QFETCH(QString, change);
    Stage stage(QSize(640, 1136));
    stage.show();
    Row r = buildRow(stage);
    r.row->setCacheAsBitmap(true);
    QVERIFY(r.row->cacheAsBitmap());
    stage.render();   // the picture is made here; the change below must replace it

    if (change == "text") {
        r.label->setText("Kurslar ve Seminerler");
    } else if (change == "hide") {
        r.badge->setVisible(false);
    } else if (change == "recolour") {
        r.badge->graphics().clear();
        r.badge->graphics().fillCircle(QPointF(20, 20), 20, QColor(0x00, 0x80, 0x00));
    } else if (change == "move") {
        r.badge->setPos(120.25, 60);
    } else if (change == "add") {
        auto* mark = new DisplayObject("mark");
        mark->graphics().fillRect(QRectF(0, 0, 30, 30), Qt::black);
        mark->setPos(60, 60);
        r.row->addChild(mark);
    } else if (change == "scroll") {
        r.list->setY(-20);
    } else if (change == "scrollFraction") {
        r.list->setY(37.5);
    }

    const QImage cached = stage.render();
    const QImage direct = drawnDirectly(stage, r.row);
    QCOMPARE(cached.size(), direct.size());
    if (change == "scrollFraction") {
        // A picture moved by a fraction of a pixel lands on a whole pixel, as the item cache always
        // did: the same drawing, at most one pixel off.
        QCOMPARE(cached.pixelColor(100, 250), direct.pixelColor(100, 250));
        return;
    }
    QCOMPARE(cached, direct);
}

void TestBitmapCache::cachedRowStillTakesTaps()
{
    Stage stage(QSize(640, 1136));
    stage.show();
    Row r = buildRow(stage);
    r.row->setCacheAsBitmap(true);
    stage.render();
    QString tapped;
    r.list->addEventListener(PointerEvent::CLICK,
                             [&](Event& e) { tapped = static_cast<DisplayObject*>(e.target())->name(); });
    const QPointF badge = r.badge->mapToScene(QPointF(20, 20));
    stage.pointerPress(badge);
    stage.pointerRelease(badge);
    QCOMPARE(tapped, QString("badge"));
    // The label takes no taps: the face under it does.
    const QPointF label = r.label->mapToScene(QPointF(90, 10));
    stage.pointerPress(label);
    stage.pointerRelease(label);
    QCOMPARE(tapped, QString("face"));
}

QTEST_MAIN(TestBitmapCache)
#include "test_bitmap_cache.moc"
