#pragma once
#include "screens/list/ListRow.h"

// One row of the technical documents catalogue, for the record at its index and the group the
// list is built for: a document row (its name and the document icon) when the record belongs to
// that group or to none, otherwise a group row (the record's group and the arrow). A tap notes
// the record as the chosen one (Teknik_db::list_selected), drag or not.
class AjandaListClip : public ListRow {
    Q_OBJECT
public:
    AjandaListClip(int index, const QString& listGroup);

    // The row's height for the record at that index in that level, known before the row is drawn.
    static qreal heightFor(int index, const QString& listGroup, Measure how = Measure::Exact);

    bool isDocument() const { return m_document; }
    // Opens the document outside the app; a document without an address opens nothing.
    void sendUrl();

    TextLabel* name_txt = nullptr;

protected:
    void addedToStage() override;
    void tapped() override;

private:
    static bool documentRow(int index, const QString& listGroup);

    bool m_document;
};
