/*
 * Turns the replies of the messaging service into shared lists that the rest of the program reads
 * directly. The office list comes first: unread counts are matched to its ids, and conversation
 * rows copy their names from it. Reading a new office list therefore drops the counts and leaves
 * rows already built with their old names. The member's identity decides which side of a message
 * is the other party.
 */
#include "data/Inbox_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include "utils/FormatUtil.h"
#include <QHash>
#include <QPair>
#include <cmath>

namespace {
const Holders::Registration registration(&Inbox_db::reset);
}  // namespace

bool Inbox_db::contactListService;
QList<InboxContact> Inbox_db::new_ar;
QStringList Inbox_db::kime_ar;
int Inbox_db::kime_selected;
QString Inbox_db::kime_id;
QList<InboxMessage> Inbox_db::list_ar;
int Inbox_db::list_selected;
QList<InboxReadMessage> Inbox_db::read_ar;

QList<InboxContact> Inbox_db::builtInContacts()
{
    const QList<QPair<QString, QString>> offices = {
        {QStringLiteral("2"), QStringLiteral("Başkan")},
        {QStringLiteral("3"), QStringLiteral("Örgütlenme Sekreteri")},
        {QStringLiteral("4"), QStringLiteral("Hukuk Bürosu")},
        {QStringLiteral("5"), QStringLiteral("Mali Müşavir")},
        {QStringLiteral("6"), QStringLiteral("Teknik Destek")},
        {QStringLiteral("7"), QStringLiteral("Eğitim / Kurs Talebi")},
    };
    QList<InboxContact> contacts;
    for (const auto& [id, name] : offices)
        contacts.append(InboxContact{id, name});
    return contacts;
}

void Inbox_db::readContactList(const QString& reply)
{
    QList<InboxContact> contacts;
    QStringList names;
    for (const ReplyRecord& record : ServiceReply::records(reply)) {
        contacts.append(InboxContact{record.field(0), record.field(1)});
        names.append(record.field(1));
    }
    // The new offices start with count 0, so the badges stay empty until readUnreadCounts() runs
    // again.
    new_ar = contacts;
    kime_ar = names;
    contactListService = true;
}

double Inbox_db::readUnreadCounts(const QString& reply)
{
    // The offices by id, once, so that a long reply over a long office list stays linear.
    QMultiHash<QString, qsizetype> offices;
    for (qsizetype i = 0; i < new_ar.size(); ++i) {
        new_ar[i].count = 0;
        offices.insert(new_ar.at(i).id, i);
    }
    double total = 0;
    for (const ReplyRecord& record : ServiceReply::records(reply)) {
        const double unread = FormatUtil::readCount(record.field(1));
        // Equal keys lie next to each other in a QMultiHash, so the walk ends at the first other
        // key. The count is assigned, not added: records "2~3" and "2~1" leave office 2 at 1,
        // while the returned total is 4.
        for (auto it = offices.constFind(record.field(0)); it != offices.constEnd() && it.key() == record.field(0); ++it)
            new_ar[it.value()].count = unread;
        // One NaN would turn the whole total into NaN. Records whose id matches no office still
        // count here.
        if (!std::isnan(unread))
            total += unread;
    }
    return total;
}

QString Inbox_db::contactName(const QString& id)
{
    for (const InboxContact& contact : new_ar)
        if (contact.id == id)
            return contact.name;
    return QString();
}

void Inbox_db::readConversations(const QString& reply, const QString& identity)
{
    // Each office's name by its id, the first office of an id winning, as contactName has it.
    QHash<QString, QString> names;
    // QHash::insert replaces the value of a key it already has, so walking backwards leaves the
    // first office's name in place.
    for (auto it = new_ar.crbegin(); it != new_ar.crend(); ++it)
        names.insert(it->id, it->name);
    QList<InboxMessage> rows;
    for (const ReplyRecord& record : ServiceReply::records(reply)) {
        // For identity "7", the record "15~d~7~0~3~Konu~1" was sent by the member, so the other
        // party is "3".
        const QString other = record.field(2) == identity ? record.field(4) : record.field(2);
        rows.append(InboxMessage{other, record.field(0), names.value(other), record.field(1), record.field(5),
                                 record.field(6)});
    }
    list_ar = rows;
}

void Inbox_db::readThread(const QString& reply, const QString& identity)
{
    QList<InboxReadMessage> messages;
    for (const ServiceReply::PlacedRecord& piece : ServiceReply::placedRecords(reply)) {
        const ReplyRecord& r = piece.record;
        // The opening piece has no message id, which shifts date, sender and name one field to the
        // left. Its title in field 3 is not kept; the text is field 4 in both layouts.
        InboxReadMessage message = piece.position == 0
            ? InboxReadMessage{QString(), r.field(0), r.field(1), r.field(2), r.field(4), QString()}
            : InboxReadMessage{r.field(0), r.field(1), r.field(2), r.field(3), r.field(4), QString()};
        message.id = message.senderId == identity ? QStringLiteral("0") : QStringLiteral("1");
        messages.append(message);
    }
    read_ar = messages;
}

double Inbox_db::markOpened(const QString& id)
{
    double total = 0;
    // The loop does not stop at a match, because the total needs every office.
    for (InboxContact& contact : new_ar) {
        if (contact.id == id)
            contact.count = 0;
        if (!std::isnan(contact.count))
            total += contact.count;
    }
    return total;
}

void Inbox_db::reset()
{
    contactListService = false;
    new_ar = builtInContacts();
    kime_ar.clear();
    for (const InboxContact& contact : new_ar)
        kime_ar.append(contact.name);
    kime_selected = 0;
    // No built-in office has the id "0".
    kime_id = QStringLiteral("0");
    list_ar.clear();
    list_selected = -1;
    read_ar.clear();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Inbox_db::reset(), true);
}
