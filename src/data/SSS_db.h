#pragma once
#include "data/SSSReadRecord.h"
#include "data/SSSRecord.h"
#include <QList>
#include <QString>

// The forum holder: the topics of the last list reply, the topic being opened and the entries of
// the open thread. The list reloads on every opening, so there is no reload flag.
class SSS_db {
public:
    static QList<SSSRecord> list_ar;
    static int list_selected;   // index in list_ar of the tapped topic; -1 before any tap
    static QList<SSSReadRecord> read_ar;

    // Reads a "forum" reply (no status codes): one topic per non-empty record, fields id, date,
    // author's id, author's name, title and read flag, replacing list_ar.
    static void readTopics(const QString& reply);

    // Reads a "forumread" reply (no status codes), replacing read_ar: the piece before the first
    // "|" is the topic (date, author's id, author's name, title, text), every later piece an answer
    // (id, date, author's id, author's name, text). The layout follows where the piece stands in
    // the reply, so a reply that begins with "|" holds answers only.
    static void readThread(const QString& reply);

    // The id of the selected topic; empty when list_selected is no index of list_ar.
    static QString selectedId();

    static void reset();
};
