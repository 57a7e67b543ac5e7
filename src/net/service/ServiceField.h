#pragma once
#include <QString>

// The form fields that the operations of several areas of the member service share, each spelled
// once. A field that only one area's operations post stands in that area's client.
namespace ServiceField {
inline const QString DO = QStringLiteral("do");               // the operation, always the first pair
inline const QString IDENTID = QStringLiteral("identid");     // the member's identity number
inline const QString DEVICEID = QStringLiteral("deviceid");   // the device the member is bound to
inline const QString TOKEN = QStringLiteral("token");         // the push token
inline const QString PLATFORM = QStringLiteral("platform");   // "Android", else "iOS"
inline const QString GROUP = QStringLiteral("group");         // the member's professional group
inline const QString MSGID = QStringLiteral("msgid");         // a conversation's or a topic's id
// A message, a forum post or a suggestion: its sender, the sender's name, the subject, the text
// and the message or topic it answers.
inline const QString SDR = QStringLiteral("sdr");
inline const QString SDRN = QStringLiteral("sdrn");
inline const QString TITLE = QStringLiteral("title");
inline const QString MSG = QStringLiteral("msg");
inline const QString REPLYID = QStringLiteral("replyid");
inline const QString ST = QStringLiteral("st");               // a new value: a password, a job status
inline const QString VERSION = QStringLiteral("v");           // the app's version
}  // namespace ServiceField
