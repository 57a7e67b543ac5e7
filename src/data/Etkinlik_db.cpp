/*
 * Turns event replies into records, keeps the member's attendance and the two head counts of a
 * record in step, and cuts the start text into day, month and time. readEvents returns its list
 * and leaves storing it to the caller. readEventStatus fills a record from the detail reply;
 * applyStatusChoice then adjusts the same record without another reply, so it needs the status
 * read first.
 */
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"

namespace {
const Holders::Registration registration(&Etkinlik_db::reset);
}  // namespace

QList<EtkinlikRecord> Etkinlik_db::list_ar;
QList<EtkinlikRecord> Etkinlik_db::gecmis_ar;
int Etkinlik_db::list_selected;
bool Etkinlik_db::list_refresh;
QString Etkinlik_db::share_msg;
QString Etkinlik_db::share_link;
QImage Etkinlik_db::share_img;

namespace {
const QString GOING = QStringLiteral("1");
const QString MAYBE = QStringLiteral("2");
const QString NOT_GOING = QStringLiteral("3");
const QString NONE = QStringLiteral("0");

// One leading space is dropped, as it would make an empty first piece and move every position by
// one. "12 Ocak 2027 Salı 14:00" gives day at 0, month at 1 and time at 4.
QStringList tokens(const QString& btarih)
{
    const QString text = btarih.startsWith(u' ') ? btarih.mid(1) : btarih;
    return text.split(u' ');
}

void step(QString& count, double by)
{
    // The counts are kept as text, so each change goes through a number and back.
    count = FormatUtil::numberText(FormatUtil::readNumber(count) + by);
}
}  // namespace

QList<EtkinlikRecord> Etkinlik_db::readEvents(const QString& reply, bool past)
{
    QList<EtkinlikRecord> events;
    for (const ReplyRecord& r : ServiceReply::records(reply)) {
        EtkinlikRecord e;
        e.id = r.field(0);
        e.img = GeneralSettings::IMG_PATH + r.field(1);
        e.name = r.field(2);
        e.yer = r.field(3);
        e.btarih = r.field(4);
        e.dtarih = r.field(5);
        e.desc = r.field(6);
        // Field 7 is passed over.
        e.link = r.field(8);
        if (past)
            e.videoLink = r.field(9);
        events.append(e);
    }
    return events;
}

void Etkinlik_db::readEventStatus(const QString& reply, EtkinlikRecord& record)
{
    const ReplyRecord fields = ServiceReply::single(reply);
    record.my = fields.field(0);
    // Fields "1", "1:25", "2:4" set my to 1, katilim to 25 and belki to 4. A field without a colon
    // is skipped, and a count the reply does not name keeps its earlier value.
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString field = fields.field(i);
        const qsizetype colon = field.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = field.left(colon);
        // Ends at a second colon: "1:25:7" gives 25.
        const QString value = field.mid(colon + 1).section(u':', 0, 0);
        if (key == GOING)
            record.katilim = value;
        else if (key == MAYBE)
            record.belki = value;
    }
}

void Etkinlik_db::applyStatusChoice(EtkinlikRecord& record, const QString& code)
{
    // The earlier choice decides which count loses the member. Going from GOING to MAYBE with
    // counts 10 and 3 gives 9 and 4; choosing the same code again changes neither. An earlier
    // value that is none of the four codes moves no count, but the new code is still stored.
    const QString before = record.my;
    if (before == NONE || before == NOT_GOING) {
        if (code == GOING)
            step(record.katilim, 1);
        else if (code == MAYBE)
            step(record.belki, 1);
    } else if (before == GOING) {
        if (code == MAYBE) {
            step(record.katilim, -1);
            step(record.belki, 1);
        } else if (code == NOT_GOING) {
            step(record.katilim, -1);
        }
    } else if (before == MAYBE) {
        if (code == GOING) {
            step(record.katilim, 1);
            step(record.belki, -1);
        } else if (code == NOT_GOING) {
            step(record.belki, -1);
        }
    }
    record.my = code;
}

// value() gives an empty string when the text has too few pieces, so a short date shows nothing
// instead of failing.
QString Etkinlik_db::startDay(const QString& btarih) { return tokens(btarih).value(0); }

QString Etkinlik_db::startMonth(const QString& btarih)
{
    // QString::toUpper maps by the Unicode tables alone, whatever the locale: "i" gives "I".
    return tokens(btarih).value(1).toUpper().left(3);
}

QString Etkinlik_db::startTime(const QString& btarih) { return tokens(btarih).value(4); }

void Etkinlik_db::reset()
{
    list_ar.clear();
    gecmis_ar.clear();
    list_selected = -1;
    list_refresh = true;
    share_msg.clear();
    share_link.clear();
    share_img = QImage();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
// Stands below the static members because initialisers in one source file run in order, so reset()
// finds them already constructed.
[[maybe_unused]] const bool g_started = (Etkinlik_db::reset(), true);
}
