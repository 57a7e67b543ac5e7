/*
 * Requests the member's courses at each opening and shows one of four states: loading, cards,
 * empty or failed. kursService() starts the request, phpSuccess() or phpError() sets m_state, and
 * render() derives the visibility of spinner, list and empty text from it. Card taps and the
 * request button are passed on as navigation events.
 */
#include "screens/Kurs.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "screens/KursList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

Kurs::Kurs() : ServiceScreen(QStringLiteral("Kurs")) {}

void Kurs::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), QColor(0xDC, 0xDE, 0xE3));
    ScreenFrame::titleBar(this, QStringLiteral("Kurslar"), [this] { backClick(); });
    load_mc = new Spinner(this, Spinner::belowTitleBar());
    empty_mc = new EmptyState(this, Spinner::belowTitleBar());

    m_list = new KursList();
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(DataEvent::DATA, [this](Event&) { NavigationEvent::send(this, NavigationId::KursOkuStart); });

    // At scale 1 on a screen 1136 high the button runs from 1026 to 1116, leaving 20 below it.
    // KursList keeps 130 free at the foot, which is 20 more than the button's top needs.
    talep_btn = ScreenFrame::button(this, QStringLiteral("talep_btn"),
                                    QRectF(20 * s, screen.height() - 110 * s, screen.width() - 40 * s, 90 * s),
                                    ColorSettings::button_blue, QStringLiteral("Kurs Talebinde Bulunun"),
                                    FontSettings::textSize(28));
    talep_btn->onTap([this] { NavigationEvent::send(this, NavigationId::KursTalepStart); });
}

void Kurs::initialize()
{
    // Asked for before the screen is shown, so that it appears in the loading state and not with
    // the last opening's cards. render() uses parts made in addedToStage(), which has to come
    // first.
    kursService();
    Screen::initialize();
}

void Kurs::disposeTemporarily()
{
    Screen::disposeTemporarily();
    m_list->disposeTemporarily();
}

void Kurs::kursService()
{
    m_state = State::Loading;
    render();
    // The member's: whichever reply of this login comes last decides the list, even one for an
    // earlier opening or one that finds the screen hidden; nothing of it may reach the next member.
    PhpData::request(
        login().receiver(), {{QStringLiteral("do"), QStringLiteral("courselist")}, {QStringLiteral("identid"), User_db::IDENT_ID}},
        [this](const QString& reply) { phpSuccess(reply); }, [this] { phpError(); });
}

void Kurs::phpSuccess(const QString& reply)
{
    // The list is replaced before the rebuild, as KursList counts and draws its cards from it.
    Kurs_db::list_ar = Kurs_db::readCourseList(reply);
    // Rebuilt even when empty, so that no card of an earlier reply is left behind.
    m_list->initialize();
    m_state = Kurs_db::list_ar.isEmpty() ? State::Empty : State::List;
    render();
    // Cleared only after a reply was read; a failed request leaves the flag as it was.
    Kurs_db::list_refresh = false;
}

void Kurs::phpError()
{
    // The earlier courses stay in Kurs_db, but their cards are hidden in this state.
    m_state = State::Failed;
    render();
    Dialogs::connectionFailed();
}

// Each part is set in every state, so nothing lingers from the previous one; Failed matches none
// of the tests and leaves all three hidden.
void Kurs::render()
{
    if (m_state == State::Loading)
        load_mc->show();
    else
        load_mc->hide();
    m_list->setVisible(m_state == State::List);
    if (m_state == State::Empty)
        empty_mc->show(EMPTY_TEXT);
    else
        empty_mc->hide();
}
