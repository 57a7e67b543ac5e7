/*
 * Draws a video row as a title with its date below and hands the row's height to finish. The
 * height comes from the static heightFor, which can also be asked before a row exists, so its
 * widths, text sizes and gaps must match those used for the labels.
 */
#include "screens/list/VideolarListClip.h"
#include "data/Videolar_db.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "utils/Links.h"

VideolarListClip::VideolarListClip(int index) : ListRow(QStringLiteral("video_clip"), index) {}

void VideolarListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const VideoRecord video = Videolar_db::list_ar.value(bg_num);
    name_txt = addLabel(QStringLiteral("name_txt"), video.title, 26, QColor(0x30, 0x31, 0x31), 10 * s, 30 * s,
                        rowWidth() - 90 * s);
    date_txt = addLabel(QStringLiteral("date_txt"), video.date, 24, QColor(0x93, 0x99, 0xA5), 10 * s,
                        30 * s + name_txt->textHeight() + 20 * s, rowWidth() - 90 * s);
    finish(heightFor(bg_num));
}

qreal VideolarListClip::heightFor(int index, Measure how)
{
    const qreal s = GeneralSettings::scaleFactor;
    static const VideoRecord none;
    const VideoRecord& video =
        index >= 0 && index < Videolar_db::list_ar.size() ? Videolar_db::list_ar.at(index) : none;
    // The 80 is the 30 above the title, the 20 between the texts and 30 below the date.
    return labelHeight(video.title, 26, rowWidth() - 90 * s, how)
        + labelHeight(video.date, 24, rowWidth() - 90 * s, how) + 80 * s;
}

void VideolarListClip::sendUrl() { Links::open(Videolar_db::list_ar.value(bg_num).url); }
