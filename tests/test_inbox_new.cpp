// The compose form in its four modes: the texts of each mode, the checks in their order, what each
// mode posts, the replies with their dialogs in both dialog modes, closing and the reload beneath,
// the inputs' limits and places, the send button's look, and a reply that comes after the form was
// closed.
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxNew.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QFontMetricsF>
#include <QtTest>

namespace {
using Pairs = QList<QPair<QString, QString>>;

// Expected word for word by failures() when the request itself fails, under its own title
// "Bağlantı Sağlanamadı!". A reply that arrives but isn't a success gets UNEXPECTED instead.
const QString CONNECTION =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
// Shared by failures() and lateReplyOnlyShowsItsDialog(): one text for a refusal code, an empty
// body and a success code with something after it.
const QString UNEXPECTED = QStringLiteral("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
// The forum's own confirmation, since a topic waits for approval; the inbox and kurs rows of
// success() expect a shorter "sent" text.
const QString TOPIC_SENT =
    QStringLiteral("Yeni konu isteğiniz başarıyla iletildi. Onaylandıktan sonra yayına alınacaktır.");

// Which screen opens the form in a mode, with which id.
struct Opener {
    // Doubles as the screen expected beneath the form, both while it is open and after it has
    // closed.
    QString screen;
    QString id;
};
// Maps a mode to the event that opens it. open() uses both fields to navigate, while the tests use
// the screen name to check what lies beneath.
Opener openerOf(const QString& mode)
{
    if (mode == "kurs")
        return {"Kurs", "KursTalepStart"};
    if (mode == "etkinlik")
        return {"Etkinlik", "EtkinlikTalepStart"};
    if (mode == "forum")
        return {"SSS", "ForumYeniKonuStart"};
    // "inbox" has no test of its own: any string not matched above opens the form from the
    // conversations, so a mistyped mode would run as an inbox message.
    return {"Inbox", "YeniMesajGonder"};
}

// A logged-in member on the screen beneath the form: the conversations with "Hukuk Bürosu" (the
// third built-in office) for a new message, the course, event or forum screen for the others.
struct App : ScreenTest {
    // Leaves the form open, empty and with no request counted, so a test can write or send at
    // once. The base class and the page pointer are set up first; the body then logs in, walks to
    // the screen beneath and opens the form.
    explicit App(const QString& mode, const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; }),
          mode(mode)
    {
        // Posted as "sdrn"; postedFields() expects this exact name.
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        logInMember();
        // The home page has read the built-in offices as the contacts.
        Inbox_db::contactListService = true;
        // The index counts from 0 while the built-in offices' ids start at 2, so index 2 goes with
        // id "4". The two must agree: the recipient shown is the office at the index, and the
        // "rcp" posted is the id.
        Inbox_db::kime_selected = 2;
        Inbox_db::kime_id = QStringLiteral("4");
        // The conversations are reached through the contacts grid, hence two steps. No tile is
        // tapped here, so the selection a tap would make has to be set by hand above.
        if (mode == "inbox") {
            navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuMesajlarStart"));
            navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxStart"));
        } else {
            const QString menuId = mode == "kurs" ? "MenuKursStart"
                                 : mode == "etkinlik" ? "MenuEtkinlikStart"
                                                      : "MenuSSS_Start";
            navigate(QStringLiteral("AnaSayfa"), menuId);
        }
        // Recording covers the form's own events and starts once the walk is done. The opening
        // event comes from the screen beneath, so it doesn't show up in the id lists the tests
        // compare as a whole.
        record(QStringLiteral("InboxNew"));
        open();
    }

    // Also used to open the form again after a close; it relies on the screen beneath still being
    // the one openerOf() names.
    void open()
    {
        const Opener opener = openerOf(mode);
        // Drops what the screen beneath has asked for so far, such as the conversations, so a
        // count of 1 after a send means the form's own post.
        platform.service.clearRequests();
        navigate(opener.screen, opener.id);
    }

    NativeTextField* subject() const { return page->konu()->field(); }
    NativeTextField* message() const { return page->mesaj()->field(); }
    // Not the opposite of inputsHidden(): with one input visible and the other not, both are
    // false, so a half-done switch fails whichever of the two a test checks.
    bool inputsShown() const { return subject()->isVisible() && message()->isVisible(); }
    bool inputsHidden() const { return !subject()->isVisible() && !message()->isVisible(); }

    // Replaces the contents of both inputs. Text is entered by typing, the same path on which
    // inputs() sees the length limits applied; clearing first keeps an earlier write, as in
    // withoutDialogs(), from mixing in.
    void write(const QString& title, const QString& text)
    {
        subject()->setText(QString());
        message()->setText(QString());
        subject()->typeText(title);
        message()->typeText(text);
    }
    // Goes through the real button, so the form's checks run before anything is posted. Callers
    // look at events and dialogs right afterwards without settling again.
    void send(const QString& title, const QString& text)
    {
        write(title, text);
        tap(QStringLiteral("gonder_btn"));
    }

    QString mode;
    // Looked up before the constructor's body runs, so before login and navigation. The same
    // object is used for every opening in a test, which is why leftovers from an earlier mode or
    // text can be checked at all.
    InboxNew* page = screen<InboxNew>(QStringLiteral("InboxNew"));
};
}  // namespace

// Qt Test runs each slot once per row of its "_data" partner, and every run builds a fresh App.
// The contacts, the selected office and the member's name are static data, so App sets them anew
// each time instead of relying on the previous test.
class TestInboxNew : public QObject {
    Q_OBJECT
private slots:
    void modeTexts_data();
    void modeTexts();
    void inputs_data();
    void inputs();
    void checks_data();
    void checks();
    void postedFields_data();
    void postedFields();
    void sendButtonLook_data();
    void sendButtonLook();
    void success_data();
    void success();
    void failures_data();
    void failures();
    void withoutDialogs_data();
    void withoutDialogs();
    void backClosesAndReloadsOnlyTheConversations_data();
    void backClosesAndReloadsOnlyTheConversations();
    void lateReplyOnlyShowsItsDialog_data();
    void lateReplyOnlyShowsItsDialog();
    void pictures_data();
    void pictures();
};

// The order of the six texts must follow the list built in modeTexts(). The course and event forms
// show their title again as the recipient; the inbox form shows the selected office.
void TestInboxNew::modeTexts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("texts");   // title, recipient, two captions, two placeholders
    QTest::newRow("inbox") << "inbox"
                           << QStringList{"Yeni Mesaj", "Hukuk Bürosu", "Konu", "Mesajın Konusunu Yazınız",
                                          "Mesajınız", "Mesajınızı Buraya Yazınız"};
    QTest::newRow("kurs") << "kurs"
                          << QStringList{"Kurs Talebi", "Kurs Talebi", "Konu", "Mesajın Konusunu Yazınız", "Mesajınız",
                                         "Mesajınızı Buraya Yazınız"};
    QTest::newRow("etkinlik") << "etkinlik"
                              << QStringList{"Etkinlik Talebi", "Etkinlik Talebi", "Konu", "Mesajın Konusunu Yazınız",
                                             "Mesajınız", "Mesajınızı Buraya Yazınız"};
    QTest::newRow("forum") << "forum"
                           << QStringList{"Yeni Konu", "Forum Yönetimi", "Konu Başlığı", "Bir Konu Başlığı Yazınız",
                                          "Konu", "Konunuzu Buraya Yazınız"};
}

// Each mode's texts, over the screen that asked, which stays shown; another mode's opening after
// it shows its own texts, emptied.
void TestInboxNew::modeTexts()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, texts);
    App app(mode);
    // Run twice, after the first opening and after the form has been used in another mode. A
    // failing check returns from the lambda alone: the test is marked as failed, but the lines
    // after the call still run.
    const auto check = [&] {
        QVERIFY(app.page->isVisible());
        QCOMPARE(app.page->sceneHandler, mode);
        const QStringList shown{app.page->titleLabel()->text(),         app.page->recipientLabel()->text(),
                                app.page->konu()->caption()->text(),    app.page->konu()->placeholder()->text(),
                                app.page->mesaj()->caption()->text(),   app.page->mesaj()->placeholder()->text()};
        QCOMPARE(shown, texts);
        QCOMPARE(app.page->recipientCaption()->text(), QString("Kime"));
        QVERIFY(app.page->konu()->placeholder()->isVisible());
        QVERIFY(app.page->mesaj()->placeholder()->isVisible());
        QVERIFY(app.inputsShown());
        QCOMPARE(app.subject()->text(), QString());
        QCOMPARE(app.message()->text(), QString());
        QVERIFY(app.shown(openerOf(mode).screen));
    };
    check();
    // Opening the form must not ask the service for anything in any mode.
    QCOMPARE(app.platform.service.requests.size(), 0);

    app.write("Eski konu", "Eski mesaj");
    // Opened from the course screen while the form is still up, so the new mode must replace the
    // texts and empty the inputs without a close in between. In the "kurs" row this is the same
    // mode asked for twice.
    app.navigate(QStringLiteral("Kurs"), QStringLiteral("KursTalepStart"));
    QCOMPARE(app.page->titleLabel()->text(), QString("Kurs Talebi"));
    QCOMPARE(app.subject()->text(), QString());
    // Closing and reopening in the row's own mode shows that nothing of the course form is left:
    // the second check() expects the same texts as the first.
    app.navigate(QStringLiteral("InboxNew"), QStringLiteral("InboxNewClose"));
    app.open();
    check();
}

void TestInboxNew::inputs_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

// The limits, the keys and the places: from the placeholder's left edge, as wide as the box, the
// first line centred on the placeholder's first line; the underline blue while focused.
void TestInboxNew::inputs()
{
    QFETCH(QSize, screen);
    App app("kurs", screen);
    // One character over each limit: 151 typed leaves 150, and 1001 leaves 1000. The surplus is
    // cut while typing, not at sending.
    app.subject()->typeText(QString(151, 'k'));
    app.message()->typeText(QString(1001, 'm'));
    QCOMPARE(app.subject()->text().size(), 150);
    QCOMPARE(app.message()->text().size(), 1000);
    QVERIFY(!app.subject()->multiline());
    QVERIFY(app.message()->multiline());

    const qreal s = GeneralSettings::scaleFactor;
    // Starts at the foot of the title bar and then moves to each box's lower edge, so the loop
    // proves that the subject lies below the bar and the message below the subject.
    qreal lastBottom = 100 * s;
    for (const FormField* field : {app.page->konu(), app.page->mesaj()}) {
        QCOMPARE(field->field()->returnKey(), NativeTextField::ReturnKey::Go);
        QCOMPARE(field->field()->maxChars(), field == app.page->konu() ? 150 : 1000);
        const QRectF box = field->boxRect();
        const TextLabel* placeholder = field->placeholder();
        const QRectF place = field->field()->viewPort();
        QCOMPARE(place.x(), placeholder->x());
        QCOMPARE(place.width(), box.width());
        QCOMPARE(box.x(), 20 * s);
        QCOMPARE(box.width(), screen.width() - 40 * s);
        QCOMPARE(placeholder->y(), field->caption()->y() + field->caption()->textHeight() + 20 * s);
        // The height of a one-line input, used as the first-line band for both fields. The
        // message's frame is much taller, so half its own height would give the middle of the box
        // and not of its first line.
        const qreal line = FormField::inputHeight(field->field(), field->field()->font().pixelSize(), 1.5);
        const qreal lineCentre = placeholder->y() + QFontMetricsF(placeholder->font()).height() / 2;
        // Keeps typed text where the placeholder was: the middle of the band and the middle of the
        // placeholder's first line may differ by less than a pixel.
        QVERIFY(qAbs(place.y() + line / 2 - lineCentre) < 1);
        QCOMPARE(place.height(), field == app.page->konu() ? line
                                                          : FormField::inputHeight(field->field(),
                                                                                   field->field()->font().pixelSize(), 5));
        QVERIFY(box.top() > lastBottom);
        lastBottom = box.bottom();
    }
    QCOMPARE(app.page->mesaj()->boxRect().height(), 280 * s);
    // The recipient's caption and name sit above the subject box, so the box must start more than
    // 60 scaled units below the caption.
    QCOMPARE(app.page->konu()->boxRect().top() - app.page->recipientCaption()->y() > 60 * s, true);
}

// The refusal texts differ between the forum and the other modes, but the order is the same:
// subject first, then message.
void TestInboxNew::checks_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");   // empty: posted
    QTest::newRow("no subject") << "inbox" << "" << "Merhaba" << "Lütfen mesajın konusunu belirtiniz";
    QTest::newRow("neither: the subject is told first") << "kurs" << "" << "" << "Lütfen mesajın konusunu belirtiniz";
    QTest::newRow("no message") << "etkinlik" << "Konu" << "" << "Lütfen mesajınızı yazınız";
    QTest::newRow("forum, no title") << "forum" << "" << "Metin" << "Lütfen mesaj konusunu yazınız";
    QTest::newRow("forum, no text") << "forum" << "Başlık" << "" << "Lütfen konunuzu yazınız";
    // One character is enough to send, although sendButtonLook() shows the button still dimmed at
    // that length.
    QTest::newRow("one character each") << "inbox" << "a" << "b" << "";
    // The check looks at the text as typed. "~|" isn't empty, so it passes, even though both
    // characters are dropped from what is posted.
    QTest::newRow("only separators pass") << "kurs" << "~|" << "||" << "";
}

void TestInboxNew::checks()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    App app(mode);
    // Both operations are held so that one body serves all modes: an accepted form stays in its
    // waiting state, and no reply can add a dialog or bring the inputs back before the checks.
    app.platform.service.hold("sendmsg");
    app.platform.service.hold("sendtoforum");
    app.send(title, text);
    if (refusal.isEmpty()) {
        QCOMPARE(app.platform.service.requests.size(), 1);
        QVERIFY(app.platform.dialogs.shown.isEmpty());
        QVERIFY(app.inputsHidden());
        return;
    }
    // A refusal ends before anything starts: no request, no wait overlay, one dialog, and the
    // inputs still there to be corrected.
    QCOMPARE(app.platform.service.requests.size(), 0);
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bilgi!"));
    QCOMPARE(app.platform.dialogs.last().message, refusal);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{"Tamam"});
    QVERIFY(app.inputsShown());
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestInboxNew::postedFields_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("pairs");
    // App doesn't set this id, so it has to match the one the shared login gives the member.
    const QString sdr = "10000000146";
    const QString sdrn = "Mehmet Yılmaz";
    QTest::newRow("inbox: the open office") << "inbox" << "Aidat" << "Borcum var mı?"
                                            << Pairs{{"do", "sendmsg"},  {"sdr", sdr},
                                                     {"sdrn", sdrn},     {"rcp", "4"},
                                                     {"title", "Aidat"}, {"msg", "Borcum var mı?"},
                                                     {"replyid", "0"}};
    // App leaves office "4" selected here too, so "7" proves that the course form ignores the
    // selection. The separators are removed and not replaced: "a~|" becomes "a", and "Kurs|~
    // açılsın" keeps its single space.
    QTest::newRow("kurs: the training office") << "kurs" << "a~|" << "Kurs|~ açılsın"
                                               << Pairs{{"do", "sendmsg"}, {"sdr", sdr},
                                                        {"sdrn", sdrn},    {"rcp", "7"},
                                                        {"title", "a"},    {"msg", "Kurs açılsın"},
                                                        {"replyid", "0"}};
    // A subject made of separators alone passes the check and is posted as an empty title.
    QTest::newRow("etkinlik: the training office") << "etkinlik" << "||" << "ab"
                                                   << Pairs{{"do", "sendmsg"}, {"sdr", sdr}, {"sdrn", sdrn},
                                                            {"rcp", "7"},      {"title", ""}, {"msg", "ab"},
                                                            {"replyid", "0"}};
    // A different operation with six pairs: "rcp" is left out altogether, not sent empty.
    QTest::newRow("forum: no recipient") << "forum" << "Yeni başlık" << "Konu metni"
                                         << Pairs{{"do", "sendtoforum"},     {"sdr", sdr},
                                                  {"sdrn", sdrn},            {"title", "Yeni başlık"},
                                                  {"msg", "Konu metni"},     {"replyid", "0"}};
}

void TestInboxNew::postedFields()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(Pairs, pairs);
    App app(mode);
    // The first pair is "do", so its value is also the name of the operation to hold. The pairs
    // are compared as a list, which makes their order part of the expectation.
    app.platform.service.hold(pairs.first().second);
    app.send(title, text);
    QCOMPARE(app.platform.service.requests.size(), 1);
    QCOMPARE(app.platform.service.requests.first().pairs, pairs);
    // With the reply held, the overlay's start is the one event so far; "LoaderOff" would mean the
    // form hadn't waited.
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOn"});
    QCOMPARE(app.recorder->params.last().value("msg"), QString("Mesajınız gönderiliyor\n\nLütfen Bekleyiniz."));
    QCOMPARE(app.recorder->params.last().value("load"), QString("1"));
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown("Loader"));
}

// The change comes at two characters in both fields: "ab" with "c" stays at 0.7, "ab" with "cd"
// gives 1.0.
void TestInboxNew::sendButtonLook_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("empty") << "" << "" << 0.7;
    QTest::newRow("one character each") << "a" << "b" << 0.7;
    QTest::newRow("subject only") << "ab" << "" << 0.7;
    QTest::newRow("message one character") << "ab" << "c" << 0.7;
    QTest::newRow("two each") << "ab" << "cd" << 1.0;
}

// Dimmed until both hold more than one character; the label keeps its look; it sends either way.
void TestInboxNew::sendButtonLook()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(qreal, opacity);
    App app("etkinlik");
    QCOMPARE(app.page->gonderButton()->opacity(), 0.7);
    app.write(title, text);
    QCOMPARE(app.page->gonderButton()->opacity(), opacity);
    QCOMPARE(app.page->findByName("gonder_txt")->opacity(), 1.0);
    QCOMPARE(app.page->konu()->placeholder()->isVisible(), title.isEmpty());
    QCOMPARE(app.page->mesaj()->placeholder()->isVisible(), text.isEmpty());

    // Either tap target sends; the label over the box reaches it.
    app.platform.service.reply("sendmsg", "r=x");
    // The refusal set up above leaves the form open with its texts, so the second target can be
    // tried without writing again. The dialog for a missing text and the one for a refused post
    // both close with "Tamam", so one answer fits every row.
    for (const QString target : {"gonder_mc", "gonder_txt"}) {
        QVERIFY(Tap::on(target));
        QVERIFY(app.platform.settle());
        QVERIFY(app.platform.dialogs.answer("Tamam"));
    }
    // Two taps make two posts when both fields hold something, even for the dimmed "a" and "b";
    // with either field empty, both taps stop at the check and the count is 0.
    QCOMPARE(app.platform.service.count("sendmsg"), title.isEmpty() || text.isEmpty() ? 0 : 2);
}

void TestInboxNew::success_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("inbox") << "inbox" << "Mesajınız başarıyla gönderildi.";
    QTest::newRow("kurs") << "kurs" << "Mesajınız başarıyla gönderildi.";
    QTest::newRow("forum") << "forum" << TOPIC_SENT;
}

// The form empties at once and waits for the dismissal of the confirmation, which closes it.
void TestInboxNew::success()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    App app(mode);
    // Both operations get the success reply, so the body needn't know which one the mode uses.
    app.platform.service.reply("sendmsg", "r=s");
    app.platform.service.reply("sendtoforum", "r=s");
    app.send("Konu", "Metin");
    // The overlay is gone before the confirmation is read, and the close isn't among the events
    // yet; it must wait for the answer below.
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi"));
    QCOMPARE(app.platform.dialogs.current().message, message);
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Kapat"});
    QVERIFY(app.page->isVisible());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.subject()->text(), QString());
    QVERIFY(app.page->konu()->placeholder()->isVisible());
    // Emptying the inputs must also update the button, just as typing does.
    QCOMPARE(app.page->gonderButton()->opacity(), 0.7);

    QVERIFY(app.platform.dialogs.answer("Kapat"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff", "InboxNewClose"}));
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown(openerOf(mode).screen));
}

void TestInboxNew::failures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("transportFails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << "inbox" << false << "r=x" << "Uyarı" << UNEXPECTED;
    // An empty body is still a reply, so it gets the text for an unexpected answer and not the one
    // about the connection.
    QTest::newRow("empty body") << "kurs" << false << "" << "Uyarı" << UNEXPECTED;
    // The code is compared whole, without trimming: "r=s" followed by a line break is not a
    // success.
    QTest::newRow("code with a line break") << "forum" << false << "r=s\n" << "Uyarı" << UNEXPECTED;
    QTest::newRow("transport failure") << "etkinlik" << true << "" << "Bağlantı Sağlanamadı!" << CONNECTION;
}

void TestInboxNew::failures()
{
    QFETCH(QString, mode);
    QFETCH(bool, transportFails);
    QFETCH(QString, reply);
    QFETCH(QString, title);
    QFETCH(QString, message);
    App app(mode);
    const QString op = mode == "forum" ? "sendtoforum" : "sendmsg";
    if (transportFails)
        app.platform.service.fail(op);
    else
        app.platform.service.reply(op, reply);
    // The separators show that cleaning applies to the posted copy: the inputs must still hold
    // "Konu~" and "Metin|" afterwards.
    app.send("Konu~", "Metin|");
    QCOMPARE(app.recorder->ids, QStringList({"LoaderOn", "LoaderOff"}));
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, title);
    QCOMPARE(app.platform.dialogs.last().message, message);
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{"Tamam"});
    QVERIFY(app.page->isVisible());
    QVERIFY(app.inputsShown());
    // What was typed stays, separators and all.
    QCOMPARE(app.subject()->text(), QString("Konu~"));
    QCOMPARE(app.message()->text(), QString("Metin|"));
}

void TestInboxNew::withoutDialogs_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("formStays");
    // With no confirmation to dismiss, the close follows the end of the overlay directly.
    QTest::newRow("success closes at once") << "r=s" << QStringList({"LoaderOn", "LoaderOff", "InboxNewClose"})
                                            << false;
    QTest::newRow("refusal keeps the texts") << "r=x" << QStringList({"LoaderOn", "LoaderOff"}) << true;
}

void TestInboxNew::withoutDialogs()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(bool, formStays);
    App app("kurs");
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("sendmsg", reply);
    // Without dialogs the refusal for the missing subject is silent. The empty event list proves
    // that nothing was posted, since a post would have recorded "LoaderOn".
    app.send("", "Metin");
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.inputsShown());
    app.send("Konu", "Metin");
    QCOMPARE(app.recorder->ids, ids);
    QCOMPARE(app.page->isVisible(), formStays);
    QVERIFY(app.shown("Kurs"));
    if (formStays) {
        QVERIFY(app.inputsShown());
        QCOMPARE(app.message()->text(), QString("Metin"));
    }
}

// The conversations are asked for again after a close because a message may have been added; the
// other screens have nothing to refresh.
void TestInboxNew::backClosesAndReloadsOnlyTheConversations_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("inboxReloads");
    QTest::newRow("inbox") << "inbox" << 1;
    QTest::newRow("kurs") << "kurs" << 0;
    QTest::newRow("etkinlik") << "etkinlik" << 0;
    QTest::newRow("forum") << "forum" << 0;
}

void TestInboxNew::backClosesAndReloadsOnlyTheConversations()
{
    QFETCH(QString, mode);
    QFETCH(int, inboxReloads);
    App app(mode);
    app.write("Yarım", "kalan");
    app.platform.service.clearRequests();
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList{"InboxNewClose"});
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.inputsHidden());
    QVERIFY(app.shown(openerOf(mode).screen));
    QCOMPARE(app.platform.service.count("inbox"), inboxReloads);
    // Together with the count above, this proves that the reload is the one request made: 1 and 1
    // for the inbox, 0 and 0 for the rest, and the half-written text isn't posted.
    QCOMPARE(app.platform.service.requests.size(), inboxReloads);

    // The back key closes it the same way; the next opening is empty.
    app.open();
    QCOMPARE(app.subject()->text(), QString());
    app.main->shell()->checkKeypress();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->isVisible());
    // One close from the button and one from the key.
    QCOMPARE(app.recorder->count("InboxNewClose"), 2);
}

void TestInboxNew::lateReplyOnlyShowsItsDialog_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("success, form closed") << "r=s" << "Mesajınız başarıyla gönderildi." << false;
    QTest::newRow("success, form reopened") << "r=s" << "Mesajınız başarıyla gönderildi." << true;
    QTest::newRow("refusal, form reopened") << "r=x" << UNEXPECTED << true;
}

// Back works under the wait overlay; the reply of the closed form tells its outcome and changes
// nothing else: no inputs over the conversations, no reload, no second close, and a form opened
// again keeps what is being typed in it.
void TestInboxNew::lateReplyOnlyShowsItsDialog()
{
    QFETCH(QString, reply);
    QFETCH(QString, message);
    QFETCH(bool, reopened);
    App app("inbox");
    app.platform.service.hold("sendmsg");
    app.send("Konu", "Metin");
    // The back key closes the form while its request is still out, which leaves a reply with no
    // open form to return to.
    app.main->shell()->checkKeypress();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->isVisible());
    if (reopened) {
        app.open();
        app.write("Yeni konu", "Yazılan");
    }
    // Closing has recorded its own events and reloaded the conversations. Clearing both after the
    // optional reopening leaves what the late reply causes, and nothing else, for the checks
    // below.
    app.platform.service.clearRequests();
    app.recorder->clear();

    QVERIFY(app.platform.service.release("sendmsg", reply));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOff"});
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().message, message);
    // The confirmation offers "Kapat" and the refusal "Tamam"; taking the first button works for
    // both.
    QVERIFY(app.platform.dialogs.answer(app.platform.dialogs.current().buttons.first()));
    QVERIFY(app.platform.settle());
    // Dismissing a confirmation normally closes the form. Here it must add no "InboxNewClose", or
    // it would shut the reopened form and lose its text.
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOff"});
    QCOMPARE(app.platform.service.requests.size(), 0);
    QCOMPARE(app.page->isVisible(), reopened);
    QCOMPARE(app.inputsShown(), reopened);
    QCOMPARE(app.inputsHidden(), !reopened);
    if (reopened) {
        QCOMPARE(app.subject()->text(), QString("Yeni konu"));
        QCOMPARE(app.message()->text(), QString("Yazılan"));
    }
    QVERIFY(app.shown("Inbox"));
}

void TestInboxNew::pictures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QSize>("screen");
    // Four modes on two screens give eight rows, named like "kurs 640x1136".
    for (const QString mode : {"inbox", "kurs", "etkinlik", "forum"})
        for (const QSize screen : {QSize(640, 1136), QSize(1080, 1920)})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(mode).arg(screen.width()).arg(screen.height())))
                << mode << screen;
}

// The picture isn't compared with anything; the test fails if none could be saved. Mode and size
// are part of the name, as in "inbox_new_kurs_640x1136", so the rows don't overwrite each other.
void TestInboxNew::pictures()
{
    QFETCH(QString, mode);
    QFETCH(QSize, screen);
    App app(mode, screen);
    app.write("Kurs açılışı", "Mart ayında bir yapı denetimi kursu açılacak mı?");
    const QString name = QStringLiteral("inbox_new_%1_%2x%3").arg(mode).arg(screen.width()).arg(screen.height());
    QVERIFY(!Snapshot::save(*app.main->stage(), name).isEmpty());
}

// Supplies main() with an application object. The include after it is needed because the Q_OBJECT
// class is defined in a .cpp, so its generated code has to be compiled in here.
QTEST_MAIN(TestInboxNew)
#include "test_inbox_new.moc"
