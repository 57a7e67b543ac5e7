#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include <QPainter>
#include <QtTest>

// The app's drawn assets: each one loads, has the frames its users step through, and draws
// something; a sheet of all of them is saved for people to look at.
class TestKitAssets : public QObject {
    Q_OBJECT
private slots:
    void assetLoads_data();
    void assetLoads();
    void framesDrawDifferentPictures();
    void tintKeepsTheShape();
    void sheet();
};

void TestKitAssets::assetLoads_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<int>("frames");
    for (const char* name : {"logo_mc", "backIcon", "registerIcon", "forgotIcon", "passIcon", "accountIcon", "exitIcon",
                             "helpIcon", "ayarlarIcon", "showPassIcon", "showPassFillIcon", "checkOnIcon", "checkOffIcon",
                             "load_mc", "bg_mc", "counter_mc", "alertIcon", "rightIcon", "anketIcon"})
        QTest::newRow(name) << QString::fromLatin1(name) << 1;
    QTest::newRow("check_mc") << QStringLiteral("check_mc") << 2;
    QTest::newRow("IconBg") << QStringLiteral("IconBg") << 16;
}

void TestKitAssets::assetLoads()
{
    QFETCH(QString, asset);
    QFETCH(int, frames);
    Asset a(asset);
    QVERIFY(a.isValid());
    QCOMPARE(a.frameCount(), frames);
    QVERIFY(a.naturalSize().width() >= 16 && a.naturalSize().width() <= 240);
}

namespace {
QImage drawn(Asset& asset)
{
    QImage image(asset.naturalSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    asset.paint(&p, nullptr, nullptr);
    return image;
}

int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}
}  // namespace

void TestKitAssets::framesDrawDifferentPictures()
{
    // Every frame draws something of its own, inside the frame's box.
    for (const QString& name : {QStringLiteral("check_mc"), QStringLiteral("IconBg")}) {
        Asset a(name);
        QList<QImage> seen;
        for (int f = 1; f <= a.frameCount(); ++f) {
            a.setFrame(f);
            const QImage image = drawn(a);
            QVERIFY2(opaquePixels(image) > 50, qPrintable(QStringLiteral("%1 frame %2").arg(name).arg(f)));
            QVERIFY2(!seen.contains(image), qPrintable(QStringLiteral("%1 frame %2").arg(name).arg(f)));
            seen << image;
        }
    }
    // The ticked box has more ink than the empty one.
    Asset box("check_mc");
    const int empty = opaquePixels(drawn(box));
    box.setFrame(2);
    QVERIFY(opaquePixels(drawn(box)) > empty + 100);
}

void TestKitAssets::tintKeepsTheShape()
{
    // A tint paints every drawn pixel in its colour and keeps each pixel's transparency, so a
    // white icon on a blue bar and a blue icon in a row are the same picture.
    for (const QString& name : {QStringLiteral("backIcon"), QStringLiteral("IconBg")}) {
        Asset plain(name);
        Asset tinted(name);
        if (name == QLatin1String("IconBg")) {
            plain.setFrame(7);
            tinted.setFrame(7);
        }
        const QColor colour(0x02, 0x48, 0x99);
        tinted.setTint(colour);
        const QImage before = drawn(plain);
        const QImage after = drawn(tinted);
        QVERIFY(opaquePixels(after) > 50);
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = after.pixel(x, y);
                QVERIFY(qAbs(qAlpha(a) - qAlpha(before.pixel(x, y))) <= 1);
                if (qAlpha(a) == 255)
                    QCOMPARE(a & 0xFFFFFF, colour.rgb() & 0xFFFFFF);
            }
        tinted.clearTint();
        QCOMPARE(drawn(tinted), before);
    }
}

void TestKitAssets::sheet()
{
    // Everything at twice its design size on a mid-grey page, so that white icons show too.
    Stage stage(QSize(1200, 1600));
    auto* page = new DisplayObject("page");
    page->graphics().fillRect(QRectF(0, 0, 1200, 1600), QColor(0x88, 0x99, 0xAA));
    stage.root()->addChild(page);
    QStringList names{"logo_mc", "backIcon", "registerIcon", "forgotIcon", "passIcon", "accountIcon", "exitIcon",
                      "helpIcon", "ayarlarIcon", "showPassIcon", "showPassFillIcon", "checkOnIcon", "checkOffIcon",
                      "load_mc", "bg_mc", "counter_mc", "alertIcon", "rightIcon", "anketIcon", "check_mc:1", "check_mc:2"};
    for (int f = 1; f <= 16; ++f)
        names << QStringLiteral("IconBg:%1").arg(f);
    int i = 0;
    for (const QString& entry : names) {
        const QStringList parts = entry.split(':');
        auto* a = new Asset(parts[0]);
        if (parts.size() > 1)
            a->setFrame(parts[1].toInt());
        const qreal scale = parts[0] == "logo_mc" ? 0.8 : 2.0;
        a->setScale(scale);
        a->setPos(20 + (i % 6) * 195, 20 + (i / 6) * 240);
        page->addChild(a);
        auto* label = new TextLabel();
        label->setText(entry);
        label->setBoxWidth(190);
        label->setPos(a->x(), a->y() + 200);
        page->addChild(label);
        ++i;
    }
    const QImage image = stage.render();
    QCOMPARE(image.size(), QSize(1200, 1600));
    Snapshot::save(image, QStringLiteral("kit_assets"));
}

QTEST_MAIN(TestKitAssets)
#include "test_kit_assets.moc"
