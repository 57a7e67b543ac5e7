#pragma once
#include "screens/DetailScreen.h"

class KurumOkuList;

// One partner institution in full, above the list, which stays as it was beneath.
class KurumOku : public DetailScreen {
    Q_OBJECT
public:
    KurumOku();

    KurumOkuList* kurumOkuList() const;
};
