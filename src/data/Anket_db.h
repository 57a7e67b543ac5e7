#pragma once
#include "data/AnketRecord.h"
#include "data/AnketSoruRecord.h"
#include <QList>
#include <QString>

// The surveys, the tapped survey, and the open survey's questions with the page on screen.
class Anket_db {
public:
    static QList<AnketRecord> list_ar;
    static int list_selected;
    static bool list_refresh;
    static QList<AnketSoruRecord> soru_ar;
    static int soruPageNumber;   // the question on screen, counted from 1

    // Replaces list_ar with the surveys of a "surveylist" reply: one per non-empty record, id
    // and name from its first two fields. The reply has no status codes. Badges and flags are
    // the callers' business.
    static void readSurveyList(const QString& reply);

    static void reset();
};
