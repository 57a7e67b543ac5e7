#include "net/service/CalculatorsClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

namespace {
// The reinforcement calculators' first two fields.
const QString AREA = QStringLiteral("s");
const QString DIAMETER = QStringLiteral("d");
}  // namespace

PhpData::Pairs CalculatorsClient::convert(const QString& fromFactor, const QString& toFactor, const QString& amount)
{
    return {{DO, QStringLiteral("gethesap")},
            {QStringLiteral("b1"), Crypto::encrypt(fromFactor)},
            {QStringLiteral("b2"), Crypto::encrypt(toFactor)},
            {QStringLiteral("m"), Crypto::encrypt(amount)}};
}

PhpData::Pairs CalculatorsClient::feeRate(const QString& area, const QString& buildingClass)
{
    return {{DO, QStringLiteral("getpuo")}, {QStringLiteral("ya"), area}, {QStringLiteral("bms"), buildingClass}};
}

PhpData::Pairs CalculatorsClient::gdt(const QString& area, const QString& diameter, const QString& count)
{
    return {{DO, QStringLiteral("gdt")},
            {AREA, Crypto::encrypt(area)},
            {DIAMETER, Crypto::encrypt(diameter)},
            {QStringLiteral("n"), Crypto::encrypt(count)}};
}

PhpData::Pairs CalculatorsClient::pkda(const QString& area, const QString& diameter, const QString& spacing)
{
    return {{DO, QStringLiteral("pkda")},
            {AREA, Crypto::encrypt(area)},
            {DIAMETER, Crypto::encrypt(diameter)},
            {QStringLiteral("ds"), Crypto::encrypt(spacing)}};
}
