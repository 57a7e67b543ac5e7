#pragma once
#include "screens/DetailScreen.h"

class IlanOkuList;

// One job ad in full, in place of the list: it draws the ad the list fetched.
class IlanOku : public DetailScreen {
    Q_OBJECT
public:
    IlanOku();

    IlanOkuList* ilanOkuList() const;
};
