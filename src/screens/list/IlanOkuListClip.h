#pragma once
#include "data/IlanRecord.h"
#include "screens/list/DetailBody.h"

// The body of one job ad: number and date, company, description, field of activity and contact
// person, then a phone, mail and web row for each that the ad gives. It copies the chosen ad
// (Ilan_db::list_selected) when it is drawn; a number without its leading "0" is dialled with one.
class IlanOkuListClip : public DetailBody {
    Q_OBJECT
public:
    IlanOkuListClip();

    const IlanRecord& record() const { return m_record; }

protected:
    void addedToStage() override;

private:
    IlanRecord m_record;
};
