/*
 * Configures the shared reinforcement page with its service request, field texts and input limits;
 * the labels, restricts and units stand in the order of the request's three arguments.
 */
#include "screens/HesapGDT.h"
#include "net/service/CalculatorsClient.h"

// The count field takes digits only, so its message stays empty, and the height of 0 keeps the
// two-line result box.
HesapGDT::HesapGDT()
    : HesapDonati(QStringLiteral("HesapGDT"),
                  {&CalculatorsClient::gdt,
                   {QStringLiteral("Kesit Alanı (cm2)"), QStringLiteral("Donatı Çapı (mm)"),
                    QStringLiteral("Donatı Adedi ( Adet)")},
                   {QStringLiteral("0-9."), QStringLiteral("0-9"), QStringLiteral("0-9")},
                   {QStringLiteral("cm2"), QStringLiteral("mm"), QStringLiteral("adet")},
                   QStringLiteral("Kesit alanını hatalı girdiğiniz."),
                   QString(),
                   0,
                   false})
{
}
