#pragma once
#include "screens/list/PictureCardRow.h"

// One course card: the picture, the start day and month, the name, the place and the capacity
// of the course at its index of Kurs_db.
class KursListClip : public PictureCardRow {
    Q_OBJECT
public:
    explicit KursListClip(int bg_num);

protected:
    int heldCount() const override;
    PictureCard::Face face() const override;
    void select() const override;
};
