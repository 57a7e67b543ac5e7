/*
 * Draws a list row once it is added to the stage and turns a click on it into a DataEvent carrying
 * the row's index as text.
 */
#include "BenchListClip.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

BenchListClip::BenchListClip(int index, const QString& title, qreal rowWidth, qreal rowHeight)
    : DisplayObject(QStringLiteral("bench_clip")), bg_num(index), m_title(title), m_width(rowWidth), m_height(rowHeight)
{
}

void BenchListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    // The whole row takes the tap; the separator is its bottom pixel.
    graphics().fillRect(QRectF(0, 0, m_width, m_height), Qt::white);
    // Painted after the white fill, which would otherwise cover it. Its height of 1 is not scaled,
    // unlike the label's offset.
    graphics().fillRect(QRectF(0, m_height - 1, m_width, 1), QColor::fromRgb(SEPARATOR_COLOUR));

    m_label = new TextLabel(QStringLiteral("title_txt"));
    // The click listener sits on the row, so the label over it is kept out of tapping.
    m_label->setTapEnabled(false);
    CreateTextField::action(m_label, m_title, FontSettings::textSize(TITLE_SIZE), QStringLiteral("left"),
                            FontSettings::regularFont, m_width, 0, 0, 20 * s, QColor::fromRgb(TITLE_COLOUR), true);
    addChild(m_label);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        // The event lives on the stack, so a listener must not keep a reference to it.
        DataEvent report(QString::number(bg_num));
        dispatchEvent(report);
    });
}
