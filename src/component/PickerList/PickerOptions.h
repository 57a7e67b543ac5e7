#pragma once
#include "component/PickerList/PickerItem.h"
#include <QList>

// The hand-over to the picker overlay: the caller's own items, used in place and not copied,
// and an index to show ticked at opening whatever its item says (-1 for none).
class PickerOptions {
public:
    static inline QList<PickerItem>* ARRAY_DATA = nullptr;
    static inline int SELECT_DATA = -1;

    static void clearData()
    {
        ARRAY_DATA = nullptr;
        SELECT_DATA = -1;
    }
};
