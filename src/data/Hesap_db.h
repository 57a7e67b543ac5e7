#pragma once
#include "component/PickerList/PickerItem.h"
#include "data/ProjeSubeRecord.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The calculators' tables and state; nothing of it is saved on the device.
class Hesap_db {
public:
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

    static void reset();
};
