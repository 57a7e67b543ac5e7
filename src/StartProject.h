#pragma once
#include "platform/display/DisplayObject.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <functional>

class NavigationEvent;
class Screen;
class AnaSayfa;
class BildirimAyarlari;
class InboxNew;
class Loader;
class Register;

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

    // A screen of the stack by its class name ("Login", "AnaSayfa", ...), or null; it is built
    // (placed on the stage, hidden) if it was not yet.
    Screen* screen(const QString& name);

    // Seconds away after which coming back starts the member over.
    static constexpr qint64 RESUME_LIMIT_S = 300;

    // One screen of the stack: its place is its row's place in the table, and the chains name
    // their places (counted from 1; 0 keeps the screen out of that chain).
    struct ScreenRow {
        QString name;
        std::function<Screen*()> make;
        QString closeId;   // what its backClick sends; empty for the screens without a way back
    };
    static const QList<ScreenRow>& screenTable();
    // The screens that screenDisposeTemporarily hides, and that the back key walks, in order.
    static const QStringList& chainHideOrder();
    static const QStringList& backKeyOrder();

protected:
    void addedToStage() override;

private:
    void createScreens();
    void buildNavigationTable();
    void startPush();
    void loadTags();
    static void markMemberListsForReload();
    // A screen the shell calls by name; every name it uses is in the table. It may not be built.
    Screen* at(const QString& name) const;
    // A screen reaches the stage, and builds its display, at its first use rather than at start,
    // so the first frame pays only for what it shows. It goes into its fixed place in the stack
    // and is hidden, as every screen is after the start. placed() returns it built; hide()
    // hides it if it was ever built (one that never was is hidden already).
    Screen* placed(Screen* screen);
    void hide(Screen* screen);

    QHash<QString, std::function<void(const NavigationEvent&)>> m_table;
    QHash<QString, Screen*> m_byName;
    QList<Screen*> m_stack;        // in stacking order
    QList<Screen*> m_chainHide;    // screenDisposeTemporarily's order
    QList<Screen*> m_backChain;    // the back key's order, each overlay before what it covers

    qint64 m_lastDeactivation = -1;   // ms of the platform clock; -1 until the first deactivation

    // The screens the shell calls for more than showing, hiding and stepping back.
    AnaSayfa* m_anaSayfa = nullptr;
    Register* m_register = nullptr;
    InboxNew* m_inboxNew = nullptr;
    BildirimAyarlari* m_bildirimAyarlari = nullptr;
    Loader* m_loader = nullptr;

    bool m_shareCreated = false;
};
