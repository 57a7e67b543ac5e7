#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Kurum_db.h"
#include "data/Mevzuat_db.h"
#include "data/Teknik_db.h"
#include "data/Videolar_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/Menu_db.h"
#include "data/SSS_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"
#include "BuildSettings.h"
#include <QTest>
#include <cmath>
#include <limits>

using Surveys = QList<QStringList>;
using Cards = QList<QStringList>;    // name, first line, second line, alert
using Topics = QList<QStringList>;   // tag, value, name
using Counts = QList<double>;        // the built-in offices' counts, ids "2" to "7"

namespace {
// The profile fields the reader fills, in reply order.
QStringList profileFields()
{
    // The order must follow the reply, because profile() compares this list by position. There are
    // fifteen entries for an eighteen-field reply: fields 8 and 9 are not kept, and field 18 comes
    // back as the reader's return value.
    return {User_db::SICIL_NO,  User_db::TC_NO,    User_db::E_POSTA,   User_db::NAME,
            User_db::TELEFON,   User_db::KAN_GRUBU, User_db::ADRES,     User_db::GROUP,
            User_db::GRADUATE,  User_db::EDUCATION, User_db::PROFILE_UPDATE, User_db::IS_DURUM,
            GeneralSettings::APPLE_VERSION, GeneralSettings::ANDROID_VERSION, User_db::TAGS_NAME};
}

// "f1~f2~..~f<last>": every field tells its position, so a shifted field shows.
QString numberedFields(int last)
{
    // For example, numberedFields(3) gives "f1~f2~f3". Numbering starts at 1, so f10 is the tenth
    // field of the reply, at split index 9.
    QStringList fields;
    for (int i = 1; i <= last; ++i)
        fields << QStringLiteral("f%1").arg(i);
    return fields.join(u'~');
}
}  // namespace

class TestHolders : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a value
    // left by one row cannot decide the result of the next.
    void init() { Holders::resetAll(); }

    void menuStartsWithFourteenTiles()
    {
        // The tiles are not in id order: id 5 stands ninth, after 9, and there is no id 10. Code
        // that wants a certain tile therefore has to look it up by id and not count positions.
        const QList<QPair<int, QString>> expected = {
            {1, "İletişim"}, {2, "Kurslar"}, {3, "Etkinlikler"}, {4, "Anketler"}, {6, "Bildirimler"},
            {7, "Forum"}, {8, "Videolar"}, {9, "Hesaplama Araçları"}, {5, "Teknik Bilgiler"},
            {11, "Mevzuat Belgeleri"}, {12, "İş İlanları"}, {13, "Anlaşmalı Kurumlar"},
            {14, "Bildirim Ayarları"}, {15, "SİM ve İTB Uyarıları"}};
        // The size is compared first because a failed QCOMPARE leaves the function, which keeps
        // the at() calls in the loop within range.
        QCOMPARE(Menu_db::list_ar.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const MenuEntry& entry = Menu_db::list_ar.at(i);
            QCOMPARE(entry.id, expected.at(i).first);
            QCOMPARE(entry.name, expected.at(i).second);
            QCOMPARE(entry.bg, entry.id);
            QCOMPARE(entry.count, 0.0);
        }
    }

    // Badges are found by id, wherever the entry stands now.
    void badgeByIdAfterTilesMove()
    {
        // Id 12 stands at index 10. Taking it out moves id 13 from index 11 to 10, and id 15 from
        // 13 to 12, so a badge set by a remembered position would land on the wrong tile.
        Menu_db::list_ar.removeAt(Menu_db::indexOf(12));
        QCOMPARE(Menu_db::list_ar.at(10).name, QStringLiteral("Anlaşmalı Kurumlar"));
        Menu_db::setCount(4, 3);
        // NaN is stored as given. It is not equal to itself, so the check below has to use
        // std::isnan.
        Menu_db::setCount(15, std::nan(""));
        Menu_db::setCount(99, 7);   // no such tile: nothing
        QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(4)).count, 3.0);
        QVERIFY(std::isnan(Menu_db::list_ar.at(Menu_db::indexOf(15)).count));
        // A removed tile is reported as -1, which callers must test before indexing the list.
        QCOMPARE(Menu_db::indexOf(12), -1);
    }

    // A badge holds a count or NaN, so it never shows a fraction or an exponent.
    void badgeKeepsOnlyCounts_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<bool>("kept");
        QTest::newRow("whole") << 7.0 << true;
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("negative") << -1.0 << true;
        QTest::newRow("2^53") << 9007199254740992.0 << true;
        QTest::newRow("beyond 2^53") << 9007199254740994.0 << false;
        QTest::newRow("fraction") << 3.5 << false;
        QTest::newRow("1e308") << 1e308 << false;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    }

    void badgeKeepsOnlyCounts()
    {
        QFETCH(double, count);
        QFETCH(bool, kept);
        Menu_db::setCount(6, count);
        const double held = Menu_db::list_ar.at(Menu_db::indexOf(6)).count;
        if (kept)
            QCOMPARE(held, count);
        else
            QVERIFY2(std::isnan(held), qPrintable(QString::number(held)));
    }

    void resetAllRestoresStartValues()
    {
        User_db::IDENT_ID = "12345678901";
        User_db::REGISTER = true;
        User_db::profile_refresh = false;
        User_db::NAME = "Ali";
        Menu_db::list_ar.clear();
        Tags_db::list_ar << TagRecord{"tag1", "1", "Genel Bildirimleri"};
        Kurs_db::list_refresh = false;
        Kurs_db::list_selected = 2;
        Etkinlik_db::share_msg = "x";
        Etkinlik_db::share_img = QImage(2, 2, QImage::Format_ARGB32);
        Anket_db::soruPageNumber = 4;
        Bildirim_db::list_refresh = false;
        Ilan_db::list_refresh = false;
        Kurum_db::readFoundations("K");
        Kurum_db::list_refresh = false;
        Kurum_db::list_selected = 0;
        Mevzuat_db::list_refresh = false;
        Teknik_db::readCatalogue("G~n~u");
        Teknik_db::list_refresh = false;
        Videolar_db::list_refresh = false;
        Uyari_db::list_refresh = false;
        Inbox_db::readContactList("9~X");
        SSS_db::readTopics("1~d~2~n~t~0");
        SSS_db::readThread("d~2~n~t~m");
        SSS_db::list_selected = 0;
        GeneralSettings::LOCALE_TEST = true;
        GeneralSettings::scaleFactor = 0.5;
        GeneralSettings::REPLY_LIMIT = 10;
        AppScene::PICKER_LIST = reinterpret_cast<DisplayObject*>(this);

        Holders::resetAll();

        QCOMPARE(User_db::IDENT_ID, QStringLiteral("0"));
        QCOMPARE(User_db::TOKEN_SUCCESS, QStringLiteral("0"));
        QVERIFY(!User_db::REGISTER);
        QVERIFY(User_db::profile_refresh);
        QVERIFY(User_db::NAME.isEmpty());
        QCOMPARE(Menu_db::list_ar.size(), 14);
        QVERIFY(Tags_db::list_ar.isEmpty());
        QVERIFY(Kurs_db::list_refresh);
        QCOMPARE(Kurs_db::list_selected, -1);
        QVERIFY(Etkinlik_db::share_msg.isEmpty());
        QVERIFY(Etkinlik_db::share_img.isNull());
        QCOMPARE(Anket_db::soruPageNumber, 1);
        QCOMPARE(Anket_db::list_selected, -1);
        QVERIFY(Bildirim_db::list_refresh);
        QVERIFY(Ilan_db::list_refresh);
        QVERIFY(Kurum_db::list_refresh && Kurum_db::list_ar.isEmpty());
        QCOMPARE(Kurum_db::list_selected, -1);
        QVERIFY(Mevzuat_db::list_refresh);
        QVERIFY(Teknik_db::list_refresh && Teknik_db::list_ar.isEmpty());
        QVERIFY(Videolar_db::list_refresh);
        QVERIFY(Uyari_db::list_refresh);
        QVERIFY(!Inbox_db::contactListService);
        QCOMPARE(Inbox_db::new_ar.size(), 6);
        QCOMPARE(Inbox_db::kime_id, QStringLiteral("0"));
        QCOMPARE(Inbox_db::list_selected, -1);
        QVERIFY(SSS_db::list_ar.isEmpty());
        QVERIFY(SSS_db::read_ar.isEmpty());
        QCOMPARE(SSS_db::list_selected, -1);
        QCOMPARE(SSS_db::selectedId(), QString());
        QVERIFY(!GeneralSettings::LOCALE_TEST);
        QCOMPARE(GeneralSettings::scaleFactor, 0.0);
        QCOMPARE(GeneralSettings::REPLY_LIMIT, qint64(32) * 1024 * 1024);
        QCOMPARE(GeneralSettings::DOMAIN, QStringLiteral(ZUK_SERVICE_URL));
        QCOMPARE(GeneralSettings::IMG_PATH, QStringLiteral(ZUK_IMAGE_URL));
        QCOMPARE(AppScene::PICKER_LIST, nullptr);
    }

    // Topics count their fields from 0 here: id, date, author's id, name, title, read flag.
    void forumTopics()
    {
        SSS_db::readTopics("|f1~f2~f3~f4~f5~f6||g1~g2|");
        QCOMPARE(SSS_db::list_ar.size(), 2);
        const SSSRecord& first = SSS_db::list_ar.at(0);
        QCOMPARE(QStringList({first.id, first.tarih, first.senderId, first.name, first.msg, first.okundu}),
                 QStringList({"f1", "f2", "f3", "f4", "f5", "f6"}));
        const SSSRecord& shortOne = SSS_db::list_ar.at(1);
        QCOMPARE(QStringList({shortOne.id, shortOne.tarih, shortOne.name, shortOne.msg}), QStringList({"g1", "g2", "", ""}));
        SSS_db::list_selected = 1;
        QCOMPARE(SSS_db::selectedId(), QString("g1"));
        SSS_db::list_selected = 2;
        QCOMPARE(SSS_db::selectedId(), QString());
        SSS_db::readTopics("");
        QVERIFY(SSS_db::list_ar.isEmpty());
    }

    // Each entry as msgId, senderId, senderName, tarih, title, msg.
    void forumThread_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QList<QStringList>>("entries");
        const QStringList topic = {"", "t2", "t3", "t1", "t4", "t5"};
        const QStringList answer = {"a1", "a3", "a4", "a2", "", "a5"};
        QTest::newRow("topic and answer") << "t1~t2~t3~t4~t5|a1~a2~a3~a4~a5" << QList<QStringList>{topic, answer};
        QTest::newRow("empty pieces keep the layout of their place")
            << "t1~t2~t3~t4~t5|||a1~a2~a3~a4~a5|" << QList<QStringList>{topic, answer};
        QTest::newRow("leading bar: answers only") << "|a1~a2~a3~a4~a5|a1~a2~a3~a4~a5"
                                                   << QList<QStringList>{answer, answer};
        QTest::newRow("short records") << "t1~t2|a1" << QList<QStringList>{{"", "t2", "", "t1", "", ""},
                                                                         {"a1", "", "", "", "", ""}};
        QTest::newRow("nothing") << "" << QList<QStringList>();
    }

    void forumThread()
    {
        QFETCH(QString, reply);
        QFETCH(QList<QStringList>, entries);
        SSS_db::readThread(reply);
        QList<QStringList> read;
        for (const SSSReadRecord& e : std::as_const(SSS_db::read_ar))
            read << QStringList({e.msgId, e.senderId, e.senderName, e.tarih, e.title, e.msg});
        QCOMPARE(read, entries);
    }

    void builtInOffices()
    {
        // kime_ar holds the names alone, in the same order as the records in new_ar: "Başkan"
        // belongs to id "2" and "Eğitim / Kurs Talebi" to id "7".
        QCOMPARE(Inbox_db::kime_ar, (QStringList{"Başkan", "Örgütlenme Sekreteri", "Hukuk Bürosu", "Mali Müşavir",
                                                  "Teknik Destek", "Eğitim / Kurs Talebi"}));
        QCOMPARE(Inbox_db::new_ar.first().id, QStringLiteral("2"));
        QCOMPARE(Inbox_db::new_ar.last().id, QStringLiteral("7"));
        for (const InboxContact& contact : Inbox_db::new_ar) {
            QCOMPARE(contact.bg, 16);
            QCOMPARE(contact.count, 0.0);
        }
    }

    void contactList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("names");
        // The separator after the last record does not add an empty office.
        QTest::newRow("two offices") << "2~Başkan|9~Yeni Birim|" << QStringList{"2", "9"}
                                     << QStringList{"Başkan", "Yeni Birim"};
        // An empty reply still replaces the list, so the built-in offices are gone afterwards.
        QTest::newRow("empty reply leaves no office") << "" << QStringList{} << QStringList{};
        QTest::newRow("a record without name") << "8" << QStringList{"8"} << QStringList{""};
        // This reader knows no status codes. "r=x" holds no "~", so the whole text becomes the id
        // and the name stays empty.
        QTest::newRow("a status code is read as a record") << "r=x" << QStringList{"r=x"} << QStringList{""};
    }

    void contactList()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, names);
        Inbox_db::readContactList(reply);
        // The ids are collected and compared as one list, which checks their order and number
        // together.
        QStringList readIds;
        for (const InboxContact& contact : Inbox_db::new_ar) {
            readIds << contact.id;
            QCOMPARE(contact.bg, 16);
            QCOMPARE(contact.count, 0.0);
        }
        QCOMPARE(readIds, ids);
        QCOMPARE(Inbox_db::kime_ar, names);
        // The flag is expected for every row, the empty reply included: it tells that an answer
        // was read, not that it held offices.
        QVERIFY(Inbox_db::contactListService);
    }

    void contactName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("known") << "4" << "Hukuk Bürosu";
        QTest::newRow("unknown") << "42" << "";
        // Ids are strings, so "04" does not find office "4".
        QTest::newRow("compared as text") << "04" << "";
        QTest::newRow("empty") << "" << "";
    }

    void contactName()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(Inbox_db::contactName(id), name);
    }

    void alertMessage_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("alert");
        // The limit is strict: 29 gives an alert and 30 gives none.
        QTest::newRow("29") << "29" << "Son 29 Gün";
        QTest::newRow("30") << "30" << "";
        // The number is parsed for the comparison only. The text shown is the one that was sent,
        // so "07" keeps its zero.
        QTest::newRow("leading zero kept") << "07" << "Son 07 Gün";
        QTest::newRow("fraction below 30") << "29.5" << "Son 29.5 Gün";
        QTest::newRow("no number") << "abc" << "";
        QTest::newRow("large") << "365" << "";
    }

    void alertMessage()
    {
        QFETCH(QString, days);
        QFETCH(QString, alert);
        QCOMPARE(Uyari_db::alertMessage(days), alert);
    }

    void profile_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("jobAds");
        // Fields 8 and 9 are left out, so f10 must land in GROUP and f17 in TAGS_NAME. A reader
        // that did not skip them would put f8 in GROUP.
        const QStringList skipped8and9 = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f10", "f11", "f12", "f13",
                                          "f14", "f15", "f16", "f17"};
        QTest::newRow("every field in place") << numberedFields(17) + "~1" << skipped8and9 << true;
        QTest::newRow("job ads off") << numberedFields(17) + "~0" << skipped8and9 << false;
        // Only the exact text "0" turns the job ads off. "00" equals zero as a number but still
        // gives true, and so does a missing field.
        QTest::newRow("flag compared as text") << numberedFields(17) + "~00" << skipped8and9 << true;
        // Two fields are given and the other thirteen must read empty, which makes the fifteen of
        // profileFields().
        QTest::newRow("missing fields read empty, the tile shows")
            << "4521~12345678901" << QStringList{"4521", "12345678901"} + QStringList(13, QString()) << true;
        QTest::newRow("empty reply") << "" << QStringList(15, QString()) << true;
    }

    // Every field is written, so a short reply leaves nothing of the last member behind.
    void profile()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, fields);
        QFETCH(bool, jobAds);
        // Fills the holder with o1 to o18 first. A field that the next call failed to write would
        // still hold an "o" value, which no row expects. The returned flag is of no use here and
        // is dropped on purpose.
        static_cast<void>(User_db::readProfile(numberedFields(18).replace('f', 'o')));   // the last member
        QCOMPARE(User_db::readProfile(reply), jobAds);
        QCOMPARE(profileFields(), fields);
    }

    void topicNames_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<Topics>("topics");
        // The tag is numbered by the position in the list, starting at 1, and each topic starts
        // with the value "1".
        QTest::newRow("three topics") << "Genel,Kurs,Etkinlik"
                                      << Topics{{"tag1", "1", "Genel Bildirimleri"},
                                                {"tag2", "1", "Kurs Bildirimleri"},
                                                {"tag3", "1", "Etkinlik Bildirimleri"}};
        // An empty piece keeps its place, so "Duyuru " is tag3 and not tag2. Its trailing space is
        // not trimmed either, hence the two spaces in the name.
        QTest::newRow("pieces kept as sent") << "Kurs,,Duyuru "
                                             << Topics{{"tag1", "1", "Kurs Bildirimleri"},
                                                       {"tag2", "1", " Bildirimleri"},
                                                       {"tag3", "1", "Duyuru  Bildirimleri"}};
        QTest::newRow("empty names give one nameless topic") << "" << Topics{{"tag1", "1", " Bildirimleri"}};
    }

    void topicNames()
    {
        QFETCH(QString, names);
        QFETCH(Topics, topics);
        // A topic from an earlier member, which must be gone after the read.
        Tags_db::list_ar << TagRecord{"tag9", "0", "Eski Bildirimleri"};
        Tags_db::readTopicNames(names);
        Topics read;
        for (const TagRecord& topic : Tags_db::list_ar)
            read << QStringList{topic.tag, topic.value, topic.name};
        QCOMPARE(read, topics);
    }

    void certificates_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<Cards>("cards");
        // These two texts are fixed for a SİM card, and each row appends the date and the alert.
        // An İTB card carries its own number in the second place instead.
        const QStringList sim = {"Serbest DORANE Belgesi (SİM)", "Durum : Aktif"};
        const QString itb = QStringLiteral("İşyeri Tescil Belgesi (İTB)");
        // Fields 1 to 3 are the SİM flag, date and days, and fields 4 to 6 the same for İTB, where
        // the number doubles as the flag. 12 days give an alert, 45 give none.
        QTest::newRow("both cards") << "1~31.12.2025~12~İTB-2024-0117~30.06.2026~45"
                                    << Cards{sim + QStringList{"31.12.2025", "Son 12 Gün"},
                                             {itb, "İTB-2024-0117", "30.06.2026", ""}};
        QTest::newRow("flags 0 give no card") << "0~31.12.2025~12~0~30.06.2026~45" << Cards{};
        // The flags are compared as text with "0", so an empty one and " 0" with its leading space
        // both let the card through.
        QTest::newRow("flags other than 0 show")
            << "~d~5~ 0~e~6" << Cards{sim + QStringList{"d", "Son 5 Gün"}, {itb, " 0", "e", "Son 6 Gün"}};
        QTest::newRow("only İTB") << "0~~~İTB-7~01.01.2026~5" << Cards{{itb, "İTB-7", "01.01.2026", "Son 5 Gün"}};
        // The days must be a number as a whole: "12 gün" is refused although it begins with one,
        // and the card is dropped with it.
        QTest::newRow("days no number") << "1~d~abc~İTB-7~d~12 gün" << Cards{};
        QTest::newRow("days below zero") << "1~d~-3~İTB-7~d~-1" << Cards{};
        QTest::newRow("days zero or blank") << "1~d~0~İTB-7~d~ " << Cards{};
        // The days need only be above zero, so half a day still gives a card. The reply may also
        // end before the İTB fields.
        QTest::newRow("fraction of a day") << "1~d~0.5" << Cards{sim + QStringList{"d", "Son 0.5 Gün"}};
        QTest::newRow("missing İTB fields give no İTB card") << "1~d~40" << Cards{sim + QStringList{"d", ""}};
        QTest::newRow("empty reply") << "" << Cards{};
    }

    // The cards replace the last reply's, and the warnings screen reloads either way.
    void certificates()
    {
        QFETCH(QString, reply);
        QFETCH(Cards, cards);
        Uyari_db::list_ar << UyariRecord{1, "Eski", "a", "b", ""};
        // Cleared first, because the start value is true and would hide a reader that does not set
        // it.
        Uyari_db::list_refresh = false;
        Uyari_db::readCertificates(reply);
        Cards read;
        for (const UyariRecord& card : Uyari_db::list_ar) {
            QCOMPARE(card.id, 1);
            read << QStringList{card.name, card.btarih, card.dtarih, card.alert};
        }
        QCOMPARE(read, cards);
        QVERIFY(Uyari_db::list_refresh);
    }

    void unreadCounts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<double>("total");
        // Counts stand in the order of ids "2" to "7", so office 6 is at index 4 and office 7 at
        // index 5. The total is 2 + 1 = 3.
        QTest::newRow("two offices") << "7~2|6~1" << Counts{0, 0, 0, 0, 1, 2} << 3.0;
        QTest::newRow("an unknown office still counts") << "99~4|2~1" << Counts{1, 0, 0, 0, 0, 0} << 5.0;
        // "abc" puts NaN on office 3 but is left out of the sum. Adding it would turn the whole
        // total into NaN.
        QTest::newRow("no number: on the office, not in the total")
            << "3~abc|4~2" << Counts{0, std::nan(""), 2, 0, 0, 0} << 2.0;
        QTest::newRow("missing count reads 0") << "5|" << Counts{0, 0, 0, 0, 0, 0} << 0.0;
        QTest::newRow("ids compared as text") << "02~4" << Counts{0, 0, 0, 0, 0, 0} << 4.0;
        // The office ends with the later count, 3, while the total adds both records: 1 + 3 = 4.
        QTest::newRow("last record of an office wins") << "2~1|2~3" << Counts{3, 0, 0, 0, 0, 0} << 4.0;
        QTest::newRow("empty reply clears the counts") << "" << Counts{0, 0, 0, 0, 0, 0} << 0.0;
    }

    void unreadCounts()
    {
        QFETCH(QString, reply);
        QFETCH(Counts, counts);
        QFETCH(double, total);
        // Every office starts at 9, so one that the reply does not name has to be set back to 0 by
        // the reader.
        for (InboxContact& contact : Inbox_db::new_ar)
            contact.count = 9;
        QCOMPARE(Inbox_db::readUnreadCounts(reply), total);
        QCOMPARE(Inbox_db::new_ar.size(), counts.size());
        for (qsizetype i = 0; i < counts.size(); ++i) {
            const double count = Inbox_db::new_ar.at(i).count;
            // An expected NaN needs its own branch, since == is false for two NaNs. The message
            // names the office, as the loop index alone would not.
            QVERIFY2(std::isnan(counts.at(i)) ? std::isnan(count) : count == counts.at(i),
                     qPrintable(QStringLiteral("office %1: %2").arg(Inbox_db::new_ar.at(i).id).arg(count)));
        }
    }

    void surveyList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<Surveys>("surveys");
        QTest::newRow("three surveys") << "1~A|2~B|3~C" << Surveys{{"1", "A"}, {"2", "B"}, {"3", "C"}};
        QTest::newRow("empty") << "" << Surveys{};
        QTest::newRow("only separators") << "||" << Surveys{};
        // One id is enough for a record, unlike the row above, where the pieces are empty
        // altogether.
        QTest::newRow("without a name") << "5|" << Surveys{{"5", ""}};
        QTest::newRow("further fields ignored") << "5~Ad~x~y" << Surveys{{"5", "Ad"}};
    }

    // The reader replaces the list whole, and leaves badges and flags to its callers.
    void surveyList()
    {
        QFETCH(QString, reply);
        QFETCH(Surveys, surveys);
        Anket_db::list_ar << AnketRecord{"old", "Eski"};
        Anket_db::readSurveyList(reply);
        Surveys read;
        for (const AnketRecord& survey : Anket_db::list_ar)
            read << QStringList{survey.id, survey.name};
        QCOMPARE(read, surveys);
        // Both values are still those set by init(): the flag stays true and the badge stays 0
        // even after a reply with three surveys.
        QVERIFY(Anket_db::list_refresh);
        QCOMPARE(Menu_db::list_ar.at(Menu_db::indexOf(4)).count, 0.0);
    }
};

QTEST_MAIN(TestHolders)
#include "test_holders.moc"
