#pragma once
#include "platform/display/DisplayObject.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <functional>

class NavigationEvent;
class Background;
class Login;
class Register;
class Forgot;
class ActivationCode;
class AnaSayfa;
class Hesabim;
class HesapMakinesi;
class Inbox;
class InboxMenu;
class InboxRead;
class Ilan;
class IlanOku;
class Mevzuat;
class Kurum;
class KurumOku;
class Kurs;
class BildirimAyarlari;
class Videolar;
class Uyari;
class Etkinlik;
class EtkinlikOku;
class KursOku;
class Bildirim;
class Anket;
class AnketOku;
class Ajanda;
class SSS;
class SSSOku;
class Agreement;
class InboxNew;
class PasswordChange;
class Help;
class PickerList;
class Loader;
class Bakim;
class Welcome;

// The shell: it owns every screen, made once in the order in which they cover one another, and
// is the only one that shows and hides them. Screens ask for changes by sending navigation ids,
// which the shell handles at once, inside the send. It also answers the back key, the app going
// away and coming back, logout, maintenance, the event share and the push service's events.
class StartProject : public DisplayObject {
    Q_OBJECT
public:
    StartProject();
    ~StartProject() override;

    // The start-up; runs once, when the entry object adds the shell.
    void onAddedToStage();

    // The navigation table. An id it does not know changes nothing.
    void onChangeScreen(const NavigationEvent& event);
    // Hides the first visible screen of the member area, the one that opened a feature.
    void screenDisposeTemporarily();

    // The hardware back key.
    void checkKeypress();
    void uygulamadanCikisSoru();
    void uygulamadanCikisYap();

    // The app went to the background and came back.
    void onExit();
    void onActivate();

    void oturumuKapat();
    void appExit();
    void bakimStart();
    void shareStart();

    void loginStart();
    void welcomeStart();
    void loadSharedObject();
    void deviceIdStart();

    // The push service.
    void onTokenRegistered(const QString& token);
    void onRegFailed();
    void onTagsLoaded(const QMap<QString, QString>& deviceTags);
    void onTagsFailed();
    void onNotification();
    void onAlertDismissed();

    // A screen of the stack by its class name ("Login", "AnaSayfa", ...), or null.
    DisplayObject* screen(const QString& name) const { return m_byName.value(name); }

    // Seconds away after which coming back starts the member over.
    static constexpr qint64 RESUME_LIMIT_S = 300;

protected:
    void addedToStage() override;

private:
    // One call on one screen; the chains below are ordered lists of them.
    struct ScreenCall {
        DisplayObject* screen;
        std::function<void()> call;
    };
    template <class T> T* create(const QString& name);
    template <class T> static ScreenCall hideOf(T* screen);
    template <class T> static ScreenCall backOf(T* screen);

    void createScreens();
    void buildNavigationTable();
    void startPush();
    void loadTags();
    static void markMemberListsForReload();

    QHash<QString, std::function<void(const NavigationEvent&)>> m_table;
    QHash<QString, DisplayObject*> m_byName;
    QList<ScreenCall> m_stack;        // every screen but the background, hidden by the reset
    QList<ScreenCall> m_chainHide;    // screenDisposeTemporarily's order
    QList<ScreenCall> m_backChain;    // the back key's order, each overlay before what it covers

    qint64 m_lastDeactivation = -1;   // ms of the platform clock; -1 until the first deactivation

    Background* m_background = nullptr;
    Login* m_login = nullptr;
    Register* m_register = nullptr;
    Forgot* m_forgot = nullptr;
    ActivationCode* m_activationCode = nullptr;
    AnaSayfa* m_anaSayfa = nullptr;
    Hesabim* m_hesabim = nullptr;
    HesapMakinesi* m_hesapMakinesi = nullptr;
    Inbox* m_inbox = nullptr;
    InboxMenu* m_inboxMenu = nullptr;
    InboxRead* m_inboxRead = nullptr;
    Ilan* m_ilan = nullptr;
    IlanOku* m_ilanOku = nullptr;
    Mevzuat* m_mevzuat = nullptr;
    Kurum* m_kurum = nullptr;
    KurumOku* m_kurumOku = nullptr;
    Kurs* m_kurs = nullptr;
    BildirimAyarlari* m_bildirimAyarlari = nullptr;
    Videolar* m_videolar = nullptr;
    Uyari* m_uyari = nullptr;
    Etkinlik* m_etkinlik = nullptr;
    EtkinlikOku* m_etkinlikOku = nullptr;
    KursOku* m_kursOku = nullptr;
    Bildirim* m_bildirim = nullptr;
    Anket* m_anket = nullptr;
    AnketOku* m_anketOku = nullptr;
    Ajanda* m_ajanda = nullptr;
    SSS* m_sss = nullptr;
    SSSOku* m_sssOku = nullptr;
    Agreement* m_agreement = nullptr;
    InboxNew* m_inboxNew = nullptr;
    PasswordChange* m_passwordChange = nullptr;
    Help* m_help = nullptr;
    PickerList* m_pickerList = nullptr;
    Loader* m_loader = nullptr;
    Bakim* m_bakim = nullptr;
    Welcome* m_welcome = nullptr;

    bool m_shareCreated = false;
};
