/*
 * Draws the home page and keeps the tile list in Menu_db in step with what the service reports.
 * Each request hands control to the next step from both its success and its failure callback, so a
 * failure costs only that step's data; the profile is the exception, since a failed or refused one
 * goes no further along the chain. The steps change Menu_db::list_ar and its counts, and the grid
 * is initialized again after the unread counts and at the end to show them. updateService joins at
 * the unread messages and follows the chain to its end.
 */
#include "screens/AnaSayfa.h"
#include "data/Anket_db.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/HomeClient.h"
#include "net/service/MessagesClient.h"
#include "net/service/PhpData.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "screens/MenuList.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QHash>
#include <cmath>

namespace {
constexpr int JOB_ADS_INDEX = 10;   // the job ads' place in the grid, when the profile allows them

bool lastEntryIs(int id) { return !Menu_db::list_ar.isEmpty() && Menu_db::list_ar.last().id == id; }

// uyariSuccess appends the warnings tile at the end, so only the last entry is looked at; if that
// is another tile, or the list is empty, nothing happens.
void removeWarningsEntry()
{
    if (lastEntryIs(Menu_db::UYARI))
        Menu_db::list_ar.removeLast();
}
}  // namespace

AnaSayfa::AnaSayfa() : ServiceScreen(QStringLiteral("AnaSayfa")) {}

void AnaSayfa::addedToStage()
{
    drawGame();
}

void AnaSayfa::drawGame()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    m_menuList = new MenuList();
    m_menuList->setVisible(false);
    addChild(m_menuList);
    m_menuList->addEventListener(DataEvent::DATA,
                                 [this](Event& e) { menuClick(static_cast<DataEvent&>(e).text()); });

    ScreenFrame::titleBar(this, QStringLiteral("ZUK Veskar"));

    auto* help = new Asset(QStringLiteral("helpIcon"), QStringLiteral("helpIcon"));
    // The icon leaves taps to the wider transparent area behind it. With an icon 60 wide at a
    // scale of 1, the area covers 0 to 120.
    help->setTapEnabled(false);
    help->setScale(s);
    help->setPos(30 * s, (bar - help->height()) / 2);
    auto* helpArea = new DisplayObject(QStringLiteral("help_btn"));
    helpArea->graphics().fillRect(QRectF(0, 0, help->x() + help->width() + 30 * s, bar), Qt::black, 0.0);
    helpArea->onTap([this] { NavigationEvent::send(this, NavigationId::MenuHelp_Start); });
    addChild(helpArea);
    addChild(help);

    auto* settings = new Asset(QStringLiteral("ayarlarIcon"), QStringLiteral("ayarlarIcon"));
    settings->setTapEnabled(false);
    settings->setScale(s);
    settings->setPos(screen.width() - 30 * s - settings->width(), (bar - settings->height()) / 2);
    auto* settingsArea = new DisplayObject(QStringLiteral("ayarlar_btn"));
    settingsArea->graphics().fillRect(QRectF(0, 0, settings->width() + 80 * s, bar), Qt::black, 0.0);
    // The area starts 40 before the icon and is 80 wider than it: on a screen 640 wide at a scale
    // of 1, an icon 50 wide sits at 560 and its area runs from 520 to 650, so the corner reacts
    // too.
    settingsArea->setX(settings->x() - 40 * s);
    settingsArea->onTap([this] { NavigationEvent::send(this, NavigationId::MenuHesabim_Start); });
    addChild(settingsArea);
    addChild(settings);
}

void AnaSayfa::initialize()
{
    // The flag stays set until a profile has been read, so an opening after a failed request
    // starts the chain again. With the flag clear, the grid is built from the counts already held.
    if (User_db::profile_refresh) {
        NavigationEvent::loaderOn(this, QStringLiteral("Bilgileriniz Kontrol Ediliyor.\n\nLütfen Bekleyiniz."),
                                  QStringLiteral("1"));
        profileService();
    } else {
        m_menuList->initialize();
    }
    setVisible(true);
}

void AnaSayfa::updateService() { checkServiceStart(); }

void AnaSayfa::chainRequest(const PhpData::Pairs& pairs, std::function<void(const QString&)> loaded,
                            std::function<void()> failed)
{
    // The chain and the counts after a push belong to this login: every reply still acts, and
    // the last write wins, until the member logs out or another one logs in.
    PhpData::request(login().receiver(), pairs, std::move(loaded), std::move(failed));
}

void AnaSayfa::menuClick(const QString& entryId)
{
    static const QHash<int, QString> ids = {
        {Menu_db::INBOX, NavigationId::MenuMesajlarStart},
        {Menu_db::KURS, NavigationId::MenuKursStart},
        {Menu_db::ETKINLIK, NavigationId::MenuEtkinlikStart},
        {Menu_db::ANKET, NavigationId::MenuAnketStart},
        {Menu_db::AJANDA, NavigationId::MenuAjandaStart},
        {Menu_db::BILDIRIM, NavigationId::MenuBildirimStart},
        {Menu_db::SSS, NavigationId::MenuSSS_Start},
        {Menu_db::VIDEOLAR, NavigationId::MenuVideolarStart},
        {Menu_db::HESAP_MAKINESI, NavigationId::MenuHesapMakinesiStart},
        {Menu_db::MEVZUAT, NavigationId::MenuMevzuat_Start},
        {Menu_db::ILAN, NavigationId::MenuisilanStart},
        {Menu_db::KURUM, NavigationId::MenuKurum_Start},
        {Menu_db::BILDIRIM_AYARLARI, NavigationId::MenuBildirimAyar_Start},
        {Menu_db::UYARI, NavigationId::MenuUyariStart},
    };
    // The tile sends its id as text; anything else ("", "10", "1a") opens nothing.
    bool number = false;
    // toInt gives 0 for a text that is no number, so the flag has to be checked as well; otherwise
    // such a text would be looked up as tile 0.
    const int tile = entryId.toInt(&number);
    const auto it = number ? ids.constFind(tile) : ids.constEnd();
    if (it != ids.constEnd())
        NavigationEvent::send(this, it.value());
}

// Step 1: the member's profile.
void AnaSayfa::profileService()
{
    // Three fixed replies end the chain with a message and a navigation event; any other reply is
    // read as the profile. Those three switch the loader off themselves, as no later step will run
    // to do it.
    chainRequest(
        HomeClient::profile(User_db::IDENT_ID, User_db::DEVICE_ID),
        [this](const QString& reply) {
            if (reply == HomeClient::PROFILE_MAINTENANCE) {
                NavigationEvent::send(this, NavigationId::LoaderOff);
                Dialogs::alert(Dialogs::WARNING_TITLE,
                               QStringLiteral("Sizlere daha iyi hizmet verebilmek için bakım çalışması yapıyoruz. "
                                              "Lütfen daha sonra tekrar deneyiniz."),
                               QStringLiteral("Kapat"));
                NavigationEvent::send(this, NavigationId::BakimStart);
            } else if (reply == HomeClient::PROFILE_NO_RECORD) {
                NavigationEvent::send(this, NavigationId::LoaderOff);
                Dialogs::alert(Dialogs::WARNING_TITLE, QStringLiteral("Üye veritabanımızda kaydınız bulunmamaktadır."), Dialogs::OK);
                NavigationEvent::send(this, NavigationId::OturumuKapat);
            } else if (reply == HomeClient::PROFILE_OTHER_DEVICE) {
                NavigationEvent::send(this, NavigationId::LoaderOff);
                Dialogs::alert(Dialogs::WARNING_TITLE,
                               QStringLiteral("Bu hesap başka bir cihaz tarafından etkinleştirildiğinden giriş "
                                              "yapılamıyor. Lütfen sistem yöneticisiyle iletişime geçiniz."),
                               Dialogs::OK);
                NavigationEvent::send(this, NavigationId::OturumuKapat);
            } else {
                hesabimSuccess(reply);
            }
        },
        [this] {
            // The grid is still built, from what is already held. profile_refresh stays true, so
            // the next opening asks again.
            updateData();
            NavigationEvent::send(this, NavigationId::LoaderOff);
            Dialogs::connectionFailed();
        });
}

void AnaSayfa::hesabimSuccess(const QString& reply)
{
    const bool jobAdsShown = User_db::readProfile(reply);

    // The job-ads tile, the eleventh, shows unless the profile says "0" (a missing field shows it).
    const bool jobAdsAtIndex =
        Menu_db::list_ar.size() > JOB_ADS_INDEX && Menu_db::list_ar.at(JOB_ADS_INDEX).id == Menu_db::ILAN;
    if (!jobAdsShown) {
        if (jobAdsAtIndex)
            Menu_db::list_ar.removeAt(JOB_ADS_INDEX);
    } else if (!jobAdsAtIndex) {
        // insert() accepts no index beyond the size: with 14 entries the tile goes in at 10, with
        // 7 it goes at the end, index 7.
        MenuEntry jobAds{Menu_db::ILAN, QStringLiteral("İş İlanları"), Menu_db::ILAN, 0};
        Menu_db::list_ar.insert(std::min<qsizetype>(JOB_ADS_INDEX, Menu_db::list_ar.size()), jobAds);
    }

    Tags_db::readTopicNames(User_db::TAGS_NAME);

    AppSharedObject::save(AppSharedObject::USER_OBJECT_ID, User_db::IDENT_ID);
    AppSharedObject::save(AppSharedObject::USER_PASS, User_db::PASS);
    User_db::profile_refresh = false;

    // "0" becomes "2", and "1" starts the token update; while the value stays "2", neither branch
    // runs at a later profile load.
    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("2");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("1"))
        User_db::tokenUpdate();

    NavigationEvent::send(this, NavigationId::TagsLoader);
    contactListService();
}

// Step 2: the chamber's contacts, once per run.
void AnaSayfa::contactListService()
{
    // With the flag set, the step passes straight on and sends nothing. A failed request moves on
    // as well, without contacts being read.
    if (Inbox_db::contactListService) {
        uyariService();
        return;
    }
    chainRequest(
        MessagesClient::contactList(),
        [this](const QString& reply) {
            Inbox_db::readContactList(reply);
            uyariService();
        },
        [this] { uyariService(); });
}

// Step 3: the certificates decide whether the warnings tile shows.
void AnaSayfa::uyariService()
{
    // Emptied before the request, so certificates from an earlier load are not kept when this one
    // fails.
    Uyari_db::list_ar.clear();
    chainRequest(
        HomeClient::certificates(User_db::IDENT_ID),
        [this](const QString& reply) {
            if (reply == HomeClient::NO_CERTIFICATES) {
                removeWarningsEntry();
                anketService();
            } else {
                uyariSuccess(reply);
            }
        },
        [this] { anketService(); });
}

void AnaSayfa::uyariSuccess(const QString& reply)
{
    // The loader goes off here already; the surveys, unread messages and notifications are then
    // fetched without it.
    NavigationEvent::send(this, NavigationId::LoaderOff);
    Uyari_db::readCertificates(reply);
    // An empty list takes the tile away, a tile already in last place stays, and otherwise one is
    // appended. The middle case keeps a repeated chain from adding a second.
    if (Uyari_db::list_ar.isEmpty())
        removeWarningsEntry();
    else if (!lastEntryIs(Menu_db::UYARI))
        Menu_db::list_ar.append({Menu_db::UYARI, QStringLiteral("SİM ve İTB Uyarıları"), Menu_db::UYARI, 0});
    anketService();
}

// Step 4: the open surveys.
void AnaSayfa::anketService()
{
    // Only a reply replaces the surveys and clears list_refresh; on failure the list, the flag and
    // the badge stay as they were.
    chainRequest(
        HomeClient::surveyList(User_db::IDENT_ID),
        [this](const QString& reply) {
            Anket_db::readSurveyList(reply);
            Anket_db::list_refresh = false;
            if (!Anket_db::list_ar.isEmpty())
                Menu_db::setCount(Menu_db::ANKET, double(Anket_db::list_ar.size()));
            checkServiceStart();
        },
        [this] { checkServiceStart(); });
}

// Step 5: the unread messages per contact; the first drawing of the grid in a run.
void AnaSayfa::checkServiceStart()
{
    // On failure the inbox count stays as it was and the grid is not rebuilt here; that is left to
    // updateData.
    chainRequest(
        HomeClient::checkInbox(User_db::IDENT_ID), [this](const QString& reply) { checkSuccess(reply); },
        [this] { notificationServiceStart(); });
}

void AnaSayfa::checkSuccess(const QString& reply)
{
    const double total = Inbox_db::readUnreadCounts(reply);
    Menu_db::setCount(Menu_db::INBOX, total);
    // Done before the notifications are asked for, so the unread badge needn't wait for that
    // reply.
    m_menuList->initialize();
    notificationServiceStart();
}

// Step 6: the new notifications.
void AnaSayfa::notificationServiceStart()
{
    chainRequest(
        HomeClient::checkNotification(User_db::IDENT_ID, User_db::GROUP),
        [this](const QString& reply) {
            // NaN stands for a reply without a usable count and leaves the badge alone. It takes
            // isnan to detect it, because NaN equals nothing, itself included.
            const double count = FormatUtil::readCount(reply);
            if (!std::isnan(count))
                Menu_db::setCount(Menu_db::BILDIRIM, count);
            updateData();
        },
        [this] { updateData(); });
}

// Step 7: the end of the chain.
void AnaSayfa::updateData()
{
    // Reached after the notifications, answered or not, and straight from a failed profile
    // request; REGISTER becomes true in both cases.
    NavigationEvent::send(this, NavigationId::LoaderOff);
    m_menuList->initialize();
    User_db::REGISTER = true;
}
