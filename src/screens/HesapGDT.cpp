/*
 * Sets up the shared three-field page for one calculation through data alone.
 */
#include "screens/HesapGDT.h"

// Each group of three runs in field order: the second field is the diameter, digits only, posted
// as "d", shown in "mm".
HesapGDT::HesapGDT()
    : HesapDonati(QStringLiteral("HesapGDT"),
                  {QStringLiteral("gdt"),
                   {QStringLiteral("Kesit Alanı (cm2)"), QStringLiteral("Donatı Çapı (mm)"),
                    QStringLiteral("Donatı Adedi ( Adet)")},
                   {QStringLiteral("0-9."), QStringLiteral("0-9"), QStringLiteral("0-9")},
                   {QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("n")},
                   {QStringLiteral("cm2"), QStringLiteral("mm"), QStringLiteral("adet")},
                   QStringLiteral("Kesit alanını hatalı girdiğiniz."),
                   QString(),
                   0,
                   false})
{
}
