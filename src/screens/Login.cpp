/*
 * Draws the sign-in page, checks that both inputs are filled and sends them to the membership
 * service. drawGame creates the fields and the link that stageTextLoader then configures.
 * girisClick stores the credentials in User_db and posts them, and loginReply turns the answer
 * into a navigation, a message or a question. One of those questions leads to cihazDegisikligi,
 * which sends a second request for the same account.
 */
#include "screens/Login.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/MembershipClient.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

Login::Login() : FormScreen(QStringLiteral("Login"), QStringLiteral("Login")) {}

Login::~Login() = default;

void Login::drawGame()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::entryBand(this, QStringLiteral("Üye Girişi"));

    // The logo with the chamber's name beside it; on a narrow screen both move left so the name fits.
    auto* logo = new Asset(QStringLiteral("logo_mc"), QStringLiteral("logo_mc"));
    logo->setTapEnabled(false);
    logo->setScale(s);
    logo->setPos(70 * s, (ScreenFrame::ENTRY_BAND_HEIGHT + 25) * s);
    addChild(logo);
    auto* name = new TextLabel(QStringLiteral("logo_txt"));
    name->setTapEnabled(false);
    // Created at the origin because its place depends on its measured text width, which is known
    // only afterwards.
    CreateTextField::action(name, QStringLiteral("KELTA\nDORANE ODASI\nVESKAR ŞUBESİ"), 35 * s, QStringLiteral("left"),
                            FontSettings::semiBoldFont, screen.width(), 0, 0, 0, ColorSettings::logo_color, false);
    // At scale 1 on a screen 640 wide, a logo of 150 and a name of 450 would end at 70 + 150 + 5 +
    // 450 = 675, so the logo moves to 20 and the name ends at 625. The name is placed after this
    // check because its position follows the logo's.
    if (logo->x() + logo->width() + 5 * s + name->textWidth() > screen.width())
        logo->setX(20 * s);
    name->setPos(logo->x() + logo->width() + 5 * s, logo->y() + (logo->height() - name->textHeight()) / 2);
    addChild(name);

    // Both boxes are placed from the middle of the screen: at scale 1 and a height of 1136,
    // fieldBox is given 568 - 200 = 368.
    const QRectF identityBox = fieldBox(screen.height() / 2 - 200 * s);
    const qreal boxWidth = identityBox.width();
    const qreal boxHeight = identityBox.height();
    m_identity = addField(QStringLiteral("tc_bg"), identityBox, QStringLiteral("TC Kimlik No"));
    // Shifted by exactly one box height, so the two boxes touch without a gap.
    const QRectF passwordBox = identityBox.translated(0, boxHeight);
    m_password = addField(QStringLiteral("parola_bg"), passwordBox, QStringLiteral("Parola"));
    // The forgotten-password link lies over the password box: where the tap lands decides.
    m_password->box()->onTapAt([this](const QPointF& at) {
        // The link is created further down, but this runs only on a tap, when it already exists. A
        // tap to the left of the link's edge does nothing here.
        if (at.x() > m_forgotLink->scenePos().x())
            NavigationEvent::send(this, NavigationId::ForgotStart);
    });

    m_forgotLink = new TextLabel(QStringLiteral("forgot_txt"));
    // The link takes no taps itself, so that they reach the password box, whose handler tells the
    // two apart.
    m_forgotLink->setTapEnabled(false);
    CreateTextField::action(m_forgotLink, QStringLiteral("Unuttunuz mu?"), 28 * s, QStringLiteral("left"),
                            FontSettings::semiBoldFont, boxWidth, 0, 0, 0, ColorSettings::text_blue, false);
    // The label was made as wide as the whole box; it is cut to its text before being set against
    // the box's right edge.
    m_forgotLink->setBoxWidth(m_forgotLink->textWidth());
    m_forgotLink->setPos(passwordBox.right() - m_forgotLink->textWidth(),
                         passwordBox.y() + (boxHeight - m_forgotLink->textHeight()) / 2);
    addChild(m_forgotLink);

    const qreal loginTop = passwordBox.bottom() + 40 * s;
    addSendButton(QStringLiteral("giris_btn"), loginTop, QStringLiteral("Giriş Yapın"), ColorSettings::logo_color)
        ->onTap([this] { girisClick(); });
    // Stacked from the first button's top: one button height plus a gap of 30 design pixels.
    addSendButton(QStringLiteral("uye_btn"), loginTop + buttonHeight() + 30 * s, QStringLiteral("Üye Ol"),
                  ColorSettings::button_blue)
        ->onTap([this] { NavigationEvent::send(this, NavigationId::RegisterStart); });
}

// Needs drawGame to have run, since it configures the fields made there and measures the link.
void Login::stageTextLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    FormField::Setup identity;
    identity.fontSize = 32 * s;
    identity.keyboard = NativeTextField::Keyboard::Number;
    identity.restrict = QStringLiteral("0-9");
    identity.maxChars = 12;
    identity.top = FormField::Top::HalfLineAboveMiddle;
    m_identity->setUp(identity);

    // Starts as a copy, so the font size and the vertical placement stay the same for both fields;
    // only what differs is set below. At scale 1, a link 180 wide makes this input 180 + 25 = 205
    // narrower.
    FormField::Setup password = identity;
    password.keyboard = NativeTextField::Keyboard::Default;
    password.restrict = QStringLiteral("a-zA-Z0-9");
    password.maxChars = 15;
    password.masked = true;
    // The field stops short of the link so that the link stays tappable.
    password.widthLess = m_forgotLink->textWidth() + 25 * s;
    m_password->setUp(password);
}

void Login::girisClick()
{
    const QString identId = m_identity->text();
    const QString password = m_password->text();
    // Returns before User_db is touched, so an incomplete form leaves the stored credentials as
    // they were.
    if (identId.isEmpty() || password.isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."),
                       Dialogs::OK);
        return;
    }
    // Set before the reply is known, because cihazDegisikligi takes the identity number from here
    // rather than from the field. PasswordChange likewise compares the old password with PASS.
    User_db::IDENT_ID = identId;
    User_db::PASS = password;
    // The login's (of whoever logs in next): the overlay keeps the member here until the reply,
    // which acts whenever it comes, as the screen has no later opening to confuse it with.
    waitRequest(login(), QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz."),
                MembershipClient::login(User_db::DEVICE_ID, User_db::TOKEN, identId, password),
                [this](const QString& reply) { return loginReply(reply); });
}

// Compares the whole reply with the known answers in turn. One that matches none of them ends in
// the last branch, which tells the member that the entered details look wrong.
ServiceScreen::AfterReply Login::loginReply(const QString& reply)
{
    if (reply == MembershipClient::LOGGED_IN) {
        NavigationEvent::send(this, NavigationId::LoginSuccess);
        // The login succeeded and the app moves on, so the inputs are not brought back over the
        // page. The other outcomes share the return at the end, which shows them again for another
        // try.
        return AfterReply::KeepInputsHidden;
    }
    if (reply == MembershipClient::LOGIN_MAINTENANCE) {
        Dialogs::alert(Dialogs::WARNING_TITLE,
                       QStringLiteral("Sizlere daha iyi hizmet verebilmek için bakım çalışması yapıyoruz. Lütfen daha "
                                      "sonra tekrar deneyiniz."),
                       QStringLiteral("Kapat"));
    } else if (reply == MembershipClient::LOGIN_NOT_MEMBER) {
        Dialogs::confirm(
            Dialogs::WARNING_TITLE,
            QStringLiteral("Veritabanımızda kaydınız bulunamadı. Lütfen giriş yapmadan önce kaydınızı yapınız."),
            QStringLiteral("Kayıt Ol"), QStringLiteral("Kapat"),
            [this](Dialogs::Answer answer) {
                // The answer arrives through this callback; any answer but Yes leaves the member
                // on the login page.
                if (answer == Dialogs::Answer::Yes)
                    NavigationEvent::send(this, NavigationId::RegisterStart);
            },
            Dialogs::WithoutDialogs::AnswerYes);
    } else if (reply == MembershipClient::LOGIN_ACTIVATION_PENDING) {
        Dialogs::confirm(Dialogs::WARNING_TITLE,
                         QStringLiteral("Lütfen E-Posta adresinize gönderilen aktivasyon linkine tıklayınız. Eğer "
                                        "aktivasyon postası hala gelmediyse tekrar istekte bulununuz."),
                         QStringLiteral("Aktivasyon Maili Tekrar Gönder"), QStringLiteral("Kapat"),
                         [this](Dialogs::Answer answer) {
                             if (answer == Dialogs::Answer::Yes)
                                 NavigationEvent::send(this, NavigationId::AktivasyonStart);
                         },
                         Dialogs::WithoutDialogs::AnswerYes);
    } else if (reply == MembershipClient::LOGIN_OTHER_DEVICE) {
        Dialogs::confirm(Dialogs::WARNING_TITLE,
                         QStringLiteral("Bu hesap başka bir cihazda etkin görünüyor. Cihaz değişikliği talebinde "
                                        "bulunmak istiyor musunuz?"),
                         QStringLiteral("Evet"), QStringLiteral("Hayır"),
                         [this](Dialogs::Answer answer) {
                             // The two questions above pass AnswerYes as their last argument, this
                             // one DoNothing: a request that reaches the administrator should come
                             // from the member's own yes.
                             if (answer == Dialogs::Answer::Yes)
                                 cihazDegisikligi();
                         },
                         Dialogs::WithoutDialogs::DoNothing);
    } else {
        Dialogs::alert(Dialogs::WARNING_TITLE,
                       QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş "
                                      "yapınız."),
                       Dialogs::OK);
    }
    return AfterReply::ShowInputs;
}

// Reached from the yes to the other-device question. The identity number is the one girisClick
// stored for that attempt, so later edits in the field do not change which account is meant.
void Login::cihazDegisikligi()
{
    // The login's (of whoever logs in next): the overlay keeps the member here until the reply,
    // which acts whenever it comes, as the screen has no later opening to confuse it with.
    waitRequest(login(), QStringLiteral("Talebiniz gönderiliyor\n\nLütfen Bekleyiniz."),
                MembershipClient::changeDevice(User_db::DEVICE_ID, User_db::IDENT_ID),
                [](const QString& reply) {
                    // Success and failure differ only in the message; neither logs the member in
                    // nor leaves the page.
                    if (reply == MembershipClient::DEVICE_CHANGE_SENT)
                        Dialogs::alert(Dialogs::WARNING_TITLE,
                                       QStringLiteral("Cihaz değişikliği talebiniz sistem yöneticisine iletildi. En "
                                                      "kısa sürede sizinle iletişime geçilecektir."),
                                       Dialogs::OK);
                    else
                        Dialogs::alert(Dialogs::WARNING_TITLE, Dialogs::UNEXPECTED_ERROR, Dialogs::OK);
                    // The member is still not logged in, so the inputs return whichever message
                    // was shown.
                    return AfterReply::ShowInputs;
                });
}
