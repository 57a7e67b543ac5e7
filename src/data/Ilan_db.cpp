#include "data/Ilan_db.h"

QList<IlanRecord> Ilan_db::list_ar;
int Ilan_db::list_selected;
bool Ilan_db::list_refresh;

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
