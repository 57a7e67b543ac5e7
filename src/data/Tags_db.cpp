#include "data/Tags_db.h"

QList<TagRecord> Tags_db::list_ar;

void Tags_db::reset() { list_ar.clear(); }

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Tags_db::reset(), true);
}
