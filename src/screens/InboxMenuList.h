#pragma once
#include "screens/MenuList.h"

// The grid of the chamber's offices on the contacts screen: the home grid's tiles in mode
// "inbox", one per contact of Inbox_db with its unread badge, the grid's top 200 design pixels
// below the screen's (under the title bar and the prompt).
class InboxMenuList : public MenuList {
    Q_OBJECT
public:
    static constexpr qreal TOP = 200;   // design pixels

    InboxMenuList();
};
