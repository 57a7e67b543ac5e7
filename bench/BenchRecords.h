#pragma once
#include <QString>

// The records the list benchmarks show, filled straight into the data holders as a reply's reader
// would leave them (a list of any length, also beyond what one reply may carry), each with texts
// of its own of the lengths the service sends. Each call replaces the holder's list with `count`
// records; 0 empties it.
class BenchRecords {
public:
    // The member the threads' own messages and answers are from.
    static const QString ME;
    static const QString ME_NAME;

    static void surveys(int count);        // Anket_db: titles of one or two lines
    static void notices(int count);        // Bildirim_db: one to four lines, some bold, some with a link
    static void conversations(int count);  // Inbox_db::list_ar: every subject wider than its row
    static void thread(int count);         // Inbox_db::read_ar: the member's and the office's in turn
    static void topics(int count);         // SSS_db::list_ar: every other title wider than its row
    static void answers(int count);        // SSS_db::read_ar: the topic, then `count` answers
    static void ads(int count);            // Ilan_db
    static void institutions(int count);   // Kurum_db
    static void legislation(int count);    // Mevzuat_db
    static void technicalTopLevel(int count);  // Teknik_db: `count` rows at the top level
    static void videos(int count);         // Videolar_db
    static void courses(int count);        // Kurs_db, each with a picture under the image root

    // A text of one to three sample titles: from a line that fits to three that wrap.
    static QString wrappingText(int index);
};
