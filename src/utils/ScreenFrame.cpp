/*
 * Builds the top band, buttons and icons of a screen and adds them to the screen passed in.
 * titleBar and entryBand both go through one helper and differ in height, title size, colours and
 * fill. The band's measures are design pixels multiplied by GeneralSettings::scaleFactor and its
 * width is the current Stage's, so both must be settled before a call; nothing here lays the parts
 * out again later. Labels and icons have taps turned off, which leaves the tap to the area that
 * carries the action.
 */
#include "utils/ScreenFrame.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
DisplayObject* frame(DisplayObject* screen, const QString& title, std::function<void()> back, qreal bandHeight,
                     qreal titleSize, const QColor& titleColour, const QColor& arrowColour, bool filled)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width();
    // At a scale factor of 2 the 100-high title bar becomes 200 pixels.
    const qreal band = bandHeight * s;
    if (filled) {
        auto* bar = new DisplayObject(QStringLiteral("navigation_bar"));
        bar->graphics().fillRect(QRectF(0, 0, width, band), ColorSettings::navigation_bar_bg);
        screen->addChild(bar);
    }
    auto* label = new TextLabel(QStringLiteral("title_txt"));
    label->setTapEnabled(false);
    CreateTextField::action(label, title, titleSize * s, QStringLiteral("center"), FontSettings::semiBoldFont, width, 0,
                            0, 0, titleColour);
    // The text height is known only once the text and font are set above. In a band of 200, a text
    // 60 high starts at 70.
    label->setY((band - label->textHeight()) / 2);
    screen->addChild(label);
    if (!back)
        return nullptr;

    auto* arrow = new Asset(QStringLiteral("backIcon"));
    arrow->setTapEnabled(false);
    arrow->setScale(s);
    arrow->setTint(arrowColour);
    // The scale is set before the height is read, since the band it is centred in is in scaled
    // pixels too.
    arrow->setPos(20 * s, (band - arrow->height()) / 2);
    auto* hit = new DisplayObject(QStringLiteral("back_btn"));
    // Filled at zero opacity: the rectangle gives the area its extent without being seen. With a
    // scale of 1 and an arrow 24 wide it spans 20 + 24 + 40 = 84 pixels over the band's full
    // height.
    hit->graphics().fillRect(QRectF(0, 0, arrow->x() + arrow->width() + 40 * s, band), Qt::black, 0.0);
    hit->onTap(std::move(back));
    screen->addChild(hit);
    // Added after the hit area so that it is drawn above it.
    screen->addChild(arrow);
    return hit;
}
}  // namespace

DisplayObject* ScreenFrame::titleBar(DisplayObject* screen, const QString& title, std::function<void()> back)
{
    return frame(screen, title, std::move(back), TITLE_BAR_HEIGHT, FontSettings::NAVIGATION_TEXT_SIZE,
                 ColorSettings::navigation_bar_text, ColorSettings::navigation_bar_text, true);
}

DisplayObject* ScreenFrame::entryBand(DisplayObject* screen, const QString& title, std::function<void()> back)
{
    return frame(screen, title, std::move(back), ENTRY_BAND_HEIGHT, 48, ColorSettings::logo_color,
                 ColorSettings::logo_color, false);
}

DisplayObject* ScreenFrame::button(DisplayObject* screen, const QString& name, const QRectF& rect, const QColor& fill,
                                   const QString& label, qreal labelSize, const QString& face)
{
    auto* button = new DisplayObject(name);
    // Drawn from the button's own origin, as setPos already carries the offset; using rect itself
    // would shift it twice.
    button->graphics().fillRect(QRectF(QPointF(0, 0), rect.size()), fill);
    button->setPos(rect.topLeft());
    screen->addChild(button);
    auto* text = new TextLabel(name + QStringLiteral("_txt"));
    text->setTapEnabled(false);
    // The label size is passed on unscaled, unlike the title size in the frame above, so the
    // caller multiplies by the scale factor.
    CreateTextField::action(text, label, labelSize, QStringLiteral("center"),
                            face.isEmpty() ? FontSettings::semiBoldFont : face, rect.width(), 0, 0, 0, Qt::white,
                            false);
    text->setY((rect.height() - text->textHeight()) / 2);
    button->addChild(text);
    return button;
}

Asset* ScreenFrame::centredIcon(DisplayObject* screen, const QString& assetName, qreal top)
{
    auto* icon = new Asset(assetName);
    icon->setTapEnabled(false);
    icon->setScale(GeneralSettings::scaleFactor);
    icon->setTint(ColorSettings::logo_color);
    icon->setPos((Stage::current()->size().width() - icon->width()) / 2, top);
    screen->addChild(icon);
    return icon;
}
