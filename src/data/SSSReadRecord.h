#pragma once
#include <QString>

// One entry of the open forum thread: the topic itself (the first entry) or one of its answers.
struct SSSReadRecord {
    QString msgId;        // the answer's id; empty for the topic
    QString senderId;     // the author's identity number
    QString senderName;
    QString tarih;        // the date, shown as received
    QString title;        // the topic's title; empty for an answer
    QString msg;          // the text of the topic or of the answer
};
