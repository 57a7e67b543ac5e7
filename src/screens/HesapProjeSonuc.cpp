/*
 * Lays out three stacked sections and two buttons on a white ground and fills them with the texts
 * of Hesap_db. addedToStage() builds the parts; initialize(fenni) then sets the texts, stacks the
 * parts and hides or shows the fenni section, so it must not run before the page is on the stage.
 * Text heights decide the places: each view sets its texts, draws the detail box round them and
 * puts the buttons under that box. fenni_btn calls initialize(true) on the open page, while
 * cevir_btn and the back key end in the same event.
 */
#include "screens/HesapProjeSonuc.h"
#include "data/Hesap_db.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;

const QColor TITLE_GREY(0x88, 0x8A, 0x8B);
const QColor VALUE_COLOUR(0x3C, 0x3C, 0x3C);
}  // namespace

HesapProjeSonuc::HesapProjeSonuc() : Screen(QStringLiteral("HesapProjeSonuc")) {}

HesapProjeSonuc::~HesapProjeSonuc() = default;

// The value goes 20 design pixels under the title, and the box behind both starts at the title's
// top. At scale 1, a title 34 high at top 130 puts the value at 184 and makes the box 108 high,
// down to 238, from where the next section's top is counted.
HesapProjeSonuc::Section HesapProjeSonuc::addSection(const QString& name, const QString& title, qreal top)
{
    const qreal W = Stage::current()->size().width();
    Section section;
    section.box = new DisplayObject(name + QStringLiteral("_bg"));
    section.box->setTapEnabled(false);
    section.box->setPos(scaled(20), top);
    addChild(section.box);
    section.title = new TextLabel(name + QStringLiteral("_title"));
    section.title->setTapEnabled(false);
    CreateTextField::action(section.title, title, textSize(28), QStringLiteral("left"), FontSettings::regularFont,
                            W - scaled(50), 0, scaled(20), top, TITLE_GREY);
    addChild(section.title);
    section.value = new TextLabel(name + QStringLiteral("_txt"));
    section.value->setTapEnabled(false);
    CreateTextField::action(section.value, QString(), textSize(36), QStringLiteral("left"), FontSettings::semiBoldFont,
                            W - scaled(60), 0, scaled(20), top + section.title->textHeight() + scaled(20),
                            VALUE_COLOUR);
    addChild(section.value);
    // The value is still empty here, so a second title height stands in for its line. The title's
    // height is known only once its text is set, so the box is drawn last.
    ColorSettings::textBackground(section.box, W - scaled(40), 2 * section.title->textHeight() + scaled(40));
    return section;
}

void HesapProjeSonuc::addedToStage()
{
    const QSizeF screen = Stage::current()->size();
    const qreal W = screen.width();
    const qreal top = scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    // White from the title bar's foot down: it hides the form beneath and takes its taps.
    graphics().fillRect(QRectF(0, top, W, screen.height() - top), Qt::white);

    m_proje = addSection(QStringLiteral("proje"), QStringLiteral("PROJE ÜCRETİ (PÜ)"), top + scaled(30));
    proje_txt = m_proje.value;
    m_fenni = addSection(QStringLiteral("fenni"), QStringLiteral("FENNİ MESULİYET ÜCRETİ (FÜ)"),
                         m_proje.box->y() + m_proje.box->height() + scaled(30));
    fenni_txt = m_fenni.value;
    m_detay = addSection(QStringLiteral("detay"), QStringLiteral("DETAYLAR"),
                         m_fenni.box->y() + m_fenni.box->height() + scaled(30));
    detay_txt = m_detay.value;
    // The details are set smaller than the fees, across the page.
    CreateTextField::action(detay_txt, QString(), textSize(27), QStringLiteral("left"), FontSettings::semiBoldFont,
                            W - scaled(40), 0, scaled(20), detay_txt->y(), VALUE_COLOUR);

    // Both buttons start at y 0; initialize() moves them under the detail box, whose height
    // depends on the details.
    fenni_btn = ScreenFrame::button(this, QStringLiteral("fenni_btn"), QRectF(scaled(20), 0, W - scaled(40), scaled(90)),
                                    ColorSettings::button_red, QStringLiteral("Fenni Mesuliyet Ücretini Hesapla"),
                                    textSize(28));
    fenni_btn->onTap([this] { initialize(true); });
    cevir_btn = ScreenFrame::button(this, QStringLiteral("cevir_btn"), QRectF(scaled(20), 0, W - scaled(40), scaled(90)),
                                    ColorSettings::button_blue, QStringLiteral("Yeniden Hesapla"), textSize(28));
    cevir_btn->onTap([this] { backClick(); });
}

void HesapProjeSonuc::drawDetailBox()
{
    // The 40 covers the gap of 20 between title and details and 20 at the foot. The height follows
    // the text detay_txt holds now, so a new text needs a new call.
    ColorSettings::textBackground(m_detay.box, Stage::current()->size().width() - scaled(40),
                                  m_detay.title->textHeight() + detay_txt->textHeight() + scaled(40));
}

void HesapProjeSonuc::initialize(bool fenni)
{
    proje_txt->setText(Hesap_db::projeUcreti);
    fenni_txt->setText(Hesap_db::fenniMesuliyetUcreti);
    const qreal gap = scaled(20);
    // Each branch sets again whatever its view shows, so the two views can follow one another in
    // either order on the same page. The fenni section is never moved: even hidden, it lends its y
    // values to the details.
    if (!fenni) {
        detay_txt->setText(Hesap_db::hesapCarpanPuDetay);
        for (DisplayObject* part : {static_cast<DisplayObject*>(m_fenni.title), static_cast<DisplayObject*>(m_fenni.value),
                                    m_fenni.box})
            part->setVisible(false);
        // The details take the supervision section's place.
        m_detay.title->setY(m_fenni.title->y());
        detay_txt->setY(m_fenni.value->y());
        m_detay.box->setY(m_detay.title->y());
        drawDetailBox();
        fenni_btn->setVisible(true);
        // Read after drawDetailBox(), since the box has its new height only then.
        fenni_btn->setY(m_detay.box->y() + m_detay.box->height() + gap);
        cevir_btn->setY(fenni_btn->y() + fenni_btn->height() + gap);
    } else {
        detay_txt->setText(Hesap_db::hesapCarpanFuDetay);
        for (DisplayObject* part : {static_cast<DisplayObject*>(m_fenni.title), static_cast<DisplayObject*>(m_fenni.value),
                                    m_fenni.box})
            part->setVisible(true);
        m_detay.title->setY(m_fenni.box->y() + m_fenni.box->height() + scaled(30));
        detay_txt->setY(m_detay.title->y() + m_detay.title->textHeight() + gap);
        m_detay.box->setY(m_detay.title->y());
        drawDetailBox();
        fenni_btn->setVisible(false);
        cevir_btn->setY(m_detay.box->y() + m_detay.box->height() + gap);
    }
    Screen::initialize();
}

void HesapProjeSonuc::backClick()
{
    DataEvent event(QString(), DataEvent::DATA, false);
    dispatchEvent(event);
}
