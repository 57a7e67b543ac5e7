#pragma once
#include "net/service/PhpData.h"
#include "net/service/ServiceCode.h"
#include <QString>

// The member service's survey operations: the open surveys, a survey's questions and the answers.
class SurveysClient {
public:
    // "surveylist" as the surveys list asks it (the home page's chain asks it as HomeClient does).
    static PhpData::Pairs surveyList(const QString& identId);

    // "surveyquestions".
    static PhpData::Pairs surveyQuestions(const QString& surveyId);

    // "surveyanswer": the answers as one string (Anket_db::answerString).
    static PhpData::Pairs surveyAnswer(const QString& identId, const QString& surveyId, const QString& answers);
    static inline const QString& ANSWERS_TAKEN = ServiceCode::DONE;
};
