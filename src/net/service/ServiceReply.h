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

    // A record of a reply whose layout depends on where the piece stands in the reply (a thread's
    // first piece is laid out unlike the later ones): position counts every piece of the split,
    // empty ones included, from 0; a reply that begins with "|" has no piece at position 0.
    struct PlacedRecord {
        qsizetype position = 0;
        ReplyRecord record;
    };
    // The same records as records(), each with its position in the split.
    static QList<PlacedRecord> placedRecords(const QString& reply);

    // A single-record reply (the member's profile, the certificates): the whole text split on "~".
    static ReplyRecord single(const QString& reply);

    // Whether the reply is exactly this status code: whole, case-sensitive, nothing trimmed
    // ("r=s\n" is not "r=s").
    static bool isStatus(const QString& reply, const QString& code);
};
