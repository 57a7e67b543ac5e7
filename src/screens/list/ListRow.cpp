/*
 * Gives list rows their common geometry, drawing helpers and tap handling. A subclass adds its
 * icon and labels in addedToStage, then calls finish with a height it worked out through
 * labelHeight. A click runs the subclass's tapped hook and then dispatches the report.
 */
#include "screens/list/ListRow.h"
#include "component/ScrollList/TextEstimate.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

ListRow::ListRow(const QString& name, int index) : DisplayObject(name), bg_num(index)
{
    // tapped() runs first, so a listener that reacts to the report already finds the selection
    // noted.
    addEventListener(PointerEvent::CLICK, [this](Event&) {
        tapped();
        DataEvent report(QString{});
        dispatchEvent(report);
    });
}

// A stage 1080 wide at scale 1.5 gives 1080 - 60 = 1020.
qreal ListRow::rowWidth() { return Stage::current()->size().width() - 40 * GeneralSettings::scaleFactor; }

qreal ListRow::labelHeight(const QString& text, qreal designSize, qreal width, Measure how)
{
    // Only the number of characters counts here, so two texts of equal length get the same
    // estimate.
    if (how == Measure::Estimate)
        return TextEstimate::of(FontSettings::semiBoldFont, FontSettings::textSize(designSize), width)
            .height(text.size());
    // One label for every measure, kept for the run: it never reaches the stage.
    static TextLabel* const measure = new TextLabel(QStringLiteral("measure_txt"));
    // Font, size, alignment and width must stay those of addLabel, or an exact height would differ
    // from the drawn label's. Each call overwrites the shared label, so its height is read at
    // once.
    CreateTextField::action(measure, text, FontSettings::textSize(designSize), QStringLiteral("left"),
                            FontSettings::semiBoldFont, width, 0, 0, 0);
    return measure->textHeight();
}

TextLabel* ListRow::addLabel(const QString& name, const QString& text, qreal designSize, const QColor& colour, qreal x,
                             qreal y, qreal width)
{
    auto* label = new TextLabel(name);
    label->setTapEnabled(false);
    CreateTextField::action(label, text, FontSettings::textSize(designSize), QStringLiteral("left"),
                            FontSettings::semiBoldFont, width, 0, x, y, colour);
    addChild(label);
    return label;
}

Asset* ListRow::addLeftIcon(const QString& assetName)
{
    // Only the icon added last is remembered for centring in finish.
    m_left = new Asset(assetName);
    m_left->setTapEnabled(false);
    m_left->setScale(GeneralSettings::scaleFactor);
    m_left->setX(10 * GeneralSettings::scaleFactor);
    addChild(m_left);
    return m_left;
}

void ListRow::finish(qreal height, const QString& rightAssetName)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = rowWidth();
    // The face lies under the labels and icons: it is this row's own drawing.
    ColorSettings::textBackground(this, width, height);
    // In a row 96 high an icon 40 high lands at y 28; a row that never called addLeftIcon skips
    // this.
    if (m_left)
        m_left->setY((height - m_left->height()) / 2);
    auto* right = new Asset(rightAssetName);
    right->setTapEnabled(false);
    right->setScale(s);
    right->setPos(width - right->width() - 10 * s, (height - right->height()) / 2);
    addChild(right);
}
