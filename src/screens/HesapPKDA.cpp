/*
 * Configures the shared reinforcement page for bar spacing, with a result box of its own height
 * and the bar count switched on.
 */
#include "screens/HesapPKDA.h"
#include "net/service/CalculatorsClient.h"

// The spacing field accepts a point, so a text such as "1.2.3" can be typed; hence the third
// message.
HesapPKDA::HesapPKDA()
    : HesapDonati(QStringLiteral("HesapPKDA"),
                  {&CalculatorsClient::pkda,
                   {QStringLiteral("Donatı Alanı (cm2)"), QStringLiteral("Donatı Çapı (mm)"),
                    QStringLiteral("Çubuk Aralığı ( cm)")},
                   {QStringLiteral("0-9."), QStringLiteral("0-9"), QStringLiteral("0-9.")},
                   {QStringLiteral("cm2"), QStringLiteral("mm"), QStringLiteral("cm")},
                   QStringLiteral("Donatı alanını hatalı girdiğiniz."),
                   QStringLiteral("Çubuk aralığını hatalı girdiğiniz."),
                   190,
                   true})
{
}
