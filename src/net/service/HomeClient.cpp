#include "net/service/HomeClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

PhpData::Pairs HomeClient::profile(const QString& identId, const QString& deviceId)
{
    return {{DO, QStringLiteral("profile")},
            {IDENTID, Crypto::encrypt(identId)},
            {DEVICEID, Crypto::encrypt(deviceId)}};
}

PhpData::Pairs HomeClient::certificates(const QString& identId)
{
    return {{DO, QStringLiteral("simitb")}, {IDENTID, Crypto::encrypt(identId)}};
}

PhpData::Pairs HomeClient::surveyList(const QString& identId)
{
    return {{DO, QStringLiteral("surveylist")}, {IDENTID, Crypto::encrypt(identId)}};
}

PhpData::Pairs HomeClient::checkInbox(const QString& identId)
{
    return {{DO, QStringLiteral("checkinbox")}, {IDENTID, Crypto::encrypt(identId)}};
}

PhpData::Pairs HomeClient::checkNotification(const QString& identId, const QString& group)
{
    return {{DO, QStringLiteral("checknotification")},
            {IDENTID, Crypto::encrypt(identId)},
            {GROUP, Crypto::encrypt(group)}};
}

PhpData::Pairs HomeClient::profileUpdate(const QString& identId)
{
    return {{DO, Crypto::encrypt(QStringLiteral("profileupdate"))}, {IDENTID, Crypto::encrypt(identId)}};
}
