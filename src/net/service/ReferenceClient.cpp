#include "net/service/ReferenceClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"
#include "settings/GeneralSettings.h"

using namespace ServiceField;

PhpData::Pairs ReferenceClient::jobList(const QString& identId)
{
    return {{DO, QStringLiteral("joblist2")}, {IDENTID, identId}, {VERSION, GeneralSettings::APP_VERSION}};
}

PhpData::Pairs ReferenceClient::changeJobStatus(const QString& identId, const QString& status)
{
    return {{DO, QStringLiteral("chjobst")}, {IDENTID, Crypto::encrypt(identId)}, {ST, Crypto::encrypt(status)}};
}

PhpData::Pairs ReferenceClient::foundations() { return {{DO, QStringLiteral("foundations")}}; }

PhpData::Pairs ReferenceClient::legislation() { return {{DO, QStringLiteral("mevzuat")}}; }

PhpData::Pairs ReferenceClient::technicalDocuments() { return {{DO, QStringLiteral("teknik")}}; }

PhpData::Pairs ReferenceClient::videos()
{
    return {{DO, QStringLiteral("videos")}, {VERSION, GeneralSettings::APP_VERSION}};
}
