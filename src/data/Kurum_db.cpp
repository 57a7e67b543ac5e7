/*
 * Turns a partner institution reply into the shared list. Its reset is registered with Holders and
 * also run once at load, after the members above it are initialised.
 */
#include "data/Kurum_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&Kurum_db::reset);
}  // namespace

QList<KurumRecord> Kurum_db::list_ar;
int Kurum_db::list_selected;
bool Kurum_db::list_refresh;

void Kurum_db::readFoundations(const QString& reply)
{
    QList<KurumRecord> institutions;
    for (const ReplyRecord& r : ServiceReply::records(reply))
        institutions.append(KurumRecord{r.field(0), r.field(1), r.field(2), r.field(3), r.field(4), r.field(5),
                                        r.field(6), r.field(7)});
    // The list is replaced as a whole, so a reply without records empties it.
    list_ar = institutions;
}

void Kurum_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Kurum_db::reset(), true);
}
