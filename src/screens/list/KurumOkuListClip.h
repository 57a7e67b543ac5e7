#pragma once
#include "data/KurumRecord.h"
#include "screens/list/DetailBody.h"

// The body of one partner institution: name, agreement, address and contact person, then a
// phone, fax, mail and web row for each that is given. It copies the chosen institution
// (Kurum_db::list_selected) when it is drawn, and its links come from that copy: a list fetched
// again meanwhile may hold fewer or other institutions. The phone is dialled exactly as stored;
// the fax row opens nothing.
class KurumOkuListClip : public DetailBody {
    Q_OBJECT
public:
    KurumOkuListClip();

    const KurumRecord& record() const { return m_record; }

protected:
    void addedToStage() override;

private:
    KurumRecord m_record;
};
