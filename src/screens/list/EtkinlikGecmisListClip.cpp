#include "screens/list/EtkinlikGecmisListClip.h"
#include "data/Etkinlik_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/TextLabel.h"
#include "screens/list/PictureCard.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Links.h"

EtkinlikGecmisListClip::EtkinlikGecmisListClip(int index)
    : DisplayObject(QStringLiteral("gecmis_clip")), bg_num(index)
{
}

namespace {
TextLabel* linkLabel(DisplayObject* card, const QString& name, const QString& text)
{
    auto* label = new TextLabel(name);
    label->setTapEnabled(false);
    CreateTextField::action(label, text, FontSettings::textSize(24), QStringLiteral("left"),
                            FontSettings::semiBoldFont, 1000 * GeneralSettings::scaleFactor, 0, 0, 0,
                            ColorSettings::text_blue, false);
    // The label starts with a generous width of 1000 and is then narrowed to one unit more than
    // its measured text, so the box does not reach across the other half of the card.
    label->setBoxWidth(label->textWidth() + 1);
    card->addChild(label);
    return label;
}

DisplayObject* target(DisplayObject* card, const QString& name, const QRectF& rect)
{
    auto* hit = new DisplayObject(name);
    // The rectangle is drawn from the origin because setPos already applies its offset; drawing it
    // at its own top left as well would shift it twice.
    hit->graphics().fillRect(QRectF(QPointF(0, 0), rect.size()), Qt::black, 0.0);
    hit->setPos(rect.topLeft());
    card->addChild(hit);
    return hit;
}
}  // namespace

void EtkinlikGecmisListClip::addedToStage()
{
    if (bg_num < 0 || bg_num >= Etkinlik_db::gecmis_ar.size())
        return;
    const EtkinlikRecord& e = Etkinlik_db::gecmis_ar.at(bg_num);
    m_link = e.link;
    m_videoLink = e.videoLink;
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = PictureCard::cardWidth();

    auto* face = new DisplayObject(QStringLiteral("gecmis_bg"));
    addChild(face);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, e.name, FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::semiBoldFont, w - 40 * s, 0, 20 * s, 20 * s, QColor(0x30, 0x31, 0x31));
    addChild(name_txt);

    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    CreateTextField::action(tarih_txt, e.btarih, FontSettings::textSize(24), QStringLiteral("left"),
                            FontSettings::semiBoldFont, w, 0, 20 * s, name_txt->y() + name_txt->textHeight() + 20 * s,
                            QColor(0x93, 0x99, 0xA5));
    addChild(tarih_txt);

    const qreal iconTop = tarih_txt->y() + tarih_txt->textHeight() + 20 * s;
    pdfIcon = new Asset(QStringLiteral("pdfIcon"), QStringLiteral("pdfIcon"));
    pdfIcon->setTapEnabled(false);
    pdfIcon->setScale(s);
    pdfIcon->setPos(20 * s, iconTop);
    addChild(pdfIcon);
    const qreal iconMiddle = iconTop + pdfIcon->height() / 2;
    TextLabel* sunum = linkLabel(this, QStringLiteral("sunum_txt"), QStringLiteral("Etkinlik Sunumu"));
    sunum->setPos(pdfIcon->x() + pdfIcon->width() + 10 * s, iconMiddle - sunum->textHeight() / 2);
    qreal foot = std::max(iconTop + pdfIcon->height(), sunum->y() + sunum->textHeight());
    const QRectF band(0, iconTop - 10 * s, w / 2, pdfIcon->height() + 20 * s);
    sunum_btn = target(this, QStringLiteral("sunum_btn"), band);
    sunum_btn->onTap([this] { choose(m_link); });

    videoIcon = new Asset(QStringLiteral("videoIcon"), QStringLiteral("videoIcon"));
    videoIcon->setTapEnabled(false);
    videoIcon->setScale(s);
    videoIcon->setPos(w - 20 * s - videoIcon->width(), iconTop);
    addChild(videoIcon);
    if (m_videoLink.isEmpty()) {
        videoIcon->setVisible(false);
    } else {
        TextLabel* video = linkLabel(this, QStringLiteral("video_txt"), QStringLiteral("Etkinliğin Videosu"));
        video->setPos(videoIcon->x() - 10 * s - video->textWidth(), iconMiddle - video->textHeight() / 2);
        foot = std::max(foot, video->y() + video->textHeight());
        video_btn = target(this, QStringLiteral("video_btn"), band.translated(w / 2, 0));
        video_btn->onTap([this] { choose(m_videoLink); });
    }

    const qreal h = foot + 20 * s;
    face->graphics().fillRect(QRectF(0, 0, w, h), QColor(0xCC, 0xCC, 0xCC));
    face->graphics().fillRect(QRectF(1, 1, w - 2, h - 2), Qt::white);
}

void EtkinlikGecmisListClip::choose(const QString& link)
{
    m_chosen = link;
    DataEvent report(m_chosen);
    dispatchEvent(report);
}

void EtkinlikGecmisListClip::sendUrl() { Links::open(m_chosen); }
