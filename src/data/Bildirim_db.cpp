#include "data/Bildirim_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&Bildirim_db::reset);
}  // namespace

QList<BildirimRecord> Bildirim_db::list_ar;
bool Bildirim_db::list_refresh;

void Bildirim_db::readNotifications(const QString& reply, double fresh)
{
    if (reply.isEmpty())
        return;
    QList<BildirimRecord> notices;
    // NaN compares false: a badge that is no number bolds nothing.
    double left = fresh;
    for (const ReplyRecord& record : ServiceReply::records(reply)) {
        BildirimRecord notice;
        notice.tarih = record.field(0);
        notice.msg = record.field(1);
        // A missing icon field is the service's plain notice; an empty one reads as 0.
        notice.id = record.has(2) ? record.number(2) : 1;
        notice.web = record.field(3);
        notice.bold = left > 0;
        left -= 1;
        notices.append(notice);
    }
    list_ar = notices;
}

void Bildirim_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Bildirim_db::reset(), true);
}
