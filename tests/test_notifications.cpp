// The notifications on the whole shell: the request, the new ones in bold by the home grid's
// badge, empty and separator-only replies, the icons, the links and their mark, drags, the
// spinner against the silent reload, transport failures, replies after closing, and the way to
// the settings and back.
#include "data/Bildirim_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "platform/qt/QtUrlOpener.h"
#include "screens/Bildirim.h"
#include "screens/BildirimAyarlari.h"
#include "screens/BildirimList.h"
#include "screens/list/BildirimListClip.h"
#include "settings/FontSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/Dialogs.h"
#include <QPainter>
#include <QtTest>

namespace {
// Key of the notifications entry in Menu_db. badge() and the setCount() calls both go through it,
// so the tests set and read the count of the same entry.
constexpr int NOTIFICATION_ENTRY = 6;

// Builds a reply of `count` records joined with "|", each with a date, a text and a picture number
// but no link. records(2) gives "1.12.2026~Duyuru 1~2|2.12.2026~Duyuru 2~3".
QString records(int count)
{
    QStringList list;
    // The last field is i % 8 + 1, which stays within 1 to 8: record 7 gets 8 and record 8 wraps
    // round to 1. The icon tests expect just eight pictures, so longer lists still name an
    // existing one.
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("%1.12.2026~Duyuru %1~%2").arg(i).arg(i % 8 + 1);
    return list.join('|');
}

// Looks the entry up on each call, so it gives the count as it is now. Tests that have a local
// variable or column named badge must call it as ::badge().
double badge() { return Menu_db::list_ar.at(Menu_db::indexOf(NOTIFICATION_ENTRY)).count; }

// A logged-in member of the group "Elektrik" on the home page, the notifications one tap away.
struct App : ScreenTest {
    // Runs after the base class and the page member are set up. The group is assigned before the
    // login and is what requestFields() expects to find in the posted pairs.
    App()
    {
        User_db::GROUP = QStringLiteral("Elektrik");
        logInMember();
        record(QStringLiteral("Bildirim"));
    }

    // Scripts the reply first and navigates second, because opening the page is what sends the
    // request. If the service was told to hold "notification" beforehand, the reply waits until
    // release().
    void open(const QString& reply)
    {
        platform.service.reply(QStringLiteral("notification"), reply);
        open();
    }
    // With the answer scripted already (a failure, a held reply).
    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuBildirimStart")); }
    // Lets the held reply through and then switches holding off, so later openings are answered at
    // once. A test that wants another held reply must call hold() again. A failing QVERIFY in here
    // leaves only this helper, not the test that called it.
    void release()
    {
        QVERIFY(platform.service.release(QStringLiteral("notification")));
        platform.service.hold(QStringLiteral("notification"), false);
        QVERIFY(platform.settle());
    }
    void close() { navigate(QStringLiteral("Bildirim"), QStringLiteral("BildirimClose")); }
    // Closes and opens within the same App, so the records from the load before are still held.
    // This is how the tests reach the behaviour of a second or later load.
    void reopen(const QString& reply)
    {
        close();
        open(reply);
    }

    // The rows in the order of the list's children, which the tests compare with the order of the
    // records. The cast is unchecked, so list_mc must hold nothing but BildirimListClip objects.
    // The list is built anew on every call; call it again after a reload rather than keeping an
    // old result.
    QList<BildirimListClip*> rows() const
    {
        QList<BildirimListClip*> rows;
        for (DisplayObject* child : page->list()->list_mc->children())
            rows << static_cast<BildirimListClip*>(child);
        return rows;
    }
    // The bold marks as drawn: the semibold face in black.
    QList<bool> bold() const
    {
        // One flag per row, true only when the weight and the colour both fit. A semibold row in
        // grey, or a black one in the regular face, counts as not bold.
        QList<bool> marks;
        for (const BildirimListClip* row : rows()) {
            const bool semibold = row->msg_txt->font().weight() > QFont::Normal;
            marks << (semibold && row->msg_txt->color() == QColor(Qt::black));
        }
        return marks;
    }
    QStringList texts() const
    {
        QStringList texts;
        for (const BildirimListClip* row : rows())
            texts << row->msg_txt->text();
        return texts;
    }
    // The empty state and the rows are checked separately by the tests, as this says nothing about
    // how many rows there are.
    bool emptyShown() const { return page->emptyState()->isVisible(); }
    bool spinning() const { return page->spinner()->isVisible(); }
    // Counts over everything shown so far, dialogs already answered included, so the number grows
    // during a test and never falls.
    int connectionDialogs() const
    {
        return int(std::count_if(platform.dialogs.shown.cbegin(), platform.dialogs.shown.cend(),
                                 [](const ScriptedDialogs::Shown& d) {
                                     // Title, message and the whole button list must match; a
                                     // dialog with a second button beside OK would not be counted.
                                     return d.title == Dialogs::CONNECTION_TITLE && d.message == Dialogs::CONNECTION_MESSAGE
                                         && d.buttons == QStringList{Dialogs::OK};
                                 }));
    }

    // Found before the body of App() runs, thus before the login and the first opening. The same
    // pointer serves through every closing and reopening in a test.
    Bildirim* page = screen<Bildirim>(QStringLiteral("Bildirim"));
};
}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Each test
// that needs the shell builds its own App, so logins and scripted replies start afresh; pictures()
// works on assets alone.
class TestNotifications : public QObject {
    Q_OBJECT
private slots:
    void requestFields();
    void recordFields();
    void boldByTheBadge_data();
    void boldByTheBadge();
    void secondOpeningShowsOldMarksThenNone();
    void emptyReplies();
    void separatorsOnlyEmptyTheList();
    void icons_data();
    void icons();
    void links_data();
    void links();
    void aLinkWithHttpThatIsNoWebLinkIsRefused();
    void dragOpensNoLink();
    void spinnerOrSilentReload();
    void failures_data();
    void failures();
    void repliesAfterClosing();
    void settingsAndBack();
    void pictures();
};

void TestNotifications::requestFields()
{
    App app;
    app.open(records(1));
    using Pairs = QList<QPair<QString, QString>>;
    // The lists are compared pair by pair, so the order of the fields counts as well as their
    // values, and an additional field would fail the test.
    QCOMPARE(app.platform.service.last("notification").pairs,
             (Pairs{{"do", "notification"}, {"identid", "10000000146"}, {"group", "Elektrik"}}));
    QVERIFY(app.shown("Bildirim"));
    QVERIFY(!app.shown("AnaSayfa"));
}

void TestNotifications::recordFields()
{
    App app;
    // All four fields of a record are present here: date, text, picture number and link, parted by
    // "~". The link's own colon and slashes pass through untouched.
    app.open(QStringLiteral("24.12.2026~Genel kurul~3~https://example.org/kurul"));
    QCOMPARE(Bildirim_db::list_ar.size(), 1);
    const BildirimRecord& r = Bildirim_db::list_ar.first();
    QCOMPARE(r.tarih, QStringLiteral("24.12.2026"));
    QCOMPARE(r.msg, QStringLiteral("Genel kurul"));
    // The id is held as a floating-point number, which is why the icon tests can also send 2.5.
    QCOMPARE(r.id, 3.0);
    QCOMPARE(r.web, QStringLiteral("https://example.org/kurul"));
    QCOMPARE(app.rows().size(), 1);
    QCOMPARE(app.rows().first()->tarih_txt->text(), QStringLiteral("24.12.2026"));
    QVERIFY(app.page->list()->scrollList());   // the list scrolls even with one row
}

void TestNotifications::boldByTheBadge_data()
{
    QTest::addColumn<double>("badge");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<bool>>("bold");
    const QList<bool> none;
    // The newest records come first, so the badge marks from the top: with 3 on the badge and five
    // records, rows 1 to 3 are bold and rows 4 and 5 are not.
    QTest::newRow("badge 3, 5 records") << 3.0 << records(5) << QList<bool>{true, true, true, false, false};
    // A badge of 7 over three records marks all three and must not reach past the end of the list.
    QTest::newRow("badge above the count") << 7.0 << records(3) << QList<bool>{true, true, true};
    QTest::newRow("badge 0") << 0.0 << records(2) << QList<bool>{false, false};
    // Splitting at "|" gives five pieces, two of them empty. Those are dropped before the marks
    // are dealt out, so a badge of 2 marks the first two real records. Counted with the empty
    // ones, only the first would be bold.
    QTest::newRow("empty records do not count") << 2.0 << QStringLiteral("|a~1||b~2|c~3")
                                                << QList<bool>{true, true, false};
    // Ordered comparisons with NaN are false, so no row may come out bold, and the badge must
    // still end at 0 like the others.
    QTest::newRow("badge that is no number") << qQNaN() << records(2) << QList<bool>{false, false};
}

void TestNotifications::boldByTheBadge()
{
    QFETCH(double, badge);
    QFETCH(QString, reply);
    QFETCH(QList<bool>, bold);
    App app;
    // The count has to be in place before the page opens, since the load turns it into marks and
    // then clears it.
    Menu_db::setCount(NOTIFICATION_ENTRY, badge);
    app.open(reply);
    QCOMPARE(app.bold(), bold);
    QList<bool> held;
    // The flags in the records must agree with what is drawn, because a later opening shows the
    // held records before its own reply arrives.
    for (const BildirimRecord& r : std::as_const(Bildirim_db::list_ar))
        held << r.bold;
    QCOMPARE(held, bold);
    // The local variable hides the function, hence the "::". A completed load sets the badge to 0
    // whatever it was, and drops the reload flag as well.
    QCOMPARE(::badge(), 0.0);
    QVERIFY(!Bildirim_db::list_refresh);
    // The rows that are not bold are drawn in the regular face and grey.
    for (const BildirimListClip* row : app.rows()) {
        if (!row->msg_txt->font().bold() && row->msg_txt->font().weight() == QFont::Normal) {
            QCOMPARE(row->msg_txt->color(), QColor(0x2C, 0x2C, 0x2C));
            QCOMPARE(row->tarih_txt->color(), QColor(0x88, 0x8A, 0x8B));
        } else {
            // The date follows the mark too: darker beside a bold text, lighter beside a regular
            // one.
            QCOMPARE(row->tarih_txt->color(), QColor(0x41, 0x41, 0x41));
        }
    }
}

// The first load uses up the badge of 2, so the second load deals out its marks from 0. The old
// marks live only in the held records, and stay visible until the new reply replaces them.
void TestNotifications::secondOpeningShowsOldMarksThenNone()
{
    App app;
    Menu_db::setCount(NOTIFICATION_ENTRY, 2);
    app.open(records(3));
    QCOMPARE(app.bold(), (QList<bool>{true, true, false}));

    app.close();
    // Holding must be set before the opening, or the reply would arrive at once and the state in
    // between could not be seen.
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(3));
    // Before the reply: the held rows at once, with their marks, and no spinner.
    QCOMPARE(app.platform.service.heldCount(QStringLiteral("notification")), 1);
    QVERIFY(!app.spinning());
    QCOMPARE(app.bold(), (QList<bool>{true, true, false}));
    app.release();
    // The same three records came back, so the only thing that changed is the badge, which the
    // first load had already cleared.
    QCOMPARE(app.bold(), (QList<bool>{false, false, false}));
}

void TestNotifications::emptyReplies()
{
    App app;
    // On a first load: the empty state and no rows.
    app.open(QString());
    // Nothing was held before this load, so there are no rows to fall back on and the empty state
    // takes their place.
    QVERIFY(app.emptyShown());
    QCOMPARE(app.page->emptyState()->alert_txt->text(), QStringLiteral("Henüz yeni bir bildirim yok.\n\n"));
    QVERIFY(app.rows().isEmpty());
    QCOMPARE(::badge(), 0.0);

    // A silent reload that brings rows hides it again.
    app.reopen(records(2));
    QVERIFY(!app.emptyShown());
    QCOMPARE(app.rows().size(), 2);

    // An empty reply on a later load keeps and shows what is held.
    app.reopen(QString());
    QVERIFY(!app.emptyShown());
    QCOMPARE(app.texts(), (QStringList{"Duyuru 1", "Duyuru 2"}));
    // The held records outlive an empty reply. Compare separatorsOnlyEmptyTheList(), where a reply
    // that is not empty but has no records does clear them.
    QCOMPARE(Bildirim_db::list_ar.size(), 2);
    QVERIFY(app.page->list()->isVisible());
}

// "|" splits into two empty pieces, so the reply counts as an answer with no records. It replaces
// the four held ones with nothing, whereas a wholly empty reply would have kept them.
void TestNotifications::separatorsOnlyEmptyTheList()
{
    App app;
    app.open(records(4));
    QCOMPARE(app.rows().size(), 4);
    app.reopen(QStringLiteral("|"));
    QVERIFY(Bildirim_db::list_ar.isEmpty());
    QVERIFY(app.rows().isEmpty());
    QVERIFY(app.emptyShown());
}

void TestNotifications::icons_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("picture");
    // A record with no third field gets picture 1, while a field that is there but unusable gets
    // picture 8, as the next row shows. The two cases must not be merged.
    QTest::newRow("no third field") << "24.12.2026~Duyuru" << 1;
    QTest::newRow("empty third field") << "24.12.2026~Duyuru~" << 8;
    QTest::newRow("0") << "24.12.2026~Duyuru~0" << 8;
    QTest::newRow("3") << "24.12.2026~Duyuru~3" << 3;
    QTest::newRow("8") << "24.12.2026~Duyuru~8~" << 8;
    // Past the last of the eight pictures, so it falls back to 8. The same goes for 0, for a
    // negative, for a fraction and for text that is no number.
    QTest::newRow("9") << "24.12.2026~Duyuru~9" << 8;
    QTest::newRow("2.5") << "24.12.2026~Duyuru~2.5" << 8;
    QTest::newRow("-1") << "24.12.2026~Duyuru~-1" << 8;
    QTest::newRow("no number") << "24.12.2026~Duyuru~abc" << 8;
}

void TestNotifications::icons()
{
    QFETCH(QString, reply);
    QFETCH(int, picture);
    App app;
    app.open(reply);
    QCOMPARE(app.rows().size(), 1);
    const Asset* icon = app.rows().first()->icon;
    QCOMPARE(icon->assetName(), QStringLiteral("bildirimIcon"));
    // Frames count from 1, so the number in a valid third field is the frame itself: a 3 in the
    // reply shows frame 3.
    QCOMPARE(icon->frame(), picture);
    QVERIFY(icon->isVisible());
}

void TestNotifications::links_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("opened");   // empty: nothing opened
    QTest::newRow("http") << "1.12.2026~Duyuru~1~http://example.org/duyuru?id=7" << true
                          << "http://example.org/duyuru?id=7";
    QTest::newRow("https") << "1.12.2026~Duyuru~1~https://example.org/a" << true << "https://example.org/a";
    // The mark needs only a link that is not empty, but opening needs "http" in it. This row is
    // therefore marked and yet a tap on it opens nothing.
    QTest::newRow("www, no http") << "1.12.2026~Duyuru~1~www.example.org/duyuru" << true << "";
    QTest::newRow("empty link") << "1.12.2026~Duyuru~1~" << false << "";
    QTest::newRow("no fourth field") << "1.12.2026~Duyuru~1" << false << "";
}

void TestNotifications::links()
{
    QFETCH(QString, reply);
    QFETCH(bool, marked);
    QFETCH(QString, opened);
    App app;
    app.open(reply);
    BildirimListClip* row = app.rows().first();
    QCOMPARE(row->linkMarked(), marked);
    // The tap lands on the middle of the row and not on the mark, so the whole row has to act as
    // the link.
    Tap::at(Tap::centreOf(row));
    QVERIFY(app.platform.settle());
    if (opened.isEmpty())
        QVERIFY(app.platform.urls.opened.isEmpty());
    else
        QCOMPARE(app.platform.urls.opened, (QList<QUrl>{QUrl(opened)}));
    // Following a link leaves the notifications open underneath, and so does a tap on a row
    // without one.
    QVERIFY(app.shown("Bildirim"));
}

// Anything with "http" in it is handed to the opener, and the desktop's opener still refuses what
// is no web page with a host (or "tel:" / "mailto:"): a link from a reply never starts a program
// or opens a local file.
void TestNotifications::aLinkWithHttpThatIsNoWebLinkIsRefused()
{
    App app;
    // The path contains "http", which is enough for the page to pass the address on.
    app.open(QStringLiteral("1.12.2026~Duyuru~1~file:///etc/http.conf"));
    Tap::at(Tap::centreOf(app.rows().first()));
    QVERIFY(app.platform.settle());
    // The test platform only records what it is handed, so the address arrives here. The refusal
    // is then checked on QtUrlOpener itself.
    QCOMPARE(app.platform.urls.opened.size(), 1);
    QVERIFY(!QtUrlOpener::isOpenable(app.platform.urls.opened.first()));
    // Three ways to fail: a scheme that is not for the web, a web scheme without a host, and a
    // scheme that merely begins with "http".
    for (const char* link : {"javascript:alert('http')", "http:///no-host", "httpx://example.org"})
        QVERIFY2(!QtUrlOpener::isOpenable(QUrl(QString::fromLatin1(link))), link);
    // The counterpart to the refusals: without it, a check that refused everything would pass as
    // well.
    QVERIFY(QtUrlOpener::isOpenable(QUrl(QStringLiteral("http://example.org/duyuru"))));
}

void TestNotifications::dragOpensNoLink()
{
    App app;
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("1.12.2026~Duyuru %1 uzun bir metin ile birkaç satır tutan bir bildirim~1~http://example.org/%1").arg(i);
    app.open(many.join('|'));
    const QPointF from = Tap::centreOf(app.rows().at(2));
    // The finger goes down and comes up on the list, 200 higher than it started. Every row has a
    // link, so any tap taken from this would show up in the opened addresses.
    Tap::drag(from, from - QPointF(0, 200));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.urls.opened.isEmpty());
    // A short drag over the same row, within the threshold, is still a tap.
    app.platform.clock.advance(2000);
    QVERIFY(app.platform.settle());
    // Measured again, because the drag before may have moved the row away from its earlier place.
    const QPointF at = Tap::centreOf(app.rows().at(2));
    Tap::drag(at, at + QPointF(0, 3), 1);
    QVERIFY(app.platform.settle());
    // Exactly one address in all: the short drag opened its link and the long one had added none.
    QCOMPARE(app.platform.urls.opened.size(), 1);
}

void TestNotifications::spinnerOrSilentReload()
{
    App app;
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(2));
    QVERIFY(app.spinning());
    // The list is still empty at this point, but the empty state must wait for the reply and not
    // show behind the spinner.
    QVERIFY(!app.emptyShown());
    app.release();
    QVERIFY(!app.spinning());
    QCOMPARE(app.rows().size(), 2);

    // Marked for reloading (a push notification): the spinner over the rows already there.
    Bildirim_db::list_refresh = true;
    app.reopen(records(3));
    // Requests are counted over the whole test: the first load is one and this reopening is the
    // second. The two held ones below bring it to four.
    QCOMPARE(app.platform.service.count(QStringLiteral("notification")), 2);
    QCOMPARE(app.rows().size(), 3);

    app.close();
    Bildirim_db::list_refresh = true;
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(1));
    QVERIFY(app.spinning());
    QCOMPARE(app.rows().size(), 3);   // the earlier rows stay in view under the spinner
    app.release();
    // Only the arrival of the reply swaps the rows, from the three held ones to the single new
    // one.
    QCOMPARE(app.rows().size(), 1);

    // Not marked: the request goes out all the same, without a sign.
    app.close();
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(1));
    QVERIFY(!app.spinning());
    // The request is on its way although nothing on the page shows it. Holding the reply is what
    // makes this visible to the test.
    QCOMPARE(app.platform.service.heldCount(QStringLiteral("notification")), 1);
    QCOMPARE(app.platform.service.count(QStringLiteral("notification")), 4);
}

void TestNotifications::failures_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::newRow("list_refresh true") << true;
    QTest::newRow("list_refresh false") << false;
}

// A good load comes first so that there are two rows to keep. The failure then must leave the
// rows, the badge and the flag as they were; the flag decides only whether the user is told.
void TestNotifications::failures()
{
    QFETCH(bool, refresh);
    App app;
    app.open(records(2));
    app.close();
    Bildirim_db::list_refresh = refresh;
    // Set after the first load, which would have cleared it. Only a successful reply may use up
    // the badge, so it must still be 4 afterwards.
    Menu_db::setCount(NOTIFICATION_ENTRY, 4);
    app.platform.service.fail(QStringLiteral("notification"));
    app.open();
    QVERIFY(!app.spinning());
    QCOMPARE(app.connectionDialogs(), refresh ? 1 : 0);
    QCOMPARE(Bildirim_db::list_refresh, refresh);   // true stays: the next opening tries again with the spinner
    QCOMPARE(::badge(), 4.0);
    QCOMPARE(app.rows().size(), 2);
    QVERIFY(!app.emptyShown());
    // With the flag off no dialog was opened, so there is nothing to answer.
    if (refresh)
        QVERIFY(app.platform.dialogs.answer(Dialogs::OK));

    // Without the native dialogs nothing is said.
    app.close();
    app.platform.dialogs.setAvailable(false);
    Bildirim_db::list_refresh = true;
    // The number differs between the two data rows, 1 or 0, so it is taken here and compared with
    // itself after the opening.
    const int shown = int(app.platform.dialogs.shown.size());
    app.open();
    QVERIFY(!app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.shown.size(), shown);
    QVERIFY(!app.spinning());
}

// Closing the page does not cancel the request. The reply still fills the records, clears the
// badge and the flag, but must not bring the page back over the home page.
void TestNotifications::repliesAfterClosing()
{
    App app;
    Menu_db::setCount(NOTIFICATION_ENTRY, 1);
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(2));
    app.close();
    QVERIFY(app.shown("AnaSayfa"));
    app.release();
    QCOMPARE(Bildirim_db::list_ar.size(), 2);
    QCOMPARE(::badge(), 0.0);
    QVERIFY(!Bildirim_db::list_refresh);
    QVERIFY(!app.shown("Bildirim"));
    QVERIFY(app.shown("AnaSayfa"));

    // A failure after closing, while the list is marked, still brings the connection message.
    Bildirim_db::list_refresh = true;
    // release() above switched holding off, so it has to be set again. The reply scripted in
    // open() is never used, as this request ends in releaseFailure().
    app.platform.service.hold(QStringLiteral("notification"));
    app.open(records(2));
    app.close();
    QVERIFY(app.platform.service.releaseFailure(QStringLiteral("notification")));
    app.platform.service.hold(QStringLiteral("notification"), false);
    QVERIFY(app.platform.settle());
    // No dialog came up in the first half of the test, so the single one is from the failure after
    // closing.
    QCOMPARE(app.connectionDialogs(), 1);
}

void TestNotifications::settingsAndBack()
{
    App app;
    app.open(records(2));
    app.tap(QStringLiteral("ayarlar_btn"));
    QCOMPARE(app.recorder->ids.last(), QStringLiteral("BildirimAyarStart"));
    QVERIFY(app.shown("BildirimAyarlari"));
    QVERIFY(!app.shown("Bildirim"));
    // The settings page is told where it was opened from, and its back button returns to the
    // notifications.
    QCOMPARE(app.screen<BildirimAyarlari>(QStringLiteral("BildirimAyarlari"))->screen, QStringLiteral("bildirim"));

    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.shown("Bildirim"));
    QVERIFY(!app.shown("BildirimAyarlari"));
    QCOMPARE(app.platform.service.count(QStringLiteral("notification")), 2);   // reloaded

    // The same name as the button on the settings page, but now it is the notifications page that
    // is shown, and its button leads home.
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids.last(), QStringLiteral("BildirimClose"));
    QVERIFY(app.shown("AnaSayfa"));
    QVERIFY(!app.shown("Bildirim"));
}

void TestNotifications::pictures()
{
    // The notification icons are eight different pictures of one asset; the others have one.
    Asset icons(QStringLiteral("bildirimIcon"));
    QVERIFY(icons.isValid());
    QCOMPARE(icons.frameCount(), 8);
    QList<QImage> seen;
    for (int f = 1; f <= 8; ++f) {
        icons.setFrame(f);
        QImage image(icons.naturalSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels. Without the fill, leftovers around the drawing could
        // make two equal pictures look different.
        image.fill(Qt::transparent);
        QPainter p(&image);
        icons.paint(&p, nullptr, nullptr);
        // Painting must have ended before the image is compared and stored.
        p.end();
        // Compares the pixels with all earlier frames, so two frames with the same drawing fail;
        // the message gives the number of the later one.
        QVERIFY2(!seen.contains(image), qPrintable(QString::number(f)));
        seen << image;
    }
    Asset toggle(QStringLiteral("switch_mc"));
    QCOMPARE(toggle.frameCount(), 2);
    for (const char* name : {"linkIcon", "belgeIcon", "saatIcon", "alarmIcon"}) {
        Asset asset(QString::fromLatin1(name));
        QVERIFY2(asset.isValid(), name);
        QCOMPARE(asset.frameCount(), 1);
    }
}

// Supplies main() with the application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestNotifications)
#include "test_notifications.moc"
