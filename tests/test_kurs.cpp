// The course list and the course detail on the whole shell with the fake service and clock, in
// what only they do: the cards' shape and the long name cut on its card, late replies even while
// the list is hidden, the detail's texts and the long name wrapped in it, the registration line
// that takes no taps, the detail's own copy of the course when the list is fetched again under
// it, and the pictures. What they do as the event screens do is in test_course_event_screens.
#include "component/PictureArea/PictureArea.h"
#include "data/Kurs_db.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Kurs.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/list/KursListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "support/CourseEventTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
const QString& LONG_NAME = CourseEventTest::LONG_NAME;

struct App : CourseEventTest {
    explicit App(const QSize& screen = QSize()) : CourseEventTest(Kind::Course, screen) {}

    Kurs* kurs = screen<Kurs>("Kurs");
    KursOku* oku = screen<KursOku>("KursOku");

    KursListClip* card(int index) const { return static_cast<KursListClip*>(cards().at(index)); }
    KursOkuListClip* courseBody() const { return oku->kursOkuList()->kursBody(); }
};
}  // namespace

class TestKurs : public QObject {
    Q_OBJECT
private slots:
    void cards();
    void lastReplyToArriveDecides();
    void detailTexts();
    void longNameWrapsInTheDetail();
    void preRegistrationDoesNothing();
    void detailKeepsItsOwnCopy();
    void pictures();
};

void TestKurs::cards()
{
    App app;
    app.open();
    QVERIFY(app.card(0)->height() >= (640 - 40) * 9.0 / 16 + 130);
    // The long name is cut with "..." to W - 180; the short one shows whole.
    const TextLabel* cut = app.card(1)->parts.name_txt;
    QVERIFY(cut->text().endsWith(QStringLiteral("...")));
    QVERIFY(LONG_NAME.startsWith(cut->text().chopped(3)));
    QVERIFY(cut->textWidth() < 640 - 40 - 180);
    QCOMPARE(cut->lineCount(), 1);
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
    QVERIFY(app.platform.service.release("courselist", App::course("9", "Eski", "2027-01-01", "0")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.cards().size(), 1);
    QVERIFY(app.platform.service.release("courselist", App::COURSES));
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

void TestKurs::detailTexts()
{
    App app;
    app.open();
    app.tapCard(0, "r=1");
    QCOMPARE(app.courseBody()->kapasite_txt->text(), QStringLiteral("30 Kişi"));
    QCOMPARE(app.courseBody()->link_txt->text(), QStringLiteral("Daha fazla bilgi almak için buraya tıklayınız"));
    // A one-line name is centred between the picture area and the month's foot.
    const qreal p = 640 * 9.0 / 16;
    const TextLabel* name = app.courseBody()->header.name_txt;
    const TextLabel* month = app.courseBody()->header.month_txt;
    const qreal monthBottom = month->y() + month->textHeight();
    QVERIFY(qAbs((name->y() - p) - (monthBottom - name->y() - name->textHeight())) <= 1);
}

void TestKurs::longNameWrapsInTheDetail()
{
    App app;
    app.open();
    app.tapCard(1, "r=0");
    QVERIFY(!app.courseBody()->link_txt);
    QCOMPARE(app.courseBody()->kayit_txt->text(), QStringLiteral("Bu Kursa Kayıtlı Değilsiniz."));
    // The long name wraps whole in the detail and pushes what follows down.
    QVERIFY(app.courseBody()->header.name_txt->lineCount() > 1);
    QCOMPARE(app.courseBody()->header.name_txt->text(), LONG_NAME);
}

void TestKurs::preRegistrationDoesNothing()
{
    App app;
    app.open();
    app.tapCard(2, "r=0");
    app.platform.service.clearRequests();
    const int navigations = int(app.nav->ids.size());
    Tap::at(Tap::centreOf(app.courseBody()->katilim_btn));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.service.requests.isEmpty());
    QCOMPARE(app.nav->ids.size(), navigations);
    QVERIFY(app.platform.urls.opened.isEmpty());
}

void TestKurs::detailKeepsItsOwnCopy()
{
    // Open, back, open and tap: the first opening's list reply lands under the open detail.
    App app;
    app.platform.service.hold("courselist");
    app.navigate("AnaSayfa", "MenuKursStart");
    app.navigate("Kurs", "KursClose");
    app.navigate("AnaSayfa", "MenuKursStart");
    QVERIFY(app.platform.service.release("courselist", App::COURSES));   // the first opening's request...
    QVERIFY(app.platform.settle());
    app.platform.service.hold("coursestatus");
    app.tapCard(2);
    QCOMPARE(Kurs_db::list_selected, 2);
    // ...and now the second's, with one course only.
    QVERIFY(app.platform.service.release("courselist", App::course("555", "Başka", "2027-01-01", "0")));
    QVERIFY(app.platform.settle());
    app.platform.service.hold("courselist", false);
    QCOMPARE(Kurs_db::list_ar.size(), 1);
    QVERIFY(app.platform.service.release("coursestatus", "r=1"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.courseBody()->header.name_txt->text(), QStringLiteral("Aydınlatma"));
    QCOMPARE(app.oku->record().my, QStringLiteral("1"));
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));   // not another course's
}

void TestKurs::pictures()
{
    App app(QSize(1080, 1920));
    app.openWithPictures({QSize(1280, 720), QSize(1024, 768)});
    QVERIFY(app.card(0)->parts.picture->fitted());
    QCOMPARE(app.card(0)->parts.picture->picture->size(), QSizeF(1013, 570));   // W = 1080 - 40 × 1.6875 = 1012.5, in whole pixels
    QVERIFY(app.card(1)->parts.picture->fitted());
    QCOMPARE(app.card(1)->parts.picture->picture->size(), QSizeF(1013, 759));
    QVERIFY(!app.card(2)->parts.picture->fitted());   // not served: the placeholder stays
    QVERIFY(app.card(2)->parts.picture->placeholder->isVisible());
    QCOMPARE(app.platform.clock.frameListeners(), 0);
    Snapshot::save(*Stage::current(), "kurs-list-1080x1920");

    app.tapCard(0, "r=1");
    app.platform.clock.advance(FakeClock::FRAME_MS);
    QVERIFY(app.courseBody()->header.picture->fitted());
    QCOMPARE(app.courseBody()->header.picture->picture->size(), QSizeF(1080, 608));
    Snapshot::save(*Stage::current(), "kurs-detail-1080x1920");
}

QTEST_MAIN(TestKurs)
#include "test_kurs.moc"
