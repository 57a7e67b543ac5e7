#pragma once
// What must hold for any reply the service could send, whatever its bytes: the fuzz target
// drives it with generated input, and the corpus test replays the seed corpus through it in
// every ordinary build. Every reader of a reply is fed the same bytes, whatever reply it expects,
// and so is the picture decoder.
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Hesap_db.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/Kurum_db.h"
#include "data/Menu_db.h"
#include "data/Mevzuat_db.h"
#include "data/SSS_db.h"
#include "data/Tags_db.h"
#include "data/Teknik_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "data/Videolar_db.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include "utils/ImageLoader.h"
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

class ReplyInvariants {
public:
    // The longest input the fuzzer makes and the corpus holds.
    static constexpr qsizetype LONGEST_INPUT = 1 << 20;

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
        const QString problem = checkPicture(input);
        if (!problem.isEmpty())
            return problem;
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
        Anket_db::readSurveyQuestions(reply);
        if (Anket_db::soru_ar.size() != records.size())
            return QStringLiteral("the questions are not one per record");
        for (qsizetype i = 0; i < records.size(); ++i) {
            const AnketSoruRecord& q = Anket_db::soru_ar.at(i);
            const ReplyRecord& r = records.at(i);
            if (q.id != r.field(0) || q.soru != r.field(1) || q.a != r.field(2) || q.b != r.field(3)
                || q.c != r.field(4) || q.d != r.field(5) || !q.cevap.isEmpty())
                return QStringLiteral("question %1 is not its record's first six fields, unanswered").arg(i + 1);
        }
        if (Anket_db::firstUnanswered() != (records.isEmpty() ? 0 : 1))
            return QStringLiteral("a new question was taken as answered");

        // The unread counts over the built-in offices, then over the offices the input's first
        // pieces list: every record is looked up by a walk over all offices, so a million-byte
        // list of offices would take each check minutes (a real list has a handful).
        QString problem = checkUnreadCounts(reply, records);
        if (!problem.isEmpty())
            return problem;
        const QString officeReply = firstPieces(reply, 16);
        const QList<ReplyRecord> offices = ServiceReply::records(officeReply);
        Inbox_db::readContactList(officeReply);
        if (Inbox_db::new_ar.size() != offices.size() || Inbox_db::kime_ar.size() != offices.size()
            || !Inbox_db::contactListService)
            return QStringLiteral("the contacts are not one per record");
        QHash<QString, QString> firstNames;
        for (const ReplyRecord& office : offices)
            firstNames.insert(office.field(0), firstNames.value(office.field(0), office.field(1)));
        // A record's id reaches no further than its "~", so no record names the office "|".
        QStringList asked = {QString(), QStringLiteral("|")};
        if (!offices.isEmpty())
            asked << offices.first().field(0) << offices.last().field(0);
        for (const QString& id : std::as_const(asked))
            if (Inbox_db::contactName(id) != firstNames.value(id))
                return QStringLiteral("office %1 is not named by its first record").arg(id.left(80));
        problem = checkUnreadCounts(reply, records);
        if (!problem.isEmpty())
            return problem;

        // The conversations: one row per record, the other party being one of the record's sides.
        const QString me = QStringLiteral("10000000146");
        Inbox_db::readConversations(reply, me);
        if (Inbox_db::list_ar.size() != records.size())
            return QStringLiteral("the conversations are not one per record");
        for (qsizetype i = 0; i < records.size(); ++i) {
            const InboxMessage& row = Inbox_db::list_ar.at(i);
            const ReplyRecord& record = records.at(i);
            if (row.id != record.field(0) || row.msg != record.field(5) || row.okundu != record.field(6)
                || row.rcpid != (record.field(2) == me ? record.field(4) : record.field(2))
                || row.name != firstNames.value(row.rcpid))
                return QStringLiteral("conversation %1 does not match its record").arg(i);
        }

        // The thread: one message per record, laid out by where its piece stood; "0" is the member's.
        const QList<ServiceReply::PlacedRecord> placed = ServiceReply::placedRecords(reply);
        Inbox_db::readThread(reply, me);
        if (Inbox_db::read_ar.size() != placed.size())
            return QStringLiteral("the thread is not one message per record");
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const InboxReadMessage& message = Inbox_db::read_ar.at(i);
            const ReplyRecord& record = placed.at(i).record;
            const bool opening = placed.at(i).position == 0;
            if (message.msgId != (opening ? QString() : record.field(0))
                || message.senderId != record.field(opening ? 1 : 2) || message.msg != record.field(4))
                return QStringLiteral("thread message %1 is not laid out by its place").arg(i);
            if (message.id != (message.senderId == me ? QLatin1String("0") : QLatin1String("1")))
                return QStringLiteral("thread message %1 is on the wrong side").arg(i);
        }

        // Opening an office clears it, and the total left is a number but for opposite infinities.
        Inbox_db::readUnreadCounts(reply);
        const QString opened = records.isEmpty() ? QStringLiteral("2") : records.first().field(0);
        const double left = Inbox_db::markOpened(opened);
        QList<double> counts;
        for (const InboxContact& contact : std::as_const(Inbox_db::new_ar)) {
            if (contact.id == opened && contact.count != 0)
                return QStringLiteral("the opened office kept its count");
            counts << contact.count;
        }
        if (std::isnan(left) && !meetsBothInfinities(counts))
            return QStringLiteral("the unread total left is no number");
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

        problem = checkWarnings(reply, single);
        if (!problem.isEmpty())
            return problem;
        problem = checkNotifications(reply, records);
        if (!problem.isEmpty())
            return problem;
        problem = checkReferenceReaders(reply, records);
        if (!problem.isEmpty())
            return problem;
        problem = checkBadges(reply, records);
        if (!problem.isEmpty())
            return problem;
        problem = checkCalculators(reply, single);
        if (!problem.isEmpty())
            return problem;
        return checkCourseEventReaders(reply, records, single);
    }

    // The warnings screen's cards: SİM only with its days field, İTB exactly when the sixth field
    // holds something, and that one without dates or alert.
    static QString checkWarnings(const QString& reply, const ReplyRecord& single)
    {
        // Reading the certificates left this flag set, so it is cleared again, or the test below
        // would pass without readWarnings doing anything.
        Uyari_db::list_refresh = false;
        Uyari_db::readWarnings(reply);
        if (!Uyari_db::list_refresh)
            return QStringLiteral("the warnings were read without marking the list");
        const bool itb = !single.field(5).isEmpty();
        // What is left after taking off the İTB card must be 0 or 1. It becomes -1 when the sixth
        // field is filled but the list is empty.
        const qsizetype sim = Uyari_db::list_ar.size() - (itb ? 1 : 0);
        if (sim < 0 || sim > 1 || (sim == 1 && single.size() < 3))
            return QStringLiteral("the warnings' cards do not follow the fields");
        if (itb) {
            // The İTB card comes after the SİM one. The list cannot be empty here, as the count
            // above was not negative.
            const UyariRecord& card = Uyari_db::list_ar.last();
            if (card.btarih != single.field(5) || card.dtarih != UyariRecord::NO_DATES || !card.alert.isEmpty())
                return QStringLiteral("the İTB warning is not its sixth field alone");
        }
        // With one SİM card it is the first in the list, whether or not an İTB card follows.
        if (sim == 1 && !(Uyari_db::list_ar.first().alert.isEmpty() || Uyari_db::list_ar.first().alert.startsWith("Son ")))
            return QStringLiteral("the SİM warning has a wrong alert");
        return {};
    }

    // The notices: one per record with its fields, the first two of them bold for a badge of 2,
    // every icon a picture of the set; an empty reply keeps what is held.
    static QString checkNotifications(const QString& reply, const QList<ReplyRecord>& records)
    {
        // One blank notice is put in beforehand, so that a list left alone can be told from one
        // that was emptied.
        Bildirim_db::list_ar = {BildirimRecord{}};
        Bildirim_db::readNotifications(reply, 2);
        // Asks for an empty text, not for a lack of records: the reply "|" has none either, but it
        // must empty the list.
        if (reply.isEmpty())
            return Bildirim_db::list_ar.size() == 1 ? QString() : QStringLiteral("an empty reply changed the notices");
        if (Bildirim_db::list_ar.size() != records.size())
            return QStringLiteral("the notices are not one per record");
        for (qsizetype i = 0; i < records.size(); ++i) {
            const BildirimRecord& notice = Bildirim_db::list_ar.at(i);
            const ReplyRecord& record = records.at(i);
            // Field 2 is left out here because it bears on the picture, which is tested below by
            // its range.
            if (notice.tarih != record.field(0) || notice.msg != record.field(1) || notice.web != record.field(3))
                return QStringLiteral("notice %1 is not its record").arg(i + 1);
            // The badge of 2 makes the places 0 and 1 bold. With a single record just that one is
            // bold.
            if (notice.bold != (i < 2))
                return QStringLiteral("notice %1 is bold wrongly").arg(i + 1);
            // Pictures are numbered from 1. A record without the third field must get the first
            // picture, and any text in that field must still give a number within the set.
            if (notice.picture() < 1 || notice.picture() > BildirimRecord::PICTURES
                || (!record.has(2) && notice.picture() != 1))
                return QStringLiteral("notice %1 has no picture of the set").arg(i + 1);
        }
        return {};
    }

    // The reference lists: one entry per record, each field the record's own at its position (or
    // empty), and the technical documents sorted by group and then by name.
    static QString checkReferenceReaders(const QString& reply, const QList<ReplyRecord>& records)
    {
        Ilan_db::readJobList(reply);
        Kurum_db::readFoundations(reply);
        Mevzuat_db::readDocuments(reply);
        Videolar_db::readVideos(reply);
        Teknik_db::readCatalogue(reply);
        const qsizetype n = records.size();
        // All five sizes are settled before the loop, which uses one index for the lists.
        if (Ilan_db::list_ar.size() != n || Kurum_db::list_ar.size() != n || Mevzuat_db::list_ar.size() != n
            || Videolar_db::list_ar.size() != n || Teknik_db::list_ar.size() != n)
            return QStringLiteral("a reference list is not one entry per record");
        for (qsizetype i = 0; i < n; ++i) {
            const ReplyRecord& r = records.at(i);
            // The technical documents are missing here because they are sorted, so their place no
            // longer tells which record they came from.
            if (Ilan_db::list_ar.at(i).firma != r.field(2) || Ilan_db::list_ar.at(i).web != r.field(8)
                || Kurum_db::list_ar.at(i).kurum != r.field(0) || Kurum_db::list_ar.at(i).mail != r.field(7)
                || Mevzuat_db::list_ar.at(i).url != r.field(1) || Videolar_db::list_ar.at(i).date != r.field(2))
                return QStringLiteral("a reference entry is not its record");
        }
        // Compares neighbours, so a list of one or none passes. Equal entries are allowed, and the
        // order is the plain one of the character codes, not that of a language.
        for (qsizetype i = 1; i < n; ++i) {
            const TeknikRecord& a = Teknik_db::list_ar.at(i - 1);
            const TeknikRecord& b = Teknik_db::list_ar.at(i);
            if (b.group < a.group || (b.group == a.group && b.name < a.name))
                return QStringLiteral("the technical documents are out of order");
        }
        return {};
    }

    // Reads the same reply twice, as a list of topics and as one thread. In the first all records
    // have one layout; in the second the opening piece differs from the rest.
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
        // "a|b" opens with a topic, while "|a" has nothing before its first separator, so there
        // its first record is an ordinary entry.
        const bool topicPiece = !records.isEmpty() && !reply.startsWith(ServiceReply::RECORD_SEPARATOR);
        for (qsizetype i = 0; i < records.size(); ++i) {
            const SSSReadRecord& entry = SSS_db::read_ar.at(i);
            const bool topic = i == 0 && topicPiece;
            // A topic has its title from field 3 and no message id. An ordinary entry has the id
            // from field 0 and no title.
            if (topic ? (!entry.msgId.isEmpty() || entry.title != records.at(i).field(3))
                      : (entry.msgId != records.at(i).field(0) || !entry.title.isEmpty()))
                return QStringLiteral("thread entry %1 has the wrong layout").arg(i);
            // The text is in field 4 in both layouts, so this needs no distinction.
            if (entry.msg != records.at(i).field(4))
                return QStringLiteral("thread entry %1 lost its text").arg(i);
        }
        return {};
    }

    // Courses: one per record of twelve fields or more, the link only from field 13; events: one
    // per record in both lists, a video only for past ones; the dates' parts never longer than
    // their rules allow; the attendance reply and every choice after it.
    static QString checkCourseEventReaders(const QString& reply, const QList<ReplyRecord>& records,
                                           const ReplyRecord& single)
    {
        QString problem;
        GeneralSettings::IMG_PATH = QStringLiteral("http://img/");
        const QList<KursRecord> courses = Kurs_db::readCourseList(reply);
        const auto full = std::count_if(records.cbegin(), records.cend(), [](const ReplyRecord& r) { return r.size() >= 12; });
        if (courses.size() != full)
            return QStringLiteral("the courses are not one per record of twelve fields");
        static const QStringList months = {"", "OCA", "ŞUB", "MAR", "NİS", "MAY", "HAZ",
                                           "TEM", "AĞU", "EYL", "EKİ", "KAS", "ARA"};
        for (const KursRecord& c : courses) {
            if (!c.img.startsWith(GeneralSettings::IMG_PATH) || !months.contains(Kurs_db::startMonth(c.sbtarih))
                || Kurs_db::startDay(c.sbtarih).size() > c.sbtarih.size())
                return QStringLiteral("a course's picture or start is misread");
        }
        for (const bool past : {false, true}) {
            const QList<EtkinlikRecord> events = Etkinlik_db::readEvents(reply, past);
            if (events.size() != records.size())
                return QStringLiteral("the events are not one per record");
            for (qsizetype i = 0; i < events.size(); ++i) {
                const EtkinlikRecord& e = events.at(i);
                if (e.videoLink != (past ? records.at(i).field(9) : QString()) || e.link != records.at(i).field(8))
                    return QStringLiteral("an event's links are misread");
                problem = checkStart(e.btarih);
                if (!problem.isEmpty())
                    return problem;
            }
        }
        problem = checkStart(reply);
        if (!problem.isEmpty())
            return problem;

        EtkinlikRecord status;
        status.katilim = status.belki = QStringLiteral("unset");
        Etkinlik_db::readEventStatus(reply, status);
        if (status.my != single.field(0))
            return QStringLiteral("the attendance status is not the reply's first field");
        for (const QString* count : {&status.katilim, &status.belki})
            if (*count != QLatin1String("unset") && !reply.contains(*count))
                return QStringLiteral("a count is no text of the reply");
        for (const QString& code : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            EtkinlikRecord chosen = status;
            Etkinlik_db::applyStatusChoice(chosen, code);
            if (chosen.my != code)
                return QStringLiteral("a choice was not kept");
            for (const auto& [before, after] : {std::pair(status.katilim, chosen.katilim), std::pair(status.belki, chosen.belki)}) {
                const double was = FormatUtil::readNumber(before);
                if (after != before && after != FormatUtil::numberText(was + 1) && after != FormatUtil::numberText(was - 1))
                    return QStringLiteral("a choice stepped a count by more than one");
            }
        }
        return {};
    }

    // A start text's day, month and time are its first, second and fifth blank-separated pieces
    // once one leading blank is gone; the month upper-cased and cut to three letters.
    static QString checkStart(const QString& btarih)
    {
        const QString text = btarih.startsWith(u' ') ? btarih.mid(1) : btarih;
        if (Etkinlik_db::startDay(btarih) != text.section(u' ', 0, 0)
            || Etkinlik_db::startMonth(btarih) != text.section(u' ', 1, 1).toUpper().left(3)
            || Etkinlik_db::startTime(btarih) != text.section(u' ', 4, 4))
            return QStringLiteral("the start \"%1\" is misread").arg(btarih.left(80));
        return {};
    }

    // A badge goes on the first tile of its id alone, its count as given (no number too); an id
    // the grid lacks changes nothing. The counts are the reply read as one number, as the
    // notifications badge takes it, and the records' second fields; the ids the grid's, one it
    // lacks and the records' first fields.
    static QString checkBadges(const QString& reply, const QList<ReplyRecord>& records)
    {
        QList<double> counts = {FormatUtil::readNumber(reply)};
        QList<int> ids = {1, 4, 6, 10, 15};
        for (const ReplyRecord& record : records.mid(0, 4)) {
            counts << record.number(1);
            const double id = record.number(0);
            if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
                ids << int(id);
        }
        Menu_db::reset();
        // A second tile of the first one's id, which keeps its own badge.
        Menu_db::list_ar.append(Menu_db::list_ar.first());
        for (const int id : std::as_const(ids)) {
            for (const double count : std::as_const(counts)) {
                const QList<MenuEntry> before = Menu_db::list_ar;
                Menu_db::setCount(id, count);
                if (Menu_db::list_ar.size() != before.size())
                    return QStringLiteral("a badge changed the tiles");
                qsizetype first = -1;
                for (qsizetype i = 0; i < before.size() && first < 0; ++i)
                    if (before.at(i).id == id)
                        first = i;
                for (qsizetype i = 0; i < before.size(); ++i) {
                    const MenuEntry& was = before.at(i);
                    const MenuEntry& now = Menu_db::list_ar.at(i);
                    // A value that is no count is kept as no number: it shows no badge.
                    const double kept = FormatUtil::isCount(count) ? count : std::numeric_limits<double>::quiet_NaN();
                    const double wanted = i == first ? kept : was.count;
                    if (now.id != was.id || now.name != was.name || now.bg != was.bg
                        || !(now.count == wanted || (std::isnan(now.count) && std::isnan(wanted))))
                        return QStringLiteral("the badge of %1 reached the wrong tile").arg(id);
                }
            }
        }
        return {};
    }

    // The calculators' replies: a conversion is shown as it came; a reinforcement reply goes into
    // the first field left empty, and its line is the reply, a blank and that field's unit, then
    // for the slab page the bars, which read as 100 over the spacing.
    static QString checkCalculators(const QString& reply, const ReplyRecord& single)
    {
        if (Hesap_db::readConversion(reply) != reply)
            return QStringLiteral("a conversion is not shown as it came");
        const QList<QStringList> pages = {{"0", "12", "4"},   {"4.52", "", "4"},   {"4.52", "12", "0"},
                                          {"7", "12", "20"}, {"00", "0.", " 0"}, {single.field(0), single.field(1), single.field(2)}};
        for (const QStringList& fields : pages) {
            const auto empty = std::find_if(fields.cbegin(), fields.cend(),
                                            [](const QString& text) { return text.isEmpty() || text == QLatin1String("0"); });
            if (Hesap_db::reinforcementField(fields) != (empty == fields.cend() ? -1 : int(empty - fields.cbegin())))
                return QStringLiteral("a reinforcement reply went into the wrong field");
        }
        const QString bars = QStringLiteral("\n\nÇubuk Sayısı = ");
        for (const QString& spacing : {reply, single.field(2), QStringLiteral("20")}) {
            for (const QString& unit : {QString(), QStringLiteral("cm")}) {
                for (const bool slab : {false, true}) {
                    const QString line = Hesap_db::readReinforcement(reply, unit, slab, spacing);
                    const QString head = reply + u' ' + unit;
                    if (!line.startsWith(head))
                        return QStringLiteral("a reinforcement line does not begin with its reply and unit");
                    const QString rest = line.mid(head.size());
                    if (!slab) {
                        if (!rest.isEmpty())
                            return QStringLiteral("a reinforcement line has more than its reply and unit");
                        continue;
                    }
                    // A number's shortest text ("-0.0000012345678901234567") is at most 25 characters.
                    if (!rest.startsWith(bars) || rest.size() > bars.size() + 25)
                        return QStringLiteral("the bar count is not a number's text");
                    const double count = 100 / FormatUtil::readNumber(spacing);
                    const QString shown = rest.mid(bars.size());
                    if (std::isfinite(count) ? FormatUtil::readNumber(shown) != count : std::isfinite(FormatUtil::readNumber(shown)))
                        return QStringLiteral("the bar count %1 is not 100 over the spacing").arg(shown);
                }
            }
        }
        return {};
    }

    // Pictures: none past the cap, whatever its header says; one that covers a box comes at the
    // size that covers it, unless that size is past the cap.
    static QString checkPicture(const QByteArray& input)
    {
        const auto pastCap = [](qreal width, qreal height) {
            return std::ceil(width) * std::ceil(height) > qreal(ImageLoader::MAX_PIXELS);
        };
        const QImage plain = ImageLoader::decode(input);
        if (pastCap(plain.width(), plain.height()))
            return QStringLiteral("a picture past the cap was decoded");
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        const QSize announced = QImageReader(&buffer).size();
        if (!plain.isNull() && announced.isValid() && pastCap(announced.width(), announced.height()))
            return QStringLiteral("a picture announced past the cap was decoded");
        for (const QSizeF& box : {QSizeF(600, 338), QSizeF(40, 4000)}) {
            const QImage covering = ImageLoader::decode(input, box);
            if (plain.isNull()) {
                if (!covering.isNull())
                    return QStringLiteral("a box made a picture of what is none");
                continue;
            }
            const QSizeF cover = FormatUtil::deviceOptions(plain.width(), plain.height(), box.width(), box.height());
            if (pastCap(cover.width(), cover.height())) {
                if (!covering.isNull())
                    return QStringLiteral("a picture covering its box went past the cap");
                continue;
            }
            const QSize fitted = cover.toSize().isEmpty() ? plain.size() : cover.toSize();
            if (covering.size() != fitted)
                return QStringLiteral("a %1 x %2 picture does not cover its box").arg(plain.width()).arg(plain.height());
        }
        return {};
    }

    // The offices stay as they are, only their counts change; one that no record names reads 0;
    // the total is a number unless it met both infinities.
    static QString checkUnreadCounts(const QString& reply, const QList<ReplyRecord>& records)
    {
        QStringList ids;
        for (const InboxContact& contact : std::as_const(Inbox_db::new_ar))
            ids << contact.id;
        const double total = Inbox_db::readUnreadCounts(reply);
        QSet<QString> named;
        QList<double> counts;
        for (const ReplyRecord& record : records) {
            named.insert(record.field(0));
            counts << record.number(1);
        }
        if (std::isnan(total) && !meetsBothInfinities(counts))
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

    // Whether a sum of these counts can meet both infinities: a count of either, or counts large
    // enough to overflow to it, on each side.
    static bool meetsBothInfinities(const QList<double>& counts)
    {
        double up = 0;
        double down = 0;
        for (const double count : counts) {
            if (count > 0)
                up += count;
            else if (count < 0)
                down += count;
        }
        return std::isinf(up) && std::isinf(down);
    }

    // The reply up to its count-th "|", itself a reply.
    static QString firstPieces(const QString& reply, int count)
    {
        qsizetype end = -1;
        for (int i = 0; i < count; ++i) {
            end = reply.indexOf(ServiceReply::RECORD_SEPARATOR, end + 1);
            if (end < 0)
                return reply;
        }
        return reply.left(end);
    }

    // Only finite values: "NaN" and "Infinity" are words, which read as no number.
    static QString checkNumber(double value)
    {
        // The fields and the raw bytes can both lead here with NaN or an infinity, and these pass
        // without being written.
        if (!std::isfinite(value))
            return {};
        const QString text = FormatUtil::numberText(value);
        const double back = FormatUtil::readNumber(text);
        // Needs the text to carry enough digits: 0.1 + 0.2 written as "0.3" would read back as
        // another double. Zero and minus zero compare as equal, so a lost sign of zero is not
        // reported.
        if (back != value)
            return QStringLiteral("%1 does not read back").arg(text);
        return {};
    }
};
