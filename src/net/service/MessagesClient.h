#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's messaging operations: the chamber's contacts, the conversations with one
// office, a thread, and a message sent in one of its three forms. Texts come already stripped of
// the reply separators.
class MessagesClient {
public:
    // "contactlist": the chamber's offices (the home page's chain asks it too).
    static PhpData::Pairs contactList();

    // "inbox": the member's conversations with one office.
    static PhpData::Pairs conversations(const QString& identId, const QString& officeId);

    // "read": one conversation's thread.
    static PhpData::Pairs thread(const QString& messageId);

    // "sendmsg", a new message to an office.
    static PhpData::Pairs newMessage(const QString& sender, const QString& senderName, const QString& officeId,
                                     const QString& title, const QString& message);
    // "sendmsg", a course or an event request, to the office that takes them.
    static PhpData::Pairs officeRequest(const QString& sender, const QString& senderName, const QString& title,
                                        const QString& message);
    // "sendmsg", an answer in a thread: to the thread's office, under its subject.
    static PhpData::Pairs answer(const QString& sender, const QString& senderName, const QString& officeId,
                                 const QString& subject, const QString& message, const QString& messageId);
    static inline const QString& SENT = ServiceCode::DONE;
};
