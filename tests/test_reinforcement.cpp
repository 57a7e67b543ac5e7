// The two reinforcement calculators of the calculator hub: the checks before posting, the fields
// posted, the reply filled into the empty field with its unit, the bar count, overlapping and late
// replies, the transport failure, and every opening starting afresh.
#include "data/Hesap_db.h"
#include "platform/display/DataEvent.h"
#include "platform/display/DisplayObject.h"
#include "screens/HesapDonati.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapMakinesiList.h"
#include "screens/HesapPKDA.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include <QtTest>

namespace {
// The one text here that answers a failed request and not a failed check; a transport failure
// shows it.
const QString FAILED = QStringLiteral("Hesaplama sırasında bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
// Shown when none of the three fields counts as missing, so there is nothing to compute.
const QString ALL_FILLED = QStringLiteral("Hesaplanmasını istediğiniz alanı boş bırakınız.");
// Shown when more than one field counts as missing. Both an empty text and exactly "0" count, so a
// freshly opened page gets this message.
const QString TOO_MANY_EMPTY = QStringLiteral("Sadece hesaplanmasını istediğiniz alanı boş bırakabilirsiniz.");

// Drives one calculator page through the hub. The row picked at construction decides which page
// page() returns and which operation name op() gives, so a test body can run unchanged for both
// kinds.
struct Calculator : ScreenTest {
    // gdt: the general page, otherwise the slab page.
    explicit Calculator(bool gdt) : ScreenTest(Device::Desktop), row(gdt ? 1 : 2)
    {
        logInMember();
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart"));
        open();
    }
    void open()
    {
        // The selected row is shared state outside the fixture, so it is set on each opening,
        // before the event goes out. The event carries the same row number as text.
        Hesap_db::menu_selected = row;
        DataEvent tapped(QString::number(row));
        hub->list_mc->dispatchEvent(tapped);
        // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
        // calling body still runs on.
        QVERIFY(platform.settle());
    }
    // Sets the fields in page order: area, diameter, then bar count or spacing. The list needs at
    // least three entries, as at() must not be given an index past the end.
    void fill(const QStringList& texts)
    {
        for (int i = 0; i < 3; ++i)
            page()->field(i)->setText(texts.at(i));
    }
    QStringList fields() const
    {
        return {page()->field(0)->text(), page()->field(1)->text(), page()->field(2)->text()};
    }
    // Looks the page up in the hub on each call, so no page pointer is kept across back() and
    // open(). Both kinds are handled through their common type HesapDonati.
    HesapDonati* page() const
    {
        return row == 1 ? static_cast<HesapDonati*>(hub->gdt_mc) : static_cast<HesapDonati*>(hub->pkda_mc);
    }
    // The name under which the test service files requests and scripted replies; it must match the
    // page in use.
    QString op() const { return row == 1 ? QStringLiteral("gdt") : QStringLiteral("pkda"); }
    void back()
    {
        platform.lifecycle.pressBack();
        QVERIFY(platform.settle());
    }

    int row;
    // This initializer runs after the ScreenTest base is built but before the constructor body, so
    // the hub is looked up before login and navigation. open() relies on it being set.
    HesapMakinesi* hub = screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
};
}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to supply the
// rows for the slot of the same name. Each test builds its own Calculator, so fields, replies and
// dialogs do not carry over.
class TestReinforcement : public QObject {
    Q_OBJECT
private slots:
    void opensAtZeros();
    void checksOrPosts_data();
    void checksOrPosts();
    void fillsTheEmptyField_data();
    void fillsTheEmptyField();
    void barCount_data();
    void barCount();
    void secondTapAfterAResult();
    void replyFindingNoEmptyField();
    void requestsOverlap();
    void transportFailureKeepsEverything();
    void withoutDialogsAFailedCheckSendsNothing();
    void reopeningStartsAfresh();
    void fieldsAndLayout();
};

void TestReinforcement::opensAtZeros()
{
    for (bool gdt : {true, false}) {
        Calculator app(gdt);
        QVERIFY(app.page()->isVisible());
        QCOMPARE(app.fields(), (QStringList{"0", "0", "0"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(app.page()->field(i)->isVisible());
        QVERIFY(!app.page()->resultShown());
        // Opening a page must not post anything by itself; a request comes only from the button.
        QVERIFY(app.platform.service.requests.isEmpty());
    }
}

// Rows for both outcomes of a tap. The point checks come before the count of missing fields, and a
// missing value is posted as an empty text whether it was "" or "0".
void TestReinforcement::checksOrPosts_data()
{
    QTest::addColumn<bool>("gdt");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");     // empty: posted
    QTest::addColumn<QStringList>("posted");  // s, d and the third field as sent
    QTest::newRow("all at 0") << true << QStringList{"0", "0", "0"} << TOO_MANY_EMPTY << QStringList{};
    QTest::newRow("two empty") << false << QStringList{"4.52", "", "0"} << TOO_MANY_EMPTY << QStringList{};
    // Only one field is missing here, so without the point check this row would be posted.
    QTest::newRow("two points first") << true << QStringList{"1..2", "12", ""} << "Kesit alanını hatalı girdiğiniz."
                                      << QStringList{};
    // No field is missing, yet the point message wins over ALL_FILLED, which fixes the order of
    // the checks.
    QTest::newRow("two points first, all filled") << true << QStringList{"1..2", "12", "4"}
                                                  << "Kesit alanını hatalı girdiğiniz." << QStringList{};
    // Area and spacing are both wrong; only the area is reported, since it is checked first.
    QTest::newRow("slab: two points first") << false << QStringList{"1..2", "12", "."}
                                            << "Donatı alanını hatalı girdiğiniz." << QStringList{};
    // A lone point is refused even though it is a single one.
    QTest::newRow("slab: a point as spacing") << false << QStringList{"5", "12", "."}
                                              << "Çubuk aralığını hatalı girdiğiniz." << QStringList{};
    // Only the exact text "0" means missing. "00" is a value, so all three fields are filled.
    QTest::newRow("two zeros are a value") << true << QStringList{"00", "12", "4"} << ALL_FILLED << QStringList{};
    QTest::newRow("slab: zero and a point is a value") << false << QStringList{"3", "12", "0."} << ALL_FILLED
                                                       << QStringList{};
    QTest::newRow("area missing as 0") << true << QStringList{"0", "12", "4"} << "" << QStringList{"", "12", "4"};
    QTest::newRow("area missing as empty") << true << QStringList{"", "12", "4"} << "" << QStringList{"", "12", "4"};
    QTest::newRow("diameter missing") << true << QStringList{"4.52", "0", "4"} << ""
                                      << QStringList{"4.52", "", "4"};
    // Numbers are posted as typed: ".5" is not turned into "0.5", nor "5." into "5" in the next
    // row.
    QTest::newRow("point before the digits") << true << QStringList{".5", "12", "0"} << ""
                                             << QStringList{".5", "12", ""};
    QTest::newRow("slab: spacing missing") << false << QStringList{"5.", "12", "0"} << ""
                                           << QStringList{"5.", "12", ""};
    QTest::newRow("slab: spacing with a point") << false << QStringList{"0", "12", "12.5"} << ""
                                                << QStringList{"", "12", "12.5"};
}

void TestReinforcement::checksOrPosts()
{
    QFETCH(bool, gdt);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QStringList, posted);
    Calculator app(gdt);
    app.fill(texts);
    app.tap(QStringLiteral("cevir_btn"));
    // An empty message marks a row that passes the checks; the posted column is read only for
    // those.
    if (!message.isEmpty()) {
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        const auto dialog = app.platform.dialogs.last();
        QCOMPARE(dialog.title, QStringLiteral("Uyarı"));
        QCOMPARE(dialog.message, message);
        QCOMPARE(dialog.buttons, QStringList{QStringLiteral("Kapat")});
        QVERIFY(app.platform.service.requests.isEmpty());
        // A refused check leaves the texts as they were typed, so the member can correct them.
        QCOMPARE(app.fields(), texts);
        return;
    }
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    const auto sent = app.platform.service.last(app.op());
    const QString third = gdt ? QStringLiteral("n") : QStringLiteral("ds");
    // The third parameter is named differently on the two pages, and the order of the names is
    // compared too.
    QCOMPARE(sent.names(), (QStringList{"do", "s", "d", third}));
    QCOMPARE((QStringList{sent.value("s"), sent.value("d"), sent.value(third)}), posted);
    // Nothing waits on it.
    QVERIFY(!app.shown(QStringLiteral("Loader")));
}

// The result is the reply, a space and the unit of the field that was missing. The slab page adds
// a bar count of 100 divided by the spacing: for a spacing of 20, 100 / 20 = 5.
void TestReinforcement::fillsTheEmptyField_data()
{
    QTest::addColumn<bool>("gdt");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("result");
    QTest::newRow("section area") << true << QStringList{"0", "12", "4"} << "4.52" << QStringList{"4.52", "12", "4"}
                                  << "4.52 cm2";
    QTest::newRow("diameter") << true << QStringList{"4.52", "", "4"} << "12" << QStringList{"4.52", "12", "4"}
                              << "12 mm";
    QTest::newRow("bar count") << true << QStringList{"4.52", "12", "0"} << "4" << QStringList{"4.52", "12", "4"}
                               << "4 adet";
    // The reply is not checked to be a number; it goes into the field and gets the unit like any
    // other.
    QTest::newRow("a message as reply") << true << QStringList{"4.52", "12", ""} << "Hata"
                                        << QStringList{"4.52", "12", "Hata"} << "Hata adet";
    QTest::newRow("slab: area") << false << QStringList{"0", "12", "20"} << "5.65" << QStringList{"5.65", "12", "20"}
                                << "5.65 cm2\n\nÇubuk Sayısı = 5";
    QTest::newRow("slab: diameter") << false << QStringList{"5.65", "0", "20"} << "12"
                                    << QStringList{"5.65", "12", "20"} << "12 mm\n\nÇubuk Sayısı = 5";
    // The spacing is missing when posted, so the count must be worked out after the reply has
    // filled it: 100 / 20 = 5.
    QTest::newRow("slab: spacing from the reply") << false << QStringList{"5.65", "12", "0"} << "20"
                                                  << QStringList{"5.65", "12", "20"} << "20 cm\n\nÇubuk Sayısı = 5";
    // An empty reply leaves the spacing empty, which divides as 0 and gives Infinity. The result
    // then starts with the space before the unit.
    QTest::newRow("slab: empty reply") << false << QStringList{"5.65", "12", "0"} << ""
                                       << QStringList{"5.65", "12", ""} << " cm\n\nÇubuk Sayısı = Infinity";
}

void TestReinforcement::fillsTheEmptyField()
{
    QFETCH(bool, gdt);
    QFETCH(QStringList, texts);
    QFETCH(QString, reply);
    QFETCH(QStringList, after);
    QFETCH(QString, result);
    Calculator app(gdt);
    // The reply is set up before the tap, because the fields are compared straight after it.
    app.platform.service.reply(app.op(), reply);
    app.fill(texts);
    app.tap(QStringLiteral("cevir_btn"));
    QCOMPARE(app.fields(), after);
    QVERIFY(app.page()->resultShown());
    QCOMPARE(app.page()->resultText(), result);
}

void TestReinforcement::barCount_data()
{
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("count");
    QTest::newRow("20") << "20" << "5.65" << "5";
    QTest::newRow("12.5") << "12.5" << "9.05" << "8";
    // The quotient is neither rounded nor cut: 100 / 15 appears with all its digits.
    QTest::newRow("15") << "15" << "7.54" << "6.666666666666667";
    // "0." passes as a given value, so the area is the missing field and the reply 1 fills it. The
    // count still divides by zero.
    QTest::newRow("zero with a point") << "0." << "1" << "Infinity";
    // Here the reply itself becomes the spacing, and a text that is no number makes the count NaN.
    QTest::newRow("a reply that is no number") << "0" << "abc" << "NaN";
}

void TestReinforcement::barCount()
{
    QFETCH(QString, spacing);
    QFETCH(QString, reply);
    QFETCH(QString, count);
    Calculator app(false);
    app.platform.service.reply(QStringLiteral("pkda"), reply);
    // With the spacing given the area is the missing value; with the spacing at 0 the reply fills it.
    app.fill({spacing == QLatin1String("0") ? QStringLiteral("5.65") : QStringLiteral("0"), "12", spacing});
    app.tap(QStringLiteral("cevir_btn"));
    // Compares only the ending, so the reply and its unit, which differ between rows, do not
    // matter.
    QVERIFY(app.page()->resultText().endsWith(QStringLiteral("\n\nÇubuk Sayısı = ") + count));
}

void TestReinforcement::secondTapAfterAResult()
{
    Calculator app(true);
    app.platform.service.reply(QStringLiteral("gdt"), QStringLiteral("4.52"));
    app.fill({"0", "12", "4"});
    app.tap(QStringLiteral("cevir_btn"));
    // The first reply has filled the area with 4.52, so this tap finds all three fields filled and
    // is refused without a second request.
    app.tap(QStringLiteral("cevir_btn"));
    QCOMPARE(app.platform.service.count(QStringLiteral("gdt")), 1);
    QCOMPARE(app.platform.dialogs.last().message, ALL_FILLED);
}

void TestReinforcement::replyFindingNoEmptyField()
{
    Calculator app(false);
    // Holding the reply keeps the request open, which gives the test time to change a field before
    // it arrives.
    app.platform.service.hold(QStringLiteral("pkda"));
    app.fill({"0", "12", "20"});
    app.tap(QStringLiteral("cevir_btn"));
    // Filled by the member while the request ran.
    app.page()->field(0)->setText(QStringLiteral("7"));
    QVERIFY(app.platform.service.release(QStringLiteral("pkda"), QStringLiteral("5.65")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.fields(), (QStringList{"7", "12", "20"}));
    // With no empty field there is no unit to choose, so only the space follows 5.65. The count
    // still comes from the spacing, 100 / 20 = 5.
    QCOMPARE(app.page()->resultText(), QStringLiteral("5.65 \n\nÇubuk Sayısı = 5"));
}

void TestReinforcement::requestsOverlap()
{
    Calculator app(true);
    auto& service = app.platform.service;
    service.hold(QStringLiteral("gdt"));
    app.fill({"0", "12", "4"});
    app.tap(QStringLiteral("cevir_btn"));
    app.fill({"4.52", "12", "0"});
    app.tap(QStringLiteral("cevir_btn"));
    // A running request does not block the button: both taps have posted.
    QCOMPARE(service.heldCount(QStringLiteral("gdt")), 2);
    // Each reply fills in by the fields as they are when it comes.
    QVERIFY(service.release(QStringLiteral("gdt"), QStringLiteral("4.52")));
    QVERIFY(app.platform.settle());
    // This reply answers the request for the area, but by now the bar count is the field at "0",
    // so 4.52 lands there.
    QCOMPARE(app.fields(), (QStringList{"4.52", "12", "4.52"}));
    QVERIFY(service.release(QStringLiteral("gdt"), QStringLiteral("4")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.fields(), (QStringList{"4.52", "12", "4.52"}));
    // The second reply finds no empty field. It changes none of them, yet still replaces the
    // result text, without a unit.
    QCOMPARE(app.page()->resultText(), QStringLiteral("4 "));
}

void TestReinforcement::transportFailureKeepsEverything()
{
    Calculator app(false);
    // One successful reply first, so that a result is on screen for the later failure to leave
    // alone.
    app.platform.service.replyOnce(QStringLiteral("pkda"), QStringLiteral("5.65"));
    app.fill({"0", "12", "20"});
    app.tap(QStringLiteral("cevir_btn"));
    const QString shown = app.page()->resultText();
    app.platform.service.fail(QStringLiteral("pkda"));
    app.fill({"5.65", "", "20"});
    app.tap(QStringLiteral("cevir_btn"));
    const auto dialog = app.platform.dialogs.last();
    QCOMPARE(dialog.title, QStringLiteral("Uyarı"));
    QCOMPARE(dialog.message, FAILED);
    QCOMPARE(dialog.buttons, QStringList{QStringLiteral("Kapat")});
    // The missing diameter stays empty; the failure neither fills it nor sets it back to "0".
    QCOMPARE(app.fields(), (QStringList{"5.65", "", "20"}));
    QVERIFY(app.page()->resultShown());
    QCOMPARE(app.page()->resultText(), shown);
}

void TestReinforcement::withoutDialogsAFailedCheckSendsNothing()
{
    Calculator app(true);
    app.platform.dialogs.setAvailable(false);
    // The fields are still at "0", so the check fails. Being unable to show the message must not
    // let the request through.
    app.tap(QStringLiteral("cevir_btn"));
    QVERIFY(app.platform.service.requests.isEmpty());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestReinforcement::reopeningStartsAfresh()
{
    Calculator app(true);
    app.platform.service.reply(QStringLiteral("gdt"), QStringLiteral("4"));
    // The texts and the result differ from the opening state, so the comparison after reopening
    // can tell a reset page from a kept one.
    app.fill({"4.52", "12", "0"});
    app.tap(QStringLiteral("cevir_btn"));
    QVERIFY(app.page()->resultShown());
    app.back();
    QVERIFY(!app.page()->isVisible());
    // The text fields are checked one by one, beyond the visibility of the page itself.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!app.page()->field(i)->isVisible());
    app.open();
    QCOMPARE(app.fields(), (QStringList{"0", "0", "0"}));
    QVERIFY(!app.page()->resultShown());
}

void TestReinforcement::fieldsAndLayout()
{
    for (bool gdt : {true, false}) {
        Calculator app(gdt);
        // Read after the fixture has been built, so it is the scale in force for this page.
        const qreal s = GeneralSettings::scaleFactor;
        // The two pages differ in the third field only: a bar count takes digits, a spacing also
        // takes a point.
        const QStringList restricts = gdt ? QStringList{"0-9.", "0-9", "0-9"} : QStringList{"0-9.", "0-9", "0-9."};
        for (int i = 0; i < 3; ++i) {
            NativeTextField* field = app.page()->field(i);
            QCOMPARE(field->restrict(), restricts.at(i));
            QCOMPARE(field->keyboard(), NativeTextField::Keyboard::NumbersAndPunctuation);
            QCOMPARE(field->maxChars(), 30);
            QCOMPARE(field->returnKey(), NativeTextField::ReturnKey::Done);
        }
        // The field opens with "0", which has to go before typing so that only the typed text is
        // compared.
        app.page()->field(2)->setText(QString());
        app.page()->field(2)->typeText(QStringLiteral("1.5a"));
        // The filter drops the characters it does not allow and keeps the rest, so "1.5a" becomes
        // "15" or "1.5". It acts on typing; a reply can still put 4.52 into the bar count, as
        // requestsOverlap shows.
        QCOMPARE(app.page()->field(2)->text(), gdt ? QStringLiteral("15") : QStringLiteral("1.5"));
        const DisplayObject* box = app.page()->findByName(QStringLiteral("sonuc_mc"));
        // The slab page has a fixed box height that grows with the scale; for the general page
        // only a height above zero is required.
        if (!gdt)
            QCOMPARE(box->height(), 190 * s);
        else
            QVERIFY(box->height() > 0);
    }
}

// Supplies main(), which creates the application object before the tests run. The moc file is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestReinforcement)
#include "test_reinforcement.moc"
