/*
 * Fills the data holders with generated records, so that list benchmarks run without a service. A
 * filler replaces one holder's list and appends in index order; text lengths vary because the
 * helpers take the index modulo a small pool or cycle. Some fillers also set state that the rows
 * are compared with or built on: the member in User_db for threads and answers, the image root for
 * courses. That state stays set when the list is later emptied with a count of 0.
 */
#include "BenchRecords.h"
#include "BenchList.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Ilan_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/Kurum_db.h"
#include "data/Mevzuat_db.h"
#include "data/SSS_db.h"
#include "data/Teknik_db.h"
#include "data/User_db.h"
#include "data/Videolar_db.h"
#include "settings/GeneralSettings.h"
#include <algorithm>

const QString BenchRecords::ME = QStringLiteral("10000000146");
const QString BenchRecords::ME_NAME = QStringLiteral("Mehmet Yılmaz");

namespace {
// Takes the pool's entry at index modulo its size and puts index + 1 behind it, so that repeats
// differ: with a pool of four, index 5 gives the second entry followed by 6. The pool must not be
// empty, since its size is the divisor.
QString pick(const QStringList& pool, int index)
{
    return QStringLiteral("%1 %2").arg(pool.at(index % pool.size())).arg(index + 1);
}

// The day runs from 01 to 28 and then starts over, so indexes 0 and 28 give the same text.
QString day(int index) { return QStringLiteral("%1.12.2026").arg(index % 28 + 1, 2, 10, QLatin1Char('0')); }

QString subject(int i)
{
    static const QStringList subjects = {
        QStringLiteral("Yapı denetimi kuruluşlarında görev alan mühendislerin sicil kayıtları hakkında"),
        QStringLiteral("Serbest müşavirlik mühendislik bürosu tescil belgesinin yenilenmesi için gerekenler"),
        QStringLiteral("Elektrik tesislerinde topraklama ölçümü yetki belgesi başvurusunun değerlendirilmesi"),
    };
    // The leading number keeps repeated texts apart: i = 3 takes the first subject again, now as
    // number 4.
    return QStringLiteral("%1. %2").arg(i + 1).arg(subjects.at(i % subjects.size()));
}

QString topicTitle(int i)
{
    static const QStringList titles = {
        QStringLiteral("Şantiye şefliği belgesi yenileme süresi"),
        QStringLiteral("Yangın tesisatı projelerinde sprinkler hesabı için yerel yönetmelik ile ulusal standart"),
    };
    return QStringLiteral("%1. %2").arg(i + 1).arg(titles.at(i % titles.size()));
}

QString courseName(int i)
{
    static const QStringList names = {
        QStringLiteral("Elektrik Tesisatında Topraklama ve Ölçüm Uygulamaları"),
        QStringLiteral("Yangın Algılama"),
        QStringLiteral("Yüksek Gerilim Tesislerinde İşletme Sorumluluğu ve Güvenli Çalışma"),
        QStringLiteral("Aydınlatma Tasarımı")};
    // The number behind the name is the index itself, not index + 1 as in pick(): i = 4 gives the
    // first name followed by 4.
    return names.at(i % names.size()) + QStringLiteral(" %1").arg(i);
}
}  // namespace

QString BenchRecords::wrappingText(int index)
{
    QStringList parts;
    // Joins index % 3 + 1 neighbouring sample titles: index 5 gives the titles 5, 6 and 7, index 6
    // only title 6. Lists filled from it therefore repeat their pattern of lengths every three
    // rows.
    for (int p = 0; p <= index % 3; ++p)
        parts << BenchList::sampleTitle(index + p);
    return parts.join(QLatin1Char(' '));
}

void BenchRecords::surveys(int count)
{
    Anket_db::list_ar.clear();
    Anket_db::list_ar.reserve(count);
    // Odd indexes get the short name and even ones a sample title, so both kinds of row alternate.
    // The ids count from 1.
    for (int i = 0; i < count; ++i)
        Anket_db::list_ar.append({QString::number(i + 1), i % 2 ? QStringLiteral("Üye Memnuniyet Anketi %1").arg(i + 1)
                                                                 : BenchList::sampleTitle(i)});
}

void BenchRecords::notices(int count)
{
    Bildirim_db::list_ar.clear();
    Bildirim_db::list_ar.reserve(count);
    for (int i = 0; i < count; ++i) {
        BildirimRecord notice;
        notice.id = i % 9;   // 0 shows the last picture
        notice.tarih = day(i);
        // One title, or two to four of them: from one line to four.
        QStringList parts;
        for (int p = 0; p <= i % 4; ++p)
            parts << BenchList::sampleTitle(i + p);
        notice.msg = parts.join(QLatin1Char(' '));
        // Rows 0, 3, 6 and so on carry a link; in the others the empty text tells the row to leave
        // the link mark out.
        notice.web = i % 3 == 0 ? QStringLiteral("https://example.org/duyuru/%1").arg(i) : QString();
        // Only the first five notices are bold whatever the count, so a long list is nearly all
        // regular text.
        notice.bold = i < 5;
        Bildirim_db::list_ar.append(notice);
    }
}

void BenchRecords::conversations(int count)
{
    Inbox_db::list_ar.clear();
    Inbox_db::list_ar.reserve(count);
    // The last value is "0" for rows 0, 3, 6 and so on, which conversationsFloor() in ListKind.cpp
    // draws as unread, with another icon, face and colour.
    for (int i = 0; i < count; ++i)
        Inbox_db::list_ar.append(InboxMessage{QStringLiteral("2"), QString::number(1000 + i), QStringLiteral("Başkan"),
                                              QStringLiteral("2026-12-%1 10:00").arg(1 + i % 28), subject(i),
                                              i % 3 ? QStringLiteral("1") : QStringLiteral("0")});
}

void BenchRecords::thread(int count)
{
    // The member is set along with the messages because bubblesFloor() takes the name over an own
    // bubble from User_db and not from the record.
    User_db::IDENT_ID = ME;
    User_db::NAME = ME_NAME;
    Inbox_db::read_ar.clear();
    Inbox_db::read_ar.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool own = i % 2 == 0;
        // The first value is empty for the first message and 2000 + i after it. The last value is
        // the one read back as the message's id: "0" puts a bubble on the member's side, "1" on
        // the other.
        Inbox_db::read_ar.append(InboxReadMessage{i ? QString::number(2000 + i) : QString(),
                                                  QStringLiteral("2026-12-%1 10:00").arg(1 + i % 28),
                                                  own ? ME : QStringLiteral("2"), own ? ME_NAME : QStringLiteral("Başkan"),
                                                  subject(i), own ? QStringLiteral("0") : QStringLiteral("1")});
    }
}

void BenchRecords::topics(int count)
{
    SSS_db::list_ar.clear();
    SSS_db::list_ar.reserve(count);
    // The constant in the third value does not fit 32 bits, so the sum is worked out in a 64-bit
    // type and cannot wrap for an int index.
    for (int i = 0; i < count; ++i)
        SSS_db::list_ar.append(SSSRecord{QString::number(i), QStringLiteral("22.12.2026 09:40"),
                                         QString::number(20000000000 + i), QStringLiteral("Ayşe Demir"), topicTitle(i),
                                         QStringLiteral("1")});
}

void BenchRecords::answers(int count)
{
    // Answers count as the member's own when their sender equals this id, so it has to match the
    // ME used for the records below.
    User_db::IDENT_ID = ME;
    SSS_db::read_ar.clear();
    // With no answers the topic's entry is left out too, which keeps the rule that 0 empties the
    // holder.
    if (count == 0)
        return;
    SSS_db::read_ar.reserve(count + 1);
    // Entry 0 is the topic itself and the only one with a title. Answer i therefore stands at
    // position i + 1, and three answers make a list of four entries.
    SSS_db::read_ar.append(SSSReadRecord{QString(), QStringLiteral("2"), QStringLiteral("Ayşe Demir"),
                                         QStringLiteral("20.12.2026 14:05"), topicTitle(1),
                                         QStringLiteral("Onay aşamasında hangisi esas alınıyor?")});
    // Answers 0, 3, 6 and so on are the member's own, while long and short texts alternate. The
    // two cycles together make both sides show both lengths: answer 0 is own and short, answer 3
    // own and long.
    for (int i = 0; i < count; ++i)
        SSS_db::read_ar.append(SSSReadRecord{QString::number(i), i % 3 == 0 ? ME : QStringLiteral("3"),
                                             QStringLiteral("Zeynep Arslan"), QStringLiteral("21.12.2026 10:45"), QString(),
                                             i % 2 ? QStringLiteral("Onayda ulusal standart esas alınıyor; yerel değer ayrıca sağlanmalı.")
                                                   : QStringLiteral("Teşekkürler.")});
}

void BenchRecords::ads(int count)
{
    static const QStringList firms = {
        QStringLiteral("Veskar Yapı"),
        QStringLiteral("Deniz Elektrik Taahhüt Mühendislik Sanayi ve Ticaret Limited Şirketi"),
        QStringLiteral("Yıldız Enerji Proje Danışmanlık A.Ş."),
        QStringLiteral("Güneydoğu Altyapı İnşaat Mekanik Tesisat Elektrik Otomasyon Sanayi ve Ticaret A.Ş."),
    };
    static const QStringList fields = {
        QStringLiteral("Elektrik"),
        QStringLiteral("Yüksek gerilim projelendirme ve uygulama, enerji nakil hatları, trafo merkezleri"),
        QStringLiteral("Zayıf akım ve otomasyon sistemleri"),
    };
    Ilan_db::list_ar.clear();
    Ilan_db::list_ar.reserve(count);
    // Four firms and three fields share no factor, so a pairing of firm and field comes back only
    // after twelve ads: ads 0 and 12 use the same two texts with different numbers behind them.
    for (int i = 0; i < count; ++i) {
        IlanRecord ad;
        ad.id = QString::number(i);
        ad.tarih = day(i);
        ad.firma = pick(firms, i);
        ad.alan = pick(fields, i);
        ad.aciklama = wrappingText(i);
        Ilan_db::list_ar.append(ad);
    }
}

void BenchRecords::institutions(int count)
{
    static const QStringList names = {
        QStringLiteral("Veskar Diş Polikliniği"),
        QStringLiteral("Özel Yıldız Hastanesi Ağız ve Diş Sağlığı, Göz Hastalıkları ve Fizik Tedavi Merkezi"),
        QStringLiteral("Deniz Sürücü Kursu"),
        QStringLiteral("Güneş Optik ve Kontakt Lens Merkezi Çarşı Şubesi"),
    };
    Kurum_db::list_ar.clear();
    Kurum_db::list_ar.reserve(count);
    // Names go round every four rows and the texts under them change length every three, which
    // gives twelve combinations before the pattern repeats.
    for (int i = 0; i < count; ++i) {
        KurumRecord institution;
        institution.kurum = pick(names, i);
        institution.indirim = wrappingText(i);
        Kurum_db::list_ar.append(institution);
    }
}

void BenchRecords::legislation(int count)
{
    Mevzuat_db::list_ar.clear();
    Mevzuat_db::list_ar.reserve(count);
    for (int i = 0; i < count; ++i)
        Mevzuat_db::list_ar.append({wrappingText(i), QStringLiteral("https://example.org/mevzuat/%1.pdf").arg(i)});
}

// Half of the rows groups of three documents each, half documents of no group; sorted by group as
// the catalogue's reader leaves them.
void BenchRecords::technicalTopLevel(int count)
{
    QList<TeknikRecord> documents;
    // The half is rounded down and the rest become groups: a count of 5 gives two single documents
    // and three groups, eleven records for five rows at the top level.
    const int ungrouped = count / 2;
    // Both ways of having no group are used in turn, an empty text and a "-".
    for (int i = 0; i < ungrouped; ++i)
        documents.append({i % 2 ? QStringLiteral("-") : QString(), wrappingText(i),
                          QStringLiteral("https://example.org/teknik/%1.pdf").arg(i)});
    // Four digits keep text order and number order the same up to group 9999.
    for (int g = 0; g < count - ungrouped; ++g) {
        // Zero-padded, so that the groups' order is their number's.
        const QString group = QStringLiteral("%1 %2").arg(g, 4, 10, QLatin1Char('0')).arg(wrappingText(g + 1));
        // The three documents share the group's text exactly, since that text is what holds them
        // together.
        for (int d = 0; d < 3; ++d)
            documents.append({group, BenchList::sampleTitle(g + d), QStringLiteral("https://example.org/t/%1").arg(g)});
    }
    // An empty group sorts before "-", and "-" before a digit, so the single documents come ahead
    // of the groups. The sort must be stable to keep the documents of one group in the order they
    // were appended.
    std::stable_sort(documents.begin(), documents.end(),
                     [](const TeknikRecord& a, const TeknikRecord& b) { return a.group < b.group; });
    Teknik_db::list_ar = documents;
}

void BenchRecords::videos(int count)
{
    Videolar_db::list_ar.clear();
    Videolar_db::list_ar.reserve(count);
    for (int i = 0; i < count; ++i)
        Videolar_db::list_ar.append({wrappingText(i), QStringLiteral("https://example.org/video/%1").arg(i),
                                     QStringLiteral("%1.11.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))});
}

void BenchRecords::courses(int count)
{
    // Set before the loop, which builds the picture addresses from it. Names under .invalid are
    // reserved and never resolve, so no real server can answer for these pictures.
    GeneralSettings::IMG_PATH = QStringLiteral("http://bench.invalid/img/");
    Kurs_db::list_ar.clear();
    Kurs_db::list_ar.reserve(count);
    for (int i = 0; i < count; ++i) {
        KursRecord c;
        c.id = QString::number(i);
        c.name = courseName(i);
        c.yer = QStringLiteral("Veskar Şube Eğitim Salonu, Salon %1").arg(i % 7);
        // The month goes round every twelve courses and the day every 28, so i = 13 gives month 2
        // and day 14. Stopping at 28 keeps the day valid in February.
        c.sbtarih = QStringLiteral("2027-%1-%2 09:00:00").arg(1 + i % 12).arg(1 + i % 28);
        c.kapasite = QString::number(20 + i % 40);
        c.img = GeneralSettings::IMG_PATH + QStringLiteral("k%1.jpg").arg(i);
        Kurs_db::list_ar.append(c);
    }
}
