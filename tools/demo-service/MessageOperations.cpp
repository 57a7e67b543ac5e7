// The member's conversations with the chamber's offices: the list with one office, a thread, a
// new message or an answer, and the unread counts of the home page.
#include "DemoService.h"
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {
// messages.txt: id~date~sender~sender's name~recipient~subject~text~read~conversation
enum Field { ID, DATE, SENDER, SENDER_NAME, RECIPIENT, SUBJECT, TEXT, READ, CONVERSATION, FIELDS };

const QString TABLE = QStringLiteral("messages");

QString field(const QStringList& row, int index) { return row.value(index); }

bool isOffice(DemoData& data, const QString& id)
{
    const QList<QStringList>& contacts = data.table(QStringLiteral("contacts"));
    return std::any_of(contacts.begin(), contacts.end(), [&id](const QStringList& c) { return c.value(0) == id; });
}

// The first message of the conversation of that id, or null.
const QStringList* conversationStart(DemoData& data, const QString& id)
{
    for (const QStringList& row : data.table(TABLE))
        if (field(row, ID) == id && field(row, CONVERSATION) == QLatin1String("0"))
            return &row;
    return nullptr;
}

// The member's side of a conversation's first message: the member wrote it or was written to.
bool between(const QStringList& start, const QString& member, const QString& office)
{
    return (field(start, SENDER) == member && field(start, RECIPIENT) == office)
        || (field(start, SENDER) == office && field(start, RECIPIENT) == member);
}

QString nextId(DemoData& data)
{
    int highest = 0;
    for (const QStringList& row : data.table(TABLE))
        highest = std::max(highest, field(row, ID).toInt());
    return QString::number(highest + 1);
}
}  // namespace

static const bool registered = [] {
    // The member's conversations with one office, newest activity first, each as
    // id~date~sender~sender's name~recipient~subject~read flag ("0" while an answer is unread).
    DemoService::handle(QStringLiteral("inbox"), [](const DemoRequest& request, DemoData& data) {
        const QString member = request.value(QStringLiteral("identid"));
        const QString office = request.value(QStringLiteral("inbox"));
        struct Row {
            const QStringList* start;
            QString latest;
            QString read = QStringLiteral("1");
        };
        QList<Row> rows;
        QHash<QString, qsizetype> byId;   // a conversation's row by its first message's id
        const QList<QStringList>& messages = data.table(TABLE);
        for (const QStringList& start : messages) {
            if (field(start, CONVERSATION) != QLatin1String("0") || !between(start, member, office))
                continue;
            byId.insert(field(start, ID), rows.size());
            rows.append({&start, field(start, DATE)});
        }
        // One pass over the messages, not one per conversation: a member may have thousands.
        for (const QStringList& row : messages) {
            const QString conversation = field(row, CONVERSATION);
            const auto it = byId.constFind(conversation == QLatin1String("0") ? field(row, ID) : conversation);
            if (it == byId.constEnd())
                continue;
            Row& listed = rows[it.value()];
            listed.latest = std::max(listed.latest, field(row, DATE));
            if (field(row, RECIPIENT) == member && field(row, READ) == QLatin1String("0"))
                listed.read = QStringLiteral("0");
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.latest > b.latest; });
        QStringList records;
        records.reserve(rows.size());
        for (const Row& row : rows) {
            const QStringList& start = *row.start;
            records.append(QStringList{field(start, ID), row.latest, field(start, SENDER), field(start, SENDER_NAME),
                                       field(start, RECIPIENT), field(start, SUBJECT), row.read}
                               .join(QLatin1Char('~')));
        }
        return records.join(QLatin1Char('|'));
    });

    // A thread: its first message as date~sender~sender's name~title~text, every answer as
    // id~date~sender~sender's name~text. What the office wrote to the member counts as read now.
    DemoService::handle(QStringLiteral("read"), [](const DemoRequest& request, DemoData& data) {
        const QString id = request.value(QStringLiteral("msgid"));
        const QStringList* start = conversationStart(data, id);
        if (!start)
            return QString();
        const QStringList first = *start;
        // The member is whichever side of the first message is no office.
        const QString member = isOffice(data, field(first, SENDER)) ? field(first, RECIPIENT) : field(first, SENDER);
        QStringList pieces{QStringList{field(first, DATE), field(first, SENDER), field(first, SENDER_NAME),
                                       field(first, SUBJECT), field(first, TEXT)}
                               .join(QLatin1Char('~'))};
        for (QStringList& row : data.table(TABLE)) {
            const bool inThread = field(row, ID) == id || field(row, CONVERSATION) == id;
            if (inThread && field(row, RECIPIENT) == member && row.size() > READ)
                row[READ] = QStringLiteral("1");
            if (field(row, CONVERSATION) == id)
                pieces.append(QStringList{field(row, ID), field(row, DATE), field(row, SENDER), field(row, SENDER_NAME),
                                          field(row, TEXT)}
                                  .join(QLatin1Char('~')));
        }
        return pieces.join(QLatin1Char('|'));
    });

    // A new conversation ("replyid" 0) or an answer in one between the member and the office.
    // What is sent is listed back, so nothing of it goes without a word: once the member (or
    // everyone) has sent as much as the run keeps, a message is refused.
    DemoService::handle(QStringLiteral("sendmsg"), [](const DemoRequest& request, DemoData& data) {
        const QString member = request.value(QStringLiteral("sdr"));
        const QString office = request.value(QStringLiteral("rcp"));
        const QString replyTo = request.value(QStringLiteral("replyid"));
        if (!data.member(member) || !isOffice(data, office))
            return QStringLiteral("r=x");
        if (replyTo != QLatin1String("0")) {
            const QStringList* start = conversationStart(data, replyTo);
            if (!start || !between(*start, member, office))
                return QStringLiteral("r=x");
        }
        QStringList row(FIELDS);
        row[ID] = nextId(data);
        row[DATE] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        row[SENDER] = member;
        row[SENDER_NAME] = request.value(QStringLiteral("sdrn"));
        row[RECIPIENT] = office;
        row[SUBJECT] = request.value(QStringLiteral("title"));
        row[TEXT] = request.value(QStringLiteral("msg"));
        row[READ] = QStringLiteral("1");
        row[CONVERSATION] = replyTo == QLatin1String("0") ? QStringLiteral("0") : replyTo;
        if (!data.keepPost(TABLE, member, row, DemoData::WhenFull::Refuse))
            return QStringLiteral("r=x");
        return QStringLiteral("r=s");
    });

    // The offices' unread messages to the member, "office~count", in the order of each office's
    // first unread message.
    DemoService::handle(QStringLiteral("checkinbox"), [](const DemoRequest& request, DemoData& data) {
        const QString member = request.value(QStringLiteral("identid"));
        QStringList offices;
        QHash<QString, int> counts;
        for (const QStringList& row : data.table(TABLE)) {
            if (field(row, RECIPIENT) != member || field(row, READ) != QLatin1String("0"))
                continue;
            if (!counts.contains(field(row, SENDER)))
                offices.append(field(row, SENDER));
            ++counts[field(row, SENDER)];
        }
        QStringList records;
        for (const QString& office : offices)
            records.append(office + QLatin1Char('~') + QString::number(counts.value(office)));
        return records.join(QLatin1Char('|'));
    });
    return true;
}();
