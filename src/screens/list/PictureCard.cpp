#include "screens/list/PictureCard.h"
#include "component/ScrollList/TextEstimate.h"
#include "component/PictureArea/PictureArea.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

namespace {
const QColor GREY_TEXT(0x78, 0x7E, 0x8B);
const QColor LINE(0xCC, 0xCC, 0xCC);
const QColor MONTH_RED(0xCC, 0x00, 0x00);

TextLabel* label(DisplayObject* row, const QString& name, qreal size, const QString& align, const QString& font,
                 qreal width, qreal x, qreal y, const QColor& colour, bool wrap = true)
{
    auto* text = new TextLabel(name);
    text->setTapEnabled(false);
    CreateTextField::action(text, QString(), FontSettings::textSize(size), align, font, width, 0, x, y, colour, wrap);
    row->addChild(text);
    return text;
}

qreal bottomOf(const TextLabel* text) { return text->y() + text->textHeight(); }
}  // namespace

qreal PictureCard::cardWidth()
{
    return Stage::current()->size().width() - 40 * GeneralSettings::scaleFactor;
}

qreal PictureCard::pictureHeight() { return cardWidth() * 9 / 16; }

qreal PictureCard::estimatedHeight(qsizetype thirdLength)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal p = pictureHeight();
    const qreal textWidth = cardWidth() - 180 * s;
    const auto line = [&](const QString& face, qreal size) {
        return TextEstimate::of(face, FontSettings::textSize(size), textWidth).lineHeight();
    };
    const QString semi = FontSettings::semiBoldFont;
    const QString regular = FontSettings::regularFont;
    const qreal dayColumn = 20 * s + line(semi, 44) + 5 * s + line(semi, 38);
    const qreal third = TextEstimate::of(regular, FontSettings::textSize(28), textWidth).height(thirdLength);
    const qreal textColumn = 20 * s + line(semi, 30) + 5 * s + line(regular, 28) + 5 * s + third;
    // The lower border line lies one pixel below the face.
    return std::max(p + 130 * s, p + std::max(dayColumn, textColumn) + 20 * s) + 1;
}

PictureCard::Parts PictureCard::draw(DisplayObject* row, const Face& face)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = cardWidth();
    const qreal p = pictureHeight();
    Parts parts;

    const QPointF centre = face.placeholderInPicture ? QPointF(w / 2, p / 2) : QPointF(w / 2, 125 * s);
    parts.picture = new PictureArea(QSizeF(w, p), face.placeholder, centre, QRectF(1, 0, w, p - 1));

    const QString semi = FontSettings::semiBoldFont;
    const QString regular = FontSettings::regularFont;
    parts.day_txt = label(row, QStringLiteral("day_txt"), 44, QStringLiteral("center"), semi, 140 * s, 20 * s,
                          p + 20 * s, Qt::black);
    parts.day_txt->setText(face.day);
    parts.month_txt = label(row, QStringLiteral("month_txt"), 38, QStringLiteral("center"), semi, 140 * s, 20 * s,
                            bottomOf(parts.day_txt) + 5 * s, MONTH_RED);
    parts.month_txt->setText(face.month);

    const qreal textWidth = w - 180 * s;
    // The name and the place are cut to one line, never wrapped.
    parts.name_txt = label(row, QStringLiteral("name_txt"), 30, QStringLiteral("left"), semi, textWidth, 170 * s,
                           p + 20 * s, Qt::black, false);
    FormatUtil::textLength(parts.name_txt, face.name, textWidth);
    parts.yer_txt = label(row, QStringLiteral("yer_txt"), 28, QStringLiteral("left"), regular, textWidth, 170 * s,
                          bottomOf(parts.name_txt) + 5 * s, GREY_TEXT, false);
    FormatUtil::textLength(parts.yer_txt, face.place, textWidth);
    parts.third_txt = label(row, QStringLiteral("third_txt"), 28, QStringLiteral("left"), regular, textWidth,
                            170 * s, bottomOf(parts.yer_txt) + 5 * s, GREY_TEXT);
    parts.third_txt->setText(face.third);

    // 130 below the picture, or more where the texts in the app's faces reach further: the face
    // always holds its texts, 20 below the lower column.
    const qreal textsBottom = std::max(bottomOf(parts.month_txt), bottomOf(parts.third_txt));
    const qreal h = std::max(p + 130 * s, textsBottom + 20 * s);
    row->graphics().fillRect(QRectF(0, 0, w, h), Qt::white);

    // The texts stay as drawn for the card's life: each is kept as a finished picture, so that a
    // scrolling list puts them down in one blend instead of drawing their glyphs at every frame.
    for (TextLabel* text : {parts.day_txt, parts.month_txt, parts.name_txt, parts.yer_txt, parts.third_txt})
        text->setCacheAsBitmap(true);

    // Above the texts and the placeholder: the picture, then the border lines (device pixels).
    row->addChild(parts.picture);
    auto* lines = new DisplayObject(QStringLiteral("card_lines"));
    lines->setTapEnabled(false);
    lines->graphics().fillRect(QRectF(0, 0, w + 1, 1), LINE);
    lines->graphics().fillRect(QRectF(0, 0, 1, h + 1), LINE);
    lines->graphics().fillRect(QRectF(w, 0, 1, h + 1), LINE);
    lines->graphics().fillRect(QRectF(0, h, w + 1, 1), LINE);
    lines->graphics().fillRect(QRectF(0, p - 1, w, 2), LINE);
    row->addChild(lines);

    parts.picture->load(face.url);
    return parts;
}
