/*
 * Builds the app's screens once and decides which of them show. The screens are constructed hidden
 * and unplaced; a screen joins the display tree at its first use, at the depth its table row gives
 * it. Navigation events are then looked up by id in a table of small functions that hide one
 * screen and start another. Start-up, return after a long absence, logout and maintenance bypass
 * that table, and the last three first hide everything but the background. Push events and the
 * lifecycle callbacks share state with the screens through the static fields of the `_db` classes,
 * so flags are set there before the screen that reads them starts.
 */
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
#include "events/NavigationId.h"
#include "net/service/RequestOwner.h"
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
const QString QUIT_MESSAGE = QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?");
const QString QUIT_YES = QStringLiteral("Çıkış Yap");
const QString QUIT_NO = QStringLiteral("Vazgeç");

// Stands for "nobody logged in" both in User_db::IDENT_ID and in the stored object, so the two can
// be compared with the same value.
const QString LOGGED_OUT = QStringLiteral("0");

// An identity number the device keeps from a profile that was loaded: not a number typed into a
// login that has not (yet) succeeded, which lives in User_db only.
bool identityStored()
{
    // A missing entry, an empty text and "0" all count as no identity; any other text counts as
    // one.
    const std::optional<QString> stored = AppSharedObject::load(AppSharedObject::USER_OBJECT_ID);
    return stored && !stored->isEmpty() && *stored != LOGGED_OUT;
}

// The push tags that describe the member, in the order they are checked and set.
QList<QPair<QString, QString>> memberTags()
{
    // Built anew at each call because the User_db fields change when a profile loads; a static
    // list would keep the values of the first call.
    return {{QStringLiteral("group"), User_db::GROUP},
            {QStringLiteral("blood"), User_db::KAN_GRUBU},
            {QStringLiteral("graduate"), User_db::GRADUATE},
            {QStringLiteral("edu"), User_db::EDUCATION}};
}
}  // namespace

// Only names the object. Everything else waits for addedToStage(), because the screens are placed
// as children of a shell that is itself on the stage.
StartProject::StartProject() : DisplayObject(QStringLiteral("StartProject")) {}

StartProject::~StartProject()
{
    // The lifecycle handlers hold a bare `this`, so they must be replaced by empty ones before the
    // shell is gone; the platform object can outlive it.
    if (AppLifecycle* lifecycle = Platform::current().lifecycle)
        lifecycle->setHandlers({});
    // The screens never used were never given to the display tree.
    for (Screen* screen : std::as_const(m_stack))
        if (!screen->parentObject())
            delete screen;
}

void StartProject::addedToStage() { onAddedToStage(); }

// The start-up, in an order that matters: screens, then the table that points to them, then the
// stored identity, then the first screen that depends on it. It expects to run once per shell,
// since createScreens() appends to the lists without emptying them.
void StartProject::onAddedToStage()
{
    const Platform& platform = Platform::current();
    if (platform.device)
        GeneralSettings::APP_VERSION = platform.device->appVersion();
    AnalyticsHelper::trackStart();

    if (platform.lifecycle) {
        // The handlers go by position: going away, coming back, the back key.
        platform.lifecycle->setHandlers({[this] { onExit(); }, [this] { onActivate(); }, [this] { checkKeypress(); }});
    }
    // An event of this type name that is not a NavigationEvent is ignored, since the cast gives
    // null.
    addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& event) {
        if (auto* navigation = dynamic_cast<NavigationEvent*>(&event))
            onChangeScreen(*navigation);
    });

    // Pointer input is already the primary touch point's presses and taps only: no gestures reach
    // the screens.
    createScreens();
    // Must follow createScreens(): the rows look their screens up with at() while the table is
    // being built, and at() ends the program for a name not yet registered.
    buildNavigationTable();

    // Fills User_db::IDENT_ID, which the choice between login and home page below reads.
    loadSharedObject();
    deviceIdStart();

    // The splash goes again before anything is drawn.
    hide(m_loader);
    // Welcome was placed and started by createScreens(). The loader usually has not been placed by
    // now, and hide() does nothing to such a screen.
    hide(at(QStringLiteral("Welcome")));
    // A device without a stored number has "0" here and gets the login screen; any other number
    // goes straight to the home page without a new login.
    if (User_db::IDENT_ID == LOGGED_OUT)
        loginStart();
    else
        welcomeStart();

    // Kept for shareStart(), which refuses to share unless support was found here.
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

// ---- The screen stack -------------------------------------------------------------------------

namespace {
// Gives each class a plain function with the same signature, so that a table row can hold a
// constructor call without constructing anything until createScreens() runs it.
template <class T> Screen* make() { return new T(); }
}  // namespace

// The row order becomes m_stack and so the drawing order. A new screen needs a row here, a place
// in chainHideOrder() if opening another feature should hide it, and a place in backKeyOrder() if
// the back key should reach it. An empty close id is given to screens without a closing event of
// their own.
const QList<StartProject::ScreenRow>& StartProject::screenTable()
{
    namespace N = NavigationId;
    // Each screen lies above every one before it. A screen's places in the orders of hiding and of
    // the back key are its name's places in chainHideOrder and backKeyOrder.
    static const QList<ScreenRow> rows = {
        {QStringLiteral("Background"), make<Background>, {}},
        {QStringLiteral("Login"), make<Login>, {}},
        {QStringLiteral("Register"), make<Register>, N::RegisterClose},
        {QStringLiteral("Forgot"), make<Forgot>, N::ForgotClose},
        {QStringLiteral("ActivationCode"), make<ActivationCode>, N::AktivasyonClose},
        {QStringLiteral("AnaSayfa"), make<AnaSayfa>, {}},
        {QStringLiteral("Hesabim"), make<Hesabim>, N::HesabimClose},
        {QStringLiteral("HesapMakinesi"), make<HesapMakinesi>, N::HesapClose},
        {QStringLiteral("Inbox"), make<Inbox>, N::InboxClose},
        {QStringLiteral("InboxMenu"), make<InboxMenu>, N::InboxMenuClose},
        {QStringLiteral("InboxRead"), make<InboxRead>, N::InboxReadClose},
        {QStringLiteral("Ilan"), make<Ilan>, N::IsIlanClose},
        {QStringLiteral("IlanOku"), make<IlanOku>, N::IlanOkuClose},
        {QStringLiteral("Mevzuat"), make<Mevzuat>, N::MevzuatClose},
        {QStringLiteral("Kurum"), make<Kurum>, N::KurumClose},
        {QStringLiteral("KurumOku"), make<KurumOku>, N::KurumOkuClose},
        {QStringLiteral("Kurs"), make<Kurs>, N::KursClose},
        {QStringLiteral("BildirimAyarlari"), make<BildirimAyarlari>, N::BildirimAyarlari1Close},
        {QStringLiteral("Videolar"), make<Videolar>, N::VideoClose},
        {QStringLiteral("Uyari"), make<Uyari>, N::UyariClose},
        {QStringLiteral("Etkinlik"), make<Etkinlik>, N::EtkinlikClose},
        {QStringLiteral("EtkinlikOku"), make<EtkinlikOku>, N::EtkinlikOkuClose},
        {QStringLiteral("KursOku"), make<KursOku>, N::KursOkuClose},
        {QStringLiteral("Bildirim"), make<Bildirim>, N::BildirimClose},
        {QStringLiteral("Anket"), make<Anket>, N::AnketClose},
        {QStringLiteral("AnketOku"), make<AnketOku>, N::AnketOkuClose},
        {QStringLiteral("Ajanda"), make<Ajanda>, N::AjandaClose},
        {QStringLiteral("SSS"), make<SSS>, N::SSSClose},
        {QStringLiteral("SSSOku"), make<SSSOku>, N::SSSOkuClose},
        {QStringLiteral("Agreement"), make<Agreement>, N::AgreementClose},
        {QStringLiteral("InboxNew"), make<InboxNew>, N::InboxNewClose},
        {QStringLiteral("PasswordChange"), make<PasswordChange>, N::ParolaDegistirClose},
        {QStringLiteral("Help"), make<Help>, N::HelpClose},
        {QStringLiteral("PickerList"), make<PickerList>, N::PickerClose},
        {QStringLiteral("Loader"), make<Loader>, {}},
        {QStringLiteral("Bakim"), make<Bakim>, {}},
        {QStringLiteral("Welcome"), make<Welcome>, {}},
    };
    return rows;
}

// screenDisposeTemporarily's order: the account page first, the home page near the end.
const QStringList& StartProject::chainHideOrder()
{
    // The entry screens, Agreement, PickerList, Loader, Bakim and Welcome are left out, so opening
    // a feature does not hide them. Each name must have a row in screenTable().
    static const QStringList order = {
        QStringLiteral("Hesabim"), QStringLiteral("HesapMakinesi"), QStringLiteral("SSS"), QStringLiteral("Ajanda"),
        QStringLiteral("Anket"), QStringLiteral("Etkinlik"), QStringLiteral("Uyari"), QStringLiteral("Kurs"),
        QStringLiteral("Ilan"), QStringLiteral("Inbox"), QStringLiteral("InboxRead"), QStringLiteral("InboxNew"),
        QStringLiteral("EtkinlikOku"), QStringLiteral("KursOku"), QStringLiteral("Bildirim"),
        QStringLiteral("SSSOku"), QStringLiteral("AnketOku"), QStringLiteral("AnaSayfa"), QStringLiteral("IlanOku"),
        QStringLiteral("PasswordChange"), QStringLiteral("Mevzuat"), QStringLiteral("Kurum"),
        QStringLiteral("KurumOku"), QStringLiteral("BildirimAyarlari"), QStringLiteral("Videolar"),
        QStringLiteral("InboxMenu"), QStringLiteral("Help"),
    };
    return order;
}

// The back key's order puts each overlay before the screen it covers; the wait overlay is not in
// it, so a back press under it goes to the screen it covers.
const QStringList& StartProject::backKeyOrder()
{
    // With KursOku open over Kurs both are visible; KursOku stands first and so gets the press. A
    // new overlay must likewise come before the screen it can cover.
    static const QStringList order = {
        QStringLiteral("PickerList"), QStringLiteral("InboxNew"), QStringLiteral("InboxRead"),
        QStringLiteral("Inbox"), QStringLiteral("InboxMenu"), QStringLiteral("KursOku"), QStringLiteral("Kurs"),
        QStringLiteral("EtkinlikOku"), QStringLiteral("Etkinlik"), QStringLiteral("AnketOku"),
        QStringLiteral("Anket"), QStringLiteral("Bildirim"), QStringLiteral("BildirimAyarlari"),
        QStringLiteral("SSSOku"), QStringLiteral("SSS"), QStringLiteral("Videolar"), QStringLiteral("HesapMakinesi"),
        QStringLiteral("PasswordChange"), QStringLiteral("Hesabim"), QStringLiteral("Mevzuat"),
        QStringLiteral("IlanOku"), QStringLiteral("Ilan"), QStringLiteral("KurumOku"), QStringLiteral("Kurum"),
        QStringLiteral("Ajanda"), QStringLiteral("Uyari"), QStringLiteral("Help"),
    };
    return order;
}

// For names the shell itself writes, so an unknown one is a programming error and ends the
// program. The result is never null, but the screen may not be in the display tree yet: pass it
// through placed() before starting it.
Screen* StartProject::at(const QString& name) const
{
    Screen* found = m_byName.value(name);
    if (!found)
        qFatal("the shell names a screen its table does not have: %s", qPrintable(name));
    return found;
}

// Constructs every screen but places only two of them, so the cost of building the other displays
// is paid at their first use.
void StartProject::createScreens()
{
    for (const ScreenRow& row : screenTable()) {
        Screen* screen = row.make();
        screen->setName(row.name);
        screen->setCloseId(row.closeId);
        // The hide and back-key searches test isVisible() alone, without asking whether a screen
        // was ever placed, so an unused screen must already count as invisible.
        screen->setVisible(false);
        m_byName.insert(row.name, screen);
        m_stack.append(screen);
    }
    // Runs after the loop above because at() needs the full name map. Resolving the names now also
    // makes a misspelt one fail at start-up instead of at some later key press.
    for (const QString& name : chainHideOrder())
        m_chainHide.append(at(name));
    for (const QString& name : backKeyOrder())
        m_backChain.append(at(name));

    // These casts are unchecked: they are right only as long as the table pairs each of these
    // names with the class of the same name.
    m_anaSayfa = static_cast<AnaSayfa*>(at(QStringLiteral("AnaSayfa")));
    m_register = static_cast<Register*>(at(QStringLiteral("Register")));
    m_inboxNew = static_cast<InboxNew*>(at(QStringLiteral("InboxNew")));
    m_bildirimAyarlari = static_cast<BildirimAyarlari*>(at(QStringLiteral("BildirimAyarlari")));
    m_loader = static_cast<Loader*>(at(QStringLiteral("Loader")));

    // The background stays for the whole run, while Welcome covers the start-up and is hidden
    // again in onAddedToStage().
    placed(at(QStringLiteral("Background")))->initialize();
    placed(at(QStringLiteral("Welcome")))->initialize();
}

// The lenient counterpart of at(): an unknown name gives null. A known screen is placed as a side
// effect, so asking for it builds its display, but it is not started.
Screen* StartProject::screen(const QString& name)
{
    Screen* found = m_byName.value(name);
    return found ? placed(found) : nullptr;
}

// Puts a screen into the display tree at its first use and returns it; later calls only return it.
// It does not show the screen: the caller follows with initialize() or open().
Screen* StartProject::placed(Screen* screen)
{
    if (screen->parentObject())
        return screen;
    // The index is the number of placed screens that come earlier in the table, which keeps the
    // children in table order whatever the order of first use. With only Background and Welcome
    // placed, Login counts Background, stops at itself and goes in at 1, between the two. The
    // count covers screens only, so it relies on the shell having no other children among them.
    int index = 0;
    for (Screen* below : std::as_const(m_stack)) {
        if (below == screen)
            break;
        if (below->parentObject())
            ++index;
    }
    addChildAt(screen, index);   // the screen builds its whole display here
    // Leaves a newly built screen as hide() would, so that a first start and every later one begin
    // from the same state.
    screen->disposeTemporarily();
    return screen;
}

// Skips screens that were never placed, so hiding never builds one. It does not ask whether the
// screen is visible: a placed one that is already hidden gets the call again.
void StartProject::hide(Screen* screen)
{
    if (screen->parentObject())
        screen->disposeTemporarily();
}

// ---- Navigation -------------------------------------------------------------------------------

void StartProject::buildNavigationTable()
{
    namespace N = NavigationId;
    using Row = std::function<void(const NavigationEvent&)>;
    // The shapes the rows take.
    const auto swap = [this](const QString& hide, const QString& show) -> Row {
        // at() runs here, when the row is made, and the row keeps the pointer. The captured `hide`
        // covers the method of that name, which is why the call inside is written `this->hide`.
        return [this, hide = at(hide), show = at(show)](const NavigationEvent&) {
            this->hide(hide);
            placed(show)->initialize();
        };
    };
    const auto open = [this](const QString& show) -> Row {
        // The screen that asked is not named; the first visible one in the hide order is taken. It
        // is hidden before the new one starts, so a feature opened from itself is hidden and then
        // started afresh.
        return [this, show = at(show)](const NavigationEvent&) {
            screenDisposeTemporarily();
            placed(show)->initialize();
        };
    };
    const auto toHome = [this](const QString& hide) -> Row {
        // The same as swap with the home page as the target, so the home page is started again on
        // each return, not just uncovered.
        return [this, hide = at(hide)](const NavigationEvent&) {
            this->hide(hide);
            placed(m_anaSayfa)->initialize();
        };
    };
    const auto showOnly = [this](const QString& show) -> Row {
        return [this, show = at(show)](const NavigationEvent&) { placed(show)->initialize(); };
    };
    const auto hideOnly = [this](const QString& hide) -> Row {
        return [this, hide = at(hide)](const NavigationEvent&) { this->hide(hide); };
    };
    const auto compose = [this](const QString& mode) -> Row {
        // The form is started with open(mode) instead of initialize(), and nothing is hidden: the
        // screen that asked stays below it.
        return [this, mode](const NavigationEvent&) { static_cast<InboxNew*>(placed(m_inboxNew))->open(mode); };
    };
    // For rows that need nothing from the event itself.
    const auto action = [](std::function<void()> run) -> Row { return [run](const NavigationEvent&) { run(); }; };

    // One row per id: the table keeps a single function for each, so a second row for the same id
    // would not run in addition to the first.
    m_table = {
        // The entry screens.
        {N::LoginSuccess, [this, login = at(QStringLiteral("Login"))](const NavigationEvent&) {
             // A new login: nothing asked before it may act for this member.
             RequestOwner::endLogins();
             hide(m_loader);
             hide(login);
             placed(m_anaSayfa)->initialize();
         }},
        {N::RegisterStart, swap(QStringLiteral("Login"), QStringLiteral("Register"))},
        {N::RegisterClose, swap(QStringLiteral("Register"), QStringLiteral("Login"))},
        {N::ForgotStart, swap(QStringLiteral("Login"), QStringLiteral("Forgot"))},
        {N::ForgotClose, swap(QStringLiteral("Forgot"), QStringLiteral("Login"))},
        {N::AktivasyonStart, swap(QStringLiteral("Login"), QStringLiteral("ActivationCode"))},
        {N::AktivasyonClose, swap(QStringLiteral("ActivationCode"), QStringLiteral("Login"))},
        {N::AgreementStart, showOnly(QStringLiteral("Agreement"))},
        {N::AgreementClose, [this, agreement = at(QStringLiteral("Agreement"))](const NavigationEvent&) {
             // AgreementStart left Register in place underneath, so it is told through
             // agreementClose() and not started again with initialize().
             hide(agreement);
             static_cast<Register*>(placed(m_register))->agreementClose();
         }},

        // Opening a feature: the screen that asked is hidden first.
        {N::MenuMesajlarStart, open(QStringLiteral("InboxMenu"))},
        {N::MenuKursStart, open(QStringLiteral("Kurs"))},
        {N::MenuEtkinlikStart, open(QStringLiteral("Etkinlik"))},
        {N::MenuAnketStart, open(QStringLiteral("Anket"))},
        {N::MenuAjandaStart, open(QStringLiteral("Ajanda"))},
        {N::MenuBildirimStart, open(QStringLiteral("Bildirim"))},
        {N::MenuSSS_Start, open(QStringLiteral("SSS"))},
        {N::MenuVideolarStart, open(QStringLiteral("Videolar"))},
        {N::MenuHesapMakinesiStart, open(QStringLiteral("HesapMakinesi"))},
        {N::MenuMevzuat_Start, open(QStringLiteral("Mevzuat"))},
        {N::MenuisilanStart, open(QStringLiteral("Ilan"))},
        {N::MenuKurum_Start, open(QStringLiteral("Kurum"))},
        {N::MenuBildirimAyar_Start, [this](const NavigationEvent&) {
             // These settings can be entered from the menu or from the Bildirim page, and the text
             // passed to open() tells which. BildirimAyarlari1Close leads to the home page,
             // BildirimAyarlari2Close back to Bildirim.
             screenDisposeTemporarily();
             static_cast<BildirimAyarlari*>(placed(m_bildirimAyarlari))->open(QStringLiteral("menu"));
         }},
        {N::MenuUyariStart, open(QStringLiteral("Uyari"))},
        {N::MenuHesabim_Start, open(QStringLiteral("Hesabim"))},
        {N::InboxReadStart, open(QStringLiteral("InboxRead"))},

        // Back to the home page.
        {N::InboxMenuClose, toHome(QStringLiteral("InboxMenu"))},
        {N::KursClose, toHome(QStringLiteral("Kurs"))},
        {N::EtkinlikClose, toHome(QStringLiteral("Etkinlik"))},
        {N::AnketClose, toHome(QStringLiteral("Anket"))},
        {N::AjandaClose, toHome(QStringLiteral("Ajanda"))},
        {N::BildirimClose, toHome(QStringLiteral("Bildirim"))},
        {N::SSSClose, toHome(QStringLiteral("SSS"))},
        {N::VideoClose, toHome(QStringLiteral("Videolar"))},
        {N::HesapClose, toHome(QStringLiteral("HesapMakinesi"))},
        {N::HesabimClose, toHome(QStringLiteral("Hesabim"))},
        {N::MevzuatClose, toHome(QStringLiteral("Mevzuat"))},
        {N::IsIlanClose, toHome(QStringLiteral("Ilan"))},
        {N::KurumClose, toHome(QStringLiteral("Kurum"))},
        {N::BildirimAyarlari1Close, toHome(QStringLiteral("BildirimAyarlari"))},
        {N::UyariClose, toHome(QStringLiteral("Uyari"))},

        // Moving inside a feature.
        {N::InboxStart, swap(QStringLiteral("InboxMenu"), QStringLiteral("Inbox"))},
        {N::InboxClose, swap(QStringLiteral("Inbox"), QStringLiteral("InboxMenu"))},
        {N::InboxReadClose, swap(QStringLiteral("InboxRead"), QStringLiteral("Inbox"))},
        {N::IlanOkuStart, swap(QStringLiteral("Ilan"), QStringLiteral("IlanOku"))},
        {N::IlanOkuClose, swap(QStringLiteral("IlanOku"), QStringLiteral("Ilan"))},
        {N::AnketOkuStart, swap(QStringLiteral("Anket"), QStringLiteral("AnketOku"))},
        {N::AnketOkuClose, swap(QStringLiteral("AnketOku"), QStringLiteral("Anket"))},
        {N::SSSOkuStart, swap(QStringLiteral("SSS"), QStringLiteral("SSSOku"))},
        {N::SSSOkuClose, swap(QStringLiteral("SSSOku"), QStringLiteral("SSS"))},
        {N::BildirimAyarStart, [this, bildirim = at(QStringLiteral("Bildirim"))](const NavigationEvent&) {
             hide(bildirim);
             static_cast<BildirimAyarlari*>(placed(m_bildirimAyarlari))->open(QStringLiteral("bildirim"));
         }},
        {N::BildirimAyarlari2Close, swap(QStringLiteral("BildirimAyarlari"), QStringLiteral("Bildirim"))},

        // Overlays: the screen below stays as it is.
        {N::KursOkuStart, showOnly(QStringLiteral("KursOku"))},
        {N::KursOkuClose, hideOnly(QStringLiteral("KursOku"))},
        {N::EtkinlikOkuStart, showOnly(QStringLiteral("EtkinlikOku"))},
        {N::EtkinlikOkuClose, hideOnly(QStringLiteral("EtkinlikOku"))},
        {N::KurumOkuStart, showOnly(QStringLiteral("KurumOku"))},
        {N::KurumOkuClose, hideOnly(QStringLiteral("KurumOku"))},
        {N::ParolaDegistir, showOnly(QStringLiteral("PasswordChange"))},
        {N::ParolaDegistirClose, hideOnly(QStringLiteral("PasswordChange"))},
        {N::MenuHelp_Start, showOnly(QStringLiteral("Help"))},
        {N::HelpClose, hideOnly(QStringLiteral("Help"))},
        {N::PickerListStart, showOnly(QStringLiteral("PickerList"))},
        {N::PickerClose, hideOnly(QStringLiteral("PickerList"))},
        {N::YeniMesajGonder, compose(QStringLiteral("inbox"))},
        {N::KursTalepStart, compose(QStringLiteral("kurs"))},
        {N::EtkinlikTalepStart, compose(QStringLiteral("etkinlik"))},
        {N::ForumYeniKonuStart, compose(QStringLiteral("forum"))},
        {N::InboxNewClose, [this, inbox = at(QStringLiteral("Inbox"))](const NavigationEvent&) {
             hide(m_inboxNew);
             // Only a new message goes back to the conversations, which reload; a course or
             // event request leaves its list as it was.
             if (m_inboxNew->sceneHandler == QLatin1String("inbox"))
                 placed(inbox)->initialize();
         }},

        // Services.
        {N::LoaderOn, [this](const NavigationEvent& event) {
             // Keeps a parameter that was not sent apart from one sent as an empty text, which
             // value() alone would both return as empty.
             const auto param = [&event](const QString& key) -> std::optional<QString> {
                 if (!event.params.contains(key))
                     return std::nullopt;
                 return event.params.value(key);
             };
             auto* loader = static_cast<Loader*>(placed(m_loader));
             loader->initialize(param(QStringLiteral("msg")), param(QStringLiteral("load")));
             // The overlay remembers only the latest ticket. An event without one leaves an empty
             // ticket here, which replaces that of an earlier request.
             loader->ticket = event.params.value(NavigationEvent::TICKET);
         }},
        {N::LoaderOff, [this](const NavigationEvent& event) {
             // A request's late reply takes down its own overlay, not the one of a request since.
             Loader* loader = m_loader;
             // If one request raised the overlay with ticket "7" and another then with "8", the
             // first one's LoaderOff carries "7", does not match and changes nothing; "8" hides
             // it. A LoaderOff without a ticket hides the overlay whoever raised it.
             const QString ticket = event.params.value(NavigationEvent::TICKET);
             if (ticket.isEmpty() || ticket == loader->ticket)
                 hide(loader);
         }},
        {N::TagsLoader, action([this] { loadTags(); })},
        {N::OturumuKapat, action([this] { oturumuKapat(); })},
        {N::BakimStart, action([this] { bakimStart(); })},
        {N::EtkinlikPaylas, action([this] { shareStart(); })},
    };
}

void StartProject::onChangeScreen(const NavigationEvent& event)
{
    // An id without a row is silently ignored. A row may raise further navigation events while it
    // runs; that is fine for the iterator because the table is not changed after it is built.
    const auto row = m_table.constFind(event.id());
    if (row != m_table.constEnd())
        (*row)(event);
}

// Hides at most one screen, the first visible one in the hide order. Others that are visible at
// the same time stay, so the order decides the result.
void StartProject::screenDisposeTemporarily()
{
    for (Screen* screen : std::as_const(m_chainHide)) {
        if (screen->isVisible()) {
            screen->disposeTemporarily();
            return;
        }
    }
}

// ---- The back key and quitting ----------------------------------------------------------------

void StartProject::checkKeypress()
{
    // The return keeps one press from reaching two layers. What the press does is left to the
    // screen's own backClick(), and the quit question below is reached only when no screen of this
    // list is visible.
    for (Screen* screen : std::as_const(m_backChain)) {
        if (screen->isVisible()) {
            screen->backClick();
            return;
        }
    }
    // The entry screens, the maintenance screen and the wait overlay alone ignore the key.
    if (m_anaSayfa->isVisible())
        uygulamadanCikisSoru();
}

void StartProject::uygulamadanCikisSoru()
{
    // The answer can arrive after the shell has been destroyed; the pointer is null by then and
    // the answer is dropped.
    const QPointer<StartProject> self(this);
    Dialogs::confirm(
        Dialogs::WARNING_TITLE, QUIT_MESSAGE, QUIT_YES, QUIT_NO,
        [self](Dialogs::Answer answer) {
            if (self && answer == Dialogs::Answer::Yes)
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
    // Each departure overwrites the one before, so an absence is measured from the latest.
    if (const Clock* clock = Platform::current().clock)
        m_lastDeactivation = clock->nowMs();
}

void StartProject::onActivate()
{
    const Clock* clock = Platform::current().clock;
    // Coming back without having gone away (the first activation of the run) is no absence.
    if (!clock || m_lastDeactivation < 0)
        return;
    // Whole seconds, rounded down: an absence of exactly the limit plus 999 ms still equals the
    // limit and leaves the screens as they are. One full second over it starts the app's screens
    // again.
    const qint64 awaySeconds = (clock->nowMs() - m_lastDeactivation) / 1000;
    if (awaySeconds <= RESUME_LIMIT_S)
        return;

    appExit();
    // The identity the device keeps, not the one in memory: that may be a number typed into a
    // login that was refused, which must never open the member area.
    if (identityStored() && User_db::REGISTER) {
        // The flags are set before initialize(), so the home page already finds them when it
        // starts.
        User_db::profile_refresh = true;
        markMemberListsForReload();
        // This list is not among those of markMemberListsForReload(), so logout and notifications
        // leave its flag alone.
        Ilan_db::list_refresh = true;
        placed(m_anaSayfa)->initialize();
    } else {
        // Unlike a logout, this changes neither the stored identity nor the one in memory.
        loginStart();
    }
}

void StartProject::oturumuKapat()
{
    // Nothing the member asked for may still act once they are gone: every reply of this login,
    // the home page's chain included, is dropped.
    RequestOwner::endLogins();
    User_db::IDENT_ID = LOGGED_OUT;
    User_db::profile_refresh = true;
    markMemberListsForReload();
    // Logging out must reach the stored copy too: the next start reads it in loadSharedObject(),
    // and identityStored() checks it on a return to the app. With "0" both lead to the login
    // screen.
    AppSharedObject::save(AppSharedObject::USER_OBJECT_ID, LOGGED_OUT);
    appExit();
    loginStart();
}

// Goes through the whole stack and not just the hide order, so the wait overlay, the picker and
// the maintenance screen go too. Only the background is left, so the caller must start a screen
// right after it.
void StartProject::appExit()
{
    for (Screen* screen : std::as_const(m_stack)) {
        // The background is never hidden.
        if (screen->name() != QLatin1String("Background"))
            hide(screen);
    }
}

void StartProject::bakimStart()
{
    // With the home page hidden and Bakim absent from the back-key order, the back key does
    // nothing from here on.
    appExit();
    placed(at(QStringLiteral("Bakim")))->initialize();
}

void StartProject::shareStart()
{
    // The texts and the link come from Etkinlik_db, so whoever raises EtkinlikPaylas must have
    // filled them first. Without support or without Facebook the request is dropped silently.
    ShareComposer* share = Platform::current().share;
    if (!m_shareCreated || !share || !share->facebookAvailable())
        return;
    share->share(Etkinlik_db::share_msg, Etkinlik_db::share_img, Etkinlik_db::share_link);
}

// Sets flags only and requests nothing; the lists load when the code that reads the flags next
// runs.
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
    // A missing or empty entry becomes "0" here, so the rest of the shell has a single value to
    // test for.
    User_db::IDENT_ID = ident && !ident->isEmpty() ? *ident : LOGGED_OUT;
    User_db::PASS = AppSharedObject::load(AppSharedObject::USER_PASS).value_or(QString());
}

void StartProject::deviceIdStart()
{
    const DeviceInfo* device = Platform::current().device;
    if (!device)
        return;
    // On a platform with any other name, DEVICE_ID keeps the value it had.
    const QString provider = device->uniqueIdPlatform();
    if (provider == QLatin1String("iOS") || provider == QLatin1String("Android"))
        User_db::DEVICE_ID = device->uniqueId();
}

void StartProject::loginStart() { placed(at(QStringLiteral("Login")))->initialize(); }

// Starts the home page, not the screen called Welcome, which is only the splash.
void StartProject::welcomeStart() { placed(m_anaSayfa)->initialize(); }

// ---- Push -------------------------------------------------------------------------------------

void StartProject::startPush()
{
    // Reset before start() is called, so a token that arrives during that call is not wiped. The
    // reset also applies when push turns out to be unavailable, and PUSH_RUNNING then stays false.
    User_db::TOKEN.clear();
    User_db::TOKEN_SUCCESS = QStringLiteral("0");
    GeneralSettings::PUSH_RUNNING = false;
    PushClient* push = Platform::current().push;
    if (!push || !push->supported() || !push->notificationsAvailable())
        return;

    // The client outlives the shell in a test; its events must not reach a shell that is gone.
    const QPointer<StartProject> self(this);
    // Wraps the handlers that take no argument, with the same check for a destroyed shell that the
    // two written out below make. QPointer has no `->*`, hence data().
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
    GeneralSettings::PUSH_RUNNING = true;
}

void StartProject::loadTags()
{
    // The answer comes back through onTagsLoaded() or onTagsFailed(), which startPush()
    // registered.
    PushClient* push = Platform::current().push;
    if (push && push->supported())
        push->loadTags();
}

void StartProject::onTokenRegistered(const QString& token)
{
    // Whichever comes second, the token or the home page's profile record, hands the token over.
    User_db::TOKEN = token;
    // "0" means neither side has arrived: the token is kept, and "1" tells the profile side that
    // it is there. "2" means the profile came first, so the token is sent at once. At "1" a
    // further token only replaces the stored one.
    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("1");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("2"))
        User_db::tokenUpdate();
}

// A failed registration leaves TOKEN and TOKEN_SUCCESS as they were.
void StartProject::onRegFailed() {}

void StartProject::onTagsLoaded(const QMap<QString, QString>& deviceTags)
{
    PushClient* push = Platform::current().push;
    if (!push)
        return;
    // Only differences are written: a "group" the device already holds with the member's value
    // causes no call, while a missing or different one is set.
    for (const auto& [key, value] : memberTags()) {
        const QString held = deviceTags.value(key);
        if (held.isEmpty() || held != value)
            push->setTag(key, value);
    }
    // The device's own switches win over the all-on topics the profile built; a topic the device
    // has no switch for yet is switched on there. Tags of topics the member no longer has stay.
    for (int i = 0; i < Tags_db::list_ar.size(); ++i) {
        // Taken by reference so that the assignment below changes the shared list. A topic the
        // profile built as "1" whose tag the device holds as "0" becomes "0" in the list, and
        // nothing is sent.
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
    // The device's tags are unknown here, so there is nothing to compare with: all member tags are
    // written, and every topic is switched on without touching the values in the list.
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
    // placed() builds the home page if needed but does not show it, so a notification does not
    // move the user away from the current screen.
    if (User_db::REGISTER)
        static_cast<AnaSayfa*>(placed(m_anaSayfa))->updateService();
}

void StartProject::onAlertDismissed() { onNotification(); }
