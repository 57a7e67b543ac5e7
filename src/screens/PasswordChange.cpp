#include "screens/PasswordChange.h"
#include "crypto/Crypto.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormField.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
const QString INFO = QStringLiteral("Bilgi!");
}  // namespace

PasswordChange::PasswordChange() : DisplayObject(QStringLiteral("PasswordChange")) {}

PasswordChange::~PasswordChange() = default;

void PasswordChange::addedToStage()
{
    drawGame();
    stageTextLoader();
    ScreenFrame::routeTaps(this, [this](const QString& name) { touchBegan(name); });
}

void PasswordChange::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    // The white page covers the account page beneath and takes its taps.
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("Parola Değiştir"), true);

    ScreenFrame::centredIcon(this, QStringLiteral("passIcon"), scaled(ScreenFrame::TITLE_BAR_HEIGHT + 40));

    const qreal boxWidth = screen.width() - scaled(140);
    const qreal boxHeight = scaled(100);
    const qreal boxX = (screen.width() - boxWidth) / 2;
    const qreal top = screen.height() / 2 - boxHeight - scaled(60);
    m_user = std::make_unique<FormField>(this, QStringLiteral("user_bg"), QRectF(boxX, top, boxWidth, boxHeight),
                                         QStringLiteral("Eski Parolanızı Yazınız"), textSize(30));
    m_user->placeholder()->setName(QStringLiteral("user_txt"));
    m_parola = std::make_unique<FormField>(this, QStringLiteral("parola_bg"),
                                           QRectF(boxX, top + boxHeight, boxWidth, boxHeight),
                                           QStringLiteral("Yeni Parolanızı Yazınız"), textSize(30));
    m_parola->placeholder()->setName(QStringLiteral("parola_txt"));

    ScreenFrame::button(this, QStringLiteral("giris_btn"), QRectF(boxX, top + 2 * boxHeight + scaled(40), boxWidth, scaled(90)),
                        ColorSettings::button_blue, QStringLiteral("Parolayı Değiştir"), textSize(28));
}

void PasswordChange::stageTextLoader()
{
    FormField::Setup password;
    password.fontSize = textSize(32);
    password.colour = QColor(0x42, 0x42, 0x42);
    password.restrict = QStringLiteral("a-zA-Z0-9");
    password.maxChars = 15;
    password.masked = true;
    m_user->setUp(password);
    m_parola->setUp(password);
}

void PasswordChange::touchBegan(const QString& name)
{
    if (name == QLatin1String("user_bg"))
        m_user->field()->assignFocus();
    else if (name == QLatin1String("parola_bg"))
        m_parola->field()->assignFocus();
    else if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("giris_btn"))
        gonderClick();
}

void PasswordChange::initialize()
{
    resetScene();
    setVisible(true);
}

void PasswordChange::disposeTemporarily()
{
    setFieldsVisible(false);
    setVisible(false);
}

void PasswordChange::backClick() { NavigationEvent::send(this, QStringLiteral("ParolaDegistirClose")); }

void PasswordChange::resetScene()
{
    m_user->reset();
    m_parola->reset();
}

void PasswordChange::setFieldsVisible(bool visible)
{
    for (FormField* form : {m_user.get(), m_parola.get()}) {
        if (visible)
            form->showField();
        else
            form->hideField();
    }
}

void PasswordChange::gonderClick()
{
    if (m_user->text().isEmpty() || m_parola->text().isEmpty()) {
        Dialogs::alert(INFO, QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."), Dialogs::OK);
        return;
    }
    if (m_user->text() != User_db::PASS) {
        Dialogs::alert(INFO, QStringLiteral("Eski parolanızı yanlış girdiğiniz."), Dialogs::OK);
        return;
    }

    setFieldsVisible(false);
    NavigationEvent::loaderOn(this, QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."), QStringLiteral("1"));
    const QString password = m_parola->text();
    QPointer<PasswordChange> self(this);
    PhpData::request(
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("chpwd"))},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)},
         {QStringLiteral("st"), Crypto::encrypt(password)}},
        [self, password](const QString& reply) {
            if (!self)
                return;
            if (reply == QLatin1String("r=s"))
                self->phpSuccess(password);
            else
                self->phpError(QStringLiteral("Uyarı"), QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. "
                                                                       "Lütfen kontrol edip tekrar giriş yapınız."));
        },
        [self] {
            if (self)
                self->phpError(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE);
        });
}

void PasswordChange::phpSuccess(const QString& password)
{
    User_db::PASS = password;
    // The password lives only in the device's protected store, never in the plain one.
    AppSharedObject::save(AppSharedObject::USER_PASS, password);
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    QPointer<PasswordChange> self(this);
    Dialogs::alert(INFO, QStringLiteral("Şifreniz başarıyla değiştirildi."), Dialogs::OK, [self] {
        if (self)
            self->backClick();
    });
}

void PasswordChange::phpError(const QString& title, const QString& message)
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    setFieldsVisible(true);
    Dialogs::alert(title, message, Dialogs::OK);
}
