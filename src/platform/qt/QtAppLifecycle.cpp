/*
 * Turns Qt's application state signal and an event filter into calls of the stored handlers.
 * m_active holds the last known state, so only real changes are reported.
 */
#include "platform/qt/QtAppLifecycle.h"
#include <QApplication>
#include <QKeyEvent>

QtAppLifecycle::QtAppLifecycle(Qt::ApplicationState initial)
{
    m_active = initial == Qt::ApplicationActive;
    // A filter on the application object sees events before their receivers do; that object must
    // exist before this one is built.
    QCoreApplication::instance()->installEventFilter(this);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &QtAppLifecycle::applicationStateChanged);
}

QtAppLifecycle::~QtAppLifecycle()
{
    // The application object may already be gone when this one is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void QtAppLifecycle::setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

void QtAppLifecycle::quit() { QCoreApplication::quit(); }

void QtAppLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        // Set even without a handler and not cleared again, so only activations before the first
        // deactivation go unreported.
        m_wentAway = true;
        if (m_handlers.deactivated)
            m_handlers.deactivated();
    } else if (m_wentAway && m_handlers.activated) {
        m_handlers.activated();
    }
}

bool QtAppLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches the window first and is then passed on to the widgets; taking it at the
    // window handles each press once.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent || !watched->isWindowType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;
    if (QApplication::activeModalWidget())
        return false;
    key->accept();
    // Releases and auto-repeats are swallowed too, but only the initial press calls the handler.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && m_handlers.backKey)
        m_handlers.backKey();
    return true;
}
