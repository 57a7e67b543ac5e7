#include "net/service/MembershipClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"
#include "settings/GeneralSettings.h"

using namespace ServiceField;

namespace {
const QString EMAIL = QStringLiteral("email");
const QString PWD = QStringLiteral("pwd");

QString platformName() { return GeneralSettings::ANDROID ? QStringLiteral("Android") : QStringLiteral("iOS"); }
}  // namespace

PhpData::Pairs MembershipClient::login(const QString& deviceId, const QString& token, const QString& identId,
                                       const QString& password)
{
    return {{DO, QStringLiteral("login")},
            {DEVICEID, Crypto::encrypt(deviceId)},
            {TOKEN, Crypto::encrypt(token)},
            {PLATFORM, Crypto::encrypt(platformName())},
            {IDENTID, Crypto::encrypt(identId)},
            {PWD, Crypto::encrypt(password)}};
}

PhpData::Pairs MembershipClient::changeDevice(const QString& deviceId, const QString& identId)
{
    return {{DO, QStringLiteral("chdevice")},
            {DEVICEID, Crypto::encrypt(deviceId)},
            {IDENTID, Crypto::encrypt(identId)}};
}

PhpData::Pairs MembershipClient::registerMember(const QString& deviceId, const QString& token, const QString& identId,
                                                const QString& email, const QString& password)
{
    return {{DO, Crypto::encrypt(QStringLiteral("register"))},
            {DEVICEID, Crypto::encrypt(deviceId)},
            {TOKEN, Crypto::encrypt(token)},
            {IDENTID, Crypto::encrypt(identId)},
            {EMAIL, Crypto::encrypt(email)},
            {PWD, Crypto::encrypt(password)},
            {PLATFORM, Crypto::encrypt(platformName())}};
}

PhpData::Pairs MembershipClient::sendActivationKey(const QString& identId, const QString& email)
{
    return {{DO, Crypto::encrypt(QStringLiteral("sendackey"))},
            {IDENTID, Crypto::encrypt(identId)},
            {EMAIL, Crypto::encrypt(email)}};
}

PhpData::Pairs MembershipClient::forgot(const QString& email)
{
    return {{DO, Crypto::encrypt(QStringLiteral("forgot"))}, {EMAIL, Crypto::encrypt(email)}};
}

PhpData::Pairs MembershipClient::changePassword(const QString& identId, const QString& password)
{
    return {{DO, Crypto::encrypt(QStringLiteral("chpwd"))},
            {IDENTID, Crypto::encrypt(identId)},
            {ST, Crypto::encrypt(password)}};
}

PhpData::Pairs MembershipClient::updateToken(const QString& identId, const QString& token)
{
    return {{DO, QStringLiteral("updatetoken")}, {IDENTID, identId}, {TOKEN, token}};
}
