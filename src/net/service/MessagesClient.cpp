#include "net/service/MessagesClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

namespace {
const QString RCP = QStringLiteral("rcp");      // the office the message goes to
const QString NO_REPLY = QStringLiteral("0");   // a new message answers none
const QString REQUEST_OFFICE = QStringLiteral("7");   // the office that takes course and event requests
}  // namespace

PhpData::Pairs MessagesClient::contactList() { return {{DO, QStringLiteral("contactlist")}}; }

PhpData::Pairs MessagesClient::conversations(const QString& identId, const QString& officeId)
{
    return {{DO, QStringLiteral("inbox")}, {IDENTID, Crypto::encrypt(identId)}, {QStringLiteral("inbox"), officeId}};
}

PhpData::Pairs MessagesClient::thread(const QString& messageId)
{
    return {{DO, QStringLiteral("read")}, {MSGID, Crypto::encrypt(messageId)}};
}

PhpData::Pairs MessagesClient::newMessage(const QString& sender, const QString& senderName, const QString& officeId,
                                          const QString& title, const QString& message)
{
    return {{DO, QStringLiteral("sendmsg")},
            {SDR, Crypto::encrypt(sender)},
            {SDRN, Crypto::encrypt(senderName)},
            {RCP, Crypto::encrypt(officeId)},
            {TITLE, Crypto::encrypt(title)},
            {MSG, Crypto::encrypt(message)},
            {REPLYID, NO_REPLY}};
}

PhpData::Pairs MessagesClient::officeRequest(const QString& sender, const QString& senderName, const QString& title,
                                             const QString& message)
{
    return {{DO, QStringLiteral("sendmsg")},
            {SDR, Crypto::encrypt(sender)},
            {SDRN, Crypto::encrypt(senderName)},
            {RCP, REQUEST_OFFICE},
            {TITLE, Crypto::encrypt(title)},
            {MSG, Crypto::encrypt(message)},
            {REPLYID, NO_REPLY}};
}

PhpData::Pairs MessagesClient::answer(const QString& sender, const QString& senderName, const QString& officeId,
                                      const QString& subject, const QString& message, const QString& messageId)
{
    return {{DO, QStringLiteral("sendmsg")},
            {SDR, Crypto::encrypt(sender)},
            {SDRN, Crypto::encrypt(senderName)},
            {RCP, Crypto::encrypt(officeId)},
            {TITLE, Crypto::encrypt(subject)},
            {MSG, Crypto::encrypt(message)},
            {REPLYID, Crypto::encrypt(messageId)}};
}
