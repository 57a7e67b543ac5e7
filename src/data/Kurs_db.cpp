#include "data/Kurs_db.h"

QList<KursRecord> Kurs_db::list_ar;
int Kurs_db::list_selected;
bool Kurs_db::list_refresh;

void Kurs_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Kurs_db::reset(), true);
}
