// The forum thread on the whole shell: the topic's header and the answers' bubbles from the
// reply's layouts (a leading "|", no record at all), own and other bubbles, a long topic, the
// answer's checks and fields, what each send result does with and without native dialogs, and
// replies that come for a topic or an opening that is no longer shown.
#include "component/ReplyBar/ReplyBar.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "objects/Spinner.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "component/ScrollList/ScrollList.h"
#include "screens/SSSOku.h"
#include "screens/SSSOkuList.h"
#include "screens/list/SSSOkuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// The signed-in member's number. Whether a bubble counts as own is decided against this sender
// field, so the second answer in THREAD is own and the first is not.
const QString MEMBER = QStringLiteral("10000000146");
// Records are separated by "|" and fields by "~", with the topic number first. Row 0 is topic 108
// and row 1 is topic 107, which is why opening row 1 must ask for 107.
const QString TOPICS = QStringLiteral("108~22.12.2026~10000000146~Mehmet Yılmaz~Belge yenileme~1|"
                                      "107~20.12.2026~20000000218~Ayşe Demir~Sprinkler hesabı~0");
// The first record is the topic and has no number of its own: date, sender number, sender, title,
// text. The answers begin with their number and have no title, so the same field sits at a
// different place in the two kinds.
const QString THREAD = QStringLiteral(
    "20.12.2026 14:05~20000000218~Ayşe Demir~Sprinkler hesabı~Hangisi esas alınıyor?|"
    "2004~20.12.2026 15:40~60000000606~Zeynep Arslan~Ulusal standart.|"
    "2005~20.12.2026 16:05~10000000146~Mehmet Yılmaz~Bizde de aynı soru çıktı.");
const QString SENT = QStringLiteral(
    "Mesajınız başarıyla gönderildi. Mesajınız onaylandıktan sonra yayına alınacaktır.");
const QString FAILED = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

struct Thread : ScreenTest {
    // The screen size goes in through the setup function because the constructor body runs only
    // after the ScreenTest base is complete, too late to choose the size the shell is built for.
    explicit Thread(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        logInMember(MEMBER);
        // The topic list's reply has to be in place before the menu event, since opening the list
        // asks for it.
        platform.service.reply("forum", TOPICS);
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuSSS_Start"));
        record(QStringLiteral("SSSOku"));
    }

    // Opens the topic at that row of the list.
    void open(int row, const QString& reply)
    {
        // The reply and the selected row are both set before the event, as the thread takes its
        // topic from that row when it opens. While forumread is held, the reply given here is not
        // used; the test passes one to release() instead.
        platform.service.reply("forumread", reply);
        SSS_db::list_selected = row;
        navigate(QStringLiteral("SSS"), QStringLiteral("SSSOkuStart"));
    }
    void back() { navigate(QStringLiteral("SSSOku"), QStringLiteral("SSSOkuClose")); }

    // The header's texts in drawing order: name, date, title, text. The list is empty when no
    // header was drawn, which differs from a header of four empty lines.
    QStringList header() const
    {
        QStringList texts;
        for (const TextLabel* value : page->list()->headerValues)
            texts << value->text();
        return texts;
    }
    // The cast picks the bubbles out of the other children of the list. Only rows drawn so far are
    // found, so a long thread gives fewer until it is scrolled.
    QList<SSSOkuListClip*> bubbles() const
    {
        QList<SSSOkuListClip*> clips;
        for (DisplayObject* child : page->list()->list_mc->children())
            if (auto* clip = qobject_cast<SSSOkuListClip*>(child))
                clips << clip;
        return clips;
    }
    NativeTextField* input() const { return page->replyBar()->input(); }
    bool barShown() const { return page->replyBar()->isVisible(); }
    // Replaces the input's whole text, placeholder included, and then waits until the send has
    // settled. A QVERIFY that fails in here leaves only this helper, though the test is still
    // marked as failed.
    void answer(const QString& typed)
    {
        input()->setText(typed);
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(platform.settle());
    }
    // Elements sit in different parents, so their bounds are mapped to the stage before they are
    // compared. The content bounds are used, not the element's origin.
    static QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }

    SSSOku* page = screen<SSSOku>(QStringLiteral("SSSOku"));
};
}  // namespace

// Each test builds its own Thread, but SSS_db and User_db are static and outlive it. The
// constructor and open() therefore set the name and the selected row anew instead of relying on
// the previous test.
class TestForumThread : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void ownAndOtherBubbles_data();
    void ownAndOtherBubbles();
    void longTopicWrapsWhole();
    void answerChecks_data();
    void answerChecks();
    void sendResults_data();
    void sendResults();
    void keepsTheTopicItOpenedWith();
    void repliesAfterLeaving_data();
    void repliesAfterLeaving();
    void failedLoad();
    void pictures_data();
    void pictures();
};

void TestForumThread::layouts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("names");   // of the bubbles
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("topic and answers")
        << THREAD
        << QStringList({"Ayşe Demir", "20.12.2026 14:05", "Sprinkler hesabı", "Hangisi esas alınıyor?"})
        << QStringList({"Zeynep Arslan", "Mehmet Yılmaz"})
        << QStringList({"Ulusal standart.", "Bizde de aynı soru çıktı."});
    QTest::newRow("topic alone, no bubble")
        << "20.12.2026~2~Ayşe Demir~Başlık~Metin" << QStringList({"Ayşe Demir", "20.12.2026", "Başlık", "Metin"})
        << QStringList() << QStringList();
    // The bar leaves an empty first piece, which is skipped, so answer 41 takes the header's
    // place. It is still read as an answer: its number is dropped and, since answers have no
    // title, the third line stays empty.
    QTest::newRow("leading bar: the first answer is the header")
        << "|41~21.12.2026~2~Can Kaya~İlk cevap|42~21.12.2026~3~Elif Şahin~İkinci"
        << QStringList({"Can Kaya", "21.12.2026", "", "İlk cevap"}) << QStringList({"Elif Şahin"})
        << QStringList({"İkinci"});
    QTest::newRow("empty pieces between")
        << "20.12.2026~2~Ayşe~Başlık~Metin||43~22.12.2026~3~Can~Cevap|"
        << QStringList({"Ayşe", "20.12.2026", "Başlık", "Metin"}) << QStringList({"Can"}) << QStringList({"Cevap"});
    // A record with too few fields is still drawn. The topic has a date and a sender number only,
    // so the date shows and the other three lines are empty.
    QTest::newRow("short records show their missing lines empty")
        << "20.12.2026~2|44~22.12.2026" << QStringList({"", "20.12.2026", "", ""}) << QStringList({""})
        << QStringList({""});
    QTest::newRow("no record") << "" << QStringList() << QStringList() << QStringList();
    // Bars without anything between them count as no record at all: there is no header, not one
    // with empty lines.
    QTest::newRow("bars only") << "||" << QStringList() << QStringList() << QStringList();
}

void TestForumThread::layouts()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, header);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    Thread app;
    app.open(1, reply);
    const auto request = app.platform.service.last("forumread");
    // Names and order of the request's fields; msgid must be the number of row 1, not the row
    // itself.
    QCOMPARE(request.names(), QStringList({"do", "msgid"}));
    QCOMPARE(request.value("msgid"), QString("107"));

    QCOMPARE(app.header(), header);
    QStringList drawnNames, drawnTexts;
    for (const SSSOkuListClip* bubble : app.bubbles()) {
        drawnNames << bubble->name_txt->text();
        drawnTexts << bubble->msg_txt->text();
    }
    QCOMPARE(drawnNames, names);
    QCOMPARE(drawnTexts, texts);
    // Whatever the reply, the bar offers an answer with the placeholder.
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(app.barShown());
    QVERIFY(app.input()->isVisible());
    // The placeholder is ordinary text in the field, set apart only by its grey colour, so text()
    // returns it and the send check has to recognise it.
    QCOMPARE(app.input()->text(), QString("Cevap Yaz"));
    QCOMPARE(app.input()->widget()->palette().color(QPalette::Text), QColor(0x88, 0x8A, 0x8B));
    // The list opens at its top.
    QCOMPARE(app.page->list()->container->y(), 100 * GeneralSettings::scaleFactor);
}

// Two screen sizes make sure the distances follow the scale factor; a length left unscaled would
// show on at least one of them.
void TestForumThread::ownAndOtherBubbles_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestForumThread::ownAndOtherBubbles()
{
    QFETCH(QSize, screen);
    Thread app(screen);
    // Twelve words make 59 characters, enough to wrap in a bubble, so right alignment is also
    // tested on full lines.
    const QString longOwn = QStringList(12, QStringLiteral("uzun")).join(' ');
    app.open(1, THREAD + "|2006~21.12.2026~10000000146~Mehmet Yılmaz~" + longOwn);
    // Read after the Thread is built, so that it is the factor in force for this screen.
    const qreal s = GeneralSettings::scaleFactor;
    // An own bubble leaves 120 free on the left and 20 on the right, the others the reverse,
    // together 140. At a factor of 1 on a 640 wide screen both are 500 wide: own from 120 to 620,
    // others from 20 to 520.
    const qreal width = screen.width() - 140 * s;
    const auto bubbles = app.bubbles();
    QCOMPARE(bubbles.size(), 3);
    const QImage image = app.main->stage()->render();
    for (const SSSOkuListClip* clip : bubbles) {
        const QRectF bubble = Thread::onStage(clip->bubble);
        const QRectF text = Thread::onStage(clip->msg_txt);
        QCOMPARE(bubble.width(), width);
        QCOMPARE(clip->name_txt->color(), QColor(0x43, 0x47, 0x53));
        QCOMPARE(clip->tarih_txt->color(), QColor(0xAA, 0xA9, 0xAF));
        QCOMPARE(Thread::onStage(clip->tarih_txt).right(), bubble.right());
        QCOMPARE(Thread::onStage(clip->name_txt).left(), bubble.left());
        // The text within its bubble, 20 below its top and 20 above its foot.
        QCOMPARE(text.top(), bubble.top() + 20 * s);
        QCOMPARE(bubble.height(), clip->msg_txt->textHeight() + 40 * s);
        QVERIFY(text.left() >= bubble.left());
        QVERIFY(text.right() <= bubble.right());
        // Sampled 3 in from the left edge, before another member's text starts at 10, and at half
        // height, away from the corners, so the pixel shows the fill and not a letter.
        const QColor fill = image.pixelColor(int(bubble.left() + 3 * s), int(bubble.center().y()));
        if (clip->own) {
            QCOMPARE(bubble.left(), 120 * s);
            QCOMPARE(clip->msg_txt->align(), TextLabel::Align::Right);
            QCOMPARE(text.right(), bubble.right() - 30 * s);
            QCOMPARE(fill, QColor(0x87, 0xBB, 0x71));
        } else {
            QCOMPARE(bubble.left(), 20 * s);
            QCOMPARE(clip->msg_txt->align(), TextLabel::Align::Left);
            QCOMPARE(text.left(), bubble.left() + 10 * s);
            QCOMPARE(fill, QColor(0x77, 0xA7, 0xD4));
        }
    }
    QVERIFY(!bubbles.at(0)->own);
    QVERIFY(bubbles.at(1)->own);
    // A full line of an own answer still starts inside its bubble.
    QVERIFY(bubbles.at(2)->msg_txt->lineCount() > 1);

    // Each next name line 60 below the bubble before it.
    for (int i = 1; i < bubbles.size(); ++i)
        QCOMPARE(Thread::onStage(bubbles.at(i)->name_txt).top(), Thread::onStage(bubbles.at(i - 1)->bubble).bottom() + 60 * s);
    // The first 20 below the header's last box.
    const QRectF lastBox = Thread::onStage(app.page->list()->headerBoxes.last());
    // The small rectangle at the clip's origin gives the place of the clip itself. Its content
    // bounds would depend on what is drawn in it, so they are not used for this distance.
    QCOMPARE(bubbles.at(0)->mapRectToScene(QRectF(0, 0, 1, 1)).top(), lastBox.bottom() + 20 * s);
}

void TestForumThread::longTopicWrapsWhole()
{
    Thread app;
    // Eighty copies of 38 characters with blanks between them make 3119 characters, so the topic
    // alone is far taller than the screen.
    const QString text = QStringList(80, QStringLiteral("Şantiye şefliği belgesinin yenilenmesi")).join(' ');
    QStringList answers;
    // arg() replaces each %1 in the string, so an answer's number and its text carry the same
    // index and the last one reads "Cevap 5".
    for (int i = 0; i < 6; ++i)
        answers << QStringLiteral("%1~21.12.2026~2~Can~Cevap %1").arg(i);
    app.open(0, "20.12.2026~2~Ayşe~Başlık~" + text + "|" + answers.join('|'));
    const TextLabel* topic = app.page->list()->headerValues.last();
    // The header must wrap and never shorten the text; a cut with "..." would fail this
    // comparison.
    QCOMPARE(topic->text(), text);
    QVERIFY(topic->lineCount() > 20);
    const QRectF box = Thread::onStage(app.page->list()->headerBoxes.last());
    QVERIFY(box.bottom() >= Thread::onStage(topic).bottom());
    // It opens at the top, and the end can be scrolled to.
    ScrollList* scroll = app.page->list()->scrollList();
    QVERIFY(scroll);
    QCOMPARE(app.page->list()->container->y(), 100 * GeneralSettings::scaleFactor);
    // The answers below the long header are drawn once the list reaches them.
    QVERIFY(app.page->list()->rowsDrawn() < 6);
    scroll->listeyiSonaGetir();
    // Scrolling draws the remaining rows on the way, so the counts below are right only after the
    // movement has settled.
    QVERIFY(app.platform.settle());
    QCOMPARE(app.page->list()->rowsDrawn(), 6);
    QCOMPARE(app.bubbles().size(), 6);
    const SSSOkuListClip* last = app.bubbles().last();
    QCOMPARE(last->msg_txt->text(), QString("Cevap 5"));
    QVERIFY(Thread::onStage(last->bubble).bottom() <= scroll->visibleRect().bottom());
    // Together with the line above this places the last bubble's foot within 40 of the bottom of
    // the view: it is neither cut off nor followed by a large gap.
    QVERIFY(Thread::onStage(last->bubble).bottom() > scroll->visibleRect().bottom() - 40 * GeneralSettings::scaleFactor);
}

void TestForumThread::answerChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("msg");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("one character") << "a" << false << "";
    QTest::newRow("the placeholder") << "Cevap Yaz" << false << "";
    QTest::newRow("two characters") << "ab" << true << "ab";
    // The length is checked on the text as typed and the separators are taken out afterwards. Two
    // separators therefore pass the check and leave an empty message, just as "a~" passes and
    // leaves "a".
    QTest::newRow("only separators, sent empty") << "~|" << true << "";
    QTest::newRow("a separator taken out") << "a~" << true << "a";
}

void TestForumThread::answerChecks()
{
    QFETCH(QString, typed);
    QFETCH(bool, posted);
    QFETCH(QString, msg);
    // Both dialog modes run on each row, each with a fresh shell, because a refused answer must
    // stay unsent whether or not a message can be shown.
    for (const bool dialogs : {true, false}) {
        Thread app;
        app.platform.dialogs.setAvailable(dialogs);
        app.open(1, THREAD);
        // Held so that an accepted answer stays in flight; otherwise the overlay would be gone
        // again before the checks at the end of the loop.
        app.platform.service.hold("sendtoforum");
        app.answer(typed);
        QCOMPARE(app.platform.service.count("sendtoforum"), posted ? 1 : 0);
        if (!posted) {
            if (dialogs) {
                QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
                QCOMPARE(app.platform.dialogs.current().message,
                         QString("Lütfen mesajı cevaplamak için bir şeyler yazınız."));
                QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
            } else {
                // Without dialogs the refusal is silent, and the input stays usable.
                QVERIFY(!app.platform.dialogs.isOpen());
            }
            QVERIFY(app.input()->isVisible());
            QVERIFY(!app.shown("Loader"));
            continue;
        }
        const auto request = app.platform.service.last("sendtoforum");
        QCOMPARE(request.names(), QStringList({"do", "sdr", "sdrn", "title", "msg", "replyid"}));
        QCOMPARE(request.value("sdr"), MEMBER);
        QCOMPARE(request.value("sdrn"), QString("Mehmet Yılmaz"));
        // An answer is posted with an empty title. It belongs to its topic through replyid alone.
        QCOMPARE(request.value("title"), QString());
        QCOMPARE(request.value("msg"), msg);
        QCOMPARE(request.value("replyid"), QString("107"));
        // Under the wait overlay, the input hidden.
        QVERIFY(app.shown("Loader"));
        QVERIFY(!app.input()->isVisible());
        QCOMPARE(app.recorder->params.last().value("msg"), QString("Mesajınız gönderiliyor\n\nLütfen Bekleyiniz."));
    }
}

void TestForumThread::sendResults_data()
{
    QTest::addColumn<QString>("result");   // a reply, or "" for a transport failure
    QTest::addColumn<bool>("dialogs");
    for (const bool dialogs : {true, false}) {
        const QString with = dialogs ? " with dialogs" : " without dialogs";
        QTest::newRow(qPrintable("r=s" + with)) << "r=s" << dialogs;
        QTest::newRow(qPrintable("another reply" + with)) << "r=x" << dialogs;
        QTest::newRow(qPrintable("transport failure" + with)) << "" << dialogs;
    }
}

void TestForumThread::sendResults()
{
    QFETCH(QString, result);
    QFETCH(bool, dialogs);
    Thread app;
    app.platform.dialogs.setAvailable(dialogs);
    app.open(1, THREAD);
    if (result.isEmpty())
        app.platform.service.fail("sendtoforum");
    else
        app.platform.service.reply("sendtoforum", result);
    // Opening the thread has already recorded events of its own. Cleared here, the list below
    // holds only what the send caused.
    app.recorder->clear();
    app.answer("Teşekkürler");
    QVERIFY(!app.shown("Loader"));
    // One pair in all three results, even when a success reloads the thread: the reload shows the
    // page's own spinner and does not call up the overlay again.
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(app.input()->isVisible());
    const int reads = app.platform.service.count("forumread");
    if (result == "r=s") {
        // Reloaded at once, under the dialog; the answer shows once the service lists it.
        QCOMPARE(reads, 2);
        QCOMPARE(app.input()->text(), QString("Cevap Yaz"));
        QCOMPARE(app.input()->widget()->palette().color(QPalette::Text), QColor(0x88, 0x8A, 0x8B));
        QVERIFY(app.barShown());
    } else {
        // Only the opening has read the thread. After a failure the typed answer is kept, so it
        // can be sent again as it is.
        QCOMPARE(reads, 1);
        QCOMPARE(app.input()->text(), QString("Teşekkürler"));
        QVERIFY(app.barShown());
        QVERIFY(!app.page->spinner()->isVisible());
    }
    if (!dialogs) {
        QVERIFY(!app.platform.dialogs.isOpen());
        return;
    }
    const auto shown = app.platform.dialogs.current();
    if (result == "r=s") {
        QCOMPARE(shown.title, QString("Bilgi"));
        QCOMPARE(shown.message, SENT);
        QCOMPARE(shown.buttons, QStringList{"Kapat"});
    } else if (result == "r=x") {
        QCOMPARE(shown.title, QString("Uyarı"));
        QCOMPARE(shown.message, FAILED);
        QCOMPARE(shown.buttons, QStringList{"Tamam"});
    } else {
        QCOMPARE(shown.title, QString("Bağlantı Sağlanamadı!"));
        QCOMPARE(shown.buttons, QStringList{"Tamam"});
    }
    // A single dialog is open, so neither the send nor the reload after it may put a second one on
    // top.
    QCOMPARE(app.platform.dialogs.openCount(), 1);
}

// The thread reads and answers the topic it was opened with, and shows only its latest opening's
// thread: opening topic A, leaving and opening topic B puts two loads out; A's late reply must not
// show under B, and a topic list reloaded meanwhile must not move the answer to another topic.
void TestForumThread::keepsTheTopicItOpenedWith()
{
    const QString threadA = QStringLiteral("20.12.2026~1~Ali~Konu A~Metin A");
    const QString threadB = QStringLiteral("21.12.2026~2~Veli~Konu B~Metin B");
    Thread app;
    app.platform.service.hold("forumread");
    app.open(0, QString());
    app.back();
    app.open(1, QString());
    // Leaving the thread does not take back its request, so both loads are still waiting, A's
    // before B's.
    QCOMPARE(app.platform.service.heldCount("forumread"), 2);
    QVERIFY(app.platform.service.release("forumread", threadA));
    QVERIFY(app.platform.settle());
    // A's reply has arrived, but the page still waits as if nothing had come: spinner on, bar and
    // input hidden, no header.
    QVERIFY(app.page->spinner()->isVisible());
    QVERIFY(!app.barShown());
    QVERIFY(!app.input()->isVisible());
    QVERIFY(app.header().isEmpty());
    QVERIFY(app.platform.service.release("forumread", threadB));
    QVERIFY(app.platform.settle());
    // The title is the third header line. value() gives an empty string if no header was drawn, so
    // the test then fails instead of reading past the end.
    QCOMPARE(app.header().value(2), QString("Konu B"));
    QCOMPARE(app.page->topicId(), QString("107"));

    // The topic list replaced behind the thread, its selection moved: the answer stays with B.
    app.platform.service.hold("forumread", false);
    // Removing topic 108 moves 107 from row 1 to row 0, and the selection is set to a row that
    // does not exist. Reading the list again while sending would therefore not find 107, so the
    // number must have been kept from the opening.
    SSS_db::list_ar.removeFirst();
    SSS_db::list_selected = 5;
    app.answer("Katılıyorum");
    QCOMPARE(app.platform.service.last("sendtoforum").value("replyid"), QString("107"));
    QCOMPARE(app.platform.service.last("forumread").value("msgid"), QString("107"));
}

void TestForumThread::repliesAfterLeaving_data()
{
    QTest::addColumn<QString>("result");   // "" for a transport failure
    QTest::addColumn<QString>("title");
    QTest::newRow("r=s") << "r=s" << "Bilgi";
    QTest::newRow("another reply") << "r=x" << "Uyarı";
    QTest::newRow("transport failure") << "" << "Bağlantı Sağlanamadı!";
}

// Back works under the wait overlay: the answer's reply then comes over the topic list. It takes
// the overlay down and shows its message, and nothing more: no input over the list, no reload.
void TestForumThread::repliesAfterLeaving()
{
    QFETCH(QString, result);
    QFETCH(QString, title);
    Thread app;
    app.open(1, THREAD);
    // Held only after the thread has loaded, so the answer is the one request still out when the
    // page is left.
    app.platform.service.hold("sendtoforum");
    app.answer("Teşekkürler");
    QVERIFY(app.shown("Loader"));
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("SSSOku"));
    QVERIFY(app.shown("SSS"));
    // Counted before the reply is let go, so that a reload caused by it would show as one more
    // read.
    const int reads = app.platform.service.count("forumread");
    QVERIFY(result.isEmpty() ? app.platform.service.releaseFailure("sendtoforum")
                             : app.platform.service.release("sendtoforum", result));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("Loader"));
    QVERIFY(!app.input()->isVisible());
    QCOMPARE(app.platform.service.count("forumread"), reads);
    QCOMPARE(app.platform.dialogs.current().title, title);
    QVERIFY(app.shown("SSS"));
}

// Does not use open(), which would register a successful reply for forumread; the row and the
// event are set by hand so that the failure stays in force.
void TestForumThread::failedLoad()
{
    Thread app;
    app.platform.service.fail("forumread");
    SSS_db::list_selected = 1;
    app.navigate("SSS", "SSSOkuStart");
    QVERIFY(!app.page->spinner()->isVisible());
    QVERIFY(!app.barShown());
    QVERIFY(!app.input()->isVisible());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bağlantı Sağlanamadı!"));
    QVERIFY(app.recorder->ids.contains("LoaderOff"));
    // With the bar hidden the tap finds no button, so nothing can be sent to a thread that never
    // loaded.
    QVERIFY(!Tap::on("gonder_btn"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // The failure leaves the user on the page, and its back button must still work once the dialog
    // is gone.
    app.tap("back_btn");
    QCOMPARE(app.recorder->ids.last(), QString("SSSOkuClose"));
    QVERIFY(app.shown("SSS"));
}

void TestForumThread::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestForumThread::pictures()
{
    QFETCH(QSize, screen);
    Thread app(screen);
    // Another member's long answer is added, so the picture also shows a left-hand bubble that
    // wraps.
    app.open(1, THREAD + "|2006~21.12.2026~40000000462~Elif Şahin~"
                    + QStringList(8, QStringLiteral("Hidrolik hesap raporunda")).join(' '));
    // The size is part of the name, for example forum_thread_640x1136, so the second row does not
    // overwrite the picture of the first.
    QVERIFY(!Snapshot::save(*app.main->stage(),
                            QStringLiteral("forum_thread_%1x%2").arg(screen.width()).arg(screen.height()))
                 .isEmpty());
}

QTEST_MAIN(TestForumThread)
#include "test_forum_thread.moc"
