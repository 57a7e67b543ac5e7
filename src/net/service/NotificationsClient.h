#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's operations of the notices and the certificate warnings.
class NotificationsClient {
public:
    // "notification": the notices for the member's group.
    static PhpData::Pairs notifications(const QString& identId, const QString& group);

    // "simitb" as the warnings screen asks it (the home page's chain asks it as HomeClient does).
    static PhpData::Pairs certificates(const QString& identId);
    static inline const QString& NO_CERTIFICATES = ServiceCode::NO_RECORD;
};
