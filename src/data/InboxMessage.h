#pragma once
#include <QString>

// One row of the conversation list.
struct InboxMessage {
    QString rcpid;    // the other party's id
    QString id;       // the message id
    QString name;     // the other party's contact name; empty when unknown
    QString tarih;    // the date, shown as sent
    QString msg;      // the subject
    QString okundu;   // "0" unread; anything else read
};
