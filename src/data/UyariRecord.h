#pragma once
#include <QString>

// One certificate card of the warnings.
struct UyariRecord {
    int id = 1;        // always 1
    QString name;      // the certificate's title
    QString btarih;    // first line
    QString dtarih;    // second line; "-1" marks a card without dates
    QString alert;     // the alert text; empty for none

    // The second line of a card that shows no dates.
    static inline const QString NO_DATES = QStringLiteral("-1");
};
