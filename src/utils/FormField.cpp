#include "utils/FormField.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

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
    m_placeholder->setY(box.y() + (box.height() - m_placeholder->textHeight()) / 2);
    screen->addChild(m_placeholder);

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

FormField::~FormField() { delete m_field; }

QRectF FormField::boxRect() const { return QRectF(m_box->pos(), QSizeF(m_width, m_height)); }

void FormField::setUp(const Setup& setup)
{
    m_field->setFont(FontSettings::font(FontSettings::regularFont, setup.fontSize));
    if (setup.colour.isValid())
        m_field->setColor(setup.colour);
    m_field->setAutoCorrect(true);
    m_field->setReturnKey(NativeTextField::ReturnKey::Done);
    m_field->setKeyboard(setup.keyboard);
    m_field->setRestrict(setup.restrict);
    m_field->setMaxChars(setup.maxChars);
    m_field->setDisplayAsPassword(setup.masked);

    const qreal line = FormatUtil::getTotalFontHeight(m_field);
    const qreal height = qRound(setup.heightScale * qRound(2 * line - setup.fontSize));
    const QRectF box = boxRect();
    const qreal top = setup.top == Top::Centred ? box.center().y() - height / 2 : box.center().y() - line / 2;
    m_field->setViewPort(
        QRectF(box.x() + 10 * GeneralSettings::scaleFactor, top, box.width() - setup.widthLess, height));
}

void FormField::reset()
{
    m_field->setText(QString());
    m_field->setVisible(true);
    updatePlaceholder();
    drawUnderline(false);
}

void FormField::moveBy(qreal dy)
{
    m_box->setY(m_box->y() + dy);
    m_placeholder->setY(m_placeholder->y() + dy);
    m_field->setViewPort(m_field->viewPort().translated(0, dy));
}

void FormField::drawUnderline(bool active) { ColorSettings::textBackground(m_box, m_width, m_height, active); }

void FormField::updatePlaceholder() { m_placeholder->setVisible(m_field->text().isEmpty()); }
