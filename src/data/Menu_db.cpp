/*
 * Holds the tiles of the home grid and their badge counts. Tiles are found by id, because entries
 * can come and go and positions shift with them.
 */
#include "data/Menu_db.h"
#include "data/Holders.h"
#include "utils/FormatUtil.h"
#include <QPair>
#include <QString>
#include <limits>

namespace {
const Holders::Registration registration(&Menu_db::reset);
}  // namespace

QList<MenuEntry> Menu_db::list_ar;

QList<MenuEntry> Menu_db::builtInEntries()
{
    // This order is the order on the grid and does not follow the ids: AJANDA has id 5 but stands
    // ninth.
    const QList<QPair<int, QString>> tiles = {
        {INBOX, QStringLiteral("İletişim")},
        {KURS, QStringLiteral("Kurslar")},
        {ETKINLIK, QStringLiteral("Etkinlikler")},
        {ANKET, QStringLiteral("Anketler")},
        {BILDIRIM, QStringLiteral("Bildirimler")},
        {SSS, QStringLiteral("Forum")},
        {VIDEOLAR, QStringLiteral("Videolar")},
        {HESAP_MAKINESI, QStringLiteral("Hesaplama Araçları")},
        {AJANDA, QStringLiteral("Teknik Bilgiler")},
        {MEVZUAT, QStringLiteral("Mevzuat Belgeleri")},
        {ILAN, QStringLiteral("İş İlanları")},
        {KURUM, QStringLiteral("Anlaşmalı Kurumlar")},
        {BILDIRIM_AYARLARI, QStringLiteral("Bildirim Ayarları")},
        {UYARI, QStringLiteral("SİM ve İTB Uyarıları")},
    };
    QList<MenuEntry> entries;
    for (const auto& [id, name] : tiles)
        entries.append(MenuEntry{id, name, id, 0});
    return entries;
}

qsizetype Menu_db::indexOf(int id)
{
    for (qsizetype i = 0; i < list_ar.size(); ++i)
        if (list_ar.at(i).id == id)
            return i;
    return -1;
}

void Menu_db::setCount(int id, double count)
{
    // The index is looked up on each call, so a count for a tile that is currently absent is
    // dropped, not stored for later.
    const qsizetype index = indexOf(id);
    if (index >= 0)
        list_ar[index].count = FormatUtil::isCount(count) ? count : std::numeric_limits<double>::quiet_NaN();
}

// Replacing the whole list clears the badges and also brings back entries that were removed.
void Menu_db::reset() { list_ar = builtInEntries(); }

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Menu_db::reset(), true);
}
