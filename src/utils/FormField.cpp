#include "utils/FormField.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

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
