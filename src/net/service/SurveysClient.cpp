#include "net/service/SurveysClient.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

namespace {
const QString SURVEYID = QStringLiteral("surveyid");
}  // namespace

PhpData::Pairs SurveysClient::surveyList(const QString& identId)
{
    return {{DO, QStringLiteral("surveylist")}, {IDENTID, identId}};
}

PhpData::Pairs SurveysClient::surveyQuestions(const QString& surveyId)
{
    return {{DO, QStringLiteral("surveyquestions")}, {SURVEYID, surveyId}};
}

PhpData::Pairs SurveysClient::surveyAnswer(const QString& identId, const QString& surveyId, const QString& answers)
{
    return {{DO, QStringLiteral("surveyanswer")},
            {IDENTID, identId},
            {SURVEYID, surveyId},
            {QStringLiteral("answers"), answers}};
}
