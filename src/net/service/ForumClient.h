#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's forum operations, and the suggestion sent to the support team. Texts come
// already stripped of the reply separators.
class ForumClient {
public:
    // "forum": the topics.
    static PhpData::Pairs topics(const QString& identId);

    // "forumread": a topic with its answers.
    static PhpData::Pairs thread(const QString& topicId);

    // "sendtoforum", a new topic.
    static PhpData::Pairs newTopic(const QString& sender, const QString& senderName, const QString& title,
                                   const QString& message);
    // "sendtoforum", an answer to a topic: it has no title of its own.
    static PhpData::Pairs answer(const QString& sender, const QString& senderName, const QString& message,
                                 const QString& topicId);
    static inline const QString& SENT = ServiceCode::DONE;   // taken, to be approved

    // "helpmsg": a suggestion, done on ServiceCode::DONE.
    static PhpData::Pairs suggestion(const QString& sender, const QString& title, const QString& message);
};
