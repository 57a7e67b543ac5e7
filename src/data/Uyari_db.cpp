#include "data/Uyari_db.h"
#include "utils/FormatUtil.h"

QList<UyariRecord> Uyari_db::list_ar;
bool Uyari_db::list_refresh;

QString Uyari_db::alertMessage(const QString& days)
{
    // NaN compares false, so a field that is no number gives no alert.
    if (FormatUtil::readNumber(days) < 30)
        return QStringLiteral("Son ") + days + QStringLiteral(" Gün");
    return QString();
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
