#include "screens/HesapSayfa.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
const QColor CAPTION_GREY(0x88, 0x8A, 0x8B);
const QColor VALUE_GREY(0x3C, 0x3C, 0x3C);
const QColor FIELD_TEXT(0x30, 0x31, 0x31);
constexpr int FIELD_MAX_CHARS = 30;
}  // namespace

HesapSayfa::HesapSayfa(const QString& name) : ServiceScreen(name) {}

HesapSayfa::~HesapSayfa() = default;

qreal HesapSayfa::screenWidth() { return Stage::current()->size().width(); }

qreal HesapSayfa::Blok::bottom() const { return box->y() + box->height(); }

void HesapSayfa::addedToStage()
{
    drawGame();
}

void HesapSayfa::disposeTemporarily()
{
    try {
        setInputsVisible(false);
    } catch (...) {
        // The page goes all the same; a field left up would float over the next screen.
    }
    setVisible(false);
}

HesapSayfa::Blok HesapSayfa::addBlok(const QString& boxName, const QString& caption, qreal top, int valueLines,
                                     qreal boxHeight)
{
    const qreal x = scaled(20);
    const qreal textWidth = screenWidth() - scaled(50);
    Blok blok;
    // The box goes first so that the texts lie on it; they take no taps, so a tap anywhere on the
    // block reaches the box.
    blok.box = new DisplayObject(boxName);
    addChild(blok.box);

    blok.caption = new TextLabel(boxName + QStringLiteral("_caption"));
    blok.caption->setTapEnabled(false);
    CreateTextField::action(blok.caption, caption, FontSettings::textSize(26), QStringLiteral("left"),
                            FontSettings::regularFont, textWidth, 0, x, top, CAPTION_GREY);
    addChild(blok.caption);

    blok.value = new TextLabel(boxName + QStringLiteral("_value"));
    blok.value->setTapEnabled(false);
    // One line of the value's face measures the box, whatever the value holds later.
    CreateTextField::action(blok.value, QStringLiteral("0"), FontSettings::textSize(32), QStringLiteral("left"),
                            FontSettings::semiBoldFont, textWidth, 0, x, top + blok.caption->textHeight() + scaled(20),
                            VALUE_GREY);
    addChild(blok.value);

    const qreal height = boxHeight > 0 ? scaled(boxHeight)
                                       : blok.caption->textHeight() + valueLines * blok.value->textHeight() + scaled(40);
    ColorSettings::textBackground(blok.box, screenWidth() - scaled(40), height, false);
    blok.box->setPos(x, top);
    blok.valueLineHeight = blok.value->textHeight();
    blok.value->setText(QString());
    return blok;
}

void HesapSayfa::setBlokVisible(const Blok& blok, bool visible)
{
    blok.box->setVisible(visible);
    blok.caption->setVisible(visible);
    blok.value->setVisible(visible);
}

NativeTextField* HesapSayfa::addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict)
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
    const qreal top = blok.value->y() + (blok.valueLineHeight - line) / 2;
    const qreal height = 1.5 * qRound(2 * line - fontSize);
    field->setViewPort(QRectF(blok.value->x(), top, blok.box->width(), height));
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

DisplayObject* HesapSayfa::addButton(const QString& name, const QString& label, qreal top)
{
    const qreal width = screenWidth() - scaled(40);
    return ScreenFrame::button(this, name, QRectF((screenWidth() - width) / 2, top, width, scaled(90)),
                               ColorSettings::logo_color, label, FontSettings::textSize(28));
}

void HesapSayfa::setInputsVisible(bool visible)
{
    for (const auto& field : m_fields)
        field->setVisible(visible);
}
