#pragma once
#include <QString>

// One message of the open thread.
struct InboxReadMessage {
    QString msgId;        // empty for the thread's first message
    QString tarih;
    QString senderId;
    QString senderName;
    QString msg;
    QString id;           // "0" the member's own message, "1" the other side's
};
