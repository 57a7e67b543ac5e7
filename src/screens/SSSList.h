#pragma once
#include "component/ScrollList/ListView.h"
#include <QPointer>

// The forum's topic list: one SSSListClip per topic of SSS_db, rebuilt on every initialize, from
// under the title bar down to the band that holds the new-topic button. A row's tap (not the end
// of a drag) is reported as a DataEvent with the topic's id.
//
// Rows stand at a fixed pitch, so the list knows its height without drawing them: a rebuild draws
// the rows in view and a screen below, and the rest as the list is scrolled to them, in order.
class SSSList : public ListView {
    Q_OBJECT
public:
    SSSList();

    void initialize() override;

    // The rows drawn so far; the topics after them are not drawn yet.
    int builtRows() const { return m_built; }

protected:
    void listLoader() override;

private:
    // Draws the rows down to a screen below the bottom of the view.
    void buildInView();

    QPointer<DisplayObject> m_rows;   // the row holder the drawn rows belong to
    int m_built = 0;
};
