/*
 * Turns a job ad reply into the shared list of ads. The start values are applied once at load and
 * again whenever Holders::resetAll() runs the registered reset.
 */
#include "data/Ilan_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&Ilan_db::reset);
}  // namespace

QList<IlanRecord> Ilan_db::list_ar;
int Ilan_db::list_selected;
bool Ilan_db::list_refresh;

void Ilan_db::readJobList(const QString& reply)
{
    QList<IlanRecord> ads;
    for (const ReplyRecord& r : ServiceReply::records(reply))
        ads.append(IlanRecord{r.field(0), r.field(1), r.field(2), r.field(3), r.field(4), r.field(5), r.field(6),
                              r.field(7), r.field(8)});
    // A reply without records empties the list; list_selected and list_refresh keep their values.
    list_ar = ads;
}

void Ilan_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Ilan_db::reset(), true);
}
