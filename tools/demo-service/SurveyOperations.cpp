// The surveys: the open ones of a member, a survey's questions, and the answers sent back.
//
// surveys.txt: id~name~answers, where answers is "accept" or "refuse" (a survey whose answers
// the service turns down, to see the app keep them). survey_questions.txt:
// surveyid~id~question~a~b~c~d, in page order. A member's accepted survey leaves that member's
// list until the service stops.
#include "DemoService.h"
#include <QRegularExpression>
#include <QStringList>

namespace {
// Which members have answered which surveys in this run: identid~surveyid.
const QString ANSWERED = QStringLiteral("survey_answered");

bool answered(DemoData& data, const QString& identId, const QString& surveyId)
{
    for (const QStringList& row : data.table(ANSWERED)) {
        if (row.value(0) == identId && row.value(1) == surveyId)
            return true;
    }
    return false;
}

const QStringList* survey(DemoData& data, const QString& surveyId)
{
    for (const QStringList& row : data.table(QStringLiteral("surveys"))) {
        if (row.value(0) == surveyId)
            return &row;
    }
    return nullptr;
}

QList<QStringList> questions(DemoData& data, const QString& surveyId)
{
    QList<QStringList> found;
    for (const QStringList& row : data.table(QStringLiteral("survey_questions"))) {
        if (row.value(0) == surveyId) {
            QStringList question = row.mid(1, 6);
            while (question.size() < 6)
                question.append(QString());
            found.append(question);
        }
    }
    return found;
}

QString joined(const QList<QStringList>& records)
{
    QStringList parts;
    for (const QStringList& record : records)
        parts.append(record.join(QLatin1Char('~')));
    return parts.join(QLatin1Char('|'));
}
}  // namespace

static const bool registered = [] {
    DemoService::handle(QStringLiteral("surveylist"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        if (!data.member(identId))
            return QString();
        QList<QStringList> open;
        for (const QStringList& row : data.table(QStringLiteral("surveys"))) {
            if (!answered(data, identId, row.value(0)))
                open.append({row.value(0), row.value(1)});
        }
        return joined(open);
    });

    DemoService::handle(QStringLiteral("surveyquestions"), [](const DemoRequest& request, DemoData& data) {
        return joined(questions(data, request.value(QStringLiteral("surveyid"))));
    });

    // One letter A to D per question of the survey, joined by ","; anything else is refused.
    DemoService::handle(QStringLiteral("surveyanswer"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        const QString surveyId = request.value(QStringLiteral("surveyid"));
        const QStringList* row = survey(data, surveyId);
        if (!data.member(identId) || !row || row->value(2) == QLatin1String("refuse"))
            return QStringLiteral("r=x");
        const qsizetype count = questions(data, surveyId).size();
        static const QRegularExpression letters(QStringLiteral("^[A-D](,[A-D])*$"));
        const QString answers = request.value(QStringLiteral("answers"));
        if (count == 0 || !letters.match(answers).hasMatch() || answers.count(QLatin1Char(',')) + 1 != count)
            return QStringLiteral("r=x");
        if (!answered(data, identId, surveyId))
            data.table(ANSWERED).append({identId, surveyId});
        return QStringLiteral("r=s");
    });
    return true;
}();
