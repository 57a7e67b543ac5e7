/*
 * Builds one card from the record at bg_num once it reaches the stage: the picture and title on
 * top, two clock lines below, and an alert column at the right. Positions run from top to bottom,
 * since each part is placed from the measured size of the one before it, and the card's height and
 * background come last. The static estimate repeats the same arithmetic from natural picture sizes
 * and estimated text heights, so a change to the layout has to be made in both places. The blink
 * runs on one tween whose steps pass through fade.
 */
#include "screens/list/UyariListClip.h"
#include "component/ScrollList/TextEstimate.h"
#include "data/Uyari_db.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
// These are design values; each is multiplied by the scale factor where it is used.
constexpr qreal PADDING = 20;     // design pixels inside the card's border
constexpr qreal GAP = 15;         // between a picture and its text, and between the lines
// The column kept free at the right of the two clock lines. The title does not give it up, because
// the alert starts below the title.
constexpr qreal ALERT_WIDTH = 150;
const QColor BORDER(0xCC, 0xCC, 0xCC);
const QColor ALERT_RED(0xCC, 0x00, 0x00);
}  // namespace

UyariListClip::UyariListClip(int index, qreal width)
    : DisplayObject(QStringLiteral("uyari_clip")), bg_num(index), m_width(width)
{
}

UyariListClip::~UyariListClip() = default;

// The result has no parent yet: the caller positions it and adds it to the card or to the alert
// group.
Asset* UyariListClip::picture(const QString& assetName, const QString& name, const QColor& tint)
{
    auto* asset = new Asset(assetName, name);
    asset->setTapEnabled(false);
    asset->setScale(GeneralSettings::scaleFactor);
    asset->setTint(tint);
    return asset;
}

// Follows the steps of addedToStage without creating labels. An index outside the list gives 0,
// the same height an undrawn card reports.
qreal UyariListClip::estimatedHeight(int index, qreal width)
{
    if (index < 0 || index >= Uyari_db::list_ar.size())
        return 0;
    const UyariRecord& card = Uyari_db::list_ar.at(index);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal pad = PADDING * s;
    // Natural sizes are unscaled and are read only once, so the current scale factor is applied at
    // each use below.
    static const QSizeF belge = Asset(QStringLiteral("belgeIcon")).naturalSize();
    static const QSizeF clock = Asset(QStringLiteral("saatIcon")).naturalSize();
    static const QSizeF alarm = Asset(QStringLiteral("alarmIcon")).naturalSize();
    // With a scale of 1, a 60 wide picture and a 600 wide card, the title starts at 20 + 60 + 15 =
    // 95 and has 600 - 20 - 95 = 485 to wrap in.
    const qreal nameX = pad + belge.width() * s + GAP * s;
    const qreal name = TextEstimate::of(FontSettings::semiBoldFont, FontSettings::textSize(26), width - pad - nameX)
                           .height(card.name.size());
    const qreal firstTop = pad + qMax(belge.height() * s, name) + GAP * s;
    // Only the height of a single line is taken, so the text of the dates plays no part in the
    // estimate.
    const qreal dateLine = TextEstimate::of(FontSettings::regularFont, FontSettings::textSize(24), width).lineHeight();
    const qreal line = qMax(clock.height() * s, dateLine);
    const qreal alertLine = TextEstimate::of(FontSettings::semiBoldFont, FontSettings::textSize(24), width).lineHeight();
    const qreal alert = firstTop + alarm.height() * s + 5 * s + alertLine;
    // The taller column decides. With firstTop 100, lines of 30 and a scale of 1, the left ends at
    // 100 + 60 + 15 = 175; an alarm of 60 with a text line of 30 ends at 100 + 60 + 5 + 30 = 195,
    // so the card is 195 + 20 = 215.
    return qMax(firstTop + 2 * line + GAP * s, alert) + pad;
}

void UyariListClip::addedToStage()
{
    // For an index outside the list nothing is created: the child pointers stay null and the
    // height stays 0.
    if (bg_num < 0 || bg_num >= Uyari_db::list_ar.size())
        return;
    const UyariRecord card = Uyari_db::list_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal pad = PADDING * s;
    const qreal alertWidth = ALERT_WIDTH * s;
    // Labels are created at y 0 because their height is known only after the text has been wrapped
    // to its width; the caller then sets y from textHeight().
    const auto label = [this](const QString& name, const QString& text, qreal size, const QString& font, qreal width,
                              qreal x, const QColor& colour, const QString& align = QStringLiteral("left")) {
        auto* l = new TextLabel(name);
        l->setTapEnabled(false);
        CreateTextField::action(l, text, FontSettings::textSize(size), align, font, width, 0, x, 0, colour, true);
        addChild(l);
        return l;
    };

    belge_mc = picture(QStringLiteral("belgeIcon"), QStringLiteral("belge_mc"), ColorSettings::logo_color);
    belge_mc->setPos(pad, pad);
    addChild(belge_mc);
    const qreal nameX = belge_mc->x() + belge_mc->width() + GAP * s;
    name_txt = label(QStringLiteral("name_txt"), card.name, 26, FontSettings::semiBoldFont, m_width - pad - nameX,
                     nameX, Qt::black);
    // Centres a short title on the picture: a 30 high title beside a 60 high picture moves down
    // 15. A title taller than the picture would give a negative offset, so the 0 keeps it level
    // with the picture's top.
    name_txt->setY(belge_mc->y() + qMax<qreal>(0, (belge_mc->height() - name_txt->textHeight()) / 2));

    // The two lines under the picture, each a clock and its text, leaving the alert its column.
    const qreal firstTop = qMax(belge_mc->y() + belge_mc->height(), name_txt->y() + name_txt->textHeight()) + GAP * s;
    // Fills the member pointers passed by reference and returns the lower edge of the clock or the
    // text, whichever reaches further down, so that a wrapped first line pushes the second one
    // down.
    const auto line = [&](Asset*& clock, TextLabel*& text, const QString& name, const QString& value,
                          const QColor& colour, qreal top) {
        clock = picture(QStringLiteral("saatIcon"), name + QStringLiteral("clock_mc"), colour);
        clock->setPos(pad, top);
        addChild(clock);
        const qreal x = clock->x() + clock->width() + GAP * s;
        text = label(name + QStringLiteral("tarih_txt"), value, 24, FontSettings::regularFont,
                     m_width - pad - alertWidth - x, x, colour);
        text->setY(top + (clock->height() - text->textHeight()) / 2);
        return qMax(clock->y() + clock->height(), text->y() + text->textHeight());
    };
    const qreal firstBottom = line(bclock_mc, btarih_txt, QStringLiteral("b"), card.btarih, ColorSettings::button_blue,
                                   firstTop);
    const qreal secondBottom = line(dclock_mc, dtarih_txt, QStringLiteral("d"), card.dtarih, ColorSettings::button_red,
                                    firstBottom + GAP * s);
    // A card without dates keeps the height it has with both lines.
    if (card.dtarih == UyariRecord::NO_DATES) {
        // Hidden only after both lines are laid out, so secondBottom already includes them. The
        // first text stays visible.
        bclock_mc->setVisible(false);
        dclock_mc->setVisible(false);
        dtarih_txt->setVisible(false);
    }

    // The picture and text sit in one group with its own origin, so a single opacity fades both
    // and a single setPos places both.
    alert_mc = new DisplayObject(QStringLiteral("alert_mc"));
    alert_mc->setTapEnabled(false);
    alert_mc->setTapChildren(false);
    Asset* alarm = picture(QStringLiteral("alarmIcon"), QStringLiteral("alarm_mc"), ALERT_RED);
    alarm->setPos((alertWidth - alarm->width()) / 2, 0);
    alert_mc->addChild(alarm);
    alert_txt = new TextLabel(QStringLiteral("alert_txt"));
    alert_txt->setTapEnabled(false);
    CreateTextField::action(alert_txt, card.alert, FontSettings::textSize(24), QStringLiteral("center"),
                            FontSettings::semiBoldFont, alertWidth, 0, 0, alarm->height() + 5 * s, ALERT_RED, false);
    alert_mc->addChild(alert_txt);
    alert_mc->setPos(m_width - pad - alertWidth, firstTop);
    addChild(alert_mc);

    // Taken once everything is placed. The alert group counts here even when the alert text is
    // empty and the group is hidden below.
    m_height = qMax(secondBottom, alert_mc->y() + alert_mc->height()) + pad;
    // A white face inside a one-pixel grey border, drawn under the pictures and texts.
    graphics().fillRect(QRectF(0, 0, m_width, m_height), BORDER);
    // Has to follow the grey fill, which would otherwise cover it. Starting at 1 and being 2
    // smaller leaves one raw pixel of grey on each side, whatever the scale.
    graphics().fillRect(QRectF(1, 1, m_width - 2, m_height - 2), Qt::white);

    alert_mc->setVisible(!card.alert.isEmpty());
    if (!card.alert.isEmpty())
        blink();
}

// Needs alert_mc to exist, so it is called at the end of the drawing. The alert is opaque from 0
// to 500 ms, fades out until 1000 ms and is back at 1500 ms; the hold's completion callback starts
// the loop on the same tween.
void UyariListClip::blink()
{
    fade(1);
    // Only the first step holds; the fade then runs out and back for good.
    m_blink.start(1, 1, BLINK_STEP_MS, &Tween::linear, [this](qreal opacity) { fade(opacity); },
                  [this] { m_blink.loop(1, 0, BLINK_STEP_MS, true, [this](qreal opacity) { fade(opacity); }); });
}

// Skipping an unchanged opacity also means that the hold, which keeps reporting 1, sets nothing.
// The tween itself is not stopped while the card is hidden.
void UyariListClip::fade(qreal opacity)
{
    // A card out of sight (its screen closed) is not repainted for a blink nobody sees; it takes
    // up the blink where it stands when it shows again.
    if (!isVisible() || alert_mc->opacity() == opacity)
        return;
    alert_mc->setOpacity(opacity);
}

// Undoes disposeTemporarily. The pair only switches visibility, so the children, the height and
// the running blink are kept and nothing is drawn again.
void UyariListClip::initialize() { setVisible(true); }

void UyariListClip::disposeTemporarily() { setVisible(false); }
