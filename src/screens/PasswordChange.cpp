/*
 * Lets the member replace the password. gonderClick checks the inputs on the device before it
 * sends anything, and chpwdReply stores the new password in memory and on the device only after
 * the service has confirmed it. The value sent travels with the request to the reply, so both
 * steps work on the same text.
 */
#include "screens/PasswordChange.h"
#include "data/User_db.h"
#include "net/service/MembershipClient.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "utils/AppSharedObject.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
}  // namespace

PasswordChange::PasswordChange() : FormScreen(QStringLiteral("PasswordChange")) {}

PasswordChange::~PasswordChange() = default;

void PasswordChange::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    // The white page covers the account page beneath and takes its taps.
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("Parola Değiştir"), [this] { backClick(); });

    ScreenFrame::centredIcon(this, QStringLiteral("passIcon"), scaled(ScreenFrame::TITLE_BAR_HEIGHT + 40));

    // With a height of 1136, a field height of 100 and scale 1, the first box starts at 568 - 100
    // - 60 = 408, the second at 508, and the button at 608 + 40 = 648.
    const QRectF userBox = fieldBox(screen.height() / 2 - fieldHeight() - scaled(60));
    m_user = addField(QStringLiteral("user_bg"), userBox, QStringLiteral("Eski Parolanızı Yazınız"));
    m_user->placeholder()->setName(QStringLiteral("user_txt"));
    m_user->box()->onTap([this] { m_user->field()->assignFocus(); });
    const QRectF parolaBox = userBox.translated(0, userBox.height());
    m_parola = addField(QStringLiteral("parola_bg"), parolaBox, QStringLiteral("Yeni Parolanızı Yazınız"));
    m_parola->placeholder()->setName(QStringLiteral("parola_txt"));
    m_parola->box()->onTap([this] { m_parola->field()->assignFocus(); });

    addSendButton(QStringLiteral("giris_btn"), parolaBox.bottom() + scaled(40), QStringLiteral("Parolayı Değiştir"),
                  ColorSettings::button_blue)
        ->onTap([this] { gonderClick(); });
}

void PasswordChange::stageTextLoader()
{
    FormField::Setup password = fieldSetup();
    password.restrict = QStringLiteral("a-zA-Z0-9");
    password.maxChars = 15;
    password.masked = true;
    // Both inputs share one setup, so the old and the new password follow the same character set
    // and length.
    m_user->setUp(password);
    m_parola->setUp(password);
}

void PasswordChange::gonderClick()
{
    if (m_user->text().isEmpty() || m_parola->text().isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."), Dialogs::OK);
        return;
    }
    // An exact comparison with the password held in memory since the login; a mismatch ends here
    // without a request.
    if (m_user->text() != User_db::PASS) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Eski parolanızı yanlış girdiğiniz."), Dialogs::OK);
        return;
    }
    // Copied now because the reply comes later: what is stored then must be what was sent,
    // whatever the field holds by that time.
    const QString password = m_parola->text();
    // The login's: a late success still stores the new password, but never the next member's.
    waitRequest(login(), QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."),
                MembershipClient::changePassword(User_db::IDENT_ID, password),
                [this, password](const QString& reply) { return chpwdReply(reply, password); });
}

ServiceScreen::AfterReply PasswordChange::chpwdReply(const QString& reply, const QString& password)
{
    // Any other reply leaves both the password in memory and the stored one unchanged, and the
    // page stays open for another try.
    if (reply != MembershipClient::PASSWORD_CHANGED) {
        Dialogs::alert(Dialogs::WARNING_TITLE,
                       QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş "
                                      "yapınız."),
                       Dialogs::OK);
        return AfterReply::ShowInputs;
    }
    // Stored even when the page was closed while the change was on its way: the service has the
    // new password now.
    User_db::PASS = password;
    // The password lives only in the device's protected store, never in the plain one.
    AppSharedObject::save(AppSharedObject::USER_PASS, password);
    // Comes after both copies are updated, so a further change is checked against the new
    // password.
    closeAfterMessage(QStringLiteral("Şifreniz başarıyla değiştirildi."));
    return AfterReply::KeepInputsHidden;
}
