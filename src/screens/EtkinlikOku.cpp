#include "screens/EtkinlikOku.h"
#include "crypto/Crypto.h"
#include "data/Etkinlik_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "screens/EtkinlikOkuList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

EtkinlikOku::EtkinlikOku() : ServiceScreen(QStringLiteral("EtkinlikOku")) {}

void EtkinlikOku::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("Etkinlikler"), [this] { backClick(); });
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
    auto* share = new DisplayObject(QStringLiteral("share_btn"));
    share->graphics().fillRect(QRectF(0, 0, 110 * s, bar), Qt::black, 0.0);
    share->setX(screen.width() - 110 * s);
    share->onTap([this] { paylasClick(); });
    addChild(share);
    auto* shareIcon = new Asset(QStringLiteral("shareIcon"), QStringLiteral("shareIcon"));
    shareIcon->setTapEnabled(false);
    shareIcon->setScale(s);
    const DisplayObject* back = findByName(QStringLiteral("backIcon"));
    shareIcon->setPos(screen.width() - 20 * s - shareIcon->width(), back ? back->y() : (bar - shareIcon->height()) / 2);
    addChild(shareIcon);

    m_list = new EtkinlikOkuList();
    addChild(m_list);
    m_list->disposeTemporarily();
}

void EtkinlikOku::initialize()
{
    opening().renew();
    m_bodyBuilt = false;
    m_index = Etkinlik_db::list_selected;
    const bool held = m_index >= 0 && m_index < Etkinlik_db::list_ar.size();
    m_record = held ? Etkinlik_db::list_ar.at(m_index) : EtkinlikRecord();
    // The body of an earlier opening goes now: its picture must not land in this event's share.
    m_list->clearBody();
    Etkinlik_db::share_msg = m_record.name;
    Etkinlik_db::share_link = m_record.img;
    Etkinlik_db::share_img = QImage();
    Screen::initialize();
    if (!held)
        return;

    // This opening's: the answer is the attendance of the event copied when it began; once the
    // detail is closed there is no body to build and no choice to post, so it is dropped.
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("eventstatus")},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)},
         {QStringLiteral("eventId"), Crypto::encrypt(m_record.id)}},
        [this](const QString& reply) {
            Etkinlik_db::readEventStatus(reply, m_record);
            writeBack(m_record);
            buildBody();
        },
        [this] { buildBody(); });
}

void EtkinlikOku::buildBody()
{
    m_list->build(m_index, m_record, [this](const EtkinlikRecord& record) {
        m_record = record;
        writeBack(record);
    });
    m_bodyBuilt = true;
}

void EtkinlikOku::writeBack(const EtkinlikRecord& record)
{
    if (m_index < 0 || m_index >= Etkinlik_db::list_ar.size() || Etkinlik_db::list_ar.at(m_index).id != record.id)
        return;
    EtkinlikRecord& held = Etkinlik_db::list_ar[m_index];
    held.my = record.my;
    held.katilim = record.katilim;
    held.belki = record.belki;
}

void EtkinlikOku::disposeTemporarily()
{
    opening().end();
    m_bodyBuilt = false;
    Screen::disposeTemporarily();
    m_list->disposeTemporarily();
}

void EtkinlikOku::backClick()
{
    // Posts this opening's last choice once: a second back before the shell hides the detail
    // finds the body already handed in.
    if (m_bodyBuilt)
        m_list->etkinlikKatilimUpdate();
    m_bodyBuilt = false;
    Screen::backClick();
}

void EtkinlikOku::paylasClick() { NavigationEvent::send(this, NavigationId::EtkinlikPaylas); }
