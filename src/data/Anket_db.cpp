#include "data/Anket_db.h"
#include "net/service/ServiceReply.h"

QList<AnketRecord> Anket_db::list_ar;
int Anket_db::list_selected;
bool Anket_db::list_refresh;
QList<AnketSoruRecord> Anket_db::soru_ar;
int Anket_db::soruPageNumber;

void Anket_db::readSurveyList(const QString& reply)
{
    QList<AnketRecord> surveys;
    for (const ReplyRecord& record : ServiceReply::records(reply))
        surveys.append(AnketRecord{record.field(0), record.field(1)});
    list_ar = surveys;
}

void Anket_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
    soru_ar.clear();
    soruPageNumber = 1;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Anket_db::reset(), true);
}
