/*
 * Draws one picker row and keeps its marks, its flag and the item's secim in step. The row holds
 * no item, only an index it looks up at each use, so once the options are cleared a change reaches
 * the row alone. Reaching the stage builds the display and sets the first tick; later changes go
 * through setTicked.
 */
#include "component/PickerList/PickerListClip.h"
#include "component/PickerList/PickerOptions.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
PickerItem* itemAt(int index)
{
    QList<PickerItem>* items = PickerOptions::ARRAY_DATA;
    // Points into the caller's own list, so a write reaches the caller. Look it up anew each time:
    // it goes stale when the list changes.
    return items && index >= 0 && index < items->size() ? &(*items)[index] : nullptr;
}
}  // namespace

PickerListClip::PickerListClip(qreal height, int index, const QString& title, bool last)
    : DisplayObject(QStringLiteral("PickerListClip%1").arg(index)), id(index), m_height(height), m_title(title), m_last(last)
{
}

void PickerListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width() - 80 * s;
    const QColor line(0xD7, 0xD7, 0xD7);

    graphics().fillRect(QRectF(0, 0, width, m_height), Qt::white);
    graphics().fillRect(QRectF(0, 0, width, 1), line);
    // Each row draws only its top line, so neighbours never double it; the last one also closes
    // the list.
    if (m_last)
        graphics().fillRect(QRectF(0, m_height - 1, width, 1), line);

    checkOnIcon = new Asset(QStringLiteral("checkOnIcon"));
    checkOffIcon = new Asset(QStringLiteral("checkOffIcon"));
    for (Asset* mark : {checkOnIcon, checkOffIcon}) {
        mark->setScale(s);
        const QSizeF size = mark->naturalSize() * s;
        mark->setPos(width - 50 * s - size.width(), (m_height - size.height()) / 2);
        // The row must stay the target of the tap, since the overlay goes by its name.
        mark->setTapEnabled(false);
    }

    title_txt = new TextLabel(QStringLiteral("title_txt"));
    const qreal titleX = 42 * s;
    // Needs the marks in place first. At scale 1 on a screen 640 wide the row is 560; a mark 40
    // wide stands at 470, which leaves the title 408.
    const qreal titleWidth = checkOffIcon->x() - 20 * s - titleX;
    CreateTextField::action(title_txt, m_title, 28 * s, QStringLiteral("left"), FontSettings::regularFont, titleWidth, 0,
                            titleX, 0, QColor(0x44, 0x44, 0x44));
    title_txt->setY((m_height - title_txt->textHeight()) / 2);
    title_txt->setTapEnabled(false);

    addChild(title_txt);
    addChild(checkOnIcon);
    addChild(checkOffIcon);

    const PickerItem* item = itemAt(id);
    // Either source is enough for a tick, and an absent secim counts as unticked.
    const bool ticked = PickerOptions::SELECT_DATA == id || (item && item->secim.value_or(false));
    selectSecim = ticked;
    checkOnIcon->setVisible(ticked);
    checkOffIcon->setVisible(!ticked);
}

void PickerListClip::setTicked(bool ticked)
{
    selectSecim = ticked;
    // The marks exist only from the stage on; a tick set earlier is kept in the item and read back
    // there.
    if (checkOnIcon) {
        checkOnIcon->setVisible(ticked);
        checkOffIcon->setVisible(!ticked);
    }
    if (PickerItem* item = itemAt(id))
        item->secim = ticked;
}

void PickerListClip::selectUpdate(bool) { setTicked(!selectSecim); }

void PickerListClip::selectRestart() { setTicked(false); }

void PickerListClip::initialize() { setVisible(true); }

void PickerListClip::disposeTemporarily() { setVisible(false); }
