// The course list and detail and the event list and detail, side by side on the whole shell with
// the fake service and clock: what the two pairs of screens do alike. The list's loading, cards,
// empty and failed states and its request button; taps and drags on the cards; the detail waiting
// for the member's status, silently without it, its link, its foot without one, and the answers
// that come after their opening ended. What only one of them does is in test_kurs or
// test_etkinlik.
#include "component/PictureArea/PictureArea.h"
#include "component/ScrollList/ListView.h"
#include "crypto/Crypto.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "support/CourseEventTest.h"
#include "support/Tap.h"
#include <QtTest>

using Kind = CourseEventTest::Kind;
using Pairs = QList<QPair<QString, QString>>;

namespace {
// The start of a row of that kind, named after it.
QTestData& row(Kind kind, const char* name)
{
    return QTest::addRow("%s: %s", CourseEventTest::label(kind), name) << kind;
}

void onePerKind(const char* name)
{
    QTest::addColumn<Kind>("kind");
    for (Kind kind : CourseEventTest::ALL)
        row(kind, name);
}

const QString IDENTITY = QStringLiteral("10000000146");   // the member logged in
}  // namespace

class TestCourseEventScreens : public QObject {
    Q_OBJECT
private slots:
    void loadingThenCards_data();
    void loadingThenCards();
    void cardTexts_data();
    void cardTexts();
    void placeholderUntilAPictureComes_data();
    void placeholderUntilAPictureComes();
    void emptyReplies_data();
    void emptyReplies();
    void failureKeepsTheHolder_data() { onePerKind("transport failure"); }
    void failureKeepsTheHolder();
    void requestButton_data() { onePerKind("request form"); }
    void requestButton();
    void aDragOpensNoCard_data() { onePerKind("drag, then tap"); }
    void aDragOpensNoCard();
    void staleCardOpensNothing_data() { onePerKind("holder emptied"); }
    void staleCardOpensNothing();

    void detailWaitsForItsStatus_data();
    void detailWaitsForItsStatus();
    void statusRepliesAreSilent_data();
    void statusRepliesAreSilent();
    void linkOpensOnATapOrADragOnIt_data() { onePerKind("first card"); }
    void linkOpensOnATapOrADragOnIt();
    void noLinkNoLine_data() { onePerKind("second card"); }
    void noLinkNoLine();
    void backBeforeTheReply_data();
    void backBeforeTheReply();
    void lateStatusOfAnEndedOpening_data();
    void lateStatusOfAnEndedOpening();
};

void TestCourseEventScreens::loadingThenCards_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Pairs>("posted");
    QTest::addColumn<qreal>("firstTop");
    // The member's identity number as it is, not through encrypt.
    row(Kind::Course, "three courses") << Pairs{{"do", "courselist"}, {"identid", IDENTITY}} << 20.0;
    // The cards below the entry row.
    row(Kind::Event, "three events") << Pairs{{"do", "eventlist"}} << 140.0;
}

void TestCourseEventScreens::loadingThenCards()
{
    QFETCH(Kind, kind);
    QFETCH(Pairs, posted);
    QFETCH(qreal, firstTop);
    CourseEventTest app(kind);
    app.platform.service.hold(app.names().listOperation);
    app.navigate("AnaSayfa", app.names().menuId);
    QVERIFY(app.shown(app.names().list));
    QVERIFY(app.loader()->isVisible());
    QVERIFY(!app.list()->isVisible());
    QVERIFY(!app.emptyState()->isVisible());
    QVERIFY(app.requestButton()->isVisible());
    QCOMPARE(app.platform.service.last(app.names().listOperation).pairs, posted);

    QVERIFY(app.platform.service.release(app.names().listOperation, app.three()));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.loader()->isVisible());
    QVERIFY(app.listShown());
    QCOMPARE(app.cards().size(), 3);
    QVERIFY(!app.refreshFlag());
    QCOMPARE(app.held(), 3);

    // Cards at x 20, 20 apart.
    const QList<DisplayObject*> cards = app.cards();
    QCOMPARE(cards.at(0)->pos(), QPointF(20, firstTop));
    QCOMPARE(cards.at(1)->y(), firstTop + cards.at(0)->height() + 20);
}

void TestCourseEventScreens::cardTexts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("name");   // null: cut, see test_kurs
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("third");
    const QString capacity = "Kapasite 30 Kişi";
    // A course's month in Turkish capitals, an event's by the plain Unicode mapping.
    row(Kind::Course, "first") << 0 << "5" << "NİS" << "Topraklama" << "Salon 101" << capacity;
    row(Kind::Course, "second") << 1 << "4" << "EKİ" << QString() << "Salon 102" << capacity;
    row(Kind::Course, "month without its leading zero") << 2 << "22" << "MAR" << "Aydınlatma" << "Salon 103" << capacity;
    row(Kind::Event, "first") << 0 << "7" << "NIS" << "Panel" << "Salon 201" << "Saat : 18:30";
    row(Kind::Event, "second") << 1 << "16" << "EKI" << "Gezi" << "Salon 202" << "Saat : 08:00";
    row(Kind::Event, "fewer than five tokens") << 2 << "30" << "EKI" << "Söyleşi" << "Salon 203" << "Saat : ";
}

void TestCourseEventScreens::cardTexts()
{
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, name);
    QFETCH(QString, place);
    QFETCH(QString, third);
    CourseEventTest app(kind);
    app.open();
    const PictureCard::Parts& card = app.cardParts(index);
    QCOMPARE(card.day_txt->text(), day);
    QCOMPARE(card.month_txt->text(), month);
    if (!name.isNull())
        QCOMPARE(card.name_txt->text(), name);
    QCOMPARE(card.yer_txt->text(), place);
    QCOMPARE(card.third_txt->text(), third);
}

void TestCourseEventScreens::placeholderUntilAPictureComes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("within");
    row(Kind::Course, "centred in the picture area") << QPointF(300, 600 * 9.0 / 32) << 1.0;
    row(Kind::Event, "across the card, 125 below its top") << QPointF(300, 125) << 0.5;
}

void TestCourseEventScreens::placeholderUntilAPictureComes()
{
    QFETCH(Kind, kind);
    QFETCH(QPointF, centre);
    QFETCH(qreal, within);
    CourseEventTest app(kind);
    app.open();   // no picture is served
    const Asset* placeholder = app.cardParts(0).picture->placeholder;
    QVERIFY(placeholder->isVisible());
    QVERIFY(qAbs(placeholder->x() + placeholder->width() / 2 - centre.x()) <= within);
    QVERIFY(qAbs(placeholder->y() + placeholder->height() / 2 - centre.y()) <= within);
}

void TestCourseEventScreens::emptyReplies_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("afterCards");
    row(Kind::Course, "empty") << QString() << false;
    row(Kind::Course, "only separators") << "||" << false;
    row(Kind::Course, "a piece of fewer than twelve fields") << "r=0" << false;
    row(Kind::Course, "empty after cards") << QString() << true;
    row(Kind::Event, "empty") << QString() << false;
    row(Kind::Event, "empty after cards") << QString() << true;
    row(Kind::Event, "empty records only after cards") << "|||" << true;
}

void TestCourseEventScreens::emptyReplies()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reply);
    QFETCH(bool, afterCards);
    CourseEventTest app(kind);
    if (afterCards) {
        app.open();
        QCOMPARE(app.cards().size(), 3);
        app.navigate(app.names().list, app.names().closeId);
        app.setRefreshFlag(true);
    }
    app.open(reply);
    QVERIFY(!app.loader()->isVisible());
    QVERIFY(app.emptyState()->isVisible());
    QCOMPARE(app.emptyState()->alert_txt->text(), app.names().emptyText);
    QVERIFY(!app.list()->isVisible());
    QCOMPARE(app.cards().size(), 0);   // dropped, not only hidden
    QVERIFY(!Tap::on(app.names().cardName));
    QVERIFY(!app.refreshFlag());
    QVERIFY(app.requestButton()->isVisible());
}

void TestCourseEventScreens::failureKeepsTheHolder()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    app.navigate(app.names().list, app.names().closeId);
    app.setRefreshFlag(true);
    app.platform.service.fail(app.names().listOperation);
    app.navigate("AnaSayfa", app.names().menuId);
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.held(), 3);
    QVERIFY(app.refreshFlag());
    // The title bar and the request button only.
    QVERIFY(!app.loader()->isVisible());
    QVERIFY(!app.list()->isVisible());
    QVERIFY(!app.emptyState()->isVisible());
    QVERIFY(app.requestButton()->isVisible());
    if (kind == Kind::Event)
        QVERIFY(!app.screen(app.names().list)->findByName("gecmis_btn")->isVisible());

    app.tap("talep_btn");
    QCOMPARE(app.nav->ids.last(), app.names().requestId);
    app.navigate("InboxNew", "InboxNewClose");
    app.tap("back_btn");
    QCOMPARE(app.nav->ids.last(), app.names().closeId);
}

void TestCourseEventScreens::requestButton()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    app.tap("talep_btn");
    QCOMPARE(app.nav->ids.last(), app.names().requestId);
    QVERIFY(app.shown(app.names().list));
    app.navigate("InboxNew", "InboxNewClose");
    QVERIFY(app.listShown());
    QCOMPARE(app.platform.service.count(app.names().listOperation), 1);
}

void TestCourseEventScreens::aDragOpensNoCard()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    const QPointF centre = Tap::centreOf(app.cards().at(1));
    Tap::drag(centre, centre - QPointF(0, 120));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.nav->count(app.names().detailStartId), 0);
    QVERIFY(!app.shown(app.names().detail));

    app.platform.clock.advance(2000);   // the throw comes to rest
    app.tapCard(1);
    QCOMPARE(app.nav->count(app.names().detailStartId), 1);
    QCOMPARE(app.selected(), 1);
    QVERIFY(app.shown(app.names().detail));
    QVERIFY(app.shown(app.names().list));   // beneath
}

void TestCourseEventScreens::staleCardOpensNothing()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    app.emptyHolder();
    app.tapCard(0);
    QCOMPARE(app.nav->count(app.names().detailStartId), 0);
    QCOMPARE(app.selected(), -1);
    QVERIFY(!app.shown(app.names().detail));
}

void TestCourseEventScreens::detailWaitsForItsStatus_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Pairs>("posted");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QStringList>("header");   // name, day, month
    row(Kind::Course, "registered")
        << Pairs{{"do", "coursestatus"}, {"identid", Crypto::encrypt(IDENTITY)}, {"courseid", Crypto::encrypt("101")}}
        << "r=1" << QStringList{"1"} << QStringList{"Bu Kursa Kayıtlı Görünüyorsunuz."}
        << QStringList{"Topraklama", "5", "NİS"};
    // The counts in either order.
    row(Kind::Event, "going")
        << Pairs{{"do", "eventstatus"}, {"identid", Crypto::encrypt(IDENTITY)}, {"eventId", Crypto::encrypt("201")}}
        << "1~2:5~1:12" << QStringList{"1", "12", "5"} << QStringList{"12 Kişi", "5 Kişi"}
        << QStringList{"Panel", "7", "NIS"};
}

void TestCourseEventScreens::detailWaitsForItsStatus()
{
    QFETCH(Kind, kind);
    QFETCH(Pairs, posted);
    QFETCH(QString, reply);
    QFETCH(QStringList, held);
    QFETCH(QStringList, status);
    QFETCH(QStringList, header);
    CourseEventTest app(kind);
    app.open();
    app.platform.service.hold(app.names().statusOperation);
    app.tapCard(0);
    QCOMPARE(app.nav->ids.last(), app.names().detailStartId);
    QCOMPARE(app.selected(), 0);
    QVERIFY(app.shown(app.names().detail));
    QVERIFY(app.shown(app.names().list));
    // Blank under its title bar, and no wait overlay.
    QVERIFY(!app.detailList()->isVisible());
    QVERIFY(!app.shown("Loader"));
    QCOMPARE(app.platform.service.last(app.names().statusOperation).pairs, posted);

    QVERIFY(app.platform.service.release(app.names().statusOperation, reply));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.heldStatus(0), held);
    QCOMPARE(app.shownStatus(), status);
    QCOMPARE(QStringList({app.header().name_txt->text(), app.header().day_txt->text(),
                          app.header().month_txt->text()}),
             header);

    // Back with nothing chosen posts nothing and leaves the list as it was.
    app.platform.service.clearRequests();
    app.tap("back_btn");
    QCOMPARE(app.nav->ids.last(), app.names().detailCloseId);
    QVERIFY(!app.shown(app.names().detail));
    QVERIFY(app.listShown());
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestCourseEventScreens::statusRepliesAreSilent_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QString>("name");
    // The registration line goes by the course's own field, whatever the answer.
    const QStringList preRegistration = {"Ön Kayıt Yap"};
    row(Kind::Course, "r=1") << false << "r=1" << 2 << QStringList{"1"} << preRegistration << "Aydınlatma";
    row(Kind::Course, "r=0") << false << "r=0" << 2 << QStringList{"0"} << preRegistration << "Aydınlatma";
    row(Kind::Course, "anything else") << false << "r=1\n" << 2 << QStringList{"0"} << preRegistration << "Aydınlatma";
    row(Kind::Course, "transport failure") << true << "" << 2 << QStringList{"0"} << preRegistration << "Aydınlatma";
    const QStringList none = {"0 Kişi", "0 Kişi"};
    row(Kind::Event, "nothing chosen, no counts") << false << "0" << 1 << QStringList{"0", "0", "0"} << none
                                                  << "Gezi";
    row(Kind::Event, "transport failure") << true << "" << 1 << QStringList{"0", "0", "0"} << none << "Gezi";
}

void TestCourseEventScreens::statusRepliesAreSilent()
{
    QFETCH(Kind, kind);
    QFETCH(bool, fails);
    QFETCH(QString, reply);
    QFETCH(int, index);
    QFETCH(QStringList, held);
    QFETCH(QStringList, status);
    QFETCH(QString, name);
    CourseEventTest app(kind);
    app.open();
    if (fails)
        app.platform.service.fail(app.names().statusOperation);
    else
        app.platform.service.reply(app.names().statusOperation, reply);
    const int dialogs = int(app.platform.dialogs.shown.size());
    app.tapCard(index);
    QVERIFY(app.bodyShown());
    QCOMPARE(app.platform.dialogs.shown.size(), dialogs);
    QCOMPARE(app.heldStatus(index), held);
    QCOMPARE(app.shownStatus(), status);
    QCOMPARE(app.header().name_txt->text(), name);
}

void TestCourseEventScreens::linkOpensOnATapOrADragOnIt()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    app.tapCard(0, kind == Kind::Course ? "r=0" : "0~1:12~2:5");
    QVERIFY(app.link());
    // Scroll the link into view, then a drag that begins and ends on it still opens it.
    DisplayObject* content = app.detailList()->container;
    const qreal shift = std::max<qreal>(0, Tap::centreOf(app.link()).y() - 900);
    content->setY(content->y() - shift);
    const QPointF onScreen = Tap::centreOf(app.link());
    Tap::drag(onScreen, onScreen + QPointF(0, 12), 3);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.urls.opened, QList<QUrl>({QUrl(app.names().link)}));

    app.platform.clock.advance(2000);
    Tap::at(Tap::centreOf(app.link()));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.urls.opened, QList<QUrl>({QUrl(app.names().link), QUrl(app.names().link)}));
}

void TestCourseEventScreens::noLinkNoLine()
{
    QFETCH(Kind, kind);
    CourseEventTest app(kind);
    app.open();
    app.tapCard(1, kind == Kind::Course ? "r=0" : "0~1:12~2:5");
    QVERIFY(!app.link());
    QVERIFY(!app.body()->findByName("link_txt"));
    // The last separator stands 40 below the description.
    const auto* desc = static_cast<TextLabel*>(app.body()->findByName("desc_txt"));
    QVERIFY(desc);
    QVERIFY(qAbs(app.body()->height() - (desc->y() + desc->textHeight() + 40 + 1)) <= 1);
}

void TestCourseEventScreens::backBeforeTheReply_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reply");
    row(Kind::Course, "registered") << "r=1";
    row(Kind::Event, "maybe, with counts") << "2~1:99~2:99";
}

// The answer of a closed detail is dropped: no body, the record keeps its status and nothing is
// posted.
void TestCourseEventScreens::backBeforeTheReply()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reply);
    CourseEventTest app(kind);
    app.open();
    app.platform.service.hold(app.names().statusOperation);
    app.tapCard(0);
    const QStringList before = app.heldStatus(0);
    app.platform.service.clearRequests();
    app.tap("back_btn");
    QVERIFY(!app.shown(app.names().detail));
    QVERIFY(app.listShown());
    QCOMPARE(app.cards().size(), 3);

    QVERIFY(app.platform.service.release(app.names().statusOperation, reply));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown(app.names().detail));
    QVERIFY(!app.body());
    QCOMPARE(app.heldStatus(0), before);
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestCourseEventScreens::lateStatusOfAnEndedOpening_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("status");
    row(Kind::Course, "both registered") << "r=1" << "r=1" << CourseEventTest::LONG_NAME << QStringList{"1"}
                                         << QStringList{"Bu Kursa Kayıtlı Değilsiniz."};
    row(Kind::Event, "going, then maybe") << "1~1:50~2:50" << "2~1:4~2:3" << "Gezi" << QStringList{"2", "4", "3"}
                                          << QStringList{"4 Kişi", "3 Kişi"};
}

// An answer of an earlier opening builds nothing: the item open now waits for its own.
void TestCourseEventScreens::lateStatusOfAnEndedOpening()
{
    QFETCH(Kind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, name);
    QFETCH(QStringList, held);
    QFETCH(QStringList, status);
    CourseEventTest app(kind);
    app.open();
    const QStringList fresh = app.heldStatus(0);
    app.platform.service.hold(app.names().statusOperation);
    app.tapCard(0);
    app.tap("back_btn");
    app.tapCard(1);
    QCOMPARE(app.platform.service.heldCount(app.names().statusOperation), 2);

    QVERIFY(app.platform.service.release(app.names().statusOperation, first));   // the first card's
    QVERIFY(app.platform.settle());
    QVERIFY(!app.body());
    QCOMPARE(app.heldStatus(0), fresh);
    QCOMPARE(app.heldStatus(1), fresh);

    QVERIFY(app.platform.service.release(app.names().statusOperation, second));   // its own
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.header().name_txt->text(), name);
    QCOMPARE(app.heldStatus(1), held);
    QCOMPARE(app.shownStatus(), status);
}

QTEST_MAIN(TestCourseEventScreens)
#include "test_course_event_screens.moc"
