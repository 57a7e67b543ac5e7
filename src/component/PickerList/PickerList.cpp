/*
 * Lays out a full-screen panel with two buttons and a list between them, and turns taps on the
 * rows into one text result. The fixed parts are built once the overlay is on the stage, while the
 * rows are built in listLoader from PickerOptions and removed in disposeTemporarily. A tap goes
 * through listClickButton, which settles which rows stay ticked. Both buttons end in report, which
 * hands the result to the listeners before it asks for the close, since closing clears the items
 * they may still need.
 */
#include "component/PickerList/PickerList.h"
#include "component/PickerList/PickerListClip.h"
#include "component/PickerList/PickerOptions.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/AppScene.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
const QString ROW_PREFIX = QStringLiteral("PickerListClip");
// In design units, multiplied by the scale factor at use: with a factor of 0.5 a row is 50 pixels
// high and row 3 starts at 150.
constexpr qreal ROW_HEIGHT = 100;
}  // namespace

// Callers listen on the overlay before they ask the shell to show it, which is when it is first
// built: it is known from its making.
PickerList::PickerList() : ListView(QStringLiteral("PickerList")) { AppScene::PICKER_LIST = this; }

void PickerList::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal W = screenWidth();
    const qreal H = screenHeight();
    // These two heights add up to the 170 units that listLoader takes off the screen height for
    // the rows' space, so changing one means changing that figure too.
    titleBgHeight = 40 * s;
    titleBottomHeight = 130 * s;

    auto* backdrop = new DisplayObject(QStringLiteral("backdrop"));
    backdrop->graphics().fillRect(QRectF(0, 0, W, H), Qt::black, 0.8);
    addChild(backdrop);
    auto* panel = new DisplayObject(QStringLiteral("panel"));
    panel->graphics().fillRect(QRectF(40 * s, 40 * s, W - 80 * s, H - 80 * s), Qt::white);
    addChild(panel);
    // The backdrop and the panel were added after the container and would cover the rows. The
    // buttons come later still, so they lie above rows scrolled under them.
    moveToTop(container);
    container->setY(titleBgHeight);

    const qreal buttonWidth = (W - 80 * s) / 2;
    const qreal buttonTop = H - 129 * s;
    DisplayObject* vazgec = makeButton(QStringLiteral("vazgec_btn"), QStringLiteral("VAZGEÇ"), ColorSettings::button_red,
                                       40 * s, buttonTop, buttonWidth, 90 * s);
    vazgec->onTap([this] { backClick(); });
    addChild(vazgec);
    DisplayObject* tamam = makeButton(QStringLiteral("tamam_btn"), QStringLiteral("BİTTİ"), ColorSettings::logo_color,
                                      40 * s + buttonWidth, buttonTop, buttonWidth, 90 * s);
    tamam->onTap([this] { tamamClick(); });
    addChild(tamam);
}

// Position and size arrive already scaled. The label is centred across by its full-width field,
// and centred in height only after its text is set, because textHeight() depends on it.
DisplayObject* PickerList::makeButton(const QString& name, const QString& label, const QColor& fill, qreal x, qreal y,
                                      qreal width, qreal height)
{
    auto* button = new DisplayObject(name);
    button->graphics().fillRect(QRectF(0, 0, width, height), fill);
    button->setPos(x, y);
    auto* text = new TextLabel(name + QStringLiteral("_txt"));
    CreateTextField::action(text, label, FontSettings::textSize(32),
                            QStringLiteral("center"), FontSettings::semiBoldFont, width, 0, 0, 0, Qt::white);
    text->setY((height - text->textHeight()) / 2);
    // The label covers part of the button; without taps of its own it leaves them to the button's
    // handler.
    text->setTapEnabled(false);
    button->addChild(text);
    return button;
}

void PickerList::initialize() { ListView::initialize(); }

void PickerList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    // The caller's own list, read through the pointer. Null counts as empty and gives no rows.
    QList<PickerItem>* items = PickerOptions::ARRAY_DATA;
    const int count = items ? int(items->size()) : 0;
    for (int i = 0; i < count; ++i) {
        // The index becomes the row's id, which listClickButton uses to find the item and
        // tamamClick writes into the result, so rows must keep the items' numbering.
        auto* row = new PickerListClip(ROW_HEIGHT * s, i, items->at(i).name, i == count - 1);
        row->setName(ROW_PREFIX + QString::number(i));
        row->onTap([this, row] { listClickButton(row); });
        row->setPos(40 * s, i * ROW_HEIGHT * s);
        row->initialize();
        list_mc->addChild(row);
    }
    // Rows that fit stand still; only rows taller than their space scroll.
    if (count > 0 && list_mc->height() > screenHeight() - 170 * s) {
        // Measured here because the container has its full height only once the rows are in it.
        containerHeight = container->height();
        scrolListGuncelle();
    } else {
        scrollRemove();
    }
}

void PickerList::disposeTemporarily()
{
    // The shell places the overlay when it is first asked for, and hides it at once, after the
    // caller has handed its items over: only the hiding of a shown overlay ends a hand-over.
    const bool shown = isVisible();
    // Visibility has to be read before this call, which would make every closing look like that of
    // a hidden overlay.
    setVisible(false);
    deleteList();
    if (shown)
        PickerOptions::clearData();
}

QList<PickerListClip*> PickerList::rows() const
{
    QList<PickerListClip*> result;
    for (DisplayObject* child : list_mc->children())
        if (auto* row = qobject_cast<PickerListClip*>(child))
            result << row;
    return result;
}

// Keeps an exclusive choice alone. With row 0 exclusive and rows 1 and 2 ticked, a tap on 0
// empties all three and ticks 0; a tap on 2 then empties 0 and ticks 2. Combinable rows leave each
// other alone.
void PickerList::listClickButton(PickerListClip* row)
{
    // A tap that ends a drag is no choice.
    if (isMoving())
        return;
    QList<PickerItem>* items = PickerOptions::ARRAY_DATA;
    if (!items)
        return;
    // An id outside the items counts as combinable instead of being read out of range.
    auto exclusive = [items](const PickerListClip* r) {
        return r->id >= 0 && r->id < items->size() && items->at(r->id).select == QLatin1String("0");
    };
    const bool tappedExclusive = exclusive(row);
    // The tapped row is in this loop too. An exclusive one is emptied first, so the toggle below
    // ticks it again: tapping it twice does not untick it.
    for (PickerListClip* other : rows())
        if (tappedExclusive || exclusive(other))
            other->selectRestart();
    row->selectUpdate(true);
}

void PickerList::tamamClick()
{
    QString result;
    for (const PickerListClip* row : rows())
        if (row->selectSecim)
            result += QString::number(row->id) + QLatin1Char(',');
    report(result);
}

void PickerList::backClick() { report(CANCELLED); }

void PickerList::report(const QString& result)
{
    // The event lives on the stack, so a listener must take what it needs during the dispatch.
    DataEvent event(result, DataEvent::DATA, true);
    dispatchEvent(event);
    NavigationEvent::send(this, NavigationId::PickerClose);
}
