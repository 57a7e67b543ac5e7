/*
 * Holds nothing but the settings handed to HesapDonati. The four lists run in the same order,
 * area, diameter, spacing, so an entry must keep its place in each; the diameter alone admits no
 * decimal point.
 */
#include "screens/HesapPKDA.h"

HesapPKDA::HesapPKDA()
    : HesapDonati(QStringLiteral("HesapPKDA"),
                  {QStringLiteral("pkda"),
                   {QStringLiteral("Donatı Alanı (cm2)"), QStringLiteral("Donatı Çapı (mm)"),
                    QStringLiteral("Çubuk Aralığı ( cm)")},
                   {QStringLiteral("0-9."), QStringLiteral("0-9"), QStringLiteral("0-9.")},
                   {QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("ds")},
                   {QStringLiteral("cm2"), QStringLiteral("mm"), QStringLiteral("cm")},
                   QStringLiteral("Donatı alanını hatalı girdiğiniz."),
                   QStringLiteral("Çubuk aralığını hatalı girdiğiniz."),
                   190,
                   true})
{
}
