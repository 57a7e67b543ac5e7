#include "screens/Forgot.h"
#include "analytics/AnalyticsHelper.h"
#include "crypto/Crypto.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
}  // namespace

Forgot::Forgot() : DisplayObject(QStringLiteral("Forgot")) {}

Forgot::~Forgot() = default;

void Forgot::addedToStage()
{
    drawGame();
    stageTextLoader();
    ScreenFrame::routeTaps(this, [this](const QString& name) { touchBegan(name); });
}

void Forgot::drawGame()
{
    const qreal width = Stage::current()->size().width();
    ScreenFrame::entryBand(this, QStringLiteral("Parolamı Unuttum"), true);

    const Asset* icon = ScreenFrame::centredIcon(this, QStringLiteral("forgotIcon"), scaled(ScreenFrame::ENTRY_BAND_HEIGHT + 25));

    const qreal boxWidth = width - scaled(140);
    const qreal boxHeight = scaled(100);
    const qreal boxX = (width - boxWidth) / 2;
    const qreal top = icon->y() + icon->height() + scaled(75);
    m_user = std::make_unique<FormField>(this, QStringLiteral("user_bg"), QRectF(boxX, top, boxWidth, boxHeight),
                                         QStringLiteral("E-Posta"), textSize(30));
    m_user->placeholder()->setName(QStringLiteral("user_txt"));

    const QRectF button(boxX, top + boxHeight + scaled(40), boxWidth, scaled(90));
    ScreenFrame::button(this, QStringLiteral("giris_btn"), button, ColorSettings::button_blue,
                        QStringLiteral("Parolamı Gönder"), textSize(28));

    auto* hint = new TextLabel(QStringLiteral("bilgi_txt"));
    hint->setTapEnabled(false);
    CreateTextField::action(hint,
                            QStringLiteral("Lütfen üye olurken kullanmış olduğunuz e-posta adresini giriniz. "
                                           "Parolanız e-posta adresine gönderilecektir."),
                            textSize(24), QStringLiteral("center"), FontSettings::regularFont, boxWidth, 0, boxX,
                            button.bottom() + scaled(30), QColor(0x99, 0x99, 0x99));
    addChild(hint);
}

void Forgot::stageTextLoader()
{
    FormField::Setup user;
    user.fontSize = textSize(32);
    user.colour = QColor(0x42, 0x42, 0x42);
    user.keyboard = NativeTextField::Keyboard::Email;
    user.maxChars = 50;
    m_user->setUp(user);
}

void Forgot::touchBegan(const QString& name)
{
    if (name == QLatin1String("back_btn"))
        NavigationEvent::send(this, QStringLiteral("ForgotClose"));
    else if (name == QLatin1String("giris_btn"))
        girisClick();
}

void Forgot::initialize()
{
    resetScene();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Parolamı Unuttum"));
}

void Forgot::disposeTemporarily()
{
    m_user->hideField();
    setVisible(false);
}

void Forgot::resetScene() { m_user->reset(); }

void Forgot::girisClick()
{
    if (!FormatUtil::isValidEmail(m_user->text())) {
        Dialogs::alert(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."),
                       Dialogs::OK);
        return;
    }

    m_user->hideField();
    NavigationEvent::loaderOn(this, QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."), QStringLiteral("1"));
    QPointer<Forgot> self(this);
    PhpData::request(
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("forgot"))},
         {QStringLiteral("email"), Crypto::encrypt(m_user->text())}},
        [self](const QString& reply) {
            if (!self)
                return;
            if (reply == QLatin1String("r=s"))
                self->forgotSuccess();
            else if (reply == QLatin1String("r=x"))
                self->forgotError(QStringLiteral("Uyarı"), QStringLiteral("Üye veritabanımızda kaydınız bulunmamaktadır."));
            else
                self->forgotError(QStringLiteral("Uyarı"), Dialogs::UNEXPECTED_ERROR);
        },
        [self] {
            if (self)
                self->forgotError(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE);
        });
}

void Forgot::forgotSuccess()
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    QPointer<Forgot> self(this);
    Dialogs::alert(QStringLiteral("Bilgi!"), QStringLiteral("Parolanız E-Posta adresine gönderildi."), Dialogs::OK,
                   [self] {
                       if (self)
                           NavigationEvent::send(self, QStringLiteral("ForgotClose"));
                   });
}

void Forgot::forgotError(const QString& title, const QString& message)
{
    m_user->showField();
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    Dialogs::alert(title, message, Dialogs::OK);
}
