/*
 * Draws the row for one record of Mevzuat_db::list_ar and opens its document on request. It does
 * not override tapped, so a tap here is only reported; sendUrl has to be called separately.
 */
#include "screens/list/MevzuatListClip.h"
#include "data/Mevzuat_db.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "utils/Links.h"

MevzuatListClip::MevzuatListClip(int index) : ListRow(QStringLiteral("mevzuat_clip"), index) {}

void MevzuatListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    name_txt = addLabel(QStringLiteral("name_txt"), Mevzuat_db::list_ar.value(bg_num).title, 26,
                        QColor(0x30, 0x31, 0x31), 10 * s, 30 * s, rowWidth() - 90 * s);
    finish(heightFor(bg_num));
}

qreal MevzuatListClip::heightFor(int index, Measure how)
{
    // The 26 and the 90 must match the label in addedToStage. An index out of range is measured as
    // an empty title.
    const qreal s = GeneralSettings::scaleFactor;
    const QString title =
        index >= 0 && index < Mevzuat_db::list_ar.size() ? Mevzuat_db::list_ar.at(index).title : QString();
    return 30 * s + labelHeight(title, 26, rowWidth() - 90 * s, how) + 30 * s;
}

// The address is looked up at the time of the call, not when the row was drawn.
void MevzuatListClip::sendUrl() { Links::open(Mevzuat_db::list_ar.value(bg_num).url); }
