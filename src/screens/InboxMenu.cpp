/*
 * Shows the offices as a grid and opens the conversations of the one tapped. The grid is built
 * from the contacts held in Inbox_db; if they are not there yet, they are requested and the grid
 * follows with the reply. A tap stores the office's id in Inbox_db and then sends the navigation
 * event.
 */
#include "screens/InboxMenu.h"
#include "data/Inbox_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/MessagesClient.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxMenuList.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"

InboxMenu::InboxMenu() : ServiceScreen(QStringLiteral("InboxMenu")) {}

InboxMenu::~InboxMenu() = default;

void InboxMenu::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("İletişim"), [this] { backClick(); });

    m_prompt = new TextLabel(QStringLiteral("prompt_txt"));
    m_prompt->setTapEnabled(false);
    CreateTextField::action(m_prompt, QStringLiteral("Lütfen iletişim kurmak istediğiniz birimi seçiniz."),
                            FontSettings::textSize(30), QStringLiteral("center"), FontSettings::semiBoldFont,
                            screen.width() - 60 * s, 0, 30 * s, (ScreenFrame::TITLE_BAR_HEIGHT + 30) * s,
                            QColor(0x41, 0x41, 0x41));
    addChild(m_prompt);

    m_list = new InboxMenuList();
    addChild(m_list);
    // Put away until initialize() or the contacts' reply builds it.
    m_list->disposeTemporarily();
    m_list->addEventListener(DataEvent::DATA, [this](Event& e) { officeClick(static_cast<DataEvent&>(e).text()); });
}

void InboxMenu::initialize()
{
    // This is the flag in Inbox_db, not the method of the same name called below.
    if (Inbox_db::contactListService)
        m_list->initialize();
    else
        contactListService();
    // The screen is shown without waiting for a reply, so the prompt can stand alone for a while.
    Screen::initialize();
}

// The home page's request failed: the grid waits for this one, without an overlay. A failure
// leaves the screen with its prompt only, and the next opening asks again.
void InboxMenu::contactListService()
{
    // The login's: beside the home page's own request, the last reply wins.
    PhpData::request(login().receiver(), MessagesClient::contactList(), [this](const QString& reply) {
        // The contacts are stored before the grid is built, since its tiles come from them.
        Inbox_db::readContactList(reply);
        m_list->initialize();
    });
}

void InboxMenu::officeClick(const QString& id)
{
    // The id goes in before the event is sent, because Inbox::request() takes the office from it.
    Inbox_db::kime_id = id;
    NavigationEvent::send(this, NavigationId::InboxStart);
}
