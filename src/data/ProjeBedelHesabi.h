#pragma once
#include <QString>

// The project fee PÜ and the site-supervision fee FÜ of the fee form's inputs, worked out from the
// tables of Hesap_db and the fee rate PÜO of the service, in 64-bit floating point multiplied from
// left to right (the build keeps the compiler from fusing any of it):
//   PÜ = YA x BM x YSK x PÜO x İMHO x PYK x HB x BK, with 0.1 for HB when "Performans Analizi" is chosen
//   FÜ = YA x BM x YSK x PÜO x İMHO x 1 x HB x BK
class ProjeBedelHesabi {
public:
    // The form's choices, as indexes into the tables, and its texts.
    struct Girdi {
        QString alan;          // the area as typed
        QString yil;           // the cost year as shown
        int yapiGrup = -1;
        int tasiyici = -1;
        int temel = -1;
        int yineleme = -1;     // 0 to 3: the picker rows "1. Uygulama" to "4. Uygulama"; from 5: a typed count
        int sube = -1;
        int ilce = -1;
        double puo = 0;
    };

    struct Sonuc {
        double pu = 0;
        double fu = 0;
        QString projeUcreti;           // money text with " TL"
        QString fenniMesuliyetUcreti;
        QString puDetay;
        QString fuDetay;
    };

    // The building class the service rates: the group's digit ("3" for "3-A").
    static QString bms(int yapiGrup);
    // The number of applications a repetition choice stands for.
    static int yinelemeSayisi(int yineleme);
    // PYK: the table up to 99 applications, a running sum of the increments above.
    static double yinelemeKatsayisi(int sayi);
    // HB: the shares of the chosen service rows, added in row order.
    static double hizmetKatsayisi();
    // "Performans Analizi" is chosen: the project fee takes 0.1 for HB.
    static bool performansSecili();

    static Sonuc hesapla(const Girdi& girdi);
    // Computes and writes the four result fields of Hesap_db.
    static void yaz(const Girdi& girdi);
};
