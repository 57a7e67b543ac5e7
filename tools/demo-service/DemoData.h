#pragma once
#include "DemoMember.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The demo data of one run: read from the text files of a data directory at start, then changed
// by the operations as members use the app. Nothing is written back, so every run starts from
// the files.
//
// Files of the data directory:
// - members.txt: one member per block of "key: value" lines, blocks separated by a blank line
//   (keys: the DemoMember fields, see the README); a certificate's end date written "*" is the
//   day the data is read plus the days left that follow it; a member with "lists: long" gets
//   the generated lists of LongLists, the messages among the run's from the start;
// - settings.txt: "key: value" lines (maintenance, apple_version, android_version);
// - any other NAME.txt: a table, one record per line, fields separated by "~", read by table(NAME);
// - img/: the pictures served under /img/.
// In every file, lines starting with "#" are comments.
class DemoData {
public:
    // The data set kept with the sources.
    static QString defaultDir();

    // Reads the members and the settings of `dir`, on the day `startDay` (the service's clock,
    // unless a test sets another day); false (with a reason) when the directory or its members
    // file cannot be read.
    bool load(const QString& dir, QString* error = nullptr, QDate startDay = QDate::currentDate());
    // The day the run's data was read.
    QDate startDay() const { return m_startDay; }

    QString dir() const { return m_dir; }
    QString imageDir() const;

    QList<DemoMember> members;

    // The member whose profile was answered last. The reference lists are asked for without a
    // member; the demo answers them as this member's, the app in use being the one that opened its
    // home page last (every opening asks the profile first).
    QString homeMember;

    // The member with this identity number, or nullptr.
    DemoMember* member(const QString& identId);
    // The member with this e-mail address (compared without case), or nullptr.
    DemoMember* memberByEmail(const QString& email);

    QString setting(const QString& key, const QString& fallback = QString()) const;
    void setSetting(const QString& key, const QString& value);
    bool maintenance() const;

    // The records of NAME.txt, read at first use and kept (and changeable) for the run;
    // empty when the file does not exist.
    QList<QStringList>& table(const QString& name);

    // What members post in the run (messages, forum posts, suggestions) is kept within bounds so
    // that no client can fill the service's memory: of each table's posts at most
    // POSTS_PER_MEMBER per member and POSTS_IN_TOTAL in all. A post beyond a bound is refused
    // (false), or with DropOldest takes the place of the oldest post it counts against. The
    // posts are the table's last records: a table that takes them is appended to only here.
    static constexpr int POSTS_PER_MEMBER = 50;
    static constexpr int POSTS_IN_TOTAL = 100;
    enum class WhenFull { Refuse, DropOldest };
    bool keepPost(const QString& name, const QString& identId, const QStringList& record, WhenFull whenFull);

private:
    static QList<QHash<QString, QString>> readBlocks(const QString& path, bool* ok);
    static DemoMember memberFrom(const QHash<QString, QString>& block, QDate startDay);
    void addLongMessages();

    QString m_dir;
    QDate m_startDay;
    QHash<QString, QString> m_settings;
    QHash<QString, QList<QStringList>> m_tables;
    QHash<QString, QStringList> m_posters;   // per table, who posted each of its posts, oldest first
};
