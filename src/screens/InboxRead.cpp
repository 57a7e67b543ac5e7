/*
 * Shows one conversation as a header, chat bubbles and a reply bar. opened() copies the selected
 * row, threadRequest() asks for the thread by that row's id, and fillThread() stores the reply in
 * Inbox_db, lays out the header and then builds the bubbles. Header and bubbles share one scrolled
 * list, so the header's measured height decides where the bubbles start. Answers are built from
 * the same copied row.
 */
#include "screens/InboxRead.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "net/service/MessagesClient.h"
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

InboxRead::InboxRead()
    : ThreadScreen(QStringLiteral("InboxRead"), {MessagesClient::SENT, Dialogs::MESSAGE_SENT, SEND_FAILED})
{
}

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
    // Box, caption and value are appended together, so one index means the same header entry in
    // all three lists. fillThread() relies on this order.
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
        // The value starts empty, 15 design pixels below its caption; its text and the box's
        // height come with the thread.
        CreateTextField::action(value, QString(), FontSettings::textSize(FormField::PLACEHOLDER_SIZE),
                                QStringLiteral("left"), FontSettings::semiBoldFont, width, 0, 0,
                                label->textHeight() + 15 * s, QColor(0x30, 0x31, 0x31));
        box->addChild(value);
        boxes << box;
        m_captions << label;
        values << value;
    }

    // The bars are added after the list, so that they lie over the content scrolled beneath them.
    ScreenFrame::titleBar(this, QStringLiteral("İletişim"), [this] { backClick(); });
    addReplyBar();
    showHeader(false);
}

// A stale index gives an empty row instead of reading outside the list.
void InboxRead::opened() { m_row = Inbox_db::list_ar.value(Inbox_db::list_selected); }

void InboxRead::disposeTemporarily()
{
    // The list is built in addedToStage() and is null until then.
    if (m_list)
        m_list->disposeTemporarily();
    ThreadScreen::disposeTemporarily();
}

// showHeader() switches the boxes together, so the first speaks for all. It exists only once
// addedToStage() has run.
bool InboxRead::headerShown() const { return boxes.first()->isVisible(); }

void InboxRead::showHeader(bool shown)
{
    for (DisplayObject* box : std::as_const(boxes))
        box->setVisible(shown);
}

void InboxRead::hideThread() { showHeader(false); }

PhpData::Pairs InboxRead::threadRequest() const { return MessagesClient::thread(m_row.id); }

// The header from the row, each box as tall as its value's lines, the bubbles 20 below it; the
// header's places are the list's, from its top under the title bar.
void InboxRead::fillThread(const QString& reply)
{
    Inbox_db::readThread(reply, User_db::IDENT_ID);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width() - 40 * s;
    // The order matches the captions made in addedToStage(); the row's msg is shown as the
    // subject.
    const QStringList texts{m_row.name, m_row.tarih, m_row.msg};
    qreal top = BOX_GAP * s;
    for (int i = 0; i < boxes.size(); ++i) {
        values.at(i)->setText(texts.at(i));
        DisplayObject* box = boxes.at(i);
        box->setY(top);
        // The value's own top already includes the caption and the space under it. At scale 1, a
        // value at 40 with 35 of text gives a height of 95; three such boxes start at 20, 135 and
        // 250, and the bubbles at 365.
        const qreal height = values.at(i)->y() + values.at(i)->textHeight() + 20 * s;
        ColorSettings::textBackground(box, width, height, false);
        box->setTapEnabled(false);
        top += height + BOX_GAP * s;
    }
    // A subject of several lines moves the bubbles down rather than under them.
    m_list->setHeaderHeight(top);
    showHeader(true);
    // Name, header height and the stored thread must all be in place before initialize(), as the
    // list reads them while it builds its rows.
    m_list->setOtherName(m_row.name);
    m_list->initialize();
}

PhpData::Pairs InboxRead::answerRequest(const QString& answer) const
{
    return MessagesClient::answer(User_db::IDENT_ID, User_db::NAME, m_row.rcpid, m_row.msg, answer, m_row.id);
}
