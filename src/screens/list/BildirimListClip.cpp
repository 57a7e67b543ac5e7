#include "screens/list/BildirimListClip.h"
#include "data/Bildirim_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Links.h"

namespace {
constexpr qreal PADDING = 20;      // above the icon and the text, and under the date
constexpr qreal TEXT_GAP = 20;     // between the icon and the text, and the text and the link mark
constexpr qreal DATE_GAP = 10;     // between the text and the date
constexpr qreal MSG_SIZE = 26;
constexpr qreal DATE_SIZE = 22;
}  // namespace

BildirimListClip::BildirimListClip(int index, qreal width)
    : DisplayObject(QStringLiteral("bildirim_clip")), bg_num(index), m_width(width)
{
}

void BildirimListClip::addedToStage()
{
    if (bg_num < 0 || bg_num >= Bildirim_db::list_ar.size())
        return;
    m_record = Bildirim_db::list_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    const bool bold = m_record.bold;

    icon = new Asset(QStringLiteral("bildirimIcon"), QStringLiteral("icon"));
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setFrame(m_record.picture());
    icon->setTint(ColorSettings::logo_color);
    icon->setPos(0, PADDING * s);

    // The mark's room is kept on every row, so the texts line up whether it shows or not; only
    // the rows with a link carry it (a long list scrolls fewer items).
    static const qreal markWidth = Asset(QStringLiteral("linkIcon")).naturalSize().width();
    const qreal markX = m_width - markWidth * s;
    if (!m_record.web.isEmpty()) {
        link_mc = new Asset(QStringLiteral("linkIcon"), QStringLiteral("link_mc"));
        link_mc->setTapEnabled(false);
        link_mc->setScale(s);
        link_mc->setTint(ColorSettings::logo_color);
        link_mc->setPos(markX, PADDING * s);
    }

    const qreal textX = icon->width() + TEXT_GAP * s;
    const qreal textWidth = markX - TEXT_GAP * s - textX;
    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    msg_txt->setTapEnabled(false);
    CreateTextField::action(msg_txt, m_record.msg, FontSettings::textSize(MSG_SIZE), QStringLiteral("left"),
                            bold ? FontSettings::semiBoldFont : FontSettings::regularFont, textWidth, 0, textX,
                            PADDING * s, bold ? QColor(0x00, 0x00, 0x00) : QColor(0x2C, 0x2C, 0x2C), true);

    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    CreateTextField::action(tarih_txt, m_record.tarih, FontSettings::textSize(DATE_SIZE), QStringLiteral("right"),
                            FontSettings::regularFont, textWidth, 0, textX,
                            msg_txt->y() + msg_txt->textHeight() + DATE_GAP * s,
                            bold ? QColor(0x41, 0x41, 0x41) : QColor(0x88, 0x8A, 0x8B), true);

    const qreal textBottom = tarih_txt->y() + tarih_txt->textHeight();
    m_height = qMax(textBottom, icon->y() + icon->height()) + PADDING * s;
    // The underline box first: it replaces the row's own drawing and takes the taps.
    ColorSettings::textBackground(this, m_width, m_height);
    addChild(icon);
    addChild(msg_txt);
    addChild(tarih_txt);
    if (link_mc)
        addChild(link_mc);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        DataEvent report(m_record.web);
        dispatchEvent(report);
    });
}

void BildirimListClip::sendUrl()
{
    // A link without "http" is shown with its mark but leads nowhere.
    if (!m_record.web.contains(QLatin1String("http")))
        return;
    Links::open(m_record.web);
}

bool BildirimListClip::linkMarked() const { return link_mc && link_mc->isVisible(); }

void BildirimListClip::initialize() { setVisible(true); }

void BildirimListClip::disposeTemporarily() { setVisible(false); }
