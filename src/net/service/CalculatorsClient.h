#pragma once
#include "net/service/PhpData.h"
#include <QString>

// The member service's calculators. Each answers with a bare value; the values are posted as the
// member typed them, or as the calculator's tables give them.
class CalculatorsClient {
public:
    // "gethesap": the amount converted by the ratio of the two units' factors.
    static PhpData::Pairs convert(const QString& fromFactor, const QString& toFactor, const QString& amount);

    // "getpuo": the fee rate of the building area in its building class.
    static PhpData::Pairs feeRate(const QString& area, const QString& buildingClass);

    // "gdt": the one of section area, bar diameter and bar count left empty ("0" or nothing).
    static PhpData::Pairs gdt(const QString& area, const QString& diameter, const QString& count);

    // "pkda": the one of reinforcement area, bar diameter and bar spacing left empty.
    static PhpData::Pairs pkda(const QString& area, const QString& diameter, const QString& spacing);
};
