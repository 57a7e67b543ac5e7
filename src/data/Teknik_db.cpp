#include "data/Teknik_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include <algorithm>

namespace {
const Holders::Registration registration(&Teknik_db::reset);
}  // namespace

QList<TeknikRecord> Teknik_db::list_ar;
int Teknik_db::list_selected;
bool Teknik_db::list_refresh;

void Teknik_db::readCatalogue(const QString& reply)
{
    QList<TeknikRecord> documents;
    for (const ReplyRecord& r : ServiceReply::records(reply))
        documents.append(TeknikRecord{r.field(0), r.field(1), r.field(2)});
    // QString's own ordering compares UTF-16 code units, case-sensitive.
    std::stable_sort(documents.begin(), documents.end(), [](const TeknikRecord& a, const TeknikRecord& b) {
        if (a.group != b.group)
            return a.group < b.group;
        return a.name < b.name;
    });
    list_ar = documents;
}

bool Teknik_db::ungrouped(const QString& group) { return group.isEmpty() || group == QLatin1String("-"); }

void Teknik_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Teknik_db::reset(), true);
}
