// The project and site-supervision fee form and its result page inside the calculator hub: the
// pickers and the district rules, the typed repetition count, the services overlay, the checks in
// their order, the request, the result page's two views and the way back, and the replies that
// find the form left, reopened, or without a usable fee rate.
#include "component/PickerList/PickerList.h"
#include "data/Hesap_db.h"
#include "objects/Loader.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
const QString UYARI = QStringLiteral("Uyarı");

// The worked example: Akvadi's centre (BK 1), 3-A of 2016, Betorname on shallow foundations, two
// applications, the first three services, 150 m2.
struct Inputs {
    // These numbers are row indexes in the pickers, not values: yineleme 1 is the second row, "2.
    // Uygulama", and temel 0 is "Yüzeysel Temel". hizmet holds the rows to tap in the overlay, and
    // alan is text because the form sends it as typed.
    int sube = 0;
    int ilce = 0;          // the centre; -1: none picked (or the branch's only one)
    int yapiGrup = 5;      // "3-A"
    int tasiyici = 1;
    int temel = 0;
    int yineleme = 1;
    QList<int> hizmet{0, 1, 2};
    QString alan = QStringLiteral("150");
};
}  // namespace

// Builds the shell, logs the member in and goes through the home page to the hub, so a test begins
// with the form already open and reset. The form and the result page are parts of the hub, reached
// through it and not through the shell's screen list.
class FeeForm : public ScreenTest {
public:
    explicit FeeForm(Device device = Device::Android, const QSize& size = QSize())
        : ScreenTest(device, QString(), [size](TestPlatform& p) {
              // A default QSize is not valid, so without a size the device keeps its own screen.
              if (size.isValid())
                  p.device.screen = size;
          })
    {
        logInMember();
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart"));
        hub = screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
        form = hub->proje_mc;
        result = hub->projeSonuc_mc;
        openForm();
    }

    // Also how a test reopens the form after leaving it, which is what resets its inputs.
    void openForm() { tap(QStringLiteral("menu0")); }

    // Taps the box and picks the option in the native picker.
    void pick(const QString& box, int index)
    {
        // Expects the tap to open a native picker at once. A box that opens nothing, such as the
        // district of a branch with a single one, must not go through here; Inputs::ilce is -1 for
        // that case.
        tap(box);
        QCOMPARE(platform.dialogs.current().kind, QStringLiteral("pick"));
        QVERIFY(platform.dialogs.choose(index));
        QVERIFY(platform.settle());
    }

    void pickYear(int index)
    {
        // Group and year share one box, split into halves, so the year needs a tap of its own at
        // three quarters of the screen's width. A tap by the box's name opens the groups.
        const DisplayObject* box = form->findByName(QStringLiteral("yapiGrup_mc"));
        const QPointF centre = Tap::centreOf(box);
        Tap::at(QPointF(Stage::current()->size().width() * 0.75, centre.y()));
        QVERIFY(platform.settle());
        QVERIFY(platform.dialogs.choose(index));
        QVERIFY(platform.settle());
    }

    // The services as the member ticks them in the overlay, closed with "BİTTİ" or "VAZGEÇ".
    void services(const QList<int>& rows, bool done = true)
    {
        // Each tap toggles a row, and the ticks last from one call to the next: a row ticked
        // before and given again is unticked. An empty list opens and closes the overlay without
        // changing anything.
        tap(QStringLiteral("hizmet_mc"));
        QVERIFY(shown(QStringLiteral("PickerList")));
        for (int row : rows)
            tap(QStringLiteral("PickerListClip") + QString::number(row));
        tap(done ? QStringLiteral("tamam_btn") : QStringLiteral("vazgec_btn"));
    }

    // Sets the text without tapping the row, so clearing the 0 on focus plays no part and an empty
    // text or "0" can be given as it is.
    void typeArea(const QString& text) { form->yapi_st->setText(text); }

    // Fills the form's first `count` inputs in the order they are checked.
    void fill(int count, const Inputs& in = {})
    {
        // The order matters to the form and not just to its checks: the district box gives a
        // warning until there is a branch, and choosing a branch resets the district. A count of 2
        // fills branch and district, which leaves the group as the first input missing.
        if (count > 0)
            pick(QStringLiteral("sube_mc"), in.sube);
        if (count > 1 && in.ilce >= 0)
            pick(QStringLiteral("ilce_mc"), in.ilce);
        if (count > 2)
            pick(QStringLiteral("yapiGrup_mc"), in.yapiGrup);
        if (count > 3)
            pick(QStringLiteral("tasiyici_mc"), in.tasiyici);
        if (count > 4)
            pick(QStringLiteral("temel_mc"), in.temel);
        if (count > 5)
            pick(QStringLiteral("projeYineleme_mc"), in.yineleme);
        if (count > 6)
            services(in.hizmet);
        if (count > 7)
            typeArea(in.alan);
    }

    void fillAll(const Inputs& in = {}) { fill(8, in); }

    QString value(const QString& label) const
    {
        // Looks in the form alone and casts unchecked, so the name must be that of a TextLabel
        // that exists there.
        return static_cast<TextLabel*>(form->findByName(label))->text();
    }

    // The area input has a widget of its own over the drawn page. Hiding the page or covering it
    // does not hide the input, so the tests ask for its visibility separately.
    bool fieldShown() const { return form->yapi_st->isVisible(); }
    QRectF areaBox() const
    {
        // In the coordinates of the box's parent. Returned by value, so a rectangle taken before
        // the layout changes can be compared with one taken after.
        const DisplayObject* box = form->findByName(QStringLiteral("yapi_mc"));
        return QRectF(box->pos(), QSizeF(box->width(), box->height()));
    }
    bool loaderShown() const { return shown(QStringLiteral("Loader")); }

    HesapMakinesi* hub = nullptr;
    HesapProjeBedel* form = nullptr;
    HesapProjeSonuc* result = nullptr;
};

class TestFeeForm : public QObject {
    Q_OBJECT

private slots:
    void opensReset();
    void pickersOpenAtTheBoxIndexWithTheirButtons();
    void districtRules();
    void typedCount_data();
    void typedCount();
    void numberDialog();
    void servicesOverlay_data();
    void servicesOverlay();
    void tadilatAskedAtEachClosing();
    void servicesBoxGrowsAndTheAreaRowFollows();
    void columnStaysOnTheScreen_data();
    void columnStaysOnTheScreen();
    void areaZeroClearedOnFocus();
    void checksInOrder_data();
    void checksInOrder();
    void requestPerGroup_data();
    void requestPerGroup();
    void withoutNativeDialogs();
    void resultViewsAndWayBack();
    void reopeningResets();
    void unusableReply_data();
    void unusableReply();
    void transportFailure();
    void replyAfterBackKey();
    void replyAfterReopening();
};

void TestFeeForm::opensReset()
{
    FeeForm app;
    QVERIFY(app.form->isVisible());
    // The year is left out of this list: it starts with a real choice, 2016 at index 0, while the
    // others start with nothing chosen.
    for (const char* label : {"sube_txt", "ilce_txt", "yapiGrup_txt", "tasiyici_txt", "temel_txt", "projeYineleme_txt",
                              "hizmet_txt"})
        QCOMPARE(app.value(label), QString("Seçiniz"));
    QCOMPARE(app.form->yapiYil_txt->text(), QString("2016"));
    QCOMPARE(app.form->yapi_st->text(), QString("0"));
    QVERIFY(app.fieldShown());
    QCOMPARE(app.form->yapiYil_num, 0);
    QCOMPARE(app.form->sube_num, -1);
    // An asset that could not be found would have no size, so this shows that the arrow's picture
    // is there.
    QVERIFY(!Asset(QStringLiteral("downIcon")).naturalSize().isEmpty());
}

void TestFeeForm::pickersOpenAtTheBoxIndexWithTheirButtons()
{
    FeeForm app;
    // Nothing chosen yet: the picker starts at the first option, not at -1.
    app.tap(QStringLiteral("sube_mc"));
    auto shown = app.platform.dialogs.current();
    QCOMPARE(shown.buttons, Hesap_db::projeSube_vc);
    // sube_num is -1 at this point, but the picker needs a valid row.
    QCOMPARE(shown.selected, 0);
    QCOMPARE(shown.labels, (QStringList{"Tamam", "Vazgeç"}));
    QVERIFY(app.platform.dialogs.choose(3));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.form->sube_txt->text(), Hesap_db::projeSube_vc.at(3));

    // Reopened: at the choice; cancelled: unchanged.
    app.tap(QStringLiteral("sube_mc"));
    QCOMPARE(app.platform.dialogs.current().selected, 3);
    QVERIFY(app.platform.dialogs.cancel());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.form->sube_num, 3);

    // The group's box: its left half the groups, its right half the years.
    app.pick(QStringLiteral("yapiGrup_mc"), 4);
    QCOMPARE(app.form->yapiGrup_txt->text(), QString("2-C"));
    // The years run downwards from 2016 at index 0, so index 6 is 2010.
    app.pickYear(6);
    QCOMPARE(app.form->yapiYil_txt->text(), QString("2010"));
    // pickYear has already closed the picker, so it is read as the last dialog and not as the
    // current one. It opened at 0 because the year was still 2016.
    QCOMPARE(app.platform.dialogs.last().buttons, Hesap_db::yapiGrubu_yil_vc);
    QCOMPARE(app.platform.dialogs.last().selected, 0);
    QCOMPARE(app.form->yapiGrup_txt->text(), QString("2-C"));

    app.pick(QStringLiteral("tasiyici_mc"), 2);
    QCOMPARE(app.form->tasiyici_txt->text(), QString("Çelik"));
    app.pick(QStringLiteral("temel_mc"), 1);
    QCOMPARE(app.form->temel_txt->text(), QString("Derin Temel"));

    // Leaving the form closes a picker that is still open.
    app.tap(QStringLiteral("temel_mc"));
    QVERIFY(app.platform.dialogs.isOpen());
    // The member has not answered the picker: the back key takes the form away, and the form has
    // to close the native picker itself or it would stay over the hub.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.form->isVisible());
    QCOMPARE(app.platform.dialogs.closedPickers, 1);
}

void TestFeeForm::districtRules()
{
    FeeForm app;
    // Before any branch: the warning, and no picker.
    app.tap(QStringLiteral("ilce_mc"));
    QCOMPARE(app.platform.dialogs.current().kind, QString("alert"));
    QCOMPARE(app.platform.dialogs.current().title, UYARI);
    QCOMPARE(app.platform.dialogs.current().message, QString("Lütfen önce ZUK merkez şubeyi seçiniz."));
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // Still one dialog in all: answering the warning does not go on to open the district picker.
    QCOMPARE(app.platform.dialogs.shown.size(), 1);

    // A branch with several districts: chosen from the picker.
    app.pick(QStringLiteral("sube_mc"), 0);
    QCOMPARE(app.form->ilce_txt->text(), QString("Seçiniz"));
    // The number is 0 both when nothing is chosen and when the first district is, so it cannot
    // tell the two apart. The label's "Seçiniz" does.
    QCOMPARE(app.form->ilce_num, 0);
    app.tap(QStringLiteral("ilce_mc"));
    // A branch's districts are kept as one string with commas between them; splitting it gives the
    // picker's rows in the same order.
    QCOMPARE(app.platform.dialogs.current().buttons, Hesap_db::projeSubeIl_ar.at(0).ilce.split(','));
    QCOMPARE(app.platform.dialogs.current().selected, 0);
    QVERIFY(app.platform.dialogs.choose(2));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.form->ilce_txt->text(), QString("Taşlıdere"));
    QCOMPARE(app.form->ilce_num, 2);

    // The same branch again resets the district.
    app.pick(QStringLiteral("sube_mc"), 0);
    QCOMPARE(app.form->ilce_txt->text(), QString("Seçiniz"));
    QCOMPARE(app.form->ilce_num, 0);

    // A branch with a single district fills it at once, and its box opens nothing.
    const int single = int(Hesap_db::projeSube_vc.indexOf("Erenköz"));
    app.pick(QStringLiteral("sube_mc"), single);
    QCOMPARE(app.form->ilce_txt->text(), QString("Erenköz"));
    // The number of dialogs so far. Comparing it after the tap shows that the box opened neither a
    // picker nor the warning.
    const int asked = int(app.platform.dialogs.shown.size());
    app.tap(QStringLiteral("ilce_mc"));
    QCOMPARE(app.platform.dialogs.shown.size(), asked);

    // And another branch with several sets it back to nothing chosen.
    app.pick(QStringLiteral("sube_mc"), 1);
    QCOMPARE(app.form->ilce_txt->text(), QString("Seçiniz"));
}

void TestFeeForm::typedCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("num");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("reopensAt");
    // The box held "2. Uygulama" before.
    QTest::newRow("4, the picker row of four") << "4" << 3 << "4. Uygulama" << 3;
    QTest::newRow("7, a count of its own") << "7" << 7 << "7. Uygulama" << 4;
    QTest::newRow("999, the most it takes") << "999" << 999 << "999. Uygulama" << 4;
    // A rejected entry leaves the earlier choice in place: index 1, "2. Uygulama", also where the
    // picker reopens.
    QTest::newRow("0 is ignored") << "0" << 1 << "2. Uygulama" << 1;
    QTest::newRow("nothing is ignored") << "" << 1 << "2. Uygulama" << 1;
    QTest::newRow("a fraction is ignored") << "2.5" << 1 << "2. Uygulama" << 1;
    QTest::newRow("a negative count is ignored") << "-3" << 1 << "2. Uygulama" << 1;
    QTest::newRow("text is ignored") << "beş" << 1 << "2. Uygulama" << 1;
    // The entry is refused as a whole and not cut to its first three digits, which would have
    // given 100.
    QTest::newRow("four digits are too many") << "1000" << 1 << "2. Uygulama" << 1;
}

void TestFeeForm::typedCount()
{
    QFETCH(QString, typed);
    QFETCH(int, num);
    QFETCH(QString, label);
    QFETCH(int, reopensAt);
    FeeForm app;
    // A choice made beforehand gives the rejected entries something to leave unchanged; from an
    // empty box, ignoring and clearing would look the same.
    app.pick(QStringLiteral("projeYineleme_mc"), 1);
    QCOMPARE(app.form->projeYineleme_txt->text(), QString("2. Uygulama"));

    // Index 4 is the row that asks for a number, so the native picker is followed at once by a
    // second dialog.
    app.pick(QStringLiteral("projeYineleme_mc"), 4);
    QCOMPARE(app.platform.dialogs.current().kind, QString("number"));
    QVERIFY(app.platform.dialogs.enter(typed));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.form->projeYineleme_num, num);
    QCOMPARE(app.form->projeYineleme_txt->text(), label);

    app.tap(QStringLiteral("projeYineleme_mc"));
    QCOMPARE(app.platform.dialogs.current().selected, reopensAt);
}

void TestFeeForm::numberDialog()
{
    FeeForm app;
    app.pick(QStringLiteral("projeYineleme_mc"), 4);
    const auto dialog = app.platform.dialogs.current();
    QCOMPARE(dialog.title, QString("Proje Yinelem Sayisi"));
    QCOMPARE(dialog.message, QString("Lütfen uygulama sayısını giriniz"));
    QCOMPARE(dialog.buttons, (QStringList{"Tamam", "Vazgeç"}));
    // The box offers 5, the first count that has no row of its own.
    QCOMPARE(dialog.text, QString("5"));
    QCOMPARE(dialog.maxDigits, 3);
    // The fifth row alone chooses nothing, and "Vazgeç" leaves the box as it was.
    QCOMPARE(app.form->projeYineleme_txt->text(), QString("Seçiniz"));
    QVERIFY(app.platform.dialogs.cancel());
    QVERIFY(app.platform.settle());
    QCOMPARE(app.form->projeYineleme_txt->text(), QString("Seçiniz"));
    // Cancelling after the fifth row must not leave that row's index behind: the box still has no
    // choice, and the check for the repetition count would still refuse it.
    QCOMPARE(app.form->projeYineleme_num, -1);
}

void TestFeeForm::servicesOverlay_data()
{
    QTest::addColumn<QList<int>>("before");   // ticked and closed with "BİTTİ" first
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QString>("label");
    QTest::newRow("rows 0 and 3: 0,3,") << QList<int>{} << QList<int>{0, 3} << true << QList<int>{0, 3}
                                        << "Öneri Raporu, Metraj (Kalıp, demir, beton, duvar)";
    // Row 1 is ticked in the first visit and tapped again in the second, so it ends unticked and
    // the label falls back to its empty text.
    QTest::newRow("nothing ticked: the empty text") << QList<int>{1} << QList<int>{1} << true << QList<int>{}
                                                    << "Seçiniz";
    // Ticking row 7 takes the ticks off rows 0 and 1, although nobody tapped them again.
    QTest::newRow("an exclusive row alone") << QList<int>{0, 1} << QList<int>{7} << true << QList<int>{7}
                                            << "Röleve Hazırlanması";
    // Closing with "VAZGEÇ" does not undo: row 0, ticked just before, stays ticked together with
    // row 1, and the label shows both.
    QTest::newRow("vazgec keeps the toggles") << QList<int>{1} << QList<int>{0} << false << QList<int>{0, 1}
                                              << "Öneri Raporu, Ön Proje";
}

void TestFeeForm::servicesOverlay()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, taps);
    QFETCH(bool, done);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, label);
    FeeForm app;
    if (!before.isEmpty())
        app.services(before);

    app.tap(QStringLiteral("hizmet_mc"));
    // The overlay gets the rows themselves, and the area input goes while it is up.
    QVERIFY(app.shown(QStringLiteral("PickerList")));
    // The input's widget would otherwise lie on top of the overlay, so it must be hidden for as
    // long as the overlay is up and come back after either button.
    QVERIFY(!app.fieldShown());
    QCOMPARE(app.screen<PickerList>(QStringLiteral("PickerList"))->rows().size(), 9);
    for (int row : taps)
        app.tap(QStringLiteral("PickerListClip") + QString::number(row));
    app.tap(done ? QStringLiteral("tamam_btn") : QStringLiteral("vazgec_btn"));

    QVERIFY(!app.shown(QStringLiteral("PickerList")));
    QVERIFY(app.fieldShown());
    QList<int> ticked;
    // The ticks are read from the shared rows themselves. secim is optional, and a row whose value
    // was not set counts as unticked.
    for (int i = 0; i < Hesap_db::hizmet_ar.size(); ++i)
        if (Hesap_db::hizmet_ar.at(i).secim.value_or(false))
            ticked << i;
    QCOMPARE(ticked, chosen);
    QCOMPARE(app.form->hizmet_txt->text(), label);
}

void TestFeeForm::tadilatAskedAtEachClosing()
{
    FeeForm app;
    // Row 8 is exclusive, so it removes the tick of row 0 and ends up as the only service, which
    // is the condition for the question.
    app.services({0, 8});
    QCOMPARE(app.form->hizmet_txt->text(), QString("Tadilat"));
    QCOMPARE(app.platform.dialogs.current().kind, QString("confirm"));
    QCOMPARE(app.platform.dialogs.current().title, UYARI);
    QCOMPARE(app.platform.dialogs.current().message, QString("Tadilat yapının tümünde mi yapılacak?"));
    QCOMPARE(app.platform.dialogs.current().buttons, (QStringList{"Evet", "Hayır"}));
    QVERIFY(app.platform.dialogs.answer("Hayır"));

    // Asked again at every closing while it stays the only service, "VAZGEÇ" included.
    app.services({}, true);
    QVERIFY(app.platform.dialogs.answer("Evet"));
    app.services({}, false);
    QCOMPARE(app.platform.dialogs.current().message, QString("Tadilat yapının tümünde mi yapılacak?"));
    QVERIFY(app.platform.dialogs.answer("Evet"));

    // Not with another service.
    const int asked = int(app.platform.dialogs.shown.size());
    app.services({0});
    QCOMPARE(app.platform.dialogs.shown.size(), asked);
}

void TestFeeForm::servicesBoxGrowsAndTheAreaRowFollows()
{
    FeeForm app;
    const DisplayObject* box = app.form->findByName(QStringLiteral("hizmet_mc"));
    // Height and positions are copied before the services change. The box pointer itself stays
    // live and gives the new height afterwards.
    const qreal boxHeight = box->height();
    const QRectF area = app.areaBox();
    const QRectF field = app.form->yapi_st->viewPort();
    const qreal button = app.form->findByName(QStringLiteral("hesapla_btn"))->y();

    app.services({0, 1, 2, 3, 4});
    // Makes sure the label really wraps. On a single line the box would not grow, and the
    // comparisons below would prove nothing.
    QVERIFY(app.form->hizmet_txt->lineCount() > 1);
    const qreal grown = box->height() - boxHeight;
    QVERIFY(grown > 0);
    // The area box, its input and the button all move down by exactly the height the box gained.
    // The input is checked on its own because its widget does not move along with the drawn box by
    // itself.
    QCOMPARE(app.areaBox().y(), area.y() + grown);
    QCOMPARE(app.form->yapi_st->viewPort().y(), field.y() + grown);
    QCOMPARE(app.form->findByName(QStringLiteral("hesapla_btn"))->y(), button + grown);
    // As far below the services as the rows stand apart.
    const DisplayObject* above = app.form->findByName(QStringLiteral("projeYineleme_mc"));
    QCOMPARE(app.areaBox().y() - (box->y() + box->height()), box->y() - (above->y() + above->height()));

    // A reopening puts them back.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    app.openForm();
    // The height has to return as well as the text: a box left tall after the reset would keep the
    // rows under it too low.
    QCOMPARE(box->height(), boxHeight);
    QCOMPARE(app.areaBox(), area);
}

void TestFeeForm::columnStaysOnTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("roomy");   // tall enough for the rows to stand 30 apart
    QTest::newRow("640x1136") << QSize(640, 1136) << false;
    QTest::newRow("1080x1920") << QSize(1080, 1920) << false;
    QTest::newRow("1080x2340") << QSize(1080, 2340) << true;
    QTest::newRow("750x1334") << QSize(750, 1334) << false;
}

void TestFeeForm::columnStaysOnTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(bool, roomy);
    FeeForm app(ScreenTest::Device::Android, size);
    // The services box at its tallest: every combinable row.
    app.services({0, 1, 2, 3, 4});
    const DisplayObject* button = app.form->findByName(QStringLiteral("hesapla_btn"));
    // Box, button and input are each measured against the bottom of the screen, with the services
    // label at its longest.
    QVERIFY(app.areaBox().bottom() <= size.height());
    QVERIFY(button->y() + button->height() <= size.height());
    QVERIFY(app.form->yapi_st->viewPort().bottom() <= size.height());
    const DisplayObject* first = app.form->findByName(QStringLiteral("sube_mc"));
    const DisplayObject* second = app.form->findByName(QStringLiteral("ilce_mc"));
    // The free space between the first two rows, from the bottom of one to the top of the next. On
    // a short screen the column is made to fit by narrowing this gap below 30 scaled units, but
    // not below 4, so the rows stay apart.
    const qreal gap = second->y() - (first->y() + first->height());
    if (roomy)
        QCOMPARE(gap, 30 * GeneralSettings::scaleFactor);
    else
        QVERIFY(gap < 30 * GeneralSettings::scaleFactor);
    QVERIFY(gap >= 4 * GeneralSettings::scaleFactor);
}

void TestFeeForm::areaZeroClearedOnFocus()
{
    FeeForm app;
    // Qt gives keyboard focus to widgets in a shown window, so without this the input could not
    // take it. Focus may also arrive later through the event loop, hence the waiting check after
    // the tap.
    app.form->yapi_st->widget()->window()->show();
    app.tap(QStringLiteral("yapi_mc"));
    QTRY_VERIFY(app.form->yapi_st->hasFocus());
    QCOMPARE(app.form->yapi_st->text(), QString());
    // Only digits, at most 30 of them.
    app.form->yapi_st->typeText("12a.5");
    // The letter and the point are dropped and the digits on both sides join: "12a.5" becomes 125,
    // not 12.
    QCOMPARE(app.form->yapi_st->text(), QString("125"));
    QCOMPARE(app.form->yapi_st->maxChars(), 30);
}

void TestFeeForm::checksInOrder_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("message");
    // The second column says how many inputs are filled, so with n filled it is check n + 1 that
    // must speak. All later inputs are missing too, and getting just this message is what proves
    // the order.
    QTest::newRow("1 branch") << 0 << "150" << "Lütfen ZUK merkez şubeyi seçiniz.";
    QTest::newRow("2 district") << 1 << "150" << "Lütfen proje uygulama bölgesini seçiniz.";
    QTest::newRow("3 group") << 2 << "150" << "Lütfen yapı grubunu seçiniz.";
    QTest::newRow("4 structure") << 3 << "150" << "Lütfen taşıyıcı sistemi seçiniz.";
    QTest::newRow("5 foundation") << 4 << "150" << "Lütfen temel sistemi seçiniz.";
    QTest::newRow("6 repetition") << 5 << "150" << "Lütfen proje yineleme katsayısını seçiniz.";
    QTest::newRow("7 services") << 6 << "150" << "Lütfen hizmet bölümlerini seçiniz.";
    QTest::newRow("8 area empty") << 7 << "" << "Lütfen yapı alanını düzgün giriniz.";
    QTest::newRow("8 area 0") << 7 << "0" << "Lütfen yapı alanını düzgün giriniz.";
    // The check looks at the text and not at its value: "0" is refused, while "00" passes and is
    // sent as it is.
    QTest::newRow("00 passes") << 8 << "00" << "";
}

void TestFeeForm::checksInOrder()
{
    QFETCH(int, filled);
    QFETCH(QString, area);
    QFETCH(QString, message);
    FeeForm app;
    Inputs in;
    in.ilce = 1;
    in.alan = area;
    app.fill(filled, in);
    // Typed for each row, also where fill() stops before the area. The form starts with "0", which
    // would itself be refused.
    app.typeArea(area);
    // Keeps the passing row at its request, so the test ends there and does not go on to a result.
    app.platform.service.hold("getpuo");
    app.tap(QStringLiteral("hesapla_btn"));
    if (message.isEmpty()) {
        QCOMPARE(app.platform.service.heldCount("getpuo"), 1);
        QCOMPARE(app.platform.service.last("getpuo").value("ya"), QString("00"));
        return;
    }
    QCOMPARE(app.platform.dialogs.current().kind, QString("alert"));
    QCOMPARE(app.platform.dialogs.current().title, UYARI);
    QCOMPARE(app.platform.dialogs.current().message, message);
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
    // A failed check must stop before the request and before the wait overlay, which no reply
    // would take down.
    QCOMPARE(app.platform.service.count("getpuo"), 0);
    QVERIFY(!app.loaderShown());
}

void TestFeeForm::requestPerGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("bms");
    // One row for each group the form offers. The expected bms is the first character of the
    // group's name: "3-A" gives "3", so groups that differ only in the letter ask for the same
    // rate.
    for (int g = 0; g < Hesap_db::yapiGrubu_vc.size(); ++g)
        QTest::newRow(qPrintable(Hesap_db::yapiGrubu_vc.at(g))) << g << Hesap_db::yapiGrubu_vc.at(g).left(1);
}

void TestFeeForm::requestPerGroup()
{
    QFETCH(int, group);
    QFETCH(QString, bms);
    FeeForm app;
    // Recording has to start before the button is tapped, or the event that raises the overlay
    // would be missed.
    auto& nav = app.record(QStringLiteral("HesapMakinesi"));
    Inputs in;
    in.yapiGrup = group;
    // The leading zero shows that the area is sent as typed and not turned into a number first.
    in.alan = QStringLiteral("0150");
    app.fillAll(in);
    // With the reply held back, the overlay is still up when it is checked.
    app.platform.service.hold("getpuo");
    app.tap(QStringLiteral("hesapla_btn"));

    const auto request = app.platform.service.last("getpuo");
    QCOMPARE(request.names(), (QStringList{"do", "ya", "bms"}));
    QCOMPARE(request.value("ya"), QString("0150"));
    QCOMPARE(request.value("bms"), bms);
    // The wait overlay over the page, the area input gone under it.
    QCOMPARE(nav.ids.last(), QString("LoaderOn"));
    QCOMPARE(nav.params.last().value("msg"), QString("Hesaplama Yapılıyor.\n\nLütfen Bekleyiniz."));
    QCOMPARE(nav.params.last().value("load"), QString("1"));
    QVERIFY(app.loaderShown());
    QVERIFY(!app.fieldShown());
}

void TestFeeForm::withoutNativeDialogs()
{
    // Without native dialogs the boxes have no picker to open, so each tap steps to the next
    // option instead.
    FeeForm app(ScreenTest::Device::Desktop);
    app.platform.dialogs.setAvailable(false);
    // Each tap takes the next option, from nothing to the first.
    app.tap(QStringLiteral("sube_mc"));
    QCOMPARE(app.form->sube_txt->text(), Hesap_db::projeSube_vc.at(0));
    app.tap(QStringLiteral("sube_mc"));
    QCOMPARE(app.form->sube_txt->text(), Hesap_db::projeSube_vc.at(1));
    // Two options and three taps: first, second, and round to the first again.
    app.tap(QStringLiteral("temel_mc"));
    app.tap(QStringLiteral("temel_mc"));
    app.tap(QStringLiteral("temel_mc"));
    QCOMPARE(app.form->temel_txt->text(), QString("Yüzeysel Temel"));
    // The repetition box stops at the fourth row: its fifth needs the number dialog.
    QStringList labels;
    // Six taps for four reachable rows. Unlike the foundation box, this one does not start over:
    // the fifth and sixth taps leave it at "4. Uygulama".
    for (int i = 0; i < 6; ++i) {
        app.tap(QStringLiteral("projeYineleme_mc"));
        labels << app.form->projeYineleme_txt->text();
    }
    QCOMPARE(labels, (QStringList{"1. Uygulama", "2. Uygulama", "3. Uygulama", "4. Uygulama", "4. Uygulama",
                                  "4. Uygulama"}));
    QCOMPARE(app.form->projeYineleme_num, 3);
    // A failed check shows nothing and sends nothing; "Tadilat" asks nothing.
    app.tap(QStringLiteral("hesapla_btn"));
    QCOMPARE(app.platform.service.count("getpuo"), 0);
    app.services({8});
    QCOMPARE(app.form->hizmet_txt->text(), QString("Tadilat"));
    QVERIFY(!app.platform.dialogs.isOpen());
}

void TestFeeForm::resultViewsAndWayBack()
{
    FeeForm app;
    // The reply is the fee rate as plain text with a decimal point. The page writes its amounts
    // the Turkish way, with points between thousands and a comma before the decimals.
    app.platform.service.reply("getpuo", "2.5");
    app.fillAll();
    app.tap(QStringLiteral("hesapla_btn"));

    // The project view, over the form, under the form's title.
    QVERIFY(app.result->isVisible());
    QVERIFY(app.form->isVisible());
    QVERIFY(!app.fieldShown());
    QVERIFY(!app.loaderShown());
    QCOMPARE(app.hub->title_mc->text(), QString("Proje ve F.M.H. Bedelleri"));
    QCOMPARE(app.result->proje_txt->text(), QString("225.914,06 TL"));
    QCOMPARE(app.result->detay_txt->text(), Hesap_db::hesapCarpanPuDetay);
    // The two detail texts write the same amount differently, "630,00 TL " here and "630 TL" for
    // the supervision, which also shows which of them is on the page.
    QVERIFY(app.result->detay_txt->text().contains("BM = 630,00 TL \n"));
    QVERIFY(!app.result->fenni_txt->isVisible());
    QVERIFY(app.result->fenni_btn->isVisible());
    const auto* fenniTitle = app.result->findByName(QStringLiteral("fenni_title"));
    const auto* detayTitle = app.result->findByName(QStringLiteral("detay_title"));
    // While the supervision fee is hidden, the details move up into its place, title on title and
    // text on text. The supervision view below puts them under the fee again, so both positions
    // depend on which view is showing.
    QCOMPARE(detayTitle->y(), fenniTitle->y());
    QCOMPARE(app.result->detay_txt->y(), app.result->fenni_txt->y());
    QVERIFY(app.result->cevir_btn->y() > app.result->fenni_btn->y());

    // The red button: both fees and the supervision's details.
    app.tap(QStringLiteral("fenni_btn"));
    QVERIFY(app.result->fenni_txt->isVisible());
    QCOMPARE(app.result->fenni_txt->text(), QString("150.609,38 TL"));
    QCOMPARE(app.result->detay_txt->text(), Hesap_db::hesapCarpanFuDetay);
    QVERIFY(app.result->detay_txt->text().contains("BM = 630 TL\n"));
    QVERIFY(!app.result->fenni_btn->isVisible());
    QVERIFY(detayTitle->y() > app.result->fenni_txt->y());
    // The detail text differs in height between the views, so the button is placed from the bottom
    // of the text and must be placed again at each switch.
    QVERIFY(app.result->cevir_btn->y() > app.result->detay_txt->y() + app.result->detay_txt->height());

    // "Yeniden Hesapla": the form as it was, its area input back.
    app.tap(QStringLiteral("cevir_btn"));
    QVERIFY(!app.result->isVisible());
    QVERIFY(app.form->isVisible());
    QVERIFY(app.fieldShown());
    QCOMPARE(app.form->yapi_st->text(), QString("150"));
    QCOMPARE(app.form->yapiGrup_txt->text(), QString("3-A"));
    QCOMPARE(app.hub->title_mc->text(), QString("Proje ve F.M.H. Bedelleri"));

    // One input changed and computed again: the project view again, with the red button.
    app.services({6});
    app.tap(QStringLiteral("hesapla_btn"));
    QVERIFY(app.result->isVisible());
    QVERIFY(app.result->fenni_btn->isVisible());
    // The supervision view was open before the way back. A new calculation has to start from the
    // project view again, with the fee's text already set although it is hidden.
    QVERIFY(!app.result->fenni_txt->isVisible());
    QCOMPARE(app.result->proje_txt->text(), QString("26.578,13 TL"));
    QCOMPARE(app.result->fenni_txt->text(), QString("88.593,75 TL"));

    // The back key: to the form, then to the list.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.result->isVisible());
    QVERIFY(app.form->isVisible());
    QVERIFY(app.fieldShown());
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.form->isVisible());
    QVERIFY(!app.fieldShown());
    QCOMPARE(app.hub->title_mc->text(), QString("Hesaplama Araçları"));
}

void TestFeeForm::reopeningResets()
{
    FeeForm app;
    app.fillAll();
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    // Hidden, the inputs stay; opened again, they are gone, the services' ticks with them.
    QCOMPARE(app.form->sube_txt->text(), Hesap_db::projeSube_vc.at(0));
    app.openForm();
    QCOMPARE(app.form->sube_txt->text(), QString("Seçiniz"));
    QCOMPARE(app.form->hizmet_txt->text(), QString("Seçiniz"));
    QCOMPARE(app.form->yapi_st->text(), QString("0"));
    // The rows are static data and outlive the page, so without this reset the overlay would open
    // with old ticks under a label saying "Seçiniz".
    for (const PickerItem& item : Hesap_db::hizmet_ar)
        QVERIFY(!item.secim.value_or(false));
    QCOMPARE(app.form->projeYineleme_num, -1);
}

void TestFeeForm::unusableReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "  \n";
    QTest::newRow("not a number") << "r=x";
    // A number in form, but too large for a double, so converting it gives no finite rate to
    // calculate with.
    QTest::newRow("beyond a double") << "1e999";
}

void TestFeeForm::unusableReply()
{
    QFETCH(QString, reply);
    FeeForm app;
    app.platform.service.reply("getpuo", reply);
    app.fillAll();
    app.tap(QStringLiteral("hesapla_btn"));
    // The request itself succeeded, so the overlay must be taken down on this path too, and the
    // form stays in use with its input back.
    QVERIFY(!app.loaderShown());
    QVERIFY(app.fieldShown());
    QVERIFY(!app.result->isVisible());
    QCOMPARE(app.platform.dialogs.current().title, UYARI);
    QCOMPARE(app.platform.dialogs.current().message,
             QString("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."));
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Tamam"});
    // The stored fee is static, so it could show up in a later result. Empty means that nothing
    // was calculated from the reply.
    QVERIFY(Hesap_db::projeUcreti.isEmpty());
}

void TestFeeForm::transportFailure()
{
    FeeForm app;
    app.platform.service.fail("getpuo");
    app.fillAll();
    app.tap(QStringLiteral("hesapla_btn"));
    QVERIFY(!app.loaderShown());
    QVERIFY(app.fieldShown());
    QVERIFY(!app.result->isVisible());
    // A lost connection has a title of its own, different from the warning for a reply that cannot
    // be used. The inputs stay, so the member can try again without filling the form anew.
    QCOMPARE(app.platform.dialogs.current().title, QString("Bağlantı Sağlanamadı!"));
    QCOMPARE(app.form->sube_txt->text(), Hesap_db::projeSube_vc.at(0));
}

// The back key works under the wait overlay: the form goes, and its reply must neither lay the
// result page over the list nor float the area input over it, but the overlay must go.
void TestFeeForm::replyAfterBackKey()
{
    FeeForm app;
    app.fillAll();
    app.platform.service.hold("getpuo");
    app.tap(QStringLiteral("hesapla_btn"));
    QVERIFY(app.loaderShown());
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.form->isVisible());
    // Leaving the form does not end the wait: the overlay belongs to the request and goes when its
    // reply comes.
    QVERIFY(app.loaderShown());

    QVERIFY(app.platform.service.release("getpuo", "2.5"));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.loaderShown());
    QVERIFY(!app.result->isVisible());
    QVERIFY(!app.fieldShown());
    QCOMPARE(app.hub->title_mc->text(), QString("Hesaplama Araçları"));
    // The rate was a good one, 2.5, so an empty fee shows that the reply was dropped because the
    // form had gone, and not because it could not be read.
    QVERIFY(Hesap_db::projeUcreti.isEmpty());
}

// A long pause takes the overlay down with every screen; the member opens the form afresh, and
// the home page has an overlay of its own up when the old reply comes.

void TestFeeForm::replyAfterReopening()
{
    FeeForm app;
    app.fillAll();
    app.platform.service.hold("getpuo");
    app.tap(QStringLiteral("hesapla_btn"));
    app.platform.lifecycle.deactivate();
    // The pause is made with the fake clock between deactivate and activate, so the shell sees 301
    // seconds go by without the test waiting for them.
    app.platform.clock.advance(301 * 1000);
    app.platform.lifecycle.activate();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.loaderShown());
    app.navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart"));
    app.openForm();
    QVERIFY(app.form->isVisible());
    // This overlay is raised by the home page and not by the calculation. A reply that simply took
    // down whatever overlay is up would remove it too early, which the check after the release
    // would show.
    NavigationEvent::loaderOn(app.screen(QStringLiteral("AnaSayfa")), QStringLiteral("Lütfen bekleyiniz."));

    QVERIFY(app.platform.service.release("getpuo", "2.5"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.loaderShown());
    QVERIFY(!app.result->isVisible());
    // The form is open and visible again, so visibility alone cannot tell the old request from a
    // new one. The late reply must be recognised as belonging to the earlier opening, or it would
    // lay a result over an empty form.
    QCOMPARE(app.form->sube_txt->text(), QString("Seçiniz"));
    QVERIFY(Hesap_db::projeUcreti.isEmpty());
}

// Supplies main() with a Qt application that has widgets, which the area input needs. The moc
// output is included below because the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestFeeForm)
#include "test_fee_form.moc"
