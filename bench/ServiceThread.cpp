/*
 * Keeps the service on its own thread through blocking calls to a context object moved there,
 * which build it in start and destroy it in the destructor.
 */
#include "ServiceThread.h"
#include "DemoData.h"
#include "DemoService.h"
#include <QUrl>

ServiceThread::ServiceThread() = default;

ServiceThread::~ServiceThread()
{
    if (m_thread.isRunning()) {
        // This must come before quit: once the event loop has ended, the blocking call would never
        // return.
        QMetaObject::invokeMethod(&m_context, [this] { m_service.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
}

QString ServiceThread::start(int replyDelayMs, QString* error)
{
    m_context.moveToThread(&m_thread);
    m_thread.start();
    QString url;
    // Blocking keeps the locals captured by reference alive.
    QMetaObject::invokeMethod(
        &m_context,
        [&] {
            DemoData data;
            if (!data.load(DemoData::defaultDir(), error))
                return;
            m_service = std::make_unique<DemoService>(std::move(data));
            m_service->setLogging(false);
            m_service->setReplyDelay(replyDelayMs);
            if (!m_service->listen(0)) {
                *error = m_service->errorString();
                return;
            }
            url = m_service->serviceUrl().toString();
        },
        Qt::BlockingQueuedConnection);
    return url;
}
