#pragma once
#include <QString>

// One course of a "courselist" reply; every value is text as received.
struct KursRecord {
    QString id;
    QString name;
    QString desc;
    QString yer;        // place
    QString kbtarih;    // registration start
    QString kdtarih;    // registration end
    QString sbtarih;    // course start, "2016-09-03 13:00:00"
    QString sdtarih;    // course end
    QString kapasite;
    QString katilim;
    QString img;        // the image root followed by the reply's picture path
    QString st;         // the member's registration: "0" no, "1" yes, else pre-registration
    QString link;       // empty when the record has none
    QString my = QStringLiteral("0");   // the detail's "coursestatus" answer
};
