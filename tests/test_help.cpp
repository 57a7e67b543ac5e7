// The suggestion form on the whole shell, opened from the home page: its texts, the check on the
// message, the fields of "helpmsg", the two limits, the send button's opacity, each result with
// and without native dialogs, an empty form at every opening, and a reply that comes after the
// form was closed.
#include "data/User_db.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Help.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
// Used both to log in and as the expected "sdr" field, so the two cannot drift apart.
const QString MEMBER = QStringLiteral("10000000146");
const QString SUBJECT_PLACEHOLDER = QStringLiteral("Lütfen Bir Konu Başlığı Yazınız");
const QString MESSAGE_PLACEHOLDER = QStringLiteral("Yardım, Öneri ve Görüşlerinizi Buraya Yazabilirsiniz.");

// A logged-in shell with the suggestion form already open. The tests type through the native
// fields, send with the button, and then look at the form, the dialogs, the recorded ids and the
// posted request. The form is looked up once and kept, so after a close and a reopening the tests
// still look at the same object.
struct Suggestion : ScreenTest {
    explicit Suggestion(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        // A static member, so it is set again for each fixture. The name is not among the fields
        // posted with "helpmsg".
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        logInMember(MEMBER);
        // Opened before recording starts: textsAndPlaces expects the recorded ids to be
        // "HelpClose" and nothing else.
        open();
        record(QStringLiteral("Help"));
    }
    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHelp_Start")); }
    // Goes through the native fields as a member's typing would, so the length limits, the
    // placeholders and the button's opacity all react to it.
    void type(const QString& subject, const QString& message)
    {
        form->konu()->field()->typeText(subject);
        form->mesaj()->field()->typeText(message);
    }
    // A QVERIFY that fails in here leaves only this helper; the failure is recorded, but the
    // calling test runs on. With "helpmsg" held, settling comes back while the reply is still
    // outstanding.
    void send()
    {
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(platform.settle());
    }
    // Both halves count: cleared texts with the placeholders still hidden would leave the boxes
    // blank, without a hint of what to write.
    bool empty() const
    {
        return form->konu()->text().isEmpty() && form->mesaj()->text().isEmpty()
            && form->konu()->placeholder()->isVisible() && form->mesaj()->placeholder()->isVisible();
    }
    // The native inputs have a visibility of their own, apart from the form's. It is checked
    // separately because they must go away under the wait overlay and once the form is closed.
    bool inputsShown() const { return form->konu()->field()->isVisible() && form->mesaj()->field()->isVisible(); }

    Help* form = screen<Help>(QStringLiteral("Help"));
};
}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void textsAndPlaces();
    void checksAndFields_data();
    void checksAndFields();
    void limits();
    void opacity_data();
    void opacity();
    void results_data();
    void results();
    void emptyOnReopening();
    void replyAfterClosing_data();
    void replyAfterClosing();
    void pictures_data();
    void pictures();
};

void TestHelp::textsAndPlaces()
{
    Suggestion app;
    QVERIFY(app.shown("Help"));
    QVERIFY(app.shown("AnaSayfa"));   // beneath, covered by the form
    QCOMPARE(app.form->titleLabel()->text(), QString("Öneri ve Görüş"));
    QCOMPARE(app.form->recipientCaption()->text(), QString("Kime"));
    QCOMPARE(app.form->recipientLabel()->text(), QString("Destek Ekibi"));
    QCOMPARE(app.form->recipientLabel()->color(), QColor(0x30, 0x31, 0x31));
    QCOMPARE(app.form->konu()->caption()->text(), QString("Konu"));
    QCOMPARE(app.form->mesaj()->caption()->text(), QString("Mesajınız"));
    QCOMPARE(app.form->konu()->placeholder()->text(), SUBJECT_PLACEHOLDER);
    QCOMPARE(app.form->mesaj()->placeholder()->text(), MESSAGE_PLACEHOLDER);
    QVERIFY(app.form->info_txt->text().startsWith("Görüşleriniz bizim için önemli."));
    QCOMPARE(app.form->info_txt->color(), QColor(0x41, 0x41, 0x41));
    // The gap of 30 is in units of a 640 wide design. On the default screen the factor is 640 /
    // 640, so it stays 30.
    QCOMPARE(app.form->info_txt->y(), app.form->boxesBottom() + 30 * app.main->stage()->size().width() / 640);
    QVERIFY(app.inputsShown());
    QVERIFY(app.empty());
    // Nothing is asked of the service until the member sends.
    QCOMPARE(app.platform.service.requests.size(), 0);
    // Back closes the form over the home page.
    app.tap("back_btn");
    QCOMPARE(app.recorder->ids, QStringList{"HelpClose"});
    QVERIFY(!app.shown("Help"));
    // An input left visible would stay over the home page, which is shown again now.
    QVERIFY(!app.form->konu()->field()->isVisible());
    QVERIFY(app.shown("AnaSayfa"));
}

void TestHelp::checksAndFields_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("msg");
    // Only the message is required. A subject alone is turned down, while a message without a
    // subject, two rows below, is posted with an empty title.
    QTest::newRow("no message") << "Konu" << "" << false << "" << "";
    QTest::newRow("nothing") << "" << "" << false << "" << "";
    QTest::newRow("no subject") << "" << "Öneri" << true << "" << "Öneri";
    QTest::newRow("one character") << "K" << "a" << true << "K" << "a";
    // The check looks at the text as typed and the separators are taken out afterwards. "|~|" is
    // three characters long, so it passes the check and then goes out as an empty message.
    QTest::newRow("only separators, posted empty") << "~|" << "|~|" << true << "" << "";
    // "~" and "|" part the fields and records of the forum's replies; they are dropped here
    // without a space in their place, so "Ko|nu" becomes "Konu".
    QTest::newRow("separators taken out") << "Ko|nu" << "a~" << true << "Konu" << "a";
}

void TestHelp::checksAndFields()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(bool, posted);
    QFETCH(QString, title);
    QFETCH(QString, msg);
    // Everything is checked with and without native dialogs, since the check on the message must
    // hold back the request even when there is no way to tell the member why.
    for (const bool dialogs : {true, false}) {
        Suggestion app;
        app.platform.dialogs.setAvailable(dialogs);
        // The held reply keeps the form in its waiting state; an answered one would have taken the
        // overlay down before it could be checked.
        app.platform.service.hold("helpmsg");
        app.type(subject, message);
        app.send();
        QCOMPARE(app.platform.service.count("helpmsg"), posted ? 1 : 0);
        if (!posted) {
            if (dialogs) {
                QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi!"));
                QCOMPARE(app.platform.dialogs.current().message, QString("Lütfen mesajınızı yazınız"));
                QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
            } else {
                // Without dialogs the refusal is silent: no request, and the form stays as it was.
                QVERIFY(!app.platform.dialogs.isOpen());
            }
            QVERIFY(app.inputsShown());
            QCOMPARE(app.form->konu()->text(), subject);
            continue;
        }
        const auto request = app.platform.service.last("helpmsg");
        // Names and order are compared as a whole, so an extra field fails too.
        QCOMPARE(request.names(), QStringList({"do", "sdr", "title", "msg"}));
        QCOMPARE(request.value("sdr"), MEMBER);
        QCOMPARE(request.value("title"), title);
        QCOMPARE(request.value("msg"), msg);
        QVERIFY(app.shown("Loader"));
        // The inputs are hidden for as long as the overlay is up.
        QVERIFY(!app.form->konu()->field()->isVisible());
        QVERIFY(!app.form->mesaj()->field()->isVisible());
        // The latest recorded call is the one that put the overlay up, and its "msg" is the text
        // the member reads while waiting.
        QCOMPARE(app.recorder->params.last().value("msg"), QString("Mesajınız gönderiliyor\n\nLütfen Bekleyiniz."));
    }
}

void TestHelp::limits()
{
    Suggestion app;
    // One character over each limit, so exactly the last one of each text must be lost.
    app.type(QString(151, 'k'), QString(1001, 'm'));
    QCOMPARE(app.form->konu()->text().size(), 150);
    QCOMPARE(app.form->mesaj()->text().size(), 1000);
    QVERIFY(!app.form->konu()->field()->multiline());
    QVERIFY(app.form->mesaj()->field()->multiline());
    app.platform.service.reply("helpmsg", "r=s");
    app.send();
    // The lengths sent are read from the request, because a successful send empties the form.
    QCOMPARE(app.platform.service.last("helpmsg").value("title").size(), 150);
    QCOMPARE(app.platform.service.last("helpmsg").value("msg").size(), 1000);
}

// Full opacity needs at least two characters in both fields. The middle rows fall one short on one
// side each, and the last shows that a long message does not make up for a missing subject.
void TestHelp::opacity_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("empty") << "" << "" << 0.7;
    QTest::newRow("one and one") << "a" << "b" << 0.7;
    QTest::newRow("two and one") << "ab" << "c" << 0.7;
    QTest::newRow("one and two") << "a" << "bc" << 0.7;
    QTest::newRow("two and two") << "ab" << "cd" << 1.0;
    QTest::newRow("no subject") << "" << "uzun bir mesaj" << 0.7;
}

void TestHelp::opacity()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(qreal, opacity);
    Suggestion app;
    // Checked before typing, so the starting value is covered in each row and not just in the
    // empty one.
    QCOMPARE(app.form->gonderButton()->opacity(), 0.7);
    app.type(subject, message);
    QCOMPARE(app.form->gonderButton()->opacity(), opacity);
    QCOMPARE(app.form->konu()->placeholder()->isVisible(), subject.isEmpty());
    QCOMPARE(app.form->mesaj()->placeholder()->isVisible(), message.isEmpty());
    // A tap sends at either opacity.
    app.platform.service.hold("helpmsg");
    app.send();
    // The opacity is only a hint. "a" with "bc" leaves the button at 0.7 and is posted all the
    // same; only an empty message holds the request back.
    QCOMPARE(app.platform.service.count("helpmsg"), message.isEmpty() ? 0 : 1);
}

void TestHelp::results_data()
{
    QTest::addColumn<QString>("result");   // "" for a transport failure
    QTest::addColumn<bool>("dialogs");
    // Three outcomes, each with and without dialogs, make six rows.
    for (const bool dialogs : {true, false}) {
        const QString with = dialogs ? " with dialogs" : " without dialogs";
        QTest::newRow(qPrintable("r=s" + with)) << "r=s" << dialogs;
        QTest::newRow(qPrintable("another reply" + with)) << "r=x" << dialogs;
        QTest::newRow(qPrintable("transport failure" + with)) << "" << dialogs;
    }
}

// A success ends with the form closed, any other outcome with the form open and its texts kept.
// Dialogs change only how the member learns of it and when the close happens: at once without
// them, on dismissal with them.
void TestHelp::results()
{
    QFETCH(QString, result);
    QFETCH(bool, dialogs);
    Suggestion app;
    app.platform.dialogs.setAvailable(dialogs);
    if (result.isEmpty())
        app.platform.service.fail("helpmsg");
    else
        app.platform.service.reply("helpmsg", result);
    app.type("Konu", "Uygulama çok yavaş açılıyor.");
    app.send();
    QVERIFY(!app.shown("Loader"));
    // The overlay must go up and come down before anything else is recorded, whatever the result.
    QCOMPARE(app.recorder->ids.mid(0, 2), QStringList({"LoaderOn", "LoaderOff"}));
    if (result == "r=s") {
        if (!dialogs) {
            // Closed at once.
            QCOMPARE(app.recorder->ids.last(), QString("HelpClose"));
            QVERIFY(!app.shown("Help"));
            return;
        }
        // Emptied, with the confirmation; its dismissal closes the form.
        QVERIFY(app.shown("Help"));
        QVERIFY(app.empty());
        QVERIFY(app.inputsShown());
        QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi"));
        QCOMPARE(app.platform.dialogs.current().message, QString("Mesajınız başarıyla gönderildi."));
        QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Kapat"});
        // Looked at before the dialog is answered, to show that the close waits for the dismissal.
        QVERIFY(!app.recorder->ids.contains("HelpClose"));
        QVERIFY(app.platform.dialogs.answer("Kapat"));
        QVERIFY(app.platform.settle());
        QCOMPARE(app.recorder->ids.last(), QString("HelpClose"));
        QVERIFY(!app.shown("Help"));
        QVERIFY(app.shown("AnaSayfa"));
        return;
    }
    // Kept open with the texts for another try.
    QVERIFY(app.shown("Help"));
    QVERIFY(app.inputsShown());
    QCOMPARE(app.form->konu()->text(), QString("Konu"));
    QCOMPARE(app.form->mesaj()->text(), QString("Uygulama çok yavaş açılıyor."));
    QVERIFY(!app.recorder->ids.contains("HelpClose"));
    if (!dialogs) {
        QVERIFY(!app.platform.dialogs.isOpen());
        return;
    }
    // The two failures have different titles: a reply other than "r=s" is an unexpected error, a
    // request that did not get through is a connection problem. Both are dismissed with the same
    // single button.
    if (result == "r=x") {
        QCOMPARE(app.platform.dialogs.current().title, QString("Uyarı"));
        QCOMPARE(app.platform.dialogs.current().message,
                 QString("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."));
    } else {
        QCOMPARE(app.platform.dialogs.current().title, QString("Bağlantı Sağlanamadı!"));
    }
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
}

void TestHelp::emptyOnReopening()
{
    Suggestion app;
    // The form object outlives its closing, so what was typed would still be there if opening did
    // not clear it. The button's opacity has to fall back along with the texts.
    app.type("Konu", "Yazılan bir mesaj");
    app.tap("back_btn");
    app.open();
    QVERIFY(app.empty());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.form->gonderButton()->opacity(), 0.7);
    QCOMPARE(app.form->konu()->placeholder()->text(), SUBJECT_PLACEHOLDER);
}

void TestHelp::replyAfterClosing_data()
{
    QTest::addColumn<QString>("result");   // "" for a transport failure
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("reopened");
    // Each outcome is tried with the form closed and with it open again, as both could be harmed
    // by a reply meant for the earlier opening.
    for (const bool reopened : {false, true}) {
        const QString over = reopened ? " over the reopened form" : " over the home page";
        QTest::newRow(qPrintable("r=s" + over)) << "r=s" << "Bilgi" << reopened;
        QTest::newRow(qPrintable("another reply" + over)) << "r=x" << "Uyarı" << reopened;
        QTest::newRow(qPrintable("transport failure" + over)) << "" << "Bağlantı Sağlanamadı!" << reopened;
    }
}

// Back works under the wait overlay. The reply then takes the overlay down and shows its message,
// and nothing more: no inputs over the home page, no reset of a form opened again (it would wipe
// what is typed there), no second close.
void TestHelp::replyAfterClosing()
{
    QFETCH(QString, result);
    QFETCH(QString, title);
    QFETCH(bool, reopened);
    Suggestion app;
    // Holding the reply makes room for Back, and in half the rows for a second opening, before the
    // answer arrives.
    app.platform.service.hold("helpmsg");
    app.type("Konu", "Birinci mesaj");
    app.send();
    QVERIFY(app.shown("Loader"));
    // This is the device's Back and not the form's own back_btn.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("Help"));
    if (reopened) {
        app.open();
        app.type("Yeni", "İkinci mesaj");
    }
    // Leaving by Back may record ids of its own. Clearing them here means that a "HelpClose" found
    // below can only come from the late reply.
    app.recorder->clear();
    QVERIFY(result.isEmpty() ? app.platform.service.releaseFailure("helpmsg")
                             : app.platform.service.release("helpmsg", result));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("Loader"));
    QCOMPARE(app.platform.dialogs.current().title, title);
    // In results() dismissing this confirmation is what closes the form. Here it has to be
    // answered too, to show that it no longer does.
    if (title == "Bilgi")
        QVERIFY(app.platform.dialogs.answer("Kapat"));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.recorder->ids.contains("HelpClose"));
    QCOMPARE(app.shown("Help"), reopened);
    if (reopened) {
        QVERIFY(app.inputsShown());
        // The second text must survive, although the first message's success would have emptied
        // the form had it stayed open.
        QCOMPARE(app.form->mesaj()->text(), QString("İkinci mesaj"));
    } else {
        // A finished send normally brings the inputs back; with the form closed they must stay
        // hidden.
        QVERIFY(!app.form->konu()->field()->isVisible());
        QVERIFY(!app.form->mesaj()->field()->isVisible());
    }
}

void TestHelp::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestHelp::pictures()
{
    QFETCH(QSize, screen);
    Suggestion app(screen);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    // Taken before typing, so this picture has the placeholders and the faded button; the second
    // one has both fields filled and the button at full opacity.
    QVERIFY(!Snapshot::save(*app.main->stage(), "help_" + size).isEmpty());
    app.type("Bildirimler", "Bildirim ayarlarında konu seçimi kaydedilmiyor.");
    QVERIFY(!Snapshot::save(*app.main->stage(), "help_typed_" + size).isEmpty());
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
