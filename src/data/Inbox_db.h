#pragma once
#include "data/InboxContact.h"
#include "data/InboxMessage.h"
#include "data/InboxReadMessage.h"
#include <QList>
#include <QString>
#include <QStringList>

// The messaging holder: the offices with their unread counts, the office chosen last, the rows
// of the conversation list and the messages of the open thread.
class Inbox_db {
public:
    static bool contactListService;     // a "contactlist" reply has been read in this run
    static QList<InboxContact> new_ar;  // the offices, in reply order
    static QStringList kime_ar;         // their names, in the same order
    static int kime_selected;           // index in new_ar of the tile tapped last
    static QString kime_id;             // id of the office tapped last
    static QList<InboxMessage> list_ar;
    static int list_selected;
    static QList<InboxReadMessage> read_ar;

    // The six offices the app knows before the first "contactlist" reply of the run.
    static QList<InboxContact> builtInContacts();

    // Reads a "contactlist" reply (no status codes): one office per non-empty record, id and name
    // from its first two fields, replacing new_ar and kime_ar; the contacts count as loaded.
    static void readContactList(const QString& reply);

    // Reads a "checkinbox" reply (no status codes): records "<office id>~<unread count>". Every
    // office of new_ar starts at 0 and takes the count of the last record with its id (compared as
    // text; a count read by FormatUtil::readCount, so one that is no whole number up to 2^53 is
    // kept as NaN). Returns the total of the records' counts, the NaNs left out, for the inbox badge.
    static double readUnreadCounts(const QString& reply);

    // The name of the first office whose id is this text; empty when there is none.
    static QString contactName(const QString& id);

    // Reads an "inbox" reply (no status codes) into list_ar: one row per non-empty record
    // "id~date~sender~(unread)~recipient~subject~read flag"; the other party is the recipient of
    // a message the member (identity) sent, else its sender.
    static void readConversations(const QString& reply, const QString& identity);

    // Reads a "read" reply (no status codes) into read_ar. The piece that opens the reply is
    // "date~sender~sender's name~title~text", every later one "id~date~sender~sender's name~text";
    // the layout goes by the piece's place in the reply, so a reply that begins with "|" has only
    // later pieces. A message is the member's own ("0") when its sender is identity, else "1".
    static void readThread(const QString& reply, const QString& identity);

    // The office of that id has been opened: its unread count goes to 0 (every office with that
    // id, compared as text). Returns the unread total left over the offices, for the messages
    // badge; a count that is no number adds nothing.
    static double markOpened(const QString& id);

    static void reset();
};
