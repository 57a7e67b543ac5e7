/*
 * Lays out a thread as a header of four boxes followed by answer bubbles of varying height.
 * listLoader draws the header and works out the measures that the row methods share, then has the
 * rows shown. A row is placed by an estimate until it is drawn, and by its real bubble afterwards.
 */
#include "screens/SSSOkuList.h"
#include "component/ReplyBar/ReplyBar.h"
#include "data/SSS_db.h"
#include "platform/display/TextLabel.h"
#include "screens/list/SSSOkuListClip.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"

namespace {
const QColor CAPTION(0x88, 0x8A, 0x8B);
const QColor VALUE(0x55, 0x55, 0x55);
constexpr qreal MARGIN = 20;
constexpr qreal VALUE_GAP = 15;        // between a caption and its value
constexpr qreal BOX_PADDING = 20;      // a box's height beyond its caption and value
constexpr qreal BUBBLE_LESS = 140;     // a bubble is the screen's width less this
constexpr qreal NAME_LINE_GAP = 60;    // from a bubble's foot to the next name line
constexpr qreal NAME_LINE_TOP = 10;    // a name line's place in its clip
}  // namespace

SSSOkuList::SSSOkuList() : ListView(QStringLiteral("SSSOkuList"))
{
    titleBgHeight = GeneralSettings::scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    // The reply bar and 10 above it.
    titleBottomHeight = GeneralSettings::scaled(ReplyBar::HEIGHT + 10);
    container->setY(titleBgHeight);
}

qreal SSSOkuList::topMenuLoader()
{
    // Both lists point to parts of the last build, so they are emptied even when there is no entry
    // and the method returns early.
    headerValues.clear();
    headerBoxes.clear();
    if (SSS_db::read_ar.isEmpty())
        return 0;
    const qreal s = GeneralSettings::scaleFactor;
    const SSSReadRecord& topic = SSS_db::read_ar.first();
    const qreal width = screenWidth() - 2 * MARGIN * s;
    const QList<QPair<QString, QString>> blocks = {
        {QStringLiteral("Gönderen"), topic.senderName},
        {QStringLiteral("Tarih"), topic.tarih},
        {QStringLiteral("Konu Başlığı"), topic.title},
        {QStringLiteral("Konu"), topic.msg},
    };
    // The top of the next box. At scale 1, four boxes 100 high start at 20, 140, 260 and 380 and
    // leave top at 500; taking off the last margin returns 480, the foot of the fourth box.
    qreal top = MARGIN * s;
    for (const auto& [caption, value] : blocks) {
        auto* box = new DisplayObject(QStringLiteral("header_mc"));
        box->setPos(MARGIN * s, top);
        list_mc->addChild(box);
        auto* captionLabel = new TextLabel(QStringLiteral("caption_txt"));
        CreateTextField::action(captionLabel, caption, FontSettings::textSize(23), QStringLiteral("left"),
                                FontSettings::regularFont, width, 0, 0, 0, CAPTION);
        box->addChild(captionLabel);
        auto* valueLabel = new TextLabel(QStringLiteral("value_txt"));
        CreateTextField::action(valueLabel, value, FontSettings::textSize(28), QStringLiteral("left"),
                                FontSettings::semiBoldFont, width, 0, 0, captionLabel->textHeight() + VALUE_GAP * s,
                                VALUE);
        box->addChild(valueLabel);
        // The padding covers the gap above the value too. With a caption 30 high and a value 40
        // high, the value runs from 45 to 85 in a box of 90, so 5 remain beneath it.
        const qreal height = captionLabel->textHeight() + valueLabel->textHeight() + BOX_PADDING * s;
        ColorSettings::textBackground(box, width, height);
        box->setTapEnabled(false);
        box->setTapChildren(false);
        headerValues << valueLabel;
        headerBoxes << box;
        top += height + MARGIN * s;
    }
    return top - MARGIN * s;
}

// The first entry is the header, so five entries make four rows; qMax keeps an empty thread at 0
// instead of -1.
int SSSOkuList::rowCount() const { return qMax(0, int(SSS_db::read_ar.size()) - 1); }

DisplayObject* SSSOkuList::makeRow(int position)
{
    auto* clip = new SSSOkuListClip(position + 1, m_bubbleWidth, m_nameLine);
    clip->setX(MARGIN * GeneralSettings::scaleFactor);
    return clip;
}

qreal SSSOkuList::estimatedPitch(int position) const
{
    // A pitch runs from one clip's top to the next. The next clip starts 60 - 10 = 50 below this
    // bubble's foot, and its name line, 10 down inside it, then lies the full 60 below.
    return SSSOkuListClip::estimatedBubbleBottom(position + 1, m_bubbleWidth, m_nameLine)
        + (NAME_LINE_GAP - NAME_LINE_TOP) * GeneralSettings::scaleFactor;
}

qreal SSSOkuList::drawnPitch(const DisplayObject* row, int) const
{
    // The cast relies on makeRow, which creates nothing but SSSOkuListClip. Unlike the topic list,
    // the drawn bubble is measured here, as its height can differ from the estimate.
    return static_cast<const SSSOkuListClip*>(row)->bubbleBottom()
        + (NAME_LINE_GAP - NAME_LINE_TOP) * GeneralSettings::scaleFactor;
}

qreal SSSOkuList::fitContent(qreal rowsEnd)
{
    const qreal s = GeneralSettings::scaleFactor;
    // rowsEnd includes the step to a next clip that does not exist; taking those 50 off leaves the
    // last bubble's foot. Without answers the content ends at the header.
    const qreal bottom = rowCount() == 0 ? m_headerBottom : rowsEnd - (NAME_LINE_GAP - NAME_LINE_TOP) * s;
    drawFiller(bottom + MARGIN * s, screenHeight() - GeneralSettings::scaled(ReplyBar::HEIGHT + 10));
    return qMax(bottom, container->graphics().bounds().bottom());
}

void SSSOkuList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    // The header's foot, the bubble width and the name line's height must be set before showRows,
    // because makeRow and the pitch methods use them. They are worked out again at every build, as
    // the header's height depends on the topic's text.
    m_headerBottom = topMenuLoader();
    m_bubbleWidth = screenWidth() - BUBBLE_LESS * s;
    m_nameLine = SSSOkuListClip::nameLineHeight();
    // The answers below the header, drawn as they near the view.
    showRows(m_headerBottom + MARGIN * s);
    scrolListGuncelle();
}
