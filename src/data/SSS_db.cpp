#include "data/SSS_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"

namespace {
const Holders::Registration registration(&SSS_db::reset);
}  // namespace

QList<SSSRecord> SSS_db::list_ar;
int SSS_db::list_selected;
QList<SSSReadRecord> SSS_db::read_ar;

void SSS_db::readTopics(const QString& reply)
{
    QList<SSSRecord> topics;
    for (const ReplyRecord& record : ServiceReply::records(reply))
        topics.append(SSSRecord{record.field(0), record.field(1), record.field(2), record.field(3), record.field(4),
                                record.field(5)});
    list_ar = topics;
}

void SSS_db::readThread(const QString& reply)
{
    QList<SSSReadRecord> entries;
    for (const ServiceReply::PlacedRecord& piece : ServiceReply::placedRecords(reply)) {
        const ReplyRecord& r = piece.record;
        // The topic has no id of its own in the reply, so its fields sit one place earlier than an
        // answer's: the author's id is field 1 here and field 2 below. The fourth field is a title
        // only in this layout.
        if (piece.position == 0)
            entries.append(SSSReadRecord{QString(), r.field(1), r.field(2), r.field(0), r.field(3), r.field(4)});
        else
            entries.append(SSSReadRecord{r.field(0), r.field(2), r.field(3), r.field(1), QString(), r.field(4)});
    }
    read_ar = entries;
}

QString SSS_db::selectedId()
{
    // Catches the start value -1 as well as an index left past the end by a shorter list.
    if (list_selected < 0 || list_selected >= list_ar.size())
        return QString();
    return list_ar.at(list_selected).id;
}

void SSS_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    read_ar.clear();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (SSS_db::reset(), true);
}
