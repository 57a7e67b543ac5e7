/*
 * Draws a course's detail page in one downward pass: header, registration and course dates, place,
 * registration state, capacity, description and an optional link. Each part takes its top from the
 * measured bottom of the one before, so long texts push the rest down and the order of the steps
 * matters. The white background is sized only at the end, when the last bottom is known.
 */
#include "screens/list/KursOkuListClip.h"
#include "component/PictureArea/PictureArea.h"
#include "data/Kurs_db.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Links.h"

namespace {
const QColor DATE_GREY(0x93, 0x99, 0xA5);
const QColor TITLE_GREY(0x7F, 0x7F, 0x7F);
const QColor COUNT_BLUE(0x3B, 0x59, 0x98);
const QColor TEXT_DARK(0x1D, 0x21, 0x29);

qreal bottomOf(const DisplayObject* o) { return o->y() + o->height(); }
}  // namespace

KursOkuListClip::KursOkuListClip(int index, const KursRecord& record)
    : DisplayObject(QStringLiteral("kurs_mc")), bg_num(index), m_record(record)
{
}

// Only "0" and "1" are states of their own; any other code, an empty one included, gives the
// pre-registration text.
QString KursOkuListClip::registrationText(const QString& st)
{
    if (st == QLatin1String("0"))
        return QStringLiteral("Bu Kursa Kayıtlı Değilsiniz.");
    if (st == QLatin1String("1"))
        return QStringLiteral("Bu Kursa Kayıtlı Görünüyorsunuz.");
    return QStringLiteral("Ön Kayıt Yap");
}

// Tests the same codes as registrationText, so that wording and colour agree; a new state has to
// be added to both.
QColor KursOkuListClip::registrationColour(const QString& st)
{
    if (st == QLatin1String("0"))
        return DATE_GREY;
    if (st == QLatin1String("1"))
        return ColorSettings::button_red;
    return QColor(0x01, 0x29, 0x5A);
}

void KursOkuListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = Stage::current()->size().width();
    const QString regular = FontSettings::regularFont;
    const QString semi = FontSettings::semiBoldFont;
    const KursRecord& c = m_record;

    header = DetailHeader::draw(this, {QStringLiteral("kursIcon"), Kurs_db::startDay(c.sbtarih),
                                       Kurs_db::startMonth(c.sbtarih), c.name});
    DetailHeader::separator(this, header.bottom + 20 * s);

    // Each date and the place become an icon with grey text; the result hands back both objects,
    // so the next line can be placed below this one.
    const auto line = [&](const QString& iconName, const QString& text, qreal top) {
        return DetailHeader::iconLine(this, iconName, text, top, DATE_GREY);
    };
    const auto kb = line(QStringLiteral("btimeIcon"), QStringLiteral("Kayıt Başlangıç : ") + c.kbtarih,
                         header.bottom + 60 * s);
    const auto kd =
        line(QStringLiteral("dtimeIcon"), QStringLiteral("Kayıt Bitiş : ") + c.kdtarih, kb.iconBottom() + 30 * s);
    // The separator hangs 30 below the text, while the next line starts 60 below the icon, leaving
    // room for it between the two groups.
    DetailHeader::separator(this, DetailHeader::bottomOf(kd.text) + 30 * s);
    const auto sb = line(QStringLiteral("sbtimeIcon"), QStringLiteral("Kurs Başlangıç : ") + c.sbtarih,
                         kd.iconBottom() + 60 * s);
    const auto sd =
        line(QStringLiteral("sdtimeIcon"), QStringLiteral("Kurs Bitiş : ") + c.sdtarih, sb.iconBottom() + 30 * s);
    const auto yer = line(QStringLiteral("yerIcon"), c.yer, sd.iconBottom() + 30 * s);
    // Aligns the place text with the top of its icon, so that a place of several lines grows
    // downwards. Its bottom is read only after this move, or everything below would be placed from
    // the old position.
    yer.text->setY(yer.icon->y());
    const qreal placeBottom = DetailHeader::bottomOf(yer.text);
    DetailHeader::separator(this, placeBottom + 30 * s);

    // The registration line's slot is as high as its (transparent) state icon.
    auto* kayitIcon = DetailHeader::icon(this, QStringLiteral("kayitIcon"), placeBottom + 60 * s);
    // Unseen, the icon still has a height, which the slot and the centring of the label below rely
    // on.
    kayitIcon->setOpacity(0);
    kayitIcon->setX(w - (kayitIcon->width() + 30 * s));
    kayit_txt = DetailHeader::label(this, QStringLiteral("kayit_txt"), registrationText(c.st), 32, semi,
                                    registrationColour(c.st), w, 0, 0, QStringLiteral("center"));
    // An icon 40 high at y = 500 and a text 60 high put the text at y = 490, centred on the icon.
    kayit_txt->setY(kayitIcon->y() + (kayitIcon->height() - kayit_txt->textHeight()) / 2);
    // Either may reach lower. In that example the text ends at 550 and the icon at 540, so 550
    // counts and the tap target runs from 470 to 580.
    const qreal lineBottom = std::max(DetailHeader::bottomOf(kayit_txt), bottomOf(kayitIcon));
    katilim_btn = DetailHeader::target(this, QStringLiteral("katilim_btn"), kayitIcon->y() - 30 * s,
                                       lineBottom + 30 * s);
    const qreal targetBottom = lineBottom + 30 * s;
    DetailHeader::separator(this, targetBottom);

    TextLabel* kapasiteTitle = DetailHeader::label(this, QStringLiteral("kapasite_title"),
                                                   QStringLiteral("TOPLAM KAPASİTE"), 26, regular, TITLE_GREY,
                                                   w - 40 * s, 20 * s, targetBottom + 30 * s);
    kapasite_txt = DetailHeader::label(this, QStringLiteral("kapasite_txt"), c.kapasite + QStringLiteral(" Kişi"), 40,
                                       semi, COUNT_BLUE, w - 40 * s, 20 * s,
                                       DetailHeader::bottomOf(kapasiteTitle) + 20 * s);
    const qreal kapasiteBottom = DetailHeader::bottomOf(kapasite_txt);
    DetailHeader::separator(this, kapasiteBottom + 40 * s);
    TextLabel* detayTitle = DetailHeader::label(this, QStringLiteral("detay_title"), QStringLiteral("DETAYLAR"), 26,
                                                regular, TITLE_GREY, w - 40 * s, 20 * s, kapasiteBottom + 70 * s);
    desc_txt = DetailHeader::label(this, QStringLiteral("desc_txt"), c.desc, 28, regular, TEXT_DARK, w - 40 * s,
                                   20 * s, DetailHeader::bottomOf(detayTitle) + 30 * s);
    // Holds the bottom of the lowest content so far; the link moves it down when there is one, and
    // the closing separator and the background both follow it.
    qreal last = DetailHeader::bottomOf(desc_txt);
    // Without a link neither the label nor its tap target is made, so link_txt and link_btn are
    // not assigned here.
    if (!c.link.isEmpty()) {
        link_txt = DetailHeader::label(this, QStringLiteral("link_txt"),
                                       QStringLiteral("Daha fazla bilgi almak için buraya tıklayınız"), 26, regular,
                                       ColorSettings::text_blue, w - 40 * s, 20 * s, last + 40 * s);
        last = DetailHeader::bottomOf(link_txt);
        // The target reaches 20 beyond the text above and below, which makes the single line
        // easier to hit.
        link_btn = DetailHeader::target(this, QStringLiteral("link_btn"), link_txt->y() - 20 * s, last + 20 * s);
        // The address is read from m_record at the tap, through this; the local reference c is
        // gone by then.
        link_btn->onTap([this] { Links::open(m_record.link); });
    }
    DetailHeader::separator(this, last + 40 * s);
    // One unit more than the separator's position, so the white reaches past its top edge: with
    // last = 1000 and s = 1 the separator is at 1040 and the fill ends at 1041.
    graphics().fillRect(QRectF(0, 0, w, last + 40 * s + 1), Qt::white);

    // Called once everything else has been added; the picture is first handed over here, not in
    // the draw call at the top.
    DetailHeader::raise(this, header, c.img);
}
