#pragma once
#include "platform/display/DisplayObject.h"
#include "screens/list/PictureCard.h"

// A card of the course and event lists: the picture card of the record at its index of the
// list's holder, read once, when the card is drawn. A tap anywhere on it selects the record and
// reports an empty DataEvent; a card whose record is no longer held (the list was emptied under
// it) draws, selects and reports nothing. Each list gives only how its records are held and what
// its card shows.
class PictureCardRow : public DisplayObject {
    Q_OBJECT
public:
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    const int bg_num;
    PictureCard::Parts parts;

protected:
    PictureCardRow(const QString& name, int index);

    void addedToStage() override;

    // How many records the holder has now.
    virtual int heldCount() const = 0;
    // The face of the record at bg_num, which is held.
    virtual PictureCard::Face face() const = 0;
    // Marks the record at bg_num as the holder's selected one.
    virtual void select() const = 0;
};
