/*
 * Holds the survey state shared by the whole program. The two readers build a list aside and then
 * replace the old one, so answers given to earlier questions go with it; firstUnanswered and
 * answerString work on whatever soru_ar holds at that moment.
 */
#include "data/Anket_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include <QStringList>

namespace {
const Holders::Registration registration(&Anket_db::reset);
}  // namespace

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

void Anket_db::readSurveyQuestions(const QString& reply)
{
    QList<AnketSoruRecord> questions;
    for (const ReplyRecord& record : ServiceReply::records(reply)) {
        questions.append(AnketSoruRecord{record.field(0), record.field(1), record.field(2), record.field(3),
                                         record.field(4), record.field(5), QString()});
    }
    soru_ar = questions;
}

int Anket_db::firstUnanswered()
{
    for (qsizetype i = 0; i < soru_ar.size(); ++i) {
        // Pages count from 1, so a gap at index 2 gives page 3, which leaves 0 free to mean that
        // nothing is open.
        if (soru_ar.at(i).cevap.isEmpty())
            return int(i) + 1;
    }
    return 0;
}

QString Anket_db::answerString()
{
    QStringList letters;
    // An unanswered question still adds an empty piece: a, none, c gives "A,,C", so positions keep
    // matching the questions.
    for (const AnketSoruRecord& question : std::as_const(soru_ar))
        letters << question.cevap.toUpper();
    return letters.join(QLatin1Char(','));
}

void Anket_db::reset()
{
    list_ar.clear();
    // No survey is selected; 0 would be the first one.
    list_selected = -1;
    list_refresh = true;
    soru_ar.clear();
    soruPageNumber = 1;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Anket_db::reset(), true);
}
