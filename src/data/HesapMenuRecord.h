#pragma once
#include <QString>

// One row of the calculator list: its text, which is also the title of the page it opens.
struct HesapMenuRecord {
    QString name;
};
