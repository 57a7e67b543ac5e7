/*
 * Converts an amount between two units of the quantity named by hesapTuru. Opening the page resets
 * the amount and the result, and picking a unit stores the choice and converts at once, while a
 * typed amount waits for a tap on the button. cevir asks the service and falls back to localResult
 * when the request fails; both paths end in hesapSonuc. Picker answers and replies are tied to the
 * current opening, which initialize renews.
 */
#include "screens/HesapAlan.h"
#include "data/Hesap_db.h"
#include "net/service/CalculatorsClient.h"
#include "net/service/PhpData.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const QString CONFIRM = QStringLiteral("Çevir");
const QString CANCEL = QStringLiteral("Vazgeç");
constexpr qreal INACTIVE_OPACITY = 0.5;
}  // namespace

HesapAlan::HesapAlan() : HesapSayfa(QStringLiteral("HesapAlan")) {}

void HesapAlan::drawGame()
{
    m_miktar = addBlok(QStringLiteral("miktar_mc"), QStringLiteral("Miktar Giriniz"), scaled(FIRST_TOP));
    // The native field shows the amount; the drawn value only places it.
    m_miktar.value->setVisible(false);
    // The field is made at the end of drawGame; the handler reads the member at the tap, so
    // binding it here is fine.
    m_miktar.box->onTap([this] { m_amount->assignFocus(); });
    m_birim = addBlok(QStringLiteral("birim_mc"), QStringLiteral("Birim"), m_miktar.bottom() + scaled(BLOCK_GAP));
    // The button becomes active as soon as the picker is asked for, even if the member then leaves
    // the unit as it was.
    m_birim.box->onTap([this] {
        setCevirActive(true);
        chooseUnit(true);
    });
    m_cbirim = addBlok(QStringLiteral("cbirim_mc"), QStringLiteral("Çevirilecek Birim"),
                       m_birim.bottom() + scaled(BLOCK_GAP));
    m_cbirim.box->onTap([this] {
        setCevirActive(true);
        chooseUnit(false);
    });

    for (const Blok* blok : {&m_birim, &m_cbirim}) {
        const qreal width = scaled(150);
        const qreal height = scaled(70);
        // The badge is centred on its box's height: in a box 110 high, a badge of 70 starts 20
        // below the top. It takes no taps, which leaves the whole box as one target.
        DisplayObject* badge = ScreenFrame::button(
            this, blok->box->name() + QStringLiteral("_degistir"),
            QRectF(screenWidth() - scaled(20) - width, blok->box->y() + (blok->box->height() - height) / 2, width, height),
            ColorSettings::button_blue, QStringLiteral("Değiştir"), FontSettings::textSize(25));
        badge->setTapEnabled(false);
    }

    m_cevir = addButton(QStringLiteral("cevir_btn"), CONFIRM, m_cbirim.bottom() + scaled(20));
    // The button still receives taps while it is dimmed, so the state is checked here.
    m_cevir->onTap([this] {
        if (m_cevirActive)
            cevir();
    });
    // The size is kept now because setCevirActive clears the button's drawing before it fills it
    // again. The rectangle is in the button's own coordinates, hence the origin at 0, 0.
    m_cevirRect = QRectF(QPointF(0, 0), QSizeF(m_cevir->width(), m_cevir->height()));
    m_sonuc = addBlok(QStringLiteral("sonuc_mc"), QStringLiteral("Sonuç"), m_cevir->y() + m_cevirRect.height() + scaled(30),
                      2);

    m_amount = addField(m_miktar, NativeTextField::Keyboard::Number, QStringLiteral("0-9"));
    // A changed amount makes the shown result out of date, so converting is allowed again.
    m_amount->onChange = [this] { setCevirActive(true); };
}

// Looked up afresh on each call, so it follows the current key. It is empty for a key without a
// table, and callers then stop.
std::optional<HesapBirimTablosu> HesapAlan::table() const { return Hesap_db::birimTablosu(hesapTuru); }

void HesapAlan::initialize(const QString& key)
{
    // A conversion asked before this opening would show a result for units and an amount that are
    // no longer on the page. One asked in this opening still fills the result after the page was
    // hidden (the next opening hides it again), so the opening is not ended with the page.
    opening().renew();
    setCevirActive(true);
    // Must be set before updateData, which finds the units by this key.
    hesapTuru = key;
    m_sonuc.value->setText(QStringLiteral("1"));
    setBlokVisible(m_sonuc, false);
    updateData(false);
    m_amount->setText(QStringLiteral("1"));
    m_amount->setVisible(true);
    setVisible(true);
}

void HesapAlan::disposeTemporarily()
{
    // An open picker belongs to this page and must not stay up once it is hidden.
    Dialogs::closePicker();
    HesapSayfa::disposeTemporarily();
}

QString HesapAlan::fromText() const { return m_birim.value->text(); }
QString HesapAlan::toText() const { return m_cbirim.value->text(); }
QString HesapAlan::resultText() const { return m_sonuc.value->text(); }
bool HesapAlan::resultShown() const { return m_sonuc.value->isVisible(); }

void HesapAlan::setCevirActive(bool active)
{
    m_cevirActive = active;
    m_cevir->graphics().clear();
    m_cevir->graphics().fillRect(m_cevirRect, ColorSettings::logo_color, active ? 1.0 : INACTIVE_OPACITY);
}

void HesapAlan::chooseUnit(bool from)
{
    const std::optional<HesapBirimTablosu> units = table();
    if (!units)
        return;
    // Points at the stored selection of the chosen side, so the answer below updates the table's
    // own state and not a copy.
    int* selected = from ? units->fromSelected : units->toSelected;
    // A choice belongs to the opening that offered it: it never converts on a page opened since.
    const QPointer<QObject> offered = opening().current();
    Dialogs::pick(QString(), *units->vc, *selected, CONFIRM, CANCEL, [this, offered, selected](int index) {
        if (!offered)
            return;
        *selected = index;
        // Writes the new name into its box and converts straight away, without a tap on the
        // button.
        updateData(true);
    });
}

void HesapAlan::updateData(bool convert)
{
    const std::optional<HesapBirimTablosu> units = table();
    if (!units)
        return;
    m_birim.value->setText(units->from().name);
    m_cbirim.value->setText(units->to().name);
    if (convert)
        cevir();
}

void HesapAlan::cevir()
{
    // Dimmed until the amount changes, a unit box is tapped or the page is opened again, so the
    // same conversion is not sent twice by repeated taps.
    setCevirActive(false);
    Dialogs::closePicker();
    const std::optional<HesapBirimTablosu> units = table();
    if (!units)
        return;
    // The factors and the amount are copied here, and the fallback captures them. If the request
    // fails later, the device computes what was asked, not what the page holds by then.
    const QString b1 = units->from().sonuc;
    const QString b2 = units->to().sonuc;
    const QString amount = m_amount->text();
    // This opening's (see initialize): each reply, or the device's result on a failure, shows as
    // it comes, the last one staying.
    PhpData::request(
        opening().receiver(), CalculatorsClient::convert(b1, b2, amount),
        [this](const QString& reply) { hesapSonuc(Hesap_db::readConversion(reply)); },
        [this, b1, b2, amount] { hesapSonuc(localResult(b1, b2, amount)); });
}

QString HesapAlan::localResult(const QString& fromFactor, const QString& toFactor, const QString& amount)
{
    // Factors of 1000 and 10 with an amount of 2 give 1000 / 10 x 2 = 200.
    const double value =
        FormatUtil::readNumber(fromFactor) / FormatUtil::readNumber(toFactor) * FormatUtil::readNumber(amount);
    return FormatUtil::numberText(value);
}

void HesapAlan::hesapSonuc(const QString& text)
{
    m_sonuc.value->setText(text);
    // The result block is hidden at each opening and appears with the first result.
    setBlokVisible(m_sonuc, true);
}
