// The unit converters of the calculator hub: opening, the posted factor texts, the reply shown as
// it comes, the device's own result when the service cannot be reached, "Çevir" and its two
// states, the picker and the stepping without one, and the unit choices that last for the run.
#include "data/Hesap_db.h"
#include "data/Holders.h"
#include "platform/display/DataEvent.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapAlan.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapMakinesiList.h"
#include "support/ScreenTest.h"
#include "Main.h"
#include "platform/display/Stage.h"
#include "settings/ColorSettings.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// The list's rows of the converters, by page key.
const QHash<QString, int> ROW = {{"tekilYuk", 3}, {"duzgunYayili", 4}, {"duzgunAlan", 5}, {"gerilim", 6},
                                 {"moment", 7},   {"alan", 8},         {"hacim", 9},      {"uzun", 10}};

// Logs a member in and opens the hub, so a test begins at the list of converters. Unit choices are
// static in Hesap_db: a test that needs particular ones sets them after building this and before
// open().
struct Converter : ScreenTest {
    Converter() : ScreenTest(Device::Desktop)
    {
        logInMember();
        openHub();
    }
    void openHub() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart")); }
    // Opens the converter of that key from the list and returns its page.
    HesapAlan* open(const QString& key)
    {
        // Sets the selected row and then dispatches the list's event with the same row number,
        // standing in for a tap on that row. Both have to name the same row.
        Hesap_db::menu_selected = ROW.value(key);
        DataEvent tapped(QString::number(ROW.value(key)));
        hub->list_mc->dispatchEvent(tapped);
        // QVERIFY returns without a value when it fails, which does not compile in a function that
        // returns a pointer. Inside the lambda it does, and a failure only leaves the lambda.
        [&] { QVERIFY(platform.settle()); }();
        // The hub holds one page for each converter and shows the chosen one, so the visible page
        // is the one just opened. If none is visible, the result is null.
        for (HesapAlan* page : hub->converters())
            if (page->isVisible())
                return page;
        return nullptr;
    }
    // Chooses the units by their names in the page's table.
    static void units(const QString& key, const QString& from, const QString& to)
    {
        // The table is a copy, but its selection members are pointers, so the assignments below
        // reach the shared choices that the page reads.
        const HesapBirimTablosu table = *Hesap_db::birimTablosu(key);
        *table.fromSelected = int(table.vc->indexOf(from));
        *table.toSelected = int(table.vc->indexOf(to));
        // indexOf gives -1 for a name the table lacks, so a misspelt unit stops here and not later
        // with a confusing result.
        QVERIFY(*table.fromSelected >= 0 && *table.toSelected >= 0);
    }
    void back()
    {
        platform.lifecycle.pressBack();
        QVERIFY(platform.settle());
    }

    // The colour drawn just inside the button's top left corner, clear of its label.
    QColor buttonFill(const HesapAlan* page) const
    {
        const QRectF button = page->findByName(QStringLiteral("cevir_btn"))->sceneBoundingRect();
        return QColor(main->stage()->render().pixel(int(button.left()) + 4, int(button.top()) + 4));
    }

    // Initialised before the constructor's body runs, so the screen has to exist once ScreenTest
    // is built, ahead of the login and the opening of the hub.
    HesapMakinesi* hub = screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
};

// Allows two steps a channel, since blending and rendering round the colours.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}
}  // namespace

// The tests share one pattern: build a Converter, choose the units if needed, open a page, script
// the service, tap, then compare the page with the last request. The request carries the two
// units' factors as b1 and b2 and the amount as m.
class TestUnitConversion : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void postsTheFactorTextsAndShowsTheReply_data();
    void postsTheFactorTextsAndShowsTheReply();
    void deviceResultWhenTheServiceIsOutOfReach_data();
    void deviceResultWhenTheServiceIsOutOfReach();
    void cevirOnceUntilAnEditOrAUnitTap();
    void pickerChoiceConvertsAtOnce();
    void cancelledPickerChangesNothing();
    void steppingWithoutAPicker();
    void choicesLastForTheRun();
    void lateReplyFillsTheHiddenResult();
    void amountField();
};

// These are the choices a fresh run starts with, one row for each converter. Several later tests
// count on them, for example on "kgf.m" being entry 2 of the moment units.
void TestUnitConversion::opening_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("area") << "alan" << "Femtometrekare" << "Pikometrekare";
    QTest::newRow("volume") << "hacim" << "Mikrolitre" << "Mililitre";
    QTest::newRow("length") << "uzun" << "Femtometre" << "Pikometre";
    QTest::newRow("point load") << "tekilYuk" << "Newton" << "Gram f";
    QTest::newRow("line load") << "duzgunYayili" << "Newton/cm" << "gf/cm";
    QTest::newRow("area load") << "duzgunAlan" << "Newton/cm2" << "gf/cm2";
    QTest::newRow("stress") << "gerilim" << "Pascal" << "gf/cm2";
    QTest::newRow("moment") << "moment" << "kNcm" << "kgf.m";
}

void TestUnitConversion::opening()
{
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Converter app;
    HesapAlan* page = app.open(key);
    QVERIFY(page);
    QCOMPARE(page->hesapTuru, key);
    QCOMPARE(page->fromText(), from);
    QCOMPARE(page->toText(), to);
    QCOMPARE(page->amountField()->text(), QStringLiteral("1"));
    QVERIFY(page->amountField()->isVisible());
    QVERIFY(!page->resultShown());
    QVERIFY(page->cevirActive());
    // Opening converts nothing.
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestUnitConversion::postsTheFactorTextsAndShowsTheReply_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("b1");
    QTest::addColumn<QString>("b2");
    QTest::addColumn<QString>("reply");
    QTest::newRow("area, long factors") << "alan" << "Femtometrekare" << "Petametrekare"
                                        << "0.000000000000000000000000000001" << "1000000000000000000000000000000"
                                        << "1e-60";
    // The factors go out as the texts of the table, not as numbers turned back into text, so no
    // digit is lost or rounded on the way.
    QTest::newRow("point load") << "tekilYuk" << "Kilogram f" << "Newton" << "1000" << "101.97162129779"
                                << "9.80665";
    QTest::newRow("area load") << "duzgunAlan" << "Newton/m2" << "t/m2" << "0.010197162129779" << "100" << "";
    QTest::newRow("moment, a reply that is no number") << "moment" << "tm" << "kNcm" << "1000"
                                                       << "1.0197162129779" << "abc";
}

void TestUnitConversion::postsTheFactorTextsAndShowsTheReply()
{
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, b1);
    QFETCH(QString, b2);
    QFETCH(QString, reply);
    Converter app;
    Converter::units(key, from, to);
    HesapAlan* page = app.open(key);
    app.platform.service.reply(QStringLiteral("gethesap"), reply);
    // Typing adds to what is there. The field opens with "1", so "25" makes the amount "125", the
    // value expected as m below.
    page->amountField()->typeText(QStringLiteral("25"));
    app.tap(QStringLiteral("cevir_btn"));

    const auto sent = app.platform.service.last(QStringLiteral("gethesap"));
    QCOMPARE(sent.names(), (QStringList{"do", "b1", "b2", "m"}));
    QCOMPARE(sent.value(QStringLiteral("b1")), b1);
    QCOMPARE(sent.value(QStringLiteral("b2")), b2);
    QCOMPARE(sent.value(QStringLiteral("m")), QStringLiteral("125"));
    QVERIFY(page->resultShown());
    // The reply is shown unread: "1e-60", an empty reply and even "abc" appear exactly as they
    // came.
    QCOMPARE(page->resultText(), reply);
    // No wait overlay, no dialog.
    QVERIFY(!app.shown(QStringLiteral("Loader")));
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestUnitConversion::deviceResultWhenTheServiceIsOutOfReach_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("result");
    // The amount times the first factor over the second: 1 * 1000 / 101.97162129779 gives about
    // 9.80665. The trailing digits are what double arithmetic leaves, and they are shown without
    // rounding.
    QTest::newRow("kgf to newton") << "tekilYuk" << "Kilogram f" << "Newton" << "1" << "9.806650000000273";
    QTest::newRow("femto to pico, just above the exponent form")
        << "alan" << "Femtometrekare" << "Pikometrekare" << "1" << "0.0000010000000000000002";
    QTest::newRow("peta to femto") << "alan" << "Petametrekare" << "Femtometrekare" << "1" << "1e+60";
    QTest::newRow("same unit, leading zeros") << "hacim" << "Litre" << "Litre" << "007" << "7";
    QTest::newRow("line load per metre") << "duzgunYayili" << "Kilonewton/m" << "kgf/m" << "1" << "101.9716212978";
    // 999 nanometres are 0.000000999 metres. Below a millionth the result changes to the exponent
    // form, while the femto to pico row, just over that limit, is still written out.
    QTest::newRow("below a millionth") << "uzun" << "Nanometre" << "Metre" << "999" << "9.99e-7";
    QTest::newRow("just below 10^21") << "uzun" << "Kilometre" << "Metre" << "100000000000000000"
                                      << "100000000000000000000";
    // 10^18 kilometres are 10^21 metres, the first size written with an exponent. The row before
    // it, at 10^20, still shows all its digits.
    QTest::newRow("10^21") << "uzun" << "Kilometre" << "Metre" << "1000000000000000000" << "1e+21";
    // An empty amount counts as zero in the device's own result, while the request still carries
    // it as an empty text.
    QTest::newRow("empty amount") << "gerilim" << "Pascal" << "t/m2" << "" << "0";
}

void TestUnitConversion::deviceResultWhenTheServiceIsOutOfReach()
{
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, amount);
    QFETCH(QString, result);
    Converter app;
    Converter::units(key, from, to);
    HesapAlan* page = app.open(key);
    app.platform.service.fail(QStringLiteral("gethesap"));
    // setText replaces the opening "1", whereas typing would add to it. The empty amount could not
    // be set up otherwise.
    page->amountField()->setText(amount);
    app.tap(QStringLiteral("cevir_btn"));
    QCOMPARE(app.platform.service.last(QStringLiteral("gethesap")).value(QStringLiteral("m")), amount);
    QVERIFY(page->resultShown());
    QCOMPARE(page->resultText(), result);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestUnitConversion::cevirOnceUntilAnEditOrAUnitTap()
{
    Converter app;
    HesapAlan* page = app.open(QStringLiteral("alan"));
    auto& service = app.platform.service;
    QVERIFY(near(app.buttonFill(page), ColorSettings::logo_color));
    app.tap(QStringLiteral("cevir_btn"));
    QVERIFY(!page->cevirActive());
    // Half the brand blue over the white page.
    QVERIFY(near(app.buttonFill(page), QColor(0x80, 0xA3, 0xCC)));
    // Only the button's fill is dimmed; its label stays as it is.
    auto* button = page->findByName(QStringLiteral("cevir_btn"));
    QCOMPARE(button->opacity(), 1.0);
    QCOMPARE(page->findByName(QStringLiteral("cevir_btn_txt"))->opacity(), 1.0);
    app.tap(QStringLiteral("cevir_btn"));
    // The second tap found the button inactive, so the same amount and units are not sent twice.
    QCOMPARE(service.count(QStringLiteral("gethesap")), 1);

    // An edit makes the button active again. Of the two taps that follow, only the first sends,
    // which takes the count from 1 to 2.
    page->amountField()->typeText(QStringLiteral("2"));
    QVERIFY(page->cevirActive());
    app.tap(QStringLiteral("cevir_btn"));
    app.tap(QStringLiteral("cevir_btn"));
    QCOMPARE(service.count(QStringLiteral("gethesap")), 2);

    // A unit tap, even one that ends in "Vazgeç", makes it active again.
    app.tap(QStringLiteral("birim_mc"));
    // Choosing -1 closes the picker without a choice. The tap on the unit has already made the
    // button active by then.
    QVERIFY(app.platform.dialogs.choose(-1));
    QVERIFY(app.platform.settle());
    QVERIFY(page->cevirActive());
    app.tap(QStringLiteral("cevir_btn"));
    QCOMPARE(service.count(QStringLiteral("gethesap")), 3);
}

void TestUnitConversion::pickerChoiceConvertsAtOnce()
{
    Converter app;
    HesapAlan* page = app.open(QStringLiteral("moment"));
    // Converts once so that the button is inactive. The unit choice below must then convert
    // although a tap on the button would do nothing.
    app.tap(QStringLiteral("cevir_btn"));
    QVERIFY(!page->cevirActive());

    app.tap(QStringLiteral("cbirim_mc"));
    const auto picker = app.platform.dialogs.current();
    QCOMPARE(picker.kind, QStringLiteral("pick"));
    QCOMPARE(picker.buttons, Hesap_db::moment_vc);
    QCOMPARE(picker.selected, 2);
    QCOMPARE(picker.labels, (QStringList{"Çevir", "Vazgeç"}));
    QVERIFY(app.platform.dialogs.choose(4));
    QVERIFY(app.platform.settle());

    QCOMPARE(Hesap_db::moment_2_selected, 4);
    QCOMPARE(page->toText(), QStringLiteral("tm"));
    // The first request came from the button and the second from the picker's choice, with no tap
    // in between.
    QCOMPARE(app.platform.service.count(QStringLiteral("gethesap")), 2);
    QCOMPARE(app.platform.service.last().value(QStringLiteral("b2")), QStringLiteral("1000"));
    QVERIFY(!page->cevirActive());

    app.tap(QStringLiteral("birim_mc"));
    QCOMPARE(app.platform.dialogs.current().selected, 0);
    QVERIFY(app.platform.dialogs.choose(1));
    QVERIFY(app.platform.settle());
    QCOMPARE(Hesap_db::moment_1_selected, 1);
    QCOMPARE(page->fromText(), QStringLiteral("kNm"));
    QCOMPARE(app.platform.service.last().value(QStringLiteral("b1")), QStringLiteral("101.97162129779"));
}

void TestUnitConversion::cancelledPickerChangesNothing()
{
    Converter app;
    HesapAlan* page = app.open(QStringLiteral("hacim"));
    app.tap(QStringLiteral("birim_mc"));
    QVERIFY(app.platform.dialogs.choose(-1));
    QVERIFY(app.platform.settle());
    QCOMPARE(Hesap_db::hacim_1_selected, 0);
    QCOMPARE(Hesap_db::hacim_2_selected, 1);
    QCOMPARE(page->fromText(), QStringLiteral("Mikrolitre"));
    QVERIFY(page->cevirActive());
    QVERIFY(!page->resultShown());
    // A cancelled picker sends nothing, whereas a confirmed one converts at once.
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestUnitConversion::steppingWithoutAPicker()
{
    Converter app;
    app.platform.dialogs.setAvailable(false);
    // Starts one before the end of the length units. The first step reaches the last, "Petametre",
    // and the next wraps round to 0.
    Hesap_db::uzun_1_selected = 13;
    HesapAlan* page = app.open(QStringLiteral("uzun"));
    app.tap(QStringLiteral("birim_mc"));
    QCOMPARE(page->fromText(), QStringLiteral("Petametre"));
    // Each step converts right away, just as a choice in the picker does.
    QCOMPARE(app.platform.service.count(QStringLiteral("gethesap")), 1);
    app.tap(QStringLiteral("birim_mc"));
    QCOMPARE(Hesap_db::uzun_1_selected, 0);
    QCOMPARE(page->fromText(), QStringLiteral("Femtometre"));
    app.tap(QStringLiteral("cbirim_mc"));
    // The second unit starts at 1, so one step gives 2. The factor posted below belongs to that
    // entry.
    QCOMPARE(Hesap_db::uzun_2_selected, 2);
    QCOMPARE(app.platform.service.count(QStringLiteral("gethesap")), 3);
    QCOMPARE(app.platform.service.last().value(QStringLiteral("b2")), QStringLiteral("0.000000001"));
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestUnitConversion::choicesLastForTheRun()
{
    Converter app;
    app.open(QStringLiteral("gerilim"));
    app.tap(QStringLiteral("birim_mc"));
    QVERIFY(app.platform.dialogs.choose(5));
    QVERIFY(app.platform.settle());
    // The first press returns to the list of converters and the second leaves the hub, so the
    // choice has to outlive the screen itself.
    app.back();
    app.back();
    QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));

    app.openHub();
    HesapAlan* page = app.open(QStringLiteral("gerilim"));
    QCOMPARE(page->fromText(), QStringLiteral("t/cm2"));
    QCOMPARE(page->toText(), QStringLiteral("gf/cm2"));
    // The other quantities keep theirs.
    QCOMPARE(app.open(QStringLiteral("duzgunAlan")), app.hub->duzgunAlanYuk);

    // Resetting the holders brings back the opening units, entries 0 and 3, and so ends what
    // counts as one run.
    Holders::resetAll();
    QCOMPARE(Hesap_db::gerilim_1_selected, 0);
    QCOMPARE(Hesap_db::gerilim_2_selected, 3);
}

void TestUnitConversion::lateReplyFillsTheHiddenResult()
{
    Converter app;
    HesapAlan* page = app.open(QStringLiteral("alan"));
    app.platform.service.hold(QStringLiteral("gethesap"));
    app.tap(QStringLiteral("cevir_btn"));
    app.back();
    QVERIFY(!page->isVisible());
    QVERIFY(app.platform.service.release(QStringLiteral("gethesap"), QStringLiteral("42")));
    QVERIFY(app.platform.settle());
    // The late reply still reaches the page it was asked from, although that page is hidden by
    // now.
    QCOMPARE(page->resultText(), QStringLiteral("42"));

    app.open(QStringLiteral("alan"));
    // Opening a converter hides the old result and sets the amount back to "1", so the late 42 is
    // not taken for an answer to the new visit.
    QVERIFY(!page->resultShown());
    QCOMPARE(page->amountField()->text(), QStringLiteral("1"));
}

void TestUnitConversion::amountField()
{
    Converter app;
    HesapAlan* page = app.open(QStringLiteral("alan"));
    NativeTextField* field = page->amountField();
    QCOMPARE(field->keyboard(), NativeTextField::Keyboard::Number);
    QCOMPARE(field->restrict(), QStringLiteral("0-9"));
    QCOMPARE(field->maxChars(), 30);
    QCOMPARE(field->returnKey(), NativeTextField::ReturnKey::Done);
    field->setText(QString());
    // The filter drops single characters and does not reject the whole text: the letter, the point
    // and the comma go, and 12, 5 and 3 join to "1253".
    field->typeText(QStringLiteral("12a.5,3"));
    QCOMPARE(field->text(), QStringLiteral("1253"));
    // The field lies over the amount's box.
    const QRectF box = page->findByName(QStringLiteral("miktar_mc"))->sceneBoundingRect();
    QVERIFY(box.contains(field->viewPort().center()));
}

QTEST_MAIN(TestUnitConversion)
#include "test_unit_conversion.moc"
