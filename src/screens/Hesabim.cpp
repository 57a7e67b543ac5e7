/*
 * Shows the member's profile as a stack of titled rows and offers three actions: an update
 * request, the password change and logout. drawGame builds the rows once with empty values; each
 * opening then runs updateData, which copies the texts from User_db, sets the state of the update
 * offer and calls layOut to fit everything on the page. The row, title and value lists run in
 * parallel, so one index means the same row in all three. The update request goes to the service
 * from here, while logout and the password change are sent on as navigation events.
 */
#include "screens/Hesabim.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/HomeClient.h"
#include "net/service/PhpData.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"
#include <QPointer>
#include <QRegularExpression>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;

const QColor GREY(0x99, 0x99, 0x99);
const QColor DARK(0x42, 0x42, 0x42);
const QString ELLIPSIS = QStringLiteral("…");
constexpr qreal TITLE_SIZE = 20;
constexpr qreal VALUE_SIZE = 26;
constexpr qreal ROW_GAP = 20;
// Covers the 10 above the title and leaves 20 below the value, in design pixels.
constexpr qreal ROW_PADDING = 30;   // the row's height beyond its title and value
constexpr qreal TITLE_TOP = 10;
constexpr qreal OFFER_HEIGHT = 80;   // the update offer's tap area, at the bottom of the page
constexpr qreal OFFER_MARGIN = 10;   // below it
}  // namespace

Hesabim::Hesabim() : ServiceScreen(QStringLiteral("Hesabim")) {}

Hesabim::~Hesabim() = default;

void Hesabim::addedToStage()
{
    drawGame();
}

void Hesabim::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    const qreal bar = scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("Hesabım"), [this] { backClick(); });

    auto* exitIcon = new Asset(QStringLiteral("exitIcon"));
    exitIcon->setTapEnabled(false);
    exitIcon->setScale(GeneralSettings::scaleFactor);
    exitIcon->setTint(ColorSettings::navigation_bar_text);
    exitIcon->setPos(screen.width() - scaled(20) - exitIcon->width(), (bar - exitIcon->height()) / 2);
    // A fully transparent fill gives the logout button a tap area 40 design pixels wider than the
    // icon on either side and as high as the title bar. It is added before the icon, which is
    // drawn over it and takes no taps itself.
    auto* kapat = new DisplayObject(QStringLiteral("kapat_btn"));
    kapat->graphics().fillRect(QRectF(exitIcon->x() - scaled(40), 0, exitIcon->width() + scaled(80), bar), Qt::black,
                               0.0);
    kapat->onTap([this] { kapatClick(); });
    addChild(kapat);
    addChild(exitIcon);

    auto* accountIcon = new Asset(QStringLiteral("accountIcon"));
    accountIcon->setTapEnabled(false);
    accountIcon->setScale(GeneralSettings::scaleFactor);
    accountIcon->setTint(ColorSettings::logo_color);
    accountIcon->setPos(scaled(30), bar + scaled(20));
    addChild(accountIcon);
    // The icon's right and bottom edges decide which rows have to start beside it.
    const qreal iconRight = accountIcon->x() + accountIcon->width();
    const qreal iconBottom = accountIcon->y() + accountIcon->height();

    // A throwaway label measures one line in the value font. addRow needs this height through
    // fitRow, so it must be known before the first row is made.
    TextLabel probe;
    probe.setFont(FontSettings::font(FontSettings::semiBoldFont, textSize(VALUE_SIZE)));
    probe.setText(QStringLiteral("A"));
    m_valueLineHeight = probe.textHeight();

    // The order is shared with the texts in updateData, which are matched by index. The password
    // must stay at index 3, where its link looks for it, and the address must stay last, where
    // layOut shortens it. A new row needs a text at the same place in updateData.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("ad_mc"), QStringLiteral("Ad Soyad")},
        {QStringLiteral("sicil_mc"), QStringLiteral("Sicil Numarası")},
        {QStringLiteral("telefon_mc"), QStringLiteral("Telefon Numarası")},
        {QStringLiteral("sifre_mc"), QStringLiteral("Parola")},
        {QStringLiteral("posta_mc"), QStringLiteral("E-Posta Adresi")},
        {QStringLiteral("kan_mc"), QStringLiteral("Kan Grubu")},
        {QStringLiteral("okul_mc"), QStringLiteral("Okul")},
        {QStringLiteral("adres_mc"), QStringLiteral("Adresi")},
    };
    qreal top = bar + scaled(20);
    for (const auto& [name, title] : rows) {
        DisplayObject* row = addRow(name, title, top, iconRight, iconBottom);
        // The height comes from the background that fitRow has just drawn, so it already includes
        // the row's padding.
        top += row->graphics().bounds().height() + scaled(ROW_GAP);
    }
    // Found by the names given in the list above; renaming a row there means renaming it here too.
    sifre_mc = childByName(QStringLiteral("sifre_mc"));
    adres_mc = childByName(QStringLiteral("adres_mc"));

    // The link lies over the password row, which stays one tap target.
    sifre_mc->onTap([this] { sifreDegistirClick(); });
    const qreal passwordWidth = sifre_mc->graphics().bounds().width();
    auto* link = new TextLabel(QStringLiteral("sifre_txt"));
    link->setTapEnabled(false);
    // The label has the row's full width and is aligned right, so the link ends at the row's right
    // edge, opposite the stars.
    CreateTextField::action(link, QStringLiteral("Parolamı Değiştir"), textSize(24), QStringLiteral("right"),
                            FontSettings::semiBoldFont, passwordWidth, 0, 0, 0, ColorSettings::text_blue, false);
    const TextLabel* passwordValue = values.at(3);
    link->setY(passwordValue->y() + (m_valueLineHeight - link->textHeight()) / 2);
    sifre_mc->addChild(link);

    // The offer's place follows the rows above it; layOut sets it once they are filled.
    const qreal buttonWidth = screen.width() - scaled(40);
    // It has no fill yet, so it gets its tap area and its y from the first layOut.
    guncelle_btn = new DisplayObject(QStringLiteral("guncelle_btn"));
    guncelle_btn->setX((screen.width() - buttonWidth) / 2);
    guncelle_btn->onTap([this] { guncelleClick(); });
    addChild(guncelle_btn);
    guncelle_txt = new TextLabel(QStringLiteral("guncelle_txt"));
    guncelle_txt->setTapEnabled(false);
    CreateTextField::action(guncelle_txt, UPDATE_OFFER, textSize(26), QStringLiteral("center"),
                            FontSettings::semiBoldFont, buttonWidth, 0, guncelle_btn->x(), 0, ColorSettings::text_blue);
    addChild(guncelle_txt);
}

DisplayObject* Hesabim::addRow(const QString& name, const QString& title, qreal top, qreal iconRight, qreal iconBottom)
{
    const qreal screenWidth = Stage::current()->size().width();
    // Rows beside the account icon start right of it; the later ones use the page's width.
    const qreal x = top <= iconBottom ? iconRight + scaled(30) : scaled(30);
    // Leaves 30 design pixels free at the right. At scale 1 on a page 640 wide, with the icon
    // ending at 130, a row beside it starts at 160 and is 450 wide; a row below it starts at 30
    // and is 580 wide.
    const qreal width = screenWidth - scaled(30) - x;

    auto* row = new DisplayObject(name);
    row->setPos(x, top);
    addChild(row);
    m_rows.append(row);

    auto* titleLabel = new TextLabel(name + QStringLiteral("_title"));
    titleLabel->setTapEnabled(false);
    CreateTextField::action(titleLabel, title, textSize(TITLE_SIZE), QStringLiteral("left"), FontSettings::regularFont,
                            width, 0, 0, scaled(TITLE_TOP), GREY);
    row->addChild(titleLabel);
    m_titles.append(titleLabel);

    auto* value = new TextLabel(name + QStringLiteral("_txt"));
    value->setTapEnabled(false);
    // Starts empty, directly under the title; updateData writes the text.
    CreateTextField::action(value, QString(), textSize(VALUE_SIZE), QStringLiteral("left"), FontSettings::semiBoldFont,
                            width, 0, 0, titleLabel->y() + titleLabel->textHeight(), DARK);
    row->addChild(value);
    values.append(value);

    // Has to follow the three appends above, because fitRow reads the new row, title and value by
    // this index.
    fitRow(int(m_rows.size()) - 1);
    return row;
}

void Hesabim::fitRow(int i)
{
    // An empty value keeps the height of one line.
    const qreal valueHeight = qMax(values.at(i)->textHeight(), m_valueLineHeight);
    // The width is the title's box width, which addRow set to the row's width, so refitting
    // changes the height alone.
    ColorSettings::textBackground(m_rows.at(i), m_titles.at(i)->boxWidth(),
                                  m_titles.at(i)->textHeight() + valueHeight + scaled(ROW_PADDING));
}

qreal Hesabim::stackRows()
{
    // The first row keeps its place and anchors the others, so stacking again after a text change
    // gives stable positions.
    qreal top = m_rows.first()->y();
    for (int i = 0; i < m_rows.size(); ++i) {
        // The row is fitted before its height is read; otherwise the next row would be placed by
        // the height of the old text.
        fitRow(i);
        m_rows.at(i)->setY(top);
        top += m_rows.at(i)->graphics().bounds().height() + scaled(ROW_GAP);
    }
    // The loop adds a gap after the last row too, and it is taken off here. Rows of 80 and 100
    // with gaps of 20 from y 100 end at 300, not 320.
    return top - scaled(ROW_GAP);
}

// Each row is as tall as its text, so a long value (the address above all) pushes the rows below
// it and the update offer down. The offer's tap area lies between the last row's underline and the
// bottom margin, at most its usual height and never less than its label's. The page does not
// scroll and the offer must stay on it, so an address too long for that is cut after the last
// whole word that leaves room, and ends in an ellipsis.
void Hesabim::layOut()
{
    const QSizeF screen = Stage::current()->size();
    const qreal bottom = screen.height() - scaled(OFFER_MARGIN);
    TextLabel* address = values.last();
    qreal rowsBottom = stackRows();
    // Words are dropped one at a time, and the rows are stacked again after each cut, until the
    // label fits under them. An address already down to one line is left alone, since cutting it
    // further would free no height.
    while (rowsBottom + guncelle_txt->textHeight() > bottom && address->lineCount() > 1) {
        QString text = address->text();
        // Removes the ellipsis of the previous pass, so that they do not pile up. "Gül Sokak No 5"
        // becomes "Gül Sokak No…" and then "Gül Sokak…".
        if (text.endsWith(ELLIPSIS))
            text.chop(ELLIPSIS.size());
        const qsizetype space = text.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
        // With no space left, or just a leading one, there is no whole word to keep. The loop ends
        // with the label as it was, because only the local copy has been changed.
        if (space <= 0)
            break;
        address->setText(text.left(space).trimmed() + ELLIPSIS);
        rowsBottom = stackRows();
    }

    // With the bottom at 1000 and a usual height of 80, rows ending at 850 give a top of 920 and a
    // height of 80. Rows ending at 950 give a top of 950 and a height of 50, or 60 if the label is
    // 60 high.
    const qreal top = qMax(rowsBottom, bottom - scaled(OFFER_HEIGHT));
    const qreal height = qMax(bottom - top, guncelle_txt->textHeight());
    // The area is redrawn on each layout, so the old fill is cleared first.
    guncelle_btn->graphics().clear();
    guncelle_btn->graphics().fillRect(QRectF(0, 0, guncelle_txt->boxWidth(), height), Qt::black, 0.0);
    guncelle_btn->setY(top);
    // The label is a sibling of the tap area, not its child, so it is centred in page coordinates.
    guncelle_txt->setY(top + (height - guncelle_txt->textHeight()) / 2);
}

void Hesabim::initialize()
{
    // The rows are filled and laid out before the page is shown, so old values are not seen.
    updateData();
    Screen::initialize();
}

void Hesabim::updateData()
{
    // In the order of the rows in drawGame. The password is shown as a fixed row of stars, which
    // does not reveal its length.
    const QStringList texts = {User_db::NAME,      User_db::SICIL_NO,  User_db::TELEFON,   QStringLiteral("******"),
                               User_db::E_POSTA,   User_db::KAN_GRUBU, User_db::EDUCATION, User_db::ADRES};
    for (int i = 0; i < values.size(); ++i)
        values.at(i)->setText(texts.at(i));

    // "0" means that no update request is on record, so the offer is shown. With another value the
    // label says that one was sent, and there is nothing to tap.
    if (User_db::PROFILE_UPDATE == QLatin1String("0")) {
        showOffer(true);
    } else {
        guncelle_txt->setText(UPDATE_SENT_EARLIER);
        guncelle_txt->setColor(GREY);
        guncelle_btn->setVisible(false);
    }

    // Comes last because the row heights and the offer's place depend on the texts just set, the
    // offer label's included.
    layOut();
}

void Hesabim::showOffer(bool offered)
{
    // With false, just the tap area is hidden; the label keeps its text and colour.
    if (offered) {
        guncelle_txt->setText(UPDATE_OFFER);
        guncelle_txt->setColor(ColorSettings::text_blue);
    }
    guncelle_btn->setVisible(offered);
}

void Hesabim::guncelleClick()
{
    const QString send = QStringLiteral("Güncelleme İsteği Gönder");
    QPointer<Hesabim> self(this);
    Dialogs::confirm(Dialogs::WARNING_TITLE,
                     QStringLiteral("Profil bilgilerinizin güncel olmadığını düşünüyorsanız, bize güncelleme isteği "
                                    "gönderebilirsiniz. Şube yetkililerimiz talebiniz doğrultusunda sizinle iletişim "
                                    "kuracaktır."),
                     send, QStringLiteral("Vazgeç"),
                     [self](Dialogs::Answer answer) {
                         // The page may be gone by the time the member answers, so the guarded
                         // pointer is checked before the request is made.
                         if (self && answer == Dialogs::Answer::Yes)
                             self->gucelleService();
                     },
                     Dialogs::WithoutDialogs::AnswerYes);
}

void Hesabim::gucelleService()
{
    guncelle_txt->setText(UPDATE_SENDING);
    // Hidden while the request runs, so a second tap cannot send another one.
    guncelle_btn->setVisible(false);
    // The login's: a reply after the page was left still sets the label and the flag, but never
    // for the next member.
    PhpData::request(
        login().receiver(),
        HomeClient::profileUpdate(User_db::IDENT_ID),
        [this](const QString&) {
            // Whatever the service answers, the request has reached the branch.
            User_db::PROFILE_UPDATE = QStringLiteral("1");
            // The flag set above keeps the offer away at later openings; the label shows the
            // result on the page as it is now.
            guncelle_txt->setText(UPDATE_SENT);
            guncelle_txt->setColor(GREY);
            // A reopened page may be offering the request again meanwhile; once sent, it is not.
            guncelle_btn->setVisible(false);
        },
        [this] { hesabimError(); });
}

void Hesabim::hesabimError()
{
    // The order matters: updateData hides the offer when the flag is not "0", so showOffer comes
    // last and lets the member try again.
    updateData();
    Dialogs::connectionFailed();
    showOffer(true);
}

void Hesabim::kapatClick()
{
    const QString logout = QStringLiteral("Oturumu Kapat");
    QPointer<Hesabim> self(this);
    Dialogs::confirm(Dialogs::WARNING_TITLE, QStringLiteral("Oturumu kapatmak istediğinizden emin misiniz?"), logout,
                     QStringLiteral("Vazgeç"),
                     [self](Dialogs::Answer answer) {
                         if (self && answer == Dialogs::Answer::Yes)
                             self->oturumuKapat();
                     },
                     Dialogs::WithoutDialogs::AnswerYes);
}

// The page does not end the session itself; it sends the event and leaves the work to whoever
// handles it.
void Hesabim::oturumuKapat() { NavigationEvent::send(this, NavigationId::OturumuKapat); }

void Hesabim::sifreDegistirClick() { NavigationEvent::send(this, NavigationId::ParolaDegistir); }
