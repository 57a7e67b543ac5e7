#include "net/service/ServiceReply.h"

QList<ReplyRecord> ServiceReply::records(const QString& reply)
{
    QList<ReplyRecord> result;
    const QStringList pieces = reply.split(RECORD_SEPARATOR, Qt::SkipEmptyParts);
    result.reserve(pieces.size());
    for (const QString& piece : pieces)
        result.append(ReplyRecord(piece.split(FIELD_SEPARATOR)));
    return result;
}

ReplyRecord ServiceReply::single(const QString& reply) { return ReplyRecord(reply.split(FIELD_SEPARATOR)); }

bool ServiceReply::isStatus(const QString& reply, const QString& code) { return reply == code; }
