// The message thread on the whole shell: the reply's two layouts, the bubbles' sides, colours and
// names, where a thread opens, the header and how it scrolls with the bubbles under a long subject,
// the answer's checks, what it posts and its outcomes, a failed load, and the replies that come for
// an earlier opening or after the thread was left.
#include "component/ReplyBar/ReplyBar.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "objects/Spinner.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxRead.h"
#include "screens/InboxReadList.h"
#include "screens/list/InboxReadListClip.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QFontMetricsF>
#include <QtTest>

namespace {
using Messages = QList<QStringList>;   // msgId, tarih, senderId, senderName, msg, id
using Pairs = QList<QPair<QString, QString>>;
// ROWS below is built from this id, and namespace-scope constants in one file are initialised from
// top to bottom, so ME has to stay above it.
const QString ME = QStringLiteral("10000000146");
// Rows are split by a bar and fields by a tilde. The correspondent "2" is the recipient in row 0
// (id 41) and the sender in row 1 (id 42), so the two rows cover both directions of a
// conversation.
const QString ROWS = "41~2026-12-01 09:00~" + ME + "~x~2~Aidat~1|42~2026-12-03 12:00~2~x~" + ME
    + "~Bilirkişilik başvurusu hakkında bilgi~0";
const QString CONNECTION =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");

// Compared exactly with rendered pixels in the last test, so a blended or partly covered line
// would not match it.
const QColor UNDERLINE(0xB8, 0xBB, 0xBC);

// Content bounds in scene coordinates, so that objects under different parents, such as a header
// box and a bubble, can be measured against each other.
QRectF onStage(const DisplayObject* o) { return o->mapRectToScene(o->contentBounds()); }

// A subject of that many characters, of words.
QString subjectOf(int length)
{
    // The phrase is 38 characters with its closing space. For a length of 150 the loop appends it
    // four times, giving 152.
    QString subject;
    while (subject.size() < length)
        subject += QStringLiteral("Bilirkişilik başvurusu hakkında bilgi ");
    // Cuts to the exact length, in the middle of a word if need be: 150 ends in "bilg". With none
    // of the lengths used here does the cut leave a space at the end.
    return subject.left(length);
}

// A thread of n messages after its opening one, the office's and the member's in turn.
QString threadReply(int answers)
{
    // The opening piece has no message id and carries a title before its text; the later pieces
    // start with an id and have no title. Both come to five fields, so the field count cannot tell
    // them apart.
    QStringList pieces{"2026-12-01 09:00~" + ME + "~Mehmet Yılmaz~Aidat~Aidat borcum var mı?"};
    for (int i = 0; i < answers; ++i) {
        // Even indexes are the office's, so an odd number of answers ends with the office and an
        // even one with the member.
        const bool office = i % 2 == 0;
        // Ids count up from 50 and the days run from 2 to 28, wrapping after 27 answers, so that
        // December is never overrun. The last arg call fills the sender, name and text in one
        // pass.
        pieces << QStringLiteral("%1~2026-12-%2 10:00~%3~%4~%5")
                      .arg(50 + i)
                      .arg(2 + i % 27)
                      .arg(office ? "2" : ME, office ? "Sekreterlik" : "Mehmet Yılmaz",
                           office ? "Borcunuz bulunmamaktadır, ayrıntılar için şubemizi arayabilirsiniz."
                                  : "Teşekkür ederim.");
    }
    return pieces.join('|');
}

// A logged-in member on the conversations with "Başkan", two rows listed; a row is opened.
struct App : ScreenTest {
    // The screen size is handed to the base as a callback that changes the platform. The lambda
    // copies the size, so it does not depend on the caller's reference staying alive.
    explicit App(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        // The name expected over the member's own bubbles and in the posted "sdrn" field.
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        logInMember();
        Inbox_db::contactListService = true;
        Inbox_db::kime_selected = 0;
        Inbox_db::kime_id = QStringLiteral("2");
        // The conversations reload with the same rows whenever the thread closes.
        platform.service.reply("inbox", ROWS);
        // Fills the rows directly, so a row can be picked, or its subject replaced through
        // list_ar, without first loading the conversations.
        Inbox_db::readConversations(ROWS, ME);
        record(QStringLiteral("InboxRead"));
    }

    void open(int row = 0)
    {
        // The row is chosen before navigating, because the thread takes its msgid and header from
        // the selected row. Clearing the requests makes later counts start at this opening.
        Inbox_db::list_selected = row;
        platform.service.clearRequests();
        navigate(QStringLiteral("Inbox"), QStringLiteral("InboxReadStart"));
    }
    void back()
    {
        // Goes the way of the shell's key handling. A failing QVERIFY in a helper returns from the
        // helper alone: the test is marked as failed, but its body carries on.
        main->shell()->checkKeypress();
        QVERIFY(platform.settle());
    }
    void answer(const QString& text)
    {
        // The text is set without typing, then the send button is tapped, so the reply bar's own
        // checks still run.
        page->replyBar()->setText(text);
        tap(QStringLiteral("gonder_btn"));
    }

    Messages messages() const
    {
        // Each message is flattened to strings in the field order given at Messages, so that a
        // whole thread can be compared with a literal in one step.
        Messages result;
        for (const InboxReadMessage& m : std::as_const(Inbox_db::read_ar))
            result << QStringList{m.msgId, m.tarih, m.senderId, m.senderName, m.msg, m.id};
        return result;
    }
    QList<InboxReadListClip*> bubbles() const
    {
        // The cast is unchecked: every child of list_mc has to be an InboxReadListClip. Adding
        // another kind of object there, the header for example, would make this undefined
        // behaviour.
        QList<InboxReadListClip*> clips;
        for (DisplayObject* child : page->list()->list_mc->children())
            clips << static_cast<InboxReadListClip*>(child);
        return clips;
    }
    QStringList header() const
    {
        // In the order of the page's values: name, date, subject. Tests that need just the subject
        // take the last one.
        QStringList texts;
        for (const TextLabel* value : page->values)
            texts << value->text();
        return texts;
    }
    NativeTextField* input() const { return page->replyBar()->input(); }

    // This initialiser runs after the ScreenTest base is built and before the constructor's body,
    // so the screen must already exist by then.
    InboxRead* page = screen<InboxRead>(QStringLiteral("InboxRead"));
};
}  // namespace

// Each test builds an App of its own. Inbox_db and User_db are static and outlive it, which is why
// the App constructor sets the values the tests rely on again.
class TestInboxRead : public QObject {
    Q_OBJECT
private slots:
    void loadingThenShown();
    void layouts_data();
    void layouts();
    void bubbles();
    void opensAtItsEndOrTop_data();
    void opensAtItsEndOrTop();
    void answerChecks_data();
    void answerChecks();
    void answerPostsTheOpenedRow();
    void answerOutcomes_data();
    void answerOutcomes();
    void answerWithoutDialogs();
    void failedLoad();
    void replyOfAnEarlierOpeningIsDropped();
    void repliesAfterLeaving_data();
    void repliesAfterLeaving();
    void pictures_data();
    void pictures();
    void longSubjectScrollsWithTheBubbles_data();
    void longSubjectScrollsWithTheBubbles();
};

void TestInboxRead::loadingThenShown()
{
    App app;
    // Has to come before the opening: with the reply held back, the loading state can be looked at
    // for as long as needed.
    app.platform.service.hold("read");
    app.open(1);
    // The whole list is compared, so an extra field or another order of the two would fail as
    // well.
    QCOMPARE(app.platform.service.last("read").pairs, (Pairs{{"do", "read"}, {"msgid", "42"}}));
    QVERIFY(app.page->isVisible());
    QVERIFY(app.page->spinner()->isVisible());
    QVERIFY(!app.page->headerShown());
    QVERIFY(!app.page->replyBar()->isVisible());
    QVERIFY(!app.input()->isVisible());
    QVERIFY(!app.page->list()->isVisible());

    QVERIFY(app.platform.service.release("read", threadReply(2)));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(app.page->headerShown());
    // The header comes from the opened row and not from the reply: the reply's title is "Aidat",
    // while row 1's subject and date are shown.
    QCOMPARE(app.header(), (QStringList{"Başkan", "2026-12-03 12:00", "Bilirkişilik başvurusu hakkında bilgi"}));
    QVERIFY(app.page->replyBar()->isVisible());
    QVERIFY(app.input()->isVisible());
    QCOMPARE(app.input()->text(), QString("Cevap Yaz"));
    QVERIFY(app.page->list()->isVisible());
    QCOMPARE(app.bubbles().size(), 3);
    // A load that succeeds sends nothing to the recorder; a failed one sends "LoaderOff".
    QVERIFY(app.recorder->ids.isEmpty());

    // The bubbles start 20 below the header's last box, the first one 20 further down.
    const qreal s = GeneralSettings::scaleFactor;
    const QRectF lastBox = onStage(app.page->boxes.last());
    QVERIFY(qAbs(app.page->list()->list_mc->scenePos().y() - (lastBox.bottom() + 20 * s)) < 0.5);
    QVERIFY(qAbs(app.bubbles().first()->y() - 20 * s) < 0.5);

    // Back hides the thread and its input, and the conversations reload.
    app.back();
    QCOMPARE(app.recorder->ids, QStringList{"InboxReadClose"});
    QVERIFY(!app.page->isVisible());
    QVERIFY(!app.input()->isVisible());
    QVERIFY(app.shown("Inbox"));
    // Opening cleared the requests, so this single one is the reload caused by going back.
    QCOMPARE(app.platform.service.count("inbox"), 1);
}

void TestInboxRead::layouts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Messages>("messages");
    // The title of the opening piece is dropped and its msgId stays empty. The last expected field
    // is "0" for a message whose sender is the member and "1" for another sender.
    QTest::newRow("the opening piece, then later ones")
        << QString("d0~" + ME + "~Mehmet~Başlık~İlk|51~d1~2~Başkan~Cevap|52~d2~" + ME + "~Mehmet~Son")
        << Messages{{"", "d0", ME, "Mehmet", "İlk", "0"}, {"51", "d1", "2", "Başkan", "Cevap", "1"},
                    {"52", "d2", ME, "Mehmet", "Son", "0"}};
    QTest::newRow("a thread the office began")
        << QString("d0~2~Başkan~Duyuru~Metin") << Messages{{"", "d0", "2", "Başkan", "Metin", "1"}};
    // The empty piece before the bar uses up the opening place without making a message, so the
    // next piece is read as id, date, sender, name, text.
    QTest::newRow("a leading bar: every piece in the later layout")
        << QString("|51~d1~2~Başkan~Cevap|52~d2~" + ME + "~Mehmet~Son")
        << Messages{{"51", "d1", "2", "Başkan", "Cevap", "1"}, {"52", "d2", ME, "Mehmet", "Son", "0"}};
    // The empty pieces, in the middle and at the end, add no message and do not shift the layout
    // of those after them.
    QTest::newRow("empty pieces between keep their places")
        << QString("d0~" + ME + "~Mehmet~Başlık~İlk||51~d1~2~Başkan~Cevap|")
        << Messages{{"", "d0", ME, "Mehmet", "İlk", "0"}, {"51", "d1", "2", "Başkan", "Cevap", "1"}};
    // An empty sender is not the member's id, so the message counts as the other side's and gets
    // "1".
    QTest::newRow("a short piece: empty fields") << QString("d0") << Messages{{"", "d0", "", "", "", "1"}};
    QTest::newRow("empty") << QString() << Messages{};
}

void TestInboxRead::layouts()
{
    QFETCH(QString, reply);
    QFETCH(Messages, messages);
    App app;
    app.platform.service.reply("read", reply);
    app.open();
    QCOMPARE(app.messages(), messages);
    QCOMPARE(app.bubbles().size(), messages.size());
    // Holds for the empty reply too: a thread without messages still shows its header.
    QVERIFY(app.page->headerShown());
}

// Own on the right in green under the member's name; the office's on the left in blue under the
// row's name, whatever name the reply gives; an empty answer of the office says so.
void TestInboxRead::bubbles()
{
    App app;
    // Both the member's first message and the office's first answer have no text, which shows that
    // the replacement sentence is given to the office alone. The names in the reply differ from
    // the expected ones on purpose of the comparison below.
    app.platform.service.reply("read", "d0~" + ME + "~Mehmet Y.~Aidat~|51~d1~2~Sekreterlik~|52~d2~2~Başka Ad~Tamam");
    app.open(0);
    const QList<InboxReadListClip*> clips = app.bubbles();
    QCOMPARE(clips.size(), 3);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal screen = Stage::current()->size().width();
    // At a scale of 1 on a screen 640 wide this is 500: an own bubble spans 120 to 620 and one of
    // the office 20 to 520.
    const qreal width = screen - 140 * s;
    const QList<bool> own{true, false, false};
    const QStringList names{"Mehmet Yılmaz", "Başkan", "Başkan"};
    const QStringList texts{"", "Sorunu henüz cevaplamadım.", "Tamam"};
    const QStringList dates{"d0", "d1", "d2"};
    for (int i = 0; i < clips.size(); ++i) {
        const InboxReadListClip* clip = clips.at(i);
        QCOMPARE(clip->own, own.at(i));
        const QRectF bubble = onStage(clip->bubble);
        QVERIFY(qAbs(bubble.width() - width) < 0.5);
        if (own.at(i))
            QVERIFY(qAbs(bubble.right() - (screen - 20 * s)) < 0.5);
        else
            QVERIFY(qAbs(bubble.left() - 20 * s) < 0.5);
        QCOMPARE(clip->name_txt->text(), names.at(i));
        QCOMPARE(clip->tarih_txt->text(), dates.at(i));
        QCOMPARE(clip->msg_txt->text(), texts.at(i));
        QCOMPARE(clip->msg_txt->align(), own.at(i) ? TextLabel::Align::Right : TextLabel::Align::Left);
        QCOMPARE(clip->msg_txt->color(), QColor(Qt::white));
        // The bubble grows with its text, with 40 units of height added. An empty text goes
        // through the same sum.
        QVERIFY(qAbs(bubble.height() - (clip->msg_txt->textHeight() + 40 * s)) < 0.5);
        // The name line over the bubble, at its left edge; the date ends at its right edge.
        QVERIFY(onStage(clip->name_txt).bottom() <= bubble.top() + 0.5);
        QVERIFY(qAbs(onStage(clip->name_txt).left() - bubble.left()) < 0.5);
        // Measured from the clip's top and not the bubble's, as the name line lies inside the clip
        // above the bubble.
        if (i > 0)
            QVERIFY(qAbs(onStage(clip).top() - (onStage(clips.at(i - 1)->bubble).bottom() + 60 * s)) < 0.5);
    }
    // The fill colours, read from the picture.
    const QImage image = app.main->stage()->render();
    // Samples 5 units in from the left edge at half height, where the fill shows and no letter
    // covers it.
    const auto fillOf = [&](const InboxReadListClip* clip) {
        const QRectF b = onStage(clip->bubble);
        return QColor(image.pixel(int(b.left() + 5 * s), int(b.center().y())));
    };
    QCOMPARE(fillOf(clips.at(0)), InboxReadListClip::OWN_GREEN);
    QCOMPARE(fillOf(clips.at(1)), InboxReadListClip::OTHER_BLUE);
}

void TestInboxRead::opensAtItsEndOrTop_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("a thread that fits: its top") << 1 << false;
    // Twelve answers and the opening message make 13 bubbles, more than the view holds.
    QTest::newRow("a tall thread: its end") << 12 << true;
}

void TestInboxRead::opensAtItsEndOrTop()
{
    QFETCH(int, answers);
    QFETCH(bool, atEnd);
    App app;
    app.platform.service.reply("read", threadReply(answers));
    app.open(1);
    InboxReadList* list = app.page->list();
    const qreal s = GeneralSettings::scaleFactor;
    // The lowest 100 units of the screen belong to the reply bar.
    const qreal visibleBottom = Stage::current()->size().height() - 100 * s;
    const QRectF last = onStage(app.bubbles().last()->bubble);
    if (atEnd) {
        // The container rests at titleBgHeight when the list is at its top, and a smaller y means
        // it has been scrolled up.
        QVERIFY(list->container->y() < list->titleBgHeight);
        QVERIFY(last.bottom() <= visibleBottom + 0.5);
        // The lower limit catches a thread that is scrolled too far and leaves a gap over the
        // reply bar.
        QVERIFY(last.bottom() > visibleBottom - 40 * s);
    } else {
        QCOMPARE(list->container->y(), list->titleBgHeight);
        QVERIFY(last.bottom() < visibleBottom);
    }
    // The bubbles end over the reply bar.
    QVERIFY(app.page->list()->scrollList());
    QVERIFY(qAbs(list->mapRectToScene(list->scrollList()->visibleRect()).bottom() - visibleBottom) < 1);
}

void TestInboxRead::answerChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("msg");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("one character") << "a" << false << "";
    QTest::newRow("the placeholder") << "Cevap Yaz" << false << "";
    // The length is checked on the text as typed, before the separators are removed. "||" has two
    // characters and passes, then posts an empty msg; "a~|" passes with three and posts "a",
    // though "a" alone is refused.
    QTest::newRow("only separators, sent empty") << "||" << true << "";
    QTest::newRow("separators taken out") << "a~|" << true << "a";
    QTest::newRow("two characters") << "ab" << true << "ab";
}

void TestInboxRead::answerChecks()
{
    QFETCH(QString, typed);
    QFETCH(bool, posted);
    QFETCH(QString, msg);
    App app;
    app.platform.service.reply("read", threadReply(1));
    app.open();
    app.platform.service.clearRequests();
    // Holding the answer freezes the screen in its waiting state, so "LoaderOn" is seen without
    // the "LoaderOff" that follows a reply.
    app.platform.service.hold("sendmsg");
    app.answer(typed);
    QCOMPARE(app.platform.service.count("sendmsg"), posted ? 1 : 0);
    if (!posted) {
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        QCOMPARE(app.platform.dialogs.last().title, QString("Bilgi!"));
        QCOMPARE(app.platform.dialogs.last().message, QString("Lütfen mesajı cevaplamak için bir şeyler yazınız."));
        QCOMPARE(app.platform.dialogs.last().buttons, QStringList{"Tamam"});
        // A refused answer leaves the input in place, so the member can go on typing after the
        // message.
        QVERIFY(app.input()->isVisible());
        QVERIFY(app.recorder->ids.isEmpty());
        return;
    }
    QCOMPARE(app.platform.service.last("sendmsg").value("msg"), msg);
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOn"});
    QCOMPARE(app.recorder->params.last().value("msg"), QString("Mesajınız gönderiliyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
    // The input is hidden while the wait overlay is up.
    QVERIFY(!app.input()->isVisible());
}

// Row 1 was sent by "2" to the member, so the answer has to swap the sides: sdr is the member and
// rcp the correspondent. The title and replyid come from the row, not from the reply, whose title
// is "Aidat".
void TestInboxRead::answerPostsTheOpenedRow()
{
    App app;
    app.platform.service.reply("read", threadReply(1));
    app.open(1);
    app.platform.service.hold("sendmsg");
    app.answer("Başvurum ne durumda?");
    QCOMPARE(app.platform.service.last("sendmsg").pairs,
             (Pairs{{"do", "sendmsg"},
                    {"sdr", ME},
                    {"sdrn", "Mehmet Yılmaz"},
                    {"rcp", "2"},
                    {"title", "Bilirkişilik başvurusu hakkında bilgi"},
                    {"msg", "Başvurum ne durumda?"},
                    {"replyid", "42"}}));
}

void TestInboxRead::answerOutcomes_data()
{
    QTest::addColumn<int>("outcome");   // 0 "r=s", 1 another reply, 2 a transport failure
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    QTest::newRow("r=s") << 0 << "Bilgi" << "Mesajınız başarıyla gönderildi." << "Kapat";
    QTest::newRow("another reply") << 1 << "Uyarı"
                                   << "Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."
                                   << "Tamam";
    QTest::newRow("transport failure") << 2 << "Bağlantı Sağlanamadı!" << CONNECTION << "Tamam";
}

void TestInboxRead::answerOutcomes()
{
    QFETCH(int, outcome);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, button);
    App app;
    app.platform.service.reply("read", threadReply(1));
    app.open();
    app.platform.service.clearRequests();
    if (outcome == 2)
        app.platform.service.fail("sendmsg");
    else
        app.platform.service.reply("sendmsg", outcome == 0 ? "r=s" : "r=x");
    // Set after the opening, which needs its own reply at once. It catches the reload that follows
    // a good answer, so the state in between can be checked.
    app.platform.service.hold("read");
    app.answer("Yanıtınız için teşekkürler");
    QCOMPARE(app.recorder->ids, (QStringList{"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.shown("Loader"));
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{button});
    QVERIFY(app.input()->isVisible());
    if (outcome == 0) {
        // The thread loads again at once, the input showing the placeholder, header and bar hidden.
        QCOMPARE(app.platform.service.count("read"), 1);
        QCOMPARE(app.input()->text(), QString("Cevap Yaz"));
        QVERIFY(!app.page->headerShown());
        QVERIFY(!app.page->replyBar()->isVisible());
        QVERIFY(app.page->spinner()->isVisible());
        // Unlike at the first opening, the list stays visible while the thread is loaded again.
        QVERIFY(app.page->list()->isVisible());
        QVERIFY(app.platform.service.release("read", threadReply(2)));
        QVERIFY(app.platform.settle());
        QCOMPARE(app.bubbles().size(), 3);
        QVERIFY(app.page->headerShown());
    } else {
        QCOMPARE(app.platform.service.count("read"), 0);
        // After a failure the typed text is kept, so the member can send it again without
        // rewriting it.
        QCOMPARE(app.input()->text(), QString("Yanıtınız için teşekkürler"));
        QVERIFY(!app.page->spinner()->isVisible());
        QVERIFY(app.page->headerShown());
    }
}

void TestInboxRead::answerWithoutDialogs()
{
    App app;
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("read", threadReply(1));
    app.open();
    app.answer("a");
    // The refusal holds even when no message can be shown: nothing is sent, so no "LoaderOn"
    // appears.
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(!app.platform.dialogs.isOpen());
    app.platform.service.reply("sendmsg", "r=s");
    app.platform.service.clearRequests();
    app.answer("Tamamdır");
    QCOMPARE(app.recorder->ids, (QStringList{"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.platform.dialogs.isOpen());
    // The reload after a good answer does not wait for a dialog to be closed. The reply set for
    // "read" at the start serves this second load too.
    QCOMPARE(app.platform.service.count("read"), 1);
    QVERIFY(app.page->headerShown());
}

// "LoaderOff", the spinner gone, the connection message; no header and no bar to answer with.
void TestInboxRead::failedLoad()
{
    App app;
    app.platform.service.reply("read", threadReply(1));
    app.open(0);
    const Messages before = app.messages();
    app.back();
    // Drops the "InboxReadClose" from going back, so that what remains comes from the failed
    // opening.
    app.recorder->clear();
    app.platform.service.fail("read");
    app.open(1);
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOff"});
    QVERIFY(!app.page->spinner()->isVisible());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bağlantı Sağlanamadı!"));
    QCOMPARE(app.platform.dialogs.last().message, CONNECTION);
    QVERIFY(!app.page->headerShown());
    QVERIFY(!app.page->replyBar()->isVisible());
    QVERIFY(!app.input()->isVisible());
    // A failed load leaves the stored messages alone: read_ar still holds row 0's thread although
    // row 1 was opened.
    QCOMPARE(app.messages(), before);
}

// Open row A, back, open row B, then A's slow reply comes: it is not shown, and B's thread, its
// header and its answers stay B's.
void TestInboxRead::replyOfAnEarlierOpeningIsDropped()
{
    App app;
    app.platform.service.hold("read");
    app.open(0);
    app.back();
    app.open(1);
    // Leaving the thread does not withdraw its request, so both openings are still waiting for
    // their replies.
    QCOMPARE(app.platform.service.heldCount("read"), 2);
    // Header and replyid must therefore come from what was kept at the opening; reading the
    // selection again would give row 0 and id 41.
    Inbox_db::list_selected = 0;   // the list's rows may change under an open thread

    QVERIFY(app.platform.service.release("read", "d0~" + ME + "~Mehmet~Aidat~A'nın ilk mesajı"));
    QVERIFY(app.platform.settle());
    // The late reply is dropped before it reaches the stored messages, and the spinner goes on
    // waiting for the second one.
    QVERIFY(Inbox_db::read_ar.isEmpty());
    QVERIFY(app.page->spinner()->isVisible());
    QVERIFY(!app.page->headerShown());

    QVERIFY(app.platform.service.release("read", "d0~" + ME + "~Mehmet~Başvuru~B'nin ilk mesajı"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.bubbles().size(), 1);
    QCOMPARE(app.bubbles().first()->msg_txt->text(), QString("B'nin ilk mesajı"));
    QCOMPARE(app.header().last(), QString("Bilirkişilik başvurusu hakkında bilgi"));
    app.platform.service.hold("sendmsg");
    app.answer("B'ye cevap");
    // Row 1's id, although list_selected has pointed to row 0 since before either reply came.
    QCOMPARE(app.platform.service.last("sendmsg").value("replyid"), QString("42"));
}

void TestInboxRead::repliesAfterLeaving_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");        // sent once the reply comes
    QTest::addColumn<QString>("dialog");         // empty: none
    QTest::newRow("a good load") << "read" << threadReply(1) << QStringList{} << "";
    QTest::newRow("an answer taken") << "sendmsg" << "r=s" << QStringList{"LoaderOff"}
                                     << "Mesajınız başarıyla gönderildi.";
    QTest::newRow("an answer refused") << "sendmsg" << "r=x" << QStringList{"LoaderOff"}
                                       << "Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.";
}

// Back works under the wait overlay. What comes afterwards for the thread that was left shows no
// input over the conversations and loads nothing; an answer's outcome is told in its dialog.
void TestInboxRead::repliesAfterLeaving()
{
    QFETCH(QString, op);
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(QString, dialog);
    App app;
    // An answer needs a loaded thread with its bar shown, so here "read" replies at once and the
    // answer is held. In the other case the load itself is held.
    if (op == "sendmsg") {
        app.platform.service.reply("read", threadReply(1));
        app.open();
        app.platform.service.hold("sendmsg");
        app.answer("Teşekkürler");
    } else {
        app.platform.service.hold("read");
        app.open();
    }
    app.back();
    QVERIFY(app.shown("Inbox"));
    // Requests and records from opening and leaving are cleared, so whatever is found below was
    // caused by the late reply.
    app.platform.service.clearRequests();
    app.recorder->clear();
    const Messages before = app.messages();

    QVERIFY(app.platform.service.release(op, reply));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, ids);
    // Even an accepted answer, which reloads an open thread, requests nothing once the thread was
    // left.
    QCOMPARE(app.platform.service.requests.size(), 0);
    QVERIFY(!app.input()->isVisible());
    QVERIFY(!app.page->isVisible());
    QCOMPARE(app.messages(), before);
    if (dialog.isEmpty()) {
        QVERIFY(app.platform.dialogs.shown.isEmpty());
    } else {
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        QCOMPARE(app.platform.dialogs.last().message, dialog);
    }
}

void TestInboxRead::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestInboxRead::pictures()
{
    QFETCH(QSize, screen);
    App app(screen);
    app.platform.service.reply("read", threadReply(5));
    app.open(1);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    // The picture is saved for people to look at and not compared with another one; the check
    // fails if no file name comes back. The size in the name keeps the two data rows from
    // overwriting each other.
    QVERIFY(!Snapshot::save(*app.main->stage(), "inbox_read_" + size).isEmpty());
    app.back();
    app.platform.service.reply("read", threadReply(1));
    app.open(0);
    QVERIFY(!Snapshot::save(*app.main->stage(), "inbox_read_short_" + size).isEmpty());
}

void TestInboxRead::longSubjectScrollsWithTheBubbles_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("length");
    // Two screens by three lengths give six rows, each named after its values.
    for (const QSize& screen : {QSize(640, 1136), QSize(1080, 1920)}) {
        for (const int length : {150, 400, 900}) {
            QTest::addRow("%dx%d, %d characters", screen.width(), screen.height(), length) << screen << length;
        }
    }
}

// Whatever the subject's length, the thread opens at its end with its bubbles over the whole view
// between the title bar and the reply bar; dragged back to its top, the list shows the whole header
// under the title bar, moved with the bubbles. Read from the picture.
void TestInboxRead::longSubjectScrollsWithTheBubbles()
{
    QFETCH(QSize, screen);
    QFETCH(int, length);
    App app(screen);
    const QString subject = subjectOf(length);
    // Changed before the opening, since the header takes its subject from the row at that moment.
    Inbox_db::list_ar[1].msg = subject;
    app.platform.service.reply("read", threadReply(5));
    app.open(1);
    QCOMPARE(app.header().last(), subject);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal viewTop = 100 * s;
    const qreal viewFoot = screen.height() - 100 * s;
    const QString name = QStringLiteral("inbox_read_subject_%1_%2x%3").arg(length).arg(screen.width()).arg(screen.height());

    QImage image = app.main->stage()->render();
    QVERIFY(!Snapshot::save(image, name).isEmpty());
    const QList<InboxReadListClip*> clips = app.bubbles();
    QCOMPARE(clips.size(), 6);
    const QRectF last = onStage(clips.last()->bubble);
    QVERIFY(last.bottom() <= viewFoot + 0.5);
    QVERIFY(last.bottom() > viewFoot - 40 * s);
    int inView = 0;
    for (const InboxReadListClip* clip : clips) {
        const QRectF bubble = onStage(clip->bubble);
        // A bubble partly under the title bar or the reply bar is passed over, as the sampled
        // pixel could belong to the bar.
        if (bubble.top() < viewTop || bubble.bottom() > viewFoot)
            continue;
        ++inView;
        QCOMPARE(QColor(image.pixel(int(bubble.left() + 5 * s), int(bubble.bottom() - 5 * s))),
                 clip->own ? InboxReadListClip::OWN_GREEN : InboxReadListClip::OTHER_BLUE);
    }
    // Without this the loop could skip every bubble and still pass; it also shows that a long
    // header does not take up the view.
    QVERIFY(inView >= 3);
    // The title bar stays over whatever of the header is scrolled under it.
    QCOMPARE(QColor(image.pixel(screen.width() / 2, int(viewTop) - 2)), ColorSettings::navigation_bar_bg);

    // Dragged down to its top.
    InboxReadList* list = app.page->list();
    QVERIFY(list->scrollList());
    // Measured while the list is still at its end, and compared after the drags: an equal distance
    // proves that header and bubbles moved together.
    const qreal headerToBubble = onStage(clips.first()).top() - onStage(app.page->boxes.first()).top();
    // Six long drags are enough for the longest subject. Any surplus does no harm, because the
    // list comes to rest at its top.
    for (int i = 0; i < 6; ++i)
        Tap::drag(QPointF(screen.width() / 2, viewTop + 50 * s), QPointF(screen.width() / 2, viewFoot - 50 * s));
    // Gives the motion after the last drag time to end, so the positions below are final.
    app.platform.clock.advance(3000);
    QVERIFY(app.platform.settle());
    QCOMPARE(list->container->y(), list->titleBgHeight);
    const QRectF first = onStage(app.page->boxes.first());
    QVERIFY(qAbs(first.top() - (viewTop + 20 * s)) < 0.5);
    QVERIFY(qAbs(onStage(clips.first()).top() - first.top() - headerToBubble) < 0.5);

    // The earlier picture shows the list at its end, so it has to be rendered again before pixels
    // are read.
    image = app.main->stage()->render();
    QVERIFY(!Snapshot::save(image, name + "_top").isEmpty());
    // The first box's underline whole, and the subject's first line in ink under its caption.
    const int line = int(std::ceil(first.bottom() - 2));
    // Left end, middle and right end, each a whole pixel inside the box, so a line cut off at
    // either side is noticed.
    for (const int x : {int(std::ceil(first.left())), int(first.center().x()), int(first.right()) - 1})
        QCOMPARE(QColor(image.pixel(x, line)), UNDERLINE);
    const TextLabel* value = app.page->values.last();
    const QRectF valueArea = onStage(value);
    QVERIFY(valueArea.top() > viewTop && valueArea.top() < viewFoot - 50 * s);
    int ink = 0;
    // Just the first line is searched, because a long subject wraps and may run on below the view.
    const int lineFoot = int(valueArea.top() + QFontMetricsF(value->font()).height());
    for (int y = int(valueArea.top()); y < lineFoot; ++y)
        for (int x = int(valueArea.left()); x < int(valueArea.right()); ++x)
            ink += qRed(image.pixel(x, y)) < 0x60 && qGreen(image.pixel(x, y)) < 0x60 ? 1 : 0;
    // The threshold grows with the scale, so a few stray dark pixels do not pass for a line of
    // text.
    QVERIFY(ink > 100 * s);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the declaration.
QTEST_MAIN(TestInboxRead)
#include "test_inbox_read.moc"
