#pragma once
#include <QString>

// One document of the "teknik" catalogue.
struct TeknikRecord {
    QString group;   // "" and "-" both mean the document belongs to no group
    QString name;
    QString url;
};
