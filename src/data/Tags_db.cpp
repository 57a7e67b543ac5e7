#include "data/Tags_db.h"
#include "data/Holders.h"

namespace {
const Holders::Registration registration(&Tags_db::reset);
}  // namespace

QList<TagRecord> Tags_db::list_ar;

void Tags_db::readTopicNames(const QString& names)
{
    QList<TagRecord> topics;
    const QStringList pieces = names.split(QLatin1Char(','));
    for (qsizetype i = 0; i < pieces.size(); ++i)
        topics.append({QStringLiteral("tag%1").arg(i + 1), QStringLiteral("1"),
                       pieces.at(i) + QStringLiteral(" Bildirimleri")});
    list_ar = topics;
}

void Tags_db::reset() { list_ar.clear(); }

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Tags_db::reset(), true);
}
