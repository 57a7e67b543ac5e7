// The conversation list on the whole shell: what "inbox" posts, the reply's records as rows with
// their looks, the empty state, the unread counts and the messages badge, the subject's cut, a
// transport failure, the taps, and a slow reply of an earlier opening.
#include "component/ScrollList/ScrollList.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Inbox.h"
#include "screens/InboxList.h"
#include "screens/InboxNew.h"
#include "screens/list/InboxListClip.h"
#include "screens/list/SubjectLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>
#include <limits>

namespace {
using Rows = QList<QStringList>;   // rcpid, id, name, tarih, msg, okundu
// Posted as identid with "inbox" and used as the member's side of a record in the replies, so the
// other id of the pair is the office.
const QString ME = QStringLiteral("10000000146");

// Bounds in stage coordinates, so rows inside the list and parts of the page compare on one scale
// and can be handed to Tap as they are.
QRectF onStage(const DisplayObject* o) { return o->mapRectToScene(o->contentBounds()); }

// A reply of n messages between the member and office 2, the member's own every third.
QString messages(int count, const QString& subject = QStringLiteral("Aidat ödemesi"))
{
    QStringList records;
    for (int i = 0; i < count; ++i) {
        // Own messages name the member as sender and the office as recipient, the others the
        // reverse. For i = 0 the record is "100~2026-12-10 10:00~10000000146~x~2~Aidat ödemesi
        // 100~0"; the remainder by 18 keeps the day between 10 and 27 however large the count.
        const bool own = i % 3 == 0;
        records << QStringLiteral("%1~2026-12-%2 10:00~%3~x~%4~%5 %1~%6")
                       .arg(100 + i)
                       .arg(10 + i % 18)
                       .arg(own ? ME : "2", own ? "2" : ME, subject, i % 2 ? "1" : "0");
    }
    return records.join('|');
}

// A logged-in member on the contacts grid with the built-in offices; the list is opened from it.
struct App : ScreenTest {
    // The screen size goes in through the base constructor's callback because the shell is laid
    // out for it; setting it in this body would come after ScreenTest is built.
    explicit App(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        logInMember();
        // With the contacts marked as loaded, the grid does not request "contactlist", so the
        // built-in offices and their order stay as the tests expect.
        Inbox_db::contactListService = true;
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuMesajlarStart"));
        // Only the list's own events are noted: opening it from the grid leaves the recorder
        // empty, which is why taps() finds InboxReadStart alone after open().
        record(QStringLiteral("Inbox"));
    }

    // Opens the office at that index of the built-in ones, as its tile does.
    void open(int office = 0)
    {
        // The index and the id have to name the same office: the id is what gets posted, and for
        // the built-in offices it is the index plus 2, so index 2 posts "4".
        Inbox_db::kime_selected = office;
        Inbox_db::kime_id = Inbox_db::new_ar.at(office).id;
        // Drops the requests of the login and of the grid, so that a count taken after open()
        // covers this opening alone.
        platform.service.clearRequests();
        navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxStart"));
    }
    void back() { navigate(QStringLiteral("Inbox"), QStringLiteral("InboxClose")); }

    // The cast is unchecked, so it relies on list_mc holding nothing but InboxListClip children.
    // They come in drawing order, which recordsToRows() compares with the order of the reply.
    QList<InboxListClip*> rows() const
    {
        QList<InboxListClip*> clips;
        for (DisplayObject* child : page->list()->list_mc->children())
            clips << static_cast<InboxListClip*>(child);
        return clips;
    }
    // Flattens the holder's messages into the field order of Rows, so a whole reply is compared in
    // one step and a failure shows the strings.
    Rows records() const
    {
        Rows result;
        for (const InboxMessage& m : std::as_const(Inbox_db::list_ar))
            result << QStringList{m.rcpid, m.id, m.name, m.tarih, m.msg, m.okundu};
        return result;
    }
    bool emptyShown() const { return page->emptyState()->isVisible() && page->yeniButton()->isVisible(); }

    // Initialised after ScreenTest is constructed and before the body of App's constructor, so the
    // page is looked up before the login and the pointer is kept across openings.
    Inbox* page = screen<Inbox>(QStringLiteral("Inbox"));
};
}  // namespace

// The tests that need the shell each build an App of their own, but the holders Inbox_db and
// Menu_db are static, so a test sets the counts it relies on itself.
class TestInbox : public QObject {
    Q_OBJECT
private slots:
    void postsAndShowsTheSpinner();
    void recordsToRows_data();
    void recordsToRows();
    void emptyReplies_data();
    void emptyReplies();
    void unreadCounts_data();
    void unreadCounts();
    void subjectCut_data();
    void subjectCut();
    void longSubjectIsCutInItsRow();
    void transportFailure();
    void taps();
    void dragEndOpensNothing();
    void onlyTheLatestRequestsReplyIsShown();
    void pictures_data();
    void pictures();
};

void TestInbox::postsAndShowsTheSpinner()
{
    App app;
    // A held reply freezes the page between request and answer, the one moment at which the
    // spinner can be seen.
    app.platform.service.hold("inbox");
    app.open(2);
    QCOMPARE(app.platform.service.requests.size(), 1);
    // The list is compared whole, so the order of the fields counts as well as their values, and
    // an extra field fails.
    QCOMPARE(app.platform.service.last("inbox").pairs,
             (QList<QPair<QString, QString>>{{"do", "inbox"}, {"identid", ME}, {"inbox", "4"}}));
    QVERIFY(app.page->isVisible());
    QVERIFY(!app.shown("InboxMenu"));
    QCOMPARE(app.page->titleLabel()->text(), QString("Hukuk Bürosu"));
    QVERIFY(app.page->spinner()->isVisible());
    QVERIFY(qAbs(onStage(app.page->spinner()).y() - 250 * GeneralSettings::scaleFactor) < 1);
    QVERIFY(!app.page->list()->isVisible());
    QVERIFY(!app.emptyShown());
    // The page shows its own spinner in place of the shell's overlay.
    QVERIFY(!app.shown("Loader"));
}

void TestInbox::recordsToRows_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Rows>("rows");
    // The fields are id, date, sender, one that no row shows, recipient, subject and read flag.
    // Record 7 comes from office 2 and record 8 goes to office 3; each row takes the party that is
    // not the member, so rcpid is "2" and then "3".
    QTest::newRow("received and sent: the other party either way")
        << QString("7~2026-12-20~2~x~" + ME + "~Aidat~0|8~2026-12-21~" + ME + "~x~3~Kimlik~1")
        << Rows{{"2", "7", "Başkan", "2026-12-20", "Aidat", "0"}, {"3", "8", "Örgütlenme Sekreteri", "2026-12-21", "Kimlik", "1"}};
    // The flag "2" is also neither of the usual values, and the row must still get the read look.
    QTest::newRow("an id no office has: no name")
        << QString("9~d~99~x~" + ME + "~Konu~2") << Rows{{"99", "9", "", "d", "Konu", "2"}};
    // Here the recipient, subject and flag are absent. The sender alone gives the other party, and
    // an empty flag is not "0", so the row counts as read.
    QTest::newRow("a short record: empty fields, read look")
        << QString("10~d~2") << Rows{{"2", "10", "Başkan", "d", "", ""}};
    QTest::newRow("empty records between are skipped")
        << QString("|11~d~2~x~" + ME + "~A~0||") << Rows{{"2", "11", "Başkan", "d", "A", "0"}};
}

// The order of the reply, each row with its look: only "0" is unread.
void TestInbox::recordsToRows()
{
    QFETCH(QString, reply);
    QFETCH(Rows, rows);
    App app;
    app.platform.service.reply("inbox", reply);
    app.open();
    // The holder is compared first, so a wrong record shows up as a parsing failure before the
    // rows drawn from it are examined.
    QCOMPARE(app.records(), rows);
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(app.page->list()->isVisible());
    QVERIFY(!app.emptyShown());
    const QList<InboxListClip*> clips = app.rows();
    // Checked ahead of the loop, which indexes rows by the position of the clip.
    QCOMPARE(clips.size(), rows.size());
    const qreal s = GeneralSettings::scaleFactor;
    for (int i = 0; i < clips.size(); ++i) {
        const InboxListClip* row = clips.at(i);
        const bool unread = rows.at(i).at(5) == "0";
        QCOMPARE(row->icon->assetName(), unread ? QString("messageNewIcon") : QString("messageReadIcon"));
        QCOMPARE(row->msg_txt->color(), unread ? InboxListClip::UNREAD_BLUE : InboxListClip::READ_GREY);
        QCOMPARE(row->msg_txt->font().weight(), unread ? QFont::DemiBold : QFont::Normal);
        QCOMPARE(row->name_txt->text(), rows.at(i).at(2));
        QCOMPARE(row->tarih_txt->text(), rows.at(i).at(3));
        // The subjects in this table are short enough to be shown uncut; cutting has its own
        // tests.
        QCOMPARE(row->msg_txt->shownText(), rows.at(i).at(4));
        const QRectF place = onStage(row);
        QVERIFY(qAbs(place.x() - 20 * s) < 0.01);
        // Rows are 130 high at a step of 140, which leaves a gap of 10: in unscaled units the
        // first starts at 120, the second at 260, the third at 400.
        QVERIFY(qAbs(place.y() - (120 + i * 140) * s) < 0.01);
        QVERIFY(qAbs(place.height() - 130 * s) < 0.01);
        // A margin of 20 on both sides is taken off the stage's width.
        QVERIFY(qAbs(place.width() - (Stage::current()->size().width() - 40 * s)) < 0.01);
        // The date ends before the arrow.
        QVERIFY(row->mapRectToParent(QRectF(0, 0, row->tarih_txt->boxWidth(), 1)).right() <= row->arrow->x());
    }
}

void TestInbox::emptyReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty body") << "";
    QTest::newRow("only separators") << "|||";
}

// The empty state, and the opened office's count still goes.
void TestInbox::emptyReplies()
{
    QFETCH(QString, reply);
    App app;
    // Offices 2 and 0 hold 4 and 1, with the badge at their sum. Opening office 2 clears its 4
    // even though the reply has no messages, which leaves a badge of 1.
    Inbox_db::new_ar[2].count = 4;
    Inbox_db::new_ar[0].count = 1;
    Menu_db::setCount(Menu_db::INBOX, 5);
    app.platform.service.reply("inbox", reply);
    app.open(2);
    QVERIFY(app.emptyShown());
    QCOMPARE(app.page->emptyState()->alert_txt->text(), QString("Mesaj Listesi Boş"));
    // Confirms that the label exists before the next line casts and dereferences it.
    QCOMPARE(app.page->yeniButton()->findByName("yeni_btn_txt") != nullptr, true);
    QCOMPARE(static_cast<TextLabel*>(app.page->yeniButton()->findByName("yeni_btn_txt"))->text(),
             QString("İlk Mesajınızı Yazınız"));
    QVERIFY(app.page->yeniButton()->y() > app.page->emptyState()->bottom());
    QVERIFY(!app.page->list()->isVisible());
    QVERIFY(!app.page->spinner()->isVisible());
    QCOMPARE(Inbox_db::new_ar[2].count, 0.0);
    QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(1)).count, 1.0);

    // The next opening hides the empty state while it loads.
    app.platform.service.hold("inbox");
    app.back();
    // Closing the page is enough to hide the empty state, so it cannot flash up when another
    // office is opened.
    QVERIFY(!app.page->emptyState()->isVisible());
    app.open(2);
    // The reply is still held at this point, so nothing is known yet about whether the list is
    // empty.
    QVERIFY(!app.emptyShown());
}

void TestInbox::unreadCounts_data()
{
    QTest::addColumn<QList<double>>("counts");   // of the six built-in offices
    QTest::addColumn<int>("opened");
    QTest::addColumn<QList<double>>("after");
    QTest::addColumn<double>("badge");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Opening index 0 clears its 3, and the remaining offices add up to the badge: 0 + 2 = 2.
    QTest::newRow("3 opened and 2") << QList<double>{3, 2, 0, 0, 0, 0} << 0 << QList<double>{0, 2, 0, 0, 0, 0} << 2.0;
    QTest::newRow("nothing unread") << QList<double>{0, 0, 0, 0, 0, 0} << 4 << QList<double>{0, 0, 0, 0, 0, 0} << 0.0;
    // Clearing index 4 leaves 1, a NaN and zeros. A plain sum would turn into NaN; the badge must
    // skip that office and show 1.
    QTest::newRow("a count that is no number adds nothing")
        << QList<double>{1, nan, 0, 0, 5, 0} << 4 << QList<double>{1, nan, 0, 0, 0, 0} << 1.0;
}

// The badge is the offices' own total after the opened one is cleared, not the home page's total
// (which also counted offices the app does not know).
void TestInbox::unreadCounts()
{
    QFETCH(QList<double>, counts);
    QFETCH(int, opened);
    QFETCH(QList<double>, after);
    QFETCH(double, badge);
    App app;
    for (int i = 0; i < counts.size(); ++i)
        Inbox_db::new_ar[i].count = counts.at(i);
    // A total the offices cannot produce. In the first row, subtracting the opened office's 3
    // would give 96, so a badge of 2 proves the total was added up afresh.
    Menu_db::setCount(Menu_db::INBOX, 99);
    app.platform.service.reply("inbox", messages(2));
    app.open(opened);
    for (int i = 0; i < after.size(); ++i) {
        // The opened office alone is reset, so a NaN elsewhere must still be there afterwards,
        // neither cleaned up nor turned into 0.
        if (std::isnan(after.at(i)))
            QVERIFY(std::isnan(Inbox_db::new_ar.at(i).count));
        else
            QCOMPARE(Inbox_db::new_ar.at(i).count, after.at(i));
    }
    QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(1)).count, badge);
}

void TestInbox::subjectCut_data()
{
    // Every character is 10 wide and "..." 30: a text's width is plain to see.
    QTest::addColumn<QString>("subject");
    QTest::addColumn<qreal>("limit");
    QTest::addColumn<QString>("shown");
    // The ten characters are 100 wide. Equality still counts as fitting for the whole text, unlike
    // for a shortened one.
    QTest::newRow("as wide as the limit: whole") << "abcdefghij" << 100.0 << "abcdefghij";
    QTest::newRow("narrower: whole") << "abcdefghij" << 120.0 << "abcdefghij";
    // "abcdef..." is 60 + 30 = 90 and fits under 99; one more character makes 100, which does not.
    QTest::newRow("one pixel over: cut") << "abcdefghij" << 99.0 << "abcdef...";
    // "abcdef..." is 90: exactly at a limit of 90 it is not narrower, so one character less.
    QTest::newRow("the shortened text must be narrower") << "abcdefghij" << 90.0 << "abcde...";
    // "a..." would already be 40, so no character is kept, while the dots alone are 30.
    QTest::newRow("only the dots fit") << "abcdefghij" << 35.0 << "...";
    // The dots are the least a cut subject shows, even where their own 30 exceeds the limit.
    QTest::newRow("nothing fits") << "abcdefghij" << 20.0 << "...";
    // An empty subject has width 0 and fits a limit of 0, so it gets no dots.
    QTest::newRow("empty") << "" << 0.0 << "";
    // The emoji takes two UTF-16 units, so the subject is 10 units or 100 wide. Three units and
    // the dots would be 60 and fit under 69, but would keep half of the pair; four make 70, too
    // wide. The cut falls back to two.
    QTest::newRow("a pair of surrogates is never split")
        << QString("ab") + QString::fromUcs4(U"\U0001F600") + "cdefgh" << 69.0 << QString("ab...");
}

// The same prefix whatever the search's first guess.
void TestInbox::subjectCut()
{
    QFETCH(QString, subject);
    QFETCH(qreal, limit);
    QFETCH(QString, shown);
    // Trailing dots count as one piece of 30 instead of three characters: "abcdef..." has size 9,
    // so 10 * (9 - 3) + 30 = 90.
    const auto widthOf = [](const QString& text) {
        const qsizetype dots = text.endsWith("...") ? 1 : 0;
        return 10.0 * (text.size() - 3 * dots) + 30.0 * dots;
    };
    QCOMPARE(SubjectLabel::cut(subject, limit, widthOf), shown);
    // The guess only sets where the search begins. The values cover a start at nothing, inside the
    // text, at its end and 4 beyond it; for the surrogate subject, 3 lies in the middle of the
    // pair.
    for (const qsizetype guess : {qsizetype(0), qsizetype(3), qsizetype(5), subject.size(), subject.size() + 4})
        QCOMPARE(SubjectLabel::cut(subject, limit, widthOf, [guess] { return guess; }), shown);
}

// In a row: a subject wider than its limit ends in "..." and is narrower than the limit; the name
// and the date are shown whole.
void TestInbox::longSubjectIsCutInItsRow()
{
    App app;
    const QString subject = QStringLiteral("Yapı denetimi kuruluşlarında görev alan mühendislerin sicil kayıtları hakkında");
    app.platform.service.reply("inbox", "5~2026-12-22 14:05~2~x~" + ME + "~" + subject + "~1");
    app.open();
    const InboxListClip* row = app.rows().first();
    QCOMPARE(row->msg_txt->subject(), subject);
    QVERIFY(row->msg_txt->shownText().endsWith("..."));
    // Without its three dots the shown text has to be an unaltered beginning of the subject.
    QVERIFY(subject.startsWith(row->msg_txt->shownText().chopped(3)));
    QVERIFY(row->msg_txt->textWidth() < row->subjectLimit());
    // The limit must also keep the subject clear of the arrow, so the drawn end is checked along
    // with the width.
    QVERIFY(row->msg_txt->x() + row->msg_txt->textWidth() < row->arrow->x());
    QCOMPARE(row->name_txt->text(), QString("Başkan"));
    QCOMPARE(row->tarih_txt->text(), QString("2026-12-22 14:05"));

    // In the embedded face: a limit just as wide as the subject shows it whole, one pixel less cuts.
    TextLabel measure;
    // Uses the row's own font, without wrapping, so that textWidth() measures one line just as the
    // row draws it.
    measure.setFont(row->msg_txt->font());
    measure.setWrap(false);
    measure.setText(QStringLiteral("Aidat ödemesi hakkında"));
    const qreal width = measure.textWidth();
    SubjectLabel label;
    label.setFont(row->msg_txt->font());
    // The limit is the measured width itself, which repeats the equality case of subjectCut() with
    // real glyph widths.
    label.setSubject(measure.text(), width);
    QCOMPARE(label.shownText(), measure.text());
    label.setSubject(measure.text(), width - 1);
    QVERIFY(label.shownText().endsWith("..."));
    measure.setText(label.shownText());
    QVERIFY(measure.textWidth() < width - 1);
    // Puts back the first dropped character: the shown text includes three dots, so its size minus
    // 3 is that character's index; "abcde..." has size 8, and index 5 is the "f". With it the text
    // is no longer narrower than the limit, so the cut kept as much as it could.
    measure.setText(measure.text().chopped(3) + label.subject().at(label.shownText().size() - 3) + "...");
    QVERIFY(measure.textWidth() >= width - 1);
}

void TestInbox::transportFailure()
{
    App app;
    // A successful opening comes first, so that there are records which the failure could wrongly
    // discard.
    app.platform.service.reply("inbox", messages(2));
    app.open();
    const Rows before = app.records();
    // Set after the first opening, because its reply has just cleared the count of office 0.
    Inbox_db::new_ar[0].count = 3;
    Menu_db::setCount(Menu_db::INBOX, 3);
    app.back();
    app.platform.service.fail("inbox");
    app.open();
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(!app.page->list()->isVisible());
    // A failed request does not mean an empty list, so the page must not claim there are no
    // messages.
    QVERIFY(!app.emptyShown());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bağlantı Sağlanamadı!"));
    // The earlier records stay in the holder although the list is hidden.
    QCOMPARE(app.records(), before);
    // An office counts as read only once its reply has arrived, so neither its count nor the badge
    // changes.
    QCOMPARE(Inbox_db::new_ar[0].count, 3.0);
    QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(1)).count, 3.0);
    // The new-message icon and back still work.
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // Forgets the events of the openings so far, leaving just the tap to compare.
    app.recorder->clear();
    app.tap(QStringLiteral("new_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"YeniMesajGonder"});

    // Closing the form reloads the list, which fails again; without native dialogs nothing is shown.
    app.navigate(QStringLiteral("InboxNew"), QStringLiteral("InboxNewClose"));
    // Answering succeeds only if a dialog is open, so this also proves that the reload took place
    // and failed.
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    app.platform.dialogs.setAvailable(false);
    app.back();
    app.open();
    QVERIFY(!app.platform.dialogs.isOpen());
    // Hiding the spinner must not depend on a dialog being shown or answered.
    QVERIFY(!app.page->spinner()->isVisible());
}

void TestInbox::taps()
{
    App app;
    app.platform.service.reply("inbox", messages(3));
    app.open(0);
    // Keeps the thread's own request pending, so the checks below see the change of page alone.
    app.platform.service.hold("read");
    // A row: noted as the selected one, the thread opens in its place.
    Tap::at(onStage(app.rows().at(1)->msg_txt).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"InboxReadStart"});
    // An index into list_ar, not a message id: the second row gives 1, while its message has id
    // 101.
    QCOMPARE(Inbox_db::list_selected, 1);
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("InboxRead"));

    // Back from the thread reloads the list.
    app.platform.service.clearRequests();
    app.navigate(QStringLiteral("InboxRead"), QStringLiteral("InboxReadClose"));
    QCOMPARE(app.platform.service.count("inbox"), 1);
    QVERIFY(app.page->isVisible());

    // The new-message icon: the form over the list, which stays shown.
    app.recorder->clear();
    app.tap(QStringLiteral("new_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"YeniMesajGonder"});
    QVERIFY(app.shown("InboxNew"));
    // The form carries "inbox" as its handler when it is opened from this page.
    QCOMPARE(app.screen<InboxNew>("InboxNew")->sceneHandler, QString("inbox"));
    QVERIFY(app.page->isVisible());
    app.navigate(QStringLiteral("InboxNew"), QStringLiteral("InboxNewClose"));

    // The empty state's button does the same.
    app.platform.service.reply("inbox", QString());
    app.back();
    app.open(1);
    app.recorder->clear();
    app.tap(QStringLiteral("yeni_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"YeniMesajGonder"});
    app.navigate(QStringLiteral("InboxNew"), QStringLiteral("InboxNewClose"));

    app.recorder->clear();
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"InboxClose"});
    QVERIFY(app.shown("InboxMenu"));
    QVERIFY(!app.page->isVisible());
}

void TestInbox::dragEndOpensNothing()
{
    App app;
    // Twenty rows at a step of 140 take 2800 units, more than the screen's height, so the list has
    // to scroll.
    app.platform.service.reply("inbox", messages(20));
    app.open();
    QVERIFY(app.page->list()->scrollList());
    const QPointF start = onStage(app.rows().at(4)).center();
    // The finger moves 150 up, more than one row's step, and is released over the list.
    Tap::drag(start, start - QPointF(0, 150));
    QVERIFY(app.platform.settle());
    QVERIFY(app.recorder->ids.isEmpty());
    QCOMPARE(Inbox_db::list_selected, 4);   // noted by the row, and nothing opened
    // Moves the test clock on so that the drag's motion is over before the next tap.
    app.platform.clock.advance(3000);
    QVERIFY(app.platform.settle());
    app.platform.service.hold("read");
    // The row's place is read again here, as the drag has moved the rows. This tap opening a
    // thread shows that the empty recorder above was due to the drag and not to rows that ignore
    // input.
    Tap::at(onStage(app.rows().at(6)).center());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"InboxReadStart"});
}

// Open office A, back, open office B; A's slow reply comes first: B's title keeps B's messages.
void TestInbox::onlyTheLatestRequestsReplyIsShown()
{
    App app;
    app.platform.service.hold("inbox");
    app.open(0);
    app.back();
    // Set with both offices non-zero, so that a reply credited to the wrong office would show in
    // the counts.
    Inbox_db::new_ar[0].count = 2;
    Inbox_db::new_ar[1].count = 5;
    app.open(1);
    // Closing the page does not withdraw the first request: both are still out, and the older one
    // is released first.
    QCOMPARE(app.platform.service.heldCount("inbox"), 2);

    QVERIFY(app.platform.service.release("inbox", "1~d~2~x~" + ME + "~Başkanın konusu~0"));
    QVERIFY(app.platform.settle());
    // The late reply must not reach the holder either, since a tap on a row takes its message from
    // there.
    QVERIFY(Inbox_db::list_ar.isEmpty());
    // The second request is still pending, so the stale reply must not end its loading state.
    QVERIFY(app.page->spinner()->isVisible());
    QVERIFY(!app.page->list()->isVisible());
    QCOMPARE(Inbox_db::new_ar[1].count, 5.0);

    QVERIFY(app.platform.service.release("inbox", "2~d~3~x~" + ME + "~Sekreterin konusu~0"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.page->titleLabel()->text(), QString("Örgütlenme Sekreteri"));
    QCOMPARE(app.rows().size(), 1);
    QCOMPARE(app.rows().first()->msg_txt->shownText(), QString("Sekreterin konusu"));
    QCOMPARE(Inbox_db::new_ar[1].count, 0.0);
    // Office 0 keeps its 2 because its reply was ignored, and office 1 went from 5 to 0, so the
    // badge is 2.
    QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(1)).count, 2.0);
}

void TestInbox::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestInbox::pictures()
{
    QFETCH(QSize, screen);
    App app(screen);
    app.platform.service.reply(
        "inbox", messages(9, QStringLiteral("Yapı denetimi kuruluşlarında görev alan mühendislerin sicil kayıtları")));
    app.open();
    // The size is part of each name, so the pictures of one screen do not overwrite those of the
    // other: inbox_640x1136 beside inbox_1080x1920.
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QVERIFY(!Snapshot::save(*app.main->stage(), "inbox_" + size).isEmpty());
    app.platform.service.reply("inbox", QString());
    app.back();
    app.open(2);
    QVERIFY(!Snapshot::save(*app.main->stage(), "inbox_empty_" + size).isEmpty());
}

QTEST_MAIN(TestInbox)
#include "test_inbox.moc"
