#include "screens/list/DetailHeader.h"
#include "component/PictureArea/PictureArea.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

qreal DetailHeader::bottomOf(const TextLabel* label) { return label->y() + label->textHeight(); }

Asset* DetailHeader::icon(DisplayObject* body, const QString& name, qreal top)
{
    auto* a = new Asset(name, name);
    a->setTapEnabled(false);
    a->setScale(GeneralSettings::scaleFactor);
    a->setPos(20 * GeneralSettings::scaleFactor, top);
    body->addChild(a);
    return a;
}

qreal DetailHeader::IconLine::iconBottom() const { return icon->y() + icon->height(); }

DetailHeader::IconLine DetailHeader::iconLine(DisplayObject* body, const QString& iconName, const QString& text,
                                              qreal top, const QColor& colour)
{
    const qreal s = GeneralSettings::scaleFactor;
    IconLine line;
    line.icon = icon(body, iconName, top);
    line.text = label(body, iconName + QStringLiteral("_txt"), text, 28, FontSettings::regularFont, colour,
                      Stage::current()->size().width() - 200 * s, line.icon->x() + line.icon->width() + 20 * s, 0);
    line.text->setY(line.icon->y() + (line.icon->height() - line.text->textHeight()) / 2);
    return line;
}

TextLabel* DetailHeader::label(DisplayObject* body, const QString& name, const QString& text, qreal designSize,
                               const QString& font, const QColor& colour, qreal width, qreal x, qreal y,
                               const QString& align)
{
    auto* l = new TextLabel(name);
    l->setTapEnabled(false);
    CreateTextField::action(l, text, FontSettings::textSize(designSize), align, font, width, 0, x, y, colour);
    body->addChild(l);
    return l;
}

void DetailHeader::separator(DisplayObject* body, qreal y)
{
    auto* line = new DisplayObject(QStringLiteral("separator"));
    line->setTapEnabled(false);
    line->graphics().fillRect(QRectF(0, 0, Stage::current()->size().width(), 1), QColor(0xCC, 0xCC, 0xCC));
    line->setY(y);
    body->addChild(line);
}

DisplayObject* DetailHeader::target(DisplayObject* body, const QString& name, qreal top, qreal bottom)
{
    auto* hit = new DisplayObject(name);
    // The rectangle is drawn at the object's own origin with alpha 0, so it covers an area without
    // showing; setY then moves it into place.
    hit->graphics().fillRect(QRectF(0, 0, Stage::current()->size().width(), bottom - top), Qt::black, 0.0);
    hit->setY(top);
    body->addChild(hit);
    return hit;
}

DetailHeader::Parts DetailHeader::draw(DisplayObject* body, const Face& face)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = Stage::current()->size().width();
    // The picture is 16:9, so a width of 1600 gives a height of 900, and the texts are placed from
    // that line down.
    const qreal p = w * 9 / 16;
    Parts parts;
    body->graphics().fillRect(QRectF(0, 0, w, p), Qt::white);
    parts.picture = new PictureArea(QSizeF(w, p), face.placeholder, QPointF(w / 2, p / 2), QRectF(0, 0, w, p));
    body->addChild(parts.picture);

    const QString semi = FontSettings::semiBoldFont;
    parts.day_txt = label(body, QStringLiteral("day_txt"), face.day, 54, semi, Qt::black, 140 * s, 20 * s, p + 20 * s,
                          QStringLiteral("center"));
    parts.month_txt = label(body, QStringLiteral("month_txt"), face.month, 50, semi, QColor(0xCC, 0x00, 0x00),
                            140 * s, 20 * s, bottomOf(parts.day_txt) + 5 * s, QStringLiteral("center"));
    parts.name_txt = label(body, QStringLiteral("name_txt"), face.name, 38, FontSettings::regularFont, Qt::black,
                           w - 200 * s, 170 * s, p + 20 * s);
    const qreal monthBottom = bottomOf(parts.month_txt);
    if (monthBottom > bottomOf(parts.name_txt)) {
        // The name's height is known once its text is set, so it is first placed 20 below the
        // picture and moved here if the month ends lower. With the picture ending at 900, the
        // month at 1100 and a name 100 high, y becomes 900 + (200 - 100) / 2 = 950.
        parts.name_txt->setY(p + (monthBottom - p - parts.name_txt->textHeight()) / 2);
        parts.bottom = monthBottom;
    } else {
        parts.bottom = bottomOf(parts.name_txt);
    }
    return parts;
}

void DetailHeader::raise(DisplayObject* body, const Parts& parts, const QString& url, std::function<void()> onFitted)
{
    // This has to follow the drawing of the body, since children added later would not be covered
    // by the reordering.
    FormatUtil::profileDepth(body, parts.picture);
    parts.picture->load(url, std::move(onFitted));
}
