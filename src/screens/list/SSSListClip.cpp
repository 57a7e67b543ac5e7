/*
 * Lays out one forum topic as a row whose parts are placed from each other: the left icon's right
 * edge fixes where both text lines start, the chevron's left edge where the date ends. The
 * constructor only stores index and size; drawing and the tap listener wait until the row reaches
 * the stage.
 */
#include "screens/list/SSSListClip.h"
#include "data/SSS_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

namespace {
const QColor TITLE(0x30, 0x31, 0x31);
const QColor NAME(0x88, 0x8A, 0x8B);
const QColor DATE(0xD3, 0xD3, 0xD3);
}  // namespace

SSSListClip::SSSListClip(int i, qreal rowWidth, qreal rowHeight)
    : DisplayObject(QStringLiteral("sss_clip")), index(i), m_width(rowWidth), m_height(rowHeight)
{
}

void SSSListClip::addedToStage()
{
    // An index outside the list leaves the row without children or tap listener, and its public
    // pointers stay null.
    if (index < 0 || index >= SSS_db::list_ar.size())
        return;
    const SSSRecord topic = SSS_db::list_ar.at(index);
    const qreal s = GeneralSettings::scaleFactor;

    // The whole row is the tap area, the separator along its bottom.
    ColorSettings::textBackground(this, m_width, m_height);

    askIcon = new Asset(QStringLiteral("askIcon"));
    askIcon->setTapEnabled(false);
    askIcon->setScale(s);
    askIcon->setTint(ColorSettings::logo_color);
    askIcon->setPos(10 * s, (m_height - askIcon->height()) / 2);
    addChild(askIcon);

    rightIcon = new Asset(QStringLiteral("rightIcon"));
    rightIcon->setTapEnabled(false);
    rightIcon->setScale(s);
    rightIcon->setPos(m_width - 10 * s - rightIcon->width(), (m_height - rightIcon->height()) / 2);
    addChild(rightIcon);

    const qreal textLeft = askIcon->x() + askIcon->width() + 10 * s;

    title_txt = new TextLabel(QStringLiteral("title_txt"));
    title_txt->setTapEnabled(false);
    CreateTextField::action(title_txt, QString(), FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::semiBoldFont, m_width - 150 * s, 0, textLeft, 0, TITLE, false);
    FormatUtil::textLength(title_txt, topic.msg, m_width - 150 * s);
    // Centred on the row's first quarter, which needs the height of the text already fitted above.
    title_txt->setY(m_height / 4 - title_txt->textHeight() / 2);
    addChild(title_txt);

    // The second line: centred on the row's third quarter, raised by 10.
    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, topic.name, FontSettings::textSize(22), QStringLiteral("left"),
                            FontSettings::regularFont, m_width - 120 * s, 0, textLeft, 0, NAME, false);
    // With a row 130 high at scale 1 this is 97.5 - 10 = 87.5, the shared middle of author and
    // date.
    const qreal secondLine = m_height * 3 / 4 - 10 * s;
    name_txt->setY(secondLine - name_txt->textHeight() / 2);
    addChild(name_txt);

    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    // The date's box runs from x 0 to this edge, so its right-aligned text ends 5 design pixels
    // before the chevron.
    const qreal dateRight = rightIcon->x() - 5 * s;
    CreateTextField::action(tarih_txt, topic.tarih, FontSettings::textSize(22), QStringLiteral("right"),
                            FontSettings::regularFont, dateRight, 0, 0, 0, DATE, false);
    tarih_txt->setY(secondLine - tarih_txt->textHeight() / 2);
    addChild(tarih_txt);

    // The selection is stored before the report goes out, so a listener can already read it. The
    // id is a copy taken at drawing time.
    addEventListener(PointerEvent::CLICK, [this, id = topic.id](Event&) {
        SSS_db::list_selected = index;
        DataEvent report(id);
        dispatchEvent(report);
    });
}
