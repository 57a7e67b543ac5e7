#pragma once
#include <QString>

// One open survey; both values are text as received.
struct AnketRecord {
    QString id;     // posted back as "surveyid"
    QString name;   // the survey's title
};
