#pragma once
#include <QString>

// One question of the open survey with the member's answer.
struct AnketSoruRecord {
    QString id;
    QString soru;    // the question
    QString a;
    QString b;
    QString c;       // may be empty: not offered then
    QString d;       // may be empty: not offered then
    QString cevap;   // "a" to "d"; empty while unanswered
};
