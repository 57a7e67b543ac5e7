#include "data/Hesap_db.h"

// --- The calculator list ---

const QList<HesapMenuRecord> Hesap_db::menu_ar = {
    {QStringLiteral("Proje ve F.M.H. Bedelleri")},
    {QStringLiteral("Genel Donatı Tahvili")},
    {QStringLiteral("Plaka Genişlik Donatı Alanı Hesabı")},
    {QStringLiteral("Tekil Yük")},
    {QStringLiteral("Düzgün Yayılı Yük")},
    {QStringLiteral("Düzgün Yayılı Alan Yükü")},
    {QStringLiteral("Gerilme veya Dayanım")},
    {QStringLiteral("Moment")},
    {QStringLiteral("Alan Ölçümleri")},
    {QStringLiteral("Hacim Ölçümleri")},
    {QStringLiteral("Uzunluk Ölçümleri")},
};

int Hesap_db::menu_selected = 0;

// --- The unit conversions ---
// Each factor is the size of one unit in its table's base unit (the row whose factor is "1"),
// written as the service expects it.

// alan: area
const QList<HesapBirimRecord> Hesap_db::alan_ar = {
    {QStringLiteral("Femtometrekare"), QStringLiteral("0.000000000000000000000000000001")},
    {QStringLiteral("Pikometrekare"), QStringLiteral("0.000000000000000000000001")},
    {QStringLiteral("Nanometrekare"), QStringLiteral("0.000000000000000001")},
    {QStringLiteral("Mikrometrekare"), QStringLiteral("0.000000000001")},
    {QStringLiteral("Milimetrekare"), QStringLiteral("0.000001")},
    {QStringLiteral("Santimetrekare"), QStringLiteral("0.0001")},
    {QStringLiteral("Desimetrekare"), QStringLiteral("0.01")},
    {QStringLiteral("Metrekare"), QStringLiteral("1")},
    {QStringLiteral("Dekametrekare"), QStringLiteral("100")},
    {QStringLiteral("Hektometrekare"), QStringLiteral("10000")},
    {QStringLiteral("Kilometrekare"), QStringLiteral("1000000")},
    {QStringLiteral("Megametrekare"), QStringLiteral("1000000000000")},
    {QStringLiteral("Gigametrekare"), QStringLiteral("1000000000000000000")},
    {QStringLiteral("Terametrekare"), QStringLiteral("1000000000000000000000000")},
    {QStringLiteral("Petametrekare"), QStringLiteral("1000000000000000000000000000000")},
};
const QStringList Hesap_db::alan_vc = {
    QStringLiteral("Femtometrekare"),
    QStringLiteral("Pikometrekare"),
    QStringLiteral("Nanometrekare"),
    QStringLiteral("Mikrometrekare"),
    QStringLiteral("Milimetrekare"),
    QStringLiteral("Santimetrekare"),
    QStringLiteral("Desimetrekare"),
    QStringLiteral("Metrekare"),
    QStringLiteral("Dekametrekare"),
    QStringLiteral("Hektometrekare"),
    QStringLiteral("Kilometrekare"),
    QStringLiteral("Megametrekare"),
    QStringLiteral("Gigametrekare"),
    QStringLiteral("Terametrekare"),
    QStringLiteral("Petametrekare"),
};
int Hesap_db::alan_1_selected = 0;
int Hesap_db::alan_2_selected = 1;

// hacim: volume
const QList<HesapBirimRecord> Hesap_db::hacim_ar = {
    {QStringLiteral("Mikrolitre"), QStringLiteral("0.000001")},
    {QStringLiteral("Mililitre"), QStringLiteral("0.001")},
    {QStringLiteral("Santilitre"), QStringLiteral("0.01")},
    {QStringLiteral("Desilitre"), QStringLiteral("0.1")},
    {QStringLiteral("Litre"), QStringLiteral("1")},
    {QStringLiteral("Dekalitre"), QStringLiteral("10")},
    {QStringLiteral("Hektolitre"), QStringLiteral("100")},
    {QStringLiteral("Kilolitre"), QStringLiteral("1000")},
    {QStringLiteral("Megalitre"), QStringLiteral("1000000")},
};
const QStringList Hesap_db::hacim_vc = {
    QStringLiteral("Mikrolitre"),
    QStringLiteral("Mililitre"),
    QStringLiteral("Santilitre"),
    QStringLiteral("Desilitre"),
    QStringLiteral("Litre"),
    QStringLiteral("Dekalitre"),
    QStringLiteral("Hektolitre"),
    QStringLiteral("Kilolitre"),
    QStringLiteral("Megalitre"),
};
int Hesap_db::hacim_1_selected = 0;
int Hesap_db::hacim_2_selected = 1;

// uzun: length
const QList<HesapBirimRecord> Hesap_db::uzun_ar = {
    {QStringLiteral("Femtometre"), QStringLiteral("0.000000000000001")},
    {QStringLiteral("Pikometre"), QStringLiteral("0.000000000001")},
    {QStringLiteral("Nanometre"), QStringLiteral("0.000000001")},
    {QStringLiteral("Mikrometre"), QStringLiteral("0.000001")},
    {QStringLiteral("Milimetre"), QStringLiteral("0.001")},
    {QStringLiteral("Santimetre"), QStringLiteral("0.01")},
    {QStringLiteral("Desimetre"), QStringLiteral("0.1")},
    {QStringLiteral("Metre"), QStringLiteral("1")},
    {QStringLiteral("Dekametre"), QStringLiteral("10")},
    {QStringLiteral("Hektometre"), QStringLiteral("100")},
    {QStringLiteral("Kilometre"), QStringLiteral("1000")},
    {QStringLiteral("Megametre"), QStringLiteral("1000000")},
    {QStringLiteral("Gigametre"), QStringLiteral("1000000000")},
    {QStringLiteral("Terametre"), QStringLiteral("1000000000000")},
    {QStringLiteral("Petametre"), QStringLiteral("1000000000000000")},
};
const QStringList Hesap_db::uzun_vc = {
    QStringLiteral("Femtometre"),
    QStringLiteral("Pikometre"),
    QStringLiteral("Nanometre"),
    QStringLiteral("Mikrometre"),
    QStringLiteral("Milimetre"),
    QStringLiteral("Santimetre"),
    QStringLiteral("Desimetre"),
    QStringLiteral("Metre"),
    QStringLiteral("Dekametre"),
    QStringLiteral("Hektometre"),
    QStringLiteral("Kilometre"),
    QStringLiteral("Megametre"),
    QStringLiteral("Gigametre"),
    QStringLiteral("Terametre"),
    QStringLiteral("Petametre"),
};
int Hesap_db::uzun_1_selected = 0;
int Hesap_db::uzun_2_selected = 1;

// tekilYuk: point load
const QList<HesapBirimRecord> Hesap_db::tekilYuk_ar = {
    {QStringLiteral("Newton"), QStringLiteral("101.97162129779")},
    {QStringLiteral("Kilonewton"), QStringLiteral("101971.62129779")},
    {QStringLiteral("Meganewton"), QStringLiteral("101971621.29779")},
    {QStringLiteral("Gram f"), QStringLiteral("1")},
    {QStringLiteral("Kilogram f"), QStringLiteral("1000")},
    {QStringLiteral("Ton"), QStringLiteral("1000000")},
};
const QStringList Hesap_db::tekilYuk_vc = {
    QStringLiteral("Newton"),
    QStringLiteral("Kilonewton"),
    QStringLiteral("Meganewton"),
    QStringLiteral("Gram f"),
    QStringLiteral("Kilogram f"),
    QStringLiteral("Ton"),
};
int Hesap_db::tekilYuk_1_selected = 0;
int Hesap_db::tekilYuk_2_selected = 3;

// duzgunYuk: line load; each per-metre unit is one hundredth of the matching per-centimetre unit
const QList<HesapBirimRecord> Hesap_db::duzgunYuk_ar = {
    {QStringLiteral("Newton/cm"), QStringLiteral("101.9716212978")},
    {QStringLiteral("Kilonewton/cm"), QStringLiteral("101971.6212978")},
    {QStringLiteral("Meganewton/cm"), QStringLiteral("101971621.2978")},
    {QStringLiteral("Newton/m"), QStringLiteral("1.019716212978")},
    {QStringLiteral("Kilonewton/m"), QStringLiteral("1019.716212978")},
    {QStringLiteral("Meganewton/m"), QStringLiteral("1019716.212978")},
    {QStringLiteral("gf/cm"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm"), QStringLiteral("1000")},
    {QStringLiteral("t/cm"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m"), QStringLiteral("0.01")},
    {QStringLiteral("kgf/m"), QStringLiteral("10")},
    {QStringLiteral("t/m"), QStringLiteral("10000")},
};
const QStringList Hesap_db::duzgunYuk_vc = {
    QStringLiteral("Newton/cm"),
    QStringLiteral("Kilonewton/cm"),
    QStringLiteral("Meganewton/cm"),
    QStringLiteral("Newton/m"),
    QStringLiteral("Kilonewton/m"),
    QStringLiteral("Meganewton/m"),
    QStringLiteral("gf/cm"),
    QStringLiteral("kgf/cm"),
    QStringLiteral("t/cm"),
    QStringLiteral("gf/m"),
    QStringLiteral("kgf/m"),
    QStringLiteral("t/m"),
};
int Hesap_db::duzgunYuk_1_selected = 0;
int Hesap_db::duzgunYuk_2_selected = 6;

// duzgunAlanYuk: area load
const QList<HesapBirimRecord> Hesap_db::duzgunAlanYuk_ar = {
    {QStringLiteral("Newton/cm2"), QStringLiteral("101.9716212978")},
    {QStringLiteral("Kilonewton/cm2"), QStringLiteral("101971.6212978")},
    {QStringLiteral("Meganewton/cm2"), QStringLiteral("101971621.2978")},
    {QStringLiteral("Newton/m2"), QStringLiteral("0.010197162129779")},
    {QStringLiteral("Kilonewton/m2"), QStringLiteral("10.197162129779")},
    {QStringLiteral("Meganewton/m2"), QStringLiteral("10197.162129779")},
    {QStringLiteral("gf/cm2"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm2"), QStringLiteral("1000")},
    {QStringLiteral("t/cm2"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m2"), QStringLiteral("0.0001")},
    {QStringLiteral("kgf/m2"), QStringLiteral("0.1")},
    {QStringLiteral("t/m2"), QStringLiteral("100")},
};
const QStringList Hesap_db::duzgunAlanYuk_vc = {
    QStringLiteral("Newton/cm2"),
    QStringLiteral("Kilonewton/cm2"),
    QStringLiteral("Meganewton/cm2"),
    QStringLiteral("Newton/m2"),
    QStringLiteral("Kilonewton/m2"),
    QStringLiteral("Meganewton/m2"),
    QStringLiteral("gf/cm2"),
    QStringLiteral("kgf/cm2"),
    QStringLiteral("t/cm2"),
    QStringLiteral("gf/m2"),
    QStringLiteral("kgf/m2"),
    QStringLiteral("t/m2"),
};
int Hesap_db::duzgunAlanYuk_1_selected = 0;
int Hesap_db::duzgunAlanYuk_2_selected = 6;

// gerilim: stress or strength
const QList<HesapBirimRecord> Hesap_db::gerilim_ar = {
    {QStringLiteral("Pascal"), QStringLiteral("0.010197162129779")},
    {QStringLiteral("Kilopascal"), QStringLiteral("10.197162129779")},
    {QStringLiteral("Megapascal"), QStringLiteral("10197.162129779")},
    {QStringLiteral("gf/cm2"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm2"), QStringLiteral("1000")},
    {QStringLiteral("t/cm2"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m2"), QStringLiteral("0.0001")},
    {QStringLiteral("kgf/m2"), QStringLiteral("0.1")},
    {QStringLiteral("t/m2"), QStringLiteral("100")},
};
const QStringList Hesap_db::gerilim_vc = {
    QStringLiteral("Pascal"),
    QStringLiteral("Kilopascal"),
    QStringLiteral("Megapascal"),
    QStringLiteral("gf/cm2"),
    QStringLiteral("kgf/cm2"),
    QStringLiteral("t/cm2"),
    QStringLiteral("gf/m2"),
    QStringLiteral("kgf/m2"),
    QStringLiteral("t/m2"),
};
int Hesap_db::gerilim_1_selected = 0;
int Hesap_db::gerilim_2_selected = 3;

// moment: moment
const QList<HesapBirimRecord> Hesap_db::moment_ar = {
    {QStringLiteral("kNcm"), QStringLiteral("1.0197162129779")},
    {QStringLiteral("kNm"), QStringLiteral("101.97162129779")},
    {QStringLiteral("kgf.m"), QStringLiteral("1")},
    {QStringLiteral("tcm"), QStringLiteral("10")},
    {QStringLiteral("tm"), QStringLiteral("1000")},
};
const QStringList Hesap_db::moment_vc = {
    QStringLiteral("kNcm"),
    QStringLiteral("kNm"),
    QStringLiteral("kgf.m"),
    QStringLiteral("tcm"),
    QStringLiteral("tm"),
};
int Hesap_db::moment_1_selected = 0;
int Hesap_db::moment_2_selected = 2;

std::optional<HesapBirimTablosu> Hesap_db::birimTablosu(const QString& pageKey)
{
    // Two keys of the list differ from the names of their tables.
    const auto table = [](const QStringList& vc, const QList<HesapBirimRecord>& ar, int& from, int& to) {
        return HesapBirimTablosu{&vc, &ar, &from, &to};
    };
    if (pageKey == QLatin1String("alan"))
        return table(alan_vc, alan_ar, alan_1_selected, alan_2_selected);
    if (pageKey == QLatin1String("hacim"))
        return table(hacim_vc, hacim_ar, hacim_1_selected, hacim_2_selected);
    if (pageKey == QLatin1String("uzun"))
        return table(uzun_vc, uzun_ar, uzun_1_selected, uzun_2_selected);
    if (pageKey == QLatin1String("tekilYuk"))
        return table(tekilYuk_vc, tekilYuk_ar, tekilYuk_1_selected, tekilYuk_2_selected);
    if (pageKey == QLatin1String("duzgunYayili"))
        return table(duzgunYuk_vc, duzgunYuk_ar, duzgunYuk_1_selected, duzgunYuk_2_selected);
    if (pageKey == QLatin1String("duzgunAlan"))
        return table(duzgunAlanYuk_vc, duzgunAlanYuk_ar, duzgunAlanYuk_1_selected, duzgunAlanYuk_2_selected);
    if (pageKey == QLatin1String("gerilim"))
        return table(gerilim_vc, gerilim_ar, gerilim_1_selected, gerilim_2_selected);
    if (pageKey == QLatin1String("moment"))
        return table(moment_vc, moment_ar, moment_1_selected, moment_2_selected);
    return std::nullopt;
}

void Hesap_db::reset()
{
    menu_selected = 0;
    alan_1_selected = 0;
    alan_2_selected = 1;
    hacim_1_selected = 0;
    hacim_2_selected = 1;
    uzun_1_selected = 0;
    uzun_2_selected = 1;
    tekilYuk_1_selected = 0;
    tekilYuk_2_selected = 3;
    duzgunYuk_1_selected = 0;
    duzgunYuk_2_selected = 6;
    duzgunAlanYuk_1_selected = 0;
    duzgunAlanYuk_2_selected = 6;
    gerilim_1_selected = 0;
    gerilim_2_selected = 3;
    moment_1_selected = 0;
    moment_2_selected = 2;
}

// --- The project and site-supervision fee calculator ---
