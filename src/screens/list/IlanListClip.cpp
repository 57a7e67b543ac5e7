/*
 * Lays out one job ad row from its record in Ilan_db::list_ar, placing the field of activity under
 * the measured company name. heightFor repeats that layout as a sum, and addedToStage passes its
 * result to finish, so font sizes, widths and gaps must stay equal in both.
 */
#include "screens/list/IlanListClip.h"
#include "data/Ilan_db.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"

IlanListClip::IlanListClip(int index) : ListRow(QStringLiteral("ilan_clip"), index) {}

void IlanListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    // value() gives an empty record for an index outside the list, as heightFor does with its own.
    const IlanRecord ad = Ilan_db::list_ar.value(bg_num);
    Asset* icon = addLeftIcon(QStringLiteral("baretIcon"));
    const qreal x = 10 * s + icon->width() + 10 * s;
    name_txt = addLabel(QStringLiteral("name_txt"), ad.firma, 26, QColor(0x30, 0x31, 0x31), x, 30 * s,
                        rowWidth() - 150 * s);
    alan_txt = addLabel(QStringLiteral("alan_txt"), ad.alan, 24, QColor(0x93, 0x99, 0xA5), x,
                        30 * s + name_txt->textHeight() + 20 * s, rowWidth() - 90 * s);
    finish(heightFor(bg_num));
}

qreal IlanListClip::heightFor(int index, Measure how)
{
    const qreal s = GeneralSettings::scaleFactor;
    static const IlanRecord none;
    const IlanRecord& ad = index >= 0 && index < Ilan_db::list_ar.size() ? Ilan_db::list_ar.at(index) : none;
    // The last 40 covers the gap of 20 between the two texts and 20 below them.
    return 30 * s + labelHeight(ad.firma, 26, rowWidth() - 150 * s, how)
        + labelHeight(ad.alan, 24, rowWidth() - 90 * s, how) + 40 * s;
}

void IlanListClip::tapped() { Ilan_db::list_selected = bg_num; }
