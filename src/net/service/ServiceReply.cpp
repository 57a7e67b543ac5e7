/*
 * Cuts replies into records and fields, dropping empty pieces from lists but keeping empty fields,
 * so later fields hold their positions.
 */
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

QList<ServiceReply::PlacedRecord> ServiceReply::placedRecords(const QString& reply)
{
    QList<PlacedRecord> result;
    const QStringList pieces = reply.split(RECORD_SEPARATOR);
    // "|a~b||c" splits into four pieces; the two non-empty ones keep positions 1 and 3, which
    // records() would not tell.
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (!pieces.at(i).isEmpty())
            result.append(PlacedRecord{i, ReplyRecord(pieces.at(i).split(FIELD_SEPARATOR))});
    return result;
}

ReplyRecord ServiceReply::single(const QString& reply) { return ReplyRecord(reply.split(FIELD_SEPARATOR)); }

bool ServiceReply::isStatus(const QString& reply, const QString& code) { return reply == code; }
