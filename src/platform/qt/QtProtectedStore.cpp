/*
 * Reads and writes secrets as QtKeychain jobs under one service name. Both methods start a job and
 * return; when it finishes, its error code is turned into a status or a bool for the callback.
 */
#include "platform/qt/QtProtectedStore.h"
#include <qt6keychain/keychain.h>
#include <QtDebug>

QtProtectedStore::QtProtectedStore(const QString& service) : m_service(service) {}

QtProtectedStore::~QtProtectedStore() = default;

void QtProtectedStore::read(const QString& key, ReadDone done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    // The job deletes itself after it has finished, so the handler below can still use it and
    // nobody else frees it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, &m_answers, [job, key, done = std::move(done)] {
        Status status = Status::Found;
        QString value;
        switch (job->error()) {
        case QKeychain::NoError:
            value = job->textData();
            break;
        // A secret that was never stored is kept apart from a keychain that could not be read. In
        // both cases the value stays empty.
        case QKeychain::EntryNotFound:
            status = Status::Missing;
            break;
        default:
            status = Status::Failed;
            qWarning("protected store: reading %s failed: %s", qPrintable(key), qPrintable(job->errorString()));
        }
        if (done)
            done(status, value);
    });
    job->start();
}

void QtProtectedStore::write(const QString& key, const QString& value, WriteDone done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, &m_answers, [job, key, done = std::move(done)] {
        const bool ok = job->error() == QKeychain::NoError;
        // The log gets the key's name and the error text, not the value.
        if (!ok)
            qWarning("protected store: writing %s failed: %s", qPrintable(key), qPrintable(job->errorString()));
        if (done)
            done(ok);
    });
    // Started only after the handler is connected, so the answer cannot be missed.
    job->start();
}
