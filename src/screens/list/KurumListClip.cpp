/*
 * Draws the row for one record of Kurum_db::list_ar, leaving the label, icons, face and tap report
 * to ListRow. The height comes from the static heightFor, which needs no row to exist.
 */
#include "screens/list/KurumListClip.h"
#include "data/Kurum_db.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"

KurumListClip::KurumListClip(int index) : ListRow(QStringLiteral("kurum_clip"), index) {}

void KurumListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    Asset* icon = addLeftIcon(QStringLiteral("kurumIcon"));
    name_txt = addLabel(QStringLiteral("name_txt"), Kurum_db::list_ar.value(bg_num).kurum, 26,
                        QColor(0x30, 0x31, 0x31), 10 * s + icon->width() + 10 * s, 30 * s, rowWidth() - 150 * s);
    finish(heightFor(bg_num));
}

qreal KurumListClip::heightFor(int index, Measure how)
{
    // The 26 and the 150 must match the label in addedToStage, or the face would not fit the
    // wrapped name. A name 36 high at scale 1 gives a row of 96.
    const qreal s = GeneralSettings::scaleFactor;
    const QString name = index >= 0 && index < Kurum_db::list_ar.size() ? Kurum_db::list_ar.at(index).kurum : QString();
    return 30 * s + labelHeight(name, 26, rowWidth() - 150 * s, how) + 30 * s;
}

void KurumListClip::tapped() { Kurum_db::list_selected = bg_num; }
