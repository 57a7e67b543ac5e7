#include "screens/BildirimAyarlari.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "platform/display/Stage.h"
#include "screens/BildirimAyarlariList.h"
#include "screens/list/BildirimAyarlariListClip.h"
#include "utils/ScreenFrame.h"

BildirimAyarlari::BildirimAyarlari() : Screen(QStringLiteral("BildirimAyarlari")) {}

BildirimAyarlari::~BildirimAyarlari() = default;

void BildirimAyarlari::addedToStage()
{
    // The rows are white; the light grey around and below them tells them from the screen.
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), BildirimAyarlariListClip::SCREEN_GREY);
    m_list = new BildirimAyarlariList();
    m_list->setVisible(false);
    addChild(m_list);
    ScreenFrame::titleBar(this, QStringLiteral("Bildirim Ayarları"), [this] { backClick(); });
}

void BildirimAyarlari::open(const QString& origin)
{
    screen = origin;
    initialize();
}

void BildirimAyarlari::initialize()
{
    // Each opening shows the switches as Tags_db holds them now.
    m_list->initialize();
    setVisible(true);
}

void BildirimAyarlari::backClick()
{
    // Only "menu" takes the first event; every other origin, an empty one included, takes the
    // second.
    NavigationEvent::send(this, screen == QLatin1String("menu") ? NavigationId::BildirimAyarlari1Close
                                                                 : NavigationId::BildirimAyarlari2Close);
}
