#pragma once
#include "component/PickerList/PickerItem.h"
#include "data/HesapBirimRecord.h"
#include "data/HesapBirimTablosu.h"
#include "data/HesapMenuRecord.h"
#include "data/ProjeSubeRecord.h"
#include <QHash>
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

    // --- The replies of the calculators ---

    // A "gethesap" reply is the converted amount as the service wrote it, and is shown so, even
    // when it is no number.
    static QString readConversion(const QString& reply);

    // A reinforcement field counts as left empty when it holds nothing or "0".
    static bool isEmptyReinforcementValue(const QString& text);

    // The field a "gdt" or "pkda" reply goes into: the first of the page's three field texts that
    // is empty; -1 when the member filled every one while the request ran.
    static int reinforcementField(const QStringList& fields);

    // The result line of a "gdt" or "pkda" reply, the missing value as the service wrote it: the
    // reply, a blank and the unit of the field it went into. With barCount the line goes on with
    // the bars in 100 of width, from the spacing (the third field as it reads once the reply is in).
    static QString readReinforcement(const QString& reply, const QString& unit, bool barCount,
                                     const QString& spacing);

    // What lasts for the run goes back to how the app starts: the first row, the default units,
    // no service chosen and no fee computed.
    static void reset();

    // --- The project and site-supervision fee calculator ---

    // The branch offices in alphabetical order, and their districts with the district
    // coefficients, in the same order.
    static const QStringList projeSube_vc;
    static const QList<ProjeSubeRecord> projeSubeIl_ar;

    // The building groups and the cost years (newest first), and the unit cost per square metre
    // of each group, keyed by the year's text. The costs up to 2005 are in the old currency and
    // are used as they stand.
    static const QStringList yapiGrubu_vc;
    static const QStringList yapiGrubu_yil_vc;
    static const QHash<QString, QList<double>> yapiGrubu_maliyet;

    // Structure and foundation systems; the structure coefficient of structure s on foundation t
    // is entry s + t + 2 of tasiyici_katsayi.
    static const QStringList tasiyici_vc;
    static const QStringList temel_vc;
    static const QList<double> tasiyici_katsayi;

    // The repetition rows, the coefficient of 1 to 99 applications (entry n - 1), and the
    // increments that build it for larger counts.
    static const QStringList projeYineleme_vc;
    static const QList<double> projeYineleme_artis;
    static const QList<double> projeYineleme_katsayi;

    // The service sections, handed to the picker overlay as they are (it ticks them in place),
    // and each section's share of the fee beside them, row for row.
    static QList<PickerItem> hizmet_ar;
    static const QList<double> hizmet_num;

    // The last computation's fees as money texts and their detail texts.
    static QString projeUcreti;
    static QString fenniMesuliyetUcreti;
    static QString hesapCarpanPuDetay;
    static QString hesapCarpanFuDetay;
};
