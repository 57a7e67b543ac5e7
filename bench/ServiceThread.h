#pragma once
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

class DemoService;

// The demo member service with its demo data, listening on a loopback port of its own and
// answering from a thread of its own: the member service is another machine, so the app's
// painting must not hold back its replies, and the app's own work is what is measured. Every
// answer is held back by the same delay.
class ServiceThread {
public:
    ServiceThread();
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Starts it; returns the service's URL, or an empty one with the reason in `error`.
    QString start(int replyDelayMs, QString* error);

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<DemoService> m_service;
};
