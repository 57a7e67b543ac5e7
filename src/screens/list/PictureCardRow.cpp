#include "screens/list/PictureCardRow.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"

PictureCardRow::PictureCardRow(const QString& name, int index) : DisplayObject(name), bg_num(index) {}

void PictureCardRow::addedToStage()
{
    if (bg_num < 0 || bg_num >= heldCount())
        return;
    parts = PictureCard::draw(this, face());

    // The whole card takes the tap, so that the list view can drop it while the list is dragged.
    addEventListener(PointerEvent::CLICK, [this](Event&) {
        if (bg_num >= heldCount())
            return;
        select();
        DataEvent report{QString()};
        dispatchEvent(report);
    });
}
