#include "net/service/ForumClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

PhpData::Pairs ForumClient::topics(const QString& identId)
{
    return {{DO, QStringLiteral("forum")}, {IDENTID, Crypto::encrypt(identId)}};
}

PhpData::Pairs ForumClient::thread(const QString& topicId)
{
    return {{DO, QStringLiteral("forumread")}, {MSGID, Crypto::encrypt(topicId)}};
}

PhpData::Pairs ForumClient::newTopic(const QString& sender, const QString& senderName, const QString& title,
                                     const QString& message)
{
    return {{DO, QStringLiteral("sendtoforum")},
            {SDR, Crypto::encrypt(sender)},
            {SDRN, Crypto::encrypt(senderName)},
            {TITLE, Crypto::encrypt(title)},
            {MSG, Crypto::encrypt(message)},
            {REPLYID, QStringLiteral("0")}};   // a new topic answers none
}

PhpData::Pairs ForumClient::answer(const QString& sender, const QString& senderName, const QString& message,
                                   const QString& topicId)
{
    return {{DO, QStringLiteral("sendtoforum")},
            {SDR, Crypto::encrypt(sender)},
            {SDRN, Crypto::encrypt(senderName)},
            {TITLE, QString()},
            {MSG, Crypto::encrypt(message)},
            {REPLYID, Crypto::encrypt(topicId)}};
}

PhpData::Pairs ForumClient::suggestion(const QString& sender, const QString& title, const QString& message)
{
    return {{DO, QStringLiteral("helpmsg")},
            {SDR, Crypto::encrypt(sender)},
            {TITLE, Crypto::encrypt(title)},
            {MSG, Crypto::encrypt(message)}};
}
