/*
 * Builds the scrolling content of the open thread: four header boxes for the topic, then a bubble
 * for each answer. listLoader gets the header's foot from topMenuLoader, measures the answers to
 * find their tops, and only then hands these to addRowsInView. Both methods read SSS_db's read_ar,
 * so the thread has to be stored there before the list is initialized.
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
    // Cleared before the early return, so that an empty thread leaves no labels of an earlier
    // build in the lists.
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
        // Worked out once both texts are set, since it depends on their heights. At scale 1 a
        // caption of 30 and a value of 80 give 30 + 80 + 20 = 130; the gap of 15 comes out of the
        // 20, which leaves 5 under the value.
        const qreal height = captionLabel->textHeight() + valueLabel->textHeight() + BOX_PADDING * s;
        ColorSettings::textBackground(box, width, height);
        box->setTapEnabled(false);
        box->setTapChildren(false);
        headerValues << valueLabel;
        headerBoxes << box;
        top += height + MARGIN * s;
    }
    // The loop adds a margin after the last box too; it is taken off to return the box's foot.
    return top - MARGIN * s;
}

void SSSOkuList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal headerBottom = topMenuLoader();
    const qreal bubbleWidth = screenWidth() - BUBBLE_LESS * s;
    const qreal nameLine = SSSOkuListClip::nameLineHeight();
    // Each bubble's place, measured before any is drawn; the list draws them as they near the view.
    TextLabel probe;
    QList<qreal> tops;
    qreal top = headerBottom + MARGIN * s;
    qreal bottom = headerBottom;
    // Entry 0 is the header's. Without answers the loop is skipped and bottom stays at the
    // header's foot.
    for (int i = 1; i < SSS_db::read_ar.size(); ++i) {
        tops << top;
        bottom = top + SSSOkuListClip::bubbleBottomFor(i, bubbleWidth, nameLine, probe);
        // The gap of 60 runs to the next name line, which lies 10 below its clip's top, so the
        // clip starts 50 lower. At scale 1 a header foot of 500 puts the first clip at 520; if its
        // bubble ends at 820, the next clip starts at 870 and its name line at 880.
        top = bottom + (NAME_LINE_GAP - NAME_LINE_TOP) * s;
    }
    drawFiller(bottom + MARGIN * s, screenHeight() - GeneralSettings::scaled(ReplyBar::HEIGHT + 10));
    addRowsInView(tops, [=](int i) {
        // tops has no place for the topic, so tops[0] belongs to entry 1.
        auto* clip = new SSSOkuListClip(i + 1, bubbleWidth, nameLine);
        clip->setPos(MARGIN * s, tops.at(i));
        return clip;
    });
    finishBuild();
}
