/*
 * Paints the answer band at the screen's foot and decides whether what was typed may be posted.
 * The constructor sets up the hidden input and its focus handlers; addedToStage() paints the band,
 * makes the button and places the input, since these need the stage's size. A tap runs the
 * callback given to the constructor, not send(), so the length check applies only if that callback
 * leads to send().
 */
#include "component/ReplyBar/ReplyBar.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"

namespace {
// Sets both the input's font and its height, so the two change together.
constexpr qreal INPUT_FONT_SIZE = 32;
}  // namespace

ReplyBar::ReplyBar(std::function<void()> send)
    : DisplayObject(QStringLiteral("reply_bar")), m_input(std::make_unique<NativeTextField>(false)),
      m_send(std::move(send))
{
    FormField::Setup setup;
    setup.fontSize = FontSettings::textSize(INPUT_FONT_SIZE);
    setup.maxChars = MAX_CHARS;
    setup.returnKey = NativeTextField::ReturnKey::Go;
    FormField::configure(m_input.get(), setup);
    // Adding the bar to the stage does not show the input; setInputVisible(true) does.
    m_input->setVisible(false);
    m_input->onFocusIn = [this] {
        if (m_input->text() == PLACEHOLDER)
            m_input->setText(QString());
        m_input->setColor(TEXT_COLOUR);
    };
    m_input->onFocusOut = [this] {
        if (m_input->text().isEmpty())
            setPlaceholder();
    };
}

// Defined here because unique_ptr needs the complete NativeTextField to delete it, and the header
// only declares that class.
ReplyBar::~ReplyBar() = default;

void ReplyBar::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal height = HEIGHT * s;
    setPos(0, screen.height() - height);
    graphics().fillRect(QRectF(0, 0, screen.width(), height), Qt::white);
    graphics().fillRect(QRectF(0, 0, screen.width(), 2), LINE_GREY);
    m_button = ScreenFrame::button(this, QStringLiteral("gonder_btn"),
                                   QRectF(screen.width() - 160 * s, 10 * s, 150 * s, 70 * s),
                                   ColorSettings::button_blue, QStringLiteral("Gönder"), FontSettings::textSize(28));
    m_button->onTap(m_send);

    const qreal inputHeight = FormField::inputHeight(m_input.get(), FontSettings::textSize(INPUT_FONT_SIZE), 1.5);
    // y() is added because the input is placed on the screen, not inside the bar, so setPos() must
    // come first. At scale 1 on a 640 wide screen the input spans 10 to 470 and the button 480 to
    // 630.
    m_input->setViewPort(
        QRectF(10 * s, y() + (height - inputHeight) / 2, screen.width() - 180 * s, inputHeight));
}

void ReplyBar::setInputVisible(bool visible) { m_input->setVisible(visible); }

void ReplyBar::setPlaceholder()
{
    m_input->setText(PLACEHOLDER);
    m_input->setColor(PLACEHOLDER_GREY);
}

QString ReplyBar::text() const { return m_input->text(); }

void ReplyBar::setText(const QString& text) { m_input->setText(text); }

bool ReplyBar::hasReply() const
{
    const QString typed = m_input->text();
    return typed != PLACEHOLDER && typed.size() >= 2;
}

QString ReplyBar::postedText() const { return FormatUtil::postedText(m_input->text()); }

// The input keeps its text whether the answer is posted or refused.
void ReplyBar::send(const std::function<void(const QString& answer)>& post) const
{
    if (!hasReply()) {
        Dialogs::alert(Dialogs::INFO_TITLE, TOO_SHORT, Dialogs::OK);
        return;
    }
    post(postedText());
}
