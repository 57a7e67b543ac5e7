/*
 * Works out the two fees from the form's choices and the tables in Hesap_db, together with texts
 * that show each factor. hesapla() reads the shared tables and the chosen service rows but writes
 * nothing; yaz() runs it and stores the four texts. The tables and selections must therefore be
 * filled before either is called.
 */
#include "data/ProjeBedelHesabi.h"
#include "data/Hesap_db.h"
#include "utils/FormatUtil.h"
#include <QStringList>

namespace {
constexpr double IMHO = 0.75;
constexpr int PERFORMANS_ANALIZI = 6;
constexpr double PERFORMANS_HB = 0.1;
constexpr int YINELEME_TABLOSU = 99;

QString money(double value) { return FormatUtil::numberFormat(value, 2, true); }
QString text(double value) { return FormatUtil::numberText(value); }
}  // namespace

QString ProjeBedelHesabi::bms(int yapiGrup)
{
    return Hesap_db::yapiGrubu_vc.value(yapiGrup).section(u'-', 0, 0);
}

int ProjeBedelHesabi::yinelemeSayisi(int yineleme)
{
    // Picker rows 0 to 3 become 1 to 4 applications. A typed count passes unchanged, and so does
    // -1 for no choice.
    return yineleme >= 0 && yineleme <= 3 ? yineleme + 1 : yineleme;
}

double ProjeBedelHesabi::yinelemeKatsayisi(int sayi)
{
    // The table starts at one application, so a count of 1 reads entry 0. With no choice the index
    // is -2, and value() falls back to 0.
    if (sayi <= YINELEME_TABLOSU)
        return Hesap_db::projeYineleme_artis.value(sayi - 1);
    // For 100 applications this adds the first three increments and then 97 times 0.15, which is
    // 14.55. Adding step by step can differ in the last bits from one multiplication.
    double toplam = 0;
    for (int k = 0; k < sayi; ++k)
        toplam += k <= 2 ? Hesap_db::projeYineleme_katsayi.at(k) : 0.15;
    return toplam;
}

double ProjeBedelHesabi::hizmetKatsayisi()
{
    double toplam = 0;
    // hizmet_ar and hizmet_num are matched by row index, so their orders must agree. A row with no
    // selection set counts as not chosen.
    for (qsizetype i = 0; i < Hesap_db::hizmet_ar.size(); ++i)
        if (Hesap_db::hizmet_ar.at(i).secim.value_or(false))
            toplam += Hesap_db::hizmet_num.value(i);
    return toplam;
}

bool ProjeBedelHesabi::performansSecili()
{
    return Hesap_db::hizmet_ar.value(PERFORMANS_ANALIZI).secim.value_or(false);
}

ProjeBedelHesabi::Sonuc ProjeBedelHesabi::hesapla(const Girdi& girdi)
{
    const double ya = FormatUtil::readNumber(girdi.alan);
    // An unknown year or a group of -1 finds no cost and yields 0, which makes both fees 0.
    const double bm = Hesap_db::yapiGrubu_maliyet.value(girdi.yil).value(girdi.yapiGrup);
    // Both indexes start at -1, so the 2 brings the lowest sum to 0. Pairs with equal sums share a
    // coefficient: 0 and 1 read entry 3, as do 1 and 0.
    const double ysk = Hesap_db::tasiyici_katsayi.value(girdi.tasiyici + girdi.temel + 2);
    const double puo = girdi.puo;
    const double pyk = yinelemeKatsayisi(yinelemeSayisi(girdi.yineleme));
    const double hb = hizmetKatsayisi();
    const ProjeSubeRecord sube = Hesap_db::projeSubeIl_ar.value(girdi.sube);
    // The district index picks a coefficient by position, so both lists of the branch must keep
    // the same order.
    const double bk = FormatUtil::readNumber(sube.katsayi.split(u',').value(girdi.ilce));

    Sonuc sonuc;
    sonuc.pu = ya * bm * ysk * puo * IMHO * pyk * (performansSecili() ? PERFORMANS_HB : hb) * bk;
    // The 1 stands where PÜ has PYK, so repeated applications leave this fee unchanged. It also
    // keeps the summed HB when the performance row is chosen.
    sonuc.fu = ya * bm * ysk * puo * IMHO * 1 * hb * bk;
    sonuc.projeUcreti = money(sonuc.pu) + QStringLiteral(" TL");
    sonuc.fenniMesuliyetUcreti = money(sonuc.fu) + QStringLiteral(" TL");

    const QString puFormul = QStringLiteral("PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK\n\n");
    sonuc.puDetay = puFormul + QStringLiteral("YA = ") + text(ya) + QStringLiteral(" m2\n") + QStringLiteral("BM = ")
                    + money(bm) + QStringLiteral(" TL \n") + QStringLiteral("YSK = ") + text(ysk) + u'\n'
                    + QStringLiteral("PÜO = ") + text(puo) + u'\n' + QStringLiteral("İMHO = ") + text(IMHO) + u'\n'
                    + QStringLiteral("PYK = ") + text(pyk) + u'\n' + QStringLiteral("HB = ") + text(hb) + u'\n'
                    + QStringLiteral("BK = ") + text(bk) + u'\n';
    sonuc.fuDetay = puFormul + QStringLiteral("FÜ = YA x BM x YSK x FÜO x İMHO x FYK x HB x BK\n\n")
                    + QStringLiteral("YA = ") + text(ya) + QStringLiteral(" m2\n") + QStringLiteral("BM = ") + text(bm)
                    + QStringLiteral(" TL\n") + QStringLiteral("YSK = ") + text(ysk) + u'\n' + QStringLiteral("PÜO = ")
                    + text(puo) + u'\n' + QStringLiteral("FÜO = ") + text(puo) + u'\n' + QStringLiteral("İMHO = ")
                    + text(IMHO) + u'\n' + QStringLiteral("PYK = ") + text(pyk) + u'\n' + QStringLiteral("FYK = ")
                    + text(1) + u'\n' + QStringLiteral("HB = ") + text(hb) + u'\n' + QStringLiteral("BK = ")
                    + text(bk) + u'\n';
    return sonuc;
}

void ProjeBedelHesabi::yaz(const Girdi& girdi)
{
    const Sonuc sonuc = hesapla(girdi);
    Hesap_db::projeUcreti = sonuc.projeUcreti;
    Hesap_db::fenniMesuliyetUcreti = sonuc.fenniMesuliyetUcreti;
    Hesap_db::hesapCarpanPuDetay = sonuc.puDetay;
    Hesap_db::hesapCarpanFuDetay = sonuc.fuDetay;
}
