/*
 * Checks the text and shape helpers by what comes out of them: resolved font data, label
 * measurements, hit tests and rendered pixels. Fonts go from FontSettings into labels through
 * CreateTextField::action, and shapes are drawn onto a DisplayObject through
 * DrawRoundRect::Action. The data-driven tests take their rows from the _data slot of the same
 * name. The last test puts the helpers together on one page and saves it as a picture.
 */
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

// The drawing helpers every screen builds with: the two embedded faces, the label factory and
// the rounded rectangle. What they configure is what is drawn and measured.
class TestKitText : public QObject {
    Q_OBJECT
private slots:
    void facesComeWithTheApp();
    void facesAreTheEmbeddedOnes_data();
    void facesAreTheEmbeddedOnes();
    void labelFactory_data();
    void labelFactory();
    void roundRectCorners_data();
    void roundRectCorners();
    void roundRectLineOnlyWhenThick();
    void sheet();
};

void TestKitText::facesComeWithTheApp()
{
    // A phone has no such font of its own: both faces must load from the app's resources.
    for (const QString& file : {QStringLiteral(":/fonts/OpenSans-Regular.ttf"), QStringLiteral(":/fonts/OpenSans-Semibold.ttf")}) {
        // addApplicationFont returns -1 when the file is missing or cannot be read as a font, so
        // any id from 0 up means it loaded.
        const int id = QFontDatabase::addApplicationFont(file);
        QVERIFY2(id >= 0, qPrintable(file));
        // The loop runs over both files, so either family name is accepted for each of them.
        QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(FontSettings::regularFont)
                || QFontDatabase::applicationFontFamilies(id).contains(FontSettings::semiBoldFont));
    }
}

void TestKitText::facesAreTheEmbeddedOnes_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    QTest::newRow("regular at 28") << FontSettings::regularFont << 28.0 << 400 << 28;
    QTest::newRow("semibold title at 34") << FontSettings::semiBoldFont << 34.0 << 600 << 34;
    // 28 × 1.171875 is 32.8125, which has to come out as 33 pixels and not be cut to 32.
    QTest::newRow("scaled size rounds to whole pixels") << FontSettings::regularFont << 28 * 1.171875 << 400 << 33;
}

void TestKitText::facesAreTheEmbeddedOnes()
{
    QFETCH(QString, face);
    QFETCH(qreal, size);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    const QFont font = FontSettings::font(face, size);
    // QFontInfo reports the font that was really matched, not the one asked for, so a silent
    // fallback to a system font shows up in the family or weight.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Open Sans"));
    QCOMPARE(info.weight(), weight);
    QCOMPARE(info.pixelSize(), pixels);
    // Turkish letters are in the face itself, not borrowed from another font.
    QVERIFY(QFontMetricsF(font).inFont(QChar(0x011F)) && QFontMetricsF(font).inFont(QChar(0x0130)));
    // This one is an amount added to a base size, as the sheet below does with 28 + LARGE_SIZE; at
    // 0 the body text stays at 28.
    QCOMPARE(FontSettings::LARGE_SIZE, 0);
    QCOMPARE(FontSettings::NAVIGATION_TEXT_SIZE, 34);
}

void TestKitText::labelFactory_data()
{
    QTest::addColumn<QString>("align");
    // The enum travels as an int, so the column needs no metatype of its own for it.
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << "left" << int(TextLabel::Align::Left);
    QTest::newRow("center") << "center" << int(TextLabel::Align::Center);
    QTest::newRow("right") << "right" << int(TextLabel::Align::Right);
}

void TestKitText::labelFactory()
{
    QFETCH(QString, align);
    QFETCH(int, expected);
    TextLabel label;
    const QString text = QStringLiteral("Üyelik Sözleşmesi\nOkudum, kabul ediyorum");
    // The height argument (999) plays no part: the label's height follows its lines.
    CreateTextField::action(&label, text, 26, align, FontSettings::semiBoldFont, 500, 999, 20, 140);
    QCOMPARE(label.text(), text);
    QCOMPARE(int(label.align()), expected);
    QCOMPARE(label.font().pixelSize(), 26);
    QCOMPARE(QFontInfo(label.font()).weight(), 600);
    // No colour was passed in this call, so this pins the default; the second call below passes
    // one.
    QCOMPARE(label.color(), QColor(Qt::black));
    QVERIFY(label.wrap());
    QCOMPARE(label.boxWidth(), 500.0);
    QCOMPARE(label.pos(), QPointF(20, 140));
    // The two lines come from the line break in the text: wrapping is on, but neither half is wide
    // enough at 26 pixels to fill 500.
    QCOMPARE(label.lineCount(), 2);
    QCOMPARE(label.height(), label.textHeight());
    // Two lines of 26 pixel text stay well under 100, so a label that had taken the 999 would fail
    // here.
    QVERIFY(label.height() < 100);
    QVERIFY(label.tapEnabled());   // a tap target unless its caller turns that off

    // Reconfigured with a shorter text, it shrinks from its top.
    CreateTextField::action(&label, QStringLiteral("Tamam"), 26, align, FontSettings::regularFont, 500, 0, 20, 140,
                            ColorSettings::logo_color);
    // The same label is used again, so text, weight and colour left over from the first call would
    // show in these checks.
    QCOMPARE(label.lineCount(), 1);
    QCOMPARE(label.y(), 140.0);
    QCOMPARE(label.color(), ColorSettings::logo_color);
    QCOMPARE(QFontInfo(label.font()).weight(), 400);
}

void TestKitText::roundRectCorners_data()
{
    // Points just inside a quadratic corner of radius 14 (its curve passes (3.5, 3.5)) but outside a
    // circular one, and points of the straight edges.
    QTest::addColumn<QList<qreal>>("radii");   // top left, top right, bottom left, bottom right
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");
    // The points lie half a pixel either side of the edges, so a shape off by one pixel in width
    // or height fails.
    QTest::newRow("square corners") << QList<qreal>{0, 0, 0, 0}
                                    << QList<QPointF>{{0.5, 0.5}, {199.5, 0.5}, {0.5, 59.5}, {199.5, 59.5}}
                                    << QList<QPointF>{{-0.5, 30}, {200.5, 30}, {100, 60.5}};
    // The corner's curve runs from (0, 14) to (14, 0) with its control point at (0, 0), so its
    // middle is a quarter of 14, or 3.5, from both edges. A circular arc would pass at about 4.1,
    // which is why 3.8 must hit and 3.2 must miss.
    QTest::newRow("chat bubble, 14 all round")
        << QList<qreal>{14, 14, 14, 14} << QList<QPointF>{{3.8, 3.8}, {196.2, 3.8}, {3.8, 56.2}, {196.2, 56.2}, {14, 0.5}}
        << QList<QPointF>{{3.2, 3.2}, {196.8, 3.2}, {3.2, 56.8}, {196.8, 56.8}};
    // Different radii catch a mix-up in the order of the arguments. At the bottom right a radius
    // of 4 puts the curve's middle 1 in from both edges, at (199, 59), between the inside point
    // (198.8, 58.8) and the outside point (199.3, 59.3).
    QTest::newRow("each corner its own") << QList<qreal>{14, 0, 0, 4}
                                         << QList<QPointF>{{3.8, 3.8}, {199.5, 0.5}, {0.5, 59.5}, {198.8, 58.8}}
                                         << QList<QPointF>{{3.2, 3.2}, {199.3, 59.3}};
}

void TestKitText::roundRectCorners()
{
    QFETCH(QList<qreal>, radii);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);
    DisplayObject button("gonder_btn");
    button.graphics().fillRect(QRectF(0, 0, 900, 900), Qt::red);   // cleared by the helper
    DrawRoundRect::Action(&button, 200, 60, radii[0], radii[1], radii[2], radii[3], 0, Qt::black,
                          ColorSettings::button_blue, 0);
    // Had the red square stayed, the bounds would reach 900 and the outside points to the right
    // and below would still hit.
    QCOMPARE(button.contentBounds(), QRectF(0, 0, 200, 60));
    // Even at opacity 0 the shape takes taps: that is how invisible hit areas are made.
    for (const QPointF& p : inside)
        QVERIFY2(button.hitTest(p) == &button, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // The cut corners must let a tap through, though they lie within the bounding rectangle.
    for (const QPointF& p : outside)
        QVERIFY2(button.hitTest(p) == nullptr, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestKitText::roundRectLineOnlyWhenThick()
{
    Stage stage(QSize(300, 200));
    auto* plain = new DisplayObject("plain");
    DrawRoundRect::Action(plain, 100, 50, 0, 0, 0, 0, 0, Qt::red, ColorSettings::button_blue, 1);
    plain->setPos(20, 20);
    stage.root()->addChild(plain);
    auto* outlined = new DisplayObject("outlined");
    DrawRoundRect::Action(outlined, 100, 50, 0, 0, 0, 0, 4, Qt::red, ColorSettings::button_blue, 1);
    outlined->setPos(150, 20);
    stage.root()->addChild(outlined);

    const QImage image = stage.render();
    // The mask drops the alpha byte of the pixel and leaves 0xRRGGBB to compare.
    auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    // The shape starts at (20, 20) and is 100 by 50, so its first pixel is (20, 20) and its last
    // (119, 69). Both are fill, and the pixel left of it at x 19 is still the stage's white.
    QCOMPARE(rgb(20, 20), 0x007DB7u);    // a thickness of 0 draws no line, whatever its colour
    QCOMPARE(rgb(119, 69), 0x007DB7u);
    QCOMPARE(rgb(19, 20), 0xFFFFFFu);
    QCOMPARE(rgb(150, 45), 0xFF0000u);   // the line on the outline
    QCOMPARE(rgb(200, 45), 0x007DB7u);
    QCOMPARE(plain->contentBounds(), QRectF(0, 0, 100, 50));
}

void TestKitText::sheet()
{
    // The helpers side by side at a phone's density, for people to look at.
    const qreal s = 1080 / 640.0;
    // The factor s is 1080 / 640 = 1.6875, so a design size of 100 is 168.75 here; the stage
    // itself is given in real pixels.
    Stage stage(QSize(1080, 1920));
    auto* page = new DisplayObject("page");
    DrawRoundRect::Action(page, 1080, 1920, 0, 0, 0, 0, 0, Qt::black, Qt::white, 1);
    stage.root()->addChild(page);
    auto* bar = new DisplayObject("navigation_bar");
    DrawRoundRect::Action(bar, 1080, 100 * s, 0, 0, 0, 0, 0, Qt::black, ColorSettings::navigation_bar_bg, 1);
    page->addChild(bar);
    auto* title = new TextLabel("title_txt");
    CreateTextField::action(title, QStringLiteral("İletişim"), FontSettings::NAVIGATION_TEXT_SIZE * s, "center",
                            FontSettings::semiBoldFont, 1080, 0, 0, 0, ColorSettings::navigation_bar_text);
    // The height is known only once the text and font are set, so centring has to come after the
    // factory call, which sets a position of its own.
    title->setY((100 * s - title->textHeight()) / 2);
    page->addChild(title);
    auto* body = new TextLabel("body_txt");
    CreateTextField::action(body,
                            QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. "
                                           "Lütfen daha sonra tekrar deneyiniz.\nÇĞİÖŞÜ çğıöşü"),
                            (28 + FontSettings::LARGE_SIZE) * s, "left", FontSettings::regularFont, 1080 - 80 * s, 0,
                            40 * s, 140 * s, QColor(0x44, 0x44, 0x44));
    page->addChild(body);
    auto* field = new DisplayObject("user_bg");
    // This field and the next have the same size and differ in the last argument, so both looks of
    // the background stand on the sheet.
    ColorSettings::textBackground(field, 560 * s, 90 * s, true);
    field->setPos(40 * s, 400 * s);
    page->addChild(field);
    auto* other = new DisplayObject("pass_bg");
    ColorSettings::textBackground(other, 560 * s, 90 * s);
    other->setPos(40 * s, 500 * s);
    page->addChild(other);
    auto* bubble = new DisplayObject("bubble");
    DrawRoundRect::Action(bubble, 400 * s, 120 * s, 14, 14, 0, 14, 0, Qt::black, QColor(0xDC, 0xDE, 0xE3), 1);
    bubble->setPos(40 * s, 640 * s);
    page->addChild(bubble);
    auto* send = new DisplayObject("gonder_btn");
    DrawRoundRect::Action(send, 300 * s, 90 * s, 4, 4, 4, 4, 2, ColorSettings::logo_color, Qt::white, 1);
    send->setPos(40 * s, 820 * s);
    page->addChild(send);
    auto* sendLabel = new TextLabel("gonder_txt");
    CreateTextField::action(sendLabel, QStringLiteral("GÖNDER"), 32 * s, "center", FontSettings::semiBoldFont, 300 * s,
                            0, 0, 0, ColorSettings::logo_color);
    sendLabel->setY((90 * s - sendLabel->textHeight()) / 2);
    // As a child of the button the label is placed relative to it, which is why its y was worked
    // out from the button's height alone.
    send->addChild(sendLabel);

    const QImage image = stage.render();
    // The pixel lies in the navigation bar, above the centred title. It is the only colour checked
    // here, so other changes on the page have to be seen in the saved picture.
    QCOMPARE(image.pixel(540, 10) & 0xFFFFFF, 0x024899u);
    Snapshot::save(image, QStringLiteral("kit_text_and_shapes_1080x1920"));
}

QTEST_MAIN(TestKitText)
#include "test_kit_text.moc"
