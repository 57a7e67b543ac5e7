// The forum and the suggestion form: the topics, a topic with its answers, a new topic or answer,
// and a suggestion to the support team. What members send waits for approval (or the support
// team) and is kept apart for the run: it is never listed, and beyond what the run keeps the
// oldest goes first, as if taken care of.
#include "DemoService.h"
#include <QStringList>

namespace {
// forum.txt: id~date~author id~author name~title~text~read flag
constexpr int TOPIC_FIELDS = 7;
// forum_replies.txt: id~topic id~date~author id~author name~text
constexpr int ANSWER_FIELDS = 6;

QString joinRecords(const QList<QStringList>& records)
{
    QStringList joined;
    for (const QStringList& record : records)
        joined.append(record.join(QLatin1Char('~')));
    return joined.join(QLatin1Char('|'));
}

const QStringList* topic(DemoData& data, const QString& id)
{
    for (const QStringList& row : data.table(QStringLiteral("forum")))
        if (row.size() >= TOPIC_FIELDS && row[0] == id)
            return &row;
    return nullptr;
}
}  // namespace

static const bool registered = [] {
    // Every topic: id~date~author id~author name~title~read flag.
    DemoService::handle(QStringLiteral("forum"), [](const DemoRequest& request, DemoData& data) {
        if (!data.member(request.value(QStringLiteral("identid"))))
            return QString();
        QList<QStringList> topics;
        for (const QStringList& row : data.table(QStringLiteral("forum")))
            if (row.size() >= TOPIC_FIELDS)
                topics.append({row[0], row[1], row[2], row[3], row[4], row[6]});
        return joinRecords(topics);
    });

    // The topic (date~author id~author name~title~text), then its answers
    // (id~date~author id~author name~text), oldest first; empty for an unknown topic.
    DemoService::handle(QStringLiteral("forumread"), [](const DemoRequest& request, DemoData& data) {
        const QString id = request.value(QStringLiteral("msgid"));
        const QStringList* row = topic(data, id);
        if (!row)
            return QString();
        QList<QStringList> pieces = {{row->at(1), row->at(2), row->at(3), row->at(4), row->at(5)}};
        for (const QStringList& answer : data.table(QStringLiteral("forum_replies")))
            if (answer.size() >= ANSWER_FIELDS && answer[1] == id)
                pieces.append({answer[0], answer[2], answer[3], answer[4], answer[5]});
        return joinRecords(pieces);
    });

    // "replyid" "0" starts a topic, a topic's id answers it; "r=x" for an unknown member or topic.
    DemoService::handle(QStringLiteral("sendtoforum"), [](const DemoRequest& request, DemoData& data) {
        const DemoMember* member = data.member(request.value(QStringLiteral("sdr")));
        const QString replyId = request.value(QStringLiteral("replyid"));
        if (!member || (replyId != QLatin1String("0") && !topic(data, replyId)))
            return QStringLiteral("r=x");
        data.keepPost(QStringLiteral("forum_awaiting_approval"), member->identId,
                      {replyId, member->identId, request.value(QStringLiteral("sdrn")),
                       request.value(QStringLiteral("title")), request.value(QStringLiteral("msg"))},
                      DemoData::WhenFull::DropOldest);
        return QStringLiteral("r=s");
    });

    // A suggestion for the support team; "r=x" for an unknown member.
    DemoService::handle(QStringLiteral("helpmsg"), [](const DemoRequest& request, DemoData& data) {
        const DemoMember* member = data.member(request.value(QStringLiteral("sdr")));
        if (!member)
            return QStringLiteral("r=x");
        data.keepPost(QStringLiteral("suggestions"), member->identId,
                      {member->identId, request.value(QStringLiteral("title")), request.value(QStringLiteral("msg"))},
                      DemoData::WhenFull::DropOldest);
        return QStringLiteral("r=s");
    });
    return true;
}();
