#pragma once
#include <QString>

// The status codes that mean the same in every area of the member service. A reply is a code only
// when it is the whole reply, exactly ("r=s\n" is none). Each area's client names what a code means
// for its operations, and the codes "r=0" to "r=3", which mean something else in each operation.
namespace ServiceCode {
inline const QString DONE = QStringLiteral("r=s");
inline const QString NO_RECORD = QStringLiteral("r=x");      // no record for this member
inline const QString MAINTENANCE = QStringLiteral("r=e");    // the service is under maintenance
inline const QString OTHER_DEVICE = QStringLiteral("r=b");   // the account is bound to another device
}  // namespace ServiceCode
