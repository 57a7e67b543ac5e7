#include "screens/InboxRead.h"
#include "component/ReplyBar/ReplyBar.h"
#include "crypto/Crypto.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "objects/Spinner.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxReadList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include "utils/ScreenFrame.h"

namespace {
constexpr qreal BOX_GAP = 20;   // design pixels between the header's boxes
}  // namespace

InboxRead::InboxRead() : ServiceScreen(QStringLiteral("InboxRead")) {}

InboxRead::~InboxRead() = default;

void InboxRead::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    m_list = new InboxReadList();
    addChild(m_list);
    m_list->disposeTemporarily();

    // The header heads the scrolled list and scrolls with the bubbles.
    const qreal width = screen.width() - 40 * s;
    for (const QString& caption : {QStringLiteral("Kime"), QStringLiteral("Tarih"), QStringLiteral("Mesajın Konusu")}) {
        auto* box = new DisplayObject(QStringLiteral("header_box"));
        box->setTapEnabled(false);
        box->setX(20 * s);
        m_list->header()->addChild(box);
        auto* label = new TextLabel(QStringLiteral("caption_txt"));
        CreateTextField::action(label, caption, FontSettings::textSize(FormField::CAPTION_SIZE), QStringLiteral("left"),
                                FontSettings::regularFont, width, 0, 0, 0, FormField::CAPTION_GREY);
        box->addChild(label);
        auto* value = new TextLabel(QStringLiteral("value_txt"));
        CreateTextField::action(value, QString(), FontSettings::textSize(FormField::PLACEHOLDER_SIZE),
                                QStringLiteral("left"), FontSettings::semiBoldFont, width, 0, 0,
                                label->textHeight() + 15 * s, QColor(0x30, 0x31, 0x31));
        box->addChild(value);
        boxes << box;
        m_captions << label;
        values << value;
    }

    ScreenFrame::titleBar(this, QStringLiteral("İletişim"), [this] { backClick(); });
    m_spinner = new Spinner(this, Spinner::belowTitleBar());
    m_bar = new ReplyBar([this] { mesajGonder(); });
    addChild(m_bar);
    m_bar->hideBar();
    showHeader(false);
}

void InboxRead::initialize()
{
    opening().renew();
    m_row = Inbox_db::list_ar.value(Inbox_db::list_selected);
    m_bar->setInputVisible(false);
    Screen::initialize();
    inboxReadService();
}

void InboxRead::disposeTemporarily()
{
    // A hidden screen's spinner would go on turning; a reply for it is no longer shown.
    if (m_spinner)
        m_spinner->hide();
    if (m_list)
        m_list->disposeTemporarily();
    opening().end();
    Screen::disposeTemporarily();
}

void InboxRead::setInputsVisible(bool visible) { m_bar->setInputVisible(visible); }

bool InboxRead::headerShown() const { return boxes.first()->isVisible(); }

void InboxRead::showHeader(bool shown)
{
    for (DisplayObject* box : std::as_const(boxes))
        box->setVisible(shown);
    if (shown)
        m_bar->showBar();
    else
        m_bar->hideBar();
}

// The bubbles are left as they are: none at an opening, the old ones while reloading after an
// answer (with the input still shown).
void InboxRead::inboxReadService()
{
    showHeader(false);
    m_spinner->show();
    // This opening's: a late thread would show another conversation under this header. One
    // opening has one load out at a time (the answer that reloads is sent only once it has come).
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("read")}, {QStringLiteral("msgid"), Crypto::encrypt(m_row.id)}},
        [this](const QString& reply) {
            Inbox_db::readThread(reply, User_db::IDENT_ID);
            m_spinner->hide();
            updateData();
        },
        [this] {
            NavigationEvent::send(this, NavigationId::LoaderOff);
            m_spinner->hide();
            Dialogs::connectionFailed();
        });
}

// The header from the row, each box as tall as its value's lines, the bubbles 20 below it; the
// header's places are the list's, from its top under the title bar.
void InboxRead::updateData()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width() - 40 * s;
    const QStringList texts{m_row.name, m_row.tarih, m_row.msg};
    qreal top = BOX_GAP * s;
    for (int i = 0; i < boxes.size(); ++i) {
        values.at(i)->setText(texts.at(i));
        DisplayObject* box = boxes.at(i);
        box->setY(top);
        const qreal height = values.at(i)->y() + values.at(i)->textHeight() + 20 * s;
        ColorSettings::textBackground(box, width, height, false);
        box->setTapEnabled(false);
        top += height + BOX_GAP * s;
    }
    // A subject of several lines moves the bubbles down rather than under them.
    m_list->setHeaderHeight(top);

    m_bar->setPlaceholder();
    m_bar->setInputVisible(true);
    showHeader(true);
    m_list->setOtherName(m_row.name);
    m_list->initialize();
}

void InboxRead::mesajGonder()
{
    if (!m_bar->hasReply()) {
        Dialogs::alert(Dialogs::INFO_TITLE, ReplyBar::TOO_SHORT, Dialogs::OK);
        return;
    }
    // The answer belongs to the login: its outcome is told even after the thread was left; only
    // while this opening lasts does it clear the bar and reload the thread.
    const QPointer<QObject> sentFrom = opening().current();
    waitRequest(login(), Dialogs::SENDING_MESSAGE,
                {{QStringLiteral("do"), QStringLiteral("sendmsg")},
                 {QStringLiteral("sdr"), Crypto::encrypt(User_db::IDENT_ID)},
                 {QStringLiteral("sdrn"), Crypto::encrypt(User_db::NAME)},
                 {QStringLiteral("rcp"), Crypto::encrypt(m_row.rcpid)},
                 {QStringLiteral("title"), Crypto::encrypt(m_row.msg)},
                 {QStringLiteral("msg"), Crypto::encrypt(m_bar->postedText())},
                 {QStringLiteral("replyid"), Crypto::encrypt(m_row.id)}},
                [this, sentFrom](const QString& reply) { return sendMessageReply(reply, sentFrom); },
                [this, sentFrom] {
                    if (sentFrom)
                        m_spinner->hide();
                });
}

ServiceScreen::AfterReply InboxRead::sendMessageReply(const QString& reply, const QPointer<QObject>& sentFrom)
{
    const bool sent = reply == QLatin1String("r=s");
    if (!sentFrom) {
        Dialogs::alert(sent ? Dialogs::SENT_TITLE : Dialogs::WARNING_TITLE, sent ? Dialogs::MESSAGE_SENT : SEND_FAILED,
                       sent ? Dialogs::CLOSE : Dialogs::OK);
        return AfterReply::KeepInputsHidden;
    }
    if (!sent) {
        m_spinner->hide();
        Dialogs::alert(Dialogs::WARNING_TITLE, SEND_FAILED, Dialogs::OK);
        return AfterReply::ShowInputs;
    }
    m_bar->setText(ReplyBar::PLACEHOLDER);
    Dialogs::alert(Dialogs::SENT_TITLE, Dialogs::MESSAGE_SENT, Dialogs::CLOSE);
    inboxReadService();
    return AfterReply::ShowInputs;
}
