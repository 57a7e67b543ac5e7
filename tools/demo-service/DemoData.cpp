/*
 * Turns the text files of a data directory into members, settings and tables held in memory, and
 * answers lookups and changes from there. load() empties everything, then reads members and
 * settings at once, while other tables are parsed by table() when first asked for and cached under
 * their name. keepPost() relies on a shared order: the names in m_posters run parallel to the last
 * records of the same table. load() must come first, since table() finds its files through the
 * directory stored there.
 */
#include "DemoData.h"
#include "LongLists.h"
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>

QString DemoData::defaultDir()
{
    return QStringLiteral(ZUK_DEMO_DATA_DIR);
}

static QStringList readLines(const QString& path, bool* ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    QStringList lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

// A "#" line inside a block is skipped without ending it. The first colon splits a line, so a
// value may hold further colons; a repeated key keeps its last value and a line without a colon is
// ignored.
QList<QHash<QString, QString>> DemoData::readBlocks(const QString& path, bool* ok)
{
    QList<QHash<QString, QString>> blocks;
    QHash<QString, QString> block;
    for (const QString& line : readLines(path, ok)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!block.isEmpty())
                blocks.append(block);
            block.clear();
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        block.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    // The last block needs no blank line after it.
    if (!block.isEmpty())
        blocks.append(block);
    return blocks;
}

// The six certificate fields: SİM flag~end date~days left~İTB number~end date~days left. The
// cards' days left are what the demo states; an end date written "*" is made to agree with them
// on the day the service starts.
static QString certificatesOn(const QString& written, QDate startDay)
{
    QStringList fields = written.split(QLatin1Char('~'));
    // Positions 1 and 4 are the end dates, each followed by its days left: "*~30" read on
    // 01.03.2025 becomes "31.03.2025~30". Days that are no number leave the date empty.
    for (const int end : {1, 4}) {
        if (fields.value(end) != QLatin1String("*"))
            continue;
        bool ok = false;
        const int daysLeft = fields.value(end + 1).toInt(&ok);
        fields[end] = ok ? startDay.addDays(daysLeft).toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return fields.join(QLatin1Char('~'));
}

// A missing key gives an empty text, except for the three fields with a default of their own; a
// notification count that is no number becomes 0.
DemoMember DemoData::memberFrom(const QHash<QString, QString>& block, QDate startDay)
{
    DemoMember m;
    m.identId = block.value(QStringLiteral("identid"));
    m.email = block.value(QStringLiteral("email"));
    m.password = block.value(QStringLiteral("password"));
    m.state = DemoMember::stateFromText(block.value(QStringLiteral("state")));
    m.deviceId = block.value(QStringLiteral("deviceid"));
    m.sicilNo = block.value(QStringLiteral("sicil"));
    m.name = block.value(QStringLiteral("name"));
    m.phone = block.value(QStringLiteral("phone"));
    m.bloodGroup = block.value(QStringLiteral("blood"));
    m.address = block.value(QStringLiteral("address"));
    m.group = block.value(QStringLiteral("group"));
    m.graduate = block.value(QStringLiteral("graduate"));
    m.education = block.value(QStringLiteral("education"));
    m.profileUpdate = block.value(QStringLiteral("profileupdate"), QStringLiteral("0"));
    m.jobStatus = block.value(QStringLiteral("jobstatus"), QStringLiteral("0"));
    m.topics = block.value(QStringLiteral("topics"));
    m.jobAds = block.value(QStringLiteral("jobads"), QStringLiteral("1"));
    m.certificates = certificatesOn(block.value(QStringLiteral("certificates")), startDay);
    m.newNotifications = block.value(QStringLiteral("newnotifications")).toInt();
    m.longLists = block.value(QStringLiteral("lists")) == QLatin1String("long");
    return m;
}

bool DemoData::load(const QString& dir, QString* error, QDate startDay)
{
    m_dir = dir;
    m_startDay = startDay;
    // Tables and posters are cleared together because the posters describe the tail of those
    // tables. A failed load therefore leaves no members or settings behind.
    members.clear();
    homeMember.clear();
    m_settings.clear();
    m_tables.clear();
    m_posters.clear();

    bool ok = false;
    const auto memberBlocks = readBlocks(QDir(dir).filePath(QStringLiteral("members.txt")), &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(QDir(dir).filePath(QStringLiteral("members.txt")));
        return false;
    }
    for (const auto& block : memberBlocks) {
        DemoMember m = memberFrom(block, startDay);
        // A block without an identity number is dropped.
        if (!m.identId.isEmpty())
            members.append(m);
    }
    // This reads tables, so the directory and the members must already be in place.
    addLongMessages();
    // A missing settings.txt does not fail the load; setting() then answers with its fallbacks.
    const auto settingBlocks = readBlocks(QDir(dir).filePath(QStringLiteral("settings.txt")), &ok);
    for (const auto& block : settingBlocks) {
        for (auto it = block.cbegin(); it != block.cend(); ++it)
            m_settings.insert(it.key(), it.value());
    }
    return true;
}

// The messages of the members with long lists join the file's before anything is posted, so
// that the posts stay the table's last records.
void DemoData::addLongMessages()
{
    QString officeName;
    for (const QStringList& contact : table(QStringLiteral("contacts")))
        if (contact.value(0) == LongLists::OFFICE)
            officeName = contact.value(1);
    // Taken after the contacts are read: loading another table inserts into the hash and could
    // invalidate this reference.
    QList<QStringList>& messages = table(QStringLiteral("messages"));
    for (const DemoMember& m : std::as_const(members)) {
        if (!m.longLists)
            continue;
        // Recomputed for each member, so that numbering counts the messages just added for the one
        // before: with 7 as the highest, the next start is 8.
        int highest = 0;
        for (const QStringList& row : std::as_const(messages))
            highest = std::max(highest, row.value(0).toInt());
        messages.append(LongLists::messages(m, officeName, highest + 1));
    }
}

QString DemoData::imageDir() const
{
    return QDir(m_dir).filePath(QStringLiteral("img"));
}

// The pointer leads into the members list and holds only until that list changes.
DemoMember* DemoData::member(const QString& identId)
{
    if (identId.isEmpty())
        return nullptr;
    for (DemoMember& m : members) {
        if (m.identId == identId)
            return &m;
    }
    return nullptr;
}

DemoMember* DemoData::memberByEmail(const QString& email)
{
    // Without this check an empty address would match the first member that has none.
    if (email.isEmpty())
        return nullptr;
    for (DemoMember& m : members) {
        if (m.email.compare(email, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

QString DemoData::setting(const QString& key, const QString& fallback) const
{
    return m_settings.value(key, fallback);
}

void DemoData::setSetting(const QString& key, const QString& value)
{
    m_settings.insert(key, value);
}

bool DemoData::maintenance() const
{
    return setting(QStringLiteral("maintenance"), QStringLiteral("0")) == QLatin1String("1");
}

// A file that cannot be read is cached as an empty table, so it is not tried again before the next
// load().
QList<QStringList>& DemoData::table(const QString& name)
{
    auto it = m_tables.find(name);
    if (it != m_tables.end())
        return it.value();
    QList<QStringList> records;
    for (const QString& line : readLines(QDir(m_dir).filePath(name + QStringLiteral(".txt")), nullptr)) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        records.append(line.split(QLatin1Char('~')));
    }
    return m_tables.insert(name, records).value();
}

bool DemoData::keepPost(const QString& name, const QString& identId, const QStringList& record, WhenFull whenFull)
{
    QList<QStringList>& records = table(name);
    QStringList& posters = m_posters[name];
    const qsizetype mine = posters.count(identId);
    if (mine >= POSTS_PER_MEMBER || posters.size() >= POSTS_IN_TOTAL) {
        if (whenFull == WhenFull::Refuse)
            return false;
        // A member at the own bound loses their own oldest post, even when the total is full too;
        // otherwise the oldest of all goes.
        const qsizetype oldest = mine >= POSTS_PER_MEMBER ? posters.indexOf(identId) : 0;
        // Posts sit behind the file's records: with 13 records, 3 of them posts, post 1 is record
        // 13 - 3 + 1 = 11.
        records.removeAt(records.size() - posters.size() + oldest);
        posters.removeAt(oldest);
    }
    records.append(record);
    posters.append(identId);
    return true;
}
