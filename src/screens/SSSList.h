#pragma once
#include "component/ScrollList/ListView.h"

// The forum's topic list: one SSSListClip per topic of SSS_db, rebuilt on every initialize, from
// under the title bar down to the band that holds the new-topic button. A row's tap (not the end
// of a drag) is reported as a DataEvent with the topic's id. Rows stand at a fixed pitch and are
// drawn as they come near the view.
class SSSList : public ListView {
    Q_OBJECT
public:
    SSSList();

protected:
    void listLoader() override;
};
