#pragma once
#include "net/service/ReplyRecord.h"
#include <QList>
#include <QString>

// The one reader of the member service's plain-text replies. Replies carry no escaping: records
// are separated by "|" and fields by "~".
class ServiceReply {
public:
    static inline const QChar RECORD_SEPARATOR = u'|';
    static inline const QChar FIELD_SEPARATOR = u'~';

    // A list reply: one record per non-empty piece between "|", each split on "~".
    static QList<ReplyRecord> records(const QString& reply);

    // A single-record reply (the member's profile, the certificates): the whole text split on "~".
    static ReplyRecord single(const QString& reply);

    // Whether the reply is exactly this status code: whole, case-sensitive, nothing trimmed
    // ("r=s\n" is not "r=s").
    static bool isStatus(const QString& reply, const QString& code);
};
