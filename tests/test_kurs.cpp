// The course list and the course detail on the whole shell with the fake service and clock: the
// list's states and cards, late replies, taps and drags, the detail's status request, its body,
// its link, and the detail's own copy of the course when the list changes under it.
#include "component/PictureArea/PictureArea.h"
#include "crypto/Crypto.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Kurs.h"
#include "screens/KursList.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/list/KursListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QBuffer>
#include <QtTest>

namespace {
const QString LONG_NAME = QStringLiteral(
    "Yüksek Gerilim Tesislerinde İşletme Sorumluluğu ve Güvenli Çalışma Yöntemleri Üzerine Kapsamlı Eğitim");

QString course(const QString& id, const QString& name, const QString& start, const QString& st,
               const QString& tail = QStringLiteral("~x~https://example.org/kurs"))
{
    return QStringList{id, name, "Açıklama " + id, "Salon " + id, "2027-03-01", "2027-03-25", start, "2027-04-06",
                       "30", "12", "k" + id + ".png", st}
               .join(u'~')
         + tail;
}

const QString THREE = course("101", "Topraklama", "2027-04-05 09:00:00", "1") + "|" +
                      course("102", LONG_NAME, "2027-10-04", "0", "") + "|" +
                      course("103", "Aydınlatma", "2027-3-22 10:00:00", "2");

QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x60, 0xA0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct App : ScreenTest {
    // Tall enough for three cards in view, at the design scale.
    explicit App(const QSize& screen = QSize(640, 2000))
        : ScreenTest(Device::Android, QString(), [screen](TestPlatform& p) { p.device.screen = screen; })
    {
        logInMember();
        GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
        nav = std::make_unique<NavigationRecorder>(main->shell());
    }

    void open(const QString& reply = THREE)
    {
        platform.service.reply("courselist", reply);
        navigate("AnaSayfa", "MenuKursStart");
    }

    QList<KursListClip*> cards() const
    {
        QList<KursListClip*> list;
        for (DisplayObject* child : kurs->kursList()->list_mc->children())
            list << static_cast<KursListClip*>(child);
        return list;
    }
    bool listShown() const { return kurs->isVisible() && kurs->kursList()->isVisible(); }
    KursOkuListClip* body() const { return oku->kursOkuList()->kursBody(); }
    bool bodyShown() const { return oku->isVisible() && oku->kursOkuList()->isVisible() && body(); }

    void tapCard(int index)
    {
        Tap::at(Tap::centreOf(cards().at(index)));
        QVERIFY(platform.settle());
    }

    Kurs* kurs = screen<Kurs>("Kurs");
    KursOku* oku = screen<KursOku>("KursOku");
    std::unique_ptr<NavigationRecorder> nav;
};
}  // namespace

class TestKurs : public QObject {
    Q_OBJECT
private slots:
    void loadingThenCards();
    void cardTexts();
    void emptyReplies_data();
    void emptyReplies();
    void emptyReplyAfterCards();
    void failureKeepsTheHolder();
    void lastReplyToArriveDecides();
    void requestButton();
    void tapsAndDrags();
    void staleCardOpensNothing();

    void detailWaitsForItsStatus();
    void statusReplies_data();
    void statusReplies();
    void detailLink();
    void noLinkNoLine();
    void preRegistrationDoesNothing();
    void backBeforeTheReply();
    void detailKeepsItsOwnCopy();
    void pictures();
};

void TestKurs::loadingThenCards()
{
    App app;
    app.platform.service.hold("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    QVERIFY(app.shown("Kurs"));
    QVERIFY(app.kurs->load_mc->isVisible());
    QVERIFY(!app.kurs->kursList()->isVisible());
    QVERIFY(!app.kurs->empty_mc->isVisible());
    QVERIFY(app.kurs->talep_btn->isVisible());
    const auto request = app.platform.service.last("courselist");
    QCOMPARE(request.names(), QStringList({"do", "identid"}));
    QCOMPARE(request.value("identid"), User_db::IDENT_ID);   // raw, not through encrypt

    QVERIFY(app.platform.service.release("courselist", THREE));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.kurs->load_mc->isVisible());
    QVERIFY(app.listShown());
    QCOMPARE(app.cards().size(), 3);
    QVERIFY(!Kurs_db::list_refresh);
    QCOMPARE(Kurs_db::list_ar.size(), 3);

    // Cards at x 20, from 20 below the title bar, 20 apart.
    const QList<KursListClip*> cards = app.cards();
    QCOMPARE(cards.at(0)->pos(), QPointF(20, 20));
    QCOMPARE(cards.at(1)->y(), 20 + cards.at(0)->height() + 20);
    QVERIFY(cards.at(0)->height() >= (640 - 40) * 9.0 / 16 + 130);
}

void TestKurs::cardTexts()
{
    App app;
    app.open();
    const QList<KursListClip*> cards = app.cards();
    QCOMPARE(cards.at(0)->parts.day_txt->text(), QStringLiteral("5"));
    QCOMPARE(cards.at(0)->parts.month_txt->text(), QStringLiteral("NİS"));
    QCOMPARE(cards.at(0)->parts.name_txt->text(), QStringLiteral("Topraklama"));
    QCOMPARE(cards.at(0)->parts.yer_txt->text(), QStringLiteral("Salon 101"));
    QCOMPARE(cards.at(0)->parts.third_txt->text(), QStringLiteral("Kapasite 30 Kişi"));
    QCOMPARE(cards.at(1)->parts.month_txt->text(), QStringLiteral("EKİ"));
    QCOMPARE(cards.at(2)->parts.day_txt->text(), QStringLiteral("22"));
    QCOMPARE(cards.at(2)->parts.month_txt->text(), QStringLiteral("MAR"));

    // The long name is cut with "..." to W - 180; the short one shows whole.
    const TextLabel* cut = cards.at(1)->parts.name_txt;
    QVERIFY(cut->text().endsWith(QStringLiteral("...")));
    QVERIFY(LONG_NAME.startsWith(cut->text().chopped(3)));
    QVERIFY(cut->textWidth() < 640 - 40 - 180);
    QCOMPARE(cut->lineCount(), 1);
    // The placeholder is centred in the picture area until a picture comes (none is served).
    const PictureArea* picture = cards.at(0)->parts.picture;
    QVERIFY(picture->placeholder->isVisible());
    QVERIFY(qAbs(picture->placeholder->x() + picture->placeholder->width() / 2 - 300) <= 1);
    QVERIFY(qAbs(picture->placeholder->y() + picture->placeholder->height() / 2 - 600 * 9.0 / 32) <= 1);
}

void TestKurs::emptyReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty") << QString();
    QTest::newRow("only separators") << QStringLiteral("||");
    QTest::newRow("a piece of fewer than twelve fields") << QStringLiteral("r=0");
}

void TestKurs::emptyReplies()
{
    QFETCH(QString, reply);
    App app;
    app.open(reply);
    QVERIFY(!app.kurs->load_mc->isVisible());
    QVERIFY(app.kurs->empty_mc->isVisible());
    QCOMPARE(app.kurs->empty_mc->alert_txt->text(), QStringLiteral("Henüz bir kurs yok."));
    QVERIFY(!app.kurs->kursList()->isVisible());
    QVERIFY(!Kurs_db::list_refresh);
    QVERIFY(app.kurs->talep_btn->isVisible());
}

void TestKurs::emptyReplyAfterCards()
{
    App app;
    app.open();
    QCOMPARE(app.cards().size(), 3);
    app.navigate("Kurs", "KursClose");
    app.open(QString());
    QVERIFY(app.kurs->empty_mc->isVisible());
    QVERIFY(!app.kurs->kursList()->isVisible());
    QCOMPARE(app.cards().size(), 0);   // dropped, not only hidden
    QVERIFY(Tap::on("kurs_clip") == false);
}

void TestKurs::failureKeepsTheHolder()
{
    App app;
    app.open();
    app.navigate("Kurs", "KursClose");
    Kurs_db::list_refresh = true;
    app.platform.service.fail("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QCOMPARE(Kurs_db::list_ar.size(), 3);
    QVERIFY(Kurs_db::list_refresh);
    QVERIFY(!app.kurs->load_mc->isVisible());
    QVERIFY(!app.kurs->kursList()->isVisible());
    QVERIFY(!app.kurs->empty_mc->isVisible());
    QVERIFY(app.kurs->talep_btn->isVisible());
    app.tap("back_btn");
    QCOMPARE(app.nav->ids.last(), QStringLiteral("KursClose"));
}

void TestKurs::lastReplyToArriveDecides()
{
    App app;
    app.platform.service.hold("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    app.navigate("Kurs", "KursClose");
    app.navigate("AnaSayfa", "MenuKursStart");
    QCOMPARE(app.platform.service.heldCount("courselist"), 2);
    // The second opening's reply first, then the first's: the one that came last is shown.
    app.platform.service.hold("courselist", false);
    QVERIFY(app.platform.service.release("courselist", course("9", "Eski", "2027-01-01", "0")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.cards().size(), 1);
    QVERIFY(app.platform.service.release("courselist", THREE));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.cards().size(), 3);
    QCOMPARE(Kurs_db::list_ar.size(), 3);
    QVERIFY(app.listShown());

    // A reply while the screen is hidden is read all the same.
    app.navigate("Kurs", "KursClose");
    app.platform.service.hold("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    app.navigate("Kurs", "KursClose");
    QVERIFY(app.platform.service.release("courselist", QString()));
    QVERIFY(app.platform.settle());
    QVERIFY(Kurs_db::list_ar.isEmpty());
    QCOMPARE(app.kurs->state(), Kurs::State::Empty);
}

void TestKurs::requestButton()
{
    App app;
    app.open();
    app.tap("talep_btn");
    QCOMPARE(app.nav->ids.last(), QStringLiteral("KursTalepStart"));
    QVERIFY(app.shown("Kurs"));
    QCOMPARE(app.platform.service.count("courselist"), 1);
}

void TestKurs::tapsAndDrags()
{
    App app;
    app.open();
    const QPointF centre = Tap::centreOf(app.cards().at(1));
    Tap::drag(centre, centre - QPointF(0, 120));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.nav->count("KursOkuStart"), 0);
    QVERIFY(!app.shown("KursOku"));
    app.platform.clock.advance(2000);   // the throw comes to rest
    app.tapCard(1);
    QCOMPARE(app.nav->count("KursOkuStart"), 1);
    QCOMPARE(Kurs_db::list_selected, 1);
    QVERIFY(app.shown("KursOku"));
    QVERIFY(app.shown("Kurs"));   // beneath
}

void TestKurs::staleCardOpensNothing()
{
    App app;
    app.open();
    Kurs_db::list_ar.clear();   // the holder emptied under cards still drawn
    Kurs_db::list_selected = -1;
    app.tapCard(0);
    QCOMPARE(app.nav->count("KursOkuStart"), 0);
    QCOMPARE(Kurs_db::list_selected, -1);
}

void TestKurs::detailWaitsForItsStatus()
{
    App app;
    app.open();
    app.platform.service.hold("coursestatus");
    app.tapCard(0);
    QVERIFY(app.shown("KursOku"));
    QVERIFY(!app.oku->kursOkuList()->isVisible());
    const auto request = app.platform.service.last("coursestatus");
    QCOMPARE(request.names(), QStringList({"do", "identid", "courseid"}));
    QCOMPARE(request.value("identid"), Crypto::encrypt(User_db::IDENT_ID));
    QCOMPARE(request.value("courseid"), Crypto::encrypt("101"));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("1"));
    QCOMPARE(app.body()->header.name_txt->text(), QStringLiteral("Topraklama"));
    QCOMPARE(app.body()->header.day_txt->text(), QStringLiteral("5"));
    QCOMPARE(app.body()->header.month_txt->text(), QStringLiteral("NİS"));
    QCOMPARE(app.body()->kayit_txt->text(), QStringLiteral("Bu Kursa Kayıtlı Görünüyorsunuz."));
    QCOMPARE(app.body()->kapasite_txt->text(), QStringLiteral("30 Kişi"));
    // A one-line name is centred between the picture area and the month's foot.
    const qreal p = 640 * 9.0 / 16;
    const TextLabel* name = app.body()->header.name_txt;
    const TextLabel* month = app.body()->header.month_txt;
    const qreal monthBottom = month->y() + month->textHeight();
    QVERIFY(qAbs((name->y() - p) - (monthBottom - name->y() - name->textHeight())) <= 1);

    app.tap("back_btn");
    QCOMPARE(app.nav->ids.last(), QStringLiteral("KursOkuClose"));
    QVERIFY(!app.shown("KursOku"));
    QVERIFY(app.listShown());
    QCOMPARE(app.platform.service.count("courselist"), 1);
}

void TestKurs::statusReplies_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("my");
    QTest::newRow("r=1") << false << "r=1" << "1";
    QTest::newRow("r=0") << false << "r=0" << "0";
    QTest::newRow("anything else") << false << "r=1\n" << "0";
    QTest::newRow("transport failure") << true << "" << "0";
}

void TestKurs::statusReplies()
{
    QFETCH(bool, fails);
    QFETCH(QString, reply);
    QFETCH(QString, my);
    App app;
    app.open();
    if (fails)
        app.platform.service.fail("coursestatus");
    else
        app.platform.service.reply("coursestatus", reply);
    const int dialogs = int(app.platform.dialogs.shown.size());
    app.tapCard(2);
    QVERIFY(app.bodyShown());
    QCOMPARE(app.platform.dialogs.shown.size(), dialogs);   // silently
    QCOMPARE(Kurs_db::list_ar.at(2).my, my);
    QCOMPARE(app.body()->kayit_txt->text(), QStringLiteral("Ön Kayıt Yap"));
    QCOMPARE(app.body()->header.name_txt->text(), QStringLiteral("Aydınlatma"));
}

void TestKurs::detailLink()
{
    App app;
    app.open();
    app.platform.service.reply("coursestatus", "r=0");
    app.tapCard(0);
    QVERIFY(app.body()->link_btn);
    QCOMPARE(app.body()->link_txt->text(), QStringLiteral("Daha fazla bilgi almak için buraya tıklayınız"));
    // Scroll the link into view, then a drag that begins and ends on it still opens it.
    DisplayObject* content = app.oku->kursOkuList()->container;
    const QPointF link = Tap::centreOf(app.body()->link_btn);
    const qreal shift = std::max<qreal>(0, link.y() - 900);
    content->setY(content->y() - shift);
    const QPointF onScreen = Tap::centreOf(app.body()->link_btn);
    Tap::drag(onScreen, onScreen + QPointF(0, 12), 3);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.urls.opened, QList<QUrl>({QUrl("https://example.org/kurs")}));
    app.platform.clock.advance(2000);
    Tap::at(Tap::centreOf(app.body()->link_btn));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.urls.opened.size(), 2);
}

void TestKurs::noLinkNoLine()
{
    App app;
    app.open();
    app.platform.service.reply("coursestatus", "r=0");
    app.tapCard(1);
    QVERIFY(!app.body()->link_btn);
    QVERIFY(!app.body()->link_txt);
    QCOMPARE(app.body()->kayit_txt->text(), QStringLiteral("Bu Kursa Kayıtlı Değilsiniz."));
    // The last separator stands 40 below the description.
    const TextLabel* desc = app.body()->desc_txt;
    QVERIFY(qAbs(app.body()->height() - (desc->y() + desc->textHeight() + 40 + 1)) <= 1);
    // The long name wraps whole in the detail and pushes what follows down.
    QVERIFY(app.body()->header.name_txt->lineCount() > 1);
    QCOMPARE(app.body()->header.name_txt->text(), LONG_NAME);
}

void TestKurs::preRegistrationDoesNothing()
{
    App app;
    app.open();
    app.platform.service.reply("coursestatus", "r=0");
    app.tapCard(2);
    app.platform.service.clearRequests();
    const int navigations = int(app.nav->ids.size());
    Tap::at(Tap::centreOf(app.body()->katilim_btn));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.service.requests.isEmpty());
    QCOMPARE(app.nav->ids.size(), navigations);
    QVERIFY(app.platform.urls.opened.isEmpty());
}

void TestKurs::backBeforeTheReply()
{
    App app;
    app.open();
    app.platform.service.hold("coursestatus");
    app.tapCard(0);
    app.tap("back_btn");
    QVERIFY(!app.shown("KursOku"));
    QVERIFY(app.listShown());
    QCOMPARE(app.cards().size(), 3);
    // The answer of a closed detail is dropped: no body, and the course keeps its status.
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("KursOku"));
    QVERIFY(!app.body());
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));
}

void TestKurs::detailKeepsItsOwnCopy()
{
    // Open, back, open and tap: the first opening's list reply lands under the open detail.
    App app;
    app.platform.service.hold("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    app.navigate("Kurs", "KursClose");
    app.navigate("AnaSayfa", "MenuKursStart");
    QVERIFY(app.platform.service.release("courselist", THREE));   // the first opening's request...
    QVERIFY(app.platform.settle());
    app.platform.service.hold("coursestatus");
    app.tapCard(2);
    QCOMPARE(Kurs_db::list_selected, 2);
    // ...and now the second's, with one course only.
    QVERIFY(app.platform.service.release("courselist", course("555", "Başka", "2027-01-01", "0")));
    QVERIFY(app.platform.settle());
    app.platform.service.hold("courselist", false);
    QCOMPARE(Kurs_db::list_ar.size(), 1);
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.body()->header.name_txt->text(), QStringLiteral("Aydınlatma"));
    QCOMPARE(app.oku->record().my, QStringLiteral("1"));
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));   // not another course's

    // An answer of an earlier opening builds nothing: the course open now waits for its own.
    app.tap("back_btn");
    app.platform.service.hold("coursestatus");
    app.open();
    app.tapCard(0);
    app.tap("back_btn");
    app.tapCard(1);
    QCOMPARE(app.platform.service.heldCount("coursestatus"), 2);
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.bodyShown());
    QCOMPARE(Kurs_db::list_ar.at(1).my, QStringLiteral("0"));
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.body()->header.name_txt->text(), LONG_NAME);
    QCOMPARE(Kurs_db::list_ar.at(1).my, QStringLiteral("1"));
}

void TestKurs::pictures()
{
    App app(QSize(1080, 1920));
    app.platform.service.serve(QUrl("http://img.example/k101.png"), png(QSize(1280, 720)));
    app.platform.service.serve(QUrl("http://img.example/k102.png"), png(QSize(1024, 768)));
    app.open();
    app.platform.clock.advance(FakeClock::FRAME_MS);
    const QList<KursListClip*> cards = app.cards();
    QVERIFY(cards.at(0)->parts.picture->fitted());
    QCOMPARE(cards.at(0)->parts.picture->picture->size(), QSizeF(1013, 570));   // W = 1080 - 40 × 1.6875 = 1012.5, in whole pixels
    QVERIFY(cards.at(1)->parts.picture->fitted());
    QCOMPARE(cards.at(1)->parts.picture->picture->size(), QSizeF(1013, 759));
    QVERIFY(!cards.at(2)->parts.picture->fitted());   // not served: the placeholder stays
    QVERIFY(cards.at(2)->parts.picture->placeholder->isVisible());
    QCOMPARE(app.platform.clock.frameListeners(), 0);
    Snapshot::save(*Stage::current(), "kurs-list-1080x1920");

    app.platform.service.reply("coursestatus", "r=1");
    app.tapCard(0);
    app.platform.clock.advance(FakeClock::FRAME_MS);
    QVERIFY(app.body()->header.picture->fitted());
    QCOMPARE(app.body()->header.picture->picture->size(), QSizeF(1080, 608));
    Snapshot::save(*Stage::current(), "kurs-detail-1080x1920");
}

QTEST_MAIN(TestKurs)
#include "test_kurs.moc"
