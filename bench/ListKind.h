#pragma once
#include "StraightList.h"
#include <QString>
#include <functional>
#include <vector>

class ListView;

// One kind of list of the benchmarks of lists at any size: how its holder is filled, how its list
// view is made and opened as its screen makes and opens it, and its floor (the same rows, made
// and painted straight). Only what the app offers its screens is used, so the benchmarks measure
// whatever way the kit builds its rows.
struct ListKind {
    QString id;                            // in the benchmarks' names
    void (*fill)(int count);               // the holder filled with that many records
    std::function<ListView*()> make;       // a fresh list view (on the stage from then on)
    // The floor over the records the holder holds now.
    std::function<StraightList::Shape(int count)> floor;
    // A thread opens at its end: its far end is its start.
    bool opensAtEnd = false;

    static const std::vector<ListKind>& all();
};
