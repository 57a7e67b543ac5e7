#pragma once
#include "screens/list/PictureCardRow.h"

// A row of the event list: with an index, the card of the event at that index of Etkinlik_db;
// with -1, the entry row into the past events, whose tap reports "gecmis".
class EtkinlikListClip : public PictureCardRow {
    Q_OBJECT
public:
    static constexpr int ENTRY_ROW = -1;
    static inline const QString GECMIS = QStringLiteral("gecmis");

    explicit EtkinlikListClip(int bg_num);

protected:
    void addedToStage() override;
    int heldCount() const override;
    PictureCard::Face face() const override;
    void select() const override;

private:
    void drawEntryRow();
};
