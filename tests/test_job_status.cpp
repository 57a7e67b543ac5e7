// The job ads' status bar on the whole shell: the label of every code, rewritten at each opening;
// the picker with its labels, its start and its answers; stepping without pickers; the "chjobst"
// request and its reply, also a failure; an open picker closed before the screen changes.
#include "data/Ilan_db.h"
#include "data/User_db.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/FetchedListScreen.h"
#include "screens/Ilan.h"
#include "settings/GeneralSettings.h"
#include "support/ReferenceApp.h"
#include <QtTest>

namespace {
// Two ads parted by "|", with nine fields each parted by "~"; the second leaves its last three
// fields empty. The tests tap them as row 0 and row 1.
const QString ADS = QStringLiteral("1~01.12.2026~Kuzey Yapı~a~İnşaat~y~0532~m~w|2~02.12.2026~Derin Zemin~b~Zemin~y~~~");
const QString DONE = QStringLiteral("İş durumunuz başarıyla değiştirildi.");

// A shell already standing on the ad list. The order in the constructor matters: the dialogs'
// setting and the list's reply have to be in place before open("Ilan") fetches the list, and
// clearing the requests last drops that first "joblist2" fetch, so later counts hold only what a
// test itself caused.
struct JobApp : ReferenceApp {
    explicit JobApp(bool pickers = true)
    {
        platform.dialogs.setAvailable(pickers);
        platform.service.reply("joblist2", ADS);
        open("Ilan");
        platform.service.clearRequests();
    }
    Ilan* ilan() const { return screen<Ilan>("Ilan"); }
    QString label() const { return ilan()->durumTitle_txt->text(); }
    // Collects the "st" value of the "chjobst" requests in the order they were sent, so one
    // comparison checks both the codes and their number.
    QStringList posted() const
    {
        QStringList st;
        for (const auto& request : platform.service.posts("chjobst"))
            st << request.value("st");
        return st;
    }
};
}  // namespace

class TestJobStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void barLayout();
    void labelRewrittenAtEveryOpening();
    void pickerConfirmPosts_data();
    void pickerConfirmPosts();
    void pickerCancelChangesNothing();
    void steppingWithoutPickers();
    void anyReplyIsASuccess_data();
    void anyReplyIsASuccess();
    void failureIsSilentAndKeepsTheNewStatus();
    void openPickerClosedFirst_data();
    void openPickerClosedFirst();
};

// Codes are matched as whole text: " 1" with a leading space is no known code and leaves the bare
// prefix, just as an empty code and "7" do.
void TestJobStatus::labels_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << "0" << "İş Durumunuz : Belirtilmemiş";
    QTest::newRow("1") << "1" << "İş Durumunuz : Çalışıyor";
    QTest::newRow("2") << "2" << "İş Durumunuz : İş Arıyorum";
    QTest::newRow("3") << "3" << "İş Durumunuz : Çalışmıyorum";
    QTest::newRow("no profile yet") << "" << "İş Durumunuz : ";
    QTest::newRow("7") << "7" << "İş Durumunuz : ";
    QTest::newRow(" 1") << " 1" << "İş Durumunuz : ";
}

void TestJobStatus::labels()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    ReferenceApp app;
    // The status is set before the screen opens, because the opening is what writes the label.
    User_db::IS_DURUM = code;
    app.open("Ilan");
    QCOMPARE(app.screen<Ilan>("Ilan")->durumTitle_txt->text(), label);
}

void TestJobStatus::barLayout()
{
    ReferenceApp app(ScreenTest::Device::Desktop, QSize(1080, 1920));
    app.open("Ilan");
    const qreal s = GeneralSettings::scaleFactor;
    Ilan* ilan = app.screen<Ilan>("Ilan");
    const QRectF button = ilan->talep_btn->mapRectToScene(ilan->talep_btn->contentBounds());
    // The button keeps 20 s from both screen edges: it starts at 1080 - 170 s and is 150 s wide,
    // so it ends at 1080 - 20 s; it starts at 1920 - 110 s and is 90 s high, so it ends at 1920 -
    // 20 s.
    QCOMPARE(button, QRectF(1080 - 170 * s, 1920 - 110 * s, 150 * s, 90 * s));
    QCOMPARE(static_cast<TextLabel*>(ilan->talep_btn->findByName("talep_btn_txt"))->text(), QString("Değiştir"));
    TextLabel* label = ilan->durumTitle_txt;
    QCOMPARE(label->x(), 20 * s);
    QCOMPARE(label->boxWidth(), button.left());
    QVERIFY(!label->tapEnabled());
    // The label is centred on the button by the height of its text, so a change of its font size
    // has to move its y as well.
    QCOMPARE(label->y() + label->textHeight() / 2, button.center().y());
    const DisplayObject* line = ilan->findByName("bar_line");
    QCOMPARE(line->y(), 1920 - 130 * s);
    // The line's position follows the scale but its thickness does not: it stays one raw pixel.
    QCOMPARE(line->height(), 1.0);
}

void TestJobStatus::labelRewrittenAtEveryOpening()
{
    JobApp app;
    QCOMPARE(app.label(), QString("İş Durumunuz : "));
    // A profile loaded meanwhile: the bar shows it on return from an ad.
    app.tapRow("Ilan", 0);
    QVERIFY(app.shown("IlanOku"));
    // Written straight into the store while the ad is in front, so the return to the list is what
    // has to bring it to the label.
    User_db::IS_DURUM = "3";
    app.back();
    QVERIFY(app.shown("Ilan"));
    QCOMPARE(app.label(), QString("İş Durumunuz : Çalışmıyorum"));
    User_db::IS_DURUM = "1";
    app.back();
    app.open("Ilan");
    QCOMPARE(app.label(), QString("İş Durumunuz : Çalışıyor"));
    // The list was fetched in JobApp's constructor and that request was cleared; neither the
    // return from the ad nor the new opening may fetch it again.
    QVERIFY(app.platform.service.posts("joblist2").isEmpty());
}

// Options count from 0 while the codes sent count from 1, so option 2 becomes code "3". The first
// option reads "Çalışıyorum" in the picker but "Çalışıyor" in the bar.
void TestJobStatus::pickerConfirmPosts_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("Çalışıyorum, also the option already current") << 0 << "1" << "İş Durumunuz : Çalışıyor";
    QTest::newRow("İş Arıyorum") << 1 << "2" << "İş Durumunuz : İş Arıyorum";
    QTest::newRow("Çalışmıyorum") << 2 << "3" << "İş Durumunuz : Çalışmıyorum";
}

void TestJobStatus::pickerConfirmPosts()
{
    QFETCH(int, option);
    QFETCH(QString, code);
    QFETCH(QString, label);
    JobApp app;
    // A picker that started from this stored status would open at option 1, so the check for 0
    // below tells the two apart. It also makes the "İş Arıyorum" row confirm a status that is
    // already stored, which is posted all the same.
    User_db::IS_DURUM = "2";
    // The reply is held back so that the checks can look at the time between sending and answer:
    // the stored status and the label have changed by then, without waiting for the service.
    app.platform.service.hold("chjobst");
    app.tap("talep_btn");
    QCOMPARE(app.platform.dialogs.current().kind, QString("pick"));
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList({"Çalışıyorum", "İş Arıyorum", "Çalışmıyorum"}));
    QCOMPARE(app.platform.dialogs.current().labels, QStringList({"Tamam", "Vazgeç"}));
    // The first picker of a run opens at the first option, whatever the stored status.
    QCOMPARE(app.platform.dialogs.current().selected, 0);
    QVERIFY(app.platform.dialogs.choose(option));
    QVERIFY(app.platform.settle());

    QCOMPARE(User_db::IS_DURUM, code);
    QCOMPARE(app.label(), label);
    using Pairs = QList<QPair<QString, QString>>;
    QCOMPARE(app.platform.service.last("chjobst").pairs,
             (Pairs{{"do", "chjobst"}, {"identid", "10000000146"}, {"st", code}}));
    // Nothing shows while it runs.
    QVERIFY(!app.list("Ilan")->load_mc->isVisible());
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.platform.service.release("chjobst"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.current().title, QString("Bilgi"));
    QCOMPARE(app.platform.dialogs.current().message, DONE);
    // The message is answered first, so that current() below is the second picker.
    QVERIFY(app.platform.dialogs.answer("Tamam"));

    // The next picker opens at the option chosen last.
    app.tap("talep_btn");
    QCOMPARE(app.platform.dialogs.current().selected, option);
}

void TestJobStatus::pickerCancelChangesNothing()
{
    JobApp app;
    User_db::IS_DURUM = "2";
    // Leaving and reopening makes the label take up "2" before the cancel; without it the label
    // would still be the bare prefix from the first opening.
    app.back();
    app.open("Ilan");
    app.tap("talep_btn");
    QVERIFY(app.platform.dialogs.cancel());
    QVERIFY(app.platform.settle());
    QCOMPARE(User_db::IS_DURUM, QString("2"));
    QCOMPARE(app.label(), QString("İş Durumunuz : İş Arıyorum"));
    QVERIFY(app.posted().isEmpty());
    QVERIFY(!app.platform.dialogs.isOpen());
    app.tap("talep_btn");
    QCOMPARE(app.platform.dialogs.current().selected, 0);
}

// Without pickers a tap itself moves on to the next option and posts it, wrapping from the third
// to the first. The stored status is empty at the start, yet the first tap gives "2": the step
// goes from the first option to the second.
void TestJobStatus::steppingWithoutPickers()
{
    JobApp app(false);
    QStringList labels;
    for (int i = 0; i < 3; ++i) {
        app.tap("talep_btn");
        labels << app.label();
    }
    QCOMPARE(app.posted(), QStringList({"2", "3", "1"}));
    QCOMPARE(labels, QStringList({"İş Durumunuz : İş Arıyorum", "İş Durumunuz : Çalışmıyorum",
                                  "İş Durumunuz : Çalışıyor"}));
    QCOMPARE(User_db::IS_DURUM, QString("1"));
    // No picker was asked for, and the success messages were skipped.
    for (const auto& shown : app.platform.dialogs.shown)
        QVERIFY(shown.kind != "pick");
}

// None of these replies looks like a confirmation, which shows that the content does not matter: a
// reply that arrives is enough.
void TestJobStatus::anyReplyIsASuccess_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty") << "";
    QTest::newRow("r=x") << "r=x";
    QTest::newRow("text") << "Beklenmeyen";
}

void TestJobStatus::anyReplyIsASuccess()
{
    QFETCH(QString, reply);
    JobApp app;
    app.platform.service.reply("chjobst", reply);
    app.tap("talep_btn");
    QVERIFY(app.platform.dialogs.choose(2));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.dialogs.current().kind, QString("alert"));
    QCOMPARE(app.platform.dialogs.current().message, DONE);
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
    QCOMPARE(User_db::IS_DURUM, QString("3"));
}

// The status is stored and shown without waiting for the answer, and a failure does not take it
// back, so the bar and the store keep "2" although the service never confirmed it.
void TestJobStatus::failureIsSilentAndKeepsTheNewStatus()
{
    JobApp app;
    app.platform.service.fail("chjobst");
    app.tap("talep_btn");
    QVERIFY(app.platform.dialogs.choose(1));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.posted(), QStringList{"2"});
    QVERIFY(!app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.shown.size(), 1);   // the picker only
    QCOMPARE(User_db::IS_DURUM, QString("2"));
    QCOMPARE(app.label(), QString("İş Durumunuz : İş Arıyorum"));
    QCOMPARE(app.platform.service.posts().size(), 1);   // nothing retried
}

void TestJobStatus::openPickerClosedFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("opened");
    QTest::newRow("back arrow") << "back" << "AnaSayfa";
    QTest::newRow("back key") << "key" << "AnaSayfa";
    QTest::newRow("row tap") << "row" << "IlanOku";
}

void TestJobStatus::openPickerClosedFirst()
{
    QFETCH(QString, how);
    QFETCH(QString, opened);
    JobApp app;
    app.tap("talep_btn");
    QVERIFY(app.platform.dialogs.isOpen());
    if (how == "back")
        app.back();
    else if (how == "key")
        app.platform.lifecycle.pressBack();
    else
        app.tapRow("Ilan", 1);
    QVERIFY(app.platform.settle());
    // The test itself neither chooses nor cancels, so the one closed picker was closed by the
    // shell on the way out.
    QCOMPARE(app.platform.dialogs.closedPickers, 1);
    QVERIFY(!app.platform.dialogs.isOpen());
    QVERIFY(app.shown(opened));
    QVERIFY(!app.shown("Ilan"));
    // The tap that closes the picker still counts as a tap on its row: index 1, the second ad, is
    // stored as selected.
    if (how == "row")
        QCOMPARE(Ilan_db::list_selected, 1);
}

QTEST_MAIN(TestJobStatus)
#include "test_job_status.moc"
