#include "data/Uyari_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include "utils/FormatUtil.h"

namespace {
const Holders::Registration registration(&Uyari_db::reset);
}  // namespace

QList<UyariRecord> Uyari_db::list_ar;
bool Uyari_db::list_refresh;

QString Uyari_db::alertMessage(const QString& days)
{
    // NaN compares false, so a field that is no number gives no alert.
    if (FormatUtil::readNumber(days) < 30)
        return QStringLiteral("Son ") + days + QStringLiteral(" Gün");
    return QString();
}

void Uyari_db::readCertificates(const QString& reply)
{
    const ReplyRecord record = ServiceReply::single(reply);
    const auto field = [&record](int position) { return record.field(position - 1); };   // counted from 1
    QList<UyariRecord> cards;
    // NaN compares false, so a days field that is no number gives no card.
    if (field(1) != QLatin1String("0") && FormatUtil::readNumber(field(3)) > 0)
        cards.append({1, QStringLiteral("Serbest DORANE Belgesi (SİM)"), QStringLiteral("Durum : Aktif"), field(2),
                      alertMessage(field(3))});
    if (field(4) != QLatin1String("0") && FormatUtil::readNumber(field(6)) > 0)
        cards.append({1, QStringLiteral("İşyeri Tescil Belgesi (İTB)"), field(4), field(5), alertMessage(field(6))});
    list_ar = cards;
    list_refresh = true;
}

void Uyari_db::readWarnings(const QString& reply)
{
    const ReplyRecord record = ServiceReply::single(reply);
    const auto field = [&record](int position) { return record.field(position - 1); };   // counted from 1
    QList<UyariRecord> cards;
    // NaN compares false, so a days field that is no number gives no card.
    if (field(1) != QLatin1String("0") && FormatUtil::readNumber(field(3)) > 0)
        cards.append({1, QStringLiteral("Serbest DORANE Belgesi (SİM)"), QStringLiteral("Durum : Aktif"), field(2),
                      alertMessage(field(3))});
    if (!field(6).isEmpty())
        cards.append({1, QStringLiteral("İşyeri Tescil Belgesi (İTB)"), field(6), UyariRecord::NO_DATES, QString()});
    list_ar = cards;
    list_refresh = true;
}

void Uyari_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Uyari_db::reset(), true);
}
