#pragma once
#include "platform/display/DisplayObject.h"
#include "screens/list/PictureCard.h"

// One course card: the picture, the start day and month, the name, the place and the capacity
// of the course at its index of Kurs_db, read once, when the card is drawn. A tap anywhere on it
// selects the course and reports an empty DataEvent; a card whose course is no longer held
// (the list was emptied under it) selects and reports nothing.
class KursListClip : public DisplayObject {
    Q_OBJECT
public:
    explicit KursListClip(int bg_num);

    // The card's height for the course at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    const int bg_num;
    PictureCard::Parts parts;

protected:
    void addedToStage() override;
};
