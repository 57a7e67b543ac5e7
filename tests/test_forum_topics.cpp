// The forum's topic list on the whole shell: what "forum" posts, the records drawn as rows (empty
// and short records, titles that fit and titles that are cut), the empty state, where the
// new-topic button goes, a failed load, what reloads the list and what does not, a drag, and a
// slow reply of an earlier opening.
#include "data/SSS_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/SSS.h"
#include "screens/SSSList.h"
#include "screens/list/SSSListClip.h"
#include "component/ScrollList/ScrollList.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// Far too wide for a row, and free of "~" and "|", which would break the record up. buttonPlaces
// compares the cut text with the start of this string, so both must come from one constant.
const QString LONG_TITLE = QStringLiteral(
    "Yangın tesisatı projelerinde sprinkler hesabı için yerel yönetmelik ile ulusal standart arasındaki farklar");
// Three records parted by "|", with the fields inside a record parted by "~": id, date, a number
// the rows are not checked for, name, title and a flag. The order matters to the tests: row 0 has
// a title that fits, row 1 has the long one, and failedLoad and whatReloads count on three topics.
const QString TOPICS = QStringLiteral("108~22.12.2026~10000000146~Mehmet Yılmaz~Belge yenileme~1|"
                                      "107~20.12.2026~20000000218~Ayşe Demir~") + LONG_TITLE
                     + QStringLiteral("~0|106~18.12.2026~50000000534~Hasan Öztürk~Eğitim ne zaman?~1");

// A logged-in shell with the forum page at hand. The tests set how the service answers, navigate,
// and then read three things: what the page draws, what SSS_db holds and which ids the recorder
// took down. Each test builds its own Forum, but SSS_db's members are static and outlive it, so a
// test should load its own topics before reading them.
struct Forum : ScreenTest {
    // The screen size travels into the base class in a callback that captures it by value, because
    // the base is constructed before anything in this struct exists.
    explicit Forum(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        logInMember();
        record(QStringLiteral("SSS"));
    }

    // The reply has to be set before navigating, since opening the page is what posts "forum".
    // Tests that want a failed or a held load navigate by hand instead, as this would set a reply
    // again.
    void open(const QString& reply)
    {
        platform.service.reply("forum", reply);
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuSSS_Start"));
    }

    // The rows drawn so far, in child order, which is not the same as the topics loaded: a long
    // list draws only part of them at first. A position here equals the topic's index as long as
    // rows are drawn from the top without gaps. The cast is unchecked, so list_mc must hold
    // nothing but SSSListClip children.
    QList<SSSListClip*> rows() const
    {
        QList<SSSListClip*> rows;
        for (DisplayObject* child : page->list()->list_mc->children())
            rows << static_cast<SSSListClip*>(child);
        return rows;
    }
    // Taps and screen edges are given in stage coordinates while contentBounds() is in the
    // element's own, so a rectangle has to be mapped before it is tapped or compared.
    static QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }
    // Expected places in the tests are written in design units and multiplied by this factor,
    // which lets the same numbers serve both screen sizes.
    qreal s() const { return GeneralSettings::scaleFactor; }
    qreal screenHeight() const { return main->stage()->size().height(); }

    // Initialised after the ScreenTest base but before the constructor's body, so the page is
    // looked up before the login. The pointer is kept through closing and reopening, so the tests
    // see what one and the same page carries over from an earlier opening.
    SSS* page = screen<SSS>(QStringLiteral("SSS"));
};
}  // namespace

// QtTest runs the private slots in this order. A slot with a "_data" partner runs once for each
// row the partner adds, and QFETCH reads that row's columns by name.
class TestForumTopics : public QObject {
    Q_OBJECT
private slots:
    void postsItsFields();
    void recordsToRows_data();
    void recordsToRows();
    void buttonPlaces_data();
    void buttonPlaces();
    void failedLoad();
    void whatReloads();
    void dragOpensNothing();
    void longListDrawsRowsAsTheyComeIntoView();
    void onlyTheLatestReplyIsRead();
    void pictures_data();
    void pictures();
};

void TestForumTopics::postsItsFields()
{
    Forum app;
    app.open(TOPICS);
    QVERIFY(app.shown("SSS"));
    const auto request = app.platform.service.last("forum");
    // Compares the whole list of names, so an added, missing or reordered field fails here.
    QCOMPARE(request.names(), QStringList({"do", "identid"}));
    QCOMPARE(request.value("identid"), QString("10000000146"));
    QCOMPARE(app.platform.service.count("forum"), 1);
}

void TestForumTopics::recordsToRows_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("titles");   // as drawn
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("empty body") << "" << QStringList() << QStringList() << QStringList() << QStringList();
    QTest::newRow("bars only") << "||" << QStringList() << QStringList() << QStringList() << QStringList();
    // Splitting at "|" gives five pieces, of which the first, third and last are empty. Only the
    // two with content become rows, so the empty ones must not leave gaps in the pitch checked
    // below.
    QTest::newRow("empty records around and between")
        << "|5~01.01.2026~1~Ali~Konu A~1||6~02.01.2026~2~Veli~Konu B~0|"
        << QStringList({"Konu A", "Konu B"}) << QStringList({"Ali", "Veli"})
        << QStringList({"01.01.2026", "02.01.2026"}) << QStringList({"5", "6"});
    // A record that is short but not empty still makes a row. "7~03.01.2026~3" ends before name
    // and title, and "8" has an id only; the missing fields are drawn as empty text.
    QTest::newRow("short records") << "7~03.01.2026~3|8" << QStringList({"", ""}) << QStringList({"", ""})
                                   << QStringList({"03.01.2026", ""}) << QStringList({"7", "8"});
    // Five fields instead of six: leaving out the last one must not cost the row its title.
    QTest::newRow("no read flag") << "9~04.01.2026~4~Ayşe~Konu C" << QStringList({"Konu C"}) << QStringList({"Ayşe"})
                                  << QStringList({"04.01.2026"}) << QStringList({"9"});
}

// Checks each reply twice, as drawn in the rows and as held in SSS_db::list_ar, because the thread
// later takes its topic from the held list by index. The list and the empty state must be visible
// in turn, never together.
void TestForumTopics::recordsToRows()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, ids);
    Forum app;
    app.open(reply);
    QStringList drawnTitles, drawnNames, drawnDates, heldIds;
    for (const SSSListClip* row : app.rows()) {
        drawnTitles << row->title_txt->text();
        drawnNames << row->name_txt->text();
        drawnDates << row->tarih_txt->text();
    }
    // as_const keeps the range loop from detaching the shared Qt list.
    for (const SSSRecord& topic : std::as_const(SSS_db::list_ar))
        heldIds << topic.id;
    QCOMPARE(drawnTitles, titles);
    QCOMPARE(drawnNames, names);
    QCOMPARE(drawnDates, dates);
    QCOMPARE(heldIds, ids);
    QCOMPARE(app.page->emptyState()->isVisible(), titles.isEmpty());
    QCOMPARE(app.page->list()->isVisible(), !titles.isEmpty());
    QVERIFY(!app.page->spinner()->isVisible());
    if (titles.isEmpty())
        QCOMPARE(app.page->emptyState()->alert_txt->text(), QString("Mesaj Listesi Boş"));

    // Rows 20 in from the left, the first 20 below the list's top, a pitch of 140.
    const auto rows = app.rows();
    // In design units row 0 lies at 20, row 1 at 160 and row 2 at 300. With no topics the loop has
    // nothing to check.
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i)->x(), 20 * app.s());
        QCOMPARE(rows.at(i)->y(), (20 + 140 * i) * app.s());
    }
}

void TestForumTopics::buttonPlaces_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("topics");
    for (const QSize screen : {QSize(640, 1136), QSize(1080, 1920)}) {
        const QString size = QStringLiteral("%1x%2 ").arg(screen.width()).arg(screen.height());
        // qPrintable's pointer lasts only until the end of the statement, so it is made inside the
        // call that uses it.
        QTest::newRow(qPrintable(size + "with topics")) << screen << true;
        QTest::newRow(qPrintable(size + "without")) << screen << false;
    }
}

void TestForumTopics::buttonPlaces()
{
    QFETCH(QSize, screen);
    QFETCH(bool, topics);
    Forum app(screen);
    app.open(topics ? TOPICS : QString());
    QVERIFY(app.page->yeni_btn->isVisible());
    // The button has two anchors. With topics it hangs from the bottom of the screen, taking up
    // the units from 110 to 20 above the edge; without topics it follows the empty state, 100
    // below it. Its size is the same in both cases.
    const QRectF button = Forum::onStage(app.page->yeni_btn);
    QCOMPARE(button.height(), 90 * app.s());
    QCOMPARE(button.width(), screen.width() - 40 * app.s());
    if (topics)
        QCOMPARE(button.bottom(), app.screenHeight() - 20 * app.s());
    else
        QCOMPARE(button.top(), app.page->emptyState()->bottom() + 100 * app.s());

    // A title that fits is whole; a longer one ends in "..." on one line, within the row less 150.
    if (topics) {
        const auto rows = app.rows();
        QCOMPARE(rows.at(0)->title_txt->text(), QString("Belge yenileme"));
        const TextLabel* cut = rows.at(1)->title_txt;
        QVERIFY(cut->text().endsWith("..."));
        // Without its three dots the drawn text must be an untouched beginning of the full title.
        QVERIFY(LONG_TITLE.startsWith(cut->text().chopped(3)));
        QCOMPARE(cut->lineCount(), 1);
        QVERIFY(cut->textWidth() < rows.at(1)->width() - 150 * app.s());
    }

    // The next opening shows the button only once the reply is in.
    app.platform.service.hold("forum");
    // The page still holds the state of its first opening, with the button visible. The held reply
    // stretches the moment between opening and answer, so that anything left over from before
    // would show.
    app.navigate("SSS", "SSSClose");
    app.navigate("AnaSayfa", "MenuSSS_Start");
    QVERIFY(!app.page->yeni_btn->isVisible());
    QVERIFY(!app.page->emptyState()->isVisible());
    QVERIFY(app.page->spinner()->isVisible());
    // Tap::on reports whether it could tap the button, and here it must not.
    QVERIFY(!Tap::on("yeni_btn"));
    QVERIFY(app.platform.service.release("forum"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.page->yeni_btn->isVisible());
}

// Loads three topics first and fails the second load. A failure must not look like an empty forum,
// so the empty state stays hidden along with the list and the button.
void TestForumTopics::failedLoad()
{
    Forum app;
    app.open(TOPICS);
    app.platform.service.fail("forum");
    app.navigate("SSS", "SSSClose");
    app.navigate("AnaSayfa", "MenuSSS_Start");
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(!app.page->yeni_btn->isVisible());
    QVERIFY(!app.page->list()->isVisible());
    QVERIFY(!app.page->emptyState()->isVisible());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bağlantı Sağlanamadı!"));
    // The dialog is answered first, so that the tap on back_btn below reaches the page.
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // The topics of the last reply are kept.
    QCOMPARE(SSS_db::list_ar.size(), 3);
    app.tap("back_btn");
    QCOMPARE(app.recorder->ids.last(), QString("SSSClose"));
    QVERIFY(app.shown("AnaSayfa"));
    QVERIFY(!app.shown("SSS"));
}

// The number of "forum" requests tells whether the list was loaded again. The new-topic form lies
// over a page that stays shown, so closing it loads nothing; the thread takes the page's place, so
// closing it opens the page anew and posts once more.
void TestForumTopics::whatReloads()
{
    Forum app;
    app.open(TOPICS);
    QCOMPARE(app.platform.service.count("forum"), 1);

    // A new topic: the form covers the list, which stays as it was when the form closes.
    app.tap("yeni_btn");
    QCOMPARE(app.recorder->ids.last(), QString("ForumYeniKonuStart"));
    QVERIFY(app.shown("InboxNew"));
    QVERIFY(app.shown("SSS"));
    app.navigate("InboxNew", "InboxNewClose");
    QVERIFY(!app.shown("InboxNew"));
    QVERIFY(app.shown("SSS"));
    QCOMPARE(app.platform.service.count("forum"), 1);
    QCOMPARE(app.rows().size(), 3);

    // A topic opens its thread; coming back reloads the list.
    Tap::at(Forum::onStage(app.rows().at(1)).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("SSSOkuStart"));
    // list_selected is the zero-based index into SSS_db::list_ar, not the topic's id: the second
    // row gives 1, though its id is 107.
    QCOMPARE(SSS_db::list_selected, 1);
    QVERIFY(app.shown("SSSOku"));
    QVERIFY(!app.shown("SSS"));
    app.navigate("SSSOku", "SSSOkuClose");
    QVERIFY(app.shown("SSS"));
    QCOMPARE(app.platform.service.count("forum"), 2);
}

void TestForumTopics::dragOpensNothing()
{
    Forum app;
    QStringList many;
    // arg() fills both "%1" at once, so topic 4 becomes "4~01.01.2026~1~Ali~Konu 4~1". Twenty rows
    // come to 20 + 19 * 140 + 130 = 2810 units, well over the screen's height, so there is
    // something to scroll.
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("%1~01.01.2026~1~Ali~Konu %1~1").arg(i);
    app.open(many.join('|'));
    QVERIFY(app.page->list()->scrollList());
    const QPointF start = Forum::onStage(app.rows().at(3)).center();
    // The drag begins and may end on a row, which is just what a tap does too; the distance moved
    // is what must keep it from opening the topic.
    Tap::drag(start, start - QPointF(0, 150));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.recorder->ids.contains("SSSOkuStart"));
    QVERIFY(app.shown("SSS"));
    // Gives any movement left from the drag time to run out. The tap that follows shows that the
    // list still opens topics after a drag.
    app.platform.clock.advance(3000);
    QVERIFY(app.platform.settle());
    Tap::at(Forum::onStage(app.rows().at(5)).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("SSSOkuStart"));
}

// A long list draws the rows near the view at once and the others when the list reaches them;
// it scrolls its whole length from the start, and a row drawn late opens its own topic.
void TestForumTopics::longListDrawsRowsAsTheyComeIntoView()
{
    Forum app;
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("%1~01.01.2026~1~Ali~Konu %1~1").arg(i);
    app.open(many.join('|'));
    SSSList* list = app.page->list();
    // The screen is about eight pitches high, so more than ten rows means some are drawn ahead of
    // the view, and fewer than thirty means most of the 300 are not drawn yet.
    QVERIFY(list->rowsDrawn() > 10);
    QVERIFY(list->rowsDrawn() < 30);
    const qreal s = app.s();
    // The last row starts at 20 + 41860 and is 130 high, so its lower edge is at 42010 units. The
    // content height must already count the rows not drawn yet, or scrolling would stop at the
    // last drawn one.
    const qreal lastBottom = (20 + 299 * 140 + 130) * s;
    QVERIFY(list->scrollList()->contentHeight() >= lastBottom);
    list->scrollList()->listeyiSonaGetir();
    QVERIFY(app.platform.settle());
    // Going to the end also draws the rows passed over, and those drawn earlier stay. This is why
    // the last child is topic 299.
    QCOMPARE(list->rowsDrawn(), 300);
    const auto rows = app.rows();
    QCOMPARE(rows.last()->index, 299);
    QCOMPARE(rows.last()->y(), (20 + 299 * 140) * s);
    QCOMPARE(rows.last()->title_txt->text(), QString("Konu 299"));
    Tap::at(Forum::onStage(rows.last()).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids.last(), QString("SSSOkuStart"));
    QCOMPARE(SSS_db::list_selected, 299);

    // A rebuild starts again from the top with the rows in view only.
    app.navigate("SSSOku", "SSSOkuClose");
    // Closing the thread reloads the list, so the rows drawn before are gone and the count falls
    // back. The same SSSList is rebuilt, which is why the pointer taken above still serves.
    QVERIFY(list->rowsDrawn() < 30);
    QCOMPARE(list->container->y(), 100 * s);
}

// Opening, leaving and opening again puts two loads out; the first one's reply, whenever it
// comes, must not replace the topics of the second, from which the thread takes its topic.
void TestForumTopics::onlyTheLatestReplyIsRead()
{
    const QString old = QStringLiteral("1~01.01.2026~1~Ali~Eski konu~1");
    const QString fresh = QStringLiteral("2~02.01.2026~2~Veli~Yeni konu~1|3~03.01.2026~3~Can~Başka~1");
    // Runs both orders of arrival. The old reply has one topic and the fresh one two, so the size
    // alone tells which was read.
    for (const bool oldComesLast : {false, true}) {
        Forum app;
        app.platform.service.hold("forum");
        app.navigate("AnaSayfa", "MenuSSS_Start");
        app.navigate("SSS", "SSSClose");
        if (oldComesLast) {
            // The second opening is answered at once, the first one's reply comes after it.
            app.platform.service.hold("forum", false);
            app.open(fresh);
            QCOMPARE(app.rows().size(), 2);
            QVERIFY(app.platform.service.release("forum", old));
        } else {
            app.navigate("AnaSayfa", "MenuSSS_Start");
            QVERIFY(app.platform.service.release("forum", old));
            QVERIFY(app.platform.settle());
            // Still waiting for its own reply.
            QVERIFY(app.page->spinner()->isVisible());
            QVERIFY(!app.page->yeni_btn->isVisible());
            QVERIFY(app.platform.service.release("forum", fresh));
        }
        QVERIFY(app.platform.settle());
        // Whichever reply came last, the held topics and the drawn rows must both be those of the
        // second opening.
        QCOMPARE(SSS_db::list_ar.size(), 2);
        QCOMPARE(SSS_db::list_ar.at(0).msg, QString("Yeni konu"));
        QCOMPARE(app.rows().size(), 2);
        QVERIFY(!app.page->spinner()->isVisible());
    }
}

void TestForumTopics::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestForumTopics::pictures()
{
    QFETCH(QSize, screen);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    Forum app(screen);
    app.open(TOPICS);
    // save() gives back an empty value when no picture was written. The test asks no more than
    // that; the pictures are for looking at.
    QVERIFY(!Snapshot::save(*app.main->stage(), "forum_topics_" + size).isEmpty());
    app.navigate("SSS", "SSSClose");
    app.open(QString());
    QVERIFY(!Snapshot::save(*app.main->stage(), "forum_topics_empty_" + size).isEmpty());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in
// this .cpp and not in a header.
QTEST_MAIN(TestForumTopics)
#include "test_forum_topics.moc"
