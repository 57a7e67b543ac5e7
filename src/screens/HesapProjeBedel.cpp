#include "screens/HesapProjeBedel.h"
#include "component/PickerList/PickerOptions.h"
#include "data/Hesap_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/CalculatorsClient.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/AppScene.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;

// Eight rows under the hub's title bar: smaller faces than the converters', the values wrapping
// short of the arrows.
const HesapSayfa::Yazi FACES{.captionSize = 25, .valueSize = 28, .valueWidthLess = 80};
const QColor LINE_GREY(0xB8, 0xBB, 0xBC);
constexpr qreal HESAPLA_WIDTH = 150;   // design pixels; the area input keeps clear of it
constexpr qreal HESAPLA_HEIGHT = 70;

const QString SUBE = QStringLiteral("sube_mc");
const QString ILCE = QStringLiteral("ilce_mc");
const QString YAPI_GRUP = QStringLiteral("yapiGrup_mc");
const QString TASIYICI = QStringLiteral("tasiyici_mc");
const QString TEMEL = QStringLiteral("temel_mc");
const QString YINELEME = QStringLiteral("projeYineleme_mc");
const QString HIZMET = QStringLiteral("hizmet_mc");
const QString YAPI = QStringLiteral("yapi_mc");
const QString HESAPLA = QStringLiteral("hesapla_btn");

// updateData stores the picker rows below this one as they are; row 4 itself is never stored, it
// only leads to the number dialog.
constexpr int YINELEME_SAYI_SATIRI = 4;   // "5 ve daha büyük uygulama": the count is typed
constexpr int YINELEME_EN_COK_HANE = 3;

// "A,B" gives two names, a string without a comma gives one. ilce_num is an index into this split,
// so it means something only together with sube_num.
QStringList ilceler(int sube) { return Hesap_db::projeSubeIl_ar.value(sube).ilce.split(u','); }
}  // namespace

HesapProjeBedel::HesapProjeBedel() : HesapSayfa(QStringLiteral("HesapProjeBedel"), FACES) {}

HesapProjeBedel::~HesapProjeBedel() = default;

// ---- Display ----------------------------------------------------------------------------------

HesapSayfa::Blok HesapProjeBedel::addRow(const QString& boxName, const QString& caption, qreal top, bool arrow)
{
    Blok row = addBlok(boxName, caption, top);
    row.value->setName(QString(boxName).replace(QStringLiteral("_mc"), QStringLiteral("_txt")));
    drawBox(row, 2 * row.caption->textHeight() + scaled(40));
    if (arrow)
        addArrow(screenWidth() - scaled(20), row.box);
    return row;
}

Asset* HesapProjeBedel::addArrow(qreal right, const DisplayObject* box)
{
    auto* icon = new Asset(QStringLiteral("downIcon"));
    icon->setTapEnabled(false);
    icon->setScale(GeneralSettings::scaleFactor);
    icon->setPos(right - icon->width(), box->y() + (box->height() - icon->height()) / 2);
    addChild(icon);
    return icon;
}

// The rows stand 30 apart where the screen is tall enough for the whole column, its services box
// at its tallest included; on a shorter screen they close up, so that the area and "Hesapla" stay
// on it.
qreal HesapProjeBedel::rowGap() const
{
    QStringList every;
    for (const PickerItem& item : Hesap_db::hizmet_ar)
        if (item.select != QLatin1String("0"))
            every << item.name;
    const qreal caption = textHeight(Face::Caption, QStringLiteral("A"));
    const qreal boxes = 6 * (2 * caption + scaled(40)) + caption
                        + textHeight(Face::Value, every.join(QStringLiteral(", "))) + scaled(40)
                        + areaBoxHeight(caption, textHeight(Face::Value, SECINIZ));
    // Eight gaps: under the title bar and above each row after the first.
    const qreal room = Stage::current()->size().height() - scaled(ScreenFrame::TITLE_BAR_HEIGHT) - boxes;
    return std::clamp(room / 8, scaled(4), scaled(30));
}

void HesapProjeBedel::drawGame()
{
    const qreal W = screenWidth();
    m_gap = rowGap();
    qreal top = scaled(ScreenFrame::TITLE_BAR_HEIGHT) + m_gap;

    m_sube = addRow(SUBE, QStringLiteral("ZUK MERKEZ ŞUBE"), top);
    sube_txt = m_sube.value;
    m_sube.box->onTap([this] {
        pickerList(m_sube.caption->text(), Hesap_db::projeSube_vc, sube_num, [this](int i) { subeChosen(i); });
    });
    m_ilce = addRow(ILCE, QStringLiteral("PROJE UYGULAMA BÖLGESİ"), m_sube.bottom() + m_gap);
    ilce_txt = m_ilce.value;
    m_ilce.box->onTap([this] { ilceClick(); });

    // The group on the left half, the cost year on the right, parted by a line.
    top = m_ilce.bottom() + m_gap;
    m_yapiGrup = addRow(YAPI_GRUP, QStringLiteral("YAPI GRUBU"), top, false);
    yapiGrup_txt = m_yapiGrup.value;
    // One box for both halves: where the tap lands decides which list opens.
    m_yapiGrup.box->onTapAt([this](const QPointF& at) {
        if (at.x() > screenWidth() / 2)
            pickInto(m_yilTitle->text(), Hesap_db::yapiGrubu_yil_vc, yapiYil_num, yapiYil_txt);
        else
            pickInto(m_yapiGrup.caption->text(), Hesap_db::yapiGrubu_vc, yapiGrup_num, yapiGrup_txt);
    });
    yapiGrup_txt->setBoxWidth(W / 2 - scaled(60));
    m_yapiGrup.caption->setBoxWidth(W / 2 - scaled(40));
    addArrow(W / 2 - scaled(10), m_yapiGrup.box);
    addArrow(W - scaled(20), m_yapiGrup.box);
    auto* parting = new DisplayObject(QStringLiteral("yapiGrup_line"));
    parting->setTapEnabled(false);
    parting->graphics().fillRect(QRectF(W / 2 + scaled(10), top, 2, m_yapiGrup.box->height()), LINE_GREY);
    addChild(parting);
    m_yilTitle = addText(QStringLiteral("yapiYil_title"), Face::Caption, QStringLiteral("BİRİM MALİYET YILI"),
                         W / 2 + scaled(30), top, W / 2 - scaled(50));
    yapiYil_txt = addText(QStringLiteral("yapiYil_txt"), Face::Value, Hesap_db::yapiGrubu_yil_vc.first(),
                          W / 2 + scaled(30), top + m_yilTitle->textHeight() + scaled(10), W / 2 - scaled(80));

    m_tasiyici = addRow(TASIYICI, QStringLiteral("TAŞIYICI SİSTEMİ"), m_yapiGrup.bottom() + m_gap);
    tasiyici_txt = m_tasiyici.value;
    m_tasiyici.box->onTap(
        [this] { pickInto(m_tasiyici.caption->text(), Hesap_db::tasiyici_vc, tasiyici_num, tasiyici_txt); });
    m_temel = addRow(TEMEL, QStringLiteral("TEMEL SİSTEMİ"), m_tasiyici.bottom() + m_gap);
    temel_txt = m_temel.value;
    m_temel.box->onTap([this] { pickInto(m_temel.caption->text(), Hesap_db::temel_vc, temel_num, temel_txt); });
    m_projeYineleme = addRow(YINELEME, QStringLiteral("PROJE YİNELEME KATSAYISI"), m_temel.bottom() + m_gap);
    projeYineleme_txt = m_projeYineleme.value;
    m_projeYineleme.box->onTap([this] {
        pickerList(m_projeYineleme.caption->text(), Hesap_db::projeYineleme_vc,
                   projeYineleme_num > 3 ? YINELEME_SAYI_SATIRI : projeYineleme_num,
                   [this](int i) { yinelemeChosen(i); });
    });
    m_hizmet = addRow(HIZMET, QStringLiteral("HİZMET BÖLÜMLERİ"), m_projeYineleme.bottom() + m_gap);
    hizmet_txt = m_hizmet.value;
    m_hizmet.box->onTap([this] { hizmetPicker(); });

    // The area row: the native input stands where its value label would be. The services box
    // above it grows with the services, and the row follows it (yapiTextUpdate).
    m_yapi = addBlok(YAPI, QStringLiteral("YAPI ALANI (m2)"), m_hizmet.bottom() + m_gap);
    m_yapi.value->setName(QStringLiteral("yapi_txt"));
    m_yapi.value->setVisible(false);
    drawAreaBox(false);
    yapi_st = addField(m_yapi, NativeTextField::Keyboard::Number, QStringLiteral("0-9"),
                       {.widthLess = HESAPLA_WIDTH + 20, .viewCentred = true});
    m_yapi.box->onTap([this] { yapi_st->assignFocus(); });
    // The bar turns blue while the member types; a lone "0" makes way for the typing.
    yapi_st->onFocusIn = [this] {
        drawAreaBox(true);
        if (yapi_st->text() == QLatin1String("0"))
            yapi_st->setText(QString());
    };
    yapi_st->onFocusOut = [this] { drawAreaBox(false); };

    const qreal middle = m_yapi.box->y() + m_yapi.box->height() / 2;
    const QRectF button(W - scaled(20) - scaled(HESAPLA_WIDTH), middle - scaled(HESAPLA_HEIGHT) / 2,
                        scaled(HESAPLA_WIDTH), scaled(HESAPLA_HEIGHT));
    m_hesaplaBtn = ScreenFrame::button(this, HESAPLA, button, ColorSettings::logo_color, QStringLiteral("Hesapla"),
                                       textSize(23));
    m_hesaplaBtn->onTap([this] { hesapla(); });
}

qreal HesapProjeBedel::areaBoxHeight(qreal caption, qreal valueLine) { return caption + valueLine + scaled(50); }

void HesapProjeBedel::drawAreaBox(bool active)
{
    drawBox(m_yapi, areaBoxHeight(m_yapi.caption->textHeight(), m_yapi.valueLineHeight), active);
}

// Redraws the services box as high as its text and moves the area row below it.
void HesapProjeBedel::yapiTextUpdate()
{
    drawBox(m_hizmet, m_hizmet.caption->textHeight() + hizmet_txt->textHeight() + scaled(40));
    const qreal dy = m_hizmet.bottom() + m_gap - m_yapi.box->y();
    if (dy == 0)
        return;
    const std::initializer_list<DisplayObject*> row{m_yapi.box, m_yapi.caption, m_yapi.value, m_hesaplaBtn};
    for (DisplayObject* part : row)
        part->setY(part->y() + dy);
    yapi_st->setViewPort(yapi_st->viewPort().translated(0, dy));
}

// ---- Opening and closing ----------------------------------------------------------------------

void HesapProjeBedel::initialize()
{
    opening().renew();
    // An overlay that the shell hid with the calculators reported nothing; its listener goes.
    if (m_pickerListener >= 0 && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = -1;
    resetData();
    yapi_st->setText(QStringLiteral("0"));
    yapi_st->setVisible(true);
    drawAreaBox(false);
    setVisible(true);
}

void HesapProjeBedel::resetData()
{
    sube_num = ilce_num = yapiGrup_num = tasiyici_num = temel_num = projeYineleme_num = -1;
    yapiYil_num = 0;
    puo_num = 0;
    yapiYil_txt->setText(Hesap_db::yapiGrubu_yil_vc.at(yapiYil_num));
    for (TextLabel* label : {hizmet_txt, projeYineleme_txt, temel_txt, tasiyici_txt, yapiGrup_txt, ilce_txt, sube_txt})
        label->setText(SECINIZ);
    for (PickerItem& item : Hesap_db::hizmet_ar)
        item.secim = false;
    yapiTextUpdate();
}

void HesapProjeBedel::disposeTemporarily()
{
    opening().end();
    HesapSayfa::disposeTemporarily();
}

void HesapProjeBedel::showText(bool visible)
{
    if (visible)
        showInputs();
    else
        setInputsVisible(false);
}

// ---- Taps and pickers -------------------------------------------------------------------------

// The district waits for the branch; a branch of one district has nothing to pick.
void HesapProjeBedel::ilceClick()
{
    if (sube_txt->text() == SECINIZ) {
        Dialogs::alert(Dialogs::WARNING_TITLE, QStringLiteral("Lütfen önce ZUK merkez şubeyi seçiniz."), Dialogs::OK);
        return;
    }
    const QStringList names = ilceler(sube_num);
    if (names.size() > 1) {
        pickerList(m_ilce.caption->text(), names, ilce_num, [this](int i) {
            ilce_num = i;
            ilce_txt->setText(ilceler(sube_num).value(i));
        });
    }
}

// The picker titled as the box's row; its choice goes to chosen, the row's own.
void HesapProjeBedel::pickerList(const QString& title, const QStringList& options, int start,
                                 std::function<void(int index)> chosen)
{
    pick(title, options, start, QStringLiteral("Tamam"), QStringLiteral("Vazgeç"), std::move(chosen));
}

// A row whose choice is only kept and shown: options is one of Hesap_db's tables.
void HesapProjeBedel::pickInto(const QString& title, const QStringList& options, int& chosenNum, TextLabel* label)
{
    pickerList(title, options, chosenNum, [&options, &chosenNum, label](int i) {
        chosenNum = i;
        label->setText(options.at(i));
    });
}

// A new branch starts its district afresh: the only one when it has one, else none yet.
void HesapProjeBedel::subeChosen(int i)
{
    sube_num = i;
    sube_txt->setText(Hesap_db::projeSube_vc.at(i));
    ilce_num = 0;
    const QStringList names = ilceler(i);
    ilce_txt->setText(names.size() == 1 ? names.first() : SECINIZ);
}

void HesapProjeBedel::yinelemeChosen(int i)
{
    if (i < YINELEME_SAYI_SATIRI) {
        projeYineleme_num = i;
        projeYineleme_txt->setText(Hesap_db::projeYineleme_vc.at(i));
        return;
    }
    // The count is typed; without the dialog the box keeps what it had.
    const QPointer<QObject> offered = opening().current();
    Dialogs::numberEntry(QStringLiteral("Proje Yinelem Sayisi"), QStringLiteral("Lütfen uygulama sayısını giriniz"),
                         QStringLiteral("Tamam"), QStringLiteral("Vazgeç"), QStringLiteral("5"), YINELEME_EN_COK_HANE,
                         [this, offered](const QString& text) {
                             if (offered)
                                 projeYenilemeInputText(text);
                         });
}

// A typed count of applications: 1 to 4 stand for their picker rows, larger counts for
// themselves. Only a whole number from 1 counts; anything else leaves the box as it was (a
// fraction or a negative count has no coefficient, and a count is at most three digits long).
void HesapProjeBedel::projeYenilemeInputText(const QString& text)
{
    if (text.isEmpty() || text.size() > YINELEME_EN_COK_HANE)
        return;
    // Compared with the ASCII digits directly, because QChar::isDigit also accepts digits of other
    // scripts; signs, points and spaces fail here too.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return;
    const int sayi = text.toInt();
    if (sayi < 1)
        return;
    // Typing "3" stores 2, the same as the third picker row, while "12" stores 12. Neither this
    // nor updateData stores 4, so 0 to 3 are rows and 5 upwards are counts.
    projeYineleme_num = sayi <= 4 ? sayi - 1 : sayi;
    projeYineleme_txt->setText(text + QStringLiteral(". Uygulama"));
}

// ---- The services overlay ---------------------------------------------------------------------

void HesapProjeBedel::hizmetPicker()
{
    // A native input would stay above the overlay, so it is hidden first and comes back in
    // pickerListShowControl.
    setInputsVisible(false);
    PickerOptions::SELECT_DATA = -1;
    // Set before the event goes out, because the shell may fill the overlay while send runs. It
    // points at the shared list itself, not at a copy.
    PickerOptions::ARRAY_DATA = &Hesap_db::hizmet_ar;
    // The shell makes the overlay when it is first asked for, so the listener goes on it after.
    NavigationEvent::send(this, NavigationId::PickerListStart);
    DisplayObject* overlay = AppScene::PICKER_LIST;
    if (!overlay)
        return;
    // An overlay closed without an answer leaves its listener behind; a second one beside it would
    // handle the next answer twice.
    if (m_pickerListener >= 0)
        overlay->removeEventListener(m_pickerListener);
    m_pickerListener = overlay->addEventListener(DataEvent::DATA, [this](Event& e) {
        pickerListShowControl(static_cast<DataEvent&>(e).text());
    });
}

void HesapProjeBedel::pickerListShowControl(const QString& result)
{
    if (AppScene::PICKER_LIST && m_pickerListener >= 0)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = -1;

    // A cancel skips this block and keeps the flags as they were. Otherwise the answer is the
    // complete new selection, so the flags are all cleared before the listed ones are set.
    if (result != QLatin1String("vazgec")) {
        for (PickerItem& item : Hesap_db::hizmet_ar)
            item.secim = false;
        // An index is followed by a comma: "0,2," splits into "0", "2" and an empty tail, which
        // removeLast drops. An empty answer still splits into one empty piece, so there is one to
        // remove, and no service stays chosen.
        QStringList pieces = result.split(u',');
        pieces.removeLast();
        for (const QString& piece : std::as_const(pieces)) {
            bool isNumber = false;
            // toInt gives 0 on failure, so without isNumber an unreadable piece would choose the
            // first service.
            const int index = piece.toInt(&isNumber);
            if (isNumber && index >= 0 && index < Hesap_db::hizmet_ar.size())
                Hesap_db::hizmet_ar[index].secim = true;
        }
    }
    showInputs();

    // Rebuilt from the flags even after a cancel, in the list's order and not that of the taps; a
    // secim that holds no value counts as not chosen.
    QStringList names;
    for (const PickerItem& item : std::as_const(Hesap_db::hizmet_ar))
        if (item.secim.value_or(false))
            names << item.name;
    hizmet_txt->setText(names.isEmpty() ? SECINIZ : names.join(QStringLiteral(", ")));
    // The answer changes nothing in the computation.
    if (hizmet_txt->text() == QLatin1String("Tadilat"))
        Dialogs::confirm(Dialogs::WARNING_TITLE, QStringLiteral("Tadilat yapının tümünde mi yapılacak?"),
                         QStringLiteral("Evet"), QStringLiteral("Hayır"), {}, Dialogs::WithoutDialogs::DoNothing);
    yapiTextUpdate();
}

// ---- Checks, request and computation ----------------------------------------------------------

void HesapProjeBedel::hesapla()
{
    const QList<QPair<const TextLabel*, QString>> checks = {
        {sube_txt, QStringLiteral("Lütfen ZUK merkez şubeyi seçiniz.")},
        {ilce_txt, QStringLiteral("Lütfen proje uygulama bölgesini seçiniz.")},
        {yapiGrup_txt, QStringLiteral("Lütfen yapı grubunu seçiniz.")},
        {tasiyici_txt, QStringLiteral("Lütfen taşıyıcı sistemi seçiniz.")},
        {temel_txt, QStringLiteral("Lütfen temel sistemi seçiniz.")},
        {projeYineleme_txt, QStringLiteral("Lütfen proje yineleme katsayısını seçiniz.")},
        {hizmet_txt, QStringLiteral("Lütfen hizmet bölümlerini seçiniz.")},
    };
    for (const auto& [label, message] : checks) {
        if (label->text() == SECINIZ) {
            Dialogs::alert(Dialogs::WARNING_TITLE, message, Dialogs::OK);
            return;
        }
    }
    const QString alan = yapi_st->text();
    if (alan.isEmpty() || alan == QLatin1String("0")) {
        Dialogs::alert(Dialogs::WARNING_TITLE, QStringLiteral("Lütfen yapı alanını düzgün giriniz."), Dialogs::OK);
        return;
    }

    // This opening's: the rate is for the form as it is filled now. The back key works under the
    // wait overlay, so an answer may find the form left, or opened afresh after a long pause or a
    // logout; it then only takes its own overlay down.
    waitRequest(opening(), QStringLiteral("Hesaplama Yapılıyor.\n\nLütfen Bekleyiniz."),
                CalculatorsClient::feeRate(alan, ProjeBedelHesabi::bms(yapiGrup_num)),
                [this](const QString& reply) { return phpSuccess(reply); });
}

// Copies the form's state as it is when called. puo_num has to be set before, or the fees would be
// computed with a rate of 0 or that of an earlier request.
ProjeBedelHesabi::Girdi HesapProjeBedel::girdi() const
{
    ProjeBedelHesabi::Girdi g;
    g.alan = yapi_st->text();
    g.yil = yapiYil_txt->text();
    g.yapiGrup = yapiGrup_num;
    g.tasiyici = tasiyici_num;
    g.temel = temel_num;
    g.yineleme = projeYineleme_num;
    g.sube = sube_num;
    g.ilce = ilce_num;
    g.puo = puo_num;
    return g;
}

ServiceScreen::AfterReply HesapProjeBedel::phpSuccess(const QString& reply)
{
    // An empty reply (also what the client delivers when a hand-over failed) or one that is no
    // number is no fee rate: no fee is shown for it.
    const double puo = FormatUtil::readNumber(reply);
    if (reply.trimmed().isEmpty() || !std::isfinite(puo)) {
        Dialogs::alert(Dialogs::WARNING_TITLE, Dialogs::UNEXPECTED_ERROR, Dialogs::OK);
        return AfterReply::ShowInputs;
    }
    puo_num = puo;
    ProjeBedelHesabi::yaz(girdi());
    // The hub lays the result page over the form; the area input stays hidden under it.
    DataEvent done(QString(), DataEvent::DATA, false);
    dispatchEvent(done);
    return AfterReply::KeepInputsHidden;
}
