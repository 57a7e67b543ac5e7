#include "component/PictureArea/PictureArea.h"
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "screens/list/EtkinlikListClip.h"
#include "screens/list/KursListClip.h"
#include "screens/list/PictureCard.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/TestPlatform.h"
#include "utils/ImageLoader.h"
#include <QBuffer>
#include <QtTest>
#include <algorithm>

namespace {
constexpr int CARDS = 2000;
constexpr int AT_ONCE = 6;

// A card list of the course or the event screen, on the whole shell, on a screen of the design's
// width and twice its height (about four cards in view, a dozen near it), with every picture GET
// held until the test lets it through.
struct CardList : ScreenTest {
    explicit CardList(const QString& screenName)
        : ScreenTest(Device::Android, QString(), [](TestPlatform& p) { p.device.screen = QSize(640, 2272); }),
          courses(screenName == QLatin1String("Kurs")),
          screenName(screenName)
    {
        logInMember();
        GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
        platform.service.holdGets();
    }

    static QUrl url(const QString& build, int i)
    {
        return QUrl(QStringLiteral("http://img.example/%1%2.png").arg(build).arg(i));
    }

    // The reply of CARDS records whose pictures are named after the build.
    void open(const QString& build)
    {
        QStringList records;
        for (int i = 0; i < CARDS; ++i) {
            const QString id = QString::number(i);
            const QString picture = build + id + QStringLiteral(".png");
            records << (courses ? QStringList{id, "Kurs " + id, "", "Salon", "", "", "2027-04-05 09:00:00", "", "30",
                                              "0", picture, "0"}
                                : QStringList{id, picture, "Etkinlik " + id, "Salon", "7 Nisan 2027 Çarşamba 18:30",
                                              "", "", "x"})
                           .join(u'~');
        }
        platform.service.reply(courses ? "courselist" : "eventlist", records.join(u'|'));
        navigate("AnaSayfa", courses ? "MenuKursStart" : "MenuEtkinlikStart");
    }

    ListView* list() const
    {
        return static_cast<ListView*>(screen(screenName)->findByName(courses ? "KursList" : "EtkinlikList"));
    }
    QList<DisplayObject*> cards() const
    {
        QList<DisplayObject*> found;
        for (DisplayObject* row : list()->list_mc->children())
            if (row->childByName("picture_mc"))
                found << row;
        return found;
    }
    static PictureArea* picture(DisplayObject* card)
    {
        return static_cast<PictureArea*>(card->childByName("picture_mc"));
    }
    // Pixels between the card's picture area and the list's visible rectangle.
    qreal gap(const DisplayObject* card) const
    {
        const QRectF view = list()->scrollList()->visibleRect();
        const qreal top = list()->container->y() + card->y();
        return std::max<qreal>({0, view.top() - (top + PictureCard::pictureHeight()), top - view.bottom()});
    }
    QList<QUrl> gets() const
    {
        QList<QUrl> urls;
        for (const auto& request : platform.service.requests)
            if (request.method == QLatin1String("GET"))
                urls << request.url;
        return urls;
    }

    const bool courses;
    const QString screenName;
};
}  // namespace

// Remote pictures: the holder is there at once and empty, the picture fills it when it arrives,
// failures call the error handler, and nothing is kept between loads. A long card list asks for
// the pictures of the cards near the view only, a few at a time, those nearest to the view first.
class TestKitImageLoader : public QObject {
    Q_OBJECT
private slots:
    void pictureArrives();
    void failuresCallTheHandler_data();
    void failuresCallTheHandler();
    void holderGoneBeforeTheAnswer();
    void noCache();
    void transportGoneWithoutAnswering();
    void cardListsDownloadAFewAtATime_data();
    void cardListsDownloadAFewAtATime();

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

void TestKitImageLoader::transportGoneWithoutAnswering()
{
    DisplayObject boxes("boxes");
    {
        TestPlatform platform;
        platform.service.holdGets();
        for (int i = 0; i < AT_ONCE; ++i)
            ImageLoader::clipImageLoader(&boxes, QStringLiteral("http://images.example/held/%1.png").arg(i));
        QCOMPARE(platform.service.getsOut(), AT_ONCE);
    }   // the transport goes with its downloads unanswered, as when the app closes

    TestPlatform platform;
    const QUrl url("http://images.example/kurs/2.png");
    platform.service.serve(url, png(QSize(10, 10)));
    DisplayObject box("img_mc");
    ImageLoader::clipImageLoader(&box, url.toString());
    QCOMPARE(platform.service.getsOut(), 1);   // their slots are free again
    QVERIFY(platform.settle());
    QCOMPARE(box.width(), 10.0);
}

void TestKitImageLoader::cardListsDownloadAFewAtATime_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("scrollTo");       // the card brought to the list's top once six are out; -1 none
    QTest::addColumn<int>("rebuildAfter");   // pictures answered before the list is rebuilt; -1 never
    QTest::addColumn<int>("failEvery");      // every n-th picture is not served and fails (1: all); 0 none
    QTest::newRow("courses") << "Kurs" << -1 << -1 << 0;
    QTest::newRow("courses scrolled to the middle") << "Kurs" << 1000 << -1 << 0;
    QTest::newRow("courses rebuilt midway") << "Kurs" << -1 << 3 << 0;
    QTest::newRow("courses, every picture failing") << "Kurs" << -1 << -1 << 1;
    QTest::newRow("events scrolled near the end") << "Etkinlik" << 1900 << -1 << 0;
    QTest::newRow("events rebuilt, every third failing") << "Etkinlik" << -1 << 4 << 3;
}

void TestKitImageLoader::cardListsDownloadAFewAtATime()
{
    QFETCH(QString, screen);
    QFETCH(int, scrollTo);
    QFETCH(int, rebuildAfter);
    QFETCH(int, failEvery);
    CardList app(screen);
    FakeMemberService& service = app.platform.service;
    const QByteArray bytes = png(QSize(32, 18));
    const auto served = [&](int i) { return failEvery == 0 || i % failEvery != 0; };
    for (const QString build : {"a", "b"})
        for (int i = 0; i < CARDS; ++i)
            if (served(i))
                service.serve(CardList::url(build, i), bytes);
    // The index in Kurs_db or Etkinlik_db of the record a card shows.
    const auto record = [&](const DisplayObject* card) {
        return app.courses ? static_cast<const KursListClip*>(card)->bg_num
                           : static_cast<const EtkinlikListClip*>(card)->bg_num;
    };

    app.open("a");
    // The cards near the view are drawn, not two thousand; six of their pictures go at once.
    const QList<DisplayObject*> opened = app.cards();
    QVERIFY(opened.size() > AT_ONCE && opened.size() < 20);
    QCOMPARE(service.getsOut(), AT_ONCE);

    // The order the pictures must be asked in: the cards drawn by their distance from the view,
    // those equally near top to bottom; the first six went out before any scrolling, and the
    // cards that went on the way ask for nothing more.
    QList<QUrl> expected;
    for (int i = 0; i < AT_ONCE; ++i)
        expected << CardList::url("a", record(opened.at(i)));
    QList<DisplayObject*> byNearness = opened.mid(AT_ONCE);
    if (scrollTo >= 0) {
        const QList<DisplayObject*> cards = app.cards();
        const qreal pitch = cards.at(1)->y() - cards.at(0)->y();
        const qreal target = cards.at(0)->y() + (scrollTo - record(cards.at(0))) * pitch;
        app.list()->container->setY(app.list()->scrollList()->visibleRect().top() - target);
        QVERIFY(record(app.cards().first()) > scrollTo - 10);
        byNearness = app.cards();
    }
    std::stable_sort(byNearness.begin(), byNearness.end(),
                     [&](const DisplayObject* a, const DisplayObject* b) { return app.gap(a) < app.gap(b); });
    for (const DisplayObject* card : std::as_const(byNearness))
        expected << CardList::url("a", record(card));
    QVERIFY(!expected.mid(AT_ONCE).isEmpty());

    int answered = 0;
    bool rebuilt = false;
    while (!service.heldGets().isEmpty()) {
        for (const QUrl& url : service.heldGets()) {
            QVERIFY(service.releaseGet(url));
            ++answered;
        }
        QVERIFY(app.platform.settle());
        if (rebuildAfter >= 0 && answered >= rebuildAfter && !rebuilt) {
            rebuilt = true;
            // The waiting downloads of the cards that went are dropped; the six out for them end
            // first, and only then do the new cards' pictures go, again from the top.
            expected = expected.mid(0, answered + AT_ONCE);
            app.open("b");
            QCOMPARE(service.getsOut(), AT_ONCE);
            for (const QUrl& url : service.heldGets())
                QVERIFY(url.path().startsWith("/a"));
            for (const DisplayObject* card : app.cards())
                expected << CardList::url("b", record(card));
        }
        // A slot freed, by a picture or a failure, is taken again at once while any wait.
        QCOMPARE(service.getsOut(), std::min<int>(AT_ONCE, int(expected.size()) - answered));
    }
    QCOMPARE(service.mostGetsOut(), AT_ONCE);
    QCOMPARE(app.gets(), expected);   // each picture once, nearest first, none of a dropped card

    // What the member sees is as before: every served picture fitted, the others' placeholders.
    app.platform.clock.advance(FakeClock::FRAME_MS);
    QVERIFY(app.platform.settle());
    app.platform.clock.advance(FakeClock::FRAME_MS);
    for (DisplayObject* card : app.cards()) {
        const PictureArea* area = CardList::picture(card);
        QCOMPARE(area->fitted(), served(record(card)));
        QCOMPARE(area->failed(), !served(record(card)));
        QCOMPARE(area->placeholder->isVisible(), !served(record(card)));
    }
}

QTEST_MAIN(TestKitImageLoader)
#include "test_kit_image_loader.moc"
