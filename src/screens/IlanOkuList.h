#pragma once
#include "screens/DetailList.h"

// The job-ad detail's scrolling holder: one IlanOkuListClip per opening.
class IlanOkuList : public DetailList {
    Q_OBJECT
public:
    IlanOkuList();

protected:
    DetailBody* makeBody() override;
};
