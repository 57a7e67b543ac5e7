#pragma once
#include "component/ScrollList/ListView.h"
#include <QStringList>

// The benchmarks' list view, built like every list view of the app: one BenchListClip per
// record, stacked from 20 below the container's top at a fixed pitch, under a 100-high title bar.
class BenchList : public ListView {
    Q_OBJECT
public:
    BenchList();

    QStringList records;

    static constexpr int ROW_PITCH = 100;    // design pixels
    static constexpr int MARGIN = 20;        // design pixels, above the first row and at the sides

    // A record title like those of the app's lists, different for every index.
    static QString sampleTitle(int index);

protected:
    void listLoader() override;
};
