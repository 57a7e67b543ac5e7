#include "net/service/NotificationsClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

PhpData::Pairs NotificationsClient::notifications(const QString& identId, const QString& group)
{
    return {{DO, Crypto::encrypt(QStringLiteral("notification"))},
            {IDENTID, Crypto::encrypt(identId)},
            {GROUP, Crypto::encrypt(group)}};
}

PhpData::Pairs NotificationsClient::certificates(const QString& identId)
{
    return {{DO, Crypto::encrypt(QStringLiteral("simitb"))}, {IDENTID, Crypto::encrypt(identId)}};
}
