/*
 * Sets MenuList up as the office grid with INBOX tiles.
 */
#include "screens/InboxMenuList.h"
#include "screens/list/MenuListClip.h"

InboxMenuList::InboxMenuList() : MenuList(QStringLiteral("InboxMenuList"), TOP, MenuListClip::INBOX) {}
