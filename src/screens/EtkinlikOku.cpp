#include "screens/EtkinlikOku.h"
#include "data/Etkinlik_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/CoursesClient.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "screens/EtkinlikOkuList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

EtkinlikOku::EtkinlikOku()
    : PictureDetailScreen(QStringLiteral("EtkinlikOku"), QStringLiteral("Etkinlikler")), m_list(new EtkinlikOkuList())
{
    setBodyList(m_list);
}

void EtkinlikOku::addedToStage()
{
    PictureDetailScreen::addedToStage();
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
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
}

bool EtkinlikOku::takeRecord()
{
    m_bodyBuilt = false;
    const bool held = m_tapped.take(Etkinlik_db::list_ar, Etkinlik_db::list_selected);
    Etkinlik_db::share_msg = m_tapped.record().name;
    Etkinlik_db::share_link = m_tapped.record().img;
    Etkinlik_db::share_img = QImage();
    return held;
}

PhpData::Pairs EtkinlikOku::statusRequest() const
{
    return CoursesClient::eventStatus(User_db::IDENT_ID, m_tapped.record().id);
}

void EtkinlikOku::readStatus(const QString& reply)
{
    Etkinlik_db::readEventStatus(reply, m_tapped.record());
    writeBack();
}

void EtkinlikOku::buildBody()
{
    m_list->build(m_tapped.index(), m_tapped.record(), [this](const EtkinlikRecord& record) {
        m_tapped.record() = record;
        writeBack();
    });
    m_bodyBuilt = true;
}

void EtkinlikOku::writeBack()
{
    m_tapped.writeBack(Etkinlik_db::list_ar, [](EtkinlikRecord& held, const EtkinlikRecord& copy) {
        held.my = copy.my;
        held.katilim = copy.katilim;
        held.belki = copy.belki;
    });
}

void EtkinlikOku::disposeTemporarily()
{
    m_bodyBuilt = false;
    PictureDetailScreen::disposeTemporarily();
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
