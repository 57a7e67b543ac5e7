#include "screens/Register.h"
#include "analytics/AnalyticsHelper.h"
#include "crypto/Crypto.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "objects/Checkbox.h"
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
const QString INFO = QStringLiteral("Bilgi!");
const QString WARNING = QStringLiteral("Uyarı");

const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
}  // namespace

Register::Register() : DisplayObject(QStringLiteral("Register")) {}

Register::~Register() = default;

void Register::addedToStage()
{
    drawGame();
    stageTextLoader();
    ScreenFrame::routeTaps(this, [this](const QString& name) { touchBegan(name); });
}

void Register::drawGame()
{
    const qreal width = Stage::current()->size().width();
    const qreal band = scaled(ScreenFrame::ENTRY_BAND_HEIGHT);
    ScreenFrame::entryBand(this, QStringLiteral("Üye Ol"), true);

    const Asset* icon = ScreenFrame::centredIcon(this, QStringLiteral("registerIcon"), band + scaled(25));

    const qreal boxWidth = width - scaled(140);
    const qreal boxHeight = scaled(100);
    const qreal boxX = (width - boxWidth) / 2;
    const qreal tcTop = icon->y() + icon->height() + scaled(75);
    const qreal placeholderSize = textSize(30);
    m_tc = std::make_unique<FormField>(this, QStringLiteral("tc_bg"), QRectF(boxX, tcTop, boxWidth, boxHeight),
                                       QStringLiteral("TC Kimlik No"), placeholderSize);
    m_posta = std::make_unique<FormField>(this, QStringLiteral("posta_bg"),
                                          QRectF(boxX, tcTop + boxHeight, boxWidth, boxHeight),
                                          QStringLiteral("E-Posta"), placeholderSize);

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
    uyari_mc->setPos(boxX, tcTop + 2 * boxHeight + scaled(10));
    uyari_mc->setVisible(false);
    addChild(uyari_mc);

    const qreal parolaTop = tcTop + 2 * boxHeight;
    m_parola = std::make_unique<FormField>(this, QStringLiteral("parola_bg"),
                                           QRectF(boxX, parolaTop, boxWidth, boxHeight), QStringLiteral("Parola"),
                                           placeholderSize);

    check_mc = new Checkbox(QStringLiteral("check_mc"));
    // One tap target for the whole box, whatever its frame draws.
    check_mc->setTapChildren(false);
    addChild(check_mc);
    check_mc->setPos(boxX, parolaTop + boxHeight + scaled(40));

    check_txt = new TextLabel(QStringLiteral("check_txt"));
    CreateTextField::action(check_txt, QStringLiteral("Kullanıcı Sözleşmesini Okudum."), textSize(30),
                            QStringLiteral("left"), FontSettings::regularFont, boxWidth - check_mc->width() - scaled(20),
                            0, 0, 0, ColorSettings::text_blue, false);
    check_txt->setPos(check_mc->x() + check_mc->width() + scaled(20),
                      check_mc->y() + (check_mc->height() - check_txt->textHeight()) / 2);
    addChild(check_txt);

    giris_btn = ScreenFrame::button(this, QStringLiteral("giris_btn"),
                                    QRectF(boxX, check_mc->y() + check_mc->height() + scaled(40), boxWidth, scaled(90)),
                                    ColorSettings::button_blue, QStringLiteral("Kaydı Bitir"), textSize(28));

    // Drawn last, so that the eye icons lie above everything else of the form.
    showPassIcon = new Asset(QStringLiteral("showPassIcon"));
    showPassFillIcon = new Asset(QStringLiteral("showPassFillIcon"));
    for (Asset* eye : {showPassIcon, showPassFillIcon}) {
        eye->setScale(GeneralSettings::scaleFactor);
        eye->setPos(boxX + boxWidth - eye->width() - scaled(10), parolaTop + (boxHeight - eye->height()) / 2);
        eye->setVisible(false);
        addChild(eye);
    }
}

void Register::stageTextLoader()
{
    FormField::Setup identity;
    identity.fontSize = textSize(32);
    identity.colour = QColor(0x42, 0x42, 0x42);
    identity.keyboard = NativeTextField::Keyboard::Number;
    identity.restrict = QStringLiteral("0-9");
    identity.maxChars = 11;
    identity.top = FormField::Top::HalfLineAboveMiddle;
    // Half as high again as the login screen's fields.
    identity.heightScale = 1.5;
    m_tc->setUp(identity);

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

void Register::touchBegan(const QString& name)
{
    if (name == QLatin1String("back_btn"))
        NavigationEvent::send(this, QStringLiteral("RegisterClose"));
    else if (name == QLatin1String("showPassIcon"))
        setPasswordMasked(false);
    else if (name == QLatin1String("showPassFillIcon"))
        setPasswordMasked(true);
    else if (name == QLatin1String("giris_btn"))
        kayitClick();
    else if (name == QLatin1String("check_mc"))
        check_mc->update();
    else if (name == QLatin1String("check_txt"))
        agreementStart();
    else if (name == QLatin1String("parola_bg"))
        m_parola->field()->assignFocus();
}

void Register::initialize()
{
    resetScene();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Kayit Ol"));
}

void Register::disposeTemporarily()
{
    setFieldsVisible(false);
    setVisible(false);
}

void Register::agreementClose()
{
    setFieldsVisible(true);
    if (!check_mc->check)
        check_mc->update();
}

void Register::resetScene()
{
    showNotice(false);
    m_tc->reset();
    m_posta->reset();
    m_parola->reset();
    setPasswordMasked(true);
    if (check_mc->check)
        check_mc->update();
}

void Register::setFieldsVisible(bool visible)
{
    for (FormField* form : {m_tc.get(), m_posta.get(), m_parola.get()}) {
        if (visible)
            form->showField();
        else
            form->hideField();
    }
}

void Register::setPasswordMasked(bool masked)
{
    m_parola->field()->setDisplayAsPassword(masked);
    updateEyeIcons();
}

void Register::updateEyeIcons()
{
    const bool filled = !m_parola->text().isEmpty();
    const bool masked = m_parola->field()->displayAsPassword();
    showPassIcon->setVisible(filled && masked);
    showPassFillIcon->setVisible(filled && !masked);
}

void Register::showNotice(bool shown)
{
    if (shown == m_noticeShown)
        return;
    m_noticeShown = shown;
    uyari_mc->setVisible(shown);
    const qreal dy = (shown ? 1 : -1) * (uyari_mc->height() + scaled(10));
    m_parola->moveBy(dy);
    for (DisplayObject* below :
         std::initializer_list<DisplayObject*>{showPassIcon, showPassFillIcon, check_mc, check_txt, giris_btn})
        below->setY(below->y() + dy);
}

void Register::agreementStart()
{
    setFieldsVisible(false);
    NavigationEvent::send(this, QStringLiteral("AgreementStart"));
}

void Register::kayitClick()
{
    QString problem;
    if (m_tc->text().isEmpty())
        problem = QStringLiteral("Lütfen TC Kimlik numaranızı giriniz.");
    else if (!FormatUtil::isValidEmail(m_posta->text()))
        problem = QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.");
    else if (m_parola->text().size() < 4)
        problem = QStringLiteral("Lütfen en az 4 karakterli bir parola belirleyiniz.");
    else if (!check_mc->check)
        problem = QStringLiteral("Kullanıcı sözleşmesini onaylamadan kayıt olamazsınız.");
    if (!problem.isEmpty()) {
        Dialogs::alert(INFO, problem, Dialogs::OK);
        return;
    }

    setFieldsVisible(false);
    NavigationEvent::loaderOn(this, QStringLiteral("Kaydınız Yapılıyor\n\nLütfen Bekleyiniz."), QStringLiteral("1"));
    const QString platform = GeneralSettings::ANDROID ? QStringLiteral("Android") : QStringLiteral("iOS");
    QPointer<Register> self(this);
    PhpData::request(
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("register"))},
         {QStringLiteral("deviceid"), Crypto::encrypt(User_db::DEVICE_ID)},
         {QStringLiteral("token"), Crypto::encrypt(User_db::TOKEN)},
         {QStringLiteral("identid"), Crypto::encrypt(m_tc->text())},
         {QStringLiteral("email"), Crypto::encrypt(m_posta->text())},
         {QStringLiteral("pwd"), Crypto::encrypt(m_parola->text())},
         {QStringLiteral("platform"), Crypto::encrypt(platform)}},
        [self](const QString& reply) {
            if (!self)
                return;
            if (reply == QLatin1String("r=s"))
                self->registerSuccess();
            else if (reply == QLatin1String("r=x"))
                self->registerFailed(WARNING, QStringLiteral("Üye veritabanımızda kaydınız bulunamadı. Lütfen Oda "
                                                             "yöneticileri ile iletişime geçiniz."));
            else if (reply == QLatin1String("r=1"))
                self->registerFailed(WARNING, QStringLiteral("Aktivasyon maili gönderildi. Lütfen E-posta adresinizi "
                                                             "kontrol ediniz."));
            else if (reply == QLatin1String("r=2"))
                self->registerFailed(WARNING, QStringLiteral("Sisteme kayıtlı görünüyorsunuz. Lütfen giriş yapmayı "
                                                             "deneyiniz."));
            else if (reply == QLatin1String("r=3"))
                self->registerFailed(QStringLiteral("Önemli Uyarı"),
                                     QStringLiteral("Girmiş olduğunuz e-mail adresi zuk veritabanında kayıtlı e-mail "
                                                    "adresi ile uyuşmuyor. Lütfen kayıtlı e-mail adresinizi giriniz."));
            else
                self->registerFailed(WARNING, Dialogs::UNEXPECTED_ERROR);
        },
        [self] {
            if (self)
                self->registerFailed(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE);
        });
}

void Register::registerSuccess()
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    QPointer<Register> self(this);
    Dialogs::alert(INFO,
                   QStringLiteral("E-Posta adresinize aktivasyon bağlantısı gönderildi. Aktivasyon bağlantısına "
                                  "tıkladıktan sonra sisteme giriş yapabilirsiniz."),
                   Dialogs::OK, [self] {
                       if (self)
                           NavigationEvent::send(self, QStringLiteral("RegisterClose"));
                   });
}

void Register::registerFailed(const QString& title, const QString& message)
{
    NavigationEvent::send(this, QStringLiteral("LoaderOff"));
    setFieldsVisible(true);
    Dialogs::alert(title, message, Dialogs::OK);
}
