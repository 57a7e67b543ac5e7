#pragma once
#include "platform/display/DisplayObject.h"
#include "screens/list/PictureCard.h"

// A row of the event list: with an index, the card of the event at that index of Etkinlik_db
// (read once, when drawn), whose tap selects the event and reports an empty DataEvent; with -1,
// the entry row into the past events, whose tap reports "gecmis". A card whose event is no
// longer held (the list was emptied under it) selects and reports nothing.
class EtkinlikListClip : public DisplayObject {
    Q_OBJECT
public:
    static constexpr int ENTRY_ROW = -1;
    static inline const QString GECMIS = QStringLiteral("gecmis");

    explicit EtkinlikListClip(int bg_num);

    // The row's height for that index (the entry row's for ENTRY_ROW), guessed before it is drawn.
    static qreal estimatedHeight(int index);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    const int bg_num;
    PictureCard::Parts parts;

protected:
    void addedToStage() override;

private:
    void drawEntryRow();
};
