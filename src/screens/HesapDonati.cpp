/*
 * Works out one of three reinforcement values from the other two. The member leaves the wanted
 * field empty; cevir checks the entries and passes them to the service, and hesapSonuc writes the
 * reply into the empty field and into the result block. The page's Kind supplies the labels,
 * messages, units and the request itself, so one class serves several calculations. An index from
 * 0 to 2 means the same field in all of these.
 */
#include "screens/HesapDonati.h"
#include "data/Hesap_db.h"
#include "net/service/PhpData.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include <cmath>

namespace {
const auto scaled = GeneralSettings::scaled;
const QString CLOSE = QStringLiteral("Kapat");
const QString ALL_FILLED = QStringLiteral("Hesaplanmasını istediğiniz alanı boş bırakınız.");
const QString TOO_MANY_EMPTY = QStringLiteral("Sadece hesaplanmasını istediğiniz alanı boş bırakabilirsiniz.");
const QString FAILED = QStringLiteral("Hesaplama sırasında bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
const QString BOX_NAMES[3] = {QStringLiteral("kesit_mc"), QStringLiteral("cap_mc"), QStringLiteral("adet_mc")};
const QString FIELD_NAMES[3] = {QStringLiteral("kesit_st"), QStringLiteral("cap_st"), QStringLiteral("adet_st")};

void warn(const QString& message) { Dialogs::alert(Dialogs::WARNING_TITLE, message, CLOSE); }
}  // namespace

HesapDonati::HesapDonati(const QString& name, Kind kind) : HesapSayfa(name), m_kind(std::move(kind)) {}

bool HesapDonati::isEmptyValue(const QString& text) { return Hesap_db::isEmptyReinforcementValue(text); }

void HesapDonati::drawGame()
{
    qreal top = scaled(FIRST_TOP);
    for (int i = 0; i < 3; ++i) {
        m_blocks[size_t(i)] = addBlok(BOX_NAMES[i], m_kind.labels[size_t(i)], top);
        // The native field shows the number; the drawn value stays hidden beneath it.
        m_blocks[size_t(i)].value->setVisible(false);
        m_fields[size_t(i)] =
            addField(m_blocks[size_t(i)], NativeTextField::Keyboard::NumbersAndPunctuation, m_kind.restricts[size_t(i)]);
        m_fields[size_t(i)]->setObjectName(FIELD_NAMES[i]);
        // The field pointer is captured by value, so each box keeps its own field after the loop
        // has moved on.
        m_blocks[size_t(i)].box->onTap([field = m_fields[size_t(i)]] { field->assignFocus(); });
        top = m_blocks[size_t(i)].bottom() + scaled(BLOCK_GAP);
    }
    DisplayObject* button = addButton(QStringLiteral("cevir_btn"), QStringLiteral("Hesapla"),
                                      m_blocks[2].bottom() + scaled(20));
    button->onTap([this] { cevir(); });
    m_sonuc = addBlok(QStringLiteral("sonuc_mc"), QStringLiteral("Sonuç"), button->y() + button->height() + scaled(30),
                      2, m_kind.resultBoxHeight);
    m_sonuc.value->setName(QStringLiteral("sonuc_txt"));
}

void HesapDonati::initialize()
{
    // An earlier result no longer matches the fields once they are reset, so it is hidden.
    setBlokVisible(m_sonuc, false);
    for (NativeTextField* field : m_fields) {
        field->setText(QStringLiteral("0"));
        field->setVisible(true);
    }
    setVisible(true);
}

QString HesapDonati::resultText() const { return m_sonuc.value->text(); }
bool HesapDonati::resultShown() const { return m_sonuc.value->isVisible(); }

void HesapDonati::cevir()
{
    QStringList values;
    int empty = 0;
    for (NativeTextField* field : m_fields) {
        const QString text = field->text();
        const bool isEmpty = isEmptyValue(text);
        // Whatever counts as empty is turned into an empty string, so the number check and the
        // request see a single form of "not given".
        values << (isEmpty ? QString() : text);
        if (isEmpty)
            ++empty;
    }
    // An empty text passes, since it marks the value to be calculated; other text must read as a
    // number.
    const auto notANumber = [](const QString& text) { return !text.isEmpty() && std::isnan(FormatUtil::readNumber(text)); };
    if (notANumber(values[0])) {
        warn(m_kind.firstFieldMessage);
        return;
    }
    // The third field is checked just for kinds that have a message for it.
    if (!m_kind.thirdFieldMessage.isEmpty() && notANumber(values[2])) {
        warn(m_kind.thirdFieldMessage);
        return;
    }
    // One empty field is required. Entries of 5, 12 and nothing go on to the service; three filled
    // fields, or two empty ones, end in a warning.
    if (empty == 0) {
        warn(ALL_FILLED);
        return;
    }
    if (empty >= 2) {
        warn(TOO_MANY_EMPTY);
        return;
    }
    hesapService(values);
}

void HesapDonati::hesapService(const QStringList& values)
{
    // One of the three values is empty here, and its place tells the request which one is wanted.
    const PhpData::Pairs pairs = m_kind.request(values[0], values[1], values[2]);
    // The member's: nothing waits on it, the page stays usable, and every reply of this login fills
    // in when it comes, by the fields as they are then, even hidden (the next opening resets them).
    PhpData::request(
        login().receiver(), pairs, [this](const QString& reply) { hesapSonuc(reply); }, [] { warn(FAILED); });
}

void HesapDonati::hesapSonuc(const QString& reply)
{
    // Looked up before the reply is written, because writing it fills the field that is being
    // searched for. A negative index means there is no field to fill, and the result then gets no
    // unit.
    const int filled = Hesap_db::reinforcementField({m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text()});
    if (filled >= 0)
        m_fields[size_t(filled)]->setText(reply);
    const QString unit = filled >= 0 ? m_kind.units[size_t(filled)] : QString();
    // The third field is read again after the write above, so when it was the empty one, its text
    // here is the reply itself.
    m_sonuc.value->setText(Hesap_db::readReinforcement(reply, unit, m_kind.barCount, m_fields[2]->text()));
    setBlokVisible(m_sonuc, true);
}
