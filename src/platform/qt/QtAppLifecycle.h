#pragma once
#include "platform/AppLifecycle.h"
#include <QGuiApplication>
#include <QObject>

// The app's lifecycle from Qt's application state and key events.
//
// Going to the background is leaving the active state, coming back is entering it again; moves
// between inactive and suspended are neither. The start of the run is no coming back, so the
// first activation reported follows a deactivation.
//
// The back key (Escape stands in for it on a desktop) is always taken and accepted: on Android a
// back key left unaccepted closes the app. While one of the dialogs is open it is the dialog's.
class QtAppLifecycle : public QObject, public AppLifecycle {
public:
    explicit QtAppLifecycle(Qt::ApplicationState initial = QGuiApplication::applicationState());
    ~QtAppLifecycle() override;

    void setHandlers(Handlers handlers) override;
    void quit() override;

    // Connected to QGuiApplication::applicationStateChanged.
    void applicationStateChanged(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handlers m_handlers;
    bool m_active = false;
    bool m_wentAway = false;
};
