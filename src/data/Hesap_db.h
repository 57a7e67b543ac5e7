#pragma once
#include "data/HesapBirimRecord.h"
#include "data/HesapBirimTablosu.h"
#include "data/HesapMenuRecord.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The calculators' tables and state; nothing of it is saved on the device.
class Hesap_db {
public:
    // --- The calculator list ---

    // The eleven rows of the list, in list order; the hub opens a page by the row's index.
    static const QList<HesapMenuRecord> menu_ar;
    // The row tapped last: the row writes it, the hub reads it when it opens the page.
    static int menu_selected;

    // --- The unit conversions ---

    // One table per quantity: the unit names (the picker's options), the rows with their factor
    // texts, and the chosen "from" and "to" indexes, which last for the run.
    static const QStringList alan_vc;
    static const QList<HesapBirimRecord> alan_ar;
    static int alan_1_selected;
    static int alan_2_selected;

    static const QStringList hacim_vc;
    static const QList<HesapBirimRecord> hacim_ar;
    static int hacim_1_selected;
    static int hacim_2_selected;

    static const QStringList uzun_vc;
    static const QList<HesapBirimRecord> uzun_ar;
    static int uzun_1_selected;
    static int uzun_2_selected;

    static const QStringList tekilYuk_vc;
    static const QList<HesapBirimRecord> tekilYuk_ar;
    static int tekilYuk_1_selected;
    static int tekilYuk_2_selected;

    static const QStringList duzgunYuk_vc;
    static const QList<HesapBirimRecord> duzgunYuk_ar;
    static int duzgunYuk_1_selected;
    static int duzgunYuk_2_selected;

    static const QStringList duzgunAlanYuk_vc;
    static const QList<HesapBirimRecord> duzgunAlanYuk_ar;
    static int duzgunAlanYuk_1_selected;
    static int duzgunAlanYuk_2_selected;

    static const QStringList gerilim_vc;
    static const QList<HesapBirimRecord> gerilim_ar;
    static int gerilim_1_selected;
    static int gerilim_2_selected;

    static const QStringList moment_vc;
    static const QList<HesapBirimRecord> moment_ar;
    static int moment_1_selected;
    static int moment_2_selected;

    // The table a converter page opens with that key ("alan" .. "moment"; "duzgunYayili" and
    // "duzgunAlan" name the line-load and area-load tables); none for another key.
    static std::optional<HesapBirimTablosu> birimTablosu(const QString& pageKey);

    // What lasts for the run goes back to how the app starts: the first row, the default units.
    static void reset();

    // --- The project and site-supervision fee calculator ---
};
