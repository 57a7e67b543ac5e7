/*
 * Builds the blocks, native fields, button and picker calls that the calculator pages share.
 * addedToStage() fixes the box width and calls the page's drawGame(); each addBlok() there returns
 * the parts from which the next top and the fields are measured. addField() keeps the fields in
 * m_fields, where setInputsVisible() finds them. pick() ties a choice to the opening that offered
 * it, and m_pickerOpen tells disposeTemporarily() whether a picker remains to be closed.
 */
#include "screens/HesapSayfa.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const QColor CAPTION_GREY(0x88, 0x8A, 0x8B);
const QColor VALUE_GREY(0x3C, 0x3C, 0x3C);
const QColor FIELD_TEXT(0x30, 0x31, 0x31);
constexpr int FIELD_MAX_CHARS = 30;
}  // namespace

HesapSayfa::HesapSayfa(const QString& name) : HesapSayfa(name, Yazi()) {}

HesapSayfa::HesapSayfa(const QString& name, const Yazi& yazi) : ServiceScreen(name), m_yazi(yazi) {}

HesapSayfa::~HesapSayfa() = default;

qreal HesapSayfa::screenWidth() { return Stage::current()->size().width(); }

qreal HesapSayfa::Blok::bottom() const { return box->y() + box->height(); }

void HesapSayfa::addedToStage()
{
    // Must precede drawGame(), as addBlok() draws its boxes this wide. Kept in a member so that
    // drawBox() need not ask the stage.
    m_boxWidth = screenWidth() - scaled(40);
    drawGame();
}

void HesapSayfa::disposeTemporarily()
{
    if (m_pickerOpen) {
        m_pickerOpen = false;
        Dialogs::closePicker();
    }
    try {
        setInputsVisible(false);
    } catch (...) {
        // The page goes all the same; a field left up would float over the next screen.
    }
    setVisible(false);
}

// Both addText() and textHeight() set their labels here, so a measured text has the same font and
// size as a drawn one.
void HesapSayfa::setFace(TextLabel* label, Face face, const QString& text, qreal x, qreal top, qreal width) const
{
    const bool value = face == Face::Value;
    CreateTextField::action(label, text, FontSettings::textSize(value ? m_yazi.valueSize : m_yazi.captionSize),
                            QStringLiteral("left"), value ? FontSettings::semiBoldFont : FontSettings::regularFont,
                            width, 0, x, top, value ? VALUE_GREY : CAPTION_GREY);
}

qreal HesapSayfa::blockWidth(Face face) const
{
    return screenWidth() - scaled(face == Face::Value ? m_yazi.valueWidthLess : 50);
}

TextLabel* HesapSayfa::addText(const QString& name, Face face, const QString& text, qreal x, qreal top, qreal width)
{
    auto* label = new TextLabel(name);
    label->setTapEnabled(false);
    setFace(label, face, text, x, top, width);
    addChild(label);
    return label;
}

qreal HesapSayfa::textHeight(Face face, const QString& text) const
{
    // This label never joins the page: it is set up only to be measured and goes with the call.
    TextLabel label;
    setFace(&label, face, text, 0, 0, blockWidth(face));
    return label.textHeight();
}

HesapSayfa::Blok HesapSayfa::addBlok(const QString& boxName, const QString& caption, qreal top, int valueLines,
                                     qreal boxHeight)
{
    const qreal x = scaled(20);
    Blok blok;
    // The box goes first so that the texts lie on it; they take no taps, so a tap anywhere on the
    // block reaches the box.
    blok.box = new DisplayObject(boxName);
    addChild(blok.box);
    blok.caption = addText(boxName + QStringLiteral("_caption"), Face::Caption, caption, x, top,
                           blockWidth(Face::Caption));
    // One line of the value's face measures the box, whatever the value holds later.
    blok.value = addText(boxName + QStringLiteral("_value"), Face::Value, QStringLiteral("0"), x,
                         top + blok.caption->textHeight() + scaled(20), blockWidth(Face::Value));

    // The 40 is the gap of 20 between caption and value and 20 at the foot. At scale 1, a caption
    // 31 high with two value lines of 38 gives 31 + 76 + 40 = 147; a boxHeight above 0 replaces
    // the sum.
    const qreal height = boxHeight > 0 ? scaled(boxHeight)
                                       : blok.caption->textHeight() + valueLines * blok.value->textHeight() + scaled(40);
    blok.box->setPos(x, top);
    drawBox(blok, height);
    // Taken while the value still holds its "0", before the text is cleared; addField() centres on
    // it.
    blok.valueLineHeight = blok.value->textHeight();
    blok.value->setText(QString());
    return blok;
}

void HesapSayfa::drawBox(const Blok& blok, qreal height, bool active) const
{
    ColorSettings::textBackground(blok.box, m_boxWidth, height, active);
}

void HesapSayfa::setBlokVisible(const Blok& blok, bool visible)
{
    blok.box->setVisible(visible);
    blok.caption->setVisible(visible);
    blok.value->setVisible(visible);
}

NativeTextField* HesapSayfa::addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict)
{
    return addField(blok, keyboard, restrict, FieldPlace());
}

NativeTextField* HesapSayfa::addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict,
                                      const FieldPlace& place)
{
    auto field = std::make_unique<NativeTextField>(false);
    const qreal fontSize = FontSettings::textSize(32);
    field->setFont(FontSettings::font(FontSettings::regularFont, fontSize));
    field->setColor(FIELD_TEXT);
    field->setKeyboard(keyboard);
    field->setRestrict(restrict);
    field->setMaxChars(FIELD_MAX_CHARS);
    field->setReturnKey(NativeTextField::ReturnKey::Done);
    field->setAutoCorrect(true);
    field->setText(QStringLiteral("0"));

    // Centred on where one line of the value would stand.
    const qreal line = FormatUtil::getTotalFontHeight(field.get());
    const qreal height = 1.5 * qRound(2 * line - fontSize);
    const qreal top = blok.value->y() + (blok.valueLineHeight - (place.viewCentred ? height : line)) / 2;
    // Worked out once from the block as it stands, so the block must be in its final place before
    // its field is added.
    field->setViewPort(QRectF(blok.value->x(), top, blok.box->width() - scaled(place.widthLess), height));
    // The returned pointer stays good as the vector grows, because only the owning pointers move,
    // not the fields.
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

DisplayObject* HesapSayfa::addButton(const QString& name, const QString& label, qreal top)
{
    const qreal width = screenWidth() - scaled(40);
    return ScreenFrame::button(this, name, QRectF((screenWidth() - width) / 2, top, width, scaled(90)),
                               ColorSettings::logo_color, label, FontSettings::textSize(28));
}

void HesapSayfa::pick(const QString& title, const QStringList& options, int start, const QString& confirm,
                      const QString& cancel, std::function<void(int)> chosen)
{
    // Without native dialogs the choice is taken at once and no picker stays open.
    m_pickerOpen = Dialogs::available();
    // A choice belongs to the opening that offered it: a page opened afresh since starts anew.
    const QPointer<QObject> offered = opening().current();
    Dialogs::pick(
        title, options, start, confirm, cancel,
        [this, offered, chosen = std::move(chosen)](int index) {
            // A late answer from an ended opening changes nothing, not even m_pickerOpen, which
            // may by then belong to a newer picker.
            if (!offered)
                return;
            // Cleared before chosen runs, because chosen may open another picker, whose flag must
            // stay set.
            m_pickerOpen = false;
            chosen(index);
        },
        [this, offered] {
            if (offered)
                m_pickerOpen = false;
        });
}

void HesapSayfa::setInputsVisible(bool visible)
{
    for (const auto& field : m_fields)
        field->setVisible(visible);
}
