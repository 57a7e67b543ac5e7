/*
 * Builds one form input from a drawn box, text labels and a native field, and keeps the three in
 * step. The constructors place the box and labels on the screen and hook the field's callbacks
 * through listen, but the field gets no place until setUp runs. setUp applies the look first,
 * because the field's height is measured from its font, then derives the viewport from the box or
 * the placeholder. After that, focus changes redraw the underline and text changes toggle the
 * placeholder.
 */
#include "utils/FormField.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include <QFontMetricsF>

FormField::FormField(DisplayObject* screen, const QString& boxName, const QRectF& box, const QString& placeholder,
                     qreal placeholderSize, bool multiline)
    : m_box(new DisplayObject(boxName)), m_placeholder(new TextLabel(boxName + QStringLiteral("_placeholder"))),
      m_field(new NativeTextField(multiline)), m_width(box.width()), m_height(box.height())
{
    m_box->setPos(box.topLeft());
    drawUnderline(false);
    screen->addChild(m_box);

    const qreal s = GeneralSettings::scaleFactor;
    m_placeholder->setTapEnabled(false);
    CreateTextField::action(m_placeholder, placeholder, placeholderSize, QStringLiteral("left"),
                            FontSettings::regularFont, box.width() - 20 * s, 0, box.x() + 10 * s, 0, QColor(0x99, 0x99, 0x99));
    // Centred only now, because the label's height is known once its text and font are set.
    m_placeholder->setY(box.y() + (box.height() - m_placeholder->textHeight()) / 2);
    screen->addChild(m_placeholder);
    listen();
}

FormField::FormField(DisplayObject* screen, const QString& boxName, const QPointF& topLeft, qreal width,
                     const QString& caption, const QString& placeholder, qreal height, bool multiline)
    : m_box(new DisplayObject(boxName)), m_caption(new TextLabel(boxName + QStringLiteral("_caption"))),
      m_placeholder(new TextLabel(boxName + QStringLiteral("_placeholder"))), m_field(new NativeTextField(multiline)),
      m_width(width), m_height(height)
{
    const qreal s = GeneralSettings::scaleFactor;
    m_caption->setTapEnabled(false);
    CreateTextField::action(m_caption, caption, FontSettings::textSize(CAPTION_SIZE), QStringLiteral("left"),
                            FontSettings::regularFont, width, 0, topLeft.x(), topLeft.y(), CAPTION_GREY);
    m_placeholder->setTapEnabled(false);
    // The caption must be filled in before this, since its text height decides where the
    // placeholder starts.
    CreateTextField::action(m_placeholder, placeholder, FontSettings::textSize(PLACEHOLDER_SIZE),
                            QStringLiteral("left"), FontSettings::semiBoldFont, width, 0, topLeft.x(),
                            topLeft.y() + m_caption->textHeight() + 20 * s, CAPTION_GREY);
    // With a caption 30 high, a placeholder 40 high and s = 1 the box becomes 110 high. This has
    // to come before drawUnderline, which draws with m_height.
    if (m_height <= 0)
        m_height = m_caption->textHeight() + m_placeholder->textHeight() + 40 * s;
    m_box->setPos(topLeft);
    drawUnderline(false);
    // The box lies under its texts, which take no taps: a tap on them reaches the box.
    screen->addChild(m_box);
    screen->addChild(m_caption);
    screen->addChild(m_placeholder);
    listen();
}

// These handlers take up the native field's own callback slots, so a screen sets the callbacks of
// FormField instead; replacing the field's would stop the underline and placeholder from
// following. They capture this, which the deleted copy operations keep from being shared.
void FormField::listen()
{
    m_field->onFocusIn = [this] {
        drawUnderline(true);
        if (onFocusIn)
            onFocusIn();
    };
    m_field->onFocusOut = [this] {
        drawUnderline(false);
        if (onFocusOut)
            onFocusOut();
    };
    m_field->onChange = [this] {
        updatePlaceholder();
        if (onChange)
            onChange();
    };
}

// Only the native field is deleted here; the box and labels were added to the screen.
FormField::~FormField() { delete m_field; }

// Uses the box's current position, so a setUp after moveBy still lands on the moved box.
QRectF FormField::boxRect() const { return QRectF(m_box->pos(), QSizeF(m_width, m_height)); }

void FormField::configure(NativeTextField* field, const Setup& setup)
{
    field->setFont(FontSettings::font(FontSettings::regularFont, setup.fontSize));
    if (setup.colour.isValid())
        field->setColor(setup.colour);
    field->setAutoCorrect(true);
    field->setReturnKey(setup.returnKey);
    field->setKeyboard(setup.keyboard);
    field->setRestrict(setup.restrict);
    field->setMaxChars(setup.maxChars);
    field->setDisplayAsPassword(setup.masked);
}

qreal FormField::inputHeight(const NativeTextField* field, qreal fontSize, qreal scale)
{
    // Rounded twice: a font height of 33.4 and size 28 give 38.8, so 39, and a scale of 1.5 makes
    // 58.5, so 59. Rounding only at the end would give 58.
    return qRound(scale * qRound(2 * FormatUtil::getTotalFontHeight(field) - fontSize));
}

void FormField::setUp(const Setup& setup)
{
    configure(m_field, setup);

    const qreal line = FormatUtil::getTotalFontHeight(m_field);
    const qreal height = inputHeight(m_field, setup.fontSize, setup.heightScale);
    const QRectF box = boxRect();
    if (setup.top == Top::OnPlaceholderLine) {
        // A many-line input lies where a one-line input of the form would, and starts its text
        // lower inside, so that the first typed line stands where the placeholder's line stood.
        const qreal oneLine = inputHeight(m_field, setup.fontSize, qMin<qreal>(setup.heightScale, 1.5));
        const QFontMetricsF metrics(m_placeholder->font());
        // The font's line height is used, so a placeholder of several lines still counts by its
        // first. With y 100 and line height 40 the centre is 120; a oneLine of 60 puts the top at
        // 90, and a first line middle of 30 leads back to 120.
        const qreal lineCentre = m_placeholder->y() + metrics.height() / 2;
        m_field->setViewPort(
            QRectF(m_placeholder->x(), lineCentre - oneLine / 2, box.width() - setup.widthLess, height));
        if (m_field->multiline())
            m_field->setFirstLineMiddle(oneLine / 2);
        return;
    }
    const qreal top = setup.top == Top::Centred ? box.center().y() - height / 2 : box.center().y() - line / 2;
    // The left inset is not taken off the width, so widthLess has to count it: a 600 wide box with
    // scale 1 and widthLess 20 gets a field from 10 to 590.
    m_field->setViewPort(
        QRectF(box.x() + 10 * GeneralSettings::scaleFactor, top, box.width() - setup.widthLess, height));
}

void FormField::setCaptionText(const QString& text)
{
    if (m_caption)
        m_caption->setText(text);
}

void FormField::setPlaceholderText(const QString& text) { m_placeholder->setText(text); }

void FormField::reset()
{
    m_field->setText(QString());
    m_field->setVisible(true);
    // Called directly, so the placeholder is right whether or not setText reports a change.
    updatePlaceholder();
    drawUnderline(false);
}

void FormField::moveBy(qreal dy)
{
    m_box->setY(m_box->y() + dy);
    if (m_caption)
        m_caption->setY(m_caption->y() + dy);
    m_placeholder->setY(m_placeholder->y() + dy);
    // The field is not a child of the box, so its viewport is shifted separately.
    m_field->setViewPort(m_field->viewPort().translated(0, dy));
}

void FormField::drawUnderline(bool active) { ColorSettings::textBackground(m_box, m_width, m_height, active); }

void FormField::updatePlaceholder() { m_placeholder->setVisible(m_field->text().isEmpty()); }
