#pragma once
// What must hold for any reply the service could send, whatever its bytes: the fuzz target
// drives it with generated input, and the corpus test replays the seed corpus through it in
// every ordinary build.
#include "net/service/ServiceReply.h"
#include "utils/FormatUtil.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>

class ReplyInvariants {
public:
    // An empty text when every rule holds, otherwise the first one broken.
    static QString check(const QByteArray& input)
    {
        const QString reply = QString::fromUtf8(input);

        // Records: the non-empty pieces between "|", and nothing else.
        const QList<ReplyRecord> records = ServiceReply::records(reply);
        QStringList rebuilt;
        for (const ReplyRecord& record : records) {
            const QString joined = record.fields().join(ServiceReply::FIELD_SEPARATOR);
            if (joined.isEmpty())
                return QStringLiteral("an empty record was kept");
            if (record.size() < 1)
                return QStringLiteral("a record without fields");
            if (!record.field(record.size()).isEmpty() || record.number(record.size() + 5) != 0)
                return QStringLiteral("a missing field is not empty");
            for (qsizetype i = 0; i < record.size(); ++i) {
                const QString problem = checkNumber(FormatUtil::readNumber(record.field(i)));
                if (!problem.isEmpty())
                    return problem;
            }
            rebuilt << joined;
        }
        if (rebuilt.join(ServiceReply::RECORD_SEPARATOR)
            != reply.split(ServiceReply::RECORD_SEPARATOR, Qt::SkipEmptyParts).join(ServiceReply::RECORD_SEPARATOR))
            return QStringLiteral("the records do not give back the reply");

        // A single record: the whole text split on "~".
        const ReplyRecord single = ServiceReply::single(reply);
        if (single.fields().join(ServiceReply::FIELD_SEPARATOR) != reply
            || single.size() != reply.count(ServiceReply::FIELD_SEPARATOR) + 1)
            return QStringLiteral("the single record does not give back the reply");

        // Status codes match whole, exactly.
        static const QStringList codes = {"r=s", "r=x", "r=e", "r=b", "r=0", "r=1", "r=2", "r=3"};
        for (const QString& code : codes)
            if (ServiceReply::isStatus(reply, code) != (reply == code))
                return QStringLiteral("status code %1 matched wrongly").arg(code);
        if (!ServiceReply::isStatus(reply, reply))
            return QStringLiteral("a reply is not its own status");
        if (reply.size() > 1 && ServiceReply::isStatus(reply, reply.chopped(1)))
            return QStringLiteral("a longer reply matched a shorter code");

        // Any finite double written as text reads back as itself.
        if (input.size() >= qsizetype(sizeof(double))) {
            double value;
            std::memcpy(&value, input.constData(), sizeof value);
            const QString problem = checkNumber(value);
            if (!problem.isEmpty())
                return problem;
            FormatUtil::numberFormat(value, 2, true);
        }
        return {};
    }

private:
    // Only finite values: "NaN" and "Infinity" are words, which read as no number.
    static QString checkNumber(double value)
    {
        if (!std::isfinite(value))
            return {};
        const QString text = FormatUtil::numberText(value);
        const double back = FormatUtil::readNumber(text);
        if (back != value)
            return QStringLiteral("%1 does not read back").arg(text);
        return {};
    }
};
