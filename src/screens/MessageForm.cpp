/*
 * Lays out a message form and posts what was typed in it. drawGame builds the boxes from top to
 * bottom, each placed by the measured height of the one before, and stageTextLoader then
 * configures the two inputs and ties their changes to the send box's opacity. A derived form
 * supplies gonderClick and passes its request to send. The opening, renewed in initialize and
 * ended in disposeTemporarily, tells a late reply whether the form it came from is still open.
 */
#include "screens/MessageForm.h"
#include "net/service/ServiceCode.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/DrawRoundRect.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
constexpr qreal BOX_GAP = 30;
constexpr qreal MESSAGE_BOX_HEIGHT = 280;
constexpr qreal INPUT_FONT_SIZE = 32;
}  // namespace

MessageForm::MessageForm(const QString& name, const QString& screenView) : FormScreen(name, screenView) {}

MessageForm::~MessageForm() = default;

void MessageForm::initialize()
{
    // Renewed before the form is shown, so that a message sent from now on belongs to this opening
    // and not to an earlier one.
    opening().renew();
    FormScreen::initialize();
}

void MessageForm::disposeTemporarily()
{
    opening().end();
    FormScreen::disposeTemporarily();
}

void MessageForm::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    // The white page hides the screen beneath, which stays shown, and takes its taps.
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QString(), [this] { backClick(); });
    // The title bar creates this label with an empty text; it is looked up by name so that
    // setTitle can fill it later.
    m_title = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));

    const qreal bar = scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    const QSizeF box(scaled(140), scaled(60));
    // At scale 1 on a screen 640 wide with a bar of 100, the box lies at x = 640 - 20 - 140 = 480
    // and y = (100 - 60) / 2 = 20.
    const QPointF boxAt(screen.width() - scaled(20) - box.width(), (bar - box.height()) / 2);
    auto* area = new DisplayObject(QStringLiteral("gonder_mc"));
    // A fill of zero opacity gives the area a surface to tap without drawing anything. It begins
    // 40 design pixels left of the box and runs to the screen's edge: with the box at 480, from
    // 440 for a width of 200.
    area->graphics().fillRect(QRectF(0, 0, screen.width() - (boxAt.x() - scaled(40)), bar), Qt::black, 0.0);
    area->setX(boxAt.x() - scaled(40));
    area->onTap([this] { gonderClick(); });
    addChild(area);
    m_gonder = new DisplayObject(QStringLiteral("gonder_btn"));
    DrawRoundRect::Action(m_gonder, box.width(), box.height(), 4, 4, 4, 4, 0, Qt::white, Qt::white, 1);
    m_gonder->setPos(boxAt);
    m_gonder->onTap([this] { gonderClick(); });
    addChild(m_gonder);
    // A sibling above the box, so that dimming the box leaves the label as it is.
    auto* label = new TextLabel(QStringLiteral("gonder_txt"));
    label->setTapEnabled(false);
    CreateTextField::action(label, QStringLiteral("Gönder"), textSize(28), QStringLiteral("center"),
                            FontSettings::semiBoldFont, box.width(), 0, boxAt.x(), 0, ColorSettings::logo_color, false);
    label->setY(boxAt.y() + (box.height() - label->textHeight()) / 2);
    addChild(label);

    const qreal left = scaled(20);
    const qreal width = screen.width() - scaled(40);
    qreal top = bar + scaled(BOX_GAP);

    // The recipient is fixed: a box like the others, without an input.
    auto* kime = new DisplayObject(QStringLiteral("kime_mc"));
    kime->setPos(left, top);
    // Added while still empty so that it lies beneath the two labels; its background is drawn
    // below, once their heights are known.
    addChild(kime);
    m_recipientCaption = new TextLabel(QStringLiteral("kime_caption"));
    m_recipientCaption->setTapEnabled(false);
    CreateTextField::action(m_recipientCaption, QStringLiteral("Kime"), textSize(FormField::CAPTION_SIZE),
                            QStringLiteral("left"), FontSettings::regularFont, width, 0, left, top,
                            FormField::CAPTION_GREY);
    addChild(m_recipientCaption);
    m_recipient = new TextLabel(QStringLiteral("kime_txt"));
    m_recipient->setTapEnabled(false);
    // The space stands in for the recipient while the box is measured. setRecipient changes the
    // text only, not the box, so a recipient should fit on one line.
    CreateTextField::action(m_recipient, QStringLiteral(" "), textSize(FormField::PLACEHOLDER_SIZE),
                            QStringLiteral("left"), FontSettings::semiBoldFont, width, 0, left,
                            top + m_recipientCaption->textHeight() + scaled(20), VALUE_COLOUR);
    addChild(m_recipient);
    // A caption 30 high and a value 40 high give 30 + 40 + 40 = 110 at scale 1: 20 between the two
    // labels and 20 below the value.
    const qreal kimeHeight = m_recipientCaption->textHeight() + m_recipient->textHeight() + scaled(40);
    ColorSettings::textBackground(kime, width, kimeHeight, false);
    top += kimeHeight + scaled(BOX_GAP);

    m_konu = addCaptionedField(QStringLiteral("konu_mc"), QPointF(left, top), width, QStringLiteral("Konu"),
                               QStringLiteral(" "));
    m_konu->box()->onTap([this] { m_konu->field()->assignFocus(); });
    top = m_konu->boxRect().bottom() + scaled(BOX_GAP);
    m_mesaj = addCaptionedField(QStringLiteral("mesaj_mc"), QPointF(left, top), width, QStringLiteral("Mesajınız"),
                                QStringLiteral(" "), scaled(MESSAGE_BOX_HEIGHT), true);
    m_mesaj->box()->onTap([this] { m_mesaj->field()->assignFocus(); });
}

void MessageForm::stageTextLoader()
{
    FormField::Setup setup;
    setup.fontSize = textSize(INPUT_FONT_SIZE);
    setup.colour = VALUE_COLOUR;
    setup.returnKey = NativeTextField::ReturnKey::Go;
    setup.top = FormField::Top::OnPlaceholderLine;
    setup.maxChars = SUBJECT_MAX_CHARS;
    setup.heightScale = 1.5;
    // The same setup serves both inputs, so the subject must be set up before the limits are
    // changed for the message.
    m_konu->setUp(setup);
    setup.maxChars = MESSAGE_MAX_CHARS;
    setup.heightScale = 5;
    m_mesaj->setUp(setup);
    for (FormField* field : {m_konu, m_mesaj})
        field->onChange = [this] { updateButton(); };
}

qreal MessageForm::boxesBottom() const { return m_mesaj->boxRect().bottom(); }

void MessageForm::resetFields()
{
    // The inputs are emptied first, because updateButton reads their texts; the other way round
    // the box would keep the look of the old message.
    FormScreen::resetFields();
    updateButton();
}

void MessageForm::updateButton()
{
    // One character leaves the box dimmed, two in each input light it up, and spaces count as
    // characters. Only the opacity changes: a tap on a dimmed box still calls gonderClick.
    const bool ready = m_konu->text().size() > 1 && m_mesaj->text().size() > 1;
    m_gonder->setOpacity(ready ? 1.0 : DIMMED);
}

void MessageForm::setTitle(const QString& title) { m_title->setText(title); }

void MessageForm::setRecipient(const QString& recipient) { m_recipient->setText(recipient); }

void MessageForm::send(const PhpData::Pairs& pairs, const QString& sentMessage)
{
    // The send belongs to the login: its outcome is told even after the form was closed; only while
    // the form's opening lasts does it empty the fields and close the form.
    const QPointer<QObject> sentFrom = opening().current();
    waitRequest(login(), Dialogs::SENDING_MESSAGE, pairs, [this, sentFrom, sentMessage](const QString& reply) {
        // Every send of the form (a message, a request, a topic, a suggestion) answers alike when done.
        if (reply != ServiceCode::DONE) {
            Dialogs::alert(Dialogs::WARNING_TITLE, Dialogs::UNEXPECTED_ERROR, Dialogs::OK);
            // The fields are not emptied on this path, so the member can send the same text again.
            return AfterReply::ShowInputs;
        }
        // The pointer was captured when the message was sent and turns null once that opening's
        // object is gone. Opening the form again does not bring it back, so the new texts are left
        // alone.
        if (!sentFrom) {
            Dialogs::alert(Dialogs::SENT_TITLE, sentMessage, Dialogs::CLOSE);
            return AfterReply::KeepInputsHidden;
        }
        resetFields();
        // Closing follows the dialog only while the form is still this opening (the life goes
        // with the form itself too).
        Dialogs::alert(Dialogs::SENT_TITLE, sentMessage, Dialogs::CLOSE, [this, sentFrom] {
            if (sentFrom)
                backClick();
        });
        return AfterReply::ShowInputs;
    });
}
