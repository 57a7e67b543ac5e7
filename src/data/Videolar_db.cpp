#include "data/Videolar_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&Videolar_db::reset);
}  // namespace

QList<VideoRecord> Videolar_db::list_ar;
bool Videolar_db::list_refresh;

void Videolar_db::readVideos(const QString& reply)
{
    QList<VideoRecord> videos;
    for (const ReplyRecord& r : ServiceReply::records(reply))
        videos.append(VideoRecord{r.field(0), r.field(1), r.field(2)});
    list_ar = videos;
}

void Videolar_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Videolar_db::reset(), true);
}
