#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's operations of the home page: its start-up chain (the profile, the
// certificates, the open surveys, the unread messages and the new notifications; the contacts are
// MessagesClient's) and the account page's request for a profile update.
class HomeClient {
public:
    // "profile": the member's record, or one of these codes.
    static PhpData::Pairs profile(const QString& identId, const QString& deviceId);
    static inline const QString& PROFILE_MAINTENANCE = ServiceCode::MAINTENANCE;
    static inline const QString& PROFILE_NO_RECORD = ServiceCode::NO_RECORD;
    static inline const QString& PROFILE_OTHER_DEVICE = ServiceCode::OTHER_DEVICE;

    // "simitb" as the chain asks it: the certificates decide whether the warnings tile shows.
    static PhpData::Pairs certificates(const QString& identId);
    static inline const QString& NO_CERTIFICATES = ServiceCode::NO_RECORD;

    // "surveylist" as the chain asks it (the surveys list asks it as SurveysClient does).
    static PhpData::Pairs surveyList(const QString& identId);

    // "checkinbox": the unread messages per contact.
    static PhpData::Pairs checkInbox(const QString& identId);

    // "checknotification": the count of new notifications for the member's group.
    static PhpData::Pairs checkNotification(const QString& identId, const QString& group);

    // "profileupdate": any reply means the request reached the branch.
    static PhpData::Pairs profileUpdate(const QString& identId);
};
