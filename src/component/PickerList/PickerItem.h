#pragma once
#include <QString>
#include <optional>

// One choice handed to the picker. The picker reads name and select, and writes secim in place.
struct PickerItem {
    QString name;
    QString select;               // "0": exclusive, ticked only alone; anything else: combinable
    std::optional<bool> secim;    // ticked; absent until the caller or the picker sets it
};
