/*
 * Builds and runs the parts that input forms share. Once on stage, a form draws itself through
 * drawGame and then sets up its native inputs through stageTextLoader, so the second step can rely
 * on fields made in the first. The add functions create the fields and keep them in one list, and
 * that list is what resetFields and setInputsVisible walk through. A field made outside those
 * functions would be neither emptied nor hidden with the others.
 */
#include "screens/FormScreen.h"
#include "analytics/AnalyticsHelper.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;

const QColor HINT_GREY(0x99, 0x99, 0x99);
constexpr qreal SIDE_MARGINS = 140;   // design pixels left free beside the boxes, both sides together
constexpr qreal BOX_HEIGHT = 100;
constexpr qreal BUTTON_HEIGHT = 90;
}  // namespace

FormScreen::FormScreen(const QString& name, const QString& screenView) : ServiceScreen(name), m_screenView(screenView) {}

FormScreen::~FormScreen() = default;

void FormScreen::addedToStage()
{
    drawGame();
    stageTextLoader();
}

void FormScreen::closeAfterMessage(const QString& message)
{
    // The alert can outlive the page, so the callback holds a guarded pointer and does nothing
    // once the form is destroyed.
    QPointer<FormScreen> self(this);
    Dialogs::alert(Dialogs::INFO_TITLE, message, Dialogs::OK, [self] {
        if (self)
            self->backClick();
    });
}

void FormScreen::initialize()
{
    // The fields are emptied before the page is shown, so the previous opening's entries do not
    // appear.
    resetFields();
    Screen::initialize();
    if (!m_screenView.isEmpty())
        AnalyticsHelper::trackScreenView(m_screenView);
}

QRectF FormScreen::fieldBox(qreal top)
{
    // The margin is taken off the width once and the rest is split evenly. With a stage 640 wide
    // and a scaled margin of 140, the box is 500 wide and starts at x 70.
    const qreal width = Stage::current()->size().width();
    const qreal boxWidth = width - scaled(SIDE_MARGINS);
    return QRectF((width - boxWidth) / 2, top, boxWidth, fieldHeight());
}

qreal FormScreen::fieldHeight() { return scaled(BOX_HEIGHT); }

qreal FormScreen::buttonHeight() { return scaled(BUTTON_HEIGHT); }

FormField* FormScreen::addField(const QString& boxName, const QRectF& box, const QString& placeholder, bool multiline)
{
    // The list owns the field and callers get a plain pointer. It stays valid while the list
    // grows, because the vector moves the unique_ptr and not the field itself.
    m_fields.push_back(std::make_unique<FormField>(this, boxName, box, placeholder, textSize(30), multiline));
    return m_fields.back().get();
}

FormField* FormScreen::addCaptionedField(const QString& boxName, const QPointF& topLeft, qreal width,
                                         const QString& caption, const QString& placeholder, qreal height,
                                         bool multiline)
{
    m_fields.push_back(
        std::make_unique<FormField>(this, boxName, topLeft, width, caption, placeholder, height, multiline));
    return m_fields.back().get();
}

DisplayObject* FormScreen::addSendButton(const QString& name, qreal top, const QString& label, const QColor& fill)
{
    // Only x and width are taken from the field box; the height is the button's own.
    const QRectF box = fieldBox(top);
    return ScreenFrame::button(this, name, QRectF(box.x(), top, box.width(), buttonHeight()), fill, label,
                               textSize(28));
}

TextLabel* FormScreen::addHint(const QString& text, qreal top)
{
    const QRectF box = fieldBox(top);
    auto* hint = new TextLabel(QStringLiteral("bilgi_txt"));
    // The hint is plain text and takes no taps.
    hint->setTapEnabled(false);
    CreateTextField::action(hint, text, textSize(24), QStringLiteral("center"), FontSettings::regularFont, box.width(),
                            0, box.x(), top, HINT_GREY);
    addChild(hint);
    return hint;
}

qreal FormScreen::drawEntryFrame(const QString& title, const QString& iconName)
{
    ScreenFrame::entryBand(this, title, [this] { backClick(); });
    // The icon starts 25 design pixels below the band, and the first field 75 below the icon. The
    // result therefore follows the icon's actual height.
    const Asset* icon = ScreenFrame::centredIcon(this, iconName, scaled(ScreenFrame::ENTRY_BAND_HEIGHT + 25));
    return icon->y() + icon->height() + scaled(75);
}

FormField::Setup FormScreen::fieldSetup()
{
    // Returned by value, so a form can alter its copy for one field without affecting another.
    FormField::Setup setup;
    setup.fontSize = textSize(32);
    setup.colour = QColor(0x42, 0x42, 0x42);
    return setup;
}

void FormScreen::setInputsVisible(bool visible)
{
    for (const auto& field : m_fields) {
        if (visible)
            field->showField();
        else
            field->hideField();
    }
}

void FormScreen::resetFields()
{
    for (const auto& field : m_fields)
        field->reset();
}
