#include "StartProject.h"
#include "analytics/AnalyticsHelper.h"
#include "component/PickerList/PickerList.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Ilan_db.h"
#include "data/Kurs_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "objects/Background.h"
#include "objects/Loader.h"
#include "platform/Platform.h"
#include "screens/ActivationCode.h"
#include "screens/Agreement.h"
#include "screens/Ajanda.h"
#include "screens/AnaSayfa.h"
#include "screens/Anket.h"
#include "screens/AnketOku.h"
#include "screens/Bakim.h"
#include "screens/Bildirim.h"
#include "screens/BildirimAyarlari.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikOku.h"
#include "screens/Forgot.h"
#include "screens/Help.h"
#include "screens/Hesabim.h"
#include "screens/HesapMakinesi.h"
#include "screens/Ilan.h"
#include "screens/IlanOku.h"
#include "screens/Inbox.h"
#include "screens/InboxMenu.h"
#include "screens/InboxNew.h"
#include "screens/InboxRead.h"
#include "screens/Kurs.h"
#include "screens/KursOku.h"
#include "screens/Kurum.h"
#include "screens/KurumOku.h"
#include "screens/Login.h"
#include "screens/Mevzuat.h"
#include "screens/PasswordChange.h"
#include "screens/Register.h"
#include "screens/SSS.h"
#include "screens/SSSOku.h"
#include "screens/Uyari.h"
#include "screens/Videolar.h"
#include "screens/Welcome.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/Dialogs.h"
#include <QPointer>
#include <optional>

namespace {
const QString QUIT_TITLE = QStringLiteral("Uyarı");
const QString QUIT_MESSAGE = QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?");
const QString QUIT_YES = QStringLiteral("Çıkış Yap");
const QString QUIT_NO = QStringLiteral("Vazgeç");

const QString LOGGED_OUT = QStringLiteral("0");

// An identity number the device keeps from a profile that was loaded: not a number typed into a
// login that has not (yet) succeeded, which lives in User_db only.
bool identityStored()
{
    const std::optional<QString> stored = AppSharedObject::load(AppSharedObject::USER_OBJECT_ID);
    return stored && !stored->isEmpty() && *stored != LOGGED_OUT;
}

// The push tags that describe the member, in the order they are checked and set.
QList<QPair<QString, QString>> memberTags()
{
    return {{QStringLiteral("group"), User_db::GROUP},
            {QStringLiteral("blood"), User_db::KAN_GRUBU},
            {QStringLiteral("graduate"), User_db::GRADUATE},
            {QStringLiteral("edu"), User_db::EDUCATION}};
}
}  // namespace

StartProject::StartProject() : DisplayObject(QStringLiteral("StartProject")) {}

StartProject::~StartProject()
{
    if (AppLifecycle* lifecycle = Platform::current().lifecycle)
        lifecycle->setHandlers({});
}

void StartProject::addedToStage() { onAddedToStage(); }

void StartProject::onAddedToStage()
{
    const Platform& platform = Platform::current();
    if (platform.device)
        GeneralSettings::APP_VERSION = platform.device->appVersion();
    AnalyticsHelper::trackStart();

    if (platform.lifecycle) {
        platform.lifecycle->setHandlers({[this] { onExit(); }, [this] { onActivate(); }, [this] { checkKeypress(); }});
    }
    addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& event) {
        if (auto* navigation = dynamic_cast<NavigationEvent*>(&event))
            onChangeScreen(*navigation);
    });

    // Pointer input is already the primary touch point's presses and taps only: no gestures reach
    // the screens.
    createScreens();
    buildNavigationTable();

    loadSharedObject();
    deviceIdStart();

    // The splash goes again before anything is drawn.
    m_loader->disposeTemporarily();
    m_welcome->disposeTemporarily();
    if (User_db::IDENT_ID == LOGGED_OUT)
        loginStart();
    else
        welcomeStart();

    m_shareCreated = platform.share && platform.share->supported();

    if (platform.rating && platform.rating->supported()) {
        RatingPrompt::Settings settings;
        settings.storeId = GeneralSettings::STORE_ID;
        settings.title = QStringLiteral("Uygulamayı Oylayın");
        settings.message = QStringLiteral("Uygulamamızı beğendiniz mi? Lütfen görüş ve önerilerinizi bize bildirin");
        settings.rateLabel = QStringLiteral("Şimdi Oy Ver");
        settings.laterLabel = QStringLiteral("Daha sonra hatırlat");
        settings.neverLabel = QStringLiteral("Bir daha asla uyarma!");
        settings.a = 0;
        settings.b = 0;
        settings.c = 9;
        platform.rating->create(settings);
    }

    startPush();
    // The native dialogs need no creating: Dialogs asks the platform for them at each use.
}

// ---- The screen stack ------------------------------------------------------------------------

template <class T> T* StartProject::create(const QString& name)
{
    auto* screen = new T();
    addChild(screen);   // the screen builds its whole display here
    m_byName.insert(name, screen);
    m_stack.append(hideOf(screen));
    screen->disposeTemporarily();
    return screen;
}

template <class T> StartProject::ScreenCall StartProject::hideOf(T* screen)
{
    return {screen, [screen] { screen->disposeTemporarily(); }};
}

template <class T> StartProject::ScreenCall StartProject::backOf(T* screen)
{
    return {screen, [screen] { screen->backClick(); }};
}

void StartProject::createScreens()
{
    // Each screen lies above every one made before it.
    m_background = new Background();
    addChild(m_background);
    m_byName.insert(QStringLiteral("Background"), m_background);
    m_background->initialize();

    m_login = create<Login>(QStringLiteral("Login"));
    m_register = create<Register>(QStringLiteral("Register"));
    m_forgot = create<Forgot>(QStringLiteral("Forgot"));
    m_activationCode = create<ActivationCode>(QStringLiteral("ActivationCode"));
    m_anaSayfa = create<AnaSayfa>(QStringLiteral("AnaSayfa"));
    m_hesabim = create<Hesabim>(QStringLiteral("Hesabim"));
    m_hesapMakinesi = create<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
    m_inbox = create<Inbox>(QStringLiteral("Inbox"));
    m_inboxMenu = create<InboxMenu>(QStringLiteral("InboxMenu"));
    m_inboxRead = create<InboxRead>(QStringLiteral("InboxRead"));
    m_ilan = create<Ilan>(QStringLiteral("Ilan"));
    m_ilanOku = create<IlanOku>(QStringLiteral("IlanOku"));
    m_mevzuat = create<Mevzuat>(QStringLiteral("Mevzuat"));
    m_kurum = create<Kurum>(QStringLiteral("Kurum"));
    m_kurumOku = create<KurumOku>(QStringLiteral("KurumOku"));
    m_kurs = create<Kurs>(QStringLiteral("Kurs"));
    m_bildirimAyarlari = create<BildirimAyarlari>(QStringLiteral("BildirimAyarlari"));
    m_videolar = create<Videolar>(QStringLiteral("Videolar"));
    m_uyari = create<Uyari>(QStringLiteral("Uyari"));
    m_etkinlik = create<Etkinlik>(QStringLiteral("Etkinlik"));
    m_etkinlikOku = create<EtkinlikOku>(QStringLiteral("EtkinlikOku"));
    m_kursOku = create<KursOku>(QStringLiteral("KursOku"));
    m_bildirim = create<Bildirim>(QStringLiteral("Bildirim"));
    m_anket = create<Anket>(QStringLiteral("Anket"));
    m_anketOku = create<AnketOku>(QStringLiteral("AnketOku"));
    m_ajanda = create<Ajanda>(QStringLiteral("Ajanda"));
    m_sss = create<SSS>(QStringLiteral("SSS"));
    m_sssOku = create<SSSOku>(QStringLiteral("SSSOku"));
    m_agreement = create<Agreement>(QStringLiteral("Agreement"));
    m_inboxNew = create<InboxNew>(QStringLiteral("InboxNew"));
    m_passwordChange = create<PasswordChange>(QStringLiteral("PasswordChange"));
    m_help = create<Help>(QStringLiteral("Help"));
    m_pickerList = create<PickerList>(QStringLiteral("PickerList"));
    m_loader = create<Loader>(QStringLiteral("Loader"));
    m_bakim = create<Bakim>(QStringLiteral("Bakim"));
    m_welcome = create<Welcome>(QStringLiteral("Welcome"));
    m_welcome->initialize();

    m_chainHide = {hideOf(m_hesabim),  hideOf(m_hesapMakinesi), hideOf(m_sss),       hideOf(m_ajanda),
                   hideOf(m_anket),    hideOf(m_etkinlik),      hideOf(m_uyari),     hideOf(m_kurs),
                   hideOf(m_ilan),     hideOf(m_inbox),         hideOf(m_inboxRead), hideOf(m_inboxNew),
                   hideOf(m_etkinlikOku), hideOf(m_kursOku),    hideOf(m_bildirim),  hideOf(m_sssOku),
                   hideOf(m_anketOku), hideOf(m_anaSayfa),      hideOf(m_ilanOku),   hideOf(m_passwordChange),
                   hideOf(m_mevzuat),  hideOf(m_kurum),         hideOf(m_kurumOku),  hideOf(m_bildirimAyarlari),
                   hideOf(m_videolar), hideOf(m_inboxMenu),     hideOf(m_help)};

    // The wait overlay is not in it: a back press under it goes to the screen it covers.
    m_backChain = {backOf(m_pickerList),    backOf(m_inboxNew),    backOf(m_inboxRead),  backOf(m_inbox),
                   backOf(m_inboxMenu),     backOf(m_kursOku),     backOf(m_kurs),       backOf(m_etkinlikOku),
                   backOf(m_etkinlik),      backOf(m_anketOku),    backOf(m_anket),      backOf(m_bildirim),
                   backOf(m_bildirimAyarlari), backOf(m_sssOku),   backOf(m_sss),        backOf(m_videolar),
                   backOf(m_hesapMakinesi), backOf(m_passwordChange), backOf(m_hesabim), backOf(m_mevzuat),
                   backOf(m_ilanOku),       backOf(m_ilan),        backOf(m_kurumOku),   backOf(m_kurum),
                   backOf(m_ajanda),        backOf(m_uyari),       backOf(m_help)};
}

// ---- Navigation -------------------------------------------------------------------------------

void StartProject::buildNavigationTable()
{
    using Row = std::function<void(const NavigationEvent&)>;
    // The shapes the rows take.
    const auto swap = [](auto* hide, auto* show) -> Row {
        return [hide, show](const NavigationEvent&) {
            hide->disposeTemporarily();
            show->initialize();
        };
    };
    const auto open = [this](auto* show) -> Row {
        return [this, show](const NavigationEvent&) {
            screenDisposeTemporarily();
            show->initialize();
        };
    };
    const auto toHome = [this](auto* hide) -> Row {
        return [this, hide](const NavigationEvent&) {
            hide->disposeTemporarily();
            m_anaSayfa->initialize();
        };
    };
    const auto showOnly = [](auto* show) -> Row { return [show](const NavigationEvent&) { show->initialize(); }; };
    const auto hideOnly = [](auto* hide) -> Row { return [hide](const NavigationEvent&) { hide->disposeTemporarily(); }; };
    const auto compose = [this](const QString& mode) -> Row {
        return [this, mode](const NavigationEvent&) { m_inboxNew->initialize(mode); };
    };
    const auto action = [](std::function<void()> run) -> Row { return [run](const NavigationEvent&) { run(); }; };

    m_table = {
        // The entry screens.
        {QStringLiteral("LoginSuccess"), [this](const NavigationEvent&) {
             m_loader->disposeTemporarily();
             m_login->disposeTemporarily();
             m_anaSayfa->initialize();
         }},
        {QStringLiteral("RegisterStart"), swap(m_login, m_register)},
        {QStringLiteral("RegisterClose"), swap(m_register, m_login)},
        {QStringLiteral("ForgotStart"), swap(m_login, m_forgot)},
        {QStringLiteral("ForgotClose"), swap(m_forgot, m_login)},
        {QStringLiteral("AktivasyonStart"), swap(m_login, m_activationCode)},
        {QStringLiteral("AktivasyonClose"), swap(m_activationCode, m_login)},
        {QStringLiteral("AgreementStart"), showOnly(m_agreement)},
        {QStringLiteral("AgreementClose"), [this](const NavigationEvent&) {
             m_agreement->disposeTemporarily();
             m_register->agreementClose();
         }},

        // Opening a feature: the screen that asked is hidden first.
        {QStringLiteral("MenuMesajlarStart"), open(m_inboxMenu)},
        {QStringLiteral("MenuKursStart"), open(m_kurs)},
        {QStringLiteral("MenuEtkinlikStart"), open(m_etkinlik)},
        {QStringLiteral("MenuAnketStart"), open(m_anket)},
        {QStringLiteral("MenuAjandaStart"), open(m_ajanda)},
        {QStringLiteral("MenuBildirimStart"), open(m_bildirim)},
        {QStringLiteral("MenuSSS_Start"), open(m_sss)},
        {QStringLiteral("MenuVideolarStart"), open(m_videolar)},
        {QStringLiteral("MenuHesapMakinesiStart"), open(m_hesapMakinesi)},
        {QStringLiteral("MenuMevzuat_Start"), open(m_mevzuat)},
        {QStringLiteral("MenuisilanStart"), open(m_ilan)},
        {QStringLiteral("MenuKurum_Start"), open(m_kurum)},
        {QStringLiteral("MenuBildirimAyar_Start"), [this](const NavigationEvent&) {
             screenDisposeTemporarily();
             m_bildirimAyarlari->initialize(QStringLiteral("menu"));
         }},
        {QStringLiteral("MenuUyariStart"), open(m_uyari)},
        {QStringLiteral("MenuHesabim_Start"), open(m_hesabim)},
        {QStringLiteral("InboxReadStart"), open(m_inboxRead)},

        // Back to the home page.
        {QStringLiteral("InboxMenuClose"), toHome(m_inboxMenu)},
        {QStringLiteral("KursClose"), toHome(m_kurs)},
        {QStringLiteral("EtkinlikClose"), toHome(m_etkinlik)},
        {QStringLiteral("AnketClose"), toHome(m_anket)},
        {QStringLiteral("AjandaClose"), toHome(m_ajanda)},
        {QStringLiteral("BildirimClose"), toHome(m_bildirim)},
        {QStringLiteral("SSSClose"), toHome(m_sss)},
        {QStringLiteral("VideoClose"), toHome(m_videolar)},
        {QStringLiteral("HesapClose"), toHome(m_hesapMakinesi)},
        {QStringLiteral("HesabimClose"), toHome(m_hesabim)},
        {QStringLiteral("MevzuatClose"), toHome(m_mevzuat)},
        {QStringLiteral("IsIlanClose"), toHome(m_ilan)},
        {QStringLiteral("KurumClose"), toHome(m_kurum)},
        {QStringLiteral("BildirimAyarlari1Close"), toHome(m_bildirimAyarlari)},
        {QStringLiteral("UyariClose"), toHome(m_uyari)},

        // Moving inside a feature.
        {QStringLiteral("InboxStart"), swap(m_inboxMenu, m_inbox)},
        {QStringLiteral("InboxClose"), swap(m_inbox, m_inboxMenu)},
        {QStringLiteral("InboxReadClose"), swap(m_inboxRead, m_inbox)},
        {QStringLiteral("IlanOkuStart"), swap(m_ilan, m_ilanOku)},
        {QStringLiteral("IlanOkuClose"), swap(m_ilanOku, m_ilan)},
        {QStringLiteral("AnketOkuStart"), swap(m_anket, m_anketOku)},
        {QStringLiteral("AnketOkuClose"), swap(m_anketOku, m_anket)},
        {QStringLiteral("SSSOkuStart"), swap(m_sss, m_sssOku)},
        {QStringLiteral("SSSOkuClose"), swap(m_sssOku, m_sss)},
        {QStringLiteral("BildirimAyarStart"), [this](const NavigationEvent&) {
             m_bildirim->disposeTemporarily();
             m_bildirimAyarlari->initialize(QStringLiteral("bildirim"));
         }},
        {QStringLiteral("BildirimAyarlari2Close"), swap(m_bildirimAyarlari, m_bildirim)},

        // Overlays: the screen below stays as it is.
        {QStringLiteral("KursOkuStart"), showOnly(m_kursOku)},
        {QStringLiteral("KursOkuClose"), hideOnly(m_kursOku)},
        {QStringLiteral("EtkinlikOkuStart"), showOnly(m_etkinlikOku)},
        {QStringLiteral("EtkinlikOkuClose"), hideOnly(m_etkinlikOku)},
        {QStringLiteral("KurumOkuStart"), showOnly(m_kurumOku)},
        {QStringLiteral("KurumOkuClose"), hideOnly(m_kurumOku)},
        {QStringLiteral("ParolaDegistir"), showOnly(m_passwordChange)},
        {QStringLiteral("ParolaDegistirClose"), hideOnly(m_passwordChange)},
        {QStringLiteral("MenuHelp_Start"), showOnly(m_help)},
        {QStringLiteral("HelpClose"), hideOnly(m_help)},
        {QStringLiteral("PickerListStart"), showOnly(m_pickerList)},
        {QStringLiteral("PickerClose"), hideOnly(m_pickerList)},
        {QStringLiteral("YeniMesajGonder"), compose(QStringLiteral("inbox"))},
        {QStringLiteral("KursTalepStart"), compose(QStringLiteral("kurs"))},
        {QStringLiteral("EtkinlikTalepStart"), compose(QStringLiteral("etkinlik"))},
        {QStringLiteral("ForumYeniKonuStart"), compose(QStringLiteral("forum"))},
        {QStringLiteral("InboxNewClose"), [this](const NavigationEvent&) {
             m_inboxNew->disposeTemporarily();
             // Only a new message goes back to the conversations, which reload; a course or
             // event request leaves its list as it was.
             if (m_inboxNew->sceneHandler == QLatin1String("inbox"))
                 m_inbox->initialize();
         }},

        // Services.
        {QStringLiteral("LoaderOn"), [this](const NavigationEvent& event) {
             const auto param = [&event](const QString& key) -> std::optional<QString> {
                 if (!event.params.contains(key))
                     return std::nullopt;
                 return event.params.value(key);
             };
             m_loader->initialize(param(QStringLiteral("msg")), param(QStringLiteral("load")));
         }},
        {QStringLiteral("LoaderOff"), hideOnly(m_loader)},
        {QStringLiteral("TagsLoader"), action([this] { loadTags(); })},
        {QStringLiteral("OturumuKapat"), action([this] { oturumuKapat(); })},
        {QStringLiteral("BakimStart"), action([this] { bakimStart(); })},
        {QStringLiteral("EtkinlikPaylas"), action([this] { shareStart(); })},
    };
}

void StartProject::onChangeScreen(const NavigationEvent& event)
{
    const auto row = m_table.constFind(event.id());
    if (row != m_table.constEnd())
        (*row)(event);
}

void StartProject::screenDisposeTemporarily()
{
    for (const ScreenCall& step : std::as_const(m_chainHide)) {
        if (step.screen->isVisible()) {
            step.call();
            return;
        }
    }
}

// ---- The back key and quitting ----------------------------------------------------------------

void StartProject::checkKeypress()
{
    for (const ScreenCall& step : std::as_const(m_backChain)) {
        if (step.screen->isVisible()) {
            step.call();
            return;
        }
    }
    // The entry screens, the maintenance screen and the wait overlay alone ignore the key.
    if (m_anaSayfa->isVisible())
        uygulamadanCikisSoru();
}

void StartProject::uygulamadanCikisSoru()
{
    const QPointer<StartProject> self(this);
    Dialogs::confirm(
        QUIT_TITLE, QUIT_MESSAGE, QUIT_YES, QUIT_NO,
        [self](const QString& label) {
            if (self && label == QUIT_YES)
                self->uygulamadanCikisYap();
        },
        Dialogs::WithoutDialogs::DoNothing);
}

void StartProject::uygulamadanCikisYap()
{
    if (AppLifecycle* lifecycle = Platform::current().lifecycle)
        lifecycle->quit();
}

// ---- Going away, coming back, logout, maintenance ---------------------------------------------

void StartProject::onExit()
{
    if (const Clock* clock = Platform::current().clock)
        m_lastDeactivation = clock->nowMs();
}

void StartProject::onActivate()
{
    const Clock* clock = Platform::current().clock;
    // Coming back without having gone away (the first activation of the run) is no absence.
    if (!clock || m_lastDeactivation < 0)
        return;
    const qint64 awaySeconds = (clock->nowMs() - m_lastDeactivation) / 1000;
    if (awaySeconds <= RESUME_LIMIT_S)
        return;

    appExit();
    // The identity the device keeps, not the one in memory: that may be a number typed into a
    // login that was refused, which must never open the member area.
    if (identityStored() && User_db::REGISTER) {
        User_db::profile_refresh = true;
        markMemberListsForReload();
        Ilan_db::list_refresh = true;
        m_anaSayfa->initialize();
    } else {
        loginStart();
    }
}

void StartProject::oturumuKapat()
{
    User_db::IDENT_ID = LOGGED_OUT;
    User_db::profile_refresh = true;
    markMemberListsForReload();
    AppSharedObject::save(AppSharedObject::USER_OBJECT_ID, LOGGED_OUT);
    appExit();
    loginStart();
}

void StartProject::appExit()
{
    for (const ScreenCall& step : std::as_const(m_stack))
        step.call();
}

void StartProject::bakimStart()
{
    appExit();
    m_bakim->initialize();
}

void StartProject::shareStart()
{
    ShareComposer* share = Platform::current().share;
    if (!m_shareCreated || !share || !share->facebookAvailable())
        return;
    share->share(Etkinlik_db::share_msg, Etkinlik_db::share_img, Etkinlik_db::share_link);
}

void StartProject::markMemberListsForReload()
{
    Kurs_db::list_refresh = true;
    Etkinlik_db::list_refresh = true;
    Anket_db::list_refresh = true;
    Bildirim_db::list_refresh = true;
    Uyari_db::list_refresh = true;
}

// ---- The first screen -------------------------------------------------------------------------

void StartProject::loadSharedObject()
{
    const std::optional<QString> ident = AppSharedObject::load(AppSharedObject::USER_OBJECT_ID);
    User_db::IDENT_ID = ident && !ident->isEmpty() ? *ident : LOGGED_OUT;
    User_db::PASS = AppSharedObject::load(AppSharedObject::USER_PASS).value_or(QString());
}

void StartProject::deviceIdStart()
{
    const DeviceInfo* device = Platform::current().device;
    if (!device)
        return;
    const QString provider = device->uniqueIdPlatform();
    if (provider == QLatin1String("iOS") || provider == QLatin1String("Android"))
        User_db::DEVICE_ID = device->uniqueId();
}

void StartProject::loginStart() { m_login->initialize(); }

void StartProject::welcomeStart() { m_anaSayfa->initialize(); }

// ---- Push -------------------------------------------------------------------------------------

void StartProject::startPush()
{
    User_db::TOKEN.clear();
    User_db::TOKEN_SUCCESS = QStringLiteral("0");
    PushClient* push = Platform::current().push;
    if (!push || !push->supported() || !push->notificationsAvailable())
        return;

    // The client outlives the shell in a test; its events must not reach a shell that is gone.
    const QPointer<StartProject> self(this);
    const auto guarded = [self](void (StartProject::*handler)()) {
        return [self, handler] {
            if (self)
                (self.data()->*handler)();
        };
    };
    PushClient::Handlers handlers;
    handlers.tokenRegistered = [self](const QString& token) {
        if (self)
            self->onTokenRegistered(token);
    };
    handlers.registrationFailed = guarded(&StartProject::onRegFailed);
    handlers.tagsLoaded = [self](const QMap<QString, QString>& tags) {
        if (self)
            self->onTagsLoaded(tags);
    };
    handlers.tagsFailed = guarded(&StartProject::onTagsFailed);
    handlers.notification = guarded(&StartProject::onNotification);
    handlers.resumedFromNotification = guarded(&StartProject::onNotification);
    handlers.alertDismissed = guarded(&StartProject::onAlertDismissed);
    push->start(GeneralSettings::PUSH_APP_ID, GeneralSettings::PUSH_SENDER, true, std::move(handlers));
}

void StartProject::loadTags()
{
    PushClient* push = Platform::current().push;
    if (push && push->supported())
        push->loadTags();
}

void StartProject::onTokenRegistered(const QString& token)
{
    // Whichever comes second, the token or the home page's profile record, hands the token over.
    User_db::TOKEN = token;
    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("1");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("2"))
        User_db::tokenUpdate();
}

void StartProject::onRegFailed() {}

void StartProject::onTagsLoaded(const QMap<QString, QString>& deviceTags)
{
    PushClient* push = Platform::current().push;
    if (!push)
        return;
    for (const auto& [key, value] : memberTags()) {
        const QString held = deviceTags.value(key);
        if (held.isEmpty() || held != value)
            push->setTag(key, value);
    }
    // The device's own switches win over the all-on topics the profile built; a topic the device
    // has no switch for yet is switched on there. Tags of topics the member no longer has stay.
    for (int i = 0; i < Tags_db::list_ar.size(); ++i) {
        TagRecord& topic = Tags_db::list_ar[i];
        const QString held = deviceTags.value(topic.tag);
        if (!held.isEmpty())
            topic.value = held;
        else
            push->setTag(QStringLiteral("tag%1").arg(i + 1), QStringLiteral("1"));
    }
}

void StartProject::onTagsFailed()
{
    PushClient* push = Platform::current().push;
    if (!push)
        return;
    for (const auto& [key, value] : memberTags())
        push->setTag(key, value);
    for (const TagRecord& topic : std::as_const(Tags_db::list_ar))
        push->setTag(topic.tag, QStringLiteral("1"));
}

void StartProject::onNotification()
{
    // What the notification says is not read; the lists it may concern reload, and the badges
    // refresh once the home page has been through its start-up.
    markMemberListsForReload();
    if (User_db::REGISTER)
        m_anaSayfa->updateService();
}

void StartProject::onAlertDismissed() { onNotification(); }
