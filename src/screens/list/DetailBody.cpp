#include "screens/list/DetailBody.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Links.h"

namespace {
const QColor TITLE_COLOUR(0x88, 0x8A, 0x8B);
const QColor VALUE_COLOUR(0x30, 0x31, 0x31);
}  // namespace

DetailBody::DetailBody(const QString& name) : DisplayObject(name)
{
    cursor = 30 * GeneralSettings::scaleFactor;
}

void DetailBody::clickSend(const QString& target) { Links::open(m_links.value(target)); }

qreal DetailBody::screenWidth() { return Stage::current()->size().width(); }

TextLabel* DetailBody::addText(const QString& name, const QString& text, const QString& fontName, qreal designSize,
                               const QColor& colour, const QString& align, qreal width, qreal x, qreal y)
{
    auto* label = new TextLabel(name);
    // Texts let taps through to whatever lies beneath them, such as a contact row's hit area.
    label->setTapEnabled(false);
    CreateTextField::action(label, text, FontSettings::textSize(designSize), align, fontName, width, 0, x, y, colour);
    addChild(label);
    return label;
}

// At scale 1, with cursor at 30 and a height of 60, the separator's box runs from 30 to 120,
// contact rows start at 140 and the next block at 150.
void DetailBody::endBlock(qreal height, bool separator)
{
    const qreal s = GeneralSettings::scaleFactor;
    if (separator) {
        auto* line = new DisplayObject(QStringLiteral("separator"));
        line->setTapEnabled(false);
        ColorSettings::textBackground(line, screenWidth() - 40 * s, height + 30 * s);
        line->setY(cursor);
        addChild(line);
    }
    // Contact rows stand 50 below the last block, the next block 30 below the separator's line.
    m_contactY = cursor + height + 50 * s;
    cursor += height + 60 * s;
}

void DetailBody::addBlock(const QString& title, const QString& value, bool separator)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = screenWidth();
    TextLabel* t = addText(QStringLiteral("label_txt"), title, FontSettings::regularFont, 24, TITLE_COLOUR,
                           QStringLiteral("left"), w - 30 * s, 0, cursor);
    TextLabel* v = addText(QStringLiteral("value_txt"), value, FontSettings::semiBoldFont, 26, VALUE_COLOUR,
                           QStringLiteral("left"), w - 20 * s, 0, cursor + t->textHeight() + 20 * s);
    // The gap of 20 between title and value counts as 10 here, so the separator's line lies 20
    // below the value instead of 30.
    endBlock(t->textHeight() + v->textHeight() + 10 * s, separator);
}

void DetailBody::addContactRow(const QString& iconName, const QString& target, const QString& text,
                               const QString& link)
{
    if (text.isEmpty())
        return;
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = screenWidth();
    const qreal y = m_contactY < 0 ? cursor : m_contactY;

    auto* hit = new DisplayObject(target);
    // The list view hears the row's name and passes it back unless the list is being dragged.
    hit->onTap([this, target] {
        DataEvent report(target);
        dispatchEvent(report);
    });
    m_links.insert(target, link);
    auto* icon = new Asset(iconName);
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setPos(0, y);
    hit->graphics().fillRect(QRectF(0, 0, w, icon->height() + 20 * s), Qt::black, 0.0);
    hit->setY(y - 10 * s);
    addChild(hit);
    addChild(icon);
    TextLabel* label = addText(target.chopped(4) + QStringLiteral("_txt"), text, FontSettings::semiBoldFont, 26,
                               VALUE_COLOUR, QStringLiteral("left"), w - 40 * s, icon->width() + 20 * s, 0);
    label->setY(y + (icon->height() - label->textHeight()) / 2);
    m_contactY = y + icon->height() + 50 * s;
}
