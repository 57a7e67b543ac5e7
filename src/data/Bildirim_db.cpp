#include "data/Bildirim_db.h"

QList<BildirimRecord> Bildirim_db::list_ar;
bool Bildirim_db::list_refresh;

void Bildirim_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Bildirim_db::reset(), true);
}
