/*
 * Builds a two-field form and sends its contents to the membership service. drawGame creates the
 * fields that stageTextLoader then configures, so the drawing has to come first. A tap on the
 * button runs gonderClick, which checks both texts before sending; the reply goes to gonderReply,
 * whose return value says whether the inputs come back.
 */
#include "screens/ActivationCode.h"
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

ActivationCode::ActivationCode() : FormScreen(QStringLiteral("ActivationCode"), QStringLiteral("Aktivasyon Gönder")) {}

ActivationCode::~ActivationCode() = default;

void ActivationCode::drawGame()
{
    const QRectF sicilBox = fieldBox(drawEntryFrame(QStringLiteral("Aktivasyon Kodu"), QStringLiteral("registerIcon")));
    m_sicil = addField(QStringLiteral("sicil_bg"), sicilBox, QStringLiteral("TC Kimlik No"));
    m_sicil->placeholder()->setName(QStringLiteral("sicil_txt"));
    // The same box moved down by its own height, so the two fields touch: a first box from 300 to
    // 390 puts the second at 390 to 480 and, at a scale of 1, the button at 520.
    const QRectF postaBox = sicilBox.translated(0, sicilBox.height());
    m_posta = addField(QStringLiteral("posta_bg"), postaBox, QStringLiteral("E-Posta"));
    m_posta->placeholder()->setName(QStringLiteral("posta_txt"));

    const qreal buttonTop = postaBox.bottom() + scaled(40);
    addSendButton(QStringLiteral("giris_btn"), buttonTop, QStringLiteral("Tekrar Gönder"), ColorSettings::button_blue)
        ->onTap([this] { gonderClick(); });
    addHint(QStringLiteral("Aktivasyon kodu gereksiz posta kutusuna düşmüş olabilir.\n\nLütfen tüm "
                           "postalarınızı kontrol ettiğinizden emin olunuz."),
            buttonTop + buttonHeight() + scaled(30));
}

void ActivationCode::stageTextLoader()
{
    FormField::Setup sicil = fieldSetup();
    sicil.keyboard = NativeTextField::Keyboard::Number;
    // Letters too: this page takes the number as the member types it, unlike the login screen.
    sicil.restrict = QStringLiteral("a-zA-Z0-9");
    sicil.maxChars = 50;
    m_sicil->setUp(sicil);

    // Copied after maxChars is set, so the address field takes the limit of 50 as well; only the
    // keyboard and the character set differ.
    FormField::Setup posta = sicil;
    posta.keyboard = NativeTextField::Keyboard::Email;
    // The copied set has neither "@" nor a dot, which e-mail addresses are written with.
    posta.restrict.clear();
    m_posta->setUp(posta);
}

void ActivationCode::gonderClick()
{
    // Only emptiness is tested here, so a text such as "12" goes on to the service. The first
    // check that fails ends the tap, with one message and no request.
    if (m_sicil->text().isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Lütfen TC Kimlik numaranızı giriniz."), Dialogs::OK);
        return;
    }
    if (!FormatUtil::isValidEmail(m_posta->text())) {
        Dialogs::alert(Dialogs::INFO_TITLE, QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."), Dialogs::OK);
        return;
    }
    // The login's: the overlay keeps the member here until the reply, which acts whenever it comes.
    waitRequest(login(), QStringLiteral("Aktivasyon Kodu Gönderiliyor\n\nLütfen Bekleyiniz."),
                MembershipClient::sendActivationKey(m_sicil->text(), m_posta->text()),
                [this](const QString& reply) { return gonderReply(reply); });
}

ServiceScreen::AfterReply ActivationCode::gonderReply(const QString& reply)
{
    if (reply == MembershipClient::ACTIVATION_SENT) {
        closeAfterMessage(QStringLiteral("Az önce E-Posta adresinize bir aktivasyon linki gönderdik. Uygulamayı "
                                         "kullanabilmeniz için, aktivasyon linkine tıklayarak hesabınızı "
                                         "doğrulamanız gerekmektedir."));
        return AfterReply::KeepInputsHidden;
    }
    // A reply that is neither of the two constants ends here as an unexpected error. The inputs
    // then return, so the member can correct them and try again.
    Dialogs::alert(Dialogs::WARNING_TITLE,
                   reply == MembershipClient::ACTIVATION_NO_RECORD
                       ? QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen tekrar deneyiniz.")
                       : Dialogs::UNEXPECTED_ERROR,
                   Dialogs::OK);
    return AfterReply::ShowInputs;
}
