#include "screens/list/EtkinlikOkuListClip.h"
#include "component/PictureArea/PictureArea.h"
#include "data/Etkinlik_db.h"
#include "data/User_db.h"
#include "net/service/CoursesClient.h"
#include "net/service/PhpData.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include "utils/Links.h"

namespace {
const QColor TITLE_GREY(0x7F, 0x7F, 0x7F);
const QColor COUNT_BLUE(0x3B, 0x59, 0x98);
const QColor TEXT_DARK(0x1D, 0x21, 0x29);
// These codes are used both in the record's my field and in the tap report. Their numbers do not
// follow the order on screen, where "3" stands in the middle.
const QString GOING = QStringLiteral("1");
const QString MAYBE = QStringLiteral("2");
const QString NOT_GOING = QStringLiteral("3");

// This measures an object by its height; labels go through DetailHeader::bottomOf, which uses the
// height of their text.
qreal bottomOf(const DisplayObject* o) { return o->y() + o->height(); }
}  // namespace

EtkinlikOkuListClip::EtkinlikOkuListClip(int index, const EtkinlikRecord& record,
                                         std::function<void(const EtkinlikRecord&)> changed)
    : DisplayObject(QStringLiteral("etkinlik_mc")), bg_num(index), m_record(record), m_changed(std::move(changed))
{
}

QString EtkinlikOkuListClip::codeAt(qreal stageX, qreal screenWidth)
{
    // The bounds belong to the third on their right. On a screen 900 wide, x 299 gives "1", 300
    // gives "3" and 600 gives "2".
    if (stageX < screenWidth / 3)
        return GOING;
    if (stageX < 2 * screenWidth / 3)
        return NOT_GOING;
    return MAYBE;
}

void EtkinlikOkuListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = Stage::current()->size().width();
    const QString regular = FontSettings::regularFont;
    const QString semi = FontSettings::semiBoldFont;
    const EtkinlikRecord& e = m_record;

    header = DetailHeader::draw(this, {QStringLiteral("etkinlikIcon"), Etkinlik_db::startDay(e.btarih),
                                       Etkinlik_db::startMonth(e.btarih), e.name});
    DetailHeader::separator(this, header.bottom + 20 * s);

    const auto start = DetailHeader::iconLine(this, QStringLiteral("btimeIcon"), e.btarih, header.bottom + 60 * s,
                                              LABEL_GREY);
    const auto end =
        DetailHeader::iconLine(this, QStringLiteral("dtimeIcon"), e.dtarih, start.iconBottom() + 30 * s, LABEL_GREY);
    const auto yer =
        DetailHeader::iconLine(this, QStringLiteral("yerIcon"), e.yer, end.iconBottom() + 30 * s, LABEL_GREY);
    yer.text->setY(yer.icon->y());
    const qreal placeBottom = DetailHeader::bottomOf(yer.text);
    DetailHeader::separator(this, placeBottom + 30 * s);

    // The selector: three thirds, each an icon over its label.
    const qreal third = w / 3;
    const qreal iconsTop = placeBottom + 60 * s;
    qreal labelsBottom = iconsTop;
    const auto option = [&](const QString& iconName, const QString& text, int column, Asset*& a, TextLabel*& l) {
        a = DetailHeader::icon(this, iconName, iconsTop);
        a->setX(column * third + (third - a->width()) / 2);
        l = DetailHeader::label(this, iconName + QStringLiteral("_txt"), text, 32, regular, LABEL_GREY, third,
                                column * third, bottomOf(a) + 10 * s, QStringLiteral("center"));
        labelsBottom = std::max(labelsBottom, DetailHeader::bottomOf(l));
    };
    option(QStringLiteral("gidiyorumIcon"), QStringLiteral("Gidiyorum"), 0, gidiyorumIcon, gidiyorum_txt);
    option(QStringLiteral("gitmiyorumIcon"), QStringLiteral("Gitmiyorum"), 1, gitmiyorumIcon, gitmiyorum_txt);
    option(QStringLiteral("belkiIcon"), QStringLiteral("Belki"), 2, belkiIcon, belki_txt);
    katilim_btn = DetailHeader::target(this, QStringLiteral("katilim_btn"), iconsTop - 30 * s, labelsBottom + 30 * s);
    // One band for the three thirds: where the tap lands decides the choice.
    katilim_btn->onTapAt([this](const QPointF& at) {
        DataEvent report(codeAt(at.x(), Stage::current()->size().width()));
        dispatchEvent(report);
    });
    const qreal bandBottom = labelsBottom + 30 * s;
    DetailHeader::separator(this, bandBottom);

    TextLabel* gidenTitle = DetailHeader::label(this, QStringLiteral("gidenler_title"), QStringLiteral("GİDENLER"), 26,
                                                regular, TITLE_GREY, 260 * s, 20 * s, bandBottom + 30 * s);
    TextLabel* dusunenTitle =
        DetailHeader::label(this, QStringLiteral("dusunenler_title"), QStringLiteral("GİTMEYİ DÜŞÜNENLER"), 26,
                            regular, TITLE_GREY, w - 320 * s, 300 * s, bandBottom + 30 * s);
    gidenler_txt = DetailHeader::label(this, QStringLiteral("gidenler_txt"), QString(), 40, semi, COUNT_BLUE,
                                       260 * s, 20 * s, DetailHeader::bottomOf(gidenTitle) + 20 * s);
    dusunenler_txt = DetailHeader::label(this, QStringLiteral("dusunenler_txt"), QString(), 40, semi, COUNT_BLUE,
                                         w - 320 * s, 300 * s, DetailHeader::bottomOf(dusunenTitle) + 20 * s);
    showCounts();
    const qreal countsBottom = DetailHeader::bottomOf(dusunenler_txt);
    DetailHeader::separator(this, countsBottom + 40 * s);

    TextLabel* detayTitle = DetailHeader::label(this, QStringLiteral("detay_title"), QStringLiteral("DETAYLAR"), 26,
                                                regular, TITLE_GREY, w - 40 * s, 20 * s, countsBottom + 70 * s);
    TextLabel* desc = DetailHeader::label(this, QStringLiteral("desc_txt"), e.desc, 28, regular, TEXT_DARK,
                                          w - 40 * s, 20 * s, DetailHeader::bottomOf(detayTitle) + 30 * s);
    qreal last = DetailHeader::bottomOf(desc);
    if (!e.link.isEmpty()) {
        TextLabel* link = DetailHeader::label(this, QStringLiteral("link_txt"),
                                              QStringLiteral("Daha fazla detay için buraya tıklayınız"), 26, regular,
                                              ColorSettings::text_blue, w - 200 * s, 20 * s, last + 40 * s);
        last = DetailHeader::bottomOf(link);
        link_btn = DetailHeader::target(this, QStringLiteral("link_btn"), link->y() - 20 * s, last + 20 * s);
        link_btn->onTap([this] { Links::open(m_record.link); });
    }
    DetailHeader::separator(this, last + 40 * s);
    graphics().fillRect(QRectF(0, 0, w, last + 40 * s + 1), Qt::white);

    // The option held at the build is highlighted; the others keep their drawn colours.
    highlight(m_record.my);

    Etkinlik_db::share_link = e.img;
    Etkinlik_db::share_msg = e.name;
    Etkinlik_db::share_img = QImage();
    DetailHeader::raise(this, header, e.img, [this] { Etkinlik_db::share_img = header.picture->fittedImage(); });
}

// Colours the option for a code and leaves the other two alone, so a caller that switches options
// has to reset them first. An unknown or empty code colours nothing, which is how a page without
// an answer shows all three in grey.
void EtkinlikOkuListClip::highlight(const QString& code)
{
    Asset* a = nullptr;
    TextLabel* l = nullptr;
    if (code == GOING) {
        a = gidiyorumIcon;
        l = gidiyorum_txt;
    } else if (code == MAYBE) {
        a = belkiIcon;
        l = belki_txt;
    } else if (code == NOT_GOING) {
        a = gitmiyorumIcon;
        l = gitmiyorum_txt;
    }
    if (!a)
        return;
    FormatUtil::movieClipColorChange(a, HIGHLIGHT);
    l->setColor(HIGHLIGHT);
}

void EtkinlikOkuListClip::showCounts()
{
    // The counts are held as text, so the unit is simply appended: "12" becomes "12 Kişi".
    gidenler_txt->setText(m_record.katilim + QStringLiteral(" Kişi"));
    dusunenler_txt->setText(m_record.belki + QStringLiteral(" Kişi"));
}

void EtkinlikOkuListClip::statusChange(const QString& code, bool markChanged)
{
    // All three options go back to grey first, because highlight does not undo an earlier choice.
    for (Asset* a : {gidiyorumIcon, gitmiyorumIcon, belkiIcon})
        FormatUtil::movieClipColorChange(a, RESET_TINT);
    for (TextLabel* l : {gidiyorum_txt, gitmiyorum_txt, belki_txt})
        l->setColor(LABEL_GREY);
    // A tap is always one of the three; any code but going or maybe lights "Gitmiyorum".
    highlight(code == GOING || code == MAYBE ? code : NOT_GOING);
    // The record is updated before the labels and the callback read it, so both get the new
    // counts. Turning the order round would show and pass on the old ones.
    Etkinlik_db::applyStatusChoice(m_record, code);
    showCounts();
    if (m_changed)
        m_changed(m_record);
    // With markChanged false the page shows the status but does not by itself cause it to be
    // posted later.
    if (markChanged)
        degisiklikVarmi = true;
}

void EtkinlikOkuListClip::etkinlikBackUpdate()
{
    if (!degisiklikVarmi)
        return;
    // The application's: posted as the detail closes, and nobody waits for its answer.
    PhpData::request(nullptr, CoursesClient::setEventStatus(User_db::IDENT_ID, m_record.id, m_record.my),
                     [](const QString&) {}, [] {});
}
