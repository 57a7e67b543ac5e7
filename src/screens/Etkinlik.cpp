#include "screens/Etkinlik.h"
#include "data/Etkinlik_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/EtkinlikGecmisList.h"
#include "screens/EtkinlikList.h"
#include "screens/list/EtkinlikListClip.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

Etkinlik::Etkinlik() : ServiceScreen(QStringLiteral("Etkinlik")) {}

void Etkinlik::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), QColor(0xDC, 0xDE, 0xE3));
    ScreenFrame::titleBar(this, TITLE, [this] { backClick(); });
    title_txt = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));

    const QRectF foot(20 * s, screen.height() - 110 * s, screen.width() - 40 * s, 90 * s);
    talep_btn = ScreenFrame::button(this, QStringLiteral("talep_btn"), foot, ColorSettings::button_blue,
                                    QStringLiteral("Etkinlik Talebinde Bulunun"), FontSettings::textSize(28));
    talep_btn->onTap([this] { NavigationEvent::send(this, NavigationId::EtkinlikTalepStart); });

    m_list = new EtkinlikList();
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(DataEvent::DATA, [this](Event& e) { listClick(static_cast<DataEvent&>(e).text()); });
    m_gecmisList = new EtkinlikGecmisList();
    addChild(m_gecmisList);
    m_gecmisList->disposeTemporarily();

    load_mc = new Spinner(this, Spinner::belowTitleBar());
    empty_mc = new EmptyState(this, Spinner::belowTitleBar());
    gecmis_btn = ScreenFrame::button(this, QStringLiteral("gecmis_btn"), foot, ColorSettings::button_blue,
                                     PAST_TITLE, FontSettings::textSize(28));
    gecmis_btn->onTap([this] { gecmisService(); });
    gecmis_btn->setVisible(false);
}

void Etkinlik::listClick(const QString& text)
{
    if (text == EtkinlikListClip::GECMIS)
        gecmisService();
    else
        NavigationEvent::send(this, NavigationId::EtkinlikOkuStart);
}

void Etkinlik::initialize()
{
    opening().renew();
    m_pastMode = false;
    eventService();
    Screen::initialize();
}

void Etkinlik::disposeTemporarily()
{
    opening().end();
    Screen::disposeTemporarily();
    m_list->disposeTemporarily();
    m_gecmisList->disposeTemporarily();
}

void Etkinlik::backClick()
{
    if (!m_pastMode) {
        Screen::backClick();
        return;
    }
    m_pastMode = false;
    render();
}

void Etkinlik::eventService()
{
    m_events = State::Loading;
    render();
    // This opening's: each opening asks afresh, so a reply that finds the screen closed or opened
    // again since has nothing left to fill.
    PhpData::request(
        opening().receiver(), {{QStringLiteral("do"), QStringLiteral("eventlist")}},
        [this](const QString& reply) {
            Etkinlik_db::list_ar = Etkinlik_db::readEvents(reply, false);
            // Rebuilt even when empty, so that no card of an earlier reply is left behind.
            m_list->initialize();
            m_events = Etkinlik_db::list_ar.isEmpty() ? State::Empty : State::List;
            render();
            Etkinlik_db::list_refresh = false;
        },
        [this] {
            m_events = State::Failed;
            render();
            Dialogs::connectionFailed();
        });
}

void Etkinlik::gecmisService()
{
    m_pastMode = true;
    m_past = State::Loading;
    render();
    // This opening's, like the events: within it the last reply decides, even one that comes
    // after back from past mode; once the screen closes it is dropped.
    PhpData::request(
        opening().receiver(), {{QStringLiteral("do"), QStringLiteral("pastevents")}},
        [this](const QString& reply) {
            Etkinlik_db::gecmis_ar = Etkinlik_db::readEvents(reply, true);
            m_gecmisList->initialize();
            m_past = Etkinlik_db::gecmis_ar.isEmpty() ? State::Empty : State::List;
            render();
        },
        [this] {
            m_past = State::Failed;
            render();
            Dialogs::connectionFailed();
        });
}

void Etkinlik::render()
{
    title_txt->setText(m_pastMode ? PAST_TITLE : TITLE);
    talep_btn->setVisible(!m_pastMode);
    const State shown = m_pastMode ? m_past : m_events;
    if (shown == State::Loading)
        load_mc->show();
    else
        load_mc->hide();
    m_list->setVisible(!m_pastMode && m_events == State::List);
    m_gecmisList->setVisible(m_pastMode && m_past == State::List);
    if (shown == State::Empty) {
        empty_mc->show(m_pastMode ? PAST_EMPTY_TEXT : EMPTY_TEXT);
    } else {
        empty_mc->hide();
    }
    const bool offerPast = !m_pastMode && m_events == State::Empty;
    gecmis_btn->setVisible(offerPast);
    if (offerPast)
        gecmis_btn->setY(empty_mc->bottom() + 80 * GeneralSettings::scaleFactor);
}
