#include "data/Mevzuat_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&Mevzuat_db::reset);
}  // namespace

QList<MevzuatRecord> Mevzuat_db::list_ar;
bool Mevzuat_db::list_refresh;

void Mevzuat_db::readDocuments(const QString& reply)
{
    QList<MevzuatRecord> documents;
    for (const ReplyRecord& r : ServiceReply::records(reply))
        documents.append(MevzuatRecord{r.field(0), r.field(1)});
    list_ar = documents;
}

void Mevzuat_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Mevzuat_db::reset(), true);
}
