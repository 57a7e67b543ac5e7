#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's membership operations: logging in, binding the device, signing up, the
// activation mail, a forgotten or changed password and the push token's hand-over. The values come
// as the member typed them or as the member's record holds them.
class MembershipClient {
public:
    // "login". The platform is the app's own.
    static PhpData::Pairs login(const QString& deviceId, const QString& token, const QString& identId,
                                const QString& password);
    static inline const QString LOGGED_IN = QStringLiteral("r=2");
    static inline const QString& LOGIN_MAINTENANCE = ServiceCode::MAINTENANCE;
    static inline const QString LOGIN_NOT_MEMBER = QStringLiteral("r=0");
    static inline const QString LOGIN_ACTIVATION_PENDING = QStringLiteral("r=1");
    static inline const QString LOGIN_OTHER_DEVICE = QStringLiteral("r=3");   // active on another device

    // "chdevice": asks the branch to bind the account to this device.
    static PhpData::Pairs changeDevice(const QString& deviceId, const QString& identId);
    static inline const QString& DEVICE_CHANGE_SENT = ServiceCode::DONE;

    // "register". The platform is the app's own.
    static PhpData::Pairs registerMember(const QString& deviceId, const QString& token, const QString& identId,
                                         const QString& email, const QString& password);
    static inline const QString& REGISTERED = ServiceCode::DONE;   // the activation mail is on its way
    static inline const QString& REGISTER_NO_RECORD = ServiceCode::NO_RECORD;
    static inline const QString REGISTER_ACTIVATION_SENT = QStringLiteral("r=1");
    static inline const QString ALREADY_REGISTERED = QStringLiteral("r=2");
    static inline const QString REGISTER_EMAIL_MISMATCH = QStringLiteral("r=3");   // not the chamber's address

    // "sendackey": the activation mail once more.
    static PhpData::Pairs sendActivationKey(const QString& identId, const QString& email);
    static inline const QString& ACTIVATION_SENT = ServiceCode::DONE;
    static inline const QString& ACTIVATION_NO_RECORD = ServiceCode::NO_RECORD;

    // "forgot": the password by mail.
    static PhpData::Pairs forgot(const QString& email);
    static inline const QString& PASSWORD_SENT = ServiceCode::DONE;
    static inline const QString& FORGOT_NO_RECORD = ServiceCode::NO_RECORD;

    // "chpwd".
    static PhpData::Pairs changePassword(const QString& identId, const QString& password);
    static inline const QString& PASSWORD_CHANGED = ServiceCode::DONE;

    // "updatetoken": its reply means nothing.
    static PhpData::Pairs updateToken(const QString& identId, const QString& token);
};
