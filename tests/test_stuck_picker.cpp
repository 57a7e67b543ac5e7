// A native picker that cannot be closed, on every page that opens one: the fee form, a unit
// converter and the job ads. The page still goes, with its input, whether the member steps back,
// taps a row, or the shell hides everything after a long pause.
#include "platform/NativeDialogs.h"
#include "platform/Platform.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapAlan.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapProjeBedel.h"
#include "support/ReferenceApp.h"
#include <QtTest>
#include <stdexcept>

namespace {
const QString ADS = QStringLiteral("1~01.12.2026~Kuzey Yapı~a~İnşaat~y~0532~m~w|2~02.12.2026~Derin Zemin~b~Zemin~y~~~");

// Native dialogs whose picker opens but throws when the app closes it.
class StuckPicker : public NativeDialogs {
public:
    bool available() const override { return true; }
    void alert(const QString&, const QString&, const QString&, Dismissed) override {}
    void confirm(const QString&, const QString&, const QString&, const QString&, Dismissed) override {}
    void pick(const QString&, const QStringList&, int, const QString&, const QString&, Picked) override { ++picks; }
    void closePicker() override { throw std::runtime_error("the picker is stuck"); }
    void numberEntry(const QString&, const QString&, const QString&, const QString&, const QString&, int,
                     Entered) override {}
    int picks = 0;
};

// The member on the home page, the phone's dialogs replaced by the stuck picker while it lives.
struct App : ReferenceApp {
    App() : before(Platform::current().dialogs) { Platform::current().dialogs = &stuck; }
    ~App() { Platform::current().dialogs = before; }

    HesapMakinesi* hub() const { return screen<HesapMakinesi>(QStringLiteral("HesapMakinesi")); }
    void openCalculator(int row)
    {
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart"));
        tap(QStringLiteral("menu%1").arg(row));
    }
    void longPause()
    {
        platform.lifecycle.deactivate();
        platform.clock.advance(301 * 1000);
        platform.lifecycle.activate();
        QVERIFY(platform.settle());
    }

    StuckPicker stuck;
    NativeDialogs* before;
};
}  // namespace

class TestStuckPicker : public QObject {
    Q_OBJECT
private slots:
    void thePageGoesAllTheSame_data();
    void thePageGoesAllTheSame();
};

void TestStuckPicker::thePageGoesAllTheSame_data()
{
    QTest::addColumn<QString>("page");   // "fee", "converter" or "jobs"
    QTest::addColumn<QString>("how");    // "key", "arrow", "row" or "pause"
    QTest::addColumn<QString>("opened");
    QTest::newRow("fee form: back key") << "fee" << "key" << "HesapMakinesi";
    // The harness's member is not kept on the device, so after a long pause the shell asks for a login.
    QTest::newRow("fee form: hidden with the hub after a long pause") << "fee" << "pause" << "Login";
    QTest::newRow("converter: back key") << "converter" << "key" << "HesapMakinesi";
    QTest::newRow("converter: hidden with the hub after a long pause") << "converter" << "pause" << "Login";
    QTest::newRow("job ads: back arrow") << "jobs" << "arrow" << "AnaSayfa";
    QTest::newRow("job ads: back key") << "jobs" << "key" << "AnaSayfa";
    QTest::newRow("job ads: a row tapped") << "jobs" << "row" << "IlanOku";
}

void TestStuckPicker::thePageGoesAllTheSame()
{
    QFETCH(QString, page);
    QFETCH(QString, how);
    QFETCH(QString, opened);
    App app;
    Screen* shown = nullptr;
    NativeTextField* input = nullptr;
    if (page == QLatin1String("fee")) {
        app.openCalculator(0);
        HesapProjeBedel* form = app.hub()->proje_mc;
        shown = form;
        input = form->yapi_st;
        app.tap(QStringLiteral("sube_mc"));
    } else if (page == QLatin1String("converter")) {
        app.openCalculator(3);
        HesapAlan* converter = app.hub()->tekilYuk_mc;
        shown = converter;
        input = converter->amountField();
        app.tap(QStringLiteral("cbirim_mc"));
    } else {
        app.platform.service.reply(QStringLiteral("joblist2"), ADS);
        app.open(QStringLiteral("Ilan"));
        shown = app.screen<Screen>(QStringLiteral("Ilan"));
        app.tap(QStringLiteral("talep_btn"));
    }
    QVERIFY(shown->isVisible());
    QCOMPARE(app.stuck.picks, 1);
    if (input)
        QVERIFY(input->isVisible());

    if (how == QLatin1String("key")) {
        app.platform.lifecycle.pressBack();
        QVERIFY(app.platform.settle());
    } else if (how == QLatin1String("arrow")) {
        app.back();
    } else if (how == QLatin1String("row")) {
        app.tapRow(QStringLiteral("Ilan"), 1);
    } else {
        app.longPause();
    }
    QVERIFY(!shown->isVisible());
    if (input)
        QVERIFY(!input->isVisible());
    QVERIFY(app.shown(opened));
    if (opened == QLatin1String("HesapMakinesi")) {
        // Back on the list, with no page of the hub left up.
        QCOMPARE(app.hub()->title_mc->text(), QStringLiteral("Hesaplama Araçları"));
        for (Screen* each : app.hub()->pages())
            QVERIFY(!each->isVisible());
    }
    if (how == QLatin1String("pause"))
        QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));
}

QTEST_MAIN(TestStuckPicker)
#include "test_stuck_picker.moc"
