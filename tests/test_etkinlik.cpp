// The events screen, its past mode and the event detail on the whole shell with the fake service
// and clock, in what only they do: the title and the entry row, the past mode from the entry row
// and from the empty state's button, its states and back, late replies, the past cards' links,
// the attendance selector with its counts and what back posts, the share fields, and the
// detail's own copy of the event when the list changes under it. What they do as the course
// screens do is in test_course_event_screens.
#include "component/PictureArea/PictureArea.h"
#include "crypto/Crypto.h"
#include "data/Etkinlik_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikGecmisList.h"
#include "screens/EtkinlikList.h"
#include "screens/EtkinlikOku.h"
#include "screens/EtkinlikOkuList.h"
#include "screens/list/EtkinlikGecmisListClip.h"
#include "screens/list/EtkinlikListClip.h"
#include "screens/list/EtkinlikOkuListClip.h"
#include "support/CourseEventTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
const QString& EVENTS = CourseEventTest::EVENTS;
// Records are split by "|" and fields by "~", counted from 0. Field 8 is the presentation link and
// field 9 the video link. 301 has both, 302 has both fields but empty, and 303 ends after field 8,
// so an empty field and an absent one are both covered.
const QString PAST = QStringLiteral(
    "301~p.png~Seminer~Salon~12 Ocak 2027 Salı 18:30~x~y~z~https://example.org/s/301~https://example.org/v/301|"
    "302~p.png~Söyleşi~Salon~9 Aralık 2026~x~y~z~~|"
    "303~p.png~Gece~Salon~1 Ekim 2026~x~y~z~https://example.org/s/303");

// The page pointers below are filled by member initialisers, which run after the base constructor,
// so the shell and its screens must exist once CourseEventTest is built. The same pointers are
// used again after a screen is closed and reopened.
struct App : CourseEventTest {
    explicit App(const QSize& screen = QSize()) : CourseEventTest(Kind::Event, screen) {}

    Etkinlik* page = screen<Etkinlik>("Etkinlik");
    EtkinlikOku* oku = screen<EtkinlikOku>("EtkinlikOku");

    // The entry row, then the cards.
    QList<EtkinlikListClip*> rows() const
    {
        // The cast is unchecked, so it holds as long as list_mc has EtkinlikListClip children and
        // nothing else. Because row 0 is the entry row, the event at index i of
        // Etkinlik_db::list_ar is row i + 1 here.
        QList<EtkinlikListClip*> all;
        for (DisplayObject* child : page->etkinlikList()->list_mc->children())
            all << static_cast<EtkinlikListClip*>(child);
        return all;
    }
    QList<EtkinlikGecmisListClip*> pastCards() const
    {
        // Unlike rows(), this list has no entry row: index 0 is the first past event itself.
        QList<EtkinlikGecmisListClip*> list;
        for (DisplayObject* child : page->gecmisList()->list_mc->children())
            list << static_cast<EtkinlikGecmisListClip*>(child);
        return list;
    }
    // Scrolls the event list so that the row's top stands at the list's top.
    void reveal(const DisplayObject* row)
    {
        // Moves the content, not the row. With a titleBgHeight of 100 and a row at y 500 the
        // content goes to -400, so the row ends at 100, right under the title. A tap is a point on
        // the stage, so a row further down has to be brought into view before tapOn.
        DisplayObject* content = page->etkinlikList()->container;
        content->setY(page->etkinlikList()->titleBgHeight - row->y());
    }
    void tapOn(const DisplayObject* element)
    {
        // A failed QVERIFY in a helper returns from the helper alone. The test that called it runs
        // on, so one failure here can be followed by others that merely result from it.
        Tap::at(Tap::centreOf(element));
        QVERIFY(platform.settle());
    }
    // Opens the detail of the card at that index with the status reply given.
    void openDetail(int index, const QString& status = QStringLiteral("0~1:12~2:5")) { tapCard(index, status); }
    EtkinlikOkuListClip* eventBody() const { return oku->etkinlikOkuList()->etkinlikBody(); }
    // Taps the selector band at a fraction of the screen's width.
    void choose(qreal fraction)
    {
        // The height comes from the band and the side from the screen's width. From left to right
        // the options are Gidiyorum (0.1), Gitmiyorum (0.5) and Belki (0.9), while their status
        // codes are 1, 3 and 2, so position and code do not run in the same order.
        const QPointF band = Tap::centreOf(eventBody()->katilim_btn);
        Tap::at(QPointF(Stage::current()->size().width() * fraction, band.y()));
        QVERIFY(platform.settle());
    }
    // Two texts, those going first and the maybes second. Gitmiyorum has no count of its own.
    QStringList counts() const { return shownStatus(); }
};
}  // namespace

// QtTest runs the private slots in the order they are declared and uses a slot ending in _data to
// feed the test of the same name. Each test builds its own App, but Etkinlik_db's lists are static
// and are not part of that object.
class TestEtkinlik : public QObject {
    Q_OBJECT
private slots:
    void titleAndEntryRow();
    void pastModeFromTheEntryRow();
    void pastModeFromTheEmptyState();
    void pastEmptyAndFailure();
    void pastLinks();
    void dragsOnThePastRows();
    void lateReplies();
    void hiddenInPastMode();

    void selectorSequence();
    void highlightByStatus_data();
    void highlightByStatus();
    void statusFailureOnAFreshList();
    void nothingPostedWithoutAChoice();
    void dragOnTheSelector();
    void shares();
    void noComposer();
    void detailKeepsItsOwnCopy();
};

void TestEtkinlik::titleAndEntryRow()
{
    App app;
    // Held so that the title can be checked while the list is still on its way. With an immediate
    // reply the check could not tell whether the title waits for the events.
    app.platform.service.hold("eventlist");
    app.navigate("AnaSayfa", "MenuEtkinlikStart");
    QCOMPARE(app.page->title_txt->text(), QStringLiteral("Etkinlikler"));
    QVERIFY(app.platform.service.release("eventlist", EVENTS));
    QVERIFY(app.platform.settle());
    const QList<EtkinlikListClip*> rows = app.rows();
    // Three events and the entry row.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0)->bg_num, -1);   // the entry row first
    QCOMPARE(rows.at(0)->pos(), QPointF(20, 20));
    QCOMPARE(rows.at(0)->height(), 100.0);
    // The data list has no entry row, so index 1 is the second event, shown as rows.at(2).
    QCOMPARE(Etkinlik_db::list_ar.at(1).link, QString());
}

void TestEtkinlik::pastModeFromTheEntryRow()
{
    App app;
    app.open();
    // Keeps the past mode in its loading state, so that the hidden list, the hidden button and the
    // spinner can be seen before any card arrives.
    app.platform.service.hold("pastevents");
    app.tapOn(app.rows().at(0));
    QVERIFY(app.page->pastMode());
    QCOMPARE(app.page->title_txt->text(), QStringLiteral("Geçmiş Etkinlikler"));
    QVERIFY(!app.page->talep_btn->isVisible());
    QVERIFY(!app.page->etkinlikList()->isVisible());
    QVERIFY(app.page->load_mc->isVisible());
    QCOMPARE(app.platform.service.last("pastevents").names(), QStringList({"do"}));
    // Raised by hand before the reply. If reading the past events cleared the flag as a side
    // effect, the events list would lose its pending refresh, and the check after the reply would
    // catch it.
    Etkinlik_db::list_refresh = true;
    QVERIFY(app.platform.service.release("pastevents", PAST));
    QVERIFY(app.platform.settle());
    QVERIFY(Etkinlik_db::list_refresh);   // untouched by the past events
    QVERIFY(!app.page->load_mc->isVisible());
    QVERIFY(app.page->gecmisList()->isVisible());
    QCOMPARE(app.pastCards().size(), 3);
    // The same place the entry row has in the events list, which shows that no entry row precedes
    // the past cards.
    QCOMPARE(app.pastCards().at(0)->pos(), QPointF(20, 20));

    // The back button has two steps here: the first press leaves the past mode and keeps the
    // screen, the second closes it. The single eventlist request checked in between shows that the
    // first step reuses the list already loaded.
    app.tap("back_btn");
    QVERIFY(!app.page->pastMode());
    QCOMPARE(app.page->title_txt->text(), QStringLiteral("Etkinlikler"));
    QVERIFY(app.page->talep_btn->isVisible());
    QVERIFY(app.page->etkinlikList()->isVisible());
    QVERIFY(!app.page->gecmisList()->isVisible());
    QCOMPARE(app.platform.service.count("eventlist"), 1);
    app.tap("back_btn");
    QCOMPARE(app.nav->ids.last(), QStringLiteral("EtkinlikClose"));
    QVERIFY(!app.shown("Etkinlik"));
}

void TestEtkinlik::pastModeFromTheEmptyState()
{
    App app;
    // An empty reply gives no events at all, so there is no entry row either, and the button under
    // the empty state is the way into the past mode.
    app.open(QString());
    QVERIFY(app.page->gecmis_btn->isVisible());
    // Placed from the bottom of the empty state, not at a fixed height, so it follows when that
    // block changes size.
    QCOMPARE(app.page->gecmis_btn->y(), app.page->empty_mc->bottom() + 80);
    // Set before the tap: the reply then comes while the tap settles, and the cards can be counted
    // straight after it.
    app.platform.service.reply("pastevents", PAST);
    app.tap("gecmis_btn");
    QVERIFY(app.page->pastMode());
    QCOMPARE(app.page->title_txt->text(), QStringLiteral("Geçmiş Etkinlikler"));
    QVERIFY(!app.page->empty_mc->isVisible());
    QVERIFY(!app.page->gecmis_btn->isVisible());
    QVERIFY(!app.page->talep_btn->isVisible());
    QCOMPARE(app.pastCards().size(), 3);
    app.tap("back_btn");
    // Back to the empty state it came from.
    QVERIFY(!app.page->pastMode());
    // The empty state is one object used by both modes, so going back must restore its visibility
    // and also its text, which is different in the past mode.
    QVERIFY(app.page->empty_mc->isVisible());
    QCOMPARE(app.page->empty_mc->alert_txt->text(), QStringLiteral("Henüz bir etkinlik yok."));
    QVERIFY(app.page->gecmis_btn->isVisible());
    QVERIFY(!app.page->gecmisList()->isVisible());
}

void TestEtkinlik::pastEmptyAndFailure()
{
    App app;
    app.open();
    app.platform.service.reply("pastevents", QString());
    app.tapOn(app.rows().at(0));
    QVERIFY(app.page->empty_mc->isVisible());
    QCOMPARE(app.page->empty_mc->alert_txt->text(), QStringLiteral("Geçmiş etkinlik bulunamadı."));
    // In the past mode this button would lead to where the member already is, so the shared empty
    // state appears without it.
    QVERIFY(!app.page->gecmis_btn->isVisible());
    app.tap("back_btn");
    QVERIFY(!app.page->empty_mc->isVisible());   // nothing of the past mode left behind
    QVERIFY(app.page->etkinlikList()->isVisible());

    // Entering the past mode again sends a new request, so the earlier empty answer does not hide
    // this failure.
    app.platform.service.fail("pastevents");
    app.tapOn(app.rows().at(0));
    QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    // After a failure the page shows neither spinner, list nor empty state. The back button still
    // works and brings the events list back.
    QVERIFY(!app.page->load_mc->isVisible());
    QVERIFY(!app.page->gecmisList()->isVisible());
    QVERIFY(!app.page->empty_mc->isVisible());
    app.tap("back_btn");
    QVERIFY(app.page->etkinlikList()->isVisible());
}

void TestEtkinlik::pastLinks()
{
    App app;
    app.open();
    app.platform.service.reply("pastevents", PAST);
    app.tapOn(app.rows().at(0));
    const QList<EtkinlikGecmisListClip*> cards = app.pastCards();
    QCOMPARE(cards.at(0)->name_txt->text(), QStringLiteral("Seminer"));
    QCOMPARE(cards.at(0)->tarih_txt->text(), QStringLiteral("12 Ocak 2027 Salı 18:30"));
    // video_btn is null on a card without a video, while videoIcon exists on each of these cards
    // and is merely hidden. Code that touches the button has to test the pointer first.
    QVERIFY(cards.at(0)->video_btn && cards.at(0)->videoIcon->isVisible());
    QVERIFY(!cards.at(1)->video_btn && !cards.at(1)->videoIcon->isVisible());   // empty field 9
    QVERIFY(!cards.at(2)->video_btn);                                           // no field 9
    QVERIFY(cards.at(2)->sunum_btn);

    app.tapOn(cards.at(0)->sunum_btn);
    app.tapOn(cards.at(0)->video_btn);
    app.tapOn(cards.at(1)->sunum_btn);   // an empty presentation link opens nothing
    app.tapOn(cards.at(0)->name_txt);    // elsewhere on the card: nothing
    // The right half of a card without a video does nothing.
    const QRectF card = cards.at(1)->mapRectToScene(cards.at(1)->contentBounds());
    Tap::at(QPointF(card.right() - 30, Tap::centreOf(cards.at(1)->sunum_btn).y()));
    QVERIFY(app.platform.settle());
    // Compared as a whole list: of the five taps above exactly two opened an address, in the order
    // they were tapped.
    QCOMPARE(app.platform.urls.opened,
             QList<QUrl>({QUrl("https://example.org/s/301"), QUrl("https://example.org/v/301")}));
}

void TestEtkinlik::dragsOnThePastRows()
{
    App app;
    app.open();
    const QPointF entry = Tap::centreOf(app.rows().at(0));
    // Starts 40 below the entry row's centre and is let go exactly on it. Ending on the row must
    // not be enough to open the past mode.
    Tap::drag(entry + QPointF(0, 40), entry);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.service.count("pastevents"), 0);

    app.platform.clock.advance(2000);
    app.platform.service.reply("pastevents", PAST);
    app.tapOn(app.rows().at(0));
    const QPointF sunum = Tap::centreOf(app.pastCards().at(0)->sunum_btn);
    // Begins on the button of a card that does have a link, so the empty list of opened addresses
    // is due to the movement and not to a missing link.
    Tap::drag(sunum, sunum - QPointF(0, 20), 4);
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.urls.opened.isEmpty());
}

void TestEtkinlik::lateReplies()
{
    // A reply of an opening that ended fills nothing: the reopened screen waits for its own.
    App app;
    app.platform.service.hold("eventlist");
    app.navigate("AnaSayfa", "MenuEtkinlikStart");
    app.page->backClick();   // nothing to step back from: closes
    app.navigate("AnaSayfa", "MenuEtkinlikStart");
    // Two requests are waiting now, one from each opening, and they are answered oldest first.
    // This release belongs to the closed opening and the next one to the screen that is showing.
    QVERIFY(app.platform.service.release("eventlist", App::event("209", "Tek", "1 Mayıs", "")));
    QVERIFY(app.platform.settle());
    QVERIFY(Etkinlik_db::list_ar.isEmpty());
    QCOMPARE(app.page->eventsState(), Etkinlik::State::Loading);
    QVERIFY(app.page->load_mc->isVisible());
    QCOMPARE(app.rows().size(), 0);
    QVERIFY(app.platform.service.release("eventlist", EVENTS));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.rows().size(), 4);
    QVERIFY(app.page->etkinlikList()->isVisible());

    // A past reply after back fills the hidden past list only.
    app.platform.service.hold("eventlist", false);
    app.platform.service.hold("pastevents");
    app.tapOn(app.rows().at(0));
    app.tap("back_btn");
    // An empty reply is the telling one here: if it reached the visible page, the empty state
    // would cover the events list.
    QVERIFY(app.platform.service.release("pastevents", QString()));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->pastMode());
    QVERIFY(!app.page->empty_mc->isVisible());
    QVERIFY(app.page->etkinlikList()->isVisible());
    QVERIFY(Etkinlik_db::gecmis_ar.isEmpty());
    // The late reply is still recorded as the past list's state, although the page is out of the
    // past mode.
    QCOMPARE(app.page->pastState(), Etkinlik::State::Empty);

    // One that finds the screen closed fills nothing.
    app.platform.service.reply("eventlist", EVENTS);
    // The hold on pastevents is still in force, so this request waits while the two back presses
    // leave the past mode and then close the screen.
    app.tapOn(app.rows().at(0));
    app.tap("back_btn");
    app.tap("back_btn");
    QVERIFY(!app.shown("Etkinlik"));
    QVERIFY(app.platform.service.release("pastevents", PAST));
    QVERIFY(app.platform.settle());
    QVERIFY(Etkinlik_db::gecmis_ar.isEmpty());
    QCOMPARE(app.pastCards().size(), 0);
}

void TestEtkinlik::hiddenInPastMode()
{
    App app;
    app.open();
    app.platform.service.reply("pastevents", PAST);
    app.tapOn(app.rows().at(0));
    // Hides the page without passing through the back button, so nothing has stepped out of the
    // past mode first. The next opening must start with the events all the same.
    app.page->disposeTemporarily();
    QVERIFY(!app.page->gecmisList()->isVisible());
    app.navigate("AnaSayfa", "MenuEtkinlikStart");
    QVERIFY(!app.page->pastMode());
    QCOMPARE(app.page->title_txt->text(), QStringLiteral("Etkinlikler"));
    QVERIFY(app.page->etkinlikList()->isVisible());
    QVERIFY(!app.page->gecmisList()->isVisible());
}

void TestEtkinlik::selectorSequence()
{
    App app;
    app.open();
    app.openDetail(0, "0~1:12~2:5");
    EtkinlikOkuListClip* body = app.eventBody();
    QCOMPARE(body->gidiyorum_txt->color(), EtkinlikOkuListClip::LABEL_GREY);
    QCOMPARE(body->gidiyorumIcon->tint(), std::nullopt);   // drawn as it is at the build
    // From no choice to Gidiyorum: 12 + 1 = 13, and the maybes stay at 5. The other icons get
    // RESET_TINT even if they were not lit before, so after the first choice an unlit icon no
    // longer has an absent tint.
    app.choose(0.1);
    QCOMPARE(app.counts(), QStringList({"13 Kişi", "5 Kişi"}));
    QCOMPARE(body->gidiyorum_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
    QCOMPARE(body->gidiyorumIcon->tint(), std::optional<QColor>(EtkinlikOkuListClip::HIGHLIGHT));
    QCOMPARE(body->belkiIcon->tint(), std::optional<QColor>(EtkinlikOkuListClip::RESET_TINT));
    // A change moves one person: Gidiyorum goes 13 - 1 = 12 and Belki 5 + 1 = 6.
    app.choose(0.9);
    QCOMPARE(app.counts(), QStringList({"12 Kişi", "6 Kişi"}));
    QCOMPARE(body->belki_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
    QCOMPARE(body->gidiyorum_txt->color(), EtkinlikOkuListClip::LABEL_GREY);
    QCOMPARE(body->gidiyorumIcon->tint(), std::optional<QColor>(EtkinlikOkuListClip::RESET_TINT));
    // Belki gives its person back, 6 - 1 = 5, and nothing goes up because Gitmiyorum is not
    // counted.
    app.choose(0.5);
    QCOMPARE(app.counts(), QStringList({"12 Kişi", "5 Kişi"}));
    QCOMPARE(body->gitmiyorum_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
    app.choose(0.5);   // the option already chosen: no count changes
    QCOMPARE(app.counts(), QStringList({"12 Kişi", "5 Kişi"}));
    QCOMPARE(Etkinlik_db::list_ar.at(0).my, QStringLiteral("3"));
    // Forgets the requests made so far, so the counts below cover just what back causes. The
    // choices were changed several times, yet a single post with the last one, 3, goes out.
    app.platform.service.clearRequests();
    app.tap("back_btn");
    QCOMPARE(app.platform.service.count("seteventstatus"), 1);
    const auto posted = app.platform.service.last("seteventstatus");
    QCOMPARE(posted.names(), QStringList({"do", "identid", "eventid", "status"}));
    QCOMPARE(posted.value("identid"), Crypto::encrypt(User_db::IDENT_ID));
    QCOMPARE(posted.value("eventid"), Crypto::encrypt("201"));
    QCOMPARE(posted.value("status"), Crypto::encrypt("3"));
    QVERIFY(!app.shown("EtkinlikOku"));
    QCOMPARE(app.platform.service.count("eventlist"), 0);   // the list beneath is not fetched again
}

void TestEtkinlik::highlightByStatus_data()
{
    QTest::addColumn<QString>("my");
    QTest::addColumn<QString>("lit");
    QTest::newRow("1 Gidiyorum") << "1" << "gidiyorum";
    QTest::newRow("2 Belki") << "2" << "belki";
    QTest::newRow("3 Gitmiyorum") << "3" << "gitmiyorum";
    QTest::newRow("0 nothing") << "0" << "";
    QTest::newRow("empty reply nothing") << "" << "";
}

void TestEtkinlik::highlightByStatus()
{
    QFETCH(QString, my);
    QFETCH(QString, lit);
    App app;
    app.open();
    // An empty value stands for a wholly empty reply, not for a reply with an empty first field.
    app.openDetail(0, my.isEmpty() ? QString() : my + "~1:4~2:2");
    EtkinlikOkuListClip* b = app.eventBody();
    const QList<std::tuple<QString, Asset*, TextLabel*>> options = {
        {"gidiyorum", b->gidiyorumIcon, b->gidiyorum_txt},
        {"belki", b->belkiIcon, b->belki_txt},
        {"gitmiyorum", b->gitmiyorumIcon, b->gitmiyorum_txt}};
    for (const auto& [name, icon, label] : options) {
        // With an empty lit no name matches, so all three options are expected grey and with no
        // tint set.
        const bool on = name == lit;
        QCOMPARE(label->color(), on ? EtkinlikOkuListClip::HIGHLIGHT : EtkinlikOkuListClip::LABEL_GREY);
        QCOMPARE(icon->tint(), on ? std::optional<QColor>(EtkinlikOkuListClip::HIGHLIGHT) : std::nullopt);
    }
    if (my.isEmpty()) {
        // A status outside 0-3: the first tap changes no count, yet is kept and sent.
        app.choose(0.1);
        // With status 0 the same tap would have made the first count 1. The empty reply leaves a
        // status outside the known ones, and the counts do not move.
        QCOMPARE(app.counts(), QStringList({"0 Kişi", "0 Kişi"}));
        app.tap("back_btn");
        QCOMPARE(app.platform.service.last("seteventstatus").value("status"), QStringLiteral("1"));
    }
}

void TestEtkinlik::statusFailureOnAFreshList()
{
    App app;
    app.open();
    // When the status cannot be fetched the event keeps what a freshly read list gives it: status
    // 0 and both counts 0. That 0 is a known status, so choosing Belki does count, 0 + 1 = 1,
    // unlike after an empty reply.
    app.platform.service.fail("eventstatus");
    app.tapOn(app.rows().at(2));
    app.choose(0.9);
    QCOMPARE(app.counts(), QStringList({"0 Kişi", "1 Kişi"}));
    app.tap("back_btn");
    QCOMPARE(app.platform.service.last("seteventstatus").value("status"), QStringLiteral("2"));
    QCOMPARE(app.platform.service.last("seteventstatus").value("eventid"), QStringLiteral("202"));
}

void TestEtkinlik::nothingPostedWithoutAChoice()
{
    App app;
    app.open();
    app.openDetail(0);
    app.tap("back_btn");
    QCOMPARE(app.platform.service.count("seteventstatus"), 0);
    // The back key walks the same way: a choice, then back, posts it.
    app.openDetail(0);
    app.choose(0.1);
    app.oku->backClick();
    QVERIFY(app.platform.settle());
    // The count covers both openings of this test: the first, without a choice, added nothing to
    // it.
    QCOMPARE(app.platform.service.count("seteventstatus"), 1);
}

void TestEtkinlik::dragOnTheSelector()
{
    App app;
    app.open();
    app.openDetail(0);
    const QPointF band = Tap::centreOf(app.eventBody()->katilim_btn);
    const QPointF left(60, band.y());
    // Starts near the left edge, where a tap would choose Gidiyorum and turn 12 into 13. Unchanged
    // counts and a lowered change flag show that the drag was not taken as a choice.
    Tap::drag(left, left + QPointF(0, 20), 4);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.counts(), QStringList({"12 Kişi", "5 Kişi"}));
    QVERIFY(!app.eventBody()->degisiklikVarmi);
}

void TestEtkinlik::shares()
{
    App app(QSize(1080, 1920));
    // Pictures for the first two events alone; the third has none, which the last part of this
    // test relies on.
    app.openWithPictures({QSize(1280, 720), QSize(1680, 720)});
    Snapshot::save(*Stage::current(), "etkinlik-list-1080x1920");

    // Before its picture is fitted: the name and the address, no picture.
    app.platform.service.hold("eventstatus");
    app.tapOn(app.rows().at(1));
    app.tap("share_btn");
    QCOMPARE(app.platform.share.shares.size(), 1);
    QCOMPARE(app.platform.share.shares.last().message, QStringLiteral("Panel"));
    QCOMPARE(app.platform.share.shares.last().link, QStringLiteral("http://img.example/e201.png"));
    QVERIFY(app.platform.share.shares.last().image.isNull());
    QVERIFY(app.platform.service.release("eventstatus", "1~1:3~2:1"));
    QVERIFY(app.platform.settle());
    app.tap("share_btn");
    QVERIFY(app.platform.share.shares.last().image.isNull());
    // The reply by itself is not enough: the picture is ready to share one frame later, which is
    // why the share just before this still has none.
    app.platform.clock.advance(FakeClock::FRAME_MS);
    app.tap("share_btn");
    // 1280x720 fitted to the width of 1080 is scaled by 0.84375: 720 becomes 607.5, rounded to
    // 608. The wider picture further down gets the same factor, and 1680 becomes 1417.5, rounded
    // to 1418.
    QCOMPARE(app.platform.share.shares.last().image.size(), QSize(1080, 608));
    Snapshot::save(*Stage::current(), "etkinlik-detail-1080x1920");
    app.tap("back_btn");

    // The next event, shared early: never the picture of the event before.
    app.platform.service.hold("eventstatus", false);
    app.platform.service.hold("eventstatus");
    app.reveal(app.rows().at(2));
    app.tapOn(app.rows().at(2));
    app.tap("share_btn");
    QCOMPARE(app.platform.share.shares.last().message, QStringLiteral("Gezi"));
    QVERIFY(app.platform.share.shares.last().image.isNull());
    QVERIFY(app.platform.service.release("eventstatus", "0"));
    QVERIFY(app.platform.settle());
    app.platform.clock.advance(FakeClock::FRAME_MS);
    app.tap("share_btn");
    QCOMPARE(app.platform.share.shares.last().image.size(), QSize(1418, 608));   // 21:9 at its fitted size
    app.tap("back_btn");

    // A picture that fails: no picture shared.
    app.platform.service.hold("eventstatus", false);
    app.platform.service.reply("eventstatus", "0");
    app.reveal(app.rows().at(3));
    app.tapOn(app.rows().at(3));
    // One frame was enough for the pictures above. After five, a missing image means that the
    // picture failed, not that the share came too early.
    app.platform.clock.advance(5 * FakeClock::FRAME_MS);
    QVERIFY(app.eventBody()->header.picture->placeholder->isVisible());
    app.tap("share_btn");
    QCOMPARE(app.platform.share.shares.last().message, QStringLiteral("Söyleşi"));
    QVERIFY(app.platform.share.shares.last().image.isNull());
}

void TestEtkinlik::noComposer()
{
    App app;
    app.platform.share.setFacebookAvailable(false);
    app.open();
    app.openDetail(0);
    app.tap("share_btn");
    // The tap still sends its event through the shell, but without a composer nothing is shared
    // and the detail stays open.
    QVERIFY(app.platform.share.shares.isEmpty());
    QCOMPARE(app.nav->ids.last(), QStringLiteral("EtkinlikPaylas"));
    QVERIFY(app.shown("EtkinlikOku"));
}

void TestEtkinlik::detailKeepsItsOwnCopy()
{
    // The holder replaced under the open detail, with as many events, none of them the one open.
    App app;
    app.open();
    app.platform.service.hold("eventstatus");
    app.tapOn(app.rows().at(3));   // "Söyleşi", index 2
    // The new list has three events like the old one, so index 2 is still valid but now means 779.
    // A detail that went back to the list by index would show or change the wrong event without
    // any error.
    Etkinlik_db::list_ar = Etkinlik_db::readEvents(App::event("777", "Başka", "1 Mayıs", "") + "|" +
                                                       App::event("778", "Öbür", "2 Mayıs", "") + "|" +
                                                       App::event("779", "Diğer", "3 Mayıs", ""),
                                                   false);
    QCOMPARE(Etkinlik_db::list_ar.at(2).id, QStringLiteral("779"));
    QVERIFY(app.platform.service.release("eventstatus", "0~1:7~2:1"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.bodyShown());
    QCOMPARE(app.eventBody()->header.name_txt->text(), QStringLiteral("Söyleşi"));
    app.choose(0.1);
    // 7 + 1 = 8, counted on the detail's own copy of 203, which is also the event the post names.
    QCOMPARE(app.counts(), QStringList({"8 Kişi", "1 Kişi"}));
    // The list held now is other events': their records are left as they are.
    for (const EtkinlikRecord& e : Etkinlik_db::list_ar)
        QCOMPARE(QStringList({e.my, e.katilim, e.belki}), QStringList({"0", "0", "0"}));
    app.tap("back_btn");
    QCOMPARE(app.platform.service.last("seteventstatus").value("eventid"), QStringLiteral("203"));
    QCOMPARE(app.platform.service.last("seteventstatus").value("status"), QStringLiteral("1"));
}

// Supplies main() with a Qt application. The test class is declared in this .cpp, so its moc
// output has to be included after it, or the class's meta-object would be undefined at link time.
QTEST_MAIN(TestEtkinlik)
#include "test_etkinlik.moc"
