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
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;
};
