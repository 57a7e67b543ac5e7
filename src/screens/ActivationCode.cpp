#include "screens/ActivationCode.h"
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

ActivationCode::ActivationCode() : DisplayObject(QStringLiteral("ActivationCode")) {}

ActivationCode::~ActivationCode() = default;

void ActivationCode::addedToStage()
{
    drawGame();
    stageTextLoader();
    ScreenFrame::routeTaps(this, [this](const QString& name) { touchBegan(name); });
}

void ActivationCode::drawGame()
{
    const qreal width = Stage::current()->size().width();
    ScreenFrame::entryBand(this, QStringLiteral("Aktivasyon Kodu"), true);

    const Asset* icon = ScreenFrame::centredIcon(this, QStringLiteral("registerIcon"), scaled(ScreenFrame::ENTRY_BAND_HEIGHT + 25));

    const qreal boxWidth = width - scaled(140);
    const qreal boxHeight = scaled(100);
    const qreal boxX = (width - boxWidth) / 2;
    const qreal top = icon->y() + icon->height() + scaled(75);
    m_sicil = std::make_unique<FormField>(this, QStringLiteral("sicil_bg"), QRectF(boxX, top, boxWidth, boxHeight),
                                          QStringLiteral("TC Kimlik No"), textSize(30));
    m_sicil->placeholder()->setName(QStringLiteral("sicil_txt"));
    m_posta = std::make_unique<FormField>(this, QStringLiteral("posta_bg"),
                                          QRectF(boxX, top + boxHeight, boxWidth, boxHeight), QStringLiteral("E-Posta"),
                                          textSize(30));
    m_posta->placeholder()->setName(QStringLiteral("posta_txt"));

    const QRectF button(boxX, top + 2 * boxHeight + scaled(40), boxWidth, scaled(90));
    ScreenFrame::button(this, QStringLiteral("giris_btn"), button, ColorSettings::button_blue,
                        QStringLiteral("Tekrar Gönder"), textSize(28));

    auto* hint = new TextLabel(QStringLiteral("bilgi_txt"));
    hint->setTapEnabled(false);
    CreateTextField::action(hint,
                            QStringLiteral("Aktivasyon kodu gereksiz posta kutusuna düşmüş olabilir.\n\nLütfen tüm "
                                           "postalarınızı kontrol ettiğinizden emin olunuz."),
                            textSize(24), QStringLiteral("center"), FontSettings::regularFont, boxWidth, 0, boxX,
                            button.bottom() + scaled(30), QColor(0x99, 0x99, 0x99));
    addChild(hint);
}

void ActivationCode::stageTextLoader()
{
    FormField::Setup sicil;
    sicil.fontSize = textSize(32);
    sicil.colour = QColor(0x42, 0x42, 0x42);
    sicil.keyboard = NativeTextField::Keyboard::Number;
    // Letters too: this page takes the number as the member types it, unlike the login screen.
    sicil.restrict = QStringLiteral("a-zA-Z0-9");
    sicil.maxChars = 50;
    m_sicil->setUp(sicil);

    FormField::Setup posta = sicil;
    posta.keyboard = NativeTextField::Keyboard::Email;
    posta.restrict.clear();
    m_posta->setUp(posta);
}

void ActivationCode::touchBegan(const QString& name)
{
    if (name == QLatin1String("back_btn"))
        NavigationEvent::send(this, QStringLiteral("AktivasyonClose"));
    else if (name == QLatin1String("giris_btn"))
        gonderClick();
}

void ActivationCode::initialize()
{
    resetScene();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Aktivasyon Gönder"));
}

void ActivationCode::disposeTemporarily()
{
    setFieldsVisible(false);
    setVisible(false);
}

void ActivationCode::resetScene()
{
    m_sicil->reset();
    m_posta->reset();
}

void ActivationCode::setFieldsVisible(bool visible)
{
    for (FormField* form : {m_sicil.get(), m_posta.get()}) {
        if (visible)
            form->showField();
        else
            form->hideField();
    }
}

void ActivationCode::gonderClick()
{
    const QString info = QStringLiteral("Bilgi!");
    if (m_sicil->text().isEmpty()) {
        Dialogs::alert(info, QStringLiteral("Lütfen TC Kimlik numaranızı giriniz."), Dialogs::OK);
        return;
    }
    if (!FormatUtil::isValidEmail(m_posta->text())) {
        Dialogs::alert(info, QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."), Dialogs::OK);
        return;
    }

    setFieldsVisible(false);
    NavigationEvent::loaderOn(this, QStringLiteral("Aktivasyon Kodu Gönderiliyor\n\nLütfen Bekleyiniz."),
                              QStringLiteral("1"));
    QPointer<ActivationCode> self(this);
    PhpData::request(
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("sendackey"))},
         {QStringLiteral("identid"), Crypto::encrypt(m_sicil->text())},
         {QStringLiteral("email"), Crypto::encrypt(m_posta->text())}},
        [self](const QString& reply) {
            if (!self)
                return;
            if (reply == QLatin1String("r=s"))
                self->gonderSuccess();
            else if (reply == QLatin1String("r=x"))
                self->registerError(QStringLiteral("Uyarı"), QStringLiteral("Girmiş olduğunuz bilgiler hatalı "
                                                                            "görünüyor. Lütfen tekrar deneyiniz."));
            else
                self->registerError(QStringLiteral("Uyarı"), Dialogs::UNEXPECTED_ERROR);
        },
        [self] {
            if (self)
                self->registerError(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE);
        });
}

void ActivationCode::gonderSuccess()
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    QPointer<ActivationCode> self(this);
    Dialogs::alert(QStringLiteral("Bilgi!"),
                   QStringLiteral("Az önce E-Posta adresinize bir aktivasyon linki gönderdik. Uygulamayı "
                                  "kullanabilmeniz için, aktivasyon linkine tıklayarak hesabınızı doğrulamanız "
                                  "gerekmektedir."),
                   Dialogs::OK, [self] {
                       if (self)
                           NavigationEvent::send(self, QStringLiteral("AktivasyonClose"));
                   });
}

void ActivationCode::registerError(const QString& title, const QString& message)
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    setFieldsVisible(true);
    Dialogs::alert(title, message, Dialogs::OK);
}
