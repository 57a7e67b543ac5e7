#include "data/Etkinlik_db.h"

QList<EtkinlikRecord> Etkinlik_db::list_ar;
QList<EtkinlikRecord> Etkinlik_db::gecmis_ar;
int Etkinlik_db::list_selected;
bool Etkinlik_db::list_refresh;
QString Etkinlik_db::share_msg;
QString Etkinlik_db::share_link;
QImage Etkinlik_db::share_img;

void Etkinlik_db::reset()
{
    list_ar.clear();
    gecmis_ar.clear();
    list_selected = -1;
    list_refresh = true;
    share_msg.clear();
    share_link.clear();
    share_img = QImage();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Etkinlik_db::reset(), true);
}
