#pragma once
#include <QString>

// One topic of the forum's list, every value as received.
struct SSSRecord {
    QString id;         // the topic's id: the thread reads and answers it by this
    QString tarih;      // the date, shown as received
    QString senderId;   // the author's identity number
    QString name;       // the author's name
    QString msg;        // the topic's title
    QString okundu;     // the read flag; nothing reads it
};
