#pragma once
// What must hold for any reply the service could send, whatever its bytes: the fuzz target
// drives it with generated input, and the corpus test replays the seed corpus through it in
// every ordinary build. Every reader of a reply is fed the same bytes, whatever reply it expects.
#include "data/Anket_db.h"
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/SSS_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <limits>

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

        // Placed records: the same records, each with the place of its piece in the raw split.
        const QList<ServiceReply::PlacedRecord> placed = ServiceReply::placedRecords(reply);
        if (placed.size() != records.size())
            return QStringLiteral("the placed records are not the records");
        const QStringList pieces = reply.split(ServiceReply::RECORD_SEPARATOR);
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const ServiceReply::PlacedRecord& piece = placed.at(i);
            if (piece.record.fields() != records.at(i).fields())
                return QStringLiteral("the placed records are not the records");
            if ((i > 0 && piece.position <= placed.at(i - 1).position) || piece.position >= pieces.size()
                || pieces.at(piece.position) != piece.record.fields().join(ServiceReply::FIELD_SEPARATOR))
                return QStringLiteral("a placed record is not the piece at its position");
        }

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
        return checkHolderReaders(reply, records, single);
    }

private:
    // The holders' readers, each from the start values of every holder: the state is global, and
    // one input must not see what the one before left.
    static QString checkHolderReaders(const QString& reply, const QList<ReplyRecord>& records,
                                      const ReplyRecord& single)
    {
        Holders::resetAll();
        Anket_db::readSurveyList(reply);
        if (Anket_db::list_ar.size() != records.size())
            return QStringLiteral("the surveys are not one per record");

        // The unread counts over the built-in offices, then over the offices this same input lists.
        QString problem = checkUnreadCounts(reply, records);
        if (!problem.isEmpty())
            return problem;
        Inbox_db::readContactList(reply);
        if (Inbox_db::new_ar.size() != records.size() || Inbox_db::kime_ar.size() != records.size()
            || !Inbox_db::contactListService)
            return QStringLiteral("the contacts are not one per record");
        problem = checkUnreadCounts(reply, records);
        if (!problem.isEmpty())
            return problem;

        // The forum: one topic per record; a thread's entry per record, the topic only from the
        // piece before the first "|".
        problem = checkForum(reply, records);
        if (!problem.isEmpty())
            return problem;

        const bool jobAds = User_db::readProfile(reply);
        if (!jobAds && single.size() < 18)
            return QStringLiteral("a profile without its job-ads flag hid the tile");
        for (const QString* field : {&User_db::SICIL_NO, &User_db::NAME, &User_db::IS_DURUM, &User_db::TAGS_NAME,
                                     &GeneralSettings::APPLE_VERSION, &GeneralSettings::ANDROID_VERSION})
            if (!single.fields().contains(*field) && !field->isEmpty())
                return QStringLiteral("a profile field is no field of the reply");

        Tags_db::readTopicNames(User_db::TAGS_NAME);
        if (Tags_db::list_ar.size() != User_db::TAGS_NAME.count(u',') + 1)
            return QStringLiteral("the topics are not one per name");
        for (qsizetype i = 0; i < Tags_db::list_ar.size(); ++i) {
            const TagRecord& topic = Tags_db::list_ar.at(i);
            if (topic.tag != QStringLiteral("tag%1").arg(i + 1) || topic.value != QLatin1String("1")
                || !topic.name.endsWith(QLatin1String(" Bildirimleri")))
                return QStringLiteral("topic %1 is misnamed").arg(i + 1);
        }

        // A card needs its days-left field: the third of the record for SİM, the sixth for İTB.
        Uyari_db::list_refresh = false;
        Uyari_db::readCertificates(reply);
        if (Uyari_db::list_ar.size() > single.size() / 3)
            return QStringLiteral("more certificate cards than the reply has fields for");
        if (!Uyari_db::list_refresh)
            return QStringLiteral("the certificates were read without marking the list");
        for (const UyariRecord& card : std::as_const(Uyari_db::list_ar))
            if (!single.fields().contains(card.dtarih) || !(card.alert.isEmpty() || card.alert.startsWith("Son ")))
                return QStringLiteral("a certificate card has no date or a wrong alert");
        return {};
    }

    static QString checkForum(const QString& reply, const QList<ReplyRecord>& records)
    {
        SSS_db::readTopics(reply);
        if (SSS_db::list_ar.size() != records.size())
            return QStringLiteral("the forum topics are not one per record");
        for (qsizetype i = 0; i < records.size(); ++i)
            if (SSS_db::list_ar.at(i).id != records.at(i).field(0) || SSS_db::list_ar.at(i).msg != records.at(i).field(4))
                return QStringLiteral("forum topic %1 is not its record").arg(i);
        SSS_db::readThread(reply);
        if (SSS_db::read_ar.size() != records.size())
            return QStringLiteral("the thread entries are not one per record");
        const bool topicPiece = !records.isEmpty() && !reply.startsWith(ServiceReply::RECORD_SEPARATOR);
        for (qsizetype i = 0; i < records.size(); ++i) {
            const SSSReadRecord& entry = SSS_db::read_ar.at(i);
            const bool topic = i == 0 && topicPiece;
            if (topic ? (!entry.msgId.isEmpty() || entry.title != records.at(i).field(3))
                      : (entry.msgId != records.at(i).field(0) || !entry.title.isEmpty()))
                return QStringLiteral("thread entry %1 has the wrong layout").arg(i);
            if (entry.msg != records.at(i).field(4))
                return QStringLiteral("thread entry %1 lost its text").arg(i);
        }
        return {};
    }

    // The offices stay as they are, only their counts change; one that no record names reads 0;
    // the total is a number unless counts of both infinities were added up.
    static QString checkUnreadCounts(const QString& reply, const QList<ReplyRecord>& records)
    {
        QStringList ids;
        for (const InboxContact& contact : std::as_const(Inbox_db::new_ar))
            ids << contact.id;
        const double total = Inbox_db::readUnreadCounts(reply);
        QStringList named;
        bool up = false;
        bool down = false;
        for (const ReplyRecord& record : records) {
            named << record.field(0);
            up = up || record.number(1) == std::numeric_limits<double>::infinity();
            down = down || record.number(1) == -std::numeric_limits<double>::infinity();
        }
        if (std::isnan(total) && !(up && down))
            return QStringLiteral("the unread total is no number");
        if (Inbox_db::new_ar.size() != ids.size())
            return QStringLiteral("reading the unread counts changed the offices");
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const InboxContact& contact = Inbox_db::new_ar.at(i);
            if (contact.id != ids.at(i))
                return QStringLiteral("reading the unread counts changed the offices");
            if (!named.contains(contact.id) && contact.count != 0)
                return QStringLiteral("office %1 has a count no record gave").arg(contact.id);
        }
        return {};
    }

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
