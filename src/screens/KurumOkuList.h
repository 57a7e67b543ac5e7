#pragma once
#include "screens/DetailList.h"

// The institution detail's scrolling holder: one KurumOkuListClip per opening.
class KurumOkuList : public DetailList {
    Q_OBJECT
public:
    KurumOkuList();

protected:
    DetailBody* makeBody() override;
};
