#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class DemoMember;

// The lists of the demo's member with long lists ("lists: long" in members.txt), long enough to
// show that the app's lists open and scroll at once whatever their size. They are made, not read,
// and the same on every run. Each comes in the records of the data file it stands in for, so the
// operations answer it as they answer the file's. The notices, the legislation and the course
// cards are made at each request: nothing changes them, and kept they would hold megabytes for a
// member nobody may log in as. The messages are made once, at the start, into the run's messages,
// since reading and answering them changes them.
class LongLists {
public:
    static constexpr int NOTICES = 20000;
    static constexpr int CONVERSATIONS = 5000;     // with OFFICE, the thread among them
    static constexpr int THREAD_MESSAGES = 10000;  // the thread's first message and its answers
    static constexpr int UNREAD = 3;               // the office's messages the member has not read
    static constexpr int LEGISLATION = 10000;
    static constexpr int COURSES = 2000;
    static inline const QString OFFICE = QStringLiteral("6");

    // notifications.txt records (group~date~text~icon~link), for everyone, newest first: one line
    // to several, some without an icon or a link.
    static QList<QStringList> notices();

    // messages.txt records between the member and OFFICE (named officeName), ids from firstId:
    // first the thread, whose last answer is newer than every other conversation, then the
    // conversations of one message each, newest first.
    static QList<QStringList> messages(const DemoMember& member, const QString& officeName, int firstId);

    // mevzuat.txt records: title~address.
    static QList<QStringList> legislation();

    // courses.txt records, their pictures taken in turn from `pictures`.
    static QList<QStringList> courses(const QStringList& pictures);

    // The first id of the courses.
    static constexpr int FIRST_COURSE = 200001;
};
