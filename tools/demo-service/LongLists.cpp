#include "LongLists.h"
#include "DemoMember.h"
#include <QDate>
#include <QDateTime>
#include <iterator>

namespace {
// The texts are taken in turn from short tables whose sizes share no factor with the lists'
// steps, so neighbouring rows differ; a text used again is the same string, not a copy.
QString pick(const QStringList& texts, int index) { return texts.at(index % texts.size()); }

const QStringList NOTICE_SENTENCES = {
    QStringLiteral("Şube meclis toplantısı cuma günü saat 18.00'de yapılacaktır."),
    QStringLiteral("Mesleki denetim başvurularınızı şube sekreterliğine ya da çevrimiçi yapabilirsiniz."),
    QStringLiteral("Periyodik kontrol eğitimlerine kayıtlar başladı; kontenjan sınırlıdır."),
    QStringLiteral("Aidat ödemelerinizi şube hesabına yapabilirsiniz."),
    QStringLiteral("Elektrik tesisatı proje onay süreçlerindeki değişiklikler hakkında bilgilendirme toplantısı şube "
                   "salonunda yapılacaktır; katılım için ön kayıt gerekmemektedir."),
    QStringLiteral("Üye kimlik kartlarınızı şubeden teslim alabilirsiniz."),
    QStringLiteral("Yeni dönem kurs takvimi yayımlandı."),
};
// Notice i has 1 to 4 sentences: some fit on one line, some take several.
constexpr int SENTENCE_COUNTS[] = {1, 3, 1, 2, 4, 1, 2};

const QStringList MEMBER_TEXTS = {
    QStringLiteral("Merhaba, başvurumun durumunu öğrenebilir miyim?"),
    QStringLiteral("Belgeleri bugün e-posta ile gönderdim."),
    QStringLiteral("Teşekkür ederim."),
    QStringLiteral("Uygulamada proje listesini açınca eski kayıtlar görünüyor; güncel kayıtların ne zaman gelmesi "
                   "gerektiğini ve bu arada nasıl bir yol izlemem gerektiğini yazabilir misiniz?"),
    QStringLiteral("Randevu saatini değiştirmem gerekiyor."),
};
const QStringList OFFICE_TEXTS = {
    QStringLiteral("Başvurunuz inceleniyor; sonucu size bildireceğiz."),
    QStringLiteral("Belgeleriniz elimize ulaştı."),
    QStringLiteral("Kaydınız güncellendi. İyi çalışmalar dileriz."),
    QStringLiteral("Bu konuda şube sekreterliği ile görüşmenizi rica ederiz. Gerekli belgeler şube sayfamızda "
                   "listelenmiştir; eksik belge olması durumunda başvurunuz bekletilecektir."),
    QStringLiteral("Randevunuz perşembe saat 14.00'e alındı."),
    QStringLiteral("Tamam."),
};
const QStringList SUBJECTS = {
    QStringLiteral("Proje onayı"),
    QStringLiteral("Şifre yenileme"),
    QStringLiteral("Yapı denetimi kuruluşlarında görev alan mühendislerin sicil kayıtları hakkında"),
    QStringLiteral("Uygulama girişi"),
    QStringLiteral("Belge talebi"),
    QStringLiteral("Bilirkişilik başvurusu"),
    QStringLiteral("Aidat"),
};

const QStringList LEGISLATION_TOPICS = {
    QStringLiteral("Mühendislik Hizmetleri Uygulama"),
    QStringLiteral("Yapı Denetimi"),
    QStringLiteral("Elektrik İç Tesisleri"),
    QStringLiteral("Topraklamalar"),
    QStringLiteral("Binalarda Yangından Korunma Hakkında Yönetmelik Kapsamında Elektrik Tesisatı Uygulama"),
    QStringLiteral("Mesleki Denetim"),
    QStringLiteral("Enerji Verimliliği"),
    QStringLiteral("Asansör Periyodik Kontrol"),
    QStringLiteral("Sürekli Eğitim"),
    QStringLiteral("Bilirkişilik"),
    QStringLiteral("Kuvvetli Akım Tesisleri"),
};
const QStringList LEGISLATION_KINDS = {
    QStringLiteral("Yönetmeliği"), QStringLiteral("Genelgesi"), QStringLiteral("Tebliği"),
    QStringLiteral("Yönergesi"), QStringLiteral("Uygulama Esasları"),
};

const QStringList COURSE_NAMES = {
    QStringLiteral("Elektrik Tesisatında Topraklama"),
    QStringLiteral("Yangın Algılama ve Söndürme Sistemleri"),
    QStringLiteral("Yüksek Gerilim Tesislerinde İşletme Sorumluluğu ve Güvenli Çalışma Yöntemleri Üzerine Kapsamlı "
                   "Eğitim Programı"),
    QStringLiteral("Enerji Verimliliği Etütleri"),
    QStringLiteral("Aydınlatma Tasarımı"),
    QStringLiteral("Asansör Avan Projeleri"),
    QStringLiteral("Kompanzasyon"),
};
const QStringList COURSE_DESCRIPTIONS = {
    QStringLiteral("İki günlük uygulamalı kurs. Katılımcılara sertifika verilir."),
    QStringLiteral("Yönetmelik, hesap ve örnek projeler."),
    QStringLiteral("Belge almak isteyen üyelerimiz için hazırlanan, sınavla biten kapsamlı eğitim programı."),
};
const QStringList COURSE_PLACES = {
    QStringLiteral("Veskar Şube Eğitim Salonu"),
    QStringLiteral("Veskar Meslek Evi, 2. Kat"),
    QStringLiteral("Çevrimiçi"),
    QStringLiteral("Veskar Teknik Üniversitesi Konferans Salonu, Merkez Kampüs"),
};

// The newest of the notices and messages: the last day of the demo's own.
const QDate NEWEST_DAY(2026, 12, 31);
const QDateTime NEWEST_MESSAGE(NEWEST_DAY, QTime(17, 0));
const QString MESSAGE_TIME = QStringLiteral("yyyy-MM-dd HH:mm");
const QString COURSE_TIME = QStringLiteral("yyyy-MM-dd 09:00:00");
}  // namespace

QList<QStringList> LongLists::notices()
{
    QList<QStringList> records;
    records.reserve(NOTICES);
    for (int i = 0; i < NOTICES; ++i) {
        QStringList sentences;
        for (int s = 0; s < SENTENCE_COUNTS[i % std::size(SENTENCE_COUNTS)]; ++s)
            sentences.append(pick(NOTICE_SENTENCES, i + s));
        // Four a day; the number makes the place in the list plain while scrolling.
        QStringList notice = {QString(), NEWEST_DAY.addDays(-(i / 4)).toString(QStringLiteral("dd.MM.yyyy")),
                              QStringLiteral("Duyuru %1: ").arg(NOTICES - i) + sentences.join(QLatin1Char(' '))};
        // As in the file: some notices with an icon only, some with a web link too, some bare.
        switch (i % 5) {
        case 0:
            notice << QString::number(i % 7) << QStringLiteral("https://www.example.org/duyuru/%1").arg(NOTICES - i);
            break;
        case 4:
            break;
        default:
            notice << QString::number(i % 7);
        }
        records.append(notice);
    }
    return records;
}

QList<QStringList> LongLists::messages(const DemoMember& member, const QString& officeName, int firstId)
{
    QList<QStringList> records;
    records.reserve(THREAD_MESSAGES + CONVERSATIONS - 1);
    const auto record = [&](int id, const QDateTime& date, bool fromMember, const QString& subject,
                            const QString& text, bool read, const QString& conversation) {
        records.append({QString::number(id), date.toString(MESSAGE_TIME), fromMember ? member.identId : OFFICE,
                        fromMember ? member.name : officeName, fromMember ? OFFICE : member.identId, subject, text,
                        read ? QStringLiteral("1") : QStringLiteral("0"), conversation});
    };

    // The thread: the member and the office in turn, half an hour apart, ending with the office's
    // unread answer.
    const QString thread = QString::number(firstId);
    const QString threadSubject = QStringLiteral("Uzun yazışma: proje onay süreci");
    for (int j = 0; j < THREAD_MESSAGES; ++j) {
        const bool fromMember = j % 2 == 0;
        const QDateTime date = NEWEST_MESSAGE.addSecs(-qint64(THREAD_MESSAGES - 1 - j) * 30 * 60);
        record(firstId + j, date, fromMember, threadSubject,
               fromMember ? pick(MEMBER_TEXTS, j / 2) : pick(OFFICE_TEXTS, j / 2),
               fromMember || j < THREAD_MESSAGES - 1, j == 0 ? QStringLiteral("0") : thread);
    }
    // The other conversations, twelve hours apart, begun by either side in turn; the office's
    // newest ones (k = 2, 4, ...) are unread.
    for (int k = 1; k < CONVERSATIONS; ++k) {
        const bool fromMember = k % 2 == 1;
        const bool read = fromMember || k > 2 * (UNREAD - 1);
        record(firstId + THREAD_MESSAGES + k - 1, NEWEST_MESSAGE.addSecs(-qint64(k) * 12 * 3600), fromMember,
               pick(SUBJECTS, k), fromMember ? pick(MEMBER_TEXTS, k) : pick(OFFICE_TEXTS, k), read,
               QStringLiteral("0"));
    }
    return records;
}

QList<QStringList> LongLists::legislation()
{
    QList<QStringList> records;
    records.reserve(LEGISLATION);
    for (int i = 0; i < LEGISLATION; ++i) {
        const int number = i + 1;
        records.append({QStringLiteral("%1 %2 (%3)").arg(pick(LEGISLATION_TOPICS, i), pick(LEGISLATION_KINDS, i))
                            .arg(number),
                        QStringLiteral("http://docs.example.org/mevzuat/liste/%1.pdf").arg(number)});
    }
    return records;
}

QList<QStringList> LongLists::courses(const QStringList& pictures)
{
    QList<QStringList> records;
    records.reserve(COURSES);
    const QDate firstStart(2027, 1, 4);
    for (int c = 0; c < COURSES; ++c) {
        const QDate start = firstStart.addDays(c / 2);
        const int capacity = 20 + (c % 5) * 10;
        QStringList course = {
            QString::number(FIRST_COURSE + c),
            QStringLiteral("%1 (%2)").arg(pick(COURSE_NAMES, c)).arg(c + 1),
            pick(COURSE_DESCRIPTIONS, c),
            pick(COURSE_PLACES, c),
            start.addDays(-35).toString(COURSE_TIME),
            start.addDays(-5).toString(COURSE_TIME),
            start.toString(COURSE_TIME),
            start.addDays(c % 3).toString(COURSE_TIME),
            QString::number(capacity),
            QString::number((c * 7) % (capacity + 1)),
            pictures.isEmpty() ? QString() : pick(pictures, c),
            QString(),   // the member's registration, as the file leaves it
            QStringLiteral("0"),
        };
        // Like one of the file's courses, every tenth leaves its link out.
        if (c % 10 != 9)
            course << QStringLiteral("https://example.org/kurs/%1").arg(FIRST_COURSE + c);
        records.append(course);
    }
    return records;
}
