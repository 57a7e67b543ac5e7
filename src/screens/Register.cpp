/*
 * Lays out the sign-up form, checks it when the send button is tapped, posts it and turns the
 * service's reply into a message. drawGame has to run before stageTextLoader, which sets up the
 * inputs of the fields drawGame creates. While the agreement overlay is open the inputs are
 * hidden, and closing it brings them back. Two pieces of display state follow the inputs: the
 * notice, which shifts the lower half of the form while it shows, and the eye icons, which are
 * worked out afresh from the password's input.
 */
#include "screens/Register.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/MembershipClient.h"
#include "objects/Checkbox.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"

namespace {

const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
}  // namespace

Register::Register() : FormScreen(QStringLiteral("Register"), QStringLiteral("Kayit Ol")) {}

Register::~Register() = default;

// Places the parts downward from the identity box, so a change of one height carries on to what
// stands below it. The notice and the password box start out in the same strip, and showNotice
// makes the room when the notice is needed.
void Register::drawGame()
{
    const QRectF tcBox = fieldBox(drawEntryFrame(QStringLiteral("Üye Ol"), QStringLiteral("registerIcon")));
    const qreal boxX = tcBox.x();
    const qreal boxWidth = tcBox.width();
    const qreal boxHeight = tcBox.height();
    const qreal tcTop = tcBox.y();
    m_tc = addField(QStringLiteral("tc_bg"), tcBox, QStringLiteral("TC Kimlik No"));
    m_posta = addField(QStringLiteral("posta_bg"), tcBox.translated(0, boxHeight), QStringLiteral("E-Posta"));

    uyari_mc = new DisplayObject(QStringLiteral("uyari_mc"));
    uyari_mc->setTapEnabled(false);
    uyari_mc->graphics().fillRect(QRectF(0, 0, boxWidth, boxHeight), ColorSettings::button_red);
    auto* notice = new TextLabel(QStringLiteral("uyari_txt"));
    notice->setTapEnabled(false);
    CreateTextField::action(notice, QStringLiteral("Önemli Uyarı: Lütfen odaya kayıtlı E-Posta adresinizi giriniz."),
                            textSize(25), QStringLiteral("center"), FontSettings::semiBoldFont, boxWidth - scaled(20),
                            0, scaled(10), 0, Qt::white);
    notice->setY((boxHeight - notice->textHeight()) / 2);
    uyari_mc->addChild(notice);
    // At scale 1, with tcTop 200 and boxes 100 high, the password box starts at 400 and the notice
    // at 410. The notice then ends at 510, which is where showNotice moves the password box.
    uyari_mc->setPos(boxX, tcTop + 2 * boxHeight + scaled(10));
    uyari_mc->setVisible(false);
    addChild(uyari_mc);

    const qreal parolaTop = tcTop + 2 * boxHeight;
    m_parola = addField(QStringLiteral("parola_bg"), tcBox.translated(0, 2 * boxHeight), QStringLiteral("Parola"));
    // The input is narrower than its box by the strip kept for the eye icons, so a tap on the box
    // itself has to bring the focus to the input too.
    m_parola->box()->onTap([this] { m_parola->field()->assignFocus(); });

    check_mc = new Checkbox(QStringLiteral("check_mc"));
    // One tap target for the whole box, whatever its frame draws.
    check_mc->setTapChildren(false);
    check_mc->onTap([this] { check_mc->update(); });
    addChild(check_mc);
    check_mc->setPos(boxX, parolaTop + boxHeight + scaled(40));

    check_txt = new TextLabel(QStringLiteral("check_txt"));
    CreateTextField::action(check_txt, QStringLiteral("Kullanıcı Sözleşmesini Okudum."), textSize(30),
                            QStringLiteral("left"), FontSettings::regularFont, boxWidth - check_mc->width() - scaled(20),
                            0, 0, 0, ColorSettings::text_blue, false);
    // Centres the label on the checkbox: a label 30 high beside a checkbox 40 high starts 5 below
    // the checkbox's top.
    check_txt->setPos(check_mc->x() + check_mc->width() + scaled(20),
                      check_mc->y() + (check_mc->height() - check_txt->textHeight()) / 2);
    check_txt->onTap([this] { agreementStart(); });
    addChild(check_txt);

    giris_btn = addSendButton(QStringLiteral("giris_btn"), check_mc->y() + check_mc->height() + scaled(40),
                              QStringLiteral("Kaydı Bitir"), ColorSettings::button_blue);
    giris_btn->onTap([this] { kayitClick(); });

    // Drawn last, so that the eye icons lie above everything else of the form.
    showPassIcon = new Asset(QStringLiteral("showPassIcon"));
    showPassIcon->onTap([this] { setPasswordMasked(false); });
    showPassFillIcon = new Asset(QStringLiteral("showPassFillIcon"));
    showPassFillIcon->onTap([this] { setPasswordMasked(true); });
    // Both icons take the same place at the right end of the password box and start hidden;
    // updateEyeIcons shows at most one of them.
    for (Asset* eye : {showPassIcon, showPassFillIcon}) {
        eye->setScale(GeneralSettings::scaleFactor);
        eye->setPos(boxX + boxWidth - eye->width() - scaled(10), parolaTop + (boxHeight - eye->height()) / 2);
        eye->setVisible(false);
        addChild(eye);
    }
}

void Register::stageTextLoader()
{
    FormField::Setup identity = fieldSetup();
    identity.keyboard = NativeTextField::Keyboard::Number;
    identity.restrict = QStringLiteral("0-9");
    identity.maxChars = 11;
    identity.top = FormField::Top::HalfLineAboveMiddle;
    // Half as high again as the login screen's fields.
    identity.heightScale = 1.5;
    m_tc->setUp(identity);

    // A copy of the identity's setup, so the place and height are written once and only the
    // differences follow. Without the clear, the e-mail would keep the digits-only restriction.
    FormField::Setup email = identity;
    email.keyboard = NativeTextField::Keyboard::Email;
    email.restrict.clear();
    email.maxChars = 50;
    m_posta->setUp(email);
    m_posta->onFocusIn = [this] { showNotice(true); };
    m_posta->onFocusOut = [this] { showNotice(false); };

    FormField::Setup password = identity;
    password.keyboard = NativeTextField::Keyboard::Default;
    password.restrict = QStringLiteral("a-zA-Z0-9");
    password.maxChars = 15;
    password.masked = true;
    // The eye icons keep the right end of the password box free.
    password.widthLess = scaled(80);
    m_parola->setUp(password);
    m_parola->onChange = [this] { updateEyeIcons(); };
}

void Register::agreementClose()
{
    showInputs();
    // update() flips the tick, so a box that is already ticked must be left alone, or closing the
    // agreement would untick it.
    if (!check_mc->check)
        check_mc->update();
}

void Register::resetFields()
{
    // Also moves the lower half of the form back up if the notice was showing; otherwise it does
    // nothing.
    showNotice(false);
    FormScreen::resetFields();
    setPasswordMasked(true);
    if (check_mc->check)
        check_mc->update();
}

void Register::setInputsVisible(bool visible)
{
    FormScreen::setInputsVisible(visible);
    // Has to follow the base call, because the icons are decided from the input's visibility,
    // which that call changes.
    updateEyeIcons();
}

void Register::setPasswordMasked(bool masked)
{
    m_parola->field()->setDisplayAsPassword(masked);
    updateEyeIcons();
}

// Works from the input's present state alone, so it can be called after any change. With "abc1"
// typed and masked, showPassIcon shows; its tap unmasks the text and showPassFillIcon takes its
// place. With the text empty or the input hidden, neither shows.
void Register::updateEyeIcons()
{
    // The icons belong to the password's input and are never shown without it.
    const bool filled = m_parola->field()->isVisible() && !m_parola->text().isEmpty();
    const bool masked = m_parola->field()->displayAsPassword();
    showPassIcon->setVisible(filled && masked);
    showPassFillIcon->setVisible(filled && !masked);
}

void Register::showNotice(bool shown)
{
    // The moves below are relative, so a repeated call must change nothing: a second show would
    // push the lower half down again, and a hide without a show would pull it up over the e-mail
    // box.
    if (shown == m_noticeShown)
        return;
    m_noticeShown = shown;
    uyari_mc->setVisible(shown);
    const qreal dy = (shown ? 1 : -1) * (uyari_mc->height() + scaled(10));
    m_parola->moveBy(dy);
    // A part added below the notice has to be listed here, or it stays behind when the others
    // move.
    for (DisplayObject* below :
         std::initializer_list<DisplayObject*>{showPassIcon, showPassFillIcon, check_mc, check_txt, giris_btn})
        below->setY(below->y() + dy);
}

void Register::agreementStart()
{
    // The inputs go before the overlay is asked for. They return through showInputs, which acts
    // only while this screen is visible and no request is waiting.
    setInputsVisible(false);
    NavigationEvent::send(this, NavigationId::AgreementStart);
}

void Register::kayitClick()
{
    QString problem;
    // The first rule that fails gives the message, in the order of the form, so one alert comes up
    // at a time. A password of "abc" is turned down and "abc1" passes; the upper limit of 15 is
    // set on the input in stageTextLoader.
    if (m_tc->text().isEmpty())
        problem = QStringLiteral("Lütfen TC Kimlik numaranızı giriniz.");
    else if (!FormatUtil::isValidEmail(m_posta->text()))
        problem = QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.");
    else if (m_parola->text().size() < 4)
        problem = QStringLiteral("Lütfen en az 4 karakterli bir parola belirleyiniz.");
    else if (!check_mc->check)
        problem = QStringLiteral("Kullanıcı sözleşmesini onaylamadan kayıt olamazsınız.");
    if (!problem.isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE, problem, Dialogs::OK);
        return;
    }

    // The login's: the overlay keeps the member here until the reply, which acts whenever it comes.
    waitRequest(login(), QStringLiteral("Kaydınız Yapılıyor\n\nLütfen Bekleyiniz."),
                MembershipClient::registerMember(User_db::DEVICE_ID, User_db::TOKEN, m_tc->text(), m_posta->text(),
                                                 m_parola->text()),
                [this](const QString& reply) { return registerReply(reply); });
}

// The result tells waitRequest what becomes of the inputs: they stay hidden after a success, since
// the form closes, and come back after any other reply so that the entries can be corrected. A
// failed connection does not get here; waitRequest reports it and shows the inputs itself.
ServiceScreen::AfterReply Register::registerReply(const QString& reply)
{
    if (reply == MembershipClient::REGISTERED) {
        closeAfterMessage(QStringLiteral("E-Posta adresinize aktivasyon bağlantısı gönderildi. Aktivasyon "
                                         "bağlantısına tıkladıktan sonra sisteme giriş yapabilirsiniz."));
        return AfterReply::KeepInputsHidden;
    }
    // These two stand when the reply matches none of the codes below.
    QString title = Dialogs::WARNING_TITLE;
    QString message = Dialogs::UNEXPECTED_ERROR;
    if (reply == MembershipClient::REGISTER_NO_RECORD) {
        message = QStringLiteral("Üye veritabanımızda kaydınız bulunamadı. Lütfen Oda yöneticileri ile iletişime "
                                 "geçiniz.");
    } else if (reply == MembershipClient::REGISTER_ACTIVATION_SENT) {
        message = QStringLiteral("Aktivasyon maili gönderildi. Lütfen E-posta adresinizi kontrol ediniz.");
    } else if (reply == MembershipClient::ALREADY_REGISTERED) {
        message = QStringLiteral("Sisteme kayıtlı görünüyorsunuz. Lütfen giriş yapmayı deneyiniz.");
    } else if (reply == MembershipClient::REGISTER_EMAIL_MISMATCH) {
        title = QStringLiteral("Önemli Uyarı");
        message = QStringLiteral("Girmiş olduğunuz e-mail adresi zuk veritabanında kayıtlı e-mail adresi ile "
                                 "uyuşmuyor. Lütfen kayıtlı e-mail adresinizi giriniz.");
    }
    Dialogs::alert(title, message, Dialogs::OK);
    return AfterReply::ShowInputs;
}
