// The calculator hub on the whole shell: the list's rows to their pages, keys and titles, the back
// chain from every state, the fee form's hand-over to its result page, the list rebuilt from its
// top at every showing, and a hub hidden by the shell taking every page, field and picker with it.
#include "component/ScrollList/ScrollList.h"
#include "data/Hesap_db.h"
#include "platform/Platform.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapAlan.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapMakinesiList.h"
#include "screens/HesapPKDA.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "screens/list/HesapMakinesiListClip.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>
#include <stdexcept>

namespace {
const QString LIST_TITLE = QStringLiteral("Hesaplama Araçları");
const QString FEE_TITLE = QStringLiteral("Proje ve F.M.H. Bedelleri");

// A member on the home page opens the hub. The tall screen holds every row without scrolling.
struct Hub : ScreenTest {
    explicit Hub(const QSize& size = QSize(640, 1600))
        : ScreenTest(Device::Desktop, QString(), [size](TestPlatform& p) { p.device.screen = size; })
    {
        logInMember();
        open();
        record(QStringLiteral("HesapMakinesi"));
    }

    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart")); }
    void openRow(int row) { tap(QStringLiteral("menu%1").arg(row)); }
    void back()
    {
        platform.lifecycle.pressBack();
        QVERIFY(platform.settle());
    }
    // A return after a long pause: the shell hides every screen, then opens the home page.
    void longPause()
    {
        platform.lifecycle.deactivate();
        platform.clock.advance(301000);
        platform.lifecycle.activate();
        QVERIFY(platform.settle());
    }

    QString title() const { return hub->title_mc->text(); }
    bool listShown() const { return hub->list_mc->isVisible(); }
    QList<Screen*> shownPages() const
    {
        QList<Screen*> shown;
        for (Screen* page : hub->pages())
            if (page->isVisible())
                shown << page;
        return shown;
    }

    HesapMakinesi* hub = screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
};

Screen* pageByName(HesapMakinesi* hub, const QString& member)
{
    const QHash<QString, Screen*> pages = {
        {"proje_mc", hub->proje_mc},         {"gdt_mc", hub->gdt_mc},
        {"pkda_mc", hub->pkda_mc},           {"tekilYuk_mc", hub->tekilYuk_mc},
        {"duzgunYayiliYuk", hub->duzgunYayiliYuk}, {"duzgunAlanYuk", hub->duzgunAlanYuk},
        {"gerilim_mc", hub->gerilim_mc},     {"moment_mc", hub->moment_mc},
        {"alan_mc", hub->alan_mc},           {"hacim_mc", hub->hacim_mc},
        {"uzun_mc", hub->uzun_mc},
    };
    return pages.value(member);
}

// Native dialogs whose picker cannot be closed.
class StuckPicker : public NativeDialogs {
public:
    bool available() const override { return true; }
    void alert(const QString&, const QString&, const QString&, Dismissed) override {}
    void confirm(const QString&, const QString&, const QString&, const QString&, Dismissed) override {}
    void pick(const QString&, const QStringList&, int, const QString&, const QString&, Picked) override { ++picks; }
    void closePicker() override { throw std::runtime_error("the picker is stuck"); }
    void numberEntry(const QString&, const QString&, const QString&, const QString&, const QString&, int, Entered) override {}
    int picks = 0;
};
}  // namespace

class TestCalculatorHub : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheList();
    void rowOpensItsPage_data();
    void rowOpensItsPage();
    void backFromEveryState_data();
    void backFromEveryState();
    void backArrowWalksTheSameChain();
    void feeResultHandOver();
    void tapEndingADragOpensNothing();
    void reopeningShowsTheListFromItsTop();
    void hidingTheHubHidesEveryPage();
    void hidingGoesOnWhenThePickerCannotClose();
    void fillerUnderShortAndLongLists();
    void pagesLieBeneathTheTitleBar();
};

void TestCalculatorHub::opensOnTheList()
{
    Hub app;
    QVERIFY(app.shown(QStringLiteral("HesapMakinesi")));
    QVERIFY(!app.shown(QStringLiteral("AnaSayfa")));
    QCOMPARE(app.title(), LIST_TITLE);
    QVERIFY(app.listShown());
    QVERIFY(app.shownPages().isEmpty());
    QCOMPARE(app.hub->list_mc->list_mc->numChildren(), 11);
    for (int i = 0; i < 11; ++i) {
        auto* row = static_cast<HesapMakinesiListClip*>(app.hub->list_mc->list_mc->children().at(i));
        QCOMPARE(row->name(), QStringLiteral("menu%1").arg(i));
        QCOMPARE(row->name_txt->text(), Hesap_db::menu_ar.at(i).name);
    }
    // The hub sends no request of its own.
    QVERIFY(app.platform.service.requests.isEmpty());
}

void TestCalculatorHub::rowOpensItsPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("fee form") << 0 << "proje_mc" << "" << "Proje ve F.M.H. Bedelleri";
    QTest::newRow("general reinforcement") << 1 << "gdt_mc" << "" << "Genel Donatı Tahvili";
    QTest::newRow("slab reinforcement") << 2 << "pkda_mc" << "" << "Plaka Genişlik Donatı Alanı Hesabı";
    QTest::newRow("point load") << 3 << "tekilYuk_mc" << "tekilYuk" << "Tekil Yük";
    QTest::newRow("line load") << 4 << "duzgunYayiliYuk" << "duzgunYayili" << "Düzgün Yayılı Yük";
    QTest::newRow("area load") << 5 << "duzgunAlanYuk" << "duzgunAlan" << "Düzgün Yayılı Alan Yükü";
    QTest::newRow("stress") << 6 << "gerilim_mc" << "gerilim" << "Gerilme veya Dayanım";
    QTest::newRow("moment") << 7 << "moment_mc" << "moment" << "Moment";
    QTest::newRow("area") << 8 << "alan_mc" << "alan" << "Alan Ölçümleri";
    QTest::newRow("volume") << 9 << "hacim_mc" << "hacim" << "Hacim Ölçümleri";
    QTest::newRow("length") << 10 << "uzun_mc" << "uzun" << "Uzunluk Ölçümleri";
}

void TestCalculatorHub::rowOpensItsPage()
{
    QFETCH(int, row);
    QFETCH(QString, page);
    QFETCH(QString, key);
    QFETCH(QString, title);
    Hub app;
    app.openRow(row);
    QCOMPARE(Hesap_db::menu_selected, row);
    QVERIFY(!app.listShown());
    QCOMPARE(app.title(), title);
    QCOMPARE(app.shownPages(), QList<Screen*>{pageByName(app.hub, page)});
    if (!key.isEmpty())
        QCOMPARE(static_cast<HesapAlan*>(pageByName(app.hub, page))->hesapTuru, key);
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestCalculatorHub::backFromEveryState_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("feeResult");
    QTest::newRow("a converter") << 8 << false;
    QTest::newRow("the last converter") << 10 << false;
    QTest::newRow("the fee form") << 0 << false;
    QTest::newRow("the fee result") << 0 << true;
    QTest::newRow("general reinforcement") << 1 << false;
    QTest::newRow("slab reinforcement") << 2 << false;
}

void TestCalculatorHub::backFromEveryState()
{
    QFETCH(int, row);
    QFETCH(bool, feeResult);
    Hub app;
    app.openRow(row);
    if (feeResult) {
        DataEvent computed(QString{});
        app.hub->proje_mc->dispatchEvent(computed);
        QVERIFY(app.hub->projeSonuc_mc->isVisible());
        app.back();
        // The form again, as it was, under the fee calculator's title.
        QCOMPARE(app.shownPages(), QList<Screen*>{app.hub->proje_mc});
        QCOMPARE(app.title(), FEE_TITLE);
        QVERIFY(!app.listShown());
    }
    app.back();
    QCOMPARE(app.title(), LIST_TITLE);
    QVERIFY(app.listShown());
    QVERIFY(app.shownPages().isEmpty());
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.shown(QStringLiteral("HesapMakinesi")));

    // From the list, back leaves the hub for the home page.
    app.back();
    QCOMPARE(app.recorder->ids, QStringList{QStringLiteral("HesapClose")});
    QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));
    QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
}

void TestCalculatorHub::backArrowWalksTheSameChain()
{
    Hub app;
    app.openRow(5);
    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.listShown());
    QCOMPARE(app.title(), LIST_TITLE);
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList{QStringLiteral("HesapClose")});
}

void TestCalculatorHub::feeResultHandOver()
{
    Hub app;
    app.openRow(0);
    DataEvent computed(QString{});
    app.hub->proje_mc->dispatchEvent(computed);
    QVERIFY(app.platform.settle());
    // The result lies over the form, which stays beneath it, under the same title.
    QCOMPARE(app.shownPages(), (QList<Screen*>{app.hub->proje_mc, app.hub->projeSonuc_mc}));
    QCOMPARE(app.title(), FEE_TITLE);

    DataEvent again(QString{});
    app.hub->projeSonuc_mc->dispatchEvent(again);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.shownPages(), QList<Screen*>{app.hub->proje_mc});
    QCOMPARE(app.title(), FEE_TITLE);
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestCalculatorHub::tapEndingADragOpensNothing()
{
    Hub app(QSize(640, 900));
    const QPointF start = Tap::centreOf(app.hub->list_mc->list_mc->children().at(6));
    Tap::drag(start, start - QPointF(0, 200));
    QVERIFY(app.platform.settle());
    QVERIFY(app.listShown());
    QVERIFY(app.shownPages().isEmpty());
    QCOMPARE(app.title(), LIST_TITLE);
}

void TestCalculatorHub::reopeningShowsTheListFromItsTop()
{
    Hub app(QSize(640, 900));
    const qreal top = app.hub->list_mc->container->y();
    const QPointF start = Tap::centreOf(app.hub->list_mc->list_mc->children().at(6));
    Tap::drag(start, start - QPointF(0, 300));
    QTest::qWait(1100);   // the throw comes to rest
    QVERIFY(app.platform.settle());
    QVERIFY(app.hub->list_mc->container->y() < top);
    app.openRow(1);
    app.longPause();
    QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));

    app.open();
    QCOMPARE(app.title(), LIST_TITLE);
    QVERIFY(app.listShown());
    QVERIFY(app.shownPages().isEmpty());
    QCOMPARE(app.hub->list_mc->container->y(), top);
    QCOMPARE(app.hub->list_mc->list_mc->numChildren(), 11);
}

void TestCalculatorHub::hidingTheHubHidesEveryPage()
{
    Hub app;
    app.openRow(8);
    app.tap(QStringLiteral("birim_mc"));
    QVERIFY(app.platform.dialogs.isOpen());
    app.longPause();
    QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));
    QVERIFY(app.shownPages().isEmpty());
    QCOMPARE(app.platform.dialogs.closedPickers, 1);
    QVERIFY(!app.platform.dialogs.isOpen());
    QVERIFY(!app.hub->alan_mc->amountField()->isVisible());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!app.hub->gdt_mc->field(i)->isVisible());
        QVERIFY(!app.hub->pkda_mc->field(i)->isVisible());
    }
}

void TestCalculatorHub::hidingGoesOnWhenThePickerCannotClose()
{
    Hub app;
    StuckPicker stuck;
    NativeDialogs* before = Platform::current().dialogs;
    Platform::current().dialogs = &stuck;
    app.openRow(3);
    app.tap(QStringLiteral("cbirim_mc"));
    QCOMPARE(stuck.picks, 1);
    app.longPause();
    Platform::current().dialogs = before;
    QVERIFY(!app.shown(QStringLiteral("HesapMakinesi")));
    QVERIFY(app.shownPages().isEmpty());
    QVERIFY(!app.hub->tekilYuk_mc->amountField()->isVisible());
}

void TestCalculatorHub::fillerUnderShortAndLongLists()
{
    {
        // Rows shorter than the visible list: the filler ends 200 above the screen's foot.
        Hub app(QSize(640, 2000));
        const qreal s = GeneralSettings::scaleFactor;
        QCOMPARE(app.hub->list_mc->containerHeight, 2000 - 200 * s);
    }
    {
        // Longer: the rows and 40 more, and the list scrolls over that.
        Hub app(QSize(640, 700));
        const qreal s = GeneralSettings::scaleFactor;
        qreal rows = 0;
        for (DisplayObject* row : app.hub->list_mc->list_mc->children())
            rows += static_cast<HesapMakinesiListClip*>(row)->rowHeight();
        QVERIFY(rows > 700 - 100 * s);
        QVERIFY(qAbs(app.hub->list_mc->containerHeight - (rows + 40 * s)) < 0.01);
        QVERIFY(app.hub->list_mc->scrollList());
    }
}

void TestCalculatorHub::pagesLieBeneathTheTitleBar()
{
    Hub app;
    const QList<DisplayObject*> layers = app.hub->children();
    const qsizetype title = layers.indexOf(app.hub->title_mc);
    qsizetype previous = layers.indexOf(app.hub->list_mc);
    for (Screen* page : app.hub->pages()) {
        const qsizetype at = layers.indexOf(page);
        QVERIFY(at > previous);
        previous = at;
    }
    QVERIFY(title > previous);
}

QTEST_MAIN(TestCalculatorHub)
#include "test_calculator_hub.moc"
