/*
 * Drives ImageLoader::clipImageLoader against a TestPlatform and checks what the caller gets back
 * at once and what changes later. A test registers a body for a URL with the platform's service,
 * or leaves the URL unserved, starts the load, and calls settle() before it looks at the outcome.
 * The outcome is read from the returned holder, the size of the box around it, an error counter
 * raised by the handler, and the service's request log.
 */
#include "platform/display/Bitmap.h"
#include "support/TestPlatform.h"
#include "utils/ImageLoader.h"
#include <QBuffer>
#include <QtTest>

// Remote pictures: the holder is there at once and empty, the picture fills it when it arrives,
// failures call the error handler, and nothing is kept between loads.
class TestKitImageLoader : public QObject {
    Q_OBJECT
private slots:
    void pictureArrives();
    void failuresCallTheHandler_data();
    void failuresCallTheHandler();
    void holderGoneBeforeTheAnswer();
    void noCache();

private:
    static QByteArray png(const QSize& size);
};

QByteArray TestKitImageLoader::png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x80, 0xC0));
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array holds the encoded picture once save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TestKitImageLoader::pictureArrives()
{
    TestPlatform platform;
    const QUrl url("http://images.example/kurs/12.png");
    platform.service.serve(url, png(QSize(800, 600)));
    DisplayObject box("img_mc");
    int errors = 0;
    // The handler captures errors by reference, so the counter has to outlive the load.
    Bitmap* holder = ImageLoader::clipImageLoader(&box, url.toString(), [&] { ++errors; });
    QCOMPARE(box.numChildren(), 1);
    QCOMPARE(holder->parentObject(), &box);
    QCOMPARE(holder->pos(), QPointF(0, 0));
    QCOMPARE(box.width(), 0.0);   // nothing of visible size until it arrives

    QVERIFY(platform.settle());
    QCOMPARE(errors, 0);
    QCOMPARE(holder->image().size(), QSize(800, 600));
    QCOMPARE(box.width(), 800.0);
    QCOMPARE(platform.service.requests.last().method, QStringLiteral("GET"));
    QCOMPARE(platform.service.requests.last().url, url);
}

void TestKitImageLoader::failuresCallTheHandler_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("served");
    // With served false the URL is not registered at all; the status and body of this row go
    // unused.
    QTest::newRow("transport failure") << 0 << QByteArray() << false;
    QTest::newRow("not a picture") << 404 << QByteArray("<html>Not Found</html>") << true;
    // A PNG's signature and header chunk take 33 bytes, so 30 bytes begin like a picture under a
    // good status and the failure can only show in decoding.
    QTest::newRow("cut short") << 200 << png(QSize(40, 40)).left(30) << true;
}

void TestKitImageLoader::failuresCallTheHandler()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, served);
    TestPlatform platform;
    const QUrl url("http://images.example/etkinlik/3.jpg");
    if (served)
        platform.service.serve(url, body, status);
    DisplayObject box("img_mc");
    int errors = 0;
    Bitmap* holder = ImageLoader::clipImageLoader(&box, url.toString(), [&] { ++errors; });
    QVERIFY(platform.settle());
    QCOMPARE(errors, 1);
    QVERIFY(holder->image().isNull());
    QCOMPARE(box.numChildren(), 1);   // the empty holder stays
    QCOMPARE(box.width(), 0.0);

    // Without a handler a failure is only an empty box.
    ImageLoader::clipImageLoader(&box, url.toString());
    QVERIFY(platform.settle());
    QCOMPARE(box.numChildren(), 2);
}

void TestKitImageLoader::holderGoneBeforeTheAnswer()
{
    TestPlatform platform;
    const QUrl url("http://images.example/kurs/1.png");
    platform.service.serve(url, png(QSize(10, 10)));
    int errors = 0;
    auto* box = new DisplayObject("img_mc");
    ImageLoader::clipImageLoader(box, url.toString(), [&] { ++errors; });
    ImageLoader::clipImageLoader(box, "http://images.example/none.png", [&] { ++errors; });
    // Both loads are still unanswered here, one with a picture and one bound to fail, so the count
    // of 0 covers the failing path too.
    delete box;   // the row was rebuilt before the pictures came
    QVERIFY(platform.settle());
    QCOMPARE(errors, 0);
}

void TestKitImageLoader::noCache()
{
    TestPlatform platform;
    const QUrl url("http://images.example/kurs/7.png");
    platform.service.serve(url, png(QSize(20, 10)));
    DisplayObject a("a");
    DisplayObject b("b");
    ImageLoader::clipImageLoader(&a, url.toString());
    QVERIFY(platform.settle());
    ImageLoader::clipImageLoader(&b, url.toString());
    QVERIFY(platform.settle());
    int gets = 0;
    // Only GETs of this very URL count; a second load answered from a cache would leave the sum at
    // 1.
    for (const auto& r : platform.service.requests)
        gets += r.method == QLatin1String("GET") && r.url == url;
    QCOMPARE(gets, 2);
    QCOMPARE(b.width(), 20.0);
}

QTEST_MAIN(TestKitImageLoader)
#include "test_kit_image_loader.moc"
