#include "screens/Forgot.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/MembershipClient.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
}  // namespace

Forgot::Forgot() : FormScreen(QStringLiteral("Forgot"), QStringLiteral("Parolamı Unuttum")) {}

Forgot::~Forgot() = default;

void Forgot::drawGame()
{
    const QRectF box = fieldBox(drawEntryFrame(QStringLiteral("Parolamı Unuttum"), QStringLiteral("forgotIcon")));
    m_user = addField(QStringLiteral("user_bg"), box, QStringLiteral("E-Posta"));
    m_user->placeholder()->setName(QStringLiteral("user_txt"));

    const qreal buttonTop = box.bottom() + scaled(40);
    addSendButton(QStringLiteral("giris_btn"), buttonTop, QStringLiteral("Parolamı Gönder"), ColorSettings::button_blue)
        ->onTap([this] { girisClick(); });
    addHint(QStringLiteral("Lütfen üye olurken kullanmış olduğunuz e-posta adresini giriniz. "
                           "Parolanız e-posta adresine gönderilecektir."),
            buttonTop + buttonHeight() + scaled(30));
}

void Forgot::stageTextLoader()
{
    FormField::Setup user = fieldSetup();
    user.keyboard = NativeTextField::Keyboard::Email;
    user.maxChars = 50;
    m_user->setUp(user);
}

void Forgot::girisClick()
{
    if (!FormatUtil::isValidEmail(m_user->text())) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."), Dialogs::OK);
        return;
    }
    // The login's: the overlay keeps the member here until the reply, which acts whenever it comes.
    waitRequest(login(), QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."),
                MembershipClient::forgot(m_user->text()),
                [this](const QString& reply) { return forgotReply(reply); });
}

ServiceScreen::AfterReply Forgot::forgotReply(const QString& reply)
{
    if (reply == MembershipClient::PASSWORD_SENT) {
        closeAfterMessage(QStringLiteral("Parolanız E-Posta adresine gönderildi."));
        return AfterReply::KeepInputsHidden;
    }
    Dialogs::alert(Dialogs::WARNING_TITLE,
                   reply == MembershipClient::FORGOT_NO_RECORD
                       ? QStringLiteral("Üye veritabanımızda kaydınız bulunmamaktadır.")
                       : Dialogs::UNEXPECTED_ERROR,
                   Dialogs::OK);
    return AfterReply::ShowInputs;
}
