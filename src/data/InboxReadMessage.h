#pragma once
#include <QString>

// One message of the open thread.
struct InboxReadMessage {
    QString msgId;        // empty for the thread's first message
    QString tarih;
    QString senderId;
    QString senderName;
    QString msg;
};
